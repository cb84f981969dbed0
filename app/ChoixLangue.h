// The choice of the language: the languages the installation offers, the
// user's and the installation's default language, and what choosing one in
// the language choice window `TFicheChoixLangue` does.
//
// "Textes.txt" holds the default language: a copy of one "Textes-xx.txt".
// Making the default permanent replaces it atomically; where the
// installation's directory cannot be written, the copy goes to the user's
// configuration directory, and the user's copy is the one read from then on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Repondeur.h"
#include "reglages/Emplacements.h"

namespace quorvin {

class objet;

inline std::string LangueUtilisateur;  // the language the user chose
inline std::string LangueDefaut;       // the installation's default language

// Every "textes-xx.txt" of the directory (any case, at most 99, in name
// order), with the language's own name: the value of "langue_loc" in that
// file, else of "langue_en", cut at 255 characters; empty when the file
// cannot be read.
std::vector<LangueProposee> LanguesDisponibles(std::string_view repertoire);

// The "Textes-xx.txt" of a language in the resource directory, whatever the
// case of its name; empty when there is none.
std::string FichierDeLangue(std::string_view code);

// Copies the default language's file over "Textes.txt" (nothing when it has
// none). False, with a warning, when neither the installation's nor the
// user's copy could be written; the previous file is then intact.
bool RendreDefautPermanent();

// What the window changes besides the texts: the user's settings object,
// which records the user's language under `Langue`, and the re-captioning
// of the open windows.
struct SuitesChoixLangue {
    objet* reglages = nullptr;
    std::function<void()> retraduire;
};

// Opens the language choice window titled with the text of `cleTitre`:
// "MenuLangueUtilisateur" chooses the user's language (and the default one,
// unless the installation is networked), "Quorvin" the first language at
// start-up, any other key the installation's default language. True when
// the choice was applied.
bool ChoisirLangue(std::string_view cleTitre, const SuitesChoixLangue& suites = {});

}  // namespace quorvin
