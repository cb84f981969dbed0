// Writing values into files: EcrireFichier and AjouterAuFichier.
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/Objets.h"
#include "core/Temporaire.h"

namespace quorvin {

namespace {

// A null header gives an empty first line; a header that is neither blank nor a comment line
// raises before any file is touched.
std::string TexteEntete(const Alo* entete) {
    std::string texte;
    if (entete != nullptr) entete->ToStr(0, texte);
    VerifierCommentaire(texte);
    return texte;
}

}  // namespace

std::string TexteFichierNotation(const Alo* entete, const Alo* valeur) {
    std::string texte = TexteEntete(entete);
    texte += kFinDeLigne;
    if (EstObjet(valeur)) AjouterDispositionObjet(texte, valeur);
    else AjouterDispositionValeur(texte, valeur);
    return texte;
}

bool EcrireFichier(const Alo* entete, const Alo* valeur, std::string_view fichier) {
    return RemplacerFichier(fichier, TexteFichierNotation(entete, valeur));
}

// A missing file is written whole through RemplacerFichier, with an empty first line. An existing
// one gets the value's plain Texte, uncut, appended in place by AjouterLigneAuFichier after the
// check. An error while testing existence counts as a missing file.
bool AjouterAuFichier(const Alo* valeur, std::string_view fichier) {
    std::error_code erreur;
    if (!std::filesystem::exists(CheminFichier(fichier), erreur)) {
        std::string texte(kFinDeLigne);
        AjouterDispositionValeur(texte, valeur);
        return RemplacerFichier(fichier, texte);
    }
    Temporaire quotes(guillemets, 1);
    VerifierRelisible(valeur);
    return AjouterLigneAuFichier(fichier, Texte(valeur));
}

}  // namespace quorvin
