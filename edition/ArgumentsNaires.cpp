// RempOuInsIciNaire: replacing, inserting and deleting among the arguments
// of a sum, a product, a system or any n-ary node, and among the digits of
// a number.
#include <algorithm>
#include <vector>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/EditionNombres.h"
#include "edition/Marques.h"
#include "edition/Remplacement.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// An argument of the new node and whether a product sign shows before it.
struct Place {
    Alo* argument;
    bool signe;
};

bool SigneAffiche(Alo* produit, int32_t k) {
    Alo* infos = produit->OperInfos();
    return produit->Operateur() == op::multiplier && EstListe(infos) &&
           MembrePointeur(Entier(k), static_cast<liste*>(infos)) != nullptr;
}

// The new arguments that a brings: its own arguments when it is a node of
// the same operator (each selected), else itself.
void Insertion(Alo* e, Alo* a, bool marques, std::vector<Place>& places) {
    Alo* x = SousMarqueurs(a);
    if (!EstFeuille(x) && !EstEntier(x) && x->Operateur() == e->Operateur()) {
        int32_t k = 0;
        for (Alo* b = ArgumentsExp(x); EstListe(b); b = Reste(b), ++k)
            places.push_back({marques ? MarquerSelection(Premier(b), sym::tout) : Premier(b), SigneAffiche(x, k)});
        return;
    }
    places.push_back({marques ? MarquerSelection(a, sym::tout) : a, false});
}

// A negation through its brackets and marks: its argument, else null.
Alo* Oppose(Alo* x) {
    x = SousMarqueurs(x);
    if (OperateurDe(x) == op::parenthese && !EstEntier(x)) x = SousMarqueurs(Premier(x->Arguments()));
    if (EstEntier(x)) return ValeurEntiere(x) < 0 ? Entier(-static_cast<int64_t>(ValeurEntiere(x))) : nullptr;
    return !EstFeuille(x) && x->Operateur() == op::moins ? Premier(x->Arguments()) : nullptr;
}

// The marks of the negation that led a product, once its minus leads the
// product: a cursor before it stands before the whole; a selection of it
// becomes the sign with the first factor.
Alo* MarquesDeLaNegation(Alo* premier, Alo* negation) {
    if (!EstMarqueur(premier)) return negation;
    Alo* interieur = MarquesDeLaNegation(Premier(premier->Arguments()), negation);
    if (SorteCurseur(premier) == sym::devant) return MarquerCurseur(interieur, sym::devant);
    if (premier->Operateur() == op::selection && premier->OperInfos() == sym::tout)
        return MarquerSelection(interieur, Liste1(Liste3(sym::m, sym::operateur, Liste2(Entier(0), Entier(0)))));
    return interieur;
}

Alo* Construire(Alo* e, std::vector<Place>& places, bool marques) {
    if (places.empty()) return marques ? PlaceholderMarque() : CreerVariable("?");
    Alo* operateur = e->Operateur();
    // A product led by a negation is the negation of the product.
    Alo* oppose = operateur == op::multiplier && places.size() > 1 ? Oppose(places.front().argument) : nullptr;
    Alo* premier = places.front().argument;
    if (oppose != nullptr) places.front().argument = oppose;
    ConstructeurListe arguments;
    ConstructeurListe signes;
    for (std::size_t t = 0; t < places.size(); ++t) {
        arguments.Ajouter(places[t].argument);
        if (t > 0 && places[t].signe) signes.Ajouter(Entier(static_cast<int64_t>(t)));
    }
    Alo* resultat = CreerExp(operateur, operateur == op::multiplier ? signes.Resultat() : e->OperInfos(),
                             arguments.Resultat());
    if (oppose == nullptr) return resultat;
    return MarquesDeLaNegation(premier, CreerExp(op::moins, nullptr, Liste1(resultat)));
}

}  // namespace

Alo* RempOuInsIciNaire(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir, bool insertion) {
    (void)aplatir;  // a node of e's operator is always spliced: the node constructor would flatten it
    TracerEdition("remp, RempOuInsIciNaire, oper=# opera=# args=#", {e->Operateur(), a, ArgumentsExp(e)});
    if (!EstListe(position)) LeverErreur("remplace, position incorrecte");
    std::vector<int32_t> choisis;
    Alo* x = Premier(position);
    if (EstEntier(x)) choisis.push_back(ValeurEntiere(x));
    else if (EstSelectionMultiple(x) && !EstSelectionMoins(x)) choisis = IndicesSelection(x);
    const int32_t n = NombreArguments(e);
    std::sort(choisis.begin(), choisis.end());
    if (choisis.empty() || choisis.front() < 0 || choisis.back() >= n) LeverErreur("remplace, position incorrecte");
    Alo* sorte = insertion ? Second(position) : nullptr;
    if (insertion && sorte != sym::devant && sorte != sym::derriere) sorte = sym::devant;

    Alo* resultat = nullptr;
    if (EstNombreEcrit(e)) {
        resultat = RemplacerChiffres(e, choisis, a, marques, sorte);
    } else {
        const auto choisi = [&](int32_t k) { return !insertion && std::binary_search(choisis.begin(), choisis.end(), k); };
        const int32_t k0 = choisis.front();
        const int32_t coupure = sorte == sym::derriere ? k0 + 1 : k0;
        std::vector<Place> places;
        int32_t curseurApres = -1;  // deletion: the place the cursor goes after, or before when negative
        for (int32_t k = 0; k < n; ++k) {
            if (k == coupure && a != sym::rien) Insertion(e, a, marques, places);
            if (choisi(k)) continue;
            places.push_back({ArgumentExp(e, k), SigneAffiche(e, k)});
            if (a == sym::rien && k < choisis.back()) curseurApres = static_cast<int32_t>(places.size()) - 1;
        }
        if (coupure >= n && a != sym::rien) Insertion(e, a, marques, places);
        if (a == sym::rien && marques && !places.empty()) {
            // After the last argument kept before the deletion, else before
            // the first one after it.
            Place& p = places[static_cast<std::size_t>(std::max(curseurApres, 0))];
            p.argument = MarquerCurseur(p.argument, curseurApres >= 0 ? sym::derriere : sym::devant);
        }
        resultat = Construire(e, places, marques);
    }
    TracerEdition("remp, sortie dans RempOuInsIciNaire, e=# p=# a=# result=#", {e, position, a, resultat});
    return resultat;
}

}  // namespace quorvin
