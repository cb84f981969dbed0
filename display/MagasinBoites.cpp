/*
 * Keeps a single store for the process and removes a box in constant time by moving the last box
 * into its slot; each box records its slot, and Detruire keeps that record right.
 */
#include "display/MagasinBoites.h"

namespace quorvin {

MagasinBoites& LesBoites() {
    // Made once and never destroyed: it owns every box.
    static auto* magasin = new MagasinBoites;
    return *magasin;
}

void MagasinBoites::Detruire(TBoite* b) {
    const std::size_t rang = b->rangMagasin_;
    // Example: removing the box in slot 2 of 5 moves the box from slot 4 into slot 2, then drops
    // the last slot.
    if (rang + 1 != boites_.size()) {
        std::swap(boites_[rang], boites_.back());
        boites_[rang]->rangMagasin_ = rang;
    }
    boites_.pop_back();
}

void MagasinBoites::Purger(int16_t seuil) {
    // After a destroy, i is not advanced, because the box swapped into slot i has not been checked
    // yet.
    for (std::size_t i = 0; i < boites_.size();) {
        const int16_t z = boites_[i]->Zref();
        if (z != kZrefPermanent && z <= seuil) Detruire(boites_[i].get());
        else ++i;
    }
}

}  // namespace quorvin
