/*
 * Adds to the path operations a directory creation that reports its own failure, and a save dialog
 * run through the current responder that updates the caller's directory and name in place.
 */
#include "app/Fichiers.h"

#include <QDir>

#include "app/Codec.h"
#include "app/Dialogues.h"
#include "core/FichiersOctets.h"
#include "reglages/Textes.h"

namespace quorvin {

bool CreerRepertoire(std::string_view repertoire) {
    // An empty path goes straight to the failure message without calling mkpath; mkpath also
    // succeeds when the directory already exists.
    if (!repertoire.empty() && QDir().mkpath(QStringDeChemin(repertoire))) return true;
    Information(TexteDeCle("pas_creation_rep") + " : " + TexteDeChemin(repertoire));
    return false;
}

bool DialogueEnregistrer(std::string_view titre, std::string& repertoire, std::string_view filtre, std::string& nom,
                         std::string_view extension) {
    const std::optional<std::string> choisi = RepondeurCourant().Enregistrer({.titre = std::string(titre),
                                                                              .repertoire = repertoire,
                                                                              .filtre = std::string(filtre),
                                                                              .nom = nom,
                                                                              .extension = std::string(extension)});
    if (!choisi) {
        nom.clear();
        return false;
    }
    // The directory is taken from the chosen path, so a caller that keeps `repertoire` opens its
    // next dialog where the user last saved.
    nom = *choisi;
    repertoire = RepertoireDe(nom);
    return true;
}

}  // namespace quorvin
