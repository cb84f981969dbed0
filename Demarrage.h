// The program's entry.
#pragma once

namespace quorvin {

// Reads the command line; answers --help, --version and a wrong command
// line at once (exit status 2 for the latter); runs the installation check
// for --check-install and the conversion for --convert; else starts the
// program (SequenceDemarrage.h) and runs its event loop until the main
// window closes. Answers the exit status.
int Demarrer(int argc, char** argv);

}  // namespace quorvin
