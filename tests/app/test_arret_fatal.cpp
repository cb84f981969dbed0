/*
 * Checks that ArretFatal ends the process with kCodeArretFatal through the end function installed
 * by InstallerFinDuProcessus, and also in a death test with the real exit.
 */
#include <gtest/gtest.h>

#include "app/ArretFatal.h"
#include "tests/app/ApplicationTest.h"

namespace quorvin {
namespace {

struct ArretDemande {
    int code;
};

// Throws instead of ending, so the test regains control and reads the code.
[[noreturn]] void Lancer(int code) { throw ArretDemande{code}; }

TEST(ArretFatal, PasseParLaFinInstalleeAvecLeCodeDEchec) {
    test::ApplicationQt();
    const FinDuProcessus avant = InstallerFinDuProcessus(Lancer);
    try {
        ArretFatal();
        ADD_FAILURE() << "ArretFatal est revenu";
    } catch (const ArretDemande& arret) {
        EXPECT_EQ(arret.code, kCodeArretFatal);
    }
    // Putting the previous function back returns Lancer, proving it was the one called.
    EXPECT_EQ(InstallerFinDuProcessus(avant), Lancer);
}

TEST(ArretFatalDeathTest, ArreteLeProcessusAvecLeCodeDEchec) {
    EXPECT_EXIT(ArretFatal(), testing::ExitedWithCode(kCodeArretFatal), "");
}

}  // namespace
}  // namespace quorvin
