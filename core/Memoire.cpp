/*
 * Holds one pool per pooled kind of value in a single process-wide store, reached through
 * LeMagasin. List cells come back through a free list chained by reste, and property records
 * through a reserve chained by suivant. LibererAlos purges one kind at a threshold. LibererTout
 * purges every kind, then the expression services, and destroys the reserves. The report reads
 * pool counts and allocator figures into a Releve, and RazMemoire keeps a snapshot that later
 * reports subtract.
 */
#include "core/Memoire.h"

#include <malloc.h>

#include "core/Cp1252.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"

namespace quorvin {

// List cells.

liste* ReserveListes::Prendre(int16_t zref) {
    liste* c = listeLibre_;
    if (c != nullptr) {
        listeLibre_ = c->reste;
        // Prefetches the next free cell for writing, since it is likely the next one taken.
        __builtin_prefetch(listeLibre_, 1);
        --libres_;
        ++enService_;
        c->SetZref(zref);
    } else {
        c = ReserveAlos<liste>::Prendre(zref);
    }
    // Both paths clear premier and reste, so neither the freed marker nor a stale link survives
    // into a new cell.
    c->premier = nullptr;
    c->reste = nullptr;
    return c;
}

void ReserveListes::Rendre(liste* c, Alo* marqueLiberee) {
    // The cell keeps the freed marker in premier while on the free list; the counts move it from
    // in service to free.
    c->premier = marqueLiberee;
    c->reste = listeLibre_;
    listeLibre_ = c;
    ++libres_;
    --enService_;
}

void ReserveListes::PreAllouer(int32_t n, Alo* marqueLiberee) {
    for (int32_t i = 0; i < n; ++i) {
        // New cells are chained through suivant into the base reserve, not into the free list, and
        // counted as in reserve.
        liste* c = magasin_.Construire(int16_t{0});
        c->premier = marqueLiberee;
        c->suivant = reserve_;
        reserve_ = c;
        ++enReserve_;
    }
}

void ReserveListes::OublierLibres() {
    listeLibre_ = nullptr;
    // The forgotten free cells are counted as in service again, which keeps the totals balanced
    // until the walk sorts them out.
    enService_ += libres_;
    libres_ = 0;
}

// Property records.

propriete* ReserveProprietes::Prendre() {
    propriete* p = reserve_;
    if (p != nullptr) {
        reserve_ = p->Suivante();
        --enReserve_;
    } else {
        p = magasin_.Construire();
    }
    // Each record taken, reused or new, starts with a null suivant and is counted in service.
    p->suivant = nullptr;
    ++enService_;
    return p;
}

void ReserveProprietes::Rendre(propriete* p) {
    // The fields are cleared here, not released.
    p->nom = nullptr;
    p->valeur = nullptr;
    p->suivant = reserve_;
    reserve_ = p;
    --enService_;
    ++enReserve_;
}

void ReserveProprietes::Detruire(propriete* p) {
    --enService_;
    // Destroyed at once, so it never enters the reserve and only the in-service count drops.
    magasin_.Detruire(p);
}

void ReserveProprietes::DetruireReserve() {
    while (reserve_ != nullptr) {
        propriete* p = reserve_;
        reserve_ = p->Suivante();
        magasin_.Detruire(p);
    }
    // The destroyed records leave the reserve count at zero.
    enReserve_ = 0;
}

Magasin& LeMagasin() {
    // Made once and never destroyed: it owns every pooled value.
    static auto* magasin = new Magasin;
    return *magasin;
}

// The purge.

namespace {

template <class T>
void Vider(T& x) {
    x.Vider();
}

}  // namespace

void LibererAlos(SortePurgee sorte, int16_t seuil) {
    Magasin& m = LeMagasin();
    switch (sorte) {
        case SortePurgee::chaines: m.chaines.Purger(seuil, Vider<chaine>); break;
        case SortePurgee::decimaux: m.decimaux.Purger(seuil, Vider<decimal>); break;
        case SortePurgee::listes: {
            Alo* const marque = sym::ListeEnReserve;
            // The free list is dropped first so its cells go through the walk like the others.
            // Each purged cell then gets the marker and a null reste.
            m.listes.OublierLibres();
            m.listes.Purger(seuil, [marque](liste& c) {
                c.premier = marque;
                c.reste = nullptr;
            });
            break;
        }
        case SortePurgee::objets: m.objets.Purger(seuil, Vider<objet>); break;
        case SortePurgee::dates: m.dates.Purger(seuil, Vider<date>); break;
        case SortePurgee::moments: m.moments.Purger(seuil, Vider<moment>); break;
    }
}

void LibererTout(int16_t seuil) {
    // The values at or below the threshold are destroyed as the walk meets
    // them (what earlier purges left in the reserves is destroyed after):
    // nothing reads a reclaimed value between its kind's walk and the end.
    Magasin& m = LeMagasin();
    const auto rien = [](auto&) {};
    m.chaines.PurgerEtDetruire(seuil, rien);
    m.decimaux.PurgerEtDetruire(seuil, rien);
    m.listes.OublierLibres();
    m.listes.PurgerEtDetruire(seuil, rien);
    m.objets.PurgerEtDetruire(seuil, [](objet& o) { o.ViderEtDetruire(); });
    m.dates.PurgerEtDetruire(seuil, rien);
    m.moments.PurgerEtDetruire(seuil, rien);
    // Only objects get extra work during their destruction (ViderEtDetruire). Property records are
    // destroyed only through the proprietes reserve, after the objects.
    servicesExpressions.purger(seuil);
    m.chaines.DetruireReserve();
    m.decimaux.DetruireReserve();
    m.proprietes.DetruireReserve();
    m.objets.DetruireReserve();
    m.listes.DetruireReserve();
    m.dates.DetruireReserve();
    m.moments.DetruireReserve();
}

// The memory report.

namespace {

// The counts of one reading; expressions holds four node classes, read by index from
// servicesExpressions.
struct Releve {
    int64_t octets = 0;
    int64_t entiers = 0;
    int64_t chaines = 0;
    int64_t decimaux = 0;
    int64_t listes = 0;
    int64_t objets = 0;
    int64_t proprietes = 0;
    int64_t expressions[4] = {};
    int64_t boites = 0;
};

// Stays all zero until RazMemoire, so differences reported before then equal the absolute
// readings.
Releve instantane;

Releve Relever() {
    const Magasin& m = LeMagasin();
    Releve r;
    r.octets = OctetsAlloues();
    r.entiers = NombreEntiersCrees();
    r.chaines = m.chaines.EnService() + m.chaines.EnReserve();
    r.decimaux = m.decimaux.EnService() + m.decimaux.EnReserve();
    // List cells on the free list are counted apart from those in service, so all three are added.
    r.listes = m.listes.EnService() + m.listes.Libres() + m.listes.EnReserve();
    r.objets = m.objets.EnService() + m.objets.EnReserve();
    r.proprietes = m.proprietes.EnService() + m.proprietes.EnReserve();
    for (int classe = 0; classe < 4; ++classe) r.expressions[classe] = servicesExpressions.compteurNoeuds(classe);
    r.boites = servicesExpressions.compteurBoites();
    return r;
}

Releve Difference(const Releve& a, const Releve& b) {
    Releve d;
    d.octets = a.octets - b.octets;
    d.entiers = a.entiers - b.entiers;
    d.chaines = a.chaines - b.chaines;
    d.decimaux = a.decimaux - b.decimaux;
    d.listes = a.listes - b.listes;
    d.objets = a.objets - b.objets;
    d.proprietes = a.proprietes - b.proprietes;
    for (int i = 0; i < 4; ++i) d.expressions[i] = a.expressions[i] - b.expressions[i];
    d.boites = a.boites - b.boites;
    return d;
}

// Two lines separated by CRLF, each starting with entete. The second merges objects with
// properties and sums the four expression classes.
std::string Lignes(std::string_view entete, const Releve& r) {
    const auto g = GrouperChiffres;
    const int64_t expressions = r.expressions[0] + r.expressions[1] + r.expressions[2] + r.expressions[3];
    std::string t(entete);
    t += g(r.octets) + " Ent=" + g(r.entiers) + " Obj=" + g(r.objets) + " Pro=" + g(r.proprietes) +
         " E0=" + g(r.expressions[0]) + " E1=" + g(r.expressions[1]) + " E2=" + g(r.expressions[2]) +
         " En=" + g(r.expressions[3]) + "\r\n";
    t += entete;
    t += g(r.octets) + " Ch=" + g(r.chaines) + " Ent=" + g(r.entiers) + " Dec=" + g(r.decimaux) +
         " Li=" + g(r.listes) + " ObjProp=" + g(r.objets + r.proprietes) + " ExpAlg=" + g(expressions) +
         " Bte=" + g(r.boites);
    return t;
}

}  // namespace

int64_t OctetsAlloues() {
    // The glibc allocator's bytes in use in allocated chunks (uordblks) plus its bytes in mmapped
    // regions (hblkhd).
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

std::string RapportMemoire() { return Lignes("MemAlloc: ", Relever()); }

std::string RapportDifferencesMemoire() { return Lignes("MemDiff: ", Difference(Relever(), instantane)); }

std::string RazMemoire() {
    // The snapshot that RapportDifferencesMemoire subtracts from its reading; a confirmation text
    // is returned.
    instantane = Relever();
    return std::string("RAZ mémoire"_cp);
}

}  // namespace quorvin
