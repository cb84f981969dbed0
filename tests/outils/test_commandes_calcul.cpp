// The commands of quorvin-calcul run in the test process: their result
// lines, the table walked row by row, the errors of a batch line.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/Cp1252.h"
#include "core/Memoire.h"
#include "expressions/Exps.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"
#include "outils/quorvin-calcul/LotCalcul.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

// nom names the test, and ligne is a tab-separated line with the command name first and then its
// arguments. echange becomes the only field of the options braced into ExecuterLigne, and resultat
// is the expected output in UTF-8.
struct CasLigne {
    const char* nom;
    const char* ligne;
    bool echange;
    const char* resultat;
};

class LignesCalcul : public test::TestAlgebre, public testing::WithParamInterface<CasLigne> {};

TEST_P(LignesCalcul, DonnentLeurResultat) {
    const CasLigne& cas = GetParam();
    // The line goes in as Cp1252 and the result comes back to UTF-8, so accented expected texts
    // such as "sélection" compare as written.
    EXPECT_EQ(Cp1252VersUtf8(ExecuterLigne({cas.echange}, Utf8VersCp1252(cas.ligne))), cas.resultat);
}

// The cases run each command through one line. Failures return a line beginning "erreur: " instead
// of throwing: wrong argument counts, unknown commands, modes, types or profiles, and unreadable
// expressions. The two coefficient cases mark a digit limit: 999999*999999 = 999998000001 has
// twelve digits and prints whole in the approximate form, while 1000000*1000000 = 10^12 has
// thirteen and prints as 1e+12. Both give "FractionNormale: erreur". taper echoes each editing
// step with its text and its cursor-marked form, and a refused step leaves the earlier state in
// place.
INSTANTIATE_TEST_SUITE_P(
    Cas, LignesCalcul,
    testing::Values(
        CasLigne{"valeur_fraction", "valeur\t1/2", false,
                 "ValNumReelle: 0.5\tValNumInteger: non_entier\tDecompQ: 1/2\tDecompQRac: a=1/2 b=0 alpha=1"},
        CasLigne{"valeur_denichee", "valeur\trac(3-2rac2)", false,
                 "ValNumReelle: 0.414213562373095049\tValNumInteger: indefini\tDecompQ: non_exacte\t"
                 "DecompQRac: a=-1 b=1 alpha=2"},
        CasLigne{"valeur_sentinelles", "valeur\t0^0", false,
                 "ValNumReelle: non_evaluable\tValNumInteger: debordement\tDecompQ: ne_tient_pas\t"
                 "DecompQRac: ne_tient_pas"},
        CasLigne{"valeur_decimale", "valeur\t1,05", false,
                 "ValNumReelle: 1.05\tValNumInteger: non_entier\tDecompQ: 21/20\tDecompQRac: a=21/20 b=0 alpha=1"},
        CasLigne{"normale_simplifiable", "normale\t(2x+2)/(x^2-1)", false,
                 "FractionNormale: {2x+2}/{x^2-1}\tFractionNormaleApprox: (2*x + 2) / (x^2 - 1)\t"
                 "DegreFormelFrac: 1 2\tTypeCoefficients: rationnel"},
        CasLigne{"normale_decimale", "normale\t1,5x-0,25", false,
                 "FractionNormale: 1,5x-0,25\tFractionNormaleApprox: 1.5*x - 0.25\tDegreFormelFrac: 1 0\t"
                 "TypeCoefficients: decimal"},
        CasLigne{"normale_deux_variables", "normale\t(x+y)^2", false,
                 "FractionNormale: x^2+2xy+y^2\tFractionNormaleApprox: x^2 + 2*x*y + y^2\tDegreFormelFrac: 2 0\t"
                 "TypeCoefficients: naturel"},
        CasLigne{"normale_coefficient_de_douze_chiffres", "normale\t999999*999999x+1", false,
                 "FractionNormale: erreur\tFractionNormaleApprox: 999998000001*x + 1\tDegreFormelFrac: 1 0\t"
                 "TypeCoefficients: naturel"},
        CasLigne{"normale_coefficient_de_treize_chiffres", "normale\t1000000*1000000x-3", false,
                 "FractionNormale: erreur\tFractionNormaleApprox: 1e+12*x - 3\tDegreFormelFrac: 1 0\t"
                 "TypeCoefficients: entier"},
        CasLigne{"normale_impossible", "normale\tx^(1/2)", false,
                 "FractionNormale: erreur\tFractionNormaleApprox: erreur\tDegreFormelFrac: erreur\t"
                 "TypeCoefficients: rationnel"},
        CasLigne{"normale_echange", "normale\t_sqrt_8*x/2", true,
                 "FractionNormale: _sqrt_2x\tFractionNormaleApprox: 2.82842712475*x / 2\tDegreFormelFrac: 1 0\t"
                 "TypeCoefficients: reel"},
        CasLigne{"taper_depuis_le_vide", "taper\t\ttexte:x\ttexte:^\ttexte:2\tdroite\ttexte:+1", false,
                 "texte:x: x\tx|\ttexte:^: x^[?]\tx{@^[|]}\ttexte:2: x^2\tx{@^[2|]}\tdroite: x^2\tx{@^[2]}|\t"
                 "texte:+1: x^2+1\tx{@^[2]}+1|"},
        CasLigne{"taper_curseur_place", "taper\t1+|23\teffacer\tsuppr", false,
                 "effacer: 123\t1|23\tsuppr: 13\t1|3"},
        CasLigne{"taper_selection", "taper\ta+b\tselection:(1)\ttexte:(", false,
                 "selection:(1): a+b\ta+b|\tsélection (1)\ttexte:(: a+(b)\ta+(b)|"},
        CasLigne{"taper_refus_garde_l_etat", "taper\ta|\tcommande\ttexte:+", false,
                 "commande: refus: commande inconnue : commande\ttexte:+: a+?\ta+|"},
        CasLigne{"taper_sans_commande", "taper\tx", false,
                 "erreur: taper attend au moins 2 argument(s) : EXPR COMMAND..."},
        CasLigne{"taper_illisible", "taper\t(\tdroite", false, "erreur: expression mal terminée : ("},
        CasLigne{"resoudre_reunion", "resoudre\tx(x-1)^2<=0", false, "solutions: ]-inf;0] U {1}"},
        CasLigne{"resoudre_points", "resoudre\t(x-2)(x-3)=0", false, "solutions: {2;3}"},
        CasLigne{"resoudre_rationnelle", "resoudre\t2x+1=0", false, "solutions: {-1/2}"},
        CasLigne{"resoudre_decimales", "resoudre\tx^2>=2", false,
                 "solutions: ]-inf;-1.41421356] U [1.41421356;+inf["},
        CasLigne{"resoudre_vide", "resoudre\tx^2+1<0", false, "solutions: {}"},
        CasLigne{"resoudre_droite", "resoudre\tx^2+1>0", false, "solutions: ]-inf;+inf["},
        CasLigne{"resoudre_degre5", "resoudre\tx^5=1", false, "solutions: erreur"},
        CasLigne{"resoudre_systeme", "resoudre\tx+y=1 et x-y=0", false, "solutions: x = 1/2 et y = 1/2\tlibres: 0"},
        CasLigne{"resoudre_systeme_libre", "resoudre\tx+y+2z=1 et x-y=3", false,
                 "solutions: x = 2 - z et y = -1 - z\tlibres: 1"},
        CasLigne{"resoudre_systeme_faux", "resoudre\tx+y=1 et x+y=2", false, "solutions: faux"},
        CasLigne{"resoudre_echange", "resoudre\t_sqrt_x=2", true, "solutions: erreur"},
        CasLigne{"equiv_puissance_de_dix", "equiv\tEquiv\t452\t4,52*10^2", false, "oui"},
        CasLigne{"equiv_domaines", "equiv\tEquiv\tx/x\t1", false, "non\tEquivDomainesDifferents"},
        CasLigne{"equiv_mal_formee", "equiv\tEquiv\tx+?\tx", false, "non\tExpPasbienformee"},
        CasLigne{"equiv_pour_un_type", "equiv\tEquiv\tx^2=4\tx=2\t--type\tTpbResoudre", false, "non"},
        CasLigne{"equiv_preuve", "equiv\tEquiv\t2(x+1)=2x+2\tx=x\t--type\tTpbProuver", false, "oui"},
        CasLigne{"equiv_idem", "equiv\tidem\tx+1\t1+x", false, "non"},
        CasLigne{"equiv_mode_inconnu", "equiv\tpareil\tx\tx", false, "erreur: mode de comparaison inconnu : pareil"},
        CasLigne{"equiv_type_sans_option", "equiv\tEquiv\tx\tx\tTpbResoudre", false,
                 "erreur: arguments attendus : MODE E1 E2 [--type TYPE]"},
        CasLigne{"equiv_type_inconnu", "equiv\tEquiv\tx\tx\t--type\tTpbVide", false,
                 "erreur: type de problème inconnu : TpbVide"},
        CasLigne{"equiv_verbe", "equiv\tEquiv\tx^2=4\tx=2 ou x=-2\t--type\tresoudre", false, "oui"},
        CasLigne{"equiv_illisible", "equiv\tEquiv\t(\tx", false, "erreur: expression mal terminée : ("},
        CasLigne{"etape_equivalente", "etape\t2x=4\tx=2", false, "0 equivalentes"},
        CasLigne{"etape_racine_perdue", "etape\tx^2=4\tx=2", false, "2 non_equivalentes"},
        CasLigne{"etape_inachevee", "etape\tx^2=4\tx=?", false, "1 indecidable\tExpPasbienformee"},
        CasLigne{"etape_preuve_sans_egalite", "etape\t2(x+1)=2x+2\tx>1\t--type\tTpbProuver", false,
                 "1 indecidable\tProuverDemandeEgalite"},
        CasLigne{"type_accepte", "type\tTpbResoudre\tx^2-1=0", false, "accepte"},
        CasLigne{"type_verbe_seul", "type\tfactoriser\tx^3-x\t--profil\tgeneral", false, "accepte"},
        CasLigne{"type_strict", "type\tresoudre\tx^2>1\t--profil\tstrict", false, "InequaMonoMaxDg"},
        CasLigne{"type_resolution", "type\tTpbFactoriser\tx^3-x\t--profil\tresolution", false, "FactoMaxi1VarDg2"},
        CasLigne{"type_rationnelle", "type\tTpbResoudre\t1/x=2", false, "ResoudreRelationNonPolynomiale"},
        CasLigne{"type_inconnu", "type\tTpbVide\tx", false, "TypePBinconnu"},
        CasLigne{"type_echange", "type\tcalculer\t_sqrt_8", true, "accepte"},
        CasLigne{"type_profil_inconnu", "type\tresoudre\tx=1\t--profil\tbof", false,
                 "erreur: type : profil inconnu : bof (general ou strict)"},
        CasLigne{"type_option_inconnue", "type\tresoudre\tx=1\t--bof", false,
                 "erreur: type : options attendues : --profil general|strict"},
        CasLigne{"type_illisible", "type\tresoudre\t(", false, "erreur: expression mal terminée : ("},
        CasLigne{"commande_inconnue", "racine\t4", false, "erreur: commande inconnue : racine"},
        CasLigne{"sans_argument", "valeur", false, "erreur: valeur attend 1 argument(s) : EXPR"},
        CasLigne{"trop_d_arguments", "valeur\t1\t2", false, "erreur: valeur attend 1 argument(s) : EXPR"},
        CasLigne{"illisible", "valeur\t(", false, "erreur: expression mal terminée : ("}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Gives the table tests the algebra fixture that ExecuterLigne and ExecuterLot need.
class TableCommandesCalcul : public test::TestAlgebre {};

// Walks every entry of TableCommandes. Each must have a unique name and some help text, must be
// found by TrouverCommande at the very same address in the table, and must answer a minimal line
// without error.
TEST_F(TableCommandesCalcul, ChaqueCommandeEstDocumenteeEtRepond) {
    std::set<std::string_view> noms;
    for (const CommandeCalcul& commande : TableCommandes()) {
        // insert reports false in second for a name already in the set, so a duplicate fails with
        // its name.
        EXPECT_TRUE(noms.insert(commande.nom).second) << commande.nom;
        EXPECT_FALSE(commande.aide.empty()) << commande.nom;
        EXPECT_EQ(TrouverCommande(commande.nom), &commande);
        // A comparison mode comes first where the command takes one; a verdict
        // (oui, non, a step result, accepte) is printed alone, every other
        // result as named fields.
        const bool verdict = commande.nom == "equiv" || commande.nom == "etape" || commande.nom == "type";
        std::string ligne(commande.nom);
        // Only the minimum number of arguments is given. A first argument described as MODE gets
        // "Equiv" and every other argument gets "x+1", so a two-argument command without a mode
        // runs as "nom\tx+1\tx+1".
        for (int i = 0; i < commande.nombreArguments.minimum; ++i)
            ligne += i == 0 && commande.arguments.starts_with("MODE") ? "\tEquiv" : "\tx+1";
        const std::string resultat = ExecuterLigne({}, ligne);
        EXPECT_FALSE(resultat.starts_with("erreur")) << resultat;
        EXPECT_FALSE(resultat.empty()) << commande.nom;
        // A verdict line must contain no ": " at all, while every field result contains one, as
        // "ValNumReelle: 2" does.
        EXPECT_EQ(resultat.find(": ") != std::string::npos, !verdict) << resultat;
    }
    // An unknown name gives nullptr, not an entry.
    EXPECT_EQ(TrouverCommande("inconnue"), nullptr);
}

// A batch keeps running past bad lines. A line ending in "\r\n" prints as if it ended in "\n", and
// an empty line prints an empty line.
TEST_F(TableCommandesCalcul, UnLotContinueApresUneLigneFautive) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    // The third line has two arguments for valeur, so it prints the argument-count error. "£"
    // cannot be evaluated but still prints four fields.
    ExecuterLot({}, "valeur\t2\r\n\nvaleur\t2+\t3\nnormale\tx-x\nvaleur\t£", sortie, erreurs);
    EXPECT_EQ(sortie.str(),
              "ValNumReelle: 2\tValNumInteger: 2\tDecompQ: 2\tDecompQRac: a=2 b=0 alpha=1\n"
              "\n"
              "erreur: valeur attend 1 argument(s) : EXPR\n"
              "FractionNormale: 0\tFractionNormaleApprox: 0\tDegreFormelFrac: 1 0\tTypeCoefficients: entier\n"
              "ValNumReelle: non_evaluable\tValNumInteger: indefini\tDecompQ: non_exacte\tDecompQRac: non_exacte\n");
    // The report on the error stream counts 5 lines, the empty line among them, since the input
    // holds 5 newline-separated lines.
    EXPECT_TRUE(erreurs.str().starts_with("5 lignes en ")) << erreurs.str();
    // The report gives a median processor time per command in µs, with normale listed before
    // valeur here.
    EXPECT_NE(erreurs.str().find("médiane du temps processeur par commande : normale "), std::string::npos)
        << erreurs.str();
    EXPECT_NE(erreurs.str().find(" µs, valeur "), std::string::npos) << erreurs.str();
}

// Replays the same batch and checks that the store's lists, decimals and properties in service,
// and the n-ary and binary expression nodes, do not grow from one run to the next. The batch
// includes the failing paths: huge powers, an unreadable line, a system and an empty solution set.
TEST_F(TableCommandesCalcul, UnLotRejoueGardeLaMemoireDeNiveau) {
    const std::string lot =
        "valeur\trac(3-2rac2)\nnormale\t(x^2-1)/(2x+2)\nnormale\t(x+y)^3\nvaleur\t2^2000000000\n"
        "normale\t(x-1)^999999999\nnormale\t1,5x+1/3\nvaleur\t(\nnormale\trac8*x/(x+rac2)\n"
        "resoudre\t(x+1)/(x-2)<=0\nresoudre\tx^2+1=0\nresoudre\tx+y=1 et x-y=3\n";
    std::ostringstream sortie;
    std::ostringstream erreurs;
    // The first runs intern the numbers and names met once for all.
    for (int fois = 0; fois < 2; ++fois) ExecuterLot({}, lot, sortie, erreurs);
    // The counts are taken only after the first two runs, so anything interned once is already
    // part of the baseline.
    const Magasin& magasin = LeMagasin();
    const int64_t listes = magasin.listes.EnService();
    const int64_t decimaux = magasin.decimaux.EnService();
    const int64_t proprietes = magasin.proprietes.EnService();
    const int64_t noeuds = NombreNoeuds(ClasseExp::naire) + NombreNoeuds(ClasseExp::binaire);
    // Ten more runs must return every count to the same value, so a single leak per run would show
    // as a difference of at least 10.
    for (int fois = 0; fois < 10; ++fois) ExecuterLot({}, lot, sortie, erreurs);
    EXPECT_EQ(magasin.listes.EnService(), listes);
    EXPECT_EQ(magasin.decimaux.EnService(), decimaux);
    EXPECT_EQ(magasin.proprietes.EnService(), proprietes);
    EXPECT_EQ(NombreNoeuds(ClasseExp::naire) + NombreNoeuds(ClasseExp::binaire), noeuds);
}

}  // namespace
}  // namespace quorvin
