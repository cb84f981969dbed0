/*
 * Walks the menu tree depth first; each call of Attribuer owns one bitset, so letters are shared
 * within a level only. Each kept caption loses its first "&" and gains one, and is recorded with
 * its index.
 */
#include "app/Accelerateurs.h"

#include <bitset>

namespace quorvin {

namespace {

constexpr int kLettres = 26;

int Lettre(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Only the ASCII letters count, upper and lower case alike, so "Fichier" and "fermer" compete
    // for f.
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

std::string AvecAccelerateur(std::string legende, std::bitset<kLettres>& utilisees) {
    const std::size_t esperluette = legende.find('&');
    if (esperluette != std::string::npos) legende.erase(esperluette, 1);
    for (std::size_t i = 0; i < legende.size(); ++i) {
        const int lettre = Lettre(legende[i]);
        if (lettre < 0 || utilisees[lettre]) continue;
        utilisees.set(lettre);
        // For example, with f already used, "Fichier" becomes "F&ichier".
        return legende.insert(i, 1, '&');
    }
    // The fallback letters run from z downwards; when all 26 are used, the caption is answered
    // without any "&".
    for (int lettre = kLettres - 1; lettre >= 0; --lettre) {
        if (utilisees[lettre]) continue;
        utilisees.set(lettre);
        return std::string("&") + static_cast<char>('a' + lettre) + " " + legende;
    }
    return legende;
}

void Attribuer(const std::vector<ElementMenu>& elements, std::vector<LegendeAttribuee>& resultat) {
    std::bitset<kLettres> utilisees;
    for (const ElementMenu& e : elements) {
        // A skipped item's submenu is skipped as well.
        if ((!e.visible && !e.toujours) || e.legende == "-") continue;
        resultat.push_back({e.indice, AvecAccelerateur(e.legende, utilisees)});
        Attribuer(e.sousMenu, resultat);
    }
}

}  // namespace

std::vector<LegendeAttribuee> AttribuerAccelerateurs(const std::vector<ElementMenu>& elements) {
    std::vector<LegendeAttribuee> resultat;
    Attribuer(elements, resultat);
    return resultat;
}

}  // namespace quorvin
