// The banner of a problem: the texts of its sections gathered into one mixed
// text, rendered across the work window, and copied back strip by strip into
// the problem's boxes (`TBoiteTexteMixteTexteSection`).
//
// The rendering is a service: the work window installs its own; until then
// the mixed text is laid out by RendreTexteMixte (TexteMixte.h) into a bitmap
// the display keeps.
#pragma once

#include <vector>

namespace quorvin {

class Alo;
class Canevas;
class TBoiteTexteMixteTexteSection;

// What a rendering of the banner reports: the bitmap it drew on (not owned)
// and the top y of each section's text, in the order of the section marks.
struct BanniereRendue {
    const Canevas* image = nullptr;
    std::vector<int> hautsSections;
};
using RenduBanniere = BanniereRendue (*)(Alo* texteMixte, int largeur);

// Installs the rendering; null puts the display's own back.
void InstallerRenduBanniere(RenduBanniere rendu);

// A section's text shows in the banner unless it is empty or the language
// text "@TexteParDefautVide".
bool TexteDeSectionMontre(Alo* texte);

// The mixed text of the banner: for each section whose text shows, the
// mark `NouvelleSection` then the elements of the text.
Alo* TexteBanniere(Alo* probleme);

// Renders the banner of the problem at the editor's banner width, makes it
// the editor's banner (EtatEditeur.h), and gives each strip box that width and the
// height of its strip: the difference of the successive section tops, the
// last one down to the bottom of the banner. Raises erreur_gene "probleme
// interne inadequation nombre de section de texte" when the rendering
// reports another number of sections than there are strips; with no strip
// at all, only reports "incoherence section : texte ".
void PoserBanniere(Alo* probleme, const std::vector<TBoiteTexteMixteTexteSection*>& bandes);

}  // namespace quorvin
