// An open-addressing index of values by a 64-bit hash: linear probing in a
// power-of-two array of (hash, value) slots, at most half full, the slot
// chosen by the hash's low bits. A lookup reads a value only when the stored
// hash agrees. Values are added, never removed one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvin {

template <class Valeur>
class TableHachee {
public:
    // The value stored under `hachage` that `memeCle` accepts, or null.
    template <class MemeCle>
    Valeur* Chercher(uint64_t hachage, MemeCle memeCle) const {
        if (nombre_ == 0) return nullptr;
        for (std::size_t i = hachage & masque_;; i = (i + 1) & masque_) {
            const Case& c = cases_[i];
            if (c.valeur == nullptr) return nullptr;
            if (c.hachage == hachage && memeCle(c.valeur)) return c.valeur;
        }
    }
    void Ajouter(Valeur* v, uint64_t hachage) {
        if (2 * (nombre_ + 1) > cases_.size()) Agrandir();
        Placer(Case{hachage, v});
        ++nombre_;
    }
    void Vider() {
        cases_.clear();
        masque_ = 0;
        nombre_ = 0;
    }
    std::size_t Nombre() const { return nombre_; }
    std::vector<Valeur*> Valeurs() const {
        std::vector<Valeur*> valeurs;
        valeurs.reserve(nombre_);
        for (const Case& c : cases_)
            if (c.valeur != nullptr) valeurs.push_back(c.valeur);
        return valeurs;
    }

private:
    struct Case {
        uint64_t hachage = 0;
        Valeur* valeur = nullptr;
    };

    void Placer(const Case& c) {
        std::size_t i = c.hachage & masque_;
        while (cases_[i].valeur != nullptr) i = (i + 1) & masque_;
        cases_[i] = c;
    }
    void Agrandir() {
        std::vector<Case> anciennes;
        anciennes.swap(cases_);
        cases_.assign(anciennes.empty() ? 1024 : 2 * anciennes.size(), Case{});
        masque_ = cases_.size() - 1;
        for (const Case& c : anciennes)
            if (c.valeur != nullptr) Placer(c);
    }

    std::vector<Case> cases_;
    std::size_t masque_ = 0;
    std::size_t nombre_ = 0;
};

}  // namespace quorvin
