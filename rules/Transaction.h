// Loads that can be undone.
//
// Design note
// -----------
// A load changes values that exist outside it: the property lists of the
// names it declares, of the classes whose instances it extends, of the
// objects its complements fill, of the macros it defines; the lists it
// extends in place; the operator table; the state of EtatBase.h. When a load
// from a file the user chose fails, all of it must be as it was.
//
// Every such change goes through the functions below. While a `Transaction`
// is under way they note, before changing anything, what they are about to
// replace:
//
//     a property list (objet)   its records, the first time it is touched
//     a value's `Proprietes`    the object it held
//     a list cell               its element or its rest
//
// Undoing puts these back in reverse order, then the copy of the state and
// the length of the operator table taken when the transaction began. Values
// the load created are simply left unreachable: loaded knowledge is
// permanent, so nothing is released. Without a transaction under way the
// functions only make their change.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include "rules/EtatBase.h"

namespace quorvin {

class Alo;
class liste;
class objet;
class symbole;

class Transaction {
public:
    // Begins: copies the state and becomes the transaction under way.
    Transaction();
    // Undoes everything unless it was validated.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Valider();
    void Annuler();

private:
    friend void NoterObjet(objet* o);
    friend void NoterProprietes(Alo* x);
    friend void NoterCellule(liste* cellule, bool premier);

    struct Changement {
        enum class Sorte { objet, proprietes, premier, reste } sorte;
        Alo* porteur;  // the object, the value or the list cell
        Alo* ancien;   // the replaced object, element or rest
        std::vector<std::pair<symbole*, Alo*>> enregistrements;
    };

    void Terminer();

    std::vector<Changement> changements_;
    std::unordered_set<const objet*> objetsNotes_;
    EtatBase etat_;
    std::size_t operateurs_;
    bool terminee_ = false;
};

// The changes a load makes to values that may exist outside it.

// put_prop.
void PoserPropriete(Alo* x, Alo* v, symbole* p);
// SupprimerPropriete.
void OterPropriete(Alo* x, const symbole* p);
// The `Proprietes` of x becomes o (null detaches them).
void PoserProprietes(Alo* x, objet* o);
// Appends the name to the class's `instances` when it is not there yet.
void AjouterInstance(Alo* classe, Alo* nom);
// The element of a list cell replaced.
void RemplacerElement(liste* cellule, Alo* v);

}  // namespace quorvin
