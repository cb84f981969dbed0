// The reader of the text notation.
//
// Design note
// -----------
// A reading is an object: a `LecteurNotation` holds everything one reading
// needs, so a reading started inside another (a builtin reading a file while
// a rule file is read, an expression reader reading a literal) has its own
// state and leaves the outer one intact.
//
//     source       the bytes of a file, or one string (no line treatment)
//     ligne_       the current line after its treatment (file) or the string
//     pos_, fin_   the next character to read, and just past the last
//                  significant one (0-based)
//     numeroLigne_ lines taken from the file so far
//     erreur, contexte  the error that ends the reading, and the construct
//                  (list, object, expression) it was found in
//
// While it lives, the reader is the `CanalErreursLecture` of the process and,
// for a file, turns the interchange flag on; its destructor restores both.
//
// Line treatment (file only, each time a new line is needed): a line starting
// with "§~µ" is unscrambled (see kRotationBrouillage); characters below 32
// become blanks; ";" outside a string starts a comment; character 25 ends the
// line; lines with nothing significant are skipped. At the end of the file
// the line becomes the single character 25.
//
// Grammar, one value at depth d (the top level is 1; parts of a list or an
// object are read at d + 1, at most kProfondeurMaximale):
//
//     valeur  := 25 (end: null at depth 1) | ")" (null) | liste | objet
//              | chaine | "<<" texte ">>" | jeton
//     liste   := "(" valeur* ")"
//     objet   := "{" ( "[" symbole valeur "]" )* "}"     (set with put_prop)
//     chaine  := '"' ( caractère | '""' )* '"'           (on one line;
//                "¤…" is a date "j/m/a" or a time of day "h:m:s")
//     jeton   := up to a blank, a bracket, a quote, an apostrophe, "<<" or
//                ">>": a whole number, a decimal or a symbol (NotationJetons.h)
//
// The text of "<<…>>" may run over several lines, joined without blanks.
// Each construct catches the errors raised inside it: it releases what it
// had read, notes itself as the context of the error when no inner construct
// did, and lets the error go on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Temporaire.h"

namespace quorvin {

class Alo;

// Scrambled lines: after the marker "§~µ" and the character following it,
// every character of code c >= 32 reads as 32 + (c - 32 + kRotationBrouillage)
// mod 224. A scrambling tool writes each character c as
// 32 + (c - 32 + 224 - kRotationBrouillage) mod 224.
inline constexpr int kRotationBrouillage = 97;

class LecteurNotation final : public CanalErreursLecture {
public:
    // The source name of a reading from a string.
    static constexpr std::string_view kMarqueChaine = "#+string+#";

    // A reading of one string, without line treatment.
    explicit LecteurNotation(std::string_view texte);
    // A reading of the bytes of a file (CR LF or LF line ends).
    LecteurNotation(std::string_view contenu, std::string nomFichier);
    ~LecteurNotation() override = default;
    LecteurNotation(const LecteurNotation&) = delete;
    LecteurNotation& operator=(const LecteurNotation&) = delete;

    // Reads the next value at depth 1; false at the end of the source.
    bool LireValeur(Alo*& valeur);
    // Closes the source: the message of an error no longer names it.
    void Fermer() { nomSource_.clear(); }
    // The full message of an error of this reading: the header naming the
    // source, the error text, and the context when there is one.
    std::string MessageComplet(const erreur_gene& e);

    [[noreturn]] void Signaler(std::string message) override;

private:
    // Line treatment (LecteurLignes.cpp).
    void LigneSuivante();
    bool TraiterLigne(std::string_view brute);
    void SauterBlancs();
    void SauterBlancsDansConstruction();
    // Skips blanks inside a construct, then consumes c when it comes next.
    bool Consommer(char c);
    char Car() const { return pos_ < fin_ ? ligne_[pos_] : ' '; }
    bool PaireEn(std::size_t i, char c) const { return i + 1 < fin_ && ligne_[i] == c && ligne_[i + 1] == c; }

    // Grammar (LecteurGrammaire.cpp).
    Alo* Valeur(int profondeur);
    Alo* Liste(int profondeur);
    Alo* Objet(int profondeur);
    Alo* ChaineEntreGuillemets();
    Alo* Expression();
    // Atoms (LecteurAtomes.cpp).
    Alo* Jeton();
    Alo* DateOuMoment(std::string_view texte);

    // Errors (LecteurErreurs.cpp).
    [[noreturn]] void Erreur(std::string_view message);
    [[noreturn]] void ErreurFinInattendue();
    // The message followed, for a file, by the current line and a pointer
    // line under the next character to read.
    std::string AvecLigne(std::string message) const;
    bool ContexteAbsent() const { return contexteErreur_.empty(); }
    void NoterContexte(std::string contexte);

    std::string nomSource_;
    bool depuisFichier_;
    std::string_view contenu_;
    std::size_t suite_ = 0;  // start of the next line of the file
    std::string tampon_;     // the current line of a file, treated
    std::string_view ligne_;
    std::size_t pos_ = 0;
    std::size_t fin_ = 0;
    int32_t numeroLigne_ = 0;
    bool finAtteinte_ = false;  // the end-of-file line is current
    bool finLue_ = false;       // a value at depth 1 met the end
    std::string texteErreur_;   // the last error raised through the reader
    std::string contexteErreur_;
    Temporaire<CanalErreursLecture*> canal_;
    Temporaire<bool> echange_;
};

}  // namespace quorvin
