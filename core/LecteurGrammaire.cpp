// The reader's grammar: values, lists, objects, strings and expressions.
#include <algorithm>

#include "core/Cp1252.h"
#include "core/LecteurNotation.h"
#include "core/Listes.h"
#include "core/NotationJetons.h"
#include "core/Objets.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// The number of characters, counting the opening "<<", of an expression's start that is shown in
// its error context.
constexpr std::size_t kDebutExpressionMontre = 10;

}  // namespace

bool LecteurNotation::LireValeur(Alo*& valeur) {
    // finLue_ is reset on each call. A null value alone cannot signal the end, because a stray ")"
    // at depth 1 also yields null.
    finLue_ = false;
    valeur = Valeur(1);
    return !finLue_;
}

Alo* LecteurNotation::Valeur(int profondeur) {
    SauterBlancs();
    const char c = Car();
    if (c == kFinDeFichier) {
        // The end of the source is only a normal stop at depth 1. Inside a list, object or
        // expression it is an error.
        if (profondeur > 1) ErreurFinInattendue();
        finLue_ = true;
        return nullptr;
    }
    if (profondeur > kProfondeurMaximale) Erreur(TexteImbricationTropProfonde());
    switch (c) {
        // The ")" is consumed and gives a null value. Inside a list, Consommer takes the closing
        // bracket before Valeur is called.
        case ')': ++pos_; return nullptr;
        case '(': return Liste(profondeur);
        case '{': return Objet(profondeur);
        case '[': Erreur("\"[\" en dehors d'un objet");
        case '"': return ChaineEntreGuillemets();
        case '<':
            // A single "<" is not an expression; it falls through to Jeton and is read as a token.
            if (PaireEn(pos_, '<')) return Expression();
            break;
        default: break;
    }
    return Jeton();
}

bool LecteurNotation::Consommer(char c) {
    // SauterBlancsDansConstruction raises at the end of the source, so Consommer never returns
    // false because the end was reached.
    SauterBlancsDansConstruction();
    if (Car() != c) return false;
    ++pos_;
    return true;
}

Alo* LecteurNotation::Liste(int profondeur) {
    const int32_t ligneDebut = numeroLigne_;
    ++pos_;
    ConstructeurListe elements;
    try {
        while (!Consommer(')')) {
            const char c = Car();
            // A closer that belongs to another construct is reported here rather than being read
            // as a token.
            if (c == '}' || c == ']' || PaireEn(pos_, '>')) Erreur("\")\" attendue");
            elements.Ajouter(Valeur(profondeur + 1));
        }
        return elements.Resultat();
    } catch (...) {
        // On error the cells read so far are collected. The first one names the list in the
        // context, and then all of them are released before the rethrow.
        liste* lus = elements.Resultat();
        // Only the innermost construct that failed records a context, because outer ones find it
        // already set.
        if (ContexteAbsent()) {
            NoterContexte("fichier : " + nomSource_ + std::string("\rErreur dans une liste commençant ligne "_cp) +
                          std::to_string(ligneDebut) + "\r(" + (lus != nullptr ? Texte(lus->premier) : "") + " ...");
        }
        Liberer(lus);
        throw;
    }
}

Alo* LecteurNotation::Objet(int profondeur) {
    const int32_t ligneDebut = numeroLigne_;
    ++pos_;
    objet* o = NouvelObjet();
    // Holds the value that has been read but not yet stored in o, so the catch can release it.
    Alo* enCours = nullptr;  // read and not yet stored
    try {
        while (!Consommer('}')) {
            if (!Consommer('[')) Erreur("\"[\" ou \"}\" attendu");
            enCours = Valeur(profondeur + 1);
            symbole* nom = VerifierSymbole("le nom de propriete", enCours);
            enCours = Valeur(profondeur + 1);
            if (!Consommer(']')) Erreur("\"]\" attendu");
            // Once put_prop has stored the value, enCours is cleared so the catch does not release
            // a stored value.
            put_prop(o, enCours, nom);
            enCours = nullptr;
        }
        return o;
    } catch (...) {
        Liberer(enCours);
        if (ContexteAbsent()) {
            const propriete* premiere = o->premierePropriete;
            NoterContexte(std::string("Erreur dans un objet commençant ligne "_cp) + std::to_string(ligneDebut) +
                          "\r{[" + (premiere != nullptr ? Texte(premiere->nom) : "") + " ...");
        }
        throw;
    }
}

Alo* LecteurNotation::ChaineEntreGuillemets() {
    const std::size_t ouverture = pos_;
    std::string texte;
    std::size_t i = pos_ + 1;
    for (;;) {
        // The search for the closing quote is limited to fin_, so a string cannot run onto the
        // next line.
        const std::size_t guillemet = ligne_.substr(0, fin_).find('"', i);
        if (guillemet == std::string_view::npos) {
            // The pointer of the error is placed under the opening quote.
            pos_ = ouverture;
            Erreur("chaine dépassant la fin de la ligne"_cp);
        }
        texte.append(ligne_.substr(i, guillemet - i));
        i = guillemet + 1;
        // A doubled quote stands for one quote and the scan continues: "a""b" reads as a"b.
        if (i < fin_ && ligne_[i] == '"') {
            texte += '"';
            ++i;
            continue;
        }
        break;
    }
    pos_ = i;
    const std::string_view marqueDate = "¤"_cp;
    // A string that starts with the marker is parsed as a date or time of day instead of being
    // kept as a string.
    if (texte.starts_with(marqueDate)) return DateOuMoment(std::string_view(texte).substr(marqueDate.size()));
    return Chaine(texte);
}

Alo* LecteurNotation::Expression() {
    const int32_t ligneDebut = numeroLigne_;
    // The start of the expression is captured before pos_ moves. std::min keeps the copy within
    // fin_.
    const std::string debut(ligne_.substr(pos_, std::min(kDebutExpressionMontre, fin_ - pos_)));
    pos_ += 2;
    std::string texte;
    try {
        for (;;) {
            const std::size_t fermeture = ligne_.substr(0, fin_).find(">>", pos_);
            if (fermeture != std::string_view::npos) {
                texte.append(ligne_.substr(pos_, fermeture - pos_));
                pos_ = fermeture + 2;
                break;
            }
            texte.append(ligne_.substr(pos_, fin_ - pos_));
            // For a string reader LigneSuivante raises, so an expression can span lines only in a
            // file.
            LigneSuivante();
            // At the end of the file, the end-of-file line has no ">>", so the expression is
            // reported as unterminated.
            if (finAtteinte_) Erreur("expression algébrique non terminée"_cp);
        }
        return ValeurExpressionLue(texte);
    } catch (...) {
        if (ContexteAbsent()) {
            NoterContexte(std::string("Erreur dans une expression algébrique commençant ligne "_cp) +
                          std::to_string(ligneDebut) + " : " + debut);
        }
        throw;
    }
}

}  // namespace quorvin
