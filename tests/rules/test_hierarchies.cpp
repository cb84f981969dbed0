// Hierarchies: saving one, new instances, copies under an extension and
// transfers between copies.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/EtatBase.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

class Hierarchies : public test::TestBase {
protected:
    // Writes h.zud and loads it alone. ASSERT_TRUE in a void helper only returns from the helper,
    // so the calling test goes on after a failed load.
    void Charger(std::string_view texte) {
        dossier.Ecrire("h.zud", texte);
        const BilanChargement bilan = ChargerFichiers(dossier.Chemin(), {"h.zud"}, nullptr, {});
        ASSERT_TRUE(bilan.Reussi()) << (bilan.messages.empty() ? "" : bilan.messages.front());
    }
    // The declared objects and properties with the properties a file keeps,
    // in the order of their names.
    static std::set<std::string> Connaissances() {
        // A set compares the two states regardless of the order of the declared lists. Each entry
        // is the text AjouterDispositionConnaissances writes for one name.
        std::set<std::string> textes;
        for (const auto* noms : {&Base().objetsDeclares, &Base().proprietesDeclarees})
            for (symbole* nom : *noms) {
                std::string texte;
                AjouterDispositionConnaissances(texte, nom, nullptr);
                textes.insert(texte);
            }
        return textes;
    }
};

// Runs f and returns the erreur_gene message, or "(no error)" when nothing is thrown; other
// exception types propagate to the test.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const erreur_gene& e) {
        return e.Message();
    }
    return "(no error)";
}

// Saving figure writes carre and then rond, in NoDansFic order, and figure last. CommentaireAvant
// lines come first, and rules are laid out on indented lines. memo and NoDansFic are left out, com
// is written as Com, and every line ends with CR LF.
TEST_F(Hierarchies, EnregistrerEcritLesObjetsDansLaDispositionDesConnaissances) {
    Charger("{[nom couleur] [sorteDe propriete] [enregistrable vrai]}\n"
            "{[nom memo] [sorteDe propriete]}\n"
            "{[nom figure] [sorteDe connaissance] [com \"les figures\"] [memo oui]}\n"
            "{[nom rond] [sorteDe figure] [NoDansFic 2] [couleur bleu]}\n"
            "{[nom carre] [sorteDe figure] [NoDansFic 1] [CommentaireAvant (\"; le carre\" \";\")]\n"
            " [si ((et (?x couleur rouge) (?x nom ?n)))] [alors ((?x couleur vert))]}\n");
    ASSERT_TRUE(EnregistrerHierarchie(Symbole("figure"), dossier.Chemin("sortie.zud")));
    EXPECT_EQ(dossier.Lire("sortie.zud"),
              "\r\n; le carre\r\n;\r\n\r\n"
              "{[nom carre]\r\n [sorteDe figure]\r\n"
              " [si (\r\n      (et\r\n            (?x couleur rouge)\r\n            (?x nom ?n)\r\n  )\r\n  )]\r\n"
              " [alors (\r\n      (?x couleur vert)\r\n  )]}\r\n"
              "\r\n{[nom rond]\r\n [sorteDe figure]\r\n [couleur bleu]}\r\n"
              "\r\n{[nom figure]\r\n [sorteDe connaissance]\r\n [Com \"les figures\"]}\r\n"
              "\r\n");
    // The output path is recorded in the saved objects' fichier property, checked here on rond.
    EXPECT_EQ(TexteAtome(get_prop(Symbole("rond"), sym::fichier)), dossier.Chemin("sortie.zud"));
}

// A full project is saved, reloaded from that file alone and saved again. It gives the same set of
// knowledge texts and byte-identical output, and the output contains developper.
TEST_F(Hierarchies, UnProjetEnregistrePuisRechargeDonneLesMemesObjets) {
    ASSERT_TRUE(ChargerProjet(QV_DONNEES_SOURCE "/algebre/calculs_user.psi").Reussi());
    const std::set<std::string> avant = Connaissances();
    ASSERT_TRUE(EnregistrerHierarchie(sym::superClasse, dossier.Chemin("tout.zud")));
    const std::string premier = dossier.Lire("tout.zud");
    dossier.Ecrire("tout.psi", "ProjetZud (Fichiers tout.zud)\n");
    const BilanChargement bilan = ChargerProjet(dossier.Chemin("tout.psi"));
    ASSERT_TRUE(bilan.Reussi()) << (bilan.messages.empty() ? "" : bilan.messages.front());
    EXPECT_EQ(Connaissances(), avant);
    ASSERT_TRUE(EnregistrerHierarchie(sym::superClasse, dossier.Chemin("tout.zud")));
    EXPECT_EQ(dossier.Lire("tout.zud"), premier);
    EXPECT_NE(premier.find("[nom developper]"), std::string::npos);
}

TEST_F(Hierarchies, UnEnregistrementImpossibleLaisseLeFichierPrecedent) {
    Charger("{[nom figure] [sorteDe connaissance]}\n");
    // A missing directory makes the save return false. An error while writing, here a Com string
    // holding a control byte, throws and leaves the previous file contents as they were.
    EXPECT_FALSE(EnregistrerHierarchie(Symbole("figure"), dossier.Chemin("absent/sortie.zud")));
    dossier.Ecrire("sortie.zud", "avant");
    put_prop(Symbole("figure"), Chaine("a\x01"), sym::Com);
    EXPECT_THROW(EnregistrerHierarchie(Symbole("figure"), dossier.Chemin("sortie.zud")), erreur_gene);
    EXPECT_EQ(dossier.Lire("sortie.zud"), "avant");
}

// NouvelleInstance counts up from 1 and skips names already in use. exercice-3 is an instance and
// exercice-4 belongs to autre, so the third call gives exercice-5, and the counter kept on the
// class under the property exercice- is then 6.
TEST_F(Hierarchies, NouvelleInstanceNumeroteLesNomsLibres) {
    Charger("{[nom exercice] [sorteDe connaissance]}\n{[nom autre] [sorteDe connaissance]}\n");
    symbole* exercice = Symbole("exercice");
    EXPECT_EQ(Texte(NouvelleInstance(exercice)), "exercice-1");
    EXPECT_EQ(Texte(NouvelleInstance(exercice)), "exercice-2");
    NouvelleInstanceNommee(Symbole("exercice-3"), exercice);
    put_prop(Symbole("exercice-4"), Symbole("autre"), sym::sorteDe);  // another object's name
    EXPECT_EQ(Texte(NouvelleInstance(exercice)), "exercice-5");
    EXPECT_EQ(Texte(get_prop(exercice, sym::instances)), "(exercice-1 exercice-2 exercice-3 exercice-5)");
    EXPECT_EQ(Texte(Symbole("exercice-5")->Proprietes()), "{[nom exercice-5] [sorteDe exercice]}");
    EXPECT_EQ(get_prop(exercice, Symbole("exercice-")), Entier(6));
    // exercice-4 was given only a sorteDe, so it has no nom.
    EXPECT_EQ(get_prop(Symbole("exercice-4"), sym::nom), nullptr);
}

// Checks the messages for a class outside the hierarchy, a name already in use, and a wrong
// argument count through the function table; with two arguments the function returns the new name.
TEST_F(Hierarchies, ErreursDesInstances) {
    Charger("{[nom exercice] [sorteDe connaissance]}\n");
    EXPECT_EQ(Message([] { NouvelleInstance(Symbole("pasUneClasse")); }),
              "NouvelleInstance, pasUneClasse n'est pas un objet de la hi\xE9rarchie");
    EXPECT_EQ(Message([] { NouvelleInstanceNommee(Symbole("exercice"), Symbole("exercice")); }),
              "NouvelleInstanceNomme, \"exercice\" est un symbole d\xE9j\xE0 utilis\xE9");
    EXPECT_EQ(Message([] { FonctionDe(Symbole("NouvelleInstanceNommee"))(Liste1(Symbole("x"))); }),
              "NouvelleInstanceNomme, n'a pas 2 arguments");
    EXPECT_EQ(Texte(FonctionDe(Symbole("NouvelleInstanceNommee"))(Liste2(Symbole("ex1"), Symbole("exercice")))),
              "ex1");
}

// DupliquerHierarchie copies each object under the suffixed name, down to sorteDe
// connaissance**Interne, and copies the values deeply. The copy's list and its sublist are
// therefore separate objects from the original's.
TEST_F(Hierarchies, DupliquerPuisTransfererEntreLesCopies) {
    Charger("{[nom valeur] [sorteDe propriete]}\n"
            "{[nom Reglages] [sorteDe connaissance]}\n"
            "{[nom Groupe] [sorteDe Reglages]}\n"
            "{[nom Taille] [sorteDe Groupe] [valeur (12 (a b))]}\n");
    EXPECT_EQ(Texte(DupliquerHierarchie(Symbole("Reglages"), Chaine("**Interne"))), "Reglages**Interne");
    EXPECT_EQ(Texte(Symbole("Reglages**Interne")->Proprietes()),
              "{[nom Reglages**Interne] [sorteDe connaissance**Interne] [instances (Groupe**Interne)]}");
    EXPECT_EQ(Texte(Symbole("Taille**Interne")->Proprietes()),
              "{[nom Taille**Interne] [sorteDe Groupe**Interne] [instances ()] [valeur (12 (a b))]}");
    Alo* copie = get_prop(Symbole("Taille**Interne"), Symbole("valeur"));
    EXPECT_NE(copie, get_prop(Symbole("Taille"), Symbole("valeur")));
    EXPECT_NE(Second(copie), Second(get_prop(Symbole("Taille"), Symbole("valeur"))));

    // TransfererHierarchie writes the copy's values back to the originals, while each original
    // keeps its own unsuffixed sorteDe.
    put_prop(Symbole("Taille**Interne"), Entier(14), Symbole("valeur"));
    TransfererHierarchie(Symbole("Reglages"), Chaine("**Interne"), nullptr);
    EXPECT_EQ(get_prop(Symbole("Taille"), Symbole("valeur")), Entier(14));
    EXPECT_EQ(Texte(get_prop(Symbole("Taille"), sym::sorteDe)), "Groupe");

    // A null extension is refused, and so is an instances list in the copy that names an object
    // not in the original hierarchy.
    EXPECT_EQ(Message([] { DupliquerHierarchie(Symbole("Reglages"), nullptr); }),
              "CopierHierarchie, extensionNomObjet vaut nil");
    put_prop(Symbole("Reglages**Interne"), Liste1(Symbole("Intrus")), sym::instances);
    EXPECT_EQ(Message([] { TransfererHierarchie(Symbole("Reglages"), Chaine("**Interne"), nullptr); }),
              "TransfererHierarchie, l'instance n'est pas dans le patron");
}

}  // namespace
}  // namespace quorvin
