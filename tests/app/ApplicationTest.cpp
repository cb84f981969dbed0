#include "tests/app/ApplicationTest.h"

#include <QApplication>

#include "app/ChoixLangue.h"
#include "app/Fichiers.h"
#include "app/Police.h"
#include "app/Textes.h"

namespace quorvin::test {

QApplication& ApplicationQt() {
    static int argc = 1;
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    static QApplication application(argc, argv);
    return application;
}

void EtatDeDepart() {
    TextesLangue() = TableTextes();
    JustificationADroite = EcritureDroiteAGauche = false;
    for (std::string* reglage :
         {&RepApplication, &RepRessources, &RepAlgebre, &RepPreferences, &RepClasses, &RepProfs, &RepExercices,
          &FichierEtablissement, &RepUtilisateur, &LangueUtilisateur, &LangueDefaut, &NomSansTitre, &ExtensionExo,
          &FeuilleExo, &ExtensionSce, &FeuilleSce, &ExtensionZud, &FeuilleZud})
        reglage->clear();
    ModePoste = 'M';
    Polices() = PolicesPartagees();
}

}  // namespace quorvin::test
