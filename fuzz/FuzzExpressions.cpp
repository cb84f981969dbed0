/*
 * Sets up the core, the expression layer and the operator file once per process through a
 * function-local static. Echouer reports a broken property by printing it to stderr and aborting.
 */
#include "fuzz/FuzzExpressions.h"

#include <cstdio>
#include <cstdlib>

#include "core/Alos.h"
#include "core/Noyau.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"

namespace quorvin {

void PreparerExpressions() {
    static const bool pret = [] {
        InitialiserNoyau();
        InitialiserExpressions();
        NiveauxCreationTemporaires permanents(kNiveauxPermanents);
        ChargerOperateurs(QV_DONNEES_SOURCE "/algebre/operateurs.zud");
        return true;
    }();
    (void)pret;
}

void Echouer(std::string_view quoi, const std::string& detail) {
    std::fprintf(stderr, "%.*s\n%s\n", static_cast<int>(quoi.size()), quoi.data(), detail.c_str());
    std::abort();
}

}  // namespace quorvin
