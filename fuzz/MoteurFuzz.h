// What the fuzz targets share: the engine set up once with the
// installation's operator file, as after start-up, and the report of a
// broken property.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

class Alo;

void MoteurPret();
// The formulas that writing the value writes, in order: those it holds
// through its lists and objects (a symbol with properties is written as its
// property list).
std::vector<Alo*> FormulesEcrites(const Alo* valeur);
// Writes what went wrong and its detail, then aborts: libFuzzer keeps the input.
[[noreturn]] void Echouer(std::string_view quoi, const std::string& detail);

}  // namespace quorvin
