/*
 * Tests opening and saving lists through OuvrirListe and EnregistrerListe. It covers unreadable,
 * refused and other-kind files with their messages, failed saves that must leave the old file
 * intact, and the minimum test duration. It also covers items refused on opening, sections with no
 * type, conversion of version-1 items by file version, and preference copies read and written
 * again. A ListeOuverte carries the issue, message, list and read flags, and a ListeEnregistree
 * carries an issue and a message. Input files are made with Ecrire and outputs checked with Lire.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/LignesListePb.h"
#include "document/ListeExercices.h"
#include "document/OuvertureListe.h"
#include "document/SymbolesListe.h"
#include "reglages/Textes.h"
#include "core/EcritureNotation.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "tests/document/ListesPretes.h"

namespace quorvin {
namespace {

// Text of x written while guillemets is held at 1 by the Temporaire; used to compare a whole list
// before and after.
std::string Notation(const Alo* x) {
    Temporaire quotes(guillemets, 1);
    return Texte(x);
}

// The items of a list object are its Exercices property.
liste* Items(objet* liste) { return static_cast<class liste*>(get_prop(liste, sym::Exercices)); }

class OuvertureListe : public test::TestListes {
protected:
    // Saves the list with its own items and fields, and optionally preference copies.
    ListeEnregistree Enregistrer(objet* liste, std::string_view nom, const class liste* preferences = nullptr) {
        return EnregistrerListe(liste, Items(liste), ChampsDe(liste), preferences, Chemin(nom));
    }
};

TEST_F(OuvertureListe, UnFichierIllisibleLaisseLaListeOuverteIntacte) {
    // The list opened first must come through a later failed opening unchanged.
    const ListeOuverte ouverte = OuvrirListe(test::CheminListe("mixte.exo"));
    ASSERT_EQ(ouverte.issue, IssueOuverture::ouverte);
    const std::string avant = Notation(ouverte.liste);

    // The file stops inside an item, so it cannot be read.
    Ecrire("casse.exo", ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices ({[Type exercice]\r\n");
    const ListeOuverte cassee = OuvrirListe(Chemin("casse.exo"));
    EXPECT_EQ(cassee.issue, IssueOuverture::illisible);
    // A failed opening gives no list, and the message starts with the error text for the path
    // followed by "\r".
    EXPECT_EQ(cassee.liste, nullptr);
    EXPECT_TRUE(cassee.message.starts_with(TexteParametre("K_Erreur_Ouverture_Fichier", Chemin("casse.exo") + "\r")))
        << cassee.message;
    EXPECT_EQ(Notation(ouverte.liste), avant);
}

// A file of another kind gives autreSorte with its own message. An absent file, a body that is not
// an object, and an item that is not an object all give illisible.
TEST_F(OuvertureListe, MessagesDesFichiersRefuses) {
    Ecrire("feuille.alg", ";FeuilleDeCalculs;2;\r\n()\r\n");
    Ecrire("pasUnObjet.exo", ";ListeExercices;3;exercice;\r\n(1 2)\r\n");
    Ecrire("itemPasUnObjet.exo", ";ListeExercices;3;exercice;\r\n{[Exercices (vrai)]}\r\n");
    const ListeOuverte autre = OuvrirListe(Chemin("feuille.alg"));
    EXPECT_EQ(autre.issue, IssueOuverture::autreSorte);
    EXPECT_EQ(autre.message, TexteDeCle("K_MsgListeExercices"));
    for (std::string_view nom : {"absent.exo", "pasUnObjet.exo", "itemPasUnObjet.exo"}) {
        const ListeOuverte lue = OuvrirListe(Chemin(nom));
        EXPECT_EQ(lue.issue, IssueOuverture::illisible) << nom;
        EXPECT_TRUE(lue.message.starts_with(TexteParametre("K_Erreur_Ouverture_Fichier", Chemin(nom)) + "\r"))
            << lue.message;
    }
}

TEST_F(OuvertureListe, UnEchecDEcritureGardeLeFichierPrecedent) {
    const ListeOuverte lue = OuvrirListe(test::CheminListe("exercices.exo"));
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte);
    // Known bytes are put in the target so the test can check they survive a refused save.
    Ecrire("garde.exo", "le fichier precedent");
    // A string with a control character would not read back: refused before
    // anything is written.
    put_prop(Premier(Items(lue.liste)), Chaine("ligne\x01"), sym::consigne);
    const ListeEnregistree refusee = Enregistrer(lue.liste, "garde.exo");
    // The save is refused as echec, and the target keeps its old bytes.
    EXPECT_EQ(refusee.issue, IssueEnregistrement::echec);
    EXPECT_TRUE(refusee.message.starts_with(TexteParametre("K_Erreur_Enregistrement_Fichier", Chemin("garde.exo"))));
    EXPECT_EQ(Lire("garde.exo"), "le fichier precedent");

    put_prop(Premier(Items(lue.liste)), Chaine("ligne"), sym::consigne);
    // A path inside an absent directory also fails; once the consigne is made plain again, the
    // same save to garde.exo succeeds.
    EXPECT_EQ(Enregistrer(lue.liste, "sans/repertoire.exo").issue, IssueEnregistrement::echec);
    EXPECT_EQ(Enregistrer(lue.liste, "garde.exo").issue, IssueEnregistrement::enregistree);
}

TEST_F(OuvertureListe, UnTestDeMoinsDUneMinuteNEcritRien) {
    // In test mode the minutes stay at their default; the zero-minute save is refused as
    // dureeTropCourte, and no file is created.
    ChampsListe champs;
    champs.mode = sym::test;
    const ListeEnregistree refusee = EnregistrerListe(NouvelleListe(), nullptr, champs, nullptr, Chemin("test.exo"));
    EXPECT_EQ(refusee.issue, IssueEnregistrement::dureeTropCourte);
    EXPECT_EQ(refusee.message, TexteDeCle("InfoDureeTestPositive"));
    EXPECT_FALSE(std::filesystem::exists(Chemin("test.exo")));

    // With 15 minutes the save goes through, and the mode and minutes read back unchanged.
    champs.minutes = 15;
    objet* liste = NouvelleListe();
    ASSERT_EQ(EnregistrerListe(liste, nullptr, champs, nullptr, Chemin("test.exo")).issue,
              IssueEnregistrement::enregistree);
    const ListeOuverte relue = OuvrirListe(Chemin("test.exo"));
    EXPECT_EQ(ChampsDe(relue.liste).minutes, 15);
    EXPECT_EQ(ChampsDe(relue.liste).mode, sym::test);
}

// A version-3 list whose items are `items`.
std::string ListeV3(std::string_view items) {
    // A version-3 header of kind mixte, then the list object with the given items inside its
    // Exercices list.
    return ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices (" + std::string(items) + ")]}\r\n";
}

// Lists holding something else than exercises and problems made of
// sections are refused, the message naming what is wrong: nothing of them
// could be saved again.
struct CasRefuse {
    const char* nom;
    const char* items;
    const char* nomme;  // what the message names
};

class ItemsRefuses : public OuvertureListe, public testing::WithParamInterface<CasRefuse> {};

// Each refused list gives illisible and no list. Its message starts with the error text and "\r",
// and also holds the named piece.
TEST_P(ItemsRefuses, AvecUnMessageQuiLesNomme) {
    Ecrire("refusee.exo", ListeV3(GetParam().items));
    const ListeOuverte lue = OuvrirListe(Chemin("refusee.exo"));
    EXPECT_EQ(lue.issue, IssueOuverture::illisible);
    EXPECT_EQ(lue.liste, nullptr);
    EXPECT_TRUE(lue.message.starts_with(TexteParametre("K_Erreur_Ouverture_Fichier", Chemin("refusee.exo")) + "\r"))
        << lue.message;
    EXPECT_NE(lue.message.find(GetParam().nomme), std::string::npos) << lue.message;
}

// For example, a Sections value of 7 is no list, and a section typed exercice is named by its
// consigne field. An item of unknown type is named by that type, and a Section outside any problem
// by its title.
INSTANTIATE_TEST_SUITE_P(
    Cas, ItemsRefuses,
    testing::Values(
        CasRefuse{"SectionsPasUneListe", "{[Type Probleme] [Sections 7]}", "7"},
        CasRefuse{"SectionVrai", "{[Type Probleme] [Sections (vrai)]}", "vrai"},
        CasRefuse{"SectionNombre", "{[Type Probleme] [Sections ({[Type Section]} 3)]}", "3"},
        CasRefuse{"SectionChaine", "{[Type Probleme] [Sections (\"zut\")]}", "\"zut\""},
        CasRefuse{"ExerciceDansLesSections", "{[Type Probleme] [Sections ({[Type exercice] [consigne \"e\"]})]}",
                  "[consigne \"e\"]"},
        CasRefuse{"ProblemeDansLesSections", "{[Type Probleme] [Sections ({[Type Probleme] [titre \"p\"]})]}",
                  "[titre \"p\"]"},
        CasRefuse{"ItemDeTypeInconnu", "{[Type exercice]} {[Type Devinette] [consigne \"d\"]}", "Devinette"},
        CasRefuse{"ItemSansType", "{[consigne \"sans type\"]}", "sans type"},
        CasRefuse{"SectionHorsProbleme", "{[Type Section] [TitreSection \"seule\"]}", "seule"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Sections with no Type are read as sections and numbered under their problem.
TEST_F(OuvertureListe, LesSectionsSansTypeSontDesSections) {
    Ecrire("sansType.exo", ListeV3("{[Type Probleme] [titre \"P\"] [Sections ({[TitreSection \"a\"]} "
                                   "{[TitreSection \"b\"]})]}"));
    const ListeOuverte lue = OuvrirListe(Chemin("sansType.exo"));
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    LignesListePb lignes;
    lignes.Remplir(Items(lue.liste));
    EXPECT_EQ(lignes.Numeros(), (std::vector<std::string>{"1", "1.1", "1.2"}));
    ASSERT_EQ(Enregistrer(lue.liste, "avecType.exo").issue, IssueEnregistrement::enregistree);
    // When saved, they are written with [Type Section] after their TitreSection.
    EXPECT_NE(Lire("avecType.exo").find("{[TitreSection \"b\"] [Type Section]}"), std::string::npos)
        << Lire("avecType.exo");
}

// The sections of a converted version-1 problem are sections like any
// other: numbered, deleted, cut and pasted with their problem.
TEST_F(OuvertureListe, LesSectionsConvertiesRestentDesSections) {
    // ancienne.exo is a version-1 list, opened here through conversion.
    const ListeOuverte lue = OuvrirListe(test::CheminListe("ancienne.exo"));
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    LignesListePb lignes;
    lignes.Remplir(Items(lue.liste));
    EXPECT_EQ(lignes.Numeros(),
              (std::vector<std::string>{"1", "2", "2.1", "2.2", "3", "3.1", "4", "4.1", "4.2", "4.3"}));
    // The problem with three sections, cut then pasted back at the end.
    const liste* coupes = lignes.Retirer({7});
    // Row 7 is problem 4, so cutting it returns the problem and its three sections.
    EXPECT_EQ(Longueur(coupes), 4);
    // After the cut the last row is section 3.1, so the problem pastes after problem 3's block, at
    // the end, and the numbering comes out as before.
    lignes.Coller(coupes, lignes.Nombre());
    EXPECT_EQ(lignes.Numeros(),
              (std::vector<std::string>{"1", "2", "2.1", "2.2", "3", "3.1", "4", "4.1", "4.2", "4.3"}));
    // Row 7 is the pasted problem again, still holding its three sections.
    EXPECT_EQ(Longueur(EnListe(get_prop(lignes.Enregistrement(7), sym::Sections), "test")), 3);
    // Deleting a section takes it out of its problem.
    lignes.Retirer({9});
    EXPECT_EQ(Longueur(EnListe(get_prop(lignes.Enregistrement(7), sym::Sections), "test")), 2);
}

// The text put in the header's version field, and the version it must read as.
struct CasVersion {
    const char* nom;
    const char* champVersion;
    int32_t version;
};

void PrintTo(const CasVersion& cas, std::ostream* sortie) { *sortie << cas.nom; }

class VersionDuFichier : public OuvertureListe, public testing::WithParamInterface<CasVersion> {};

// A version-1 item converts in a file up to version 1; from version 2 on it
// is no item of the list, and the file is refused.
TEST_P(VersionDuFichier, ConvertitJusquALaVersion1) {
    // The single item has type ExerciceFormel, and the list mode is exercice.
    Ecrire("v.exo", std::string(";ListeExercices;") + GetParam().champVersion +
                        ";exercice;\r\n{[Type ListeExercices] [ModeExecution exercice] "
                        "[Exercices ({[Type ExerciceFormel] [consigne \"c\"]})]}\r\n");
    const ListeOuverte lue = OuvrirListe(Chemin("v.exo"));
    // VersionEnCours follows the header even when the file is then refused.
    EXPECT_EQ(VersionEnCours, GetParam().version);
    // From version 2 on the item is refused, and the message names its type.
    if (GetParam().version > 1) {
        EXPECT_EQ(lue.issue, IssueOuverture::illisible);
        EXPECT_NE(lue.message.find("ExerciceFormel"), std::string::npos) << lue.message;
        return;
    }
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    EXPECT_EQ(lue.version, GetParam().version);
    EXPECT_TRUE(lue.convertie);
    EXPECT_EQ(get_prop(Premier(Items(lue.liste)), sym::Type), sym::exercice);
    // Conversion turns the item into an exercice, the mode exercice into Entrainement, and sets
    // convertie.
    EXPECT_EQ(get_prop(lue.liste, sym::ModeExecution), sym::Entrainement);
}

// " 2" reads as 2 and an empty field as 0, so only "1" and "" convert.
INSTANTIATE_TEST_SUITE_P(Cas, VersionDuFichier,
                         testing::Values(CasVersion{"blancPuisDeux", " 2", 2}, CasVersion{"vide", "", 0},
                                         CasVersion{"un", "1", 1}, CasVersion{"trois", "3", 3}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The preference objects of a knowledge base: Prefs, two instances, one of
// which has an instance of its own. Removed with the fixture.
class PreferencesDefinies : public OuvertureListe {
protected:
    PreferencesDefinies() {
        // The objects are defined while niveauxCreation is held at kNiveauxPermanents.
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        // Prefs lists PrefA and PrefB as instances; PrefA lists PrefA1.
        Definir(sym::Prefs, "Prefs", {"PrefA", "PrefB"});
        Definir(Symbole("PrefA"), "Prefs", {"PrefA1"});
        Definir(Symbole("PrefA1"), "PrefA", {});
        Definir(Symbole("PrefB"), "Prefs", {});
    }
    ~PreferencesDefinies() override {
        // The four properties set by Definir are cleared on each of the four symbols, so later
        // tests see no preferences.
        for (const char* nom : {"Prefs", "PrefA", "PrefA1", "PrefB"})
            for (symbole* champ : {sym::instances, sym::sorteDe, sym::nom, sym::ValeurPref})
                put_prop(Symbole(nom), nullptr, champ);
    }

private:
    // Sets nom to the object itself, sorteDe to the class symbol, ValeurPref to "valeur de " plus
    // its name, and instances to the given names.
    static void Definir(symbole* o, const char* classe, std::initializer_list<const char*> instances) {
        ConstructeurListe noms;
        for (const char* nom : instances) noms.Ajouter(Symbole(nom));
        put_prop(o, o, sym::nom);
        put_prop(o, Symbole(classe), sym::sorteDe);
        put_prop(o, Chaine("valeur de " + o->nomAffiche), sym::ValeurPref);
        put_prop(o, noms.Resultat(), sym::instances);
    }
};

// Splits on CRLF; each line is returned without its CRLF, and text after the last CRLF is dropped.
std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

TEST_F(PreferencesDefinies, ToutesLesCopiesSontEcritesLaDerniereComprise) {
    objet* liste = NouvelleListe();
    ASSERT_EQ(Enregistrer(liste, "prefs.exo").issue, IssueEnregistrement::enregistree);
    const std::vector<std::string> lignes = Lignes(Lire("prefs.exo"));
    // Seven lines: the header, a blank line, the list object, and one line for each of the four
    // preference objects.
    ASSERT_EQ(lignes.size(), 7u);
    // With preferences defined, the list object also carries nom ParametresExercices and sorteDe
    // SuperClass.
    EXPECT_EQ(lignes[2], "{[Type ListeExercices] [nom ParametresExercices] [sorteDe SuperClass] [DureeDuTest 0]}");
    // The copies follow Prefs, then PrefA with its instance PrefA1, then PrefB.
    EXPECT_EQ(lignes[3], "{[nom Prefs] [sorteDe Prefs] [ValeurPref \"valeur de Prefs\"]}");
    EXPECT_EQ(lignes[4], "{[nom PrefA] [sorteDe Prefs] [ValeurPref \"valeur de PrefA\"]}");
    EXPECT_EQ(lignes[5], "{[nom PrefA1] [sorteDe PrefA] [ValeurPref \"valeur de PrefA1\"]}");
    EXPECT_EQ(lignes[6], "{[nom PrefB] [sorteDe Prefs] [ValeurPref \"valeur de PrefB\"]}");
}

TEST_F(OuvertureListe, LesPreferencesLuesSontEcritesDeNouveau) {
    const std::string entete = ";ListeExercices;3;exercice;\r\n\r\n";
    const std::string objetListe =
        "{[Type ListeExercices] [nom ParametresExercices] [sorteDe SuperClass] [DureeDuTest 0]}\r\n";
    // Written the old way, the last copy left out; read, then written with
    // every copy read.
    const std::string copies = "{[nom Prefs] [ValeurPref 1]}\r\n{[nom PrefA] [ValeurPref <<x+1>>]}\r\n";
    // The input has two copies after the list object.
    Ecrire("lue.exo", entete + objetListe + copies);
    const ListeOuverte lue = OuvrirListe(Chemin("lue.exo"));
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    // Reading the copies sets avecPreferences and keeps both copies in preferences.
    EXPECT_TRUE(lue.avecPreferences);
    EXPECT_EQ(Longueur(lue.preferences), 2);
    ASSERT_EQ(Enregistrer(lue.liste, "reecrite.exo", lue.preferences).issue, IssueEnregistrement::enregistree);
    // Passing the copies read back to the save reproduces the input bytes exactly.
    EXPECT_EQ(Lire("reecrite.exo"), entete + objetListe + copies);

    // A list file with no copies gives the flag false and null preferences.
    const ListeOuverte sansPreferences = OuvrirListe(test::CheminListe("mixte.exo"));
    EXPECT_FALSE(sansPreferences.avecPreferences);
    EXPECT_EQ(sansPreferences.preferences, nullptr);
}

}  // namespace
}  // namespace quorvin
