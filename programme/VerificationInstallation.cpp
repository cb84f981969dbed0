#include "programme/VerificationInstallation.h"

#include <QFont>
#include <string>

#include "app/Codec.h"
#include "app/Police.h"
#include "app/Reglages.h"
#include "app/RepondeurConsole.h"
#include "app/Textes.h"
#include "app/TitreSansTitre.h"
#include "expressions/Operateurs.h"
#include "programme/SequenceDemarrage.h"

namespace quorvin {

namespace {

void Ligne(std::FILE* rapport, const char* etiquette, std::string_view valeur) {
    std::fprintf(rapport, "%-18s %s\n", etiquette, TexteTerminal(valeur).c_str());
}

std::string Police(const QFont& police) {
    return DepuisQString(police.family()) + ", " + std::to_string(police.pointSize());
}

}  // namespace

int VerifierInstallation(const Emplacements& emplacements, std::FILE* rapport) {
    RepondeurConsole console;
    Repondeur* precedent = InstallerRepondeur(&console);
    PreparerNoyauEtFichiers(emplacements);
    ChargerDefinitionsOperateurs();
    PreparerTables();
    InstallerRepondeur(precedent);

    const PolicesPartagees& polices = Polices();
    std::fprintf(rapport, "%s: installation checked\n", std::string(IdentiteProduit).c_str());
    Ligne(rapport, "installation:", RepApplication);
    Ligne(rapport, "resources:", RepRessources);
    Ligne(rapport, "algebra:", RepAlgebre);
    Ligne(rapport, "classes:", RepClasses);
    Ligne(rapport, "teachers:", RepProfs);
    Ligne(rapport, "exercises:", RepExercices);
    Ligne(rapport, "user files:", RepUtilisateur);
    Ligne(rapport, "workstation mode:", std::string(1, ModePoste));
    Ligne(rapport, "language:", CodeLangue());
    Ligne(rapport, "text keys:", std::to_string(TextesLangue().Nombre()));
    Ligne(rapport, "operators:", std::to_string(TableOperateurs().size()));
    Ligne(rapport, "interface font:", Police(polices.interface));
    Ligne(rapport, "text font:", Police(polices.texte));
    Ligne(rapport, "mathematics font:",
          DepuisQString(polices.mathEtapes.family()) + ", " + std::to_string(polices.mathEtapes.pointSize()) + " and " +
              std::to_string(polices.mathMessages.pointSize()));
    Ligne(rapport, "new list:", TitreSansTitre());
    std::fflush(rapport);
    return 0;
}

}  // namespace quorvin
