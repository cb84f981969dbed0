/*
 * Parses the texts format into a TableTextes. LireTextes splits the content into lines with
 * LigneSuivante, checks the header, and feeds every line, the header included, to a Lecteur. The
 * Lecteur holds one pending entry and stores it in the table when a later line closes it.
 * ChargerTextes reads the file's bytes, warns on failure, and refreshes the table's language state
 * whether or not anything was read.
 */
#include "reglages/FichierTextes.h"

#include <string>

#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"

namespace quorvin {

namespace {

constexpr std::string_view kEntete = "#textes_quorvin=";
constexpr std::string_view kSuite = "<continue>";
constexpr std::string_view kSaut = "<break>";

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view SansBlancsDevant(std::string_view t) {
    while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
    return t;
}

std::string_view SansBlancs(std::string_view t) {
    t = SansBlancsDevant(t);
    while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
    return t;
}

// Every "<break>", in any case, becomes CR.
std::string AvecSauts(std::string_view t) {
    // Matches are found in the lower-case copy, while the bytes kept come from the original:
    // "a<Break>b" gives "a\rb".
    const std::string minuscules = EnMinuscules(t);
    std::string r;
    std::size_t i = 0;
    while (i < t.size()) {
        if (minuscules.compare(i, kSaut.size(), kSaut) == 0) {
            r += '\r';
            i += kSaut.size();
        } else {
            r += t[i++];
        }
    }
    return r;
}

// The next line of `contenu` from `debut`, without its CR LF or LF.
std::string_view LigneSuivante(std::string_view contenu, std::size_t& debut) {
    const std::size_t lf = contenu.find('\n', debut);
    // When there is no LF, the line runs to the end and debut becomes size + 1. This ends the
    // loops in LireTextes, which test debut < size. For example, "ab" from 0 gives "ab" and sets
    // debut to 3.
    const std::size_t fin = lf == std::string_view::npos ? contenu.size() : lf;
    std::string_view ligne = contenu.substr(debut, fin - debut);
    // Drops the CR of a CR LF ending, so both line ends give the same text.
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    debut = fin + 1;
    return ligne;
}

class Lecteur {
public:
    explicit Lecteur(TableTextes& table) : table_(table) {}

    void Lire(std::string_view ligne) {
        ligne = SansBlancsDevant(ligne);
        const std::size_t egal = ligne.find('=');
        // A line opens an entry only when it starts with '#' and contains '='. A line such as
        // "#note" without '=' goes to the last branch and only closes the pending entry.
        if (!ligne.empty() && ligne[0] == '#' && egal != std::string_view::npos) {
            // The previous entry is stored before cle_ and valeur_ are overwritten by the new one.
            Ranger();
            const std::string_view cle = SansBlancs(ligne.substr(1, egal - 1));
            // For "#=x" the previous entry is still stored, but none opens, so the "<continue>"
            // lines that follow are ignored.
            if (cle.empty()) return;
            enCours_ = true;
            cle_ = cle;
            valeur_ = AvecSauts(SansBlancs(ligne.substr(egal + 1)));
        } else if (ligne.starts_with(kSuite)) {
            if (!enCours_) return;
            const std::string_view suite = ligne.substr(kSuite.size());
            // With the value "Bonjour", "<continue>le monde" gives "Bonjour le monde". A suite
            // that already starts with a space adds no extra space, and neither does one after a
            // value ending in CR (a "<break>").
            if (!suite.starts_with(' ') && !valeur_.ends_with('\r')) valeur_ += ' ';
            valeur_ += AvecSauts(suite);
        } else {
            Ranger();
        }
    }

    // Stores the pending entry, if any, and closes it.
    void Ranger() {
        if (!enCours_) return;
        // An empty value is stored as kValeurVide, so a key left blank stays distinct from an
        // absent one; TexteRenseigne reads it back as empty.
        table_.Definir(cle_, valeur_.empty() ? std::string(kValeurVide) : std::move(valeur_));
        enCours_ = false;
    }

private:
    TableTextes& table_;
    // The entry being read: its key and its value so far.
    bool enCours_ = false;
    std::string cle_;
    std::string valeur_;
};

}  // namespace

bool LireTextes(std::string_view contenu, TableTextes& table) {
    std::size_t debut = 0;
    std::string_view premiere;
    while (debut < contenu.size() && premiere.empty()) premiere = SansBlancsDevant(LigneSuivante(contenu, debut));
    if (!premiere.starts_with(kEntete)) return false;
    Lecteur lecteur(table);
    // The header is read as an entry: its key is "textes_quorvin" and its value is whatever
    // follows '='.
    lecteur.Lire(premiere);
    while (debut < contenu.size()) lecteur.Lire(LigneSuivante(contenu, debut));
    // Stores the last entry, which no later line closed.
    lecteur.Ranger();
    return true;
}

bool ChargerTextes(std::string_view chemin, TableTextes& table) {
    const std::string nom = TexteDeChemin(chemin);
    std::string contenu;
    bool lu = false;
    // Any outcome other than lue, including a file that exists but could not be read, gets the "no
    // file" warning.
    if (LireOctetsFichier(chemin, contenu) != LectureOctets::lue) {
        Avertir("pas de fichier " + nom + "\rno file " + nom);
    } else if (!(lu = LireTextes(contenu, table))) {
        Avertir(nom + " n'est pas un fichier de textes\ril ne commence pas par  #textes_quorvin=\r\r" + nom +
                  "is not a file of texts\rit does not begin by  #textes_quorvin=");
    }
    // Runs even after a failure, so the language state matches the table as it now stands.
    table.ActualiserLangue();
    return lu;
}

bool ChargerTextes(std::string_view chemin) { return ChargerTextes(chemin, TextesLangue()); }

}  // namespace quorvin
