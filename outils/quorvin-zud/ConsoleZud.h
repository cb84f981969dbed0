// `quorvin-zud`: the knowledge authors' console, without a window.
//
//   quorvin-zud [--root DIR] PROJECT.psi [--classe C]... [--enregistrer OBJ FILE]...
//
// Sets the engine up with the operator file of the installation (DIR, by
// default the directory of the program's file), then loads the project as
// the user's choice in place of the installation's own, printing the lines the
// reasoning window would show; then lists the instances of each class C with
// their properties in the notation, and saves the hierarchy of each OBJ in
// FILE. Exit status: 0 when everything was done, 1 when the load counted a
// problem or a listing or a save failed, 2 for a wrong command line.
#pragma once

#include <cstdio>

namespace quorvin {

int ExecuterConsoleZud(int argc, char** argv, std::FILE* sortie, std::FILE* erreurs);

}  // namespace quorvin
