/*
 * Reads and writes the exercise-list file. The header's fields are split on ";", the content is
 * read with formulas taken as expressions, and the written text is the header, the laid-out list
 * and one line per following value. EcrireListe builds the whole text before handing it to
 * RemplacerFichier, and turns an erreur_gene raised while building it into a failure carrying its
 * message.
 */
#include "document/FichierListe.h"

#include "document/DispositionListe.h"
#include "document/ListeExercices.h"
#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Temporaire.h"
#include "core/TexteUtil.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// The next ";"-ended field of the header from `debut`, moved past it; the
// rest of the line for the last one.
struct Champ {
    std::string_view texte;
    bool termine;
};
Champ ChampSuivant(std::string_view ligne, std::size_t& debut) {
    const std::size_t fin = ligne.find(';', debut);
    // With no ";" left, the length stays npos, which takes the rest of the line; debut then moves
    // to the end, so any further field is empty.
    const std::string_view texte = ligne.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
    debut = fin == std::string_view::npos ? ligne.size() : fin + 1;
    return {texte, fin != std::string_view::npos};
}

symbole* SymboleOuRien(std::string_view texte) { return texte.empty() ? nullptr : Symbole(texte); }

}  // namespace

EnteteFichier EnteteDe(std::string_view contenu) {
    // Only the first line counts, up to its first CR or LF.
    const std::string_view ligne = contenu.substr(0, contenu.find_first_of("\r\n"));
    EnteteFichier entete;
    std::size_t debut = ligne.find(';');
    if (debut == std::string_view::npos) return entete;
    ++debut;
    // Example: ";ListeExercices;3;exercice;" gives sorte ListeExercices, the version read from "3"
    // and genre exercice.
    const Champ sorte = ChampSuivant(ligne, debut);
    entete.sorte = SymboleOuRien(sorte.texte);
    // A kind field not ended by ";" has no version after it, and VersionEnCours is then left
    // untouched.
    if (!sorte.termine) return entete;
    const Champ version = ChampSuivant(ligne, debut);
    std::size_t position = 1;
    entete.version = LireEntier(version.texte, position, 0);
    VersionEnCours = entete.version;
    entete.genre = SymboleOuRien(ChampSuivant(ligne, debut).texte);
    return entete;
}

EnteteFichier LireEnteteFichier(std::string_view fichier) {
    std::string contenu;
    if (LireOctetsFichier(fichier, contenu) != LectureOctets::lue) return {};
    return EnteteDe(contenu);
}

liste* LireListe(std::string_view contenu, std::string_view fichier) {
    // Formulas between "<<" and ">>" are read as expressions.
    Temporaire formules(lectureExpressions, true);
    return LireContenu(contenu, fichier, false);
}

std::string TexteFichierListe(std::string_view entete, const Alo* valeurListe, const liste* suite) {
    // Both checks run before any text is built, so a value that would not read back stops the
    // write before it starts.
    VerifierCommentaire(entete);
    VerifierRelisible(valeurListe);
    // Strings are written quoted while `quotes` lives, for the layout and every following value.
    Temporaire quotes(guillemets, 1);
    std::string texte(entete);
    texte += kFinDeLigne;
    for (const std::string& ligne : Disposer(valeurListe)) {
        texte += ligne;
        texte += kFinDeLigne;
    }
    for (const liste* c = suite; c != nullptr; c = c->reste) {
        VerifierRelisible(c->premier);
        texte += Texte(c->premier);
        texte += kFinDeLigne;
    }
    return texte;
}

bool EcrireListe(std::string_view entete, const Alo* valeurListe, const liste* suite, std::string_view fichier,
                 std::string& raison) {
    raison.clear();
    try {
        return RemplacerFichier(fichier, TexteFichierListe(entete, valeurListe, suite), &raison);
    } catch (const erreur_gene& e) {
        raison = e.Message();
        return false;
    }
}

}  // namespace quorvin
