// The start-up of the commands that work without any window: the engine's
// steps in their order (engine/PreparationMoteur.h) with, between them, the
// program's settings that need no window toolkit: the directories of the
// installation, the language texts (the default language's when chosen,
// else the fallback texts: no language window opens) and the names of
// files. No font, no window, no QApplication.
#pragma once

#include <cstdio>
#include <functional>

#include "engine/PreparationMoteur.h"

namespace quorvin {

struct Emplacements;

// A command's own set-up before an engine step; it may raise erreur_gene.
using AvantEtapeSansFenetre = std::function<void(EtapeMoteur)>;

// True once every step ran; otherwise the message of the step that could
// not be carried out is written to `erreurs`, in UTF-8, and false. The
// messages of the engine and of the texts files go to `erreurs` too.
// `avant` runs before each engine step, after the settings' own.
// The display texts of the rule system's levels join the language texts;
// the program's start-up runs it too.
void JoindreTextesNiveaux();

bool PreparerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs, const AvantEtapeSansFenetre& avant = {});

}  // namespace quorvin
