// What the fuzz targets share: the engine set up once with the
// installation's operator file, as after start-up, and the report of a
// broken property.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

void MoteurPret();
// Writes what went wrong and its detail, then aborts: libFuzzer keeps the input.
[[noreturn]] void Echouer(std::string_view quoi, const std::string& detail);

}  // namespace quorvin
