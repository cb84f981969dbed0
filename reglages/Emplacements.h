// Where the program finds its installation and keeps the user's own files,
// and the parts of the start-up that every run shares, with or without
// windows: the directories they give, and the language texts to read.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

struct Emplacements {
    std::string installation;
    std::string utilisateur;
};

// "Le répertoire n'existe pas :" … "The application is not correctly
// installed", around the path: the messages shown before the texts exist
// are bilingual and fixed.
std::string MessageRepertoireAbsent(std::string_view repertoire);
// "Le fichier n'existe pas :" … likewise.
std::string MessageFichierAbsent(std::string_view fichier);

// RepApplication, RepUtilisateur, RepRessources and RepAlgebre; nothing is
// checked.
void PoserRepertoires(const Emplacements& emplacements);

// The default language's texts file, in the resources and in the user's
// directory.
inline constexpr std::string_view kTextesActifs = "Textes.txt";

// The "Textes.txt" to read (the default language's texts): the user's copy
// when there is one, else the installation's.
std::string CheminTextesActifs();
// The texts shown when a key is missing from the default language's:
// "Textes-en.txt", or "Textes-fr.txt" without it.
void ChargerTextesDeSecours();

}  // namespace quorvin
