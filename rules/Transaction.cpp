/*
 * Implements undoable loads. A Transaction registers itself in the file-wide enCours pointer. The
 * change functions then note the old property records, the old Proprietes object or the old list
 * cell contents into it before they modify anything. Annuler replays these notes from last to
 * first, then restores the copied base state and cuts the operator table back to its length at the
 * start. Only one transaction may be under way; with none, the Noter functions return at once and
 * the change is simply made.
 */
#include "rules/Transaction.h"

#include <cassert>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

// The transaction under way, or null; set by the constructor and cleared by Terminer.
Transaction* enCours = nullptr;

// The property list of x: x itself when it is an object, else the Proprietes of its property
// carrier, or null when x is null or carries none.
objet* ObjetPorte(Alo* x) {
    if (x == nullptr) return nullptr;
    if (x->genre() == Genre::objet) return static_cast<objet*>(x);
    const AloAvecProp* porteur = PorteurDeProprietes(x);
    return porteur != nullptr ? porteur->Proprietes() : nullptr;
}

}  // namespace

Transaction::Transaction() : etat_(Base()), operateurs_(TableOperateurs().size()) {
    assert(enCours == nullptr && "one load at a time");
    enCours = this;
}

Transaction::~Transaction() {
    // Destroying an unvalidated transaction undoes it, including when an exception unwinds the
    // scope that holds it.
    if (!terminee_) Annuler();
}

void Transaction::Terminer() {
    // enCours is cleared before anything is restored, so no change made while undoing is noted
    // into this transaction.
    terminee_ = true;
    enCours = nullptr;
}

void Transaction::Valider() { Terminer(); }

void Transaction::Annuler() {
    Terminer();
    // Replaying in reverse means a cell or value changed several times ends with the value noted
    // first, the one it had before the load.
    for (auto c = changements_.rbegin(); c != changements_.rend(); ++c) {
        switch (c->sorte) {
            case Changement::Sorte::objet: {
                auto* o = static_cast<objet*>(c->porteur);
                while (o->premierePropriete != nullptr) SupprimerPropriete(o, o->premierePropriete->nom);
                for (const auto& [nom, valeur] : c->enregistrements) put_prop(o, valeur, nom);
                break;
            }
            case Changement::Sorte::proprietes: SetProprietes(c->porteur, c->ancien); break;
            case Changement::Sorte::premier: static_cast<liste*>(c->porteur)->premier = c->ancien; break;
            case Changement::Sorte::reste:
                static_cast<liste*>(c->porteur)->reste = static_cast<liste*>(c->ancien);
                break;
        }
    }
    // The base state and the operator table are restored after the values, once every noted change
    // is back.
    Base() = etat_;
    OublierOperateursApres(operateurs_);
}

// Notes the records of o, the first time o is touched.
void NoterObjet(objet* o) {
    // objetsNotes_ keeps the first touch the only snapshot of an object; later changes to it add
    // no note.
    if (enCours == nullptr || o == nullptr || !enCours->objetsNotes_.insert(o).second) return;
    Transaction::Changement c{Transaction::Changement::Sorte::objet, o, nullptr, {}};
    for (const propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante())
        c.enregistrements.emplace_back(r->nom, r->valeur);
    enCours->changements_.push_back(std::move(c));
}

void NoterProprietes(Alo* x) {
    if (enCours == nullptr) return;
    // Keeps the object x held before, possibly null, so SetProprietes can reattach exactly that.
    enCours->changements_.push_back({Transaction::Changement::Sorte::proprietes, x, ObjetPorte(x), {}});
}

void NoterCellule(liste* cellule, bool premier) {
    if (enCours == nullptr) return;
    using Sorte = Transaction::Changement::Sorte;
    enCours->changements_.push_back(
        {premier ? Sorte::premier : Sorte::reste, cellule, premier ? cellule->premier : cellule->reste, {}});
}

void PoserPropriete(Alo* x, Alo* v, symbole* p) {
    if (x == nullptr || p == nullptr) return;
    // A value with a property list has the whole list snapshotted; otherwise only its Proprietes
    // pointer is noted.
    if (objet* o = ObjetPorte(x)) NoterObjet(o);
    else NoterProprietes(x);
    put_prop(x, v, p);
}

void OterPropriete(Alo* x, const symbole* p) {
    NoterObjet(ObjetPorte(x));
    SupprimerPropriete(x, p);
}

void PoserProprietes(Alo* x, objet* o) {
    NoterProprietes(x);
    SetProprietes(x, o);
}

// Without a list yet, the class gets a one-element list through PoserPropriete. A name already
// present is left alone. Otherwise a cell is linked after the last one, and that cell's old rest
// is noted so undoing cuts the extension off.
void AjouterInstance(Alo* classe, Alo* nom) {
    Alo* instances = get_prop(classe, sym::instances);
    if (!EstListe(instances)) {
        PoserPropriete(classe, Liste1(nom), sym::instances);
        return;
    }
    auto* l = static_cast<liste*>(instances);
    if (MembrePointeur(nom, l) != nullptr) return;
    liste* derniere = DerniereCellule(l);
    NoterCellule(derniere, false);
    ModifierReste(derniere, Liste1(nom));
}

void RemplacerElement(liste* cellule, Alo* v) {
    NoterCellule(cellule, true);
    ModifierPremier(cellule, v);
}

}  // namespace quorvin
