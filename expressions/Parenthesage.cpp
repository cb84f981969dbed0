#include "expressions/Parenthesage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

bool EstAtome(Alo* x) {
    const ExpNonEnt* e = CommeExp(x);
    return EstEntier(x) || (e != nullptr && e->Classe() == ClasseExp::zeroaire);
}

bool EstPositionne(Alo* x, symbole* sorte) { return Positionnement(x) == sorte; }

// The smallest priority met anywhere in the tree, brackets counting 0.
int32_t PlusFaiblePriorite(Alo* x) {
    int32_t plusFaible = 30;
    std::vector<Alo*> pile{x};
    while (!pile.empty()) {
        Alo* v = pile.back();
        pile.pop_back();
        const ExpNonEnt* e = CommeExp(v);
        if (e == nullptr || e->Classe() == ClasseExp::zeroaire) continue;
        plusFaible = std::min(plusFaible, e->FOperateur == op::parenthese ? 0 : Priorite(v));
        for (Alo* a = e->FArguments; EstListe(a); a = Reste(a)) pile.push_back(Premier(a));
    }
    return plusFaible;
}

// The loosest priority among the operators left open at one end of x's
// text: prefix operators down its last arguments (at its end), postfix ones
// down its first arguments (at its start), through infix operators and the
// blocks absorbing the argument of that end; kAucuneOuverture when none is
// open.
constexpr int32_t kAucuneOuverture = 31;

int32_t OuvertureExtremite(Alo* x, bool fin) {
    int32_t plusFaible = kAucuneOuverture;
    symbole* const ouvert = fin ? sym::prefixe : sym::postfixe;
    symbole* const absorbe = fin ? sym::droite : sym::gauche;
    for (;;) {
        const ExpNonEnt* e = CommeExp(SousMarqueurs(x));
        if (e == nullptr || e->Classe() == ClasseExp::zeroaire || !EstListe(e->FArguments)) return plusFaible;
        const ResumeOperateur& r = Resume(e->FOperateur);
        if (r.bloc && r.absorption != absorbe) return plusFaible;
        if (!r.bloc && r.positionnement == ouvert) plusFaible = std::min(plusFaible, r.priorite);
        else if (!r.bloc && r.positionnement != sym::infixe) return plusFaible;
        auto* arguments = static_cast<liste*>(e->FArguments);
        x = fin ? Dernier(arguments) : arguments->premier;
    }
}

// The operator whose arguments are bracketed, with what the rule reads of it
// and of the product, read once for all its arguments.
struct Parent {
    Alo* operateur;
    ResumeOperateur resume;
    int32_t prioriteProduit;

    explicit Parent(Alo* o) : operateur(o), resume(Resume(o)), prioriteProduit(Resume(op::multiplier).priorite) {}
};

bool ABesoinDeParentheses(const Parent& parent, Alo* argument, Alo* precedent, Alo* suivant) {
    Alo* const operateur = parent.operateur;
    if (operateur == op::ouvrante || operateur == op::fermante) return false;
    Alo* x = SousMarqueurs(argument);
    Alo* opX = OperateurDe(x);
    const ResumeOperateur& rOp = parent.resume;
    const ResumeOperateur& rX = Resume(opX);
    if (operateur == op::puissance && rX.blocSansBord) return true;
    if ((rX.bloc && rX.absorption == nullptr) || rX.positionnement == sym::encadrant) return false;
    // An opening bracket without partner reaches to the end already: under a
    // prefix operator (-(#a+b) it needs no brackets of its own.
    if (opX == op::ouvrante && rOp.positionnement == sym::prefixe) return false;
    if (rOp.bloc) {
        const bool absorbe = (precedent == nullptr && rOp.absorption == sym::gauche) ||
                             (suivant == nullptr && rOp.absorption == sym::droite);
        if (!absorbe) return false;
    } else if (rOp.positionnement == sym::encadrant) {
        return false;
    }
    const int32_t p = rOp.priorite;
    const int32_t q = rX.priorite;
    const int32_t m = parent.prioriteProduit;
    // An atom leaves no operator open at its ends and is its own first and
    // last displayed element.
    const bool atome = EstAtome(x);
    // A repair beyond the priority steps below, which look at x's own
    // operator only: an operator left open at the end of x (a prefix one down
    // its last arguments) would take what op writes after x, one open at its
    // start what op writes before; x is bracketed when that operator binds no
    // tighter than op. So in the sum of the product a·non b and c, the
    // product is bracketed: without brackets, non would take b+c.
    const bool texteApres = suivant != nullptr || rOp.positionnement == sym::postfixe;
    const bool texteAvant = precedent != nullptr || rOp.positionnement == sym::prefixe;
    const auto ouverture = [&](bool fin) { return atome ? kAucuneOuverture : OuvertureExtremite(x, fin); };
    if ((texteApres && ouverture(true) <= p) || (texteAvant && ouverture(false) <= p)) return true;
    if (operateur == op::multiplier && suivant != nullptr && q == m + 1 && (atome || EstAtome(DernierAffiche(x))) &&
        EstAtome(PremierAffiche(suivant)))
        return true;
    if (opX == op::multiplier && p == m + 1) {
        for (Alo* f = x->Arguments(); EstListe(f); f = Reste(f))
            if (PlusFaiblePriorite(Premier(f)) <= m + 1) return true;
        return false;
    }
    // After a prefix operator the reader takes "-" for a subtraction from an
    // empty operand: what begins with a minus there keeps its brackets,
    // non(-2), non(-y+b).
    if (rOp.positionnement == sym::prefixe && PremierAffiche(x) == op::moins) return true;
    if (operateur == op::moins || opX == op::moins) return p >= q;
    if (rOp.positionnement == sym::prefixe) return rX.positionnement != sym::prefixe && p >= q;
    if (rOp.positionnement == sym::postfixe) return rX.positionnement != sym::postfixe && p >= q;
    if (rOp.positionnement == sym::infixe) {
        if ((rX.positionnement == sym::postfixe && precedent == nullptr) ||
            (rX.positionnement == sym::prefixe && suivant == nullptr))
            return false;
        // At equal priority the reader groups from the left: an argument after
        // the first one, or a prefix one followed by others, keeps its
        // grouping only between brackets.
        const bool groupeADroite = precedent != nullptr || rX.positionnement == sym::prefixe;
        return q < p || (q == p && groupeADroite && !atome);
    }
    return false;
}

// The rule's answer for an atom depends only on the operator, the atom's kind
// (its operator; for a whole number, its sign), which neighbours it has and,
// in a product, whether the next factor is displayed first by an atom: the
// answers are kept by these, for the version of the operators they were
// given under.
class DecisionsAtomes {
public:
    bool Decision(const Parent& parent, Alo* argument, Alo* x, Alo* precedent, Alo* suivant) {
        const ExpNonEnt* e = CommeExp(x);
        Alo* const sorte = e != nullptr ? e->FOperateur : nullptr;
        unsigned situation = (precedent != nullptr ? 1U : 0U) | (suivant != nullptr ? 2U : 0U);
        if (e == nullptr && static_cast<const entier*>(x)->valeur < 0) situation |= 4U;
        if (parent.operateur == op::multiplier && suivant != nullptr && EstAtome(PremierAffiche(suivant)))
            situation |= 8U;
        const uint64_t version = VersionOperateurs();
        if (version != version_) {
            entrees_.fill(Entree{});
            version_ = version;
        }
        const auto h = (reinterpret_cast<std::uintptr_t>(parent.operateur) >> 4U) * 31U +
                       (reinterpret_cast<std::uintptr_t>(sorte) >> 4U) * 7U + situation;
        Entree& entree = entrees_[h % entrees_.size()];
        if (!entree.connue || entree.operateur != parent.operateur || entree.sorte != sorte ||
            entree.situation != situation)
            entree = {parent.operateur, sorte, situation, true,
                      ABesoinDeParentheses(parent, argument, precedent, suivant)};
        return entree.reponse;
    }

private:
    struct Entree {
        Alo* operateur = nullptr;
        Alo* sorte = nullptr;
        unsigned situation = 0;
        bool connue = false;
        bool reponse = false;
    };
    std::array<Entree, 256> entrees_{};
    uint64_t version_ = UINT64_MAX;
};

// Whether the argument is bracketed: atoms (not under a cursor) by their kept
// answers.
bool Entre(const Parent& parent, Alo* argument, Alo* precedent, Alo* suivant) {
    static DecisionsAtomes atomes;
    Alo* x = SousMarqueurs(argument);
    const ExpNonEnt* e = CommeExp(x);
    if (EstEntier(x) || (e != nullptr && e->Classe() == ClasseExp::zeroaire && e->FOperateur != op::curseur))
        return atomes.Decision(parent, argument, x, precedent, suivant);
    return ABesoinDeParentheses(parent, argument, precedent, suivant);
}

bool EstOperateurQuotient(Alo* x) { return x == op::diviser || x == op::deuxpoints; }

}  // namespace

Alo* PremierAffiche(Alo* x) {
    for (;;) {
        x = SousMarqueurs(x);
        if (EstEntier(x) && ValeurEntiere(x) < 0) return op::moins;
        if (x == nullptr || EstAtome(x) || !EstExpression(x)) return x;
        Alo* operateur = x->Operateur();
        if (EstPositionne(x, sym::prefixe) || EstPositionne(x, sym::encadrant) ||
            (EstBloc(x) && AbsorptionBloc(x) != sym::gauche))
            return operateur;
        x = Premier(x->Arguments());
    }
}

Alo* DernierAffiche(Alo* x) {
    for (;;) {
        x = SousMarqueurs(x);
        if (x == nullptr || EstAtome(x) || !EstExpression(x)) return x;
        Alo* operateur = x->Operateur();
        if (EstPositionne(x, sym::postfixe) || EstPositionne(x, sym::encadrant) ||
            (EstBloc(x) && AbsorptionBloc(x) != sym::droite))
            return operateur;
        x = Dernier(static_cast<liste*>(x->Arguments()));
    }
}

bool EstNaturelEcrit(Alo* x) {
    if (EstEntier(x)) return ValeurEntiere(x) >= 0;
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && (EstChiffre(x) || e->FOperateur == op::nat);
}

liste* ParentheserArguments(Alo* operateur, liste* arguments) {
    const Parent parent(operateur);
    const liste* premiereEntre = nullptr;
    Alo* precedent = nullptr;
    for (const liste* c = arguments; c != nullptr && premiereEntre == nullptr; c = c->reste) {
        Alo* suivant = c->reste != nullptr ? c->reste->premier : nullptr;
        if (Entre(parent, c->premier, precedent, suivant)) premiereEntre = c;
        precedent = c->premier;
    }
    if (premiereEntre == nullptr) return arguments;
    // From the first argument to bracket on, each is decided again beside
    // its neighbours as they were given.
    ConstructeurListe resultat;
    precedent = nullptr;
    bool apres = false;
    for (const liste* c = arguments; c != nullptr; c = c->reste) {
        apres = apres || c == premiereEntre;
        Alo* suivant = c->reste != nullptr ? c->reste->premier : nullptr;
        const bool entre = apres && Entre(parent, c->premier, precedent, suivant);
        resultat.Ajouter(entre ? CreerExp(op::parenthese, nullptr, Liste1(c->premier)) : c->premier);
        precedent = c->premier;
    }
    return resultat.Resultat();
}

namespace {

// The numbers of the factors shown with a sign, in storage kept from one
// product to the next (nodes are made on one thread, and nothing here makes
// a product).
template <class Facteurs>
const std::vector<int32_t>& NumerosSignes(const Facteurs& facteurs, Alo* infosCreateur) {
    static auto* const gardes = new std::vector<int32_t>;
    std::vector<int32_t>& numeros = *gardes;
    numeros.clear();
    for (Alo* n = infosCreateur; EstListe(n); n = Reste(n))
        if (EstEntier(Premier(n))) numeros.push_back(ValeurEntiere(Premier(n)));
    // The factors' numbers alone come in increasing order.
    const bool donnes = !numeros.empty();
    Alo* precedent = nullptr;
    int32_t i = 0;
    for (Alo* facteur : facteurs) {
        const bool curseurEntre =
            SorteCurseur(precedent) == sym::derriere || SorteCurseur(facteur) == sym::devant;
        Alo* premier = PremierAffiche(facteur);
        bool signe = false;
        if (curseurEntre) {
            signe = i > 0 && EstNaturelEcrit(DernierAffiche(precedent)) && EstNaturelEcrit(premier);
        } else {
            signe = EstNaturelEcrit(premier) || EstOperateurQuotient(premier) ||
                    EstOperateurQuotient(OperateurDe(SousMarqueurs(facteur)));
        }
        if (signe) numeros.push_back(i);
        precedent = facteur;
        ++i;
    }
    if (donnes) {
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    }
    return numeros;
}

}  // namespace

liste* SignesAffiches(liste* facteurs, Alo* infosCreateur) {
    ConstructeurListe liste;
    for (int32_t n : NumerosSignes(ElementsDe(facteurs), infosCreateur)) liste.Ajouter(Entier(n));
    return liste.Resultat();
}

std::span<Alo* const> SignesAffiches(std::span<Alo* const> facteurs, Alo* infosCreateur) {
    static auto* const signes = new std::vector<Alo*>;
    signes->clear();
    for (int32_t n : NumerosSignes(facteurs, infosCreateur)) signes->push_back(Entier(n));
    return *signes;
}

}  // namespace quorvin
