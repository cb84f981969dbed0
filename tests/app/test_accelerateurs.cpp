/*
 * Tests AttribuerAccelerateurs, which marks one accelerator letter with '&' in each caption that
 * gets a letter. Legendes flattens the result to "indice:legende" so that each case compares one
 * string. The cases show the rules. Each caption takes its first free letter, ignoring case. A
 * caption with no free letter gets a prefix letter taken from z backward. Separators and hidden
 * items get nothing. Each submenu starts with its own set of letters.
 */
#include <gtest/gtest.h>

#include "app/Accelerateurs.h"

namespace quorvin {
namespace {

// Only caption, visibility and index are set; sousMenu and toujours stay at their defaults unless
// a test sets them.
ElementMenu Element(std::string legende, std::size_t indice, bool visible = true) {
    return {.legende = std::move(legende), .visible = visible, .indice = indice};
}

// The captions given, in order, as "indice:legende" joined by "|".
std::string Legendes(const std::vector<ElementMenu>& elements) {
    std::string r;
    for (const LegendeAttribuee& l : AttribuerAccelerateurs(elements))
        r += (r.empty() ? "" : "|") + std::to_string(l.indice) + ":" + l.legende;
    return r;
}

struct CasMenu {
    const char* nom;
    std::vector<ElementMenu> elements;
    std::string attendu;
};

class Accelerateurs : public testing::TestWithParam<CasMenu> {};

TEST_P(Accelerateurs, Attribues) { EXPECT_EQ(Legendes(GetParam().elements), GetParam().attendu); }

// In lettresToutesPrises the items before take O, p and u, and every letter of Pou is among them,
// so Pou gets the prefix "&z ". In depuisZEnArriere, z and y are already taken, so Zy falls to x.
INSTANTIATE_TEST_SUITE_P(
    Menus, Accelerateurs,
    testing::Values(
        CasMenu{"premieresLettres", {Element("Fichier", 0), Element("Edition", 1)}, "0:&Fichier|1:&Edition"},
        CasMenu{"troisFreresMemeInitiale",
                {Element("Ouvrir", 0), Element("Options", 1), Element("Outils", 2)},
                "0:&Ouvrir|1:O&ptions|2:O&utils"},
        CasMenu{"lettresToutesPrises",
                {Element("Ouvrir", 0), Element("Options", 1), Element("Outils", 2), Element("Pou", 3)},
                "0:&Ouvrir|1:O&ptions|2:O&utils|3:&z Pou"},
        CasMenu{"depuisZEnArriere", {Element("z", 0), Element("y", 1), Element("Zy", 2)}, "0:&z|1:&y|2:&x Zy"},
        CasMenu{"ancienneEsperluetteOtee", {Element("&Fichier", 0), Element("F&enetre", 1)}, "0:&Fichier|1:F&enetre"},
        CasMenu{"majusculesCommeMinuscules", {Element("ABC", 0), Element("abc", 1)}, "0:&ABC|1:a&bc"},
        CasMenu{"accentsPasDesLettres", {Element("\xC9t\xE9", 0)}, "0:\xC9&t\xE9"},
        CasMenu{"sansLettre", {Element("123", 0)}, "0:&z 123"},
        CasMenu{"separateursIgnores", {Element("Fichier", 0), Element("-", 1), Element("Fin", 2)}, "0:&Fichier|2:F&in"},
        CasMenu{"cachesIgnores", {Element("Fichier", 0, false), Element("Fin", 1)}, "1:&Fin"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// toujours makes a hidden item still receive a letter; without it Fenetre would be dropped as in
// cachesIgnores.
TEST(Accelerateurs, MenuFenetreTraiteMemeCache) {
    ElementMenu fenetre = Element("Fenetre", 0, false);
    fenetre.toujours = true;
    EXPECT_EQ(Legendes({fenetre, Element("Fin", 1)}), "0:&Fenetre|1:F&in");
}

// Fermer takes F again inside Fichier's submenu, while Format at the top level finds F taken by
// Fichier and gets o.
TEST(Accelerateurs, ChaqueSousMenuASesLettres) {
    ElementMenu fichier = Element("Fichier", 0);
    fichier.sousMenu = {Element("Fermer", 1), Element("Fin", 2)};
    ElementMenu format = Element("Format", 3);
    format.sousMenu = {Element("Fonte", 4)};
    EXPECT_EQ(Legendes({fichier, format}), "0:&Fichier|1:&Fermer|2:F&in|3:F&ormat|4:&Fonte");
}

// Items under a hidden item are dropped with it, so nothing at all is given.
TEST(Accelerateurs, SousMenuDUnElementCacheIgnore) {
    ElementMenu cache = Element("Cache", 0, false);
    cache.sousMenu = {Element("Dedans", 1)};
    EXPECT_EQ(Legendes({cache}), "");
}

}  // namespace
}  // namespace quorvin
