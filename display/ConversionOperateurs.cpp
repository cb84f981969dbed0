// Convertir for the operators of expressions: systems, n-ary rows, the
// operators with a layout of their own, the other unary and binary ones,
// and the leaves.
#include <string>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "display/Affichage.h"
#include "display/ConversionInterne.h"
#include "display/MagasinBoites.h"
#include "display/PolicesAffichage.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessinMathematique.h"
#include "display/UBoiteDessinSignes.h"
#include "display/UBoites.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Builds a container child by child and its argument map.
template <class T>
class Assemblage {
public:
    // The extra arguments go to the box's constructor. The represented expression may be null for
    // inner pieces, such as the stacks of Systeme and Racine, which only their enclosing row
    // represents.
    template <class... Args>
    Assemblage(Alo* e, int taille, Couleur encre, Args... args)
        : boite_(NouvelleBoite<T>(taille, encre, args...)) {
        boite_->SetExpressionRepresentee(e);
    }
    // Appends a child and answers its rank.
    int Ajouter(TBoite* fille) {
        boite_->AjouterFille(fille);
        // Ranks count every child, glyphs and blanks included, so an argument map entry must use
        // the rank answered here, not the argument's index.
        return rang_++;
    }
    void Montrer(Alo* entree) { carte_.Ajouter(entree); }
    void MontrerRang(int rang) { carte_.Ajouter(Entier(rang)); }
    // The map is attached only here, so every Montrer and MontrerRang call must come before Fin.
    T* Fin() {
        boite_->SetCorrespondance(carte_.Resultat());
        return boite_;
    }

private:
    T* boite_;
    ConstructeurListe carte_;
    int rang_ = 0;
};

std::string Texte(void (ExpNonEnt::*lire)(std::string&) const, const ExpNonEnt* e) {
    std::string texte;
    (e->*lire)(texte);
    return texte;
}

TBoite* TexteFormule(const std::string& texte, int taille, Couleur encre) {
    return NouvelleBoite<TBoiteChaine>(texte, encre, taille);
}

// Only integer members of a list are compared. A null or non-list `numeros` answers false.
bool Contient(Alo* numeros, int k) {
    for (Alo* l = numeros; EstListe(l); l = Reste(l))
        if (EstEntier(Premier(l)) && ValeurEntiere(Premier(l)) == k) return true;
    return false;
}

// A system of conditions: a brace before the conditions stacked with blanks
// between, its axis through the middle condition.
TBoite* Systeme(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    const int n = Longueur(static_cast<liste*>(e->Arguments()));
    // The stack holds a blank, then the conditions at odd ranks with blanks between them, then a
    // final blank. With n = 3 the conditions sit at ranks 1, 3 and 5.
    Assemblage<TBoitesEmpileesMultiLignesHorizontales> pile(nullptr, taille, encre, n);
    pile.Ajouter(Blanc(10, 3, 2));
    int k = 0;
    for (Alo* l = e->Arguments(); l != nullptr; l = Reste(l), ++k) {
        if (k > 0) pile.Ajouter(Blanc(10, 5, 5));
        pile.Ajouter(ConvertirDans(Premier(l), taille, encre, options, e));
    }
    pile.Ajouter(Blanc(4, 3, 3));
    TBoite* lignes = pile.Fin();
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    rangee.Ajouter(NouvelleBoite<TBoiteDessinAccolade>(0, encre));
    rangee.Ajouter(lignes);
    rangee.Ajouter(Blanc(10, 3, 2));
    // The stack is child 1 of the row, after the brace, so condition i is found by the path (1,
    // 2i+1).
    for (int i = 0; i < n; ++i) rangee.Montrer(Chemin({1, 2 * i + 1}));
    return rangee.Fin();
}

// The glyph shown between the arguments of an n-ary operator, one box for
// every place.
TBoite* GlypheInfixe(const std::string& infixe, int taille, Couleur encre) {
    if (infixe == "*") return NouvelleBoite<TBoiteMult>(taille, encre);
    if (infixe == "+") return NouvelleBoite<TBoitePlus>(taille, encre);
    return TexteFormule(infixe, taille, encre);
}

TBoite* Rangee(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    const std::string infixe = Texte(&ExpNonEnt::TexteInfixe, e);
    // The glyph is built only when one is first needed, and that same pointer is appended at every
    // place that takes a glyph.
    TBoite* glyphe = nullptr;
    const bool somme = e->Operateur() == op::plus;
    const bool produit = e->Operateur() == op::multiplier;
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    int k = 0;
    for (Alo* l = e->Arguments(); l != nullptr; l = Reste(l), ++k) {
        Alo* argument = Premier(l);
        // No glyph is placed before an argument of a sum that is itself a minus, whose own sign
        // stands in for it. In a product, a rank that OperInfos does not list is juxtaposed. An
        // empty infix never gives a glyph.
        const bool opposeDansSomme = somme && OperateurDe(argument) == op::moins;
        const bool juxtapose = produit && !Contient(e->OperInfos(), k);
        if (k > 0 && !infixe.empty() && !opposeDansSomme && !juxtapose) {
            if (glyphe == nullptr) glyphe = GlypheInfixe(infixe, taille, encre);
            rangee.Ajouter(glyphe);
        }
        // Only arguments enter the map. For example, a + b + c gives the children a, +, b, +, c
        // and the map (0 2 4).
        rangee.MontrerRang(rangee.Ajouter(ConvertirDans(argument, taille, encre, options, e)));
    }
    return rangee.Fin();
}

// [first, glyph, second], map (0 2).
TBoite* Relation(ExpNonEnt* e, TBoite* signe, int taille, Couleur encre, const OptionsConversion& options) {
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    rangee.MontrerRang(rangee.Ajouter(ConvertirDans(Premier(e->Arguments()), taille, encre, options, e)));
    rangee.Ajouter(signe);
    rangee.MontrerRang(rangee.Ajouter(ConvertirDans(Second(e->Arguments()), taille, encre, options, e)));
    return rangee.Fin();
}

TBoite* Fraction(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    // Numerator at rank 0, bar at 1 and denominator at 2, giving the map (0 2).
    Assemblage<TBoitesEmpileesCentreesMultiLignesHorizontales> pile(e, taille, encre, 1);
    pile.MontrerRang(pile.Ajouter(ConvertirDans(Premier(e->Arguments()), taille, encre, options, e)));
    pile.Ajouter(NouvelleBoite<TBoiteFraction>(taille, encre));
    pile.MontrerRang(pile.Ajouter(ConvertirDans(Second(e->Arguments()), taille, encre, options, e)));
    return pile.Fin();
}

// The base at the size of the formula, the exponent smaller, its bottom half
// the base's ascent (plus 1) above the axis.
TBoite* Puissance(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    TBoite* base = ConvertirDans(Premier(e->Arguments()), taille, encre, options, e);
    // The exponent is converted at the smaller size, with the base's size unchanged.
    TBoite* exposant = ConvertirDans(Second(e->Arguments()), TailleExposant(taille), encre, options, e);
    // The exponent is wrapped in a container whose margin depends on the base's height, so the
    // base must be converted first. The container's own map (0) lets the path (1 0) reach the
    // exponent.
    auto* haut = NouvelleBoite<TBoiteConteneur>(taille, encre, Marges{0, 0, 0, base->Haut() / 2 + 1}, exposant);
    haut->PoserSurBase(0);
    haut->SetCorrespondance(Liste1(Entier(0)));
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    rangee.Ajouter(base);
    rangee.Ajouter(haut);
    rangee.MontrerRang(0);
    rangee.Montrer(Chemin({1, 0}));
    return rangee.Fin();
}

TBoite* Racine(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    // The stack represents no expression. The argument is child 1 of the stack, which is child 1
    // of the row, hence the path (1 1).
    Assemblage<TBoitesEmpileesCentrees> pile(nullptr, taille, encre, 1);
    pile.Ajouter(NouvelleBoite<TBoiteBarreRacine>(taille, encre));
    pile.Ajouter(ConvertirDans(Premier(e->Arguments()), taille, encre, options, e));
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    rangee.Ajouter(NouvelleBoite<TBoiteDebutRacine>(taille, encre));
    rangee.Ajouter(pile.Fin());
    rangee.Montrer(Chemin({1, 1}));
    return rangee.Fin();
}

// [before, argument, after], each glyph given or none; the argument at its rank.
TBoite* Entoure(ExpNonEnt* e, TBoite* avant, TBoite* apres, int taille, Couleur encre,
                const OptionsConversion& options) {
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    if (avant != nullptr) rangee.Ajouter(avant);
    rangee.MontrerRang(rangee.Ajouter(ConvertirDans(Premier(e->Arguments()), taille, encre, options, e)));
    if (apres != nullptr) rangee.Ajouter(apres);
    return rangee.Fin();
}

TBoite* Unaire(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    Alo* o = e->Operateur();
    const Couleur marque = Couleurs().marqueArgErreur;
    // A plain parenthesis gets both glyphs in ink. A lone opening or closing one gets its single
    // glyph in the error-mark colour, while its argument stays in ink.
    if (o == op::parenthese)
        return Entoure(e, NouvelleBoite<TBoiteParentheseOuvrante>(taille, encre),
                       NouvelleBoite<TBoiteParentheseFermante>(taille, encre), taille, encre, options);
    if (o == op::ouvrante)
        return Entoure(e, NouvelleBoite<TBoiteParentheseOuvrante>(taille, marque), nullptr, taille, encre, options);
    if (o == op::fermante)
        return Entoure(e, nullptr, NouvelleBoite<TBoiteParentheseFermanteSeule>(taille, marque), taille, encre,
                       options);
    if (o == op::moins) return Entoure(e, NouvelleBoite<TBoiteMoins>(taille, encre), nullptr, taille, encre, options);
    if (o == op::racine) return Racine(e, taille, encre, options);
    const std::string prefixe = Texte(&ExpNonEnt::TextePrefixe, e);
    const std::string postfixe = Texte(&ExpNonEnt::TextePostfixe, e);
    // With neither prefix nor postfix text, no wrapper is built: the argument's own box is
    // returned, and it represents the argument, not e.
    if (prefixe.empty() && postfixe.empty()) return ConvertirDans(Premier(e->Arguments()), taille, encre, options, e);
    return Entoure(e, prefixe.empty() ? nullptr : TexteFormule(prefixe, taille, encre),
                   postfixe.empty() ? nullptr : TexteFormule(postfixe, taille, encre), taille, encre, options);
}

TBoite* Binaire(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    Alo* o = e->Operateur();
    // Division and power have layouts of their own. Every other binary operator is a relation
    // whose sign is a drawn glyph or, failing that, the infix text.
    if (o == op::diviser) return Fraction(e, taille, encre, options);
    if (o == op::puissance) return Puissance(e, taille, encre, options);
    TBoite* signe = nullptr;
    if (o == op::egal) signe = NouvelleBoite<TBoiteEgal>(taille, encre);
    else if (o == op::different) signe = NouvelleBoite<TBoiteDifferent>(taille, encre);
    else if (o == op::inferieur) signe = NouvelleBoite<TBoiteInferieur>(taille, encre);
    else if (o == op::superieur) signe = NouvelleBoite<TBoiteSuperieur>(taille, encre);
    else if (o == op::inferieurOuEgal) signe = NouvelleBoite<TBoiteInferieurOuEgal>(taille, encre);
    else if (o == op::superieurOuEgal) signe = NouvelleBoite<TBoiteSuperieurOuEgal>(taille, encre);
    else if (o == Symbole("-->")) signe = NouvelleBoite<TBoiteFleche>(taille, encre);
    else signe = TexteFormule(Texte(&ExpNonEnt::TexteInfixe, e), taille, encre);
    return Relation(e, signe, taille, encre, options);
}

// The printed form of a leaf; an operator symbol shows its prefix text.
TBoite* Feuille(Alo* e, int taille, Couleur encre) {
    std::string texte;
    ExpNonEnt* atome = CommeExp(e);
    Alo* valeur = atome != nullptr ? atome->Arguments() : nullptr;
    // A leaf that holds an operator symbol shows that operator's prefix text. Any other leaf shows
    // its printed form.
    if (EstSymbole(valeur) && get_prop(valeur, exs::metaSorteDe) == sym::operateur)
        texte = TexteOperateur(valeur, sym::prefixe);
    else
        texte = ExpToStr(e);
    TBoite* b = TexteFormule(texte, taille, encre);
    b->SetExpressionRepresentee(e);
    return b;
}

// A negative whole number is the opposite of its absolute value: drawn as a
// minus before the digits, the absolute value its one argument.
TBoite* Negatif(Alo* e, int taille, Couleur encre) {
    Assemblage<TBoitesFilees> rangee(e, taille, encre);
    rangee.Ajouter(NouvelleBoite<TBoiteMoins>(taille, encre));
    // The digits come from Feuille on the first argument. The map (1) skips the minus glyph at
    // rank 0.
    rangee.MontrerRang(rangee.Ajouter(Feuille(Premier(e->Arguments()), taille, encre)));
    return rangee.Fin();
}

}  // namespace

liste* Chemin(std::initializer_list<int> rangs) {
    ConstructeurListe chemin;
    for (int r : rangs) chemin.Ajouter(Entier(r));
    return chemin.Resultat();
}

int TailleExposant(int taille) {
    // For example, 10 gives 9, 12 gives 10, 14 gives 12, 15 gives 12 and 20 gives 16.
    if (taille < 11) return taille - 1;
    if (taille >= 15) return taille * 4 / 5;
    return taille - 2;
}

TBoite* ConvertirDans(Alo* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent) {
    // Integers are handled before anything else: negative ones as a minus and digits, all others
    // as a plain leaf.
    if (EstEntier(e)) return ValeurEntiere(e) < 0 ? Negatif(e, taille, encre) : Feuille(e, taille, encre);
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return nullptr;
    // A worksheet structure takes precedence over everything below. Next, `et` becomes a system
    // whatever its class. Any other expression is dispatched on its class, and an unmatched class
    // gives null.
    if (TBoite* structure = ConvertirStructure(n, taille, encre, options, parent)) return structure;
    if (n->Operateur() == op::et) return Systeme(n, taille, encre, options);
    switch (n->Classe()) {
        case ClasseExp::naire: return Rangee(n, taille, encre, options);
        case ClasseExp::unaire: return Unaire(n, taille, encre, options);
        case ClasseExp::binaire: return Binaire(n, taille, encre, options);
        case ClasseExp::zeroaire: return Feuille(n, taille, encre);
    }
    return nullptr;
}

TBoite* Convertir(Alo* e, int taille, Couleur encre, const OptionsConversion& options) {
    return ConvertirDans(e, taille, encre, options, nullptr);
}

TBoite* Convertir(Alo* e, const OptionsConversion& options) {
    // Without a size, the formula font size and ink come from the settings. Actualiser runs only
    // on a box that was built, so a null result passes through.
    TBoite* b = Convertir(e, ReglagesPolicesAffichage().tailleFormule, Couleurs().encre, options);
    if (b != nullptr) b->Actualiser();
    return b;
}

}  // namespace quorvin
