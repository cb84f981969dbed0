// Opening and saving an exercise list as the list window does, without any
// window: the window shows the message answered and keeps the flags.
//
// Values made here live until the next purge; the window purges before
// opening another list (reading a file never touches the list open).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/ListeExercices.h"

namespace quorvin {

class liste;
class objet;

enum class IssueOuverture {
    ouverte,
    autreSorte,  // the header names another sort of file: an information box
    illisible,   // missing, unreadable, malformed or not convertible: a warning box
};

struct ListeOuverte {
    IssueOuverture issue = IssueOuverture::illisible;
    // A new list object, when opened.
    objet* liste = nullptr;
    // The header's version (also VersionEnCours).
    int32_t version = 0;
    // Read from a version-1 file and converted: the window shows
    // "ConversionProbleme" and marks the list modified.
    bool convertie = false;
    // The list carries its own preferences; `preferences` holds the values
    // that follow it in its file, to be written again when it is saved.
    bool avecPreferences = false;
    class liste* preferences = nullptr;
    // What to show when not opened: "K_MsgListeExercices", or
    // "K_Erreur_Ouverture_Fichier" with the file name, then the reason.
    std::string message;
};

// Reads the file into a new list object. A version-1 file is converted and
// its execution mode `exercice` becomes `Entrainement`.
ListeOuverte OuvrirListe(std::string_view fichier);
// The same for the content of the file named `fichier`.
ListeOuverte OuvrirContenu(std::string_view contenu, std::string_view fichier);

enum class IssueEnregistrement {
    enregistree,
    dureeTropCourte,  // test mode under one minute: nothing written, focus to the duration
    echec,            // nothing replaced: the previous file is intact
};

struct ListeEnregistree {
    IssueEnregistrement issue = IssueEnregistrement::echec;
    // What to show unless saved: "InfoDureeTestPositive" in an information
    // box, or "K_Erreur_Enregistrement_Fichier" with the file name, then the
    // reason, in a warning box.
    std::string message;
};

// "K_Erreur_Enregistrement_Fichier" with the file name, then the reason on a
// line of its own when there is one.
std::string MessageEnregistrementImpossible(std::string_view fichier, std::string_view raison);

// Saves the list: `items` (exercises and problems in the grid's order)
// becomes its `Exercices`, the window's fields are copied in, and the file
// is written with the preference copies: those of the preference objects
// when there are any (the list is then marked as carrying them), else
// `preferencesLues`. The file is replaced only when everything was written.
ListeEnregistree EnregistrerListe(objet* liste, class liste* items, const ChampsListe& champs,
                                  const class liste* preferencesLues, std::string_view fichier);

// The list written as it stands, with the preference copies as above: what
// the conversion of a file writes, its mode and duration untouched.
ListeEnregistree EcrireListeTelleQuelle(objet* liste, const class liste* preferencesLues, std::string_view fichier);

}  // namespace quorvin
