/*
 * Builds, caches and searches the two lexical tables of operator texts, taken from the operator
 * table in definition order. TableActive rebuilds both tables whenever VersionOperateurs differs
 * from the version they were built at, then picks one by modeEchange; every lookup goes through
 * it. Entries are sorted longest first. For each uppercased first byte, each table keeps the
 * indices of the entries that begin with it, so a forward lookup tries only those.
 */
#include "expressions/LexiqueOperateurs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/EntreesSorties.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Goes through unsigned char, so bytes above 127 index slots 128 to 255 rather than a negative
// slot.
std::size_t Initiale(char c) { return static_cast<unsigned char>(MajusculeAscii(c)); }

// A table, and for each initial (in upper case) the numbers of its entries
// that begin with it, in the table's order: only they can match a text that
// begins with it (no entry is empty).
struct Lexique {
    std::vector<EntreeLexique> entrees;
    std::array<std::vector<std::size_t>, 256> parInitiale;

    void Indexer() {
        for (auto& numeros : parInitiale) numeros.clear();
        // Indices are pushed in table order, so the first match found is the longest; texte[0]
        // exists because Construire adds no empty text.
        for (std::size_t i = 0; i < entrees.size(); ++i) parInitiale[Initiale(entrees[i].texte[0])].push_back(i);
    }
};

struct Lexiques {
    Lexique lecture;
    Lexique echange;
    uint64_t version = ~uint64_t{0};  // of the operators they were built from
};

Lexiques& LesLexiques() {
    static auto* lexiques = new Lexiques;
    return *lexiques;
}

// The text of a `lu` field, trimmed; a single letter becomes "_x_".
std::string TexteLu(Alo* champ) {
    std::string texte(Rogner(TexteAtome(champ)));
    // Only a lone ASCII letter is wrapped: "x" gives "_x_", while "ln" stays as it is.
    const bool lettre = texte.size() == 1 && ((texte[0] >= 'a' && texte[0] <= 'z') || (texte[0] >= 'A' && texte[0] <= 'Z'));
    return lettre ? "_" + texte + "_" : texte;
}

void Construire(Lexiques& l) {
    std::vector<EntreeLexique>& lecture = l.lecture.entrees;
    std::vector<EntreeLexique>& echange = l.echange.entrees;
    lecture.clear();
    echange.clear();
    for (symbole* op : TableOperateurs()) {
        SuivreDescription(op);
        const std::string lu = TexteLu(get_prop(op, sym::lu));
        Alo* champInter = get_prop(op, sym::luInter);
        if (!lu.empty()) {
            lecture.push_back({lu, op});
            // The interchange table gets the lu text only when the operator has no luInter field;
            // the luInter text is added trimmed but without the one-letter wrapping.
            if (champInter == nullptr) echange.push_back({lu, op});
        }
        const std::string luInter(Rogner(TexteAtome(champInter)));
        if (!luInter.empty()) echange.push_back({luInter, op});
    }
    const auto plusLong = [](const EntreeLexique& a, const EntreeLexique& b) { return a.texte.size() > b.texte.size(); };
    // The sort is stable, so among texts of equal length the operator defined first stays first
    // and wins.
    std::stable_sort(lecture.begin(), lecture.end(), plusLong);
    std::stable_sort(echange.begin(), echange.end(), plusLong);
    l.lecture.Indexer();
    l.echange.Indexer();
    l.version = VersionOperateurs();
}

const Lexique& TableActive() {
    Lexiques& l = LesLexiques();
    if (l.version != VersionOperateurs()) Construire(l);
    return modeEchange ? l.echange : l.lecture;
}

}  // namespace

const EntreeLexique* ChercherOperateurLu(std::string_view texte, std::size_t position) {
    if (position > texte.size()) return nullptr;
    const std::string_view reste = texte.substr(position);
    if (reste.empty()) return nullptr;
    const Lexique& lexique = TableActive();
    // For "a<=b" at position 1, the entries starting with "<" are tried longest first, so "<=" is
    // found before "<".
    for (std::size_t i : lexique.parInitiale[Initiale(reste[0])]) {
        const EntreeLexique& e = lexique.entrees[i];
        if (e.texte.size() > reste.size()) continue;
        if (std::equal(e.texte.begin(), e.texte.end(), reste.begin(),
                       [](char a, char b) { return MajusculeAscii(a) == MajusculeAscii(b); }))
            return &e;
    }
    return nullptr;
}

const EntreeLexique* ChercherOperateurLuAvant(std::string_view texte, std::size_t position) {
    if (position > texte.size()) return nullptr;
    const std::string_view avant = texte.substr(0, position);
    // A full scan, longest text first, comparing bytes exactly.
    for (const EntreeLexique& e : TableActive().entrees)
        if (avant.ends_with(e.texte)) return &e;
    return nullptr;
}

}  // namespace quorvin
