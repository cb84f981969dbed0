// The program's icon, drawn in "data/icones/quorvin-editeur.svg" and laid
// in the installation's "icones" directory as one PNG image per size.
#pragma once

#include <QIcon>
#include <array>

namespace quorvin {

inline constexpr std::array kTaillesIcone = {16, 32, 48, 64, 128, 256};

// Every size found in the installation (RepApplication); an icon without
// any image when none is there.
QIcon IconeProgramme();

// The icon of every window of the program, those open and those to come.
void PoserIconeProgramme();

}  // namespace quorvin
