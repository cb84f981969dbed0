// The box store: it makes every box, owns it until the box is destroyed
// (its count fell to zero, or a purge reached its level), and counts the
// live boxes for the memory report.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "display/UBoite.h"

namespace quorvin {

class MagasinBoites {
public:
    // A new box of class T, constructed with the arguments after the key,
    // then finished (TBoite::Terminer).
    template <class T, class... Args>
    T* Creer(Args&&... args) {
        auto boite = std::unique_ptr<T>(new T(CleMagasin(), std::forward<Args>(args)...));
        T* b = boite.get();
        TBoite* base = b;
        base->rangMagasin_ = boites_.size();
        boites_.push_back(std::move(boite));
        base->Terminer();
        return b;
    }

    // Destroys the box without releasing what it holds.
    void Detruire(TBoite* b);
    // Destroys every box whose level is at or below the threshold and not
    // permanent.
    void Purger(int16_t seuil);
    int64_t Nombre() const { return static_cast<int64_t>(boites_.size()); }

private:
    std::vector<std::unique_ptr<TBoite>> boites_;
};

MagasinBoites& LesBoites();

template <class T, class... Args>
T* NouvelleBoite(Args&&... args) {
    return LesBoites().Creer<T>(std::forward<Args>(args)...);
}

}  // namespace quorvin
