/*
 * Classifies and reads the tokens of the text notation. ArreteJeton finds where a token stops,
 * ClasserJeton sorts a token by its characters, and LireEntierJeton and LireDecimalJeton turn it
 * into a value. The readers do not check for digits, so they rely on ClasserJeton having accepted
 * the token first. A decimal is built as an integer mantissa divided by a compile-time power of
 * ten.
 */
#include "core/NotationJetons.h"

#include <array>
#include <limits>
#include <string>

namespace quorvin {

namespace {

// Only a minus sign may reach this magnitude, so the range read is -2147483648 to 2147483647.
constexpr int64_t kMaxEntierLu = int64_t{1} << 31;  // magnitude of the least 32-bit value
constexpr uint64_t kMaxPartieEntiere = 1000000000;
constexpr int kEchelleMax = 27;  // every power of ten up to 10^27 is exact in an extended real

// Evaluated at compile time; each product up to 10^27 is exact.
constexpr std::array<long double, kEchelleMax + 1> PuissancesDeDix() {
    std::array<long double, kEchelleMax + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}

constexpr auto kPuissancesDeDix = PuissancesDeDix();

constexpr bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The sign in first place: answers whether it is a minus and moves past it.
bool LireSigne(std::string_view jeton, std::size_t& i) {
    // i is reset first, so the caller's index always starts at the sign or at the first character.
    i = 0;
    if (jeton.empty() || (jeton[0] != '+' && jeton[0] != '-')) return false;
    i = 1;
    return jeton[0] == '-';
}

}  // namespace

std::string_view TexteImbricationTropProfonde() {
    // Built once on first call and kept alive, so the returned view stays valid.
    static const std::string texte =
        "imbrication trop profonde (plus de " + std::to_string(kProfondeurMaximale) + " niveaux)";
    return texte;
}

bool ArreteJeton(std::string_view ligne, std::size_t i) {
    const char c = ligne[i];
    switch (c) {
        case '(': case ')': case '{': case '}': case '[': case ']': case '\'': case '"': return true;
        // Only a doubled angle bracket stops a token: a lone '<', or one at the end of the line,
        // does not.
        case '<': case '>': return i + 1 < ligne.size() && ligne[i + 1] == c;
        // This also stops at the end-of-file character (code 25), which EstBlancNotation does not
        // count as a blank.
        default: return static_cast<unsigned char>(c) <= 32;
    }
}

SorteJeton ClasserJeton(std::string_view jeton) {
    if (jeton == "+" || jeton == "-" || jeton == ".") return SorteJeton::symbole;
    std::size_t i = 0;
    LireSigne(jeton, i);
    int points = 0;
    for (; i < jeton.size(); ++i) {
        if (jeton[i] == '.') ++points;
        else if (!EstChiffre(jeton[i])) return SorteJeton::symbole;
    }
    // Example: "1.2.3" is a symbol, "12" a whole number and "-3.5" a decimal.
    if (points > 1) return SorteJeton::symbole;
    return points == 1 ? SorteJeton::decimal : SorteJeton::entier;
}

bool LireEntierJeton(std::string_view jeton, int64_t& valeur) {
    std::size_t i = 0;
    const bool negatif = LireSigne(jeton, i);
    // An empty token or a lone sign has no digit.
    if (i == jeton.size()) return false;
    int64_t n = 0;
    for (; i < jeton.size(); ++i) {
        n = n * 10 + (jeton[i] - '0');
        // The cap is checked after each digit, so n stays at most 2^31 and n * 10 never overflows.
        if (n > kMaxEntierLu) return false;
    }
    // Example: "2147483648" is refused, while "-2147483648" is read.
    if (!negatif && n == kMaxEntierLu) return false;
    valeur = negatif ? -n : n;
    return true;
}

bool LireDecimalJeton(std::string_view jeton, long double& valeur) {
    std::size_t i = 0;
    const bool negatif = LireSigne(jeton, i);
    uint64_t partieEntiere = 0;
    uint64_t mantisse = 0;
    int echelle = 0;
    bool apresPoint = false;
    // The largest mantissa that can still take one more digit without passing the uint64_t
    // maximum.
    constexpr uint64_t kMantissePleine = (std::numeric_limits<uint64_t>::max() - 9) / 10;
    for (; i < jeton.size(); ++i) {
        if (jeton[i] == '.') {
            apresPoint = true;
            continue;
        }
        const auto chiffre = static_cast<uint64_t>(jeton[i] - '0');
        if (!apresPoint) {
            partieEntiere = partieEntiere * 10 + chiffre;
            // Example: "1000000000.5" is read, but "1000000001" fails.
            if (partieEntiere > kMaxPartieEntiere) return false;
            mantisse = partieEntiere;
        } else if (mantisse <= kMantissePleine && echelle < kEchelleMax) {
            mantisse = mantisse * 10 + chiffre;
            ++echelle;
        }
    }
    // Both operands are exact, so the quotient is correctly rounded.
    const long double v = static_cast<long double>(mantisse) / kPuissancesDeDix[static_cast<std::size_t>(echelle)];
    valeur = negatif ? -v : v;
    return true;
}

}  // namespace quorvin
