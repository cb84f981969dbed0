/*
 * Builds the name of a new list by reading the numbers written after NomSansTitre in the window
 * captions and taking the next one.
 */
#include "app/TitreSansTitre.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "app/Codec.h"
#include "reglages/Reglages.h"

namespace quorvin {

namespace {

// Nine digits stay below 2^31, so the number cannot overflow an int.
constexpr int kChiffresLus = 9;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The number written just after the first `prefixe` of the caption; -1 when
// the caption does not hold it.
int NumeroApres(std::string_view legende, std::string_view prefixe) {
    // Only the first occurrence in a caption counts; a later one is ignored.
    const std::size_t position = legende.find(prefixe);
    if (position == std::string_view::npos) return -1;
    int numero = 0;
    std::size_t i = position + prefixe.size();
    // Reading stops at the first non-digit: the prefix followed by "12b" gives 12, followed by
    // ".exo" gives 0.
    for (int lus = 0; lus < kChiffresLus && i < legende.size() && EstChiffre(legende[i]); ++lus, ++i)
        numero = numero * 10 + (legende[i] - '0');
    return numero;
}

}  // namespace

int NumeroSansTitre(const std::vector<std::string>& legendes, std::string_view prefixe) {
    int plusGrand = 0;
    // An empty prefix would match at position 0 of every caption, so it is skipped.
    if (!prefixe.empty())
        for (const std::string& legende : legendes) plusGrand = std::max(plusGrand, NumeroApres(legende, prefixe));
    // Captions holding 2 and 5 give 6; none holding the prefix give 1.
    return plusGrand + 1;
}

std::string TitreSansTitre() {
    std::vector<std::string> legendes;
    for (const QWidget* fenetre : QApplication::topLevelWidgets())
        legendes.push_back(DepuisQString(fenetre->windowTitle()));
    return NomSansTitre + std::to_string(NumeroSansTitre(legendes, NomSansTitre)) + ExtensionExo;
}

}  // namespace quorvin
