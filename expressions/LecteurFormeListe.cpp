// The reader of the prefix list form written by ExpToStrListe: "(" keyword
// operands ")", whole numbers and decimals, one-letter variables, true and
// false. Read with an explicit stack of the open lists, so that no nesting
// overflows the call stack; anything malformed gives null.
#include <limits>
#include <optional>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "expressions/PilesLecteur.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Upper bound of operands for the n-ary keywords; Fermer compares the operand count with it as
// int32_t, so any count passes.
constexpr int32_t kSansLimite = std::numeric_limits<int32_t>::max();

struct MotCle {
    std::string_view texte;
    symbole* operateur;
    int32_t minimum;
    int32_t maximum;
};

// The keyword of a list, with the number of operands it takes.
std::optional<MotCle> ChercherMotCle(std::string_view mot) {
    // Each word is matched whole and exactly against the lowercased keyword, so "open" never
    // matches "openclose" and the order of entries does not matter; each entry gives the exact
    // range of operands Fermer accepts.
    const MotCle mots[] = {
        {"openclose", op::parenthese, 1, 1},    {"open", op::ouvrante, 1, 1},
        {"close", op::fermante, 1, 1},          {"-", op::moins, 1, 1},
        {"sqrt", op::racine, 1, 1},             {"not", op::non, 1, 1},
        {"/", op::diviser, 2, 2},               {":", op::deuxpoints, 2, 2},
        {"^", op::puissance, 2, 2},             {"=", op::egal, 2, 2},
        {"<>", op::different, 2, 2},            {"<", op::inferieur, 2, 2},
        {"<=", op::inferieurOuEgal, 2, 2},      {">", op::superieur, 2, 2},
        {">=", op::superieurOuEgal, 2, 2},      {"with", op::opAvec, 2, 2},
        {"+", op::plus, 2, kSansLimite},        {"*", op::multiplier, 2, kSansLimite},
        {"and", op::et, 2, kSansLimite},        {"or", op::ou, 2, kSansLimite},
    };
    for (const MotCle& m : mots)
        if (m.texte == mot) return m;
    return std::nullopt;
}

bool EstChiffreListe(char c) { return c >= '0' && c <= '9'; }

struct ListeOuverte {
    MotCle mot;
    std::vector<Alo*> operandes;
};

// Reads the trimmed text in one pass: i_ is the read position, ouvertes_ holds the lists opened
// and not yet closed (innermost last), and resultat_ holds the single top-level value; an instance
// reads only once.
class LecteurListe {
public:
    explicit LecteurListe(std::string_view texte) : texte_(Rogner(texte)) {}

    // Null for anything malformed.
    Alo* Lire() {
        while (i_ < texte_.size()) {
            const char c = texte_[i_];
            if (c == ' ') {
                ++i_;
            } else if (resultat_ != nullptr) {
                return nullptr;  // something after the expression
            } else if (c == '(') {
                if (!Ouvrir()) return nullptr;
            } else if (c == ')') {
                if (!Fermer()) return nullptr;
            } else if (Alo* atome = Atome(); atome == nullptr || !Ajouter(atome)) {
                return nullptr;
            }
        }
        // Unclosed lists give null, and so does a text with no value at all, since resultat_ is
        // then still null.
        return ouvertes_.empty() ? resultat_ : nullptr;
    }

private:
    // Here i_ is on "("; the keyword runs from the next character to the next blank or the end, so
    // "(+ 1 2)" gives "+" and a keyword must be followed by a blank. Open lists are capped at
    // kProfondeurLectureMaximale, and i_ stops on the blank for the main loop to skip.
    bool Ouvrir() {
        const std::size_t blanc = texte_.find(' ', i_);
        const std::size_t fin = blanc == std::string_view::npos ? texte_.size() : blanc;
        const auto mot = ChercherMotCle(EnMinuscules(texte_.substr(i_ + 1, fin - i_ - 1)));
        if (!mot || ouvertes_.size() >= static_cast<std::size_t>(kProfondeurLectureMaximale)) return false;
        ouvertes_.push_back({*mot, {}});
        i_ = fin;
        return true;
    }

    bool Fermer() {
        if (ouvertes_.empty()) return false;
        const ListeOuverte liste = std::move(ouvertes_.back());
        ouvertes_.pop_back();
        const auto n = static_cast<int32_t>(liste.operandes.size());
        // The count must lie in the keyword's range: "(/ 1)" has 1 operand against a minimum of 2
        // and gives null.
        if (n < liste.mot.minimum || n > liste.mot.maximum) return false;
        ConstructeurListe arguments;
        for (Alo* a : liste.operandes) arguments.Ajouter(a);
        // Stepping past ")" first lets Ajouter check the character after it, as it does for any
        // other value.
        ++i_;
        return Ajouter(CreerExp(liste.mot.operateur, nullptr, arguments.Resultat()));
    }

    // Places a value read; it must be followed by a blank, ")" or the end.
    bool Ajouter(Alo* valeur) {
        // Rejects a value glued to what follows it, such as "12a" or "(- 1)(- 2)".
        if (i_ < texte_.size() && texte_[i_] != ' ' && texte_[i_] != ')') return false;
        if (ouvertes_.empty()) resultat_ = valeur;
        else ouvertes_.back().operandes.push_back(valeur);
        return true;
    }

    std::string_view Suite(bool (*garder)(char)) {
        const std::size_t debut = i_;
        while (i_ < texte_.size() && garder(texte_[i_])) ++i_;
        return texte_.substr(debut, i_ - debut);
    }

    static bool EstLettreAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    Alo* Nombre(std::string_view chiffres) {
        ConstructeurListe l;
        // Pushes one Chiffre per digit and keeps leading zeros: "007" gives a nat node of three
        // digits.
        for (char c : chiffres) l.Ajouter(Chiffre(c - '0'));
        return CreerExp(op::nat, nullptr, l.Resultat());
    }

    Alo* Atome() {
        const char c = texte_[i_];
        // The first byte of the cp1252 "£", or '?', is read as a variable of that one character.
        if (c == "£"_cp[0] || c == '?') {
            ++i_;
            return CreerVariable(std::string(1, c));
        }
        if (EstLettreAscii(c)) {
            // The whole run of ASCII letters is read and lowercased: TRUE and False are booleans,
            // "X" is the variable "x", and any other word of two or more letters gives null.
            const std::string mot = EnMinuscules(Suite(EstLettreAscii));
            if (mot == "true") return Booleen(sym::vrai);
            if (mot == "false") return Booleen(sym::faux);
            return mot.size() == 1 ? CreerVariable(mot) : nullptr;
        }
        if (!EstChiffreListe(c)) return nullptr;
        Alo* entiere = Nombre(Suite(EstChiffreListe));
        // A decimal needs digits after the point: "3.25" gives a Dec node over the nat nodes of 3
        // and 25, while "3." gives null.
        if (i_ >= texte_.size() || texte_[i_] != '.') return entiere;
        ++i_;
        const std::string_view fraction = Suite(EstChiffreListe);
        return fraction.empty() ? nullptr : CreerExp(op::Dec, nullptr, Liste2(entiere, Nombre(fraction)));
    }

    std::string_view texte_;
    std::size_t i_ = 0;
    std::vector<ListeOuverte> ouvertes_;
    Alo* resultat_ = nullptr;
};

}  // namespace

Alo* LireFormeListe(std::string_view texte) {
    try {
        return LecteurListe(texte).Lire();
    } catch (const erreur_gene&) {
        return nullptr;
    }
}

}  // namespace quorvin
