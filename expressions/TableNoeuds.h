// An open-addressing hash table of shared nodes (any type with a 64-bit
// `Hachage()`), indexed by that hash: linear probing in a power-of-two array of (hash, node) slots, at most
// half full; a removal shifts the following slots of its run back, so no
// tombstone is ever left. A lookup compares the stored hash before it reads
// the node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvin {

template <class Noeud>
class TableNoeuds {
public:
    // The node whose hash is `hachage` and that `memeCle` accepts, or null.
    template <class MemeCle>
    Noeud* Chercher(uint64_t hachage, MemeCle memeCle) const {
        if (nombre_ == 0) return nullptr;
        for (std::size_t i = hachage & masque_;; i = (i + 1) & masque_) {
            const Case& c = cases_[i];
            if (c.noeud == nullptr) return nullptr;
            if (c.hachage == hachage && memeCle(c.noeud)) return c.noeud;
        }
    }

    void Inserer(Noeud* n) {
        if (2 * (nombre_ + 1) > cases_.size()) Agrandir();
        Placer(Case{n->Hachage(), n});
        ++nombre_;
    }

    void Retirer(const Noeud* n) {
        if (nombre_ == 0) return;
        std::size_t i = n->Hachage() & masque_;
        while (cases_[i].noeud != n) {
            if (cases_[i].noeud == nullptr) return;
            i = (i + 1) & masque_;
        }
        Vider(i);
        --nombre_;
    }

    // Removes every node that `partir` accepts (it is asked once per node and
    // may destroy the node); the survivors are placed again.
    // The nodes lie scattered in memory: each is fetched some slots ahead of
    // its turn, so that the walk does not wait for every one in turn.
    template <class Partir>
    void Balayer(Partir partir) {
        std::vector<Case> gardees;
        const std::size_t taille = cases_.size();
        for (std::size_t i = 0; i < taille; ++i) {
            if (i + kAvanceBalayage < taille) __builtin_prefetch(cases_[i + kAvanceBalayage].noeud);
            const Case& c = cases_[i];
            if (c.noeud != nullptr && !partir(c.noeud)) gardees.push_back(c);
        }
        Dimensionner(gardees.size());
        for (const Case& c : gardees) Placer(c);
        nombre_ = gardees.size();
    }

    std::size_t Nombre() const { return nombre_; }

private:
    struct Case {
        uint64_t hachage = 0;
        Noeud* noeud = nullptr;
    };
    static constexpr std::size_t kCasesMinimum = 1024;
    static constexpr std::size_t kAvanceBalayage = 16;

    void Placer(const Case& c) {
        std::size_t i = c.hachage & masque_;
        while (cases_[i].noeud != nullptr) i = (i + 1) & masque_;
        cases_[i] = c;
    }

    // Empties slot i and moves back the later slots of its run that may
    // stand there.
    void Vider(std::size_t i) {
        std::size_t j = i;
        for (;;) {
            cases_[i] = Case{};
            for (;;) {
                j = (j + 1) & masque_;
                if (cases_[j].noeud == nullptr) return;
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

    // An empty array for `nombre` nodes, at most half full.
    void Dimensionner(std::size_t nombre) {
        std::size_t taille = kCasesMinimum;
        while (taille < 2 * nombre + 2) taille *= 2;
        cases_.assign(taille, Case{});
        masque_ = taille - 1;
    }

    void Agrandir() {
        std::vector<Case> anciennes;
        anciennes.swap(cases_);
        Dimensionner(anciennes.empty() ? 0 : anciennes.size());
        for (const Case& c : anciennes)
            if (c.noeud != nullptr) Placer(c);
    }

    std::vector<Case> cases_;
    std::size_t masque_ = 0;
    std::size_t nombre_ = 0;
};

}  // namespace quorvin
