// The program's command line:
//
//   quorvin-editeur [--root DIR] [--check-install] [--quit-after-start] [--developer] [FILE]
//   quorvin-editeur [--root DIR] --convert IN OUT
//   quorvin-editeur [--root DIR] --export-csv IN OUT
//   quorvin-editeur [--root DIR] --render-boites TEXT OUT
//   quorvin-editeur [--root DIR] --render EXPR OUT [--taille POINTS] [--echange]
//   quorvin-editeur --help | --version
#pragma once

#include <QStringList>
#include <string>

namespace quorvin {

struct OptionsDemarrage {
    enum class Action { programme, verification, conversion, exportationCSV, renduBoites, renduFormule, aide, version, erreur };
    Action action = Action::programme;
    // File names keep the system's encoding (core/FichiersOctets.h).
    // --root: the installation to use instead of the program's own
    // directory, absolute; empty without the option.
    std::string racine;
    // --convert and --export-csv: the exercise-list file to read and the file
    // to write; --render-boites and --render: the text of the boxes or the
    // formula (Windows-1252) and the image to write.
    std::string entree;
    std::string sortie;
    // FILE: the exercise list the main window opens, absolute; empty
    // without it.
    std::string fichier;
    // --render: the font size in points (0: the editors' formula size),
    // and whether the formula is in the interchange form.
    int taille = 0;
    bool echange = false;
    // --quit-after-start: the main window closes as soon as it is shown.
    bool quitterApresDemarrage = false;
    // --developer: the problem list window's menu offers the reasoning
    // window.
    bool developpeur = false;
    // What to print for aide, version and erreur, in UTF-8.
    std::string texte;
};

// Reads the arguments, the program's name first. The application's name and
// version must be set before.
OptionsDemarrage LireLigneDeCommande(const QStringList& arguments);

}  // namespace quorvin
