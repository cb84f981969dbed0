// The list cell: creation, accessors, destructive setters, release.
#include "core/Listes.h"

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

liste* NouvelleCellule() {
    // A level imposed through CellulesAuNiveau takes precedence over the creation level.
    if (const int16_t impose = CellulesAuNiveau::Impose()) return LeMagasin().listes.Prendre(impose);
    const int16_t niveau = NiveauCreation();
    // The durable level is not used for new cells from the reserve; it maps to level 0.
    return LeMagasin().listes.Prendre(niveau == kZrefDurable ? 0 : niveau);
}

// Retenir, the container being a cell.
void RetenirDans(const liste* cellule, Alo* v) {
    // A cell below the durable level counts a reference to v. A durable cell instead raises v to
    // its own level, so a durable cell never holds a less durable value.
    const int16_t niveau = cellule->Zref();
    if (niveau < kZrefDurable) AjouterRef(v);
    else if (v != nullptr && v->Zref() < niveau) EleverNiveau(v, niveau);
}

}  // namespace

void ErreurPasUneListe(Alo* x, std::string_view operation) {
    LeverErreurAvec(std::string(operation) + ", l'argument n'est pas une liste", x);
}

// Construction.

liste* Cons(Alo* a, Alo* l) {
    // EnListe checks that l is a list and reports errors under the name "Cons".
    liste* reste = EnListe(l, "Cons");
    liste* c = NouvelleCellule();
    c->premier = a;
    c->reste = reste;
    RetenirDans(c, a);
    RetenirDans(c, reste);
    return c;
}

liste* Liste1(Alo* a) { return Cons(a, nullptr); }
liste* Liste2(Alo* a, Alo* b) { return Cons(a, Liste1(b)); }
liste* Liste3(Alo* a, Alo* b, Alo* c) { return Cons(a, Liste2(b, c)); }
liste* Liste4(Alo* a, Alo* b, Alo* c, Alo* d) { return Cons(a, Liste3(b, c, d)); }
liste* Liste5(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e) { return Cons(a, Liste4(b, c, d, e)); }

liste* Intervalle(int32_t a, int32_t b) {
    liste* l = nullptr;
    // The counter is int64_t so that --i cannot wrap when a is INT32_MIN. Building from b downward
    // gives Intervalle(1, 3) = (1 2 3); a > b gives an empty list.
    for (int64_t i = b; i >= a; --i) l = Cons(Entier(i), l);
    return l;
}

// Membership compares pointers, not values.
liste* ConsSiAbsent(Alo* a, liste* l) { return MembrePointeur(a, l) != nullptr ? l : Cons(a, l); }

liste* AjouterEnFin(liste* l, Alo* a) {
    liste* c = Cons(a, nullptr);
    if (l == nullptr) {
        // A list started from empty gets a count of 1 unless it is durable.
        if (c->Zref() < kZrefDurable) c->SetZref(1);
        return c;
    }
    // ModifierReste makes the last cell retain c; the old rest is null, so nothing is released.
    ModifierReste(DerniereCellule(l), c);
    return l;
}

liste* Concatener(liste* l1, liste* l2) {
    if (l1 == nullptr) return l2;
    liste* dernier = DerniereCellule(l1);
    // l1 is changed in place. Its last rest was null, so only the retention of l2 is needed.
    dernier->reste = l2;
    Retenir(l2, dernier);
    return l1;
}

liste* ConcatenerCopie(liste* l1, liste* l2) {
    ConstructeurListe copie;
    // Only the cells of l1 are copied; the elements are shared and l2 is attached as it is.
    for (liste* c = l1; c != nullptr; c = c->reste) copie.Ajouter(c->premier);
    liste* r = copie.Resultat();
    return r == nullptr ? l2 : Concatener(r, l2);
}

void ConstructeurListe::Ajouter(Alo* a) {
    // Cons(a, nullptr), without the empty rest to check and retain.
    liste* c = NouvelleCellule();
    c->premier = a;
    RetenirDans(c, a);
    // queue_ keeps the last cell, so each append takes constant time.
    if (queue_ == nullptr) {
        tete_ = c;
    } else {
        queue_->reste = c;
        // The new cell is retained by its predecessor, as Cons would retain the rest.
        RetenirDans(queue_, c);
    }
    queue_ = c;
}

// Accessors.

Alo* Troisieme(const Alo* x) { return Premier(Reste(Reste(x))); }
Alo* Quatrieme(const Alo* x) { return Premier(Reste(Reste(Reste(x)))); }
Alo* PremierDuPremier(const Alo* x) { return Premier(Premier(x)); }
Alo* SecondDuPremier(const Alo* x) { return Second(Premier(x)); }
liste* ResteDuPremier(const Alo* x) { return Reste(Premier(x)); }
liste* ResteDuReste(const Alo* x) { return Reste(Reste(x)); }

liste* NiemeReste(liste* l, int32_t n) {
    // A negative n answers null. n == 0 answers l itself.
    if (n < 0) return nullptr;
    while (l != nullptr && n-- > 0) l = l->reste;
    return l;
}

Alo* Nieme(liste* l, int32_t n) { return Premier(NiemeReste(l, n)); }

liste* DerniereCellule(liste* l) {
    if (l == nullptr) return nullptr;
    while (l->reste != nullptr) l = l->reste;
    return l;
}

Alo* Dernier(liste* l) { return Premier(DerniereCellule(l)); }

int32_t Longueur(const liste* l) {
    int32_t n = 0;
    for (; l != nullptr; l = l->reste) ++n;
    return n;
}

bool EstPlate(const liste* l) {
    for (; l != nullptr; l = l->reste)
        if (EstListe(l->premier)) return false;
    return true;
}

// Destructive setters.

void ModifierPremier(liste* cellule, Alo* v) {
    EnListe(cellule, "ModifierPremier");
    // Retaining before releasing keeps v alive when v is the current value of the cell.
    Retenir(v, cellule);
    Liberer(cellule->premier);
    cellule->premier = v;
}

void ModifierReste(liste* cellule, Alo* l) {
    liste* reste = EnListe(l, "ModifierReste");
    Retenir(reste, cellule);
    Liberer(cellule->reste);
    cellule->reste = reste;
}

void ModifierNieme(liste*& l, int32_t n, Alo* v) {
    if (n < 0) return;
    const int32_t longueur = Longueur(l);
    // Pads with null elements until index n exists. A list of length 2 with n = 4 gets three new
    // cells.
    for (int32_t i = longueur; i <= n; ++i) l = AjouterEnFin(l, nullptr);
    ModifierPremier(NiemeReste(l, n), v);
}

liste* InsererEnPosition(liste* l, int32_t n, Alo* v) {
    if (n <= 0 || l == nullptr) return Cons(v, l);
    liste* avant = NiemeReste(l, n - 1);
    // An index past the end appends v at the end.
    if (avant == nullptr) avant = DerniereCellule(l);
    ModifierReste(avant, Cons(v, avant->reste));
    return l;
}

liste* SupprimerEnPosition(liste* l, int32_t n) {
    if (l == nullptr || n < 0) return l;
    // Removing the head only returns the rest. The head cell is left as it was.
    if (n == 0) return l->reste;
    liste* avant = NiemeReste(l, n - 1);
    // An index past the end leaves the list unchanged.
    if (avant == nullptr || avant->reste == nullptr) return l;
    liste* cellule = avant->reste;
    // ModifierReste retains the successor first, then releases the removed cell.
    ModifierReste(avant, cellule->reste);
    return l;
}

liste* SupprimerPointeur(liste* l, const Alo* x) {
    if (l == nullptr) return nullptr;
    // Only the first cell holding x is removed.
    if (l->premier == x) return l->reste;
    for (liste* c = l; c->reste != nullptr; c = c->reste) {
        if (c->reste->premier == x) {
            ModifierReste(c, c->reste->reste);
            break;
        }
    }
    return l;
}

liste* RamenerEnTete(Alo* x, liste* l) { return Cons(x, SupprimerPointeur(l, x)); }

liste* Inverser(liste* l) {
    liste* precedent = nullptr;
    liste* ancienneTete = l;
    while (l != nullptr) {
        liste* suivante = l->reste;
        // The links are reversed in place, so no cell is allocated.
        l->reste = precedent;
        precedent = l;
        l = suivante;
    }
    // The old head, now the last cell, gains a predecessor that refers to it, so it receives a
    // reference.
    AjouterRef(ancienneTete);
    ProtegerChainage(precedent);
    return precedent;
}

void ProtegerChainage(liste* l) {
    for (; l != nullptr; l = l->reste) {
        const int16_t niveau = l->Zref();
        // A durable cell raises its rest to its own level, so durability reaches down the whole
        // chain.
        if (niveau >= kZrefDurable) EleverNiveau(l->reste, niveau);
    }
}

// Release.

void liste::LibererSiInutile() {
    Alo* const marque = sym::ListeEnReserve;
    ReserveListes& reserve = LeMagasin().listes;
    // Nested lists waiting for release: a stack instead of recursion.
    std::vector<liste*> enAttente;
    liste* c = this;
    try {
        for (;;) {
            // Cells with a count below 1 are freed one after another along the rest.
            while (c != nullptr && c->Zref() < 1) {
                // A cell whose first element is the reserve marker has already been returned, so a
                // second release is reported.
                if (c->premier == marque) LeverErreur(std::string("Libere0, la liste est déjà libérée"_cp));
                Alo* element = c->premier;
                liste* suite = c->reste;
                reserve.Rendre(c, marque);
                // Durable elements are not counted down. A nested list is deferred to the stack,
                // and other values release themselves.
                if (element != nullptr && element->Zref() < kZrefDurable) {
                    element->SetZref(static_cast<int16_t>(element->Zref() - 1));
                    if (EstListe(element)) enAttente.push_back(static_cast<liste*>(element));
                    else element->LibererSiInutile();
                }
                // The rest is counted down before the loop tests it: from 1 it drops to 0 and is
                // freed next, from 2 it drops to 1 and the walk stops.
                if (suite != nullptr && suite->Zref() < kZrefDurable)
                    suite->SetZref(static_cast<int16_t>(suite->Zref() - 1));
                c = suite;
            }
            if (enAttente.empty()) break;
            c = enAttente.back();
            enAttente.pop_back();
        }
    } catch (const erreur_gene& e) {
        // A failure during release becomes a warning instead of propagating.
        Avertir(e.Message());
    }
}

void liste::EmpilerContenu(std::vector<Alo*>& pile) const {
    // The rest is pushed first so the first element is popped first.
    pile.push_back(reste);
    pile.push_back(premier);
}

void PreAllouerListes(int32_t n) { LeMagasin().listes.PreAllouer(n, sym::ListeEnReserve); }

}  // namespace quorvin
