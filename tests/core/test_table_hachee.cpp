#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/TableHachee.h"

namespace quorvin {
namespace {

struct Element {
    uint64_t h;
    int valeur;
};

Element* Trouver(const TableHachee<Element>& table, const Element& e) {
    return table.Chercher(e.h, [&](const Element* x) { return x->valeur == e.valeur; });
}

// Runs of colliding hashes, runs that wrap round the end of the array, and
// removals in the middle of a run: every element left is still found, no
// element removed is, and the sweep asks about each element once (it may
// destroy what it removes).
TEST(TableHachee, RetraitsEtBalayageDansDesSuitesDeCollisions) {
    struct Cas {
        const char* nom;
        uint64_t (*hachage)(int i);
    };
    const Cas cas[] = {
        {"tous_egaux", [](int) -> uint64_t { return 42; }},
        {"bout_du_tableau", [](int i) -> uint64_t { return 1023 - static_cast<uint64_t>(i % 3); }},
        {"grappes", [](int i) -> uint64_t { return static_cast<uint64_t>(i / 7) * 1024; }},
        {"disperses", [](int i) -> uint64_t { return static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<Element> elements;
        for (int i = 0; i < 600; ++i) elements.push_back({c.hachage(i), i});
        TableHachee<Element> table;
        EXPECT_EQ(Trouver(table, elements[0]), nullptr);
        for (Element& e : elements) table.Ajouter(&e, e.h);
        for (std::size_t i = 0; i < elements.size(); i += 3) table.Retirer(&elements[i], elements[i].h);
        std::vector<int> demandes(elements.size(), 0);
        table.Balayer([&](Element* e) {
            ++demandes[static_cast<std::size_t>(e->valeur)];
            return e->valeur % 3 == 1;
        });
        EXPECT_EQ(table.Nombre(), 200u);
        for (const Element& e : elements) {
            EXPECT_EQ(Trouver(table, e), e.valeur % 3 == 2 ? &e : nullptr) << e.valeur;
            EXPECT_EQ(demandes[static_cast<std::size_t>(e.valeur)], e.valeur % 3 == 0 ? 0 : 1) << e.valeur;
        }
        // Refilled after the sweep, the table finds every element again.
        for (Element& e : elements)
            if (e.valeur % 3 != 2) table.Ajouter(&e, e.h);
        EXPECT_EQ(table.Nombre(), elements.size());
        for (const Element& e : elements) EXPECT_EQ(Trouver(table, e), &e) << e.valeur;
    }
}

}  // namespace
}  // namespace quorvin
