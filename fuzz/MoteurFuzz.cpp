#include "fuzz/MoteurFuzz.h"

#include <cstdio>
#include <cstdlib>

#include "engine/PreparationMoteur.h"

namespace quorvin {

void MoteurPret() { PreparerMoteurSansFenetre(QV_DONNEES_SOURCE "/algebre"); }

void Echouer(std::string_view quoi, const std::string& detail) {
    std::fprintf(stderr, "%.*s\n%s\n", static_cast<int>(quoi.size()), quoi.data(), detail.c_str());
    std::abort();
}

}  // namespace quorvin
