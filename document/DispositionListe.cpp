/*
 * Lays out a value as lines of text that stay within `kLargeurListe` where they can. `Disposition`
 * holds the finished lines, the line being built and a cache of printed formulas. `Disposer` puts
 * a value's whole text on the current line when it fits, else starts a new indented line for it,
 * else opens the list, record or property and lays out its parts one by one. Between parts it
 * breaks lines only down to nesting level `kNiveauDernieresCoupures`. Properties with no value or
 * an empty string are left out everywhere. `Lignes` hands the lines over once, which uses up the
 * object.
 */
#include "document/DispositionListe.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// The indent of opened parts is capped at half the width, so deep nesting still leaves room on
// each line.
constexpr std::size_t kRetraitMaximal = kLargeurListe / 2;
// Parts nested deeper than this follow one another on the current line and break only when they
// overflow.
constexpr int kNiveauDernieresCoupures = 3;

bool Ecrite(const propriete* r) { return r->valeur != nullptr && !EstChaineVide(r->valeur); }

// Null is the empty list, written "()": an atom here.
bool Atomique(const Alo* v) {
    if (v == nullptr) return true;
    const Genre g = v->genre();
    return g != Genre::liste && g != Genre::objet && g != Genre::propriete;
}

bool Blanche(std::string_view ligne) { return ligne.find_first_not_of(' ') == std::string_view::npos; }

bool ColleApres(char c, std::string_view caracteres) { return caracteres.find(c) != std::string_view::npos; }

class Disposition {
public:
    void Disposer(const Alo* v, int niveau, std::size_t retrait) {
        // A property that is not written produces nothing, not even a separator.
        if (v != nullptr && v->genre() == Genre::propriete && !Ecrite(static_cast<const propriete*>(v))) return;
        const bool atomique = Atomique(v);
        if (ligne_.empty()) ligne_.assign(retrait, ' ');
        // The `'\r'` value means there is no previous character, and it matches none of the
        // opening signs tested below.
        const char dernier = ligne_.empty() ? '\r' : ligne_.back();
        const std::string s = Texte(v);
        // An atom right after an opening `(` or `[` stays on that line even past the width.
        if (ligne_.size() + s.size() <= kLargeurListe || (atomique && (dernier == '(' || dernier == '['))) {
            if (!ligne_.empty() && !ColleApres(dernier, " ([{")) ligne_ += ' ';
            ligne_ += s;
        } else if (atomique || s.size() + retrait <= kLargeurListe) {
            Recommencer(retrait);
            ligne_ += s;
        } else if (v->genre() == Genre::liste) {
            const std::size_t interne = Ouvrir("(", 0);
            bool premier = true;
            for (const liste* c = static_cast<const liste*>(v); c != nullptr; c = c->reste) {
                // Down to that level, each element after the first starts its own line at the
                // inner indent.
                if (!premier && niveau <= kNiveauDernieresCoupures) Recommencer(interne);
                premier = false;
                Disposer(c->premier, niveau + 1, interne);
            }
            ligne_ += ')';
        } else if (v->genre() == Genre::objet) {
            const std::size_t interne = Ouvrir("{", 0);
            bool premier = true;
            for (const propriete* r = static_cast<const objet*>(v)->premierePropriete; r != nullptr;
                 r = r->Suivante()) {
                if (!Ecrite(r)) continue;
                if (!premier && niveau <= kNiveauDernieresCoupures) Recommencer(interne);
                premier = false;
                // A record's properties are laid out at the record's own level, while list
                // elements and property values go one level deeper.
                Disposer(r, niveau, interne);
            }
            ligne_ += '}';
        } else {
            const auto* r = static_cast<const propriete*>(v);
            // With an offset of 1, continuation lines of the value are indented one column past
            // the character after `[`.
            const std::size_t interne = Ouvrir("[", 1);
            ligne_ += Texte(r->nom);
            Disposer(r->valeur, niveau + 1, interne);
            ligne_ += ']';
        }
    }

    std::vector<std::string> Lignes() && {
        if (!Blanche(ligne_)) {
            // When the result has only one line, an empty line is put before it.
            if (lignes_.empty()) lignes_.emplace_back();
            lignes_.push_back(std::move(ligne_));
        }
        return std::move(lignes_);
    }

private:
    // The text as files hold it, without the properties left out. Formulas
    // check that they read back when printed: each is printed once.
    std::string Texte(const Alo* v) {
        std::string texte;
        AjouterTexteDe(v, texte);
        return texte;
    }

    void AjouterTexteDe(const Alo* v, std::string& texte) {
        if (Atomique(v)) {
            if (v == nullptr || v->genre() != Genre::expression) {
                AjouterTexte(v, 1, texte);
                return;
            }
            // The cache is keyed by the expression's address, so a formula met again at an outer
            // level of the walk is printed only once.
            auto [formule, nouvelle] = formules_.try_emplace(v);
            if (nouvelle) AjouterTexte(v, 1, formule->second);
            texte += formule->second;
        } else if (v->genre() == Genre::liste) {
            texte += '(';
            for (const liste* c = static_cast<const liste*>(v); c != nullptr; c = c->reste) {
                // A blank is put between elements but not before the first one.
                if (c != v) texte += ' ';
                AjouterTexteDe(c->premier, texte);
            }
            texte += ')';
        } else if (v->genre() == Genre::objet) {
            texte += '{';
            bool premier = true;
            for (const propriete* r = static_cast<const objet*>(v)->premierePropriete; r != nullptr;
                 r = r->Suivante()) {
                if (!Ecrite(r)) continue;
                if (!premier) texte += ' ';
                premier = false;
                AjouterTexteDe(r, texte);
            }
            texte += '}';
        } else {
            const auto* r = static_cast<const propriete*>(v);
            texte += '[';
            AjouterTexte(r->nom, 1, texte);
            texte += ' ';
            AjouterTexteDe(r->valeur, texte);
            texte += ']';
        }
    }

    // Joins the opening to the line and answers the indent of the parts.
    std::size_t Ouvrir(std::string_view ouverture, std::size_t decalage) {
        if (!ligne_.empty() && !ColleApres(ligne_.back(), " {[(")) ligne_ += ' ';
        ligne_ += ouverture;
        // For example, if the current line is "  x" and the opening is "(", the line becomes "  x
        // (" and its parts are indented by 5 columns.
        return std::min(ligne_.size() + decalage, kRetraitMaximal);
    }

    // Ends the line (when it holds more than blanks) and starts the next one
    // at the indent.
    void Recommencer(std::size_t retrait) {
        // A line holding only blanks is dropped rather than stored.
        if (!Blanche(ligne_)) lignes_.push_back(std::move(ligne_));
        ligne_.assign(retrait, ' ');
    }

    std::vector<std::string> lignes_;
    std::string ligne_;
    std::unordered_map<const Alo*, std::string> formules_;
};

}  // namespace

std::vector<std::string> Disposer(const Alo* valeur) {
    Disposition disposition;
    // The walk starts at nesting level 0 with no indent.
    disposition.Disposer(valeur, 0, 0);
    return std::move(disposition).Lignes();
}

}  // namespace quorvin
