// The list cell and the list library.
//
// A list is null (the empty list, "()") or a chain of `liste` cells ending
// with null. `Cons` counts its element and its rest; every destructive setter
// counts the value it stores and releases the value it replaces. A released
// cell holds the symbol `ListeEnReserve` and waits on the free list.
//
// Walks along `reste` are loops, and walks into nested lists and objects use
// an explicit stack (release, printing, comparisons, copies, traversal,
// instantiation, raising levels), so that neither a very long nor a very
// deep structure can overflow the call stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

class liste final : public AloAvecRef {
public:
    liste* reste = nullptr;
    Alo* premier = nullptr;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    Alo* Instancier(Alo* liaisons) override;
    void LibererSiInutile() override;
    std::string_view NomClasse() const override { return "liste"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

    // Used by the pool only.
    explicit liste(int16_t zref) : AloAvecRef(Genre::liste, zref) {}
};

inline bool EstListe(const Alo* x) { return x != nullptr && x->genre() == Genre::liste; }
inline bool EstListeOuVide(const Alo* x) { return x == nullptr || x->genre() == Genre::liste; }

// The error of a list operation given a value that is not a list.
[[noreturn]] void ErreurPasUneListe(Alo* x, std::string_view operation);

// Casts with the class check of the list operations: null stays null, a value
// that is not a list raises an error naming the operation.
inline liste* EnListe(Alo* x, std::string_view operation) {
    if (!EstListeOuVide(x)) ErreurPasUneListe(x, operation);
    return static_cast<liste*>(x);
}

// The elements of a list in a range-for, as those of an array: a walk
// written once over either.
class ElementsDe {
public:
    explicit ElementsDe(const liste* l) : tete_(l) {}
    struct Iterateur {
        const liste* cellule;
        Alo* operator*() const { return cellule->premier; }
        Iterateur& operator++() {
            cellule = cellule->reste;
            return *this;
        }
        bool operator==(const Iterateur&) const = default;
    };
    Iterateur begin() const { return {tete_}; }
    Iterateur end() const { return {nullptr}; }

private:
    const liste* tete_;
};

// While one lives, new cells are taken at `niveau` itself, the durable
// level included (whose cells are otherwise counted until stored): for a
// list built only to be kept in a container of that level, which then has
// nothing to raise. `CellulesAuNiveau(0)` puts the usual cells back for a
// while, for instance to build a node held by such a list.
class CellulesAuNiveau {
public:
    explicit CellulesAuNiveau(int16_t niveau) : avant_(niveauImpose_) { niveauImpose_ = niveau; }
    ~CellulesAuNiveau() { niveauImpose_ = avant_; }
    CellulesAuNiveau(const CellulesAuNiveau&) = delete;
    CellulesAuNiveau& operator=(const CellulesAuNiveau&) = delete;

    // 0 when none lives.
    static int16_t Impose() { return niveauImpose_; }

private:
    static inline int16_t niveauImpose_ = 0;
    int16_t avant_;
};

// Construction.
liste* Cons(Alo* a, Alo* l);
liste* Liste1(Alo* a);
liste* Liste2(Alo* a, Alo* b);
liste* Liste3(Alo* a, Alo* b, Alo* c);
liste* Liste4(Alo* a, Alo* b, Alo* c, Alo* d);
liste* Liste5(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e);
liste* Intervalle(int32_t a, int32_t b);
liste* ConsSiAbsent(Alo* a, liste* l);
liste* AjouterEnFin(liste* l, Alo* a);
liste* Concatener(liste* l1, liste* l2);
liste* ConcatenerCopie(liste* l1, liste* l2);

// Builds a list by appending at a kept tail, without walking it.
class ConstructeurListe {
public:
    void Ajouter(Alo* a);
    liste* Resultat() const { return tete_; }

private:
    liste* tete_ = nullptr;
    liste* queue_ = nullptr;
};

// Accessors; none changes a count.
inline Alo* Premier(const Alo* x) { return EstListe(x) ? static_cast<const liste*>(x)->premier : nullptr; }
inline liste* Reste(const Alo* x) {
    if (x == nullptr) return nullptr;
    return EnListe(const_cast<Alo*>(x), "Reste")->reste;
}
inline Alo* Second(const Alo* x) { return Premier(Reste(x)); }
Alo* Troisieme(const Alo* x);
Alo* Quatrieme(const Alo* x);
Alo* PremierDuPremier(const Alo* x);
Alo* SecondDuPremier(const Alo* x);
liste* ResteDuPremier(const Alo* x);
liste* ResteDuReste(const Alo* x);
liste* NiemeReste(liste* l, int32_t n);
Alo* Nieme(liste* l, int32_t n);
liste* DerniereCellule(liste* l);
Alo* Dernier(liste* l);
int32_t Longueur(const liste* l);
bool EstPlate(const liste* l);

// Destructive setters.
void ModifierPremier(liste* cellule, Alo* v);
void ModifierReste(liste* cellule, Alo* l);
void ModifierNieme(liste*& l, int32_t n, Alo* v);
liste* InsererEnPosition(liste* l, int32_t n, Alo* v);
liste* SupprimerEnPosition(liste* l, int32_t n);
liste* SupprimerPointeur(liste* l, const Alo* x);
liste* RamenerEnTete(Alo* x, liste* l);
liste* Inverser(liste* l);
// After cells were relinked in place (sorting, reversing): the rest of every
// durable cell of l is raised to that cell's level, as a setter would.
void ProtegerChainage(liste* l);

// Copies.
liste* InverserCopie(const liste* l);
Alo* copylist(Alo* l);
liste* CopieProfonde(const liste* l);
liste* Debut(const liste* l, int32_t n);
liste* SansNieme(liste* l, int32_t n);
liste* SansElement(const liste* l, const Alo* x);
liste* Aplatir(Alo* l);

// Membership and set relations.
liste* MembrePointeur(const Alo* x, liste* l);
liste* Membre(const Alo* x, liste* l);
int32_t Position(const Alo* x, const liste* l);
bool Disjointes(const liste* l1, const liste* l2);
liste* Union(const liste* l1, liste* l2);
void AjouterAbsents(liste*& l, const liste* l2);
bool ToutEntiers(const liste* l);
// One of the symbols egal, contenu, contient, disjoint, chevauche, for two
// lists sorted by Inf.
Alo* RelationEnsembles(const liste* l1, const liste* l2);

// Traversal with rewriting. The visitor tells whether it recognised the
// element and whether to replace it; a recognised element that is not
// replaced adds 1 to the counter.
struct Visite {
    bool reconnu = false;
    bool remplacer = false;
    Alo* remplacement = nullptr;
};
using Visiteur = Visite (*)(void* contexte, Alo* element);
void Parcourir(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur);
// Also descends into unrecognised elements that are lists or objects.
void ParcourirProfond(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur);

// Ordering.
using Comparateur = bool (*)(void* contexte, const Alo* a, const Alo* b);
liste* Trier(liste* l, Comparateur comparer, void* contexte);
liste* TrierSiBesoin(liste* l);
liste* TrierSansDoublons(liste* l);
liste* Fusionner(Comparateur comparer, void* contexte, const liste* l1, const liste* l2);

// Pre-allocates n cells into the reserve of list cells.
void PreAllouerListes(int32_t n);

}  // namespace quorvin
