// Frame objects: ordered sets of named properties.
//
// A named thing (symbol, whole number, expression node) keeps its properties
// in the objet of its `Proprietes` field; anonymous objects stand alone.
// Records keep the order in which their names were first set; names are
// symbols, compared by pointer.
#pragma once

#include <string>
#include <vector>

#include "core/Alos.h"
#include "core/Listes.h"

namespace quorvin {

class symbole;

class propriete final : public Alo {
public:
    symbole* nom = nullptr;
    Alo* valeur = nullptr;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    std::string_view NomClasse() const override { return "propriete"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

    propriete() : Alo(Genre::propriete) {}
    propriete* Suivante() const { return static_cast<propriete*>(suivant); }
};

// Every change of an observed object (its records set, added, rewritten)
// advances this count, so that a table derived from such objects (the
// operators' lexical tables) knows when to rebuild.
inline uint64_t changementsObserves = 0;

class objet final : public AloAvecRef {
public:
    propriete* premierePropriete = nullptr;
    bool observe = false;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    Alo* Instancier(Alo* liaisons) override;
    std::string_view NomClasse() const override { return "objet"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

    explicit objet(int16_t zref) : AloAvecRef(Genre::objet, zref) {}
    // Clearing by the purge: the records go to their reserve, or are
    // destroyed at once by a purge that destroys what it reclaims.
    void Vider();
    void ViderEtDetruire();
    // Called before each change of the records.
    void Modifier() {
        if (observe) ++changementsObserves;
    }
};

objet* ObjetDe(Alo* x, std::string_view operation);
bool EstObjet(const Alo* x);
objet* NouvelObjet();
Alo* get_prop(Alo* x, const symbole* p);
Alo* GetProp2(Alo* x, const symbole* p, const symbole* q);
Alo* GetPropHerite(Alo* x, const symbole* p);
void put_prop(Alo* x, Alo* v, symbole* p);
void put_prop_ctxt(Alo* x, Alo* v, symbole* c, symbole* p);
// Removes the record named p from the object of x; nothing when x has no
// object or no such record. The record goes back to its reserve.
void SupprimerPropriete(Alo* x, const symbole* p);
objet* CopierObjet(const objet* o);
liste* NomsProprietes(const Alo* x);
void transfererProprietes(Alo* source, Alo* cible, Alo* exclus);
void transfererProprietesEnCopiant(Alo* source, Alo* cible, Alo* exclus);
bool ComparerSelonPropriete(void* p, const Alo* a, const Alo* b);

// Traversal with rewriting of the values of an object's records.
void ParcourirObjet(objet* o, void* contexte, int32_t& compteur, Visiteur visiteur, bool profond);

// Reports a problem of VerifierObjet (the reader's error channel keeps the
// first one).
using RapporteurProblemes = void (*)(void* contexte, const std::string& probleme);
struct VerdictObjet {
    bool estObjet = false;
    bool correct = false;
};
VerdictObjet VerifierObjet(const liste* noms, Alo* o, RapporteurProblemes rapporter, void* contexte);

}  // namespace quorvin
