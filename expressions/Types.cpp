/*
 * Builds type hierarchies and the rank table that answers subtype and join questions.
 * DefinirHierarchie writes the niveau and pere properties on symbols from a parsed description.
 * ReconstruireTable then ranks every symbol that has a level and fills the depth, subtype and join
 * tables by asking the walks EstSousTypeEcrit and JoindreEcrit for each pair. The header's inline
 * lookups read the table and fall back to the walks for unranked symbols.
 */
#include "expressions/Types.h"

#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Each scale starts from a symbol that already has a level and goes one level down per element.
// ListeValeurGen is 0, ValeurGen 1, erreur 2, NumOuBool 3, numerique 4, and so on down to
// unchiffre at 10. booleen sits at 4 under NumOuBool, textuel and raisonnement at 2 under
// ValeurGen, and quelconque is neutral.
constexpr std::string_view kHierarchieValeurs =
    "{[nom hierarchie_valeurs] [sortede hierarchie][echelles ((ListeValeurGen ValeurGen erreur NumOuBool numerique "
    "reel rationnel decimal entier naturel unchiffre)(NumOuBool booleen)(ValeurGen textuel)(ValeurGen "
    "raisonnement))][valeurs_abstraites (ValeurGen NumOuBool numerique)][sommet ListeValeurGen][neutre quelconque]}";

[[noreturn]] void ErreurHierarchie(std::string_view message, const Alo* fautif) {
    std::string texte("erreur dans la définition d'une hiérarchie : "_cp);
    if (fautif != nullptr) texte += Texte(fautif) + " : ";
    texte += message;
    LeverErreur(std::move(texte));
}

symbole* SymboleDeHierarchie(Alo* x, std::string_view role) {
    if (!EstSymbole(x)) ErreurHierarchie(std::string(role) + " n'est pas un symbole", x);
    return static_cast<symbole*>(x);
}

Alo* Pere(Alo* type) { return get_prop(type, sym::pere); }

// The depth written on a symbol by its hierarchy, -1 when it has none.
int32_t NiveauEcrit(Alo* type) {
    Alo* niveau = EstSymbole(type) ? get_prop(type, sym::niveau) : nullptr;
    return EstEntier(niveau) ? ValeurEntiere(niveau) : -1;
}

bool EstNeutreEcrit(Alo* type) { return NiveauEcrit(type) == kNiveauNeutre; }

}  // namespace

// The walks up the hierarchies through the `niveau` and `pere` properties,
// from which the rank table is computed; they also answer for symbols that
// have no rank (a hierarchy whose definition failed half-way).
bool EstSousTypeEcrit(Alo* a, Alo* b) {
    // A neutral a is below everything, and only a neutral is below a neutral. Otherwise a climbs
    // while it is deeper than b. entier (8) climbs through decimal, rationnel and reel to
    // numerique, so it is a subtype; booleen (4) against reel (5) fails at once.
    if (EstNeutreEcrit(a)) return true;
    if (EstNeutreEcrit(b)) return false;
    // Each step goes one level up: the walk ends at the top.
    for (int32_t pas = 0; a != nullptr && pas <= kNiveauNeutre; ++pas) {
        if (a == b) return true;
        const int32_t na = NiveauEcrit(a);
        const int32_t nb = NiveauEcrit(b);
        if (na < 0 || nb < 0 || na <= nb) return false;
        a = Pere(a);
    }
    return false;
}

// Climbs the deeper type, or both when their levels are equal, until they meet. Example: reel (5)
// climbs to numerique (4), then numerique and booleen climb together to NumOuBool. Passing above a
// top, as happens across two hierarchies, or meeting a symbol without a level gives null.
Alo* JoindreEcrit(Alo* a, Alo* b) {
    for (int32_t pas = 0; pas <= 2 * kNiveauNeutre; ++pas) {
        if (EstNeutreEcrit(a)) return b;
        if (EstNeutreEcrit(b)) return a;
        if (a == b) return b;
        const int32_t na = NiveauEcrit(a);
        const int32_t nb = NiveauEcrit(b);
        if (na < 0 || nb < 0) return nullptr;
        if (na < nb) {
            b = Pere(b);
        } else if (na == nb) {
            a = Pere(a);
            b = Pere(b);
        } else {
            a = Pere(a);
        }
        if (a == nullptr || b == nullptr) return nullptr;
    }
    return nullptr;
}

namespace {

// Every symbol's rank is reset first, so only symbols with a level get one. The table is built
// locally with n² entries and replaces tableTypes in one move.
void ReconstruireTable() {
    std::vector<symbole*> types;
    for (symbole* s : SymbolesDeLaTable()) {
        s->rangType = -1;
        if (NiveauEcrit(s) >= 0) types.push_back(s);
    }
    const std::size_t n = types.size();
    TableTypes table;
    table.niveaux.resize(n);
    table.sousTypes.resize(n * n);
    table.joints.resize(n * n);
    for (std::size_t a = 0; a < n; ++a) {
        types[a]->rangType = static_cast<int16_t>(a);
        table.niveaux[a] = NiveauEcrit(types[a]);
        for (std::size_t b = 0; b < n; ++b) {
            table.sousTypes[a * n + b] = EstSousTypeEcrit(types[a], types[b]) ? 1 : 0;
            table.joints[a * n + b] = JoindreEcrit(types[a], types[b]);
        }
    }
    table.rangs = n;
    tableTypes = std::move(table);
}

}  // namespace

// A scale must begin at a symbol that already has a level, either the top or an element of an
// earlier scale. Each following element gets the previous element's level plus one and that
// element as parent, so a symbol named in a later scale is overwritten. The neutral level is
// written after the scales.
void DefinirHierarchie(Alo* description) {
    Alo* nom = get_prop(description, sym::nom);
    if (nom == nullptr) ErreurHierarchie("pas de nom", nullptr);
    Alo* sommet = get_prop(description, exs::sommet);
    if (sommet == nullptr) ErreurHierarchie("pas de sommet", nom);
    symbole* haut = SymboleDeHierarchie(sommet, "sommet de hiérarchie"_cp);
    Alo* echelles = get_prop(description, exs::echelles);
    if (echelles == nullptr) ErreurHierarchie("pas d'échelles"_cp, nom);
    put_prop(haut, Entier(0), sym::niveau);
    put_prop(haut, nullptr, sym::pere);
    for (Alo* e = echelles; EstListe(e); e = Reste(e)) {
        symbole* precedent = nullptr;
        for (Alo* l = Premier(e); EstListe(l); l = Reste(l)) {
            symbole* element = SymboleDeHierarchie(Premier(l), "élément de hiérarchie"_cp);
            if (precedent == nullptr) {
                if (NiveauEcrit(element) < 0) ErreurHierarchie("début d'échelle inconnu"_cp, element);
            } else {
                put_prop(element, Entier(NiveauEcrit(precedent) + 1), sym::niveau);
                put_prop(element, precedent, sym::pere);
            }
            precedent = element;
        }
    }
    for (Alo* l = get_prop(description, exs::valeurs_abstraites); EstListe(l); l = Reste(l))
        put_prop(SymboleDeHierarchie(Premier(l), "valeur abstraite de hiérarchie"_cp), sym::vrai, sym::Abstrait);
    if (Alo* neutre = get_prop(description, sym::neutre))
        put_prop(SymboleDeHierarchie(neutre, "valeur neutre de hiérarchie"_cp), Entier(kNiveauNeutre), sym::niveau);
    ReconstruireTable();
}

void DefinirHierarchieValeurs() { DefinirHierarchie(LireTexte(kHierarchieValeurs)); }

int32_t NiveauType(Alo* type) {
    const int32_t rang = RangType(type);
    return rang >= 0 ? tableTypes.niveaux[static_cast<std::size_t>(rang)] : NiveauEcrit(type);
}

// A type of erreur is settled from the operator's declared result types: idem recurses into the
// first argument, a listed booleen gives booleen, and anything else gives numerique. A valid type
// that is neither boolean, reasoning nor numeric raises.
Alo* TypeDeTypeExp(Alo* e) {
    Alo* type = e->TypeValeur();
    if (type == sym::booleen || type == sym::raisonnement) return type;
    if (type == sym::erreur) {
        Alo* resultat = get_prop(e->Operateur(), sym::type_resultat);
        if (MembrePointeur(sym::idem, EnListe(resultat, "TypeDeTypeExp")) != nullptr)
            return TypeDeTypeExp(Premier(e->Arguments()));
        if (MembrePointeur(sym::booleen, static_cast<liste*>(resultat)) != nullptr) return sym::booleen;
        return sym::numerique;
    }
    if (EstSousType(type, sym::numerique)) return sym::numerique;
    LeverErreur("TypeDeTypeExp inconnu pour " + Texte(type));
}

}  // namespace quorvin
