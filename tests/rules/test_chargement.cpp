// Loading knowledge files and projects that are right: what they declare,
// complete, expand and compile.
#include <gtest/gtest.h>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"
#include "rules/EtatBase.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// Declares the property descriptors and the class most files use.
constexpr std::string_view kDescripteurs =
    "{[nom couleur] [sorteDe propriete] [enregistrable vrai]}\n"
    "{[nom formes] [sorteDe propriete] [multivalue vrai] [enregistrable vrai]}\n"
    "{[nom Exemples] [sorteDe propriete]}\n"
    "{[nom figure] [sorteDe connaissance]}\n";

// Fixture whose helpers load files from the test's scratch directory.
class Chargement : public test::TestBase {
protected:
    // Loads the named files relative to dossier. motifs are name patterns for further files, and
    // suffixe defaults to null.
    BilanChargement Charger(std::vector<std::string> fichiers, std::vector<std::string> motifs = {},
                            Alo* suffixe = nullptr) {
        return ChargerFichiers(dossier.Chemin(), fichiers, suffixe, motifs);
    }
    // Writes the text to projet.psi, with CR LF line ends, and loads it as a project; each call
    // overwrites the previous project file.
    BilanChargement Projet(std::string_view texte) {
        dossier.Ecrire("projet.psi", texte);
        return ChargerProjet(dossier.Chemin("projet.psi"));
    }
    // Prints the instances list of the named class, e.g. "(carre rond)" after the first test's
    // file.
    static std::string Instances(std::string_view classe) { return Texte(get_prop(Symbole(classe), sym::instances)); }
};

// Joins the load messages one per line, to explain a failed assertion.
std::string Messages(const BilanChargement& bilan) {
    std::string texte;
    for (const std::string& m : bilan.messages) texte += m + "\n";
    return texte;
}

// carre and rond become instances of figure in file order, and figure becomes an instance of
// connaissance. The whole Proprietes list of carre prints back as written.
TEST_F(Chargement, LesObjetsDevinnentLesProprietesDeLeursNomsEtLesInstancesDeLeursClasses) {
    dossier.Ecrire("base.zud", std::string(kDescripteurs) +
                                   "{[nom carre] [sorteDe figure] [couleur rouge] [formes (a b)]}\n"
                                   "{[nom rond] [sorteDe figure] [couleur bleu]}\n");
    const BilanChargement bilan = Charger({"base.zud"});
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    EXPECT_EQ(Texte(Symbole("carre")->Proprietes()), "{[nom carre] [sorteDe figure] [couleur rouge] [formes (a b)]}");
    EXPECT_EQ(Instances("figure"), "(carre rond)");
    EXPECT_EQ(Instances("connaissance"), "(figure)");
    EXPECT_EQ(Base().objetsDeclares.size(), 4u);  // superClasse, figure, carre, rond
    // couleur was declared with sorteDe propriete, so it is a declared property and is not among
    // the four objects.
    EXPECT_EQ(SorteDeclareeDe(Symbole("couleur")), SorteDeclaree::propriete);
    // The first window line names the loaded file by its full path; the last line closes the rule
    // analysis and is compared as Windows-1252 bytes.
    EXPECT_EQ(fenetre.lignes.front(), "chargement du fichier " + dossier.Chemin("base.zud"));
    EXPECT_EQ(fenetre.lignes.back(), "---- Fin de l'analyse des r\xE8gles ----");
    EXPECT_EQ(Base().progression, "FinChargement");
}

// The second declaration replaces the first, so couleur becomes vert, and carre appears only once
// in figure's instances and in objetsDeclares.
TEST_F(Chargement, UnObjetDeclareDeuxFoisEstRemplaceEtListeUneFois) {
    dossier.Ecrire("base.zud", std::string(kDescripteurs) +
                                   "{[nom carre] [sorteDe figure] [couleur rouge]}\n"
                                   "{[nom carre] [sorteDe figure] [couleur vert]}\n");
    ASSERT_TRUE(Charger({"base.zud"}).Reussi());
    EXPECT_EQ(get_prop(Symbole("carre"), Symbole("couleur")), Symbole("vert"));
    EXPECT_EQ(Instances("figure"), "(carre)");
    EXPECT_EQ(std::count(Base().objetsDeclares.begin(), Base().objetsDeclares.end(), Symbole("carre")), 1);
}

// a.zud is read before b.zud declares carre, yet couleur is still added after carre's own
// properties. NoDansFic and CommentaireAvant from the complement do not show in the result.
TEST_F(Chargement, UnComplementCompleteUnObjetDUnAutreFichierQuelQueSoitLOrdre) {
    dossier.Ecrire("a.zud", "{[ComplementDe carre] [couleur vert] [NoDansFic 3] [CommentaireAvant (\"x\")]}\n");
    dossier.Ecrire("b.zud", std::string(kDescripteurs) + "{[nom carre] [sorteDe figure] [formes (a)]}\n");
    const BilanChargement bilan = Charger({"a.zud", "b.zud"});
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    EXPECT_EQ(Texte(Symbole("carre")->Proprietes()), "{[nom carre] [sorteDe figure] [formes (a)] [couleur vert]}");
}

// The project declares ?forme global and lists a.zud quoted and b.zud bare. ?teinte is a Macro of
// a.zud only, so in b.zud, rond keeps the literal symbol.
TEST_F(Chargement, LesMacrosLocalesEtGlobalesSontMisesEnPlace) {
    dossier.Ecrire("a.zud", std::string(kDescripteurs) +
                                "(Macro ?teinte (rouge vif))\n"
                                "{[nom carre] [sorteDe figure] [couleur ?teinte] [formes (?forme ?teinte)]}\n");
    dossier.Ecrire("b.zud", "{[nom rond] [sorteDe figure] [couleur ?teinte] [formes (?forme)]}\n");
    const BilanChargement bilan = Projet("ProjetZud (MacroGlobale ?forme plein) (Fichiers \"a.zud\" b.zud)\n");
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    // Macros expand inside nested lists: (?forme ?teinte) gives (plein (rouge vif)).
    EXPECT_EQ(Texte(get_prop(Symbole("carre"), Symbole("formes"))), "(plein (rouge vif))");
    EXPECT_EQ(get_prop(Symbole("rond"), Symbole("couleur")), Symbole("?teinte"));  // local to a.zud
    EXPECT_EQ(Texte(get_prop(Symbole("rond"), Symbole("formes"))), "(plein)");
    // Once loading is done, the local macro's symbol no longer carries a Macro property.
    EXPECT_EQ(get_prop(Symbole("?teinte"), sym::Macro), nullptr);
    EXPECT_EQ(Base().macrosGlobales, std::vector<symbole*>{Symbole("?forme")});
    // The next project forgets the global macros.
    dossier.Ecrire("c.zud", "{[nom figure] [sorteDe connaissance] [com ?forme]}\n");
    // A project with no MacroGlobale is loaded, so ?forme stays a plain symbol in c.zud and
    // macrosGlobales becomes empty.
    ASSERT_TRUE(Projet("ProjetZud (Fichiers c.zud)\n").Reussi());
    EXPECT_EQ(get_prop(Symbole("figure"), sym::Com), Symbole("?forme"));
    EXPECT_TRUE(Base().macrosGlobales.empty());
}

// Exemples, though declared as a property, and ContreExemples are both dropped, while couleur x is
// kept.
TEST_F(Chargement, LesExemplesSontRetiresDesObjetsLus) {
    dossier.Ecrire("a.zud", std::string(kDescripteurs) +
                                "{[nom carre] [sorteDe figure] [Exemples (1 2)] [ContreExemples (3)] [couleur x]}\n");
    ASSERT_TRUE(Charger({"a.zud"}).Reussi());
    EXPECT_EQ(Texte(Symbole("carre")->Proprietes()), "{[nom carre] [sorteDe figure] [couleur x]}");
}

// Formulas between << >> are parsed after the macro passes, so ?f inside a list becomes the
// expression x^2. The expected text shows the printed forms: 1/2 as {[1]/[2]}, and a_and_b as a et
// b.
TEST_F(Chargement, LesFormulesSontLuesApresLesPasses) {
    dossier.Ecrire("a.zud", std::string(kDescripteurs) +
                                "(Macro ?f <<x^2>>)\n"
                                "{[nom carre] [sorteDe figure] [couleur <<2*x+1>>]\n"
                                " [formes (<<a_and_b>> (<<1/2>> ?f))]}\n");
    const BilanChargement bilan = Charger({"a.zud"});
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    Alo* couleur = get_prop(Symbole("carre"), Symbole("couleur"));
    ASSERT_TRUE(EstExpression(couleur));
    EXPECT_EQ(ExpToStrGroupe(couleur), "2*x+1");
    Alo* formes = get_prop(Symbole("carre"), Symbole("formes"));
    EXPECT_TRUE(EstExpression(Premier(formes)));
    EXPECT_EQ(Texte(formes), "(a et b ({[1]/[2]} x{@^[2]}))");
}

// Reloading the class file alone, after the instances file, leaves figure's instances in place.
TEST_F(Chargement, UneClasseRedeclareeGardeSesInstances) {
    dossier.Ecrire("classes.zud", std::string(kDescripteurs));
    dossier.Ecrire("instances.zud", "{[nom carre] [sorteDe figure]}\n");
    ASSERT_TRUE(Charger({"classes.zud", "instances.zud"}).Reussi());
    ASSERT_TRUE(Charger({"classes.zud"}).Reussi());
    EXPECT_EQ(Instances("figure"), "(carre)");
}

// The pattern *_fr.zud also finds B_FR.ZUD, and the matched files load after the listed ones, so
// their complements replace couleur a and couleur b.
TEST_F(Chargement, LesMotifsAjoutentLesFichiersDerivesApresLesAutres) {
    dossier.Ecrire("a.zud", std::string(kDescripteurs) + "{[nom carre] [sorteDe figure] [couleur a]}\n");
    dossier.Ecrire("b.zud", "{[nom rond] [sorteDe figure] [couleur b]}\n");
    dossier.Ecrire("a_fr.zud", "{[ComplementDe carre] [couleur rouge]}\n");
    dossier.Ecrire("B_FR.ZUD", "{[ComplementDe rond] [couleur vert]}\n");
    const BilanChargement bilan = Charger({"a.zud", "b.zud"}, {"*_fr.zud"});
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    EXPECT_EQ(get_prop(Symbole("carre"), Symbole("couleur")), Symbole("rouge"));
    EXPECT_EQ(get_prop(Symbole("rond"), Symbole("couleur")), Symbole("vert"));
    std::vector<std::string> charges;
    // Keeps only the text after the last slash of each loading line, so the order can be compared
    // without the scratch path.
    for (const std::string& ligne : fenetre.lignes)
        if (ligne.starts_with("chargement du fichier ")) charges.push_back(ligne.substr(ligne.rfind('/') + 1));
    EXPECT_EQ(charges, (std::vector<std::string>{"a.zud", "b.zud", "a_fr.zud", "B_FR.ZUD"}));
}

// Declares the descriptors an operator needs and then oppose2 itself. The table grows by one with
// oppose2 last, and <<_opp_3>> later in the same file already parses with it.
TEST_F(Chargement, UnOperateurDeclareEstInstalle) {
    dossier.Ecrire("a.zud",
                   "{[nom operateur] [sorteDe connaissance]}\n"
                   "{[nom arite] [sorteDe propriete]} {[nom priorite] [sorteDe propriete]}\n"
                   "{[nom lu] [sorteDe propriete]} {[nom luInter] [sorteDe propriete]}\n"
                   "{[nom prefixe] [sorteDe propriete]} {[nom prefixeInter] [sorteDe propriete]}\n"
                   "{[nom type_argument] [sorteDe propriete]} {[nom type_resultat] [sorteDe propriete]}\n"
                   "{[nom oppose2] [sorteDe operateur] [arite 1] [priorite 11] [lu \"opp\"] [luInter \"_opp_\"]\n"
                   " [prefixe \"opp\"] [prefixeInter \"_opp_\"] [type_argument numerique] [type_resultat idem]}\n"
                   "{[nom carre] [sorteDe connaissance] [com <<_opp_3>>]}\n");
    const std::size_t avant = TableOperateurs().size();
    const BilanChargement bilan = Charger({"a.zud"});
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    EXPECT_EQ(TableOperateurs().size(), avant + 1);
    EXPECT_EQ(TableOperateurs().back(), Symbole("oppose2"));
    EXPECT_EQ(OperateurDe(get_prop(Symbole("carre"), sym::Com)), Symbole("oppose2"));
}

// Loading with the suffix **Revenir renames each declared object, its sorteDe and the root
// connaissance, but the property couleur keeps its name. The unsuffixed PrefCouleur ends up with
// no properties.
TEST_F(Chargement, UnSuffixeRenommeLaHierarchieChargee) {
    dossier.Ecrire("prefs.zud",
                   "{[nom couleur] [sorteDe propriete]}\n"
                   "{[nom Prefs] [sorteDe connaissance]}\n"
                   "{[nom Affichage] [sorteDe Prefs]}\n"
                   "{[nom PrefCouleur] [sorteDe Affichage] [couleur bleu]}\n");
    const BilanChargement bilan = ChargerFichierDansBase(dossier.Chemin("prefs.zud"), Chaine("**Revenir"));
    ASSERT_TRUE(bilan.Reussi()) << Messages(bilan);
    EXPECT_EQ(Texte(Symbole("PrefCouleur**Revenir")->Proprietes()),
              "{[nom PrefCouleur**Revenir] [sorteDe Affichage**Revenir] [couleur bleu]}");
    EXPECT_EQ(Instances("Prefs**Revenir"), "(Affichage**Revenir)");
    EXPECT_EQ(Instances("connaissance**Revenir"), "(Prefs**Revenir)");
    EXPECT_EQ(Symbole("PrefCouleur")->Proprietes(), nullptr);
    EXPECT_EQ(get_prop(Symbole("couleur"), sym::sorteDe), sym::propriete);  // descriptors keep their names
}

}  // namespace
}  // namespace quorvin
