// The deepest tree of the expression layer.
//
// The reader builds no tree deeper than kProfondeurLectureMaximale (it
// reports "expression trop profonde (plus de 1000 niveaux)"), and the walks
// that go down a tree by recursion (printing, the order of expressions,
// substitution, rebuilding) refuse a deeper one, built by a program, with
// the same error instead of running out of call stack: each of their levels
// holds a `NiveauDeParcours`.
#pragma once

#include <cstdint>

namespace quorvin {

inline constexpr int32_t kProfondeurLectureMaximale = 1000;

// Raises "expression trop profonde (plus de 1000 niveaux)".
[[noreturn]] void ErreurExpressionTropProfonde();

// One level of a recursive walk over expressions, for the lifetime of the
// object; past kProfondeurLectureMaximale nested levels, the constructor
// raises ErreurExpressionTropProfonde.
class NiveauDeParcours {
public:
    NiveauDeParcours();
    ~NiveauDeParcours();
    NiveauDeParcours(const NiveauDeParcours&) = delete;
    NiveauDeParcours& operator=(const NiveauDeParcours&) = delete;
};

}  // namespace quorvin
