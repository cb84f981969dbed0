// The process-wide value store: one pool per pooled kind, the purge, and the
// memory report.
#pragma once

#include <cstdint>
#include <string>

#include "core/Reserves.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/atomes.h"

namespace quorvin {

// List cells add a free list (chained through `reste`, its cells staying on
// the live chain) to the pool.
class ReserveListes : public ReserveAlos<liste> {
public:
    liste* Prendre(int16_t zref);
    // A released cell: holds the freed marker and joins the free list.
    void Rendre(liste* c, Alo* marqueLiberee);
    void PreAllouer(int32_t n, Alo* marqueLiberee);
    // The free list is forgotten: its cells are sorted out by the walk.
    void OublierLibres();
    int64_t Libres() const { return libres_; }

private:
    liste* listeLibre_ = nullptr;
    int64_t libres_ = 0;
};

// Property records have no live chain: only a reserve.
class ReserveProprietes {
public:
    propriete* Prendre();
    void Rendre(propriete* p);
    // A record in service destroyed at once.
    void Detruire(propriete* p);
    void DetruireReserve();
    int64_t EnService() const { return enService_; }
    int64_t EnReserve() const { return enReserve_; }

private:
    MagasinBlocs<propriete> magasin_;
    propriete* reserve_ = nullptr;
    int64_t enService_ = 0;
    int64_t enReserve_ = 0;
};

struct Magasin {
    ReserveAlos<chaine> chaines;
    ReserveAlos<decimal> decimaux;
    ReserveListes listes;
    ReserveAlos<objet> objets;
    ReserveAlos<date> dates;
    ReserveAlos<moment> moments;
    ReserveProprietes proprietes;
};

Magasin& LeMagasin();

// Purges one kind of pooled value at the threshold.
enum class SortePurgee { chaines, decimaux, listes, objets, dates, moments };
void LibererAlos(SortePurgee sorte, int16_t seuil);
// The full purge: every kind, the expressions (ServicesExpressions.h), then
// the reserves destroyed.
void LibererTout(int16_t seuil);

// The memory report lines, "MemAlloc: …" twice; after RazMemoire, the
// "MemDiff: …" lines give the differences since the snapshot.
std::string RapportMemoire();
std::string RapportDifferencesMemoire();
std::string RazMemoire();
// Bytes allocated by the process.
int64_t OctetsAlloues();

}  // namespace quorvin
