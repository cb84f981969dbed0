// The value store: per-kind pools with their live chains and reserves.
//
// Every pooled value is on the live chain of its kind from the moment it is
// handed out (linked through `suivant`) until a purge takes it off: for good
// when it is permanent, into the reserve when its level is at or below the
// purge threshold. Storage comes from blocks that are never given back to
// the allocator; destroying a value returns its slot to its block store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/Alos.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QV_EMPOISONNER(adresse, taille) ASAN_POISON_MEMORY_REGION(adresse, taille)
#define QV_DESEMPOISONNER(adresse, taille) ASAN_UNPOISON_MEMORY_REGION(adresse, taille)
#else
#define QV_EMPOISONNER(adresse, taille) ((void)(adresse), (void)(taille))
#define QV_DESEMPOISONNER(adresse, taille) ((void)(adresse), (void)(taille))
#endif

namespace quorvin {

// Fixed-size slots carved from large blocks, with a stack of free slots.
// Under AddressSanitizer a free slot is poisoned, so that any use of a
// destroyed value is reported.
template <class T>
class MagasinBlocs {
public:
    template <class... Args>
    T* Construire(Args&&... args) {
        void* place = PrendrePlace();
        return ::new (place) T(std::forward<Args>(args)...);
    }
    void Detruire(T* x) {
        x->~T();
        auto* libre = reinterpret_cast<Place*>(x);
        libre->suivante = libres_;
        libres_ = libre;
        QV_EMPOISONNER(libre, sizeof(Place));
    }

private:
    union Place {
        Place* suivante;
        alignas(T) std::byte octets[sizeof(T)];
    };
    static constexpr std::size_t kPlacesParBloc = 4096;

    void* PrendrePlace() {
        if (libres_ != nullptr) {
            Place* p = libres_;
            QV_DESEMPOISONNER(p, sizeof(Place));
            libres_ = p->suivante;
            // The free places lie wherever values were destroyed: the next
            // one is fetched now, before it is asked for.
            __builtin_prefetch(libres_, 1);
            return p;
        }
        if (blocs_.empty() || utilisees_ == kPlacesParBloc) {
            blocs_.push_back(std::make_unique_for_overwrite<Place[]>(kPlacesParBloc));
            utilisees_ = 0;
        }
        return &blocs_.back()[utilisees_++];
    }

    std::vector<std::unique_ptr<Place[]>> blocs_;
    std::size_t utilisees_ = 0;
    Place* libres_ = nullptr;
};

// The pool of one kind: the chain of every value handed out, the reserve of
// cleared values ready for reuse, and their counters.
template <class T>
class ReserveAlos {
public:
    // A value from the reserve when there is one, else a new one; either way
    // pushed on the live chain with the given level.
    T* Prendre(int16_t zref) {
        T* x = reserve_;
        if (x != nullptr) {
            reserve_ = static_cast<T*>(x->suivant);
            --enReserve_;
            x->SetZref(zref);
        } else {
            x = magasin_.Construire(zref);
        }
        x->suivant = vivants_;
        vivants_ = x;
        ++enService_;
        return x;
    }

    // Walks the live chain: permanent values leave it for good, values above
    // the threshold stay, the others are cleared into the reserve.
    template <class Vider>
    void Purger(int16_t seuil, Vider vider) {
        Ecarter(seuil, [&](T* x) {
            vider(*x);
            x->suivant = reserve_;
            reserve_ = x;
            ++enReserve_;
        });
    }

    // The same walk for a purge that destroys its reserves at once: the
    // values at or below the threshold are cleared and destroyed on the way,
    // without a second walk through the reserve.
    template <class Vider>
    void PurgerEtDetruire(int16_t seuil, Vider vider) {
        Ecarter(seuil, [&](T* x) {
            vider(*x);
            magasin_.Detruire(x);
        });
    }

    void DetruireReserve() {
        while (reserve_ != nullptr) {
            T* x = reserve_;
            reserve_ = static_cast<T*>(x->suivant);
            magasin_.Detruire(x);
        }
        enReserve_ = 0;
    }

    // Values handed out and not reclaimed, permanent ones included.
    int64_t EnService() const { return enService_ + permanents_; }
    int64_t EnReserve() const { return enReserve_; }
    const Alo* Vivants() const { return vivants_; }

protected:
    // Takes off the live chain the values at or below the threshold, handing
    // each to `ecarter`, and the permanent ones for good.
    template <class Ecarteur>
    void Ecarter(int16_t seuil, Ecarteur ecarter) {
        Alo** lien = &vivants_;
        while (*lien != nullptr) {
            T* x = static_cast<T*>(*lien);
            const int16_t z = x->Zref();
            if (z == kZrefPermanent) {
                *lien = x->suivant;
                --enService_;
                ++permanents_;
            } else if (z > seuil) {
                lien = &x->suivant;
            } else {
                *lien = x->suivant;
                --enService_;
                ecarter(x);
            }
        }
    }

    MagasinBlocs<T> magasin_;
    Alo* vivants_ = nullptr;
    T* reserve_ = nullptr;
    int64_t enService_ = 0;
    int64_t permanents_ = 0;
    int64_t enReserve_ = 0;
};

}  // namespace quorvin
