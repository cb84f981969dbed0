/*
 * Keeps the end that a test may install, which ArretFatal calls after flushing and asking Qt to
 * exit.
 */
#include "app/ArretFatal.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace quorvin {

namespace {

FinDuProcessus finInstallee = nullptr;

}  // namespace

void ArretFatal() {
    std::fflush(nullptr);
    if (QCoreApplication::instance() != nullptr) QCoreApplication::exit(kCodeArretFatal);
    // If the installed end throws, std::_Exit is not reached.
    if (finInstallee != nullptr) finInstallee(kCodeArretFatal);
    std::_Exit(kCodeArretFatal);
}

FinDuProcessus InstallerFinDuProcessus(FinDuProcessus fin) {
    FinDuProcessus avant = finInstallee;
    finInstallee = fin;
    return avant;
}

}  // namespace quorvin
