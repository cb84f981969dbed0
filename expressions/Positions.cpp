#include "expressions/Positions.h"

#include <algorithm>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

liste* ArgumentsDe(Alo* x) {
    const ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->Classe() != ClasseExp::zeroaire && EstListe(n->FArguments)
               ? static_cast<liste*>(n->FArguments)
               : nullptr;
}

// The argument of a new node stands for `original`: the same node, or the
// bracket that the constructor put around it.
bool Correspond(Alo* argument, Alo* original) {
    if (argument == original) return true;
    return EstExpression(argument) && argument->Operateur() == op::parenthese &&
           Premier(ArgumentsDe(argument)) == original;
}

bool EstPlaceholder(Alo* x) {
    const ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->Classe() == ClasseExp::zeroaire && n->FOperateur == op::var &&
           n->FArguments == exs::placeholder;
}

}  // namespace

void CurseurLu::Placer(Alo* sorte, Alo* x) {
    cheminInverse_.clear();
    sorte_ = EstPlaceholder(x) ? sym::dedans : sorte;
}

void CurseurLu::SuivreChiffres(int32_t j, int32_t longueur) {
    const int32_t ecart = sorte_ == sym::derriere ? j + 1 : j;
    cheminInverse_.clear();
    if (ecart <= 0) {
        sorte_ = sym::devant;
    } else if (ecart >= longueur) {
        sorte_ = sym::derriere;
    } else {
        cheminInverse_.push_back(ecart);
        sorte_ = sym::devant;
    }
}

void CurseurLu::Descendre(const liste* argumentsNoeud, int32_t index, Alo* argument) {
    if (Nieme(const_cast<liste*>(argumentsNoeud), index) != argument) cheminInverse_.push_back(0);
    cheminInverse_.push_back(index);
}

void CurseurLu::Suivre(Alo* noeud, const liste* arguments, int32_t j) {
    auto* args = const_cast<liste*>(arguments);
    Alo* original = Nieme(args, j);
    if (noeud == original) return;  // a single argument stands for the node
    if (EstEntier(noeud) && ValeurEntiere(noeud) < 0) {
        cheminInverse_.push_back(0);  // through the absolute value
        return;
    }
    const liste* nouveaux = ArgumentsDe(noeud);
    // Where argument j landed: each argument before it gave one argument of
    // the node, or all of its own when the node absorbed it (flattening).
    int32_t index = 0;
    const liste* c = nouveaux;
    for (int32_t i = 0; i < j && c != nullptr; ++i) {
        Alo* precedent = Nieme(args, i);
        const int32_t pas = Correspond(c->premier, precedent) ? 1 : Longueur(ArgumentsDe(precedent));
        index += pas;
        c = NiemeReste(const_cast<liste*>(c), pas);
    }
    if (c == nullptr) {  // not found (the failure value): the cursor goes after the whole node
        cheminInverse_.clear();
        sorte_ = sym::derriere;
        return;
    }
    if (Correspond(c->premier, original)) {
        Descendre(nouveaux, index, original);
        return;
    }
    // Flattened: the path goes on in one of its arguments, now the node's.
    liste* sousArguments = ArgumentsDe(original);
    int32_t k = 0;
    if (!cheminInverse_.empty()) {
        k = cheminInverse_.back();
        cheminInverse_.pop_back();
    } else if (sorte_ == sym::derriere) {
        k = std::max(0, Longueur(sousArguments) - 1);
    }
    Descendre(nouveaux, index + k, Nieme(sousArguments, k));
}

Alo* CurseurLu::Position() const {
    if (!Present()) return sym::rien;
    ConstructeurListe position;
    for (auto pas = cheminInverse_.rbegin(); pas != cheminInverse_.rend(); ++pas) position.Ajouter(Entier(*pas));
    position.Ajouter(sorte_);
    return position.Resultat();
}

}  // namespace quorvin
