// quorvin-calcul, the algebra engine without a window:
//
//   quorvin-calcul [--root DIR] [--echange] COMMAND ARGUMENT...
//   quorvin-calcul [--root DIR] [--echange] --lot FILE|-
//   quorvin-calcul --help
//
// Exit status: 0 on success; 1 when the installation cannot set the engine
// up, or for a negative verdict (equiv: non); 2 for a wrong command line or
// an input the reader refuses (its own message on the error stream). In a
// batch run a line that cannot run gives an error result on its line and
// the run goes on.
#pragma once

namespace quorvin {

int LancerCalcul(int argc, char** argv);

}  // namespace quorvin
