// The display's tables and their set-up.
//
// - The scratch bitmap: one off-screen bitmap shared by every box; a leaf
//   renders itself into its top-left corner and measures or copies from
//   there. It grows when a box needs more room.
// - The glyph metrics cache (CacheCaracteres.h), rebuilt when the fonts
//   change.
// - The eight preset blanks, permanent, children of many containers.
// - The operator `boite` of every box, marked `nonUnique`.
// - Its part of the expression layer's table of services
//   (core/ServicesExpressions.h): boxes are expression nodes, purged after
//   the expression layer's own and counted in the memory report.
//
// The display sits above the engine and its window-free set-up:
// `PreparerAffichage` sets its tables up once, after the engine's
// expression step and once the toolkit's application object exists, from
// the program's start-up sequence and from the fixtures of tests, benchmarks
// and fuzz targets; `InstallerPolicesAffichage` changes the fonts.
#pragma once

#include "display/PolicesAffichage.h"

class QGuiApplication;

namespace quorvin {

class Canevas;
class TBoite;

// For what draws without a window (tests, benchmarks, fuzz targets): the
// toolkit's application object on the offscreen platform, made on the first
// call; the same one after. The caller may delete it at its end.
QGuiApplication* ApplicationSansFenetre();

void PreparerAffichage(const ReglagesPolices& polices = {});

// New fonts: the cache is emptied and, once the display is set up, filled
// again with "a", "i", "b" in the formula font and "aa", "ll" in the text
// font.
void InstallerPolicesAffichage(const ReglagesPolices& polices);

// Raise erreur_gene when the display is not set up.
Canevas& BitmapTravail();
// The preset blank of that size: (10, 100, 50), (10, 30, 20), (50, 15, 10),
// (10, 15, 10), (4, 3, 3) (the standard empty content), (10, 5, 5), (10, 3, 2).
TBoite* Blanc(int largeur, int haut, int bas);
// The standard empty content, 4 wide, 3 up and 3 down.
TBoite* BlancVide();

}  // namespace quorvin
