// An open-addressing index of values by a 64-bit hash: linear probing in a
// power-of-two array of (hash, value) slots, at most half full, the slot
// chosen by the hash's low bits. A lookup reads a value only when the stored
// hash agrees. A removal shifts the following slots of its run back, so no
// tombstone is ever left.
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

    // Removes v, stored under `hachage`; nothing when it is not there.
    void Retirer(const Valeur* v, uint64_t hachage) {
        if (nombre_ == 0) return;
        std::size_t i = hachage & masque_;
        while (cases_[i].valeur != v) {
            if (cases_[i].valeur == nullptr) return;
            i = (i + 1) & masque_;
        }
        ViderCase(i);
        --nombre_;
    }

    // Removes every value that `partir` accepts (it is asked once per value
    // and may destroy it); the others are placed again. The table keeps its
    // size, so that refilling it after a purge does not grow it again step
    // by step; only the slots in use are emptied. The values lie scattered
    // in memory: each is fetched some slots ahead of its turn, so that the
    // walk does not wait for every one in turn.
    template <class Partir>
    void Balayer(Partir partir) {
        std::vector<Case> gardees;
        const std::size_t taille = cases_.size();
        for (std::size_t i = 0; i < taille; ++i) {
            if (i + kAvanceBalayage < taille) __builtin_prefetch(cases_[i + kAvanceBalayage].valeur);
            Case& c = cases_[i];
            if (c.valeur == nullptr) continue;
            if (!partir(c.valeur)) gardees.push_back(c);
            c = Case{};
        }
        for (const Case& c : gardees) Placer(c);
        nombre_ = gardees.size();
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
    static constexpr std::size_t kCasesMinimum = 1024;
    static constexpr std::size_t kAvanceBalayage = 16;

    void Placer(const Case& c) {
        std::size_t i = c.hachage & masque_;
        while (cases_[i].valeur != nullptr) i = (i + 1) & masque_;
        cases_[i] = c;
    }

    // Empties slot i and moves back the later slots of its run that may
    // stand there.
    void ViderCase(std::size_t i) {
        std::size_t j = i;
        for (;;) {
            cases_[i] = Case{};
            for (;;) {
                j = (j + 1) & masque_;
                if (cases_[j].valeur == nullptr) return;
                const std::size_t ideale = cases_[j].hachage & masque_;
                // The slot j may move to i when its ideal place does not lie
                // in the cyclic range (i, j].
                const bool dansLaPlage = i <= j ? (i < ideale && ideale <= j) : (i < ideale || ideale <= j);
                if (!dansLaPlage) break;
            }
            cases_[i] = cases_[j];
            i = j;
        }
    }

    // An empty array for `nombre` values, at most half full.
    void Dimensionner(std::size_t nombre) {
        std::size_t taille = kCasesMinimum;
        while (taille < 2 * nombre + 2) taille *= 2;
        cases_.assign(taille, Case{});
        masque_ = taille - 1;
    }

    void Agrandir() {
        std::vector<Case> anciennes;
        anciennes.swap(cases_);
        Dimensionner(nombre_ + 1);
        for (const Case& c : anciennes)
            if (c.valeur != nullptr) Placer(c);
    }

    std::vector<Case> cases_;
    std::size_t masque_ = 0;
    std::size_t nombre_ = 0;
};

}  // namespace quorvin
