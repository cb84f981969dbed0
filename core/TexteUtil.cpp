/*
 * Implements the 1-based helpers: searches answer positions from 1 with 0 for none, and the number
 * readers move the caller's position past what they read.
 */
#include "core/TexteUtil.h"

#include <limits>

namespace quorvin {

std::string_view Rogner(std::string_view t) {
    const std::size_t debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    const std::size_t fin = t.find_last_not_of(' ');
    return t.substr(debut, fin - debut + 1);
}

// Digits are grouped from the right: for -1234567 the sign is removed, and the seven digits take a
// blank before indices 1 and 4, giving "-1 234 567".
std::string GrouperChiffres(int64_t n) {
    const bool negatif = n < 0;
    std::string chiffres = std::to_string(n);
    if (negatif) chiffres.erase(0, 1);
    std::string r;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) r += ' ';
        r += chiffres[i];
    }
    return negatif ? "-" + r : r;
}

std::string_view TexteBooleen(bool b) { return b ? "true" : "false"; }

bool CommencePar(std::string_view p, std::string_view t, std::size_t i) {
    // Position 0, or p running past the end of t, answers false; an empty p at t.size()+1 answers
    // true.
    if (i == 0 || i - 1 + p.size() > t.size()) return false;
    const auto majuscule = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t k = 0; k < p.size(); ++k)
        if (majuscule(p[k]) != majuscule(t[i - 1 + k])) return false;
    return true;
}

bool FinitPar(std::string_view s, std::string_view t, std::size_t n) {
    const std::string_view debut = t.substr(0, n);
    return debut.size() >= s.size() && debut.substr(debut.size() - s.size()) == s;
}

std::size_t Chercher(std::string_view p, std::string_view t, std::size_t i) {
    // A start of 0 counts as 1; the 0-based hit is made 1-based, so "b" in "abab" from 3 answers
    // 4.
    if (i == 0) i = 1;
    if (i > t.size() + 1) return 0;
    const std::size_t trouve = t.find(p, i - 1);
    return trouve == std::string_view::npos ? 0 : trouve + 1;
}

std::size_t ChercherArriere(std::string_view p, std::string_view t, std::size_t i) {
    if (i == 0) return 0;
    // The match may begin at index i-1 at the latest, that is at or before position i.
    const std::size_t trouve = t.rfind(p, i - 1);
    return trouve == std::string_view::npos ? 0 : trouve + 1;
}

std::string RemplacerPremier(std::string_view t, std::string_view a, std::string_view b) {
    std::string r(t);
    const std::size_t trouve = a.empty() ? std::string::npos : r.find(a);
    if (trouve != std::string::npos) r.replace(trouve, a.size(), b);
    return r;
}

int32_t LireEntier(std::string_view t, std::size_t& i, int32_t defaut) {
    if (i == 0) i = 1;
    while (i <= t.size() && t[i - 1] == ' ') ++i;
    int64_t valeur = 0;
    bool chiffre = false;
    while (i <= t.size() && t[i - 1] >= '0' && t[i - 1] <= '9') {
        valeur = valeur * 10 + (t[i - 1] - '0');
        // Clamped at each step, so a long run of digits gives the int32 maximum instead of
        // overflowing; no sign is read.
        if (valeur > std::numeric_limits<int32_t>::max()) valeur = std::numeric_limits<int32_t>::max();
        chiffre = true;
        ++i;
    }
    return chiffre ? static_cast<int32_t>(valeur) : defaut;
}

int32_t LireEntierBorne(std::string_view t, std::size_t& i, int32_t defaut, int32_t min, int32_t max) {
    const int32_t n = LireEntier(t, i, defaut);
    return n < min ? min : (n > max ? max : n);
}

}  // namespace quorvin
