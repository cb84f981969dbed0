#include "expressions/LexiqueOperateurs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/EntreesSorties.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

struct Lexiques {
    std::vector<EntreeLexique> lecture;
    std::vector<EntreeLexique> echange;
    uint64_t version = ~uint64_t{0};  // of the operators they were built from
};

Lexiques& LesLexiques() {
    static auto* lexiques = new Lexiques;
    return *lexiques;
}

// The text of a `lu` field, trimmed; a single letter becomes "_x_".
std::string TexteLu(Alo* champ) {
    std::string texte(Rogner(TexteAtome(champ)));
    const bool lettre = texte.size() == 1 && ((texte[0] >= 'a' && texte[0] <= 'z') || (texte[0] >= 'A' && texte[0] <= 'Z'));
    return lettre ? "_" + texte + "_" : texte;
}

void Construire(Lexiques& l) {
    l.lecture.clear();
    l.echange.clear();
    for (symbole* op : TableOperateurs()) {
        SuivreDescription(op);
        const std::string lu = TexteLu(get_prop(op, sym::lu));
        Alo* champInter = get_prop(op, sym::luInter);
        if (!lu.empty()) {
            l.lecture.push_back({lu, op});
            if (champInter == nullptr) l.echange.push_back({lu, op});
        }
        const std::string luInter(Rogner(TexteAtome(champInter)));
        if (!luInter.empty()) l.echange.push_back({luInter, op});
    }
    const auto plusLong = [](const EntreeLexique& a, const EntreeLexique& b) { return a.texte.size() > b.texte.size(); };
    std::stable_sort(l.lecture.begin(), l.lecture.end(), plusLong);
    std::stable_sort(l.echange.begin(), l.echange.end(), plusLong);
    l.version = VersionOperateurs();
}

const std::vector<EntreeLexique>& TableActive() {
    Lexiques& l = LesLexiques();
    if (l.version != VersionOperateurs()) Construire(l);
    return modeEchange ? l.echange : l.lecture;
}

char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

const EntreeLexique* ChercherOperateurLu(std::string_view texte, std::size_t position) {
    if (position > texte.size()) return nullptr;
    const std::string_view reste = texte.substr(position);
    for (const EntreeLexique& e : TableActive()) {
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
    for (const EntreeLexique& e : TableActive())
        if (avant.ends_with(e.texte)) return &e;
    return nullptr;
}

}  // namespace quorvin
