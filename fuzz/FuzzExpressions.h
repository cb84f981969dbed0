// What the fuzz targets of formulas share: the core and the expression layer
// set up once with the installation's operator file, as after start-up, and
// the report of a broken property.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

void PreparerExpressions();
// Writes what went wrong and its detail, then aborts: libFuzzer keeps the input.
[[noreturn]] void Echouer(std::string_view quoi, const std::string& detail);

}  // namespace quorvin
