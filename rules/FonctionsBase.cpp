/*
 * Builds the table of builtin functions over the base. Each entry pairs a name, a wrapper and the
 * documentation text. The wrapper takes the argument list apart and calls Hierarchies.h or
 * Niveaux.h. FonctionsBase answers a view of the static table.
 */
#include "rules/FonctionsBase.h"

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "rules/Hierarchies.h"
#include "rules/Niveaux.h"

namespace quorvin {

namespace {

// Only the first argument is used; any further argument is ignored.
Alo* FonctionNouvelleInstance(liste* arguments) { return NouvelleInstance(Premier(arguments)); }

Alo* FonctionNouvelleInstanceNommee(liste* arguments) {
    // Only this wrapper checks its argument count. The name comes first and the class second, the
    // reverse of the documented call.
    if (Longueur(arguments) != 2) LeverErreur("NouvelleInstanceNomme, n'a pas 2 arguments");
    return NouvelleInstanceNommee(Premier(arguments), Second(arguments));
}

Alo* FonctionDupliquerHierarchie(liste* arguments) {
    return DupliquerHierarchie(Premier(arguments), Second(arguments));
}

Alo* FonctionTransfererHierarchie(liste* arguments) {
    TransfererHierarchie(Premier(arguments), Second(arguments), Troisieme(arguments));
    // The transfer answers nothing, so vrai stands for success.
    return sym::vrai;
}

// The argument list is ignored.
Alo* FonctionNumeroCompagnon(liste*) { return Entier(NumeroCompagnon()); }

// Texts with accented letters carry `_cp` so they are stored as Windows-1252 like the rest of the
// window's text.
constexpr FonctionDocumentee kFonctions[] = {
    {"NouvelleInstance", FonctionNouvelleInstance,
     "(NouvelleInstance ?c) fournit une nouvelle instance de ?c avec un nom créé par ZUD"_cp},
    {"NouvelleInstanceNommee", FonctionNouvelleInstanceNommee,
     "(NouvelleInstanceNommee A ?c) fournit une nouvelle instance de ?c avec le nom A"},
    {"DupliquerHierarchie", FonctionDupliquerHierarchie,
     R"((DupliquerHierarchie truc "**4") duplique la hiérarchie truc en ajoutant **4 au bout des noms)"_cp},
    {"TransfererHierarchie", FonctionTransfererHierarchie,
     R"((TransfererHierarchie truc "**4" "++2") transfère la hiérarchie truc**4 dans truc++2)"_cp},
    {"NumeroCompagnon", FonctionNumeroCompagnon, "Donne le Numero du Compagnon (1 2 ou 3)"},
};

}  // namespace

std::span<const FonctionDocumentee> FonctionsBase() { return kFonctions; }

}  // namespace quorvin
