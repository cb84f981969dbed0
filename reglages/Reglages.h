// The program's global settings: set once by the start-up, read everywhere.
//
// Texts are Windows-1252 bytes; directories keep the system's encoding, are
// absolute and never end with a separator (Fichiers.h says how paths are
// written).
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// The identifier of this build: the editor.
inline constexpr std::string_view IdentiteProduit = "QuorvinEditor";

// Directories and files of the installation and of the user.
inline std::string RepApplication;        // the installation: the program's directory, or --root
inline std::string RepRessources;         // its "Ressources": texts and paths files
inline std::string RepAlgebre;            // its "algebre": definitions and preferences
inline std::string RepPreferences;        // where preference files are looked for; RepAlgebre at start
inline std::string RepClasses;            // "RepertoireClasses" of the paths file
inline std::string RepProfs;              // "RepertoireProfs"
inline std::string RepExercices;          // "RepertoireExercices"; the last list's directory
inline std::string FichierEtablissement;  // RepClasses + "/Etablissement.zud"
inline std::string RepUtilisateur;        // the user's configuration directory
inline char ModePoste = 'M';              // 'S' when the establishment file exists (networked), else 'M'

// How texts are laid out: right-justified ("@JustificationTextes" is
// "droite") and written right to left ("@SensEcriture" is "droiteagauche").
inline bool JustificationADroite = false;
inline bool EcritureDroiteAGauche = false;

// The names of files: the prefix of a new list's name, and the extension and
// dialog filter label of exercise lists, scenarios and knowledge files.
inline std::string NomSansTitre;  // "SansNom"
inline std::string ExtensionExo;  // "@ExtensionExo"
inline std::string FeuilleExo;    // "FeuilleExo"
inline std::string ExtensionSce;  // "@ExtensionSce"
inline std::string FeuilleSce;    // "FeuilleSce"
inline std::string ExtensionZud;  // "@ExtensionZud"
inline std::string FeuilleZud;    // "FeuilleZud"

// Reads the names of files from the language texts.
void LireNomsDeFichiers();

}  // namespace quorvin
