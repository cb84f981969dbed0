// The program's entry.
#pragma once

namespace quorvin {

// Reads the command line; answers --help, --version and a wrong command
// line at once (exit status 2 for the latter); runs the installation check
// for --check-install, the conversion for --convert and the export for
// --export-csv; else starts the program (SequenceDemarrage.h), opens FILE
// when given, and runs its event loop until the main window closes. Answers
// the exit status.
int Demarrer(int argc, char** argv);

}  // namespace quorvin
