/*
 * Quotes and unquotes text atoms. TexteChaineExp doubles each inner double quote and wraps the
 * text in quotes. LireChaineExp scans to the first lone quote. In interchange mode,
 * TraiterChevrons escapes the content before quoting it and unescapes it after reading.
 */
#include "expressions/ChainesExp.h"

namespace quorvin {

namespace {

constexpr char kEchappement = '\\';

// The length of the run of escape characters starting at i.
std::size_t LongueurSuite(std::string_view t, std::size_t i) {
    std::size_t j = i;
    while (j < t.size() && t[j] == kEchappement) ++j;
    return j - i;
}

// Interchange mode, writing (`echapper`): no ">>" left, each run of escape
// characters before a ">" doubled; reading: those runs halved.
std::string TraiterChevrons(std::string_view texte, bool echapper) {
    std::string r;
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t suite = LongueurSuite(texte, i);
        if (suite > 0) {
            const bool avantChevron = i + suite < texte.size() && texte[i + suite] == '>';
            // A run of "\" before ">" doubles when writing and halves when reading; one before
            // "a\>" becomes two, and two read back as one. A run elsewhere is copied unchanged.
            r.append(!avantChevron ? suite : echapper ? 2 * suite : suite / 2, kEchappement);
            i += suite;
            continue;
        }
        // ">>" is written ">\>"; on reading, that run of one before ">" halves to zero, giving
        // ">>" back.
        if (echapper && texte[i] == '>' && i > 0 && texte[i - 1] == '>') r += kEchappement;
        r += texte[i++];
    }
    return r;
}

}  // namespace

std::string TexteChaineExp(std::string_view texte, bool echange) {
    const std::string contenu = echange ? TraiterChevrons(texte, true) : std::string(texte);
    std::string r = "\"";
    for (char c : contenu) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

bool LireChaineExp(std::string_view texte, std::size_t debut, bool echange, std::string& lu, std::size_t& fin) {
    std::string contenu;
    std::size_t i = debut + 1;
    for (;;) {
        const std::size_t guillemet = texte.find('"', i);
        if (guillemet == std::string_view::npos) return false;
        contenu.append(texte.substr(i, guillemet - i));
        i = guillemet + 1;
        // A doubled quote stands for one quote and the scan goes on; a lone quote ends the string,
        // and fin points just past it.
        if (i < texte.size() && texte[i] == '"') {
            contenu += '"';
            ++i;
            continue;
        }
        break;
    }
    lu = echange ? TraiterChevrons(contenu, false) : contenu;
    fin = i;
    return true;
}

}  // namespace quorvin
