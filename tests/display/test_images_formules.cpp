// Golden images of school formulas and worksheet pieces, converted from
// expressions and drawn as `quorvin-editeur --render` draws them, at 12 and
// 18 points (ComparaisonImages.h; the images are in tests/display/formules).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Nombres.h"
#include "display/RenduFormules.h"
#include "display/UBoite.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/display/AffichagePret.h"
#include "tests/display/ComparaisonImages.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin::test {

namespace {

struct CasFormule {
    const char* nom;
    const char* texte;  // in the linear form
};

const CasFormule kFormules[] = {
    {"fraction_de_sommes", "{[x+1]/[x-3]}"},
    {"somme_de_fractions", "{[1]/[2]}+{[1]/[3]}={[5]/[6]}"},
    {"fraction_etagee", "{[1]/[1+{[1]/[x]}]}"},
    {"racines_imbriquees", "{rac[{rac[x]}+1]}={[x+1]/[2]}"},
    {"racine_sur_deux", "{[{rac[2]}]/[2]}"},
    {"identite_remarquable", "x^2+2x+1=(x+1)^2"},
    {"difference_de_carres", "4x^2-9=(2x-3)(2x+3)"},
    {"puissance_d_une_fraction", "({[1]/[2]})^3={[1]/[8]}"},
    {"puissance_de_puissance", "(x^2)^3=x^6"},
    {"systeme_de_deux", "2x+3y=7 et x-y=1"},
    {"systeme_de_trois", "x+y+z=6 et x-y=0 et 2z=4"},
    {"inequation", "3x-5<=2x+1"},
    {"superieur_ou_egal", "x>={[1]/[2]}"},
    {"encadrement", "-2<x et x<=5"},
    {"different", "2x+1<>0"},
    {"produit_nul", "(x-1)(x+2)=0"},
    {"signes_montres", "3*(-2)=-6"},
    {"decimal", "2,5*4=10"},
    {"quotient", "12:(2+4)=2"},
    {"oppose_d_une_somme", "-(a-b)=b-a"},
    {"equation_du_second_degre", "-x^2+4x-3=0"},
    {"division_par_zero", "{[x]/[0]}+1"},
    {"case_vide", "?+1=3"},
    {"exposant_somme", "2^(n+1)=2*2^n"},
};

// Typed with the brackets that only group: drawn as the grouped form.
const CasFormule kFormulesTapees[] = {
    {"fraction_de_sommes", "(x+1)/(x-3)"},
    {"racines_imbriquees", "rac(rac(x)+1)=(x+1)/2"},
    {"fraction_etagee", "1/(1+1/x)"},
    {"racine_sur_deux", "rac(2)/2"},
    {"exposant_somme", "2^(n+1)=2*2^n"},
};

void Comparer(TBoite* racine, const std::string& nom) {
    // Because ASSERT_NE returns from this helper only, a null conversion ends just this comparison
    // and nothing is drawn.
    ASSERT_NE(racine, nullptr) << nom;
    // Refreshes the tree before it is drawn, so the drawing uses the laid-out tree.
    racine->Actualiser();
    ComparerALImageDeReference(DessinerFormule(racine), QV_IMAGES_FORMULES, QV_SORTIE_IMAGES, nom);
}

class ImagesFormules : public TestAffichageReel,
                       public testing::WithParamInterface<std::tuple<CasFormule, int>> {};

TEST_P(ImagesFormules, IdentiqueALImageDeReference) {
    const auto& [cas, taille] = GetParam();
    // The text is read, its grouping brackets are dropped, and the result is converted at the
    // case's size with the palette's plain ink.
    Comparer(Convertir(SansParenthesesDeGroupement(LireExp(cas.texte, false)), taille, Couleurs().encre),
             std::string(cas.nom) + "_" + std::to_string(taille));
}

const auto kNomCas = [](const auto& cas) {
    // Yields nom_taille, the same name as the image, so a failing test points straight at its
    // file.
    return std::string(std::get<0>(cas.param).nom) + "_" + std::to_string(std::get<1>(cas.param));
};

// Every formula is combined with both sizes: 24 entries give 48 tests, and the typed list below
// gives 10.
INSTANTIATE_TEST_SUITE_P(Formules, ImagesFormules, testing::Combine(testing::ValuesIn(kFormules), testing::Values(12, 18)),
                         kNomCas);
INSTANTIATE_TEST_SUITE_P(Tapees, ImagesFormules,
                         testing::Combine(testing::ValuesIn(kFormulesTapees), testing::Values(12, 18)), kNomCas);

class ParenthesesDeGroupement : public TestAffichageReel {};

TEST_F(ParenthesesDeGroupement, SeulesCellesQuiNeFontQueGrouperTombent) {
    struct Cas {
        const char* nom;
        const char* tapee;
        const char* dessinee;  // the grouped linear form of what is drawn
    };
    // Brackets fall around a numerator, a denominator, a radicand or an exponent, also when
    // doubled, but stay around a factor, an opposite, the base of a power and a factor inside a
    // numerator.
    const Cas cas[] = {
        {"numerateur et denominateur", "(x+1)/(x-3)", "{[x+1]/[x-3]}"},
        {"radicande", "rac(rac(16)+5)", "{rac[{rac[16]}+5]}"},
        {"exposant", "2^(n+1)", "2^{[n+1]}"},
        {"doubles", "((x+1))/2", "{[x+1]/[2]}"},
        {"dans une somme", "a+(x+1)/(x-3)", "a+{[x+1]/[x-3]}"},
        {"facteur garde", "(a+b)*c", "(a+b)*c"},
        {"oppose garde", "-(x+1)", "-(x+1)"},
        {"base garde", "(x+1)^2", "(x+1)^2"},
        {"numerateur facteur garde", "((a+b)c)/2", "{[(a+b)c]/[2]}"},
    };
    // Both sides go through ExpToStrGroupe, so the comparison is made on the printed grouped forms
    // rather than on the trees.
    for (const Cas& c : cas)
        EXPECT_EQ(ExpToStrGroupe(SansParenthesesDeGroupement(LireExp(c.tapee, false))),
                  ExpToStrGroupe(LireExp(c.dessinee, false)))
            << c.nom;
}

Alo* Etape(std::string_view texte, std::string_view consigne = "") {
    // A step node with six children: the expression, the instruction as algebraic text, then four
    // empty texts.
    return Noeud("etape", {LireExp(texte, false), TexteAlgebrique(consigne), TexteAlgebrique(""),
                           TexteAlgebrique(""), TexteAlgebrique(""), TexteAlgebrique("")});
}

// Its signature fits OptionsConversion::comparer, where the sheet test installs it; it returns
// true along with the result of comparing the step with the expression read from x=3.
ControleEtapes SecondeNonEquivalente(Alo*, Alo*, Alo* etape) { return {true, etape != LireExp("x=3", false)}; }

// Worksheet pieces (a series of steps with its marks, a fork, attempts) and
// what only the editor makes (a bracket not yet closed).
const std::pair<const char*, std::function<Alo*()>> kFeuilles[] = {
    {"serie_d_etapes",
     [] { return Noeud("donne", {Etape("2x+1=7", "Calcule x"), Noeud("donne", {Etape("2x=6", "on retire 1"),
                                                                             Etape("x=3", "on divise par 2")})}); }},
    {"fourche_de_trois_etapes",
     [] { return Noeud("donne", {Etape("x^2=4"), Etape("x=2", "ou"), Etape("x=-2", "ou"), Etape("x=3", "?")}); }},
    {"essais", [] { return Noeud("essais", {Etape("{[1]/[2]}+{[1]/[3]}"), Etape("{[5]/[6]}")}); }},
    {"parenthese_non_fermee", [] { return Noeud("multiplier", {Entier(2), Noeud("ouvrante", {LireExp("x+1", false)})}); }},
};

class ImagesFeuilles : public TestAffichageReel, public testing::WithParamInterface<int> {};

TEST_P(ImagesFeuilles, IdentiqueALImageDeReference) {
    // The parameter is an index into kFeuilles, so the range given below has to match the four
    // entries.
    const auto& [nom, feuille] = kFeuilles[GetParam()];
    OptionsConversion options;
    options.comparer = &SecondeNonEquivalente;
    // feuille() is called inside the loop, so each size converts a tree of its own, with the step
    // comparator set in the options.
    for (const int taille : {12, 18}) Comparer(Convertir(feuille(), taille, Couleurs().encre, options),
                                               std::string(nom) + "_" + std::to_string(taille));
}

// Range(0, 4) leaves 4 out, giving indices 0 to 3 for the four sheets, and each test is named by
// the sheet's first field.
INSTANTIATE_TEST_SUITE_P(Feuilles, ImagesFeuilles, testing::Range(0, 4),
                         [](const auto& cas) { return std::string(kFeuilles[cas.param].first); });

}  // namespace

}  // namespace quorvin::test
