// The reader's atoms: tokens (numbers and symbols), dates and times of day.
#include <array>
#include <cstdint>

#include "core/LecteurNotation.h"
#include "core/Nombres.h"
#include "core/NotationJetons.h"
#include "core/atomes.h"

namespace quorvin {

// Scans from pos_ up to the first stopping character. The token's kind then decides whether it is
// read as a whole number, a decimal or a symbol.
Alo* LecteurNotation::Jeton() {
    const std::size_t debut = pos_;
    // Cutting the view at fin_ keeps ArreteJeton from looking at the trailing blanks or the
    // comment beyond the significant end.
    const std::string_view ligne = ligne_.substr(0, fin_);
    while (pos_ < fin_ && !ArreteJeton(ligne, pos_)) ++pos_;
    const std::string_view jeton = ligne.substr(debut, pos_ - debut);
    switch (ClasserJeton(jeton)) {
        case SorteJeton::entier: {
            int64_t n = 0;
            if (!LireEntierJeton(jeton, n)) {
                // Moving pos_ back to the token start makes the error's pointer line point at the
                // start of the number. Erreur does not return, so Entier is reached only on
                // success.
                pos_ = debut;
                Erreur("nombre entier trop grand");
            }
            return Entier(n);
        }
        case SorteJeton::decimal: {
            long double x = 0;
            if (!LireDecimalJeton(jeton, x)) {
                pos_ = debut;
                Erreur("nombre decimal trop grand");
            }
            return Decimal(x);
        }
        case SorteJeton::symbole: break;
    }
    return Symbole(jeton);
}

// "j/m/a", "m/a" or "a" make a date; "h:m" or "h:m:s" a time of day. Each
// number is made of digits and stays within 16 bits.
Alo* LecteurNotation::DateOuMoment(std::string_view texte) {
    std::array<int16_t, 3> nombres{};
    std::size_t compte = 0;
    char separateur = 0;
    std::size_t i = 0;
    for (;;) {
        const std::size_t debut = i;
        int32_t n = 0;
        // The digit loop stops as soon as n passes INT16_MAX, so the int32_t cannot overflow. For
        // "40000", n reaches 40000 and the test on the next line rejects it.
        for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9' && n <= INT16_MAX; ++i)
            n = n * 10 + (texte[i] - '0');
        // A missing number, an oversized one or a fourth number is an error.
        if (i == debut || n > INT16_MAX || compte == nombres.size()) Erreur("date ou moment incorrect");
        nombres[compte++] = static_cast<int16_t>(n);
        if (i == texte.size()) break;
        const char c = texte[i++];
        // Separators cannot be mixed: "1/2:3" is rejected at the ':'.
        if ((c != '/' && c != ':') || (separateur != 0 && c != separateur)) Erreur("date ou moment incorrect");
        separateur = c;
    }
    // Missing parts of a time of day stay 0 from the array's zero initialisation, so "8:30" gives
    // Moment(8, 30, 0).
    if (separateur == ':') return Moment(nombres[0], nombres[1], nombres[2]);
    // A single number is a year, with day and month 0.
    if (compte == 1) return Date(0, 0, nombres[0]);
    if (compte == 2) return Date(0, nombres[0], nombres[1]);
    return Date(nombres[0], nombres[1], nombres[2]);
}

}  // namespace quorvin
