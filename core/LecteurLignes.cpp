// The reader's source and its line treatment.
#include <algorithm>

#include "core/Cp1252.h"
#include "core/LecteurNotation.h"
#include "core/NotationJetons.h"

namespace quorvin {

namespace {

// A one-character line holding kFinDeFichier, used as the current line once the source is
// exhausted.
constexpr std::string_view kLigneFinDeFichier{&kFinDeFichier, 1};

// Blanks and control characters (codes 0 to 32) are not significant. Bytes above 127 are
// significant.
bool EstSignificatif(char c) { return static_cast<unsigned char>(c) > 32; }

void Debrouiller(std::string& ligne) {
    for (char& c : ligne) {
        const int code = static_cast<unsigned char>(c);
        // Only codes 32 to 255 rotate, within those 224 values. With a rotation of 97, code 200
        // reads as 32 + (168 + 97) mod 224 = 73.
        if (code >= 32) c = static_cast<char>(32 + (code - 32 + kRotationBrouillage) % 224);
    }
}

}  // namespace

// ligne_ is a view of texte, so texte must outlive the reader.
LecteurNotation::LecteurNotation(std::string_view texte)
    : nomSource_(kMarqueChaine),
      depuisFichier_(false),
      ligne_(texte),
      numeroLigne_(1),
      canal_(canalErreursLecture, this),
      echange_(modeEchange, modeEchange) {
    while (pos_ < ligne_.size() && !EstSignificatif(ligne_[pos_])) ++pos_;
    fin_ = ligne_.size();
    while (fin_ > pos_ && !EstSignificatif(ligne_[fin_ - 1])) --fin_;
    // A blank text gets the end-of-file line at once, so LireValeur answers false.
    if (pos_ == fin_) {  // a blank text holds no value
        ligne_ = kLigneFinDeFichier;
        pos_ = 0;
        fin_ = 1;
    }
}

LecteurNotation::LecteurNotation(std::string_view contenu, std::string nomFichier)
    : nomSource_(std::move(nomFichier)),
      depuisFichier_(true),
      contenu_(contenu),
      canal_(canalErreursLecture, this),
      echange_(modeEchange, true) {}

void LecteurNotation::LigneSuivante() {
    // A string reader has no further line, so needing one means the value is unfinished.
    if (!depuisFichier_) Erreur("expression inachevée"_cp);
    while (suite_ < contenu_.size()) {
        const std::size_t saut = contenu_.find('\n', suite_);
        const std::size_t finBrute = saut == std::string_view::npos ? contenu_.size() : saut;
        std::string_view brute = contenu_.substr(suite_, finBrute - suite_);
        suite_ = finBrute + 1;
        if (!brute.empty() && brute.back() == '\r') brute.remove_suffix(1);
        // Skipped lines are still counted, so numeroLigne_ matches the line number in the file.
        ++numeroLigne_;
        if (TraiterLigne(brute)) return;
    }
    finAtteinte_ = true;
    ligne_ = kLigneFinDeFichier;
    pos_ = 0;
    fin_ = 1;
}

// Answers false when the line holds nothing significant.
bool LecteurNotation::TraiterLigne(std::string_view brute) {
    tampon_.assign(brute);
    const std::string_view marque = "§~µ"_cp;
    if (brute.substr(0, marque.size()) == marque) {
        // Removes the marker and the character after it; std::min guards a line shorter than that.
        tampon_.erase(0, std::min(tampon_.size(), marque.size() + 1));
        Debrouiller(tampon_);
    }
    std::size_t finScan = tampon_.size();
    bool dansChaine = false;
    for (std::size_t i = 0; i < finScan; ++i) {
        char& c = tampon_[i];
        // Setting finScan ends the loop, so nothing after a comment or character 25 is turned into
        // blanks.
        if (c == kFinDeFichier || (c == ';' && !dansChaine)) {
            finScan = i;
        } else if (static_cast<unsigned char>(c) < 32) {
            c = ' ';
        } else if (c == '"') {
            // Each quote toggles dansChaine, so a doubled quote toggles twice and a ';' inside a
            // string is kept.
            dansChaine = !dansChaine;
        }
    }
    std::size_t debut = 0;
    while (debut < finScan && !EstSignificatif(tampon_[debut])) ++debut;
    while (finScan > debut && !EstSignificatif(tampon_[finScan - 1])) --finScan;
    if (debut == finScan) return false;
    // ligne_ views tampon_, which the next treated line overwrites.
    ligne_ = tampon_;
    pos_ = debut;
    fin_ = finScan;
    return true;
}

void LecteurNotation::SauterBlancs() {
    for (;;) {
        while (pos_ < fin_ && EstBlancNotation(ligne_[pos_])) ++pos_;
        if (pos_ < fin_) return;
        // A line with only blanks left pulls the next one. For a string reader, LigneSuivante
        // raises instead.
        LigneSuivante();
    }
}

void LecteurNotation::SauterBlancsDansConstruction() {
    SauterBlancs();
    // Inside a construct, reaching the end of the source is an error rather than a stop.
    if (Car() == kFinDeFichier) ErreurFinInattendue();
}

}  // namespace quorvin
