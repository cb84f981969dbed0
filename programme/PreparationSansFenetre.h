// The start-up of the commands that work without any window: the engine's
// steps in their order (engine/PreparationMoteur.h) with, between them, the
// program's settings that need no window toolkit: the directories of the
// installation, the language texts (the default language's when chosen,
// else the fallback texts: no language window opens) and the names of
// files. No font, no window, no QApplication.
#pragma once

#include <cstdio>

namespace quorvin {

struct Emplacements;

// True once every step ran; otherwise the message of the step that could
// not be carried out is written to `erreurs`, in UTF-8, and false. The
// messages of the engine and of the texts files go to `erreurs` too.
bool PreparerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs);

}  // namespace quorvin
