// What the linear reader builds from typical texts, with the installation's
// operators: one row per case, the expected node built with CreerExp.
#include <gtest/gtest.h>

#include <functional>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

using test::Noeud;
using test::Var;

// Builds the list given as Noeud's third argument, one Entier per number. The rows show "2*x" as
// {0, 1}, "2x" as {0}, "a*b" as {1} and "ab*c" as {2}, so the star typed before factor 2 of abc
// gives 2.
Alo* Signes(std::initializer_list<int32_t> numeros) {
    ConstructeurListe l;
    for (int32_t n : numeros) l.Ajouter(Entier(n));
    return l.Resultat();
}

// Builds a nat node with one Chiffre per character, c - '0' turning '7' into 7, so the text must
// hold only digits. Rows expect it for leading zeros and for nine, ten and eleven digits, whereas
// "1 2" gives Entier(12).
Alo* Chiffres(std::string_view texte) {
    ConstructeurListe l;
    for (char c : texte) l.Ajouter(Chiffre(c - '0'));
    return CreerExp(op::nat, nullptr, l.Resultat());
}

// The ? variable the reader puts where an operand is missing: an empty or blank text, "3+", ",5",
// "2,".
Alo* Pl() { return Var("?"); }

// One reading case; echange selects interchange mode for LireExp.
struct Cas {
    const char* nom;
    const char* texte;  // UTF-8
    bool echange;
    // A function rather than a node, so Noeud looks operators up when the test runs, after the
    // fixture's setup, and not when kCas is initialised.
    std::function<Alo*()> attendu;
};

class Lecture : public test::TestOperateursReels, public testing::WithParamInterface<Cas> {};

// Reads the text and compares the result with the row's node; a text that throws fails the case
// through the uncaught exception.
TEST_P(Lecture, ConstruitLeNoeudAttendu) {
    const Cas& cas = GetParam();
    Alo* lue = LireExp(test::Cp(cas.texte), cas.echange);
    Alo* attendu = cas.attendu();
    // Two nodes can share a list form yet differ in OperInfos, so both are printed on failure.
    // EXPECT_EQ compares pointers, so equal content must yield the same node.
    EXPECT_EQ(lue, attendu) << cas.texte << " read as " << ExpToStrListe(lue) << " " << Texte(lue->OperInfos())
                            << ", expected " << ExpToStrListe(attendu) << " " << Texte(attendu->OperInfos());
}

// A minus before a number alone reads as a negative Entier ("-3"), but before a product as a moins
// node ("-2x"). [] and {} leave no node, while () gives parenthese.
const Cas kCas[] = {
    {"ProduitImplicite", "2x", false, [] { return Noeud("multiplier", {Entier(2), Var("x")}, Signes({0})); }},
    {"ProduitTape", "2*x", false, [] { return Noeud("multiplier", {Entier(2), Var("x")}, Signes({0, 1})); }},
    {"ProduitDeLettres", "ab", false, [] { return Noeud("multiplier", {Var("a"), Var("b")}); }},
    {"ProduitDeLettresTape", "a*b", false, [] { return Noeud("multiplier", {Var("a"), Var("b")}, Signes({1})); }},
    {"ProduitMixte", "ab*c", false,
     [] { return Noeud("multiplier", {Var("a"), Var("b"), Var("c")}, Signes({2})); }},
    {"Carre", "x²", false, [] { return Noeud("puissance", {Var("x"), Entier(2)}); }},
    {"SommeInachevee", "3+", false, [] { return Noeud("plus", {Entier(3), Pl()}); }},
    {"TexteVide", "", false, [] { return Pl(); }},
    {"QueDesBlancs", "   ", false, [] { return Pl(); }},
    {"ChiffresSepares", "1 2", false, [] { return Entier(12); }},
    {"ZerosEnTete", "007", false, [] { return Chiffres("007"); }},
    {"Zero", "0", false, [] { return Chiffres("0"); }},
    {"NeufChiffres", "999999999", false, [] { return Chiffres("999999999"); }},
    {"DixChiffres", "1000000000", false, [] { return Chiffres("1000000000"); }},
    {"DixChiffresAuDela", "1000000001", false, [] { return Chiffres("1000000001"); }},
    {"OnzeChiffres", "12345678901", false, [] { return Chiffres("12345678901"); }},
    {"Difference", "a-b", false, [] { return Noeud("plus", {Var("a"), Noeud("moins", {Var("b")})}); }},
    {"EntierNegatif", "-3", false, [] { return Entier(-3); }},
    {"OpposeDUnProduit", "-2x", false, [] { return Noeud("moins", {Noeud("multiplier", {Entier(2), Var("x")})}); }},
    {"MoinsApresUnProduit", "a*-b", false,
     [] {
         // The star waits for a factor, so the minus opens a new term: a*? followed by -b, both in
         // a sum.
         return Noeud("plus", {Noeud("multiplier", {Var("a"), Pl()}, Signes({1})), Noeud("moins", {Var("b")})});
     }},
    {"MoinsApresUnPlus", "a+-b", false, [] { return Noeud("plus", {Var("a"), Pl(), Noeud("moins", {Var("b")})}); }},
    {"Parentheses", "(a+b)", false, [] { return Noeud("parenthese", {Noeud("plus", {Var("a"), Var("b")})}); }},
    {"Crochets", "[a+b]", false, [] { return Noeud("plus", {Var("a"), Var("b")}); }},
    {"Accolades", "{a+b}", false, [] { return Noeud("plus", {Var("a"), Var("b")}); }},
    {"ProduitAvantParenthese", "2(a)", false,
     [] { return Noeud("multiplier", {Entier(2), Noeud("parenthese", {Var("a")})}); }},
    {"ProduitAvantPrefixe", "2rac x", false,
     [] { return Noeud("multiplier", {Entier(2), Noeud("racine", {Var("x")})}); }},
    {"RacineDUnNombre", "rac2 x", false,
     [] { return Noeud("multiplier", {Noeud("racine", {Entier(2)}), Var("x")}); }},
    {"RacineDUnCarre", "rac x^2", false, [] { return Noeud("racine", {Noeud("puissance", {Var("x"), Entier(2)})}); }},
    {"PuissancesAGauche", "x^2^3", false,
     [] { return Noeud("puissance", {Noeud("puissance", {Var("x"), Entier(2)}), Entier(3)}); }},
    {"PuissanceGroupee", "x{@^[2]}", false, [] { return Noeud("puissance", {Var("x"), Entier(2)}); }},
    {"PuissanceDUnDecimal", "2,5{@^[2]}", false,
     [] { return Noeud("puissance", {Noeud("Dec", {Entier(2), Entier(5)}), Entier(2)}); }},
    {"RacineDUnePuissanceGroupee", "{rac[x{@^[2]}]}", false,
     [] { return Noeud("racine", {Noeud("puissance", {Var("x"), Entier(2)})}); }},
    {"BaseManquante", "{@^[2]}", false, [] { return Noeud("puissance", {Pl(), Entier(2)}); }},
    {"FractionGroupee", "{[a+b]/[c]}", false,
     [] { return Noeud("diviser", {Noeud("plus", {Var("a"), Var("b")}), Var("c")}); }},
    {"Fraction", "(x+1)/(x-1)", false,
     [] {
         // Inside the parentheses, x-1 becomes a sum with Entier(-1) rather than a moins node, as
         // in the "x=-1" row below.
         return Noeud("diviser", {Noeud("parenthese", {Noeud("plus", {Var("x"), Entier(1)})}),
                                  Noeud("parenthese", {Noeud("plus", {Var("x"), Entier(-1)})})});
     }},
    {"DeuxPointsAGauche", "12:3*2", false,
     [] { return Noeud("multiplier", {Noeud("deuxpoints", {Entier(12), Entier(3)}), Entier(2)}, Signes({1})); }},
    {"Decimal", "2,5", false, [] { return Noeud("Dec", {Entier(2), Entier(5)}); }},
    {"DecimalZeroEnTete", "2,05", false, [] { return Noeud("Dec", {Entier(2), Chiffres("05")}); }},
    {"DecimalSansPartieEntiere", ",5", false, [] { return Noeud("Dec", {Pl(), Entier(5)}); }},
    {"DecimalSansDecimales", "2,", false, [] { return Noeud("Dec", {Entier(2), Pl()}); }},
    {"DecimalApresUneLettre", "x,5", false,
     [] { return Noeud("multiplier", {Var("x"), Noeud("Dec", {Pl(), Entier(5)})}); }},
    {"DecimalDEchange", "2.5", true, [] { return Noeud("Dec", {Entier(2), Entier(5)}); }},
    {"Systeme", "x=1et y=2", false,
     [] {
         // et is recognised right after the digit 1, and it binds looser than =.
         return Noeud("et", {Noeud("egal", {Var("x"), Entier(1)}), Noeud("egal", {Var("y"), Entier(2)})});
     }},
    {"SystemeDEchange", "x=1_and_y=2", true,
     [] {
         // In interchange mode the same system is written with _and_.
         return Noeud("et", {Noeud("egal", {Var("x"), Entier(1)}), Noeud("egal", {Var("y"), Entier(2)})});
     }},
    {"RelationOuvreUneExpression", "x=-1", false, [] { return Noeud("egal", {Var("x"), Entier(-1)}); }},
    {"Connecteurs", "non x=1 et y=2 ou x=3", false,
     [] {
         // non takes x=1 only, et groups the negation with y=2, and ou takes that et as its first
         // argument. So = binds tightest, then non, then et, then ou.
         return Noeud("ou", {Noeud("et", {Noeud("non", {Noeud("egal", {Var("x"), Entier(1)})}),
                                          Noeud("egal", {Var("y"), Entier(2)})}),
                             Noeud("egal", {Var("x"), Entier(3)})});
     }},
    {"Avec", "x avec x>0", false,
     [] { return Noeud("opAvec", {Var("x"), Noeud("superieur", {Var("x"), Entier(0)})}); }},
    {"ConstanteNommee", "vrai", false, [] { return Booleen(sym::vrai); }},
    {"ConstanteEnCapitales", "FAUX", false, [] { return Booleen(sym::faux); }},
    {"ConstanteDEchange", "_true_", true, [] { return Booleen(sym::vrai); }},
    {"Capitale", "X", false, [] { return Var("x"); }},
    {"Livre", "£", false, [] { return Var(test::Cp("£")); }},
    {"Texte", "\"ab\"", false, [] { return TexteAlgebrique("ab"); }},
    {"TexteAvecGuillemets", "\"dit \"\"oui\"\"\"", false, [] { return TexteAlgebrique("dit \"oui\""); }},
    {"TexteAvecCarre", "\"x²\"", false, [] { return TexteAlgebrique(test::Cp("x²")); }},
    {"TexteDEchangeEchappe", "\"a>\\>b\\\\>\"", true, [] { return TexteAlgebrique("a>>b\\>"); }},
    {"TexteOrdinaireNonEchappe", "\"a>\\>b\"", false, [] { return TexteAlgebrique("a>\\>b"); }},
    {"ParentheseOuvrante", "(#a+b", false, [] { return Noeud("ouvrante", {Noeud("plus", {Var("a"), Var("b")})}); }},
    {"ParentheseFermante", "a+b#)", false, [] { return Noeud("fermante", {Noeud("plus", {Var("a"), Var("b")})}); }},
    {"CrochetFermePar", "[a)]", false, [] { return Noeud("parenthese", {Var("a")}); }},
    {"FonctionTypeSinus", "sin 2x(a+b)", false,
     [] {
         // The sinus-type function takes 2x but stops before the parenthesis, which then
         // multiplies the whole sinus node.
         return Noeud("multiplier", {Noeud("sinus", {Noeud("multiplier", {Entier(2), Var("x")})}),
                                     Noeud("parenthese", {Noeud("plus", {Var("a"), Var("b")})})});
     }},
    {"FonctionTypeSinusEntiere", "sin 2x", false,
     [] { return Noeud("sinus", {Noeud("multiplier", {Entier(2), Var("x")})}); }},
    {"AbsorptionADroite", "{ln@}x", false, [] { return Noeud("logarithme", {Var("x")}); }},
    {"AbsorptionADroiteBinaire", "{[a]$@}b+c", false,
     [] { return Noeud("plus", {Noeud("indice", {Var("a"), Var("b")}), Var("c")}); }},
    {"Postfixe", "a+b!", false, [] { return Noeud("plus", {Var("a"), Noeud("factorielle", {Var("b")})}); }},
    {"PostfixeSansOperande", "!", false, [] { return Noeud("factorielle", {Pl()}); }},
};

// Each row's nom becomes the test name, so names must stay unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Textes, Lecture, testing::ValuesIn(kCas), [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
