/*
 * Reads the two font families and the interface size from the loaded language texts into a
 * PolicesNommees. The struct's own defaults are kept for every other size.
 */
#include "reglages/PolicesNommees.h"

#include <charconv>
#include <string_view>

#include "core/TexteUtil.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

// A positive whole number, or `defaut`.
int Entier(std::string_view texte, int defaut) {
    texte = Rogner(texte);
    int n = 0;
    // The whole trimmed text must parse and be positive: " 12 " gives 12, while "12pt", "0", "-3"
    // and "" all give defaut.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    return erreur == std::errc() && fin == texte.data() + texte.size() && n > 0 ? n : defaut;
}

std::string FamilleDeCle(std::string_view cle, std::string_view defaut) {
    // TexteRenseigne turns a key left blank in the file into an empty string, so a blank key also
    // falls back to the default family.
    const std::string famille(Rogner(TexteRenseigne(cle)));
    return famille.empty() ? std::string(defaut) : famille;
}

}  // namespace

PolicesNommees PolicesDesTextes() {
    PolicesNommees p;
    p.interface = FamilleDeCle("@nom_police", "ms sans serif");
    p.tailleInterface = Entier(TexteDeCleOuVide("@taille_police"), p.tailleInterface);
    p.math = FamilleDeCle("@NomFonteAlg", "Times New Roman");
    return p;
}

}  // namespace quorvin
