// The rule system's services to the algebra (algebra/ServicesRegles.h)
// until the interpreter of rules and methods exists: every method answers
// the failure value, as a method that fails does.
#pragma once

namespace quorvin {

void InstallerReglesSansInterpreteur();

}  // namespace quorvin
