/*
 * Builds the test program's single QApplication on first call and registers a test environment
 * that deletes it once all tests have run. EtatDeDepart resets the application layer's global
 * texts, writing-direction flags, directory and file-name settings, station mode and fonts.
 */
#include "tests/app/ApplicationTest.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "app/ChoixLangue.h"
#include "app/Fichiers.h"
#include "app/Police.h"
#include "reglages/Textes.h"

namespace quorvin::test {

namespace {

// Ends the application once every test has run, before the toolkit's own
// statics go (the input devices that simulated events create need them).
class FinApplication final : public testing::Environment {
public:
    explicit FinApplication(QApplication* application) : application_(application) {}
    // TearDown of a global environment runs once, after every test, so the application outlives
    // all tests.
    void TearDown() override { delete application_; }

private:
    QApplication* application_;
};

}  // namespace

QApplication& ApplicationQt() {
    // argc and argv are static because QApplication keeps references to them, which must stay
    // valid for its whole life.
    static int argc = 1;
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    // A static local with a lambda initializer: the application and its environment are created
    // once, on the first call only.
    static QApplication* application = [] {
        auto* nouvelle = new QApplication(argc, argv);
        testing::AddGlobalTestEnvironment(new FinApplication(nouvelle));
        return nouvelle;
    }();
    return *application;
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
