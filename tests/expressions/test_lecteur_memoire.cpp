// Reading a formula again, as each keystroke of the editor does, finds the
// nodes made by the first reading and leaves nothing behind: the value
// counters stay flat.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Listes.h"
#include "core/Memoire.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

using Memoire = test::TestOperateursReels;

// Every value handed out, in service or waiting in a reserve, per kind.
struct Valeurs {
    int64_t cellules, chaines, decimaux, objets, proprietes;

    static Valeurs Comptees() {
        const Magasin& m = LeMagasin();
        return {m.listes.EnService() + m.listes.Libres() + m.listes.EnReserve(),
                m.chaines.EnService() + m.chaines.EnReserve(), m.decimaux.EnService() + m.decimaux.EnReserve(),
                m.objets.EnService() + m.objets.EnReserve(), m.proprietes.EnService() + m.proprietes.EnReserve()};
    }
};

// Each reading used to leave about twenty list cells: 50,000 readings are
// enough to see any of it (the benchmark Relecture reads a million times).
TEST_F(Memoire, RelireUneFormuleNeLaisseRien) {
    constexpr int kLectures = 50'000;
    constexpr int64_t kToleres = 64;  // a few cells of the reader's own
    Alo* formule = LireExp("3x^2-5x+2=0", false);
    const Valeurs avant = Valeurs::Comptees();
    for (int i = 0; i < kLectures; ++i) ASSERT_EQ(LireExp("3x^2-5x+2=0", false), formule);
    const Valeurs apres = Valeurs::Comptees();
    EXPECT_LE(apres.cellules - avant.cellules, kToleres);
    EXPECT_EQ(apres.chaines, avant.chaines);
    EXPECT_EQ(apres.decimaux, avant.decimaux);
    EXPECT_EQ(apres.objets, avant.objets);
    EXPECT_EQ(apres.proprietes, avant.proprietes);
}

TEST_F(Memoire, RelireAvecUnCurseurNeLaissePasNonPlus) {
    constexpr int kLectures = 10'000;
    const ExpAvecCurseur premiere = LireExpAvecCurseur("2(x+1)|=5", false);
    const Valeurs avant = Valeurs::Comptees();
    for (int i = 0; i < kLectures; ++i) ASSERT_EQ(LireExpAvecCurseur("2(x+1)|=5", false).expression, premiere.expression);
    const Valeurs apres = Valeurs::Comptees();
    // The cursor's position is the caller's: a new list at each reading.
    const int64_t position = Longueur(EnListe(premiere.position, "position"));
    EXPECT_LE(apres.cellules - avant.cellules, position * kLectures);
    EXPECT_EQ(apres.objets, avant.objets);
}

}  // namespace
}  // namespace quorvin
