/*
 * Builds a problem's banner. The statements of the problem's `Section` arguments are gathered into
 * one mixed-text list, with a `NouvelleSection` mark before each one that shows. That list is
 * rendered by an installable function pointer, which defaults to a renderer drawing into a static
 * canvas. `PoserBanniere` stores the image in the editor state, then gives each strip box its
 * height from the reported section tops.
 */
#include "display/BanniereProbleme.h"

#include <algorithm>
#include <string>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "display/EtatEditeur.h"
#include "display/TexteMixte.h"
#include "display/UBoiteDessinTravail.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

// The banner the display renders itself, kept for the strips to copy from.
Canevas& BanniereInterne() {
    // A 1×1 placeholder that each internal render replaces. Every `BanniereRendue` it returns
    // points at this one object, so it shows the latest render.
    static Canevas banniere(1, 1);
    return banniere;
}

BanniereRendue RenduInterne(Alo* texteMixte, int largeur) {
    TexteMixteRendu rendu = RendreTexteMixte(texteMixte, largeur);
    BanniereInterne() = std::move(rendu.image);
    return {&BanniereInterne(), std::move(rendu.hautsSections)};
}

RenduBanniere& RenduInstalle() {
    static RenduBanniere rendu = &RenduInterne;
    return rendu;
}

Alo* ArgumentDe(Alo* e, int k) {
    ExpNonEnt* n = CommeExp(e);
    return n != nullptr ? Nieme(static_cast<liste*>(n->Arguments()), k) : nullptr;
}

// A pointer comparison is enough because symbols are interned.
bool EstSection(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    return n != nullptr && n->Operateur() == Symbole("Section");
}

// Trims spaces, tabs and line ends at both ends: "  ab \n" gives "ab", and an all-blank text gives
// "".
std::string SansBlancsAuxBouts(std::string t) {
    const auto debut = t.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
}

// The elements of a text: a list's, a text with algebra's arguments, or the
// text itself.
template <class F>
void PourChaqueElement(Alo* texte, F&& f) {
    ExpNonEnt* n = CommeExp(texte);
    // A `TexteEtAlgebre` expression gives its argument list, a list gives each of its elements,
    // any other non-null value is passed alone, and null gives nothing.
    Alo* elements = n != nullptr && n->Operateur() == Symbole("TexteEtAlgebre") ? n->Arguments() : texte;
    if (EstListe(elements)) {
        for (Alo* l = elements; l != nullptr; l = Reste(l)) f(Premier(l));
    } else if (elements != nullptr) {
        f(elements);
    }
}

}  // namespace

void InstallerRenduBanniere(RenduBanniere rendu) { RenduInstalle() = rendu != nullptr ? rendu : &RenduInterne; }

bool TexteDeSectionMontre(Alo* texte) {
    std::string mots;
    bool formule = false;
    // Strings add their text, and algebraic texts add the text of their arguments. Any other
    // expression, such as a formula, makes the section show whatever the words are.
    PourChaqueElement(texte, [&](Alo* x) {
        if (EstChaine(x)) mots += TexteAtome(x);
        else if (EstTexteAlgebrique(x)) mots += TexteAtome(CommeExp(x)->Arguments());
        else if (CommeExp(x) != nullptr) formule = true;
    });
    if (formule) return true;
    mots = SansBlancsAuxBouts(std::move(mots));
    return !mots.empty() && mots != TexteLangue("@TexteParDefautVide");
}

Alo* TexteBanniere(Alo* probleme) {
    ConstructeurListe texte;
    ExpNonEnt* p = CommeExp(probleme);
    // Arguments that are not `Section` are skipped, and the walk ends at the first rest that is
    // not a list.
    for (Alo* l = p != nullptr ? p->Arguments() : nullptr; EstListe(l); l = Reste(l)) {
        Alo* section = Premier(l);
        if (!EstSection(section)) continue;
        Alo* enonce = ArgumentDe(section, 1);
        if (!TexteDeSectionMontre(enonce)) continue;
        // There is one mark per shown section, so the renderer's count of section tops is the
        // number of shown sections, which `PoserBanniere` checks against the strips.
        texte.Ajouter(sym::NouvelleSection);
        PourChaqueElement(enonce, [&](Alo* x) { texte.Ajouter(x); });
    }
    return texte.Resultat();
}

void PoserBanniere(Alo* probleme, const std::vector<TBoiteTexteMixteTexteSection*>& bandes) {
    EtatEditeur& editeur = LEditeur();
    const int largeur = editeur.largeurBanniere;
    const BanniereRendue rendu = RenduInstalle()(TexteBanniere(probleme), largeur);
    // The banner is stored, and the old strip tops cleared, even when there are no strips.
    editeur.banniere = rendu.image;
    editeur.hautsBandes.clear();
    if (bandes.empty()) {
        if (AffichageErreurs()) Avertir("incoherence section : texte ");
        return;
    }
    if (rendu.hautsSections.size() != bandes.size() || rendu.image == nullptr)
        LeverErreur("probleme interne inadequation nombre de section de texte");
    const int bas = rendu.image->Hauteur();
    for (std::size_t i = 0; i < bandes.size(); ++i) {
        const int haut = rendu.hautsSections[i];
        // Each strip spans from its section's top to the next section's top, and the last one to
        // the image's bottom. For example, tops {0, 40} in a 100-high image give heights 40 and
        // 60. A negative span is clamped to 0.
        const int suivant = i + 1 < bandes.size() ? rendu.hautsSections[i + 1] : bas;
        TBoiteTexteMixteTexteSection* bande = bandes[i];
        bande->SetLargeur(largeur);
        bande->SetHaut(0);
        bande->SetBas(std::max(suivant - haut, 0));
        const auto section = static_cast<std::size_t>(bande->Section());
        // `hautsBandes` is indexed by the strip's section number, and numbers not seen stay at -1.
        // For example, section 3 in an empty vector resizes it to 4 as {-1, -1, -1, top}.
        if (editeur.hautsBandes.size() <= section) editeur.hautsBandes.resize(section + 1, -1);
        editeur.hautsBandes[section] = haut;
    }
}

}  // namespace quorvin
