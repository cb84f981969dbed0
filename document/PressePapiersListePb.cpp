/*
 * Writes records as notation text with strings quoted for the clipboard, and reads such a text
 * back, where a reading error or a value other than a list gives null.
 */
#include "document/PressePapiersListePb.h"

#include "document/FichierListe.h"
#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/Listes.h"
#include "core/Temporaire.h"

namespace quorvin {

std::string TexteEnregistrements(const liste* enregistrements) {
    Temporaire guillemetsEcrits(guillemets, 1);
    return Texte(enregistrements);
}

liste* EnregistrementsDuTexte(std::string_view texte) {
    try {
        Alo* valeur = Premier(LireListe(texte, ""));
        return EstListe(valeur) ? static_cast<liste*>(valeur) : nullptr;
    } catch (const erreur_gene&) {
        return nullptr;
    }
}

}  // namespace quorvin
