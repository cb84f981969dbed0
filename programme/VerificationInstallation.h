// `quorvin-editeur --check-install`: the start-up's checks and loading
// steps without any window, then a report of what was found.
#pragma once

#include <cstdio>

namespace quorvin {

struct Emplacements;

// Runs steps 3 to 12 of the start-up sequence (without windows) with every message
// written to the standard error instead of shown (app/RepondeurConsole.h),
// then writes to `rapport`, in UTF-8, the directories, the workstation mode,
// the language, the number of text keys and of operators, the knowledge
// project with its files and the problem types it defines, the fonts and
// the name of a new list; answers 0, or kCodeArretFatal after the message
// when the operator file leaves undefined an operator formulas are written
// with. A failing step writes its message and stops the process like the
// program would (app/ArretFatal.h).
int VerifierInstallation(const Emplacements& emplacements, std::FILE* rapport);

}  // namespace quorvin
