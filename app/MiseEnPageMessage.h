// The layout of the message window, computed without a window.
//
// The window measures with its fonts and widgets (`Mesures`); the layout
// places the text lines, the title, the input field, the choice list and the
// buttons, and gives the client size:
//
//     W = surface width - 20          the text width
//     h = height("Ap") * 3 / 2        the line pitch
//     y = h * 3 / 2 + 10 with a title, else 10
//     text lines at x = 10, each wrapped at the last space that fits W
//     y = min(y + h / 2, surface height - button height - 10)
//     input field at (10, y), width W            then y += its height + h
//     choice list at (10, y)                     then y += its height + h
//     buttons at y, spread evenly over the client width
//
// Right-justified texts put each line at client width - line width - 10, and
// the choice list against the right edge. All divisions drop the remainder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

struct Mesures {
    int largeurSurface = 0;
    int hauteurSurface = 0;
    int hauteurTexte = 0;                                 // the height of "Ap"
    std::function<int(std::string_view)> largeurTexte{};  // in the text font
    std::function<int(std::string_view)> largeurTitre{};  // in the title font
    int hauteurSaisie = 0;
    int largeurListe = 0;
    int hauteurListe = 0;
    std::vector<int> largeursBoutons{};  // of the buttons shown, in order
    int hauteurBouton = 0;
};

struct Options {
    bool titre = false;
    bool saisie = false;
    bool liste = false;
    bool aDroite = false;  // right-justified texts
};

struct LignePlacee {
    std::string texte{};
    int x = 0;
    int y = 0;
    int largeur = 0;
};

struct Place {
    int x = 0;
    int y = 0;
    int largeur = 0;
};

struct MiseEnPage {
    std::vector<LignePlacee> lignes{};
    Place titre{};   // y = 10, centred
    Place saisie{};  // when shown
    Place liste{};   // when shown
    std::vector<Place> boutons{};
    int largeurClient = 0;
    int hauteurClient = 0;
};

// Splits the message at its line breaks (CR, LF or CR LF) and wraps every
// line wider than `largeur` at the last space where the head fits; a line
// without such a space stays whole, overflowing.
std::vector<std::string> CouperLignes(std::string_view message, int largeur,
                                      const std::function<int(std::string_view)>& largeurTexte);

MiseEnPage MettreEnPage(std::string_view message, std::string_view titre, const Options& options,
                        const Mesures& mesures);

}  // namespace quorvin
