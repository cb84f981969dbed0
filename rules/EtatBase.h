// The knowledge base's process-wide state besides the objects themselves,
// which live in the property lists of their names: the declared names, the
// global macros, the current project, the ECR names and the last progress
// text. A load that is undone puts a copy of it back (Transaction.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvin {

class liste;
class symbole;

enum class SorteDeclaree : uint8_t { propriete, objet };

struct EtatBase {
    // The declared names in their order of declaration: the kernel's
    // properties, then every property descriptor a file declares; the root
    // class, then every other object a file declares.
    std::vector<symbole*> proprietesDeclarees;
    std::vector<symbole*> objetsDeclares;
    std::unordered_map<const symbole*, SorteDeclaree> sortes;
    // The names the project gave a `MacroGlobale`.
    std::vector<symbole*> macrosGlobales;
    // The current project: its name (the file's name without directory nor
    // extension, empty before the first project), its path, its ordinary
    // files and its patterns ("*" and a text), as the project lists them.
    std::string nomProjet;
    std::string cheminProjet;
    std::vector<std::string> fichiersProjet;
    std::vector<std::string> motifsProjet;
    // The names used as keys of the level objects, sorted; the first is the
    // current ECR (null without any).
    std::vector<symbole*> nomsECR;
    symbole* ecrCourant = nullptr;
    // The text of the loading step under way (kept, not shown).
    std::string progression;
};

EtatBase& Base();

std::optional<SorteDeclaree> SorteDeclareeDe(const symbole* nom);
// Appends the name to the declared properties or objects when it is new.
void Declarer(symbole* nom, SorteDeclaree sorte);
// The declared property names as a list, for the property check.
liste* ListeProprietesDeclarees();

}  // namespace quorvin
