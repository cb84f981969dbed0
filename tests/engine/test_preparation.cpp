// The engine's set-up: its steps in their order, and the check of the
// services that ends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "algebra/ServicesRegles.h"
#include "core/Base.h"
#include "core/ServicesExpressions.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"
#include "engine/PreparationMoteur.h"
#include "expressions/Operateurs.h"
#include "expressions/ServicesAlgebre.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

class Preparation : public testing::Test {
protected:
    // The engine is set up once for the whole suite, from the algebra folder of the source data.
    static void SetUpTestSuite() { test::MoteurPret(QV_DONNEES_SOURCE "/algebre"); }

    // Returns "" when VerifierServicesMoteur passes, or else its message, which lists the missing
    // services.
    static std::string Manquants() {
        try {
            VerifierServicesMoteur();
        } catch (const erreur_gene& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(Preparation, LesEtapesDansLeurOrdre) {
    std::vector<std::string> noms;
    // Names are collected in the order EtapesMoteur gives the steps, so the comparison checks the
    // order as well as the names.
    for (EtapeMoteur etape : EtapesMoteur()) noms.emplace_back(NomEtape(etape));
    EXPECT_EQ(noms, (std::vector<std::string>{"noyau", "expressions", "algebre", "regles", "operateurs", "connaissances",
                                              "comptage"}));
    EXPECT_GT(TableOperateurs().size(), 30u);
    EXPECT_EQ(NiveauCreation(), kZrefDurable);
}

TEST_F(Preparation, ChaqueCoucheAInstalleSesServices) {
    EXPECT_EQ(Manquants(), "");
    {
        // Temporaire sets the service to null only for this block; the last check of the test
        // shows the services are back after it.
        Temporaire sansDegres(servicesAlgebre.degrePolynome, nullptr);
        Temporaire sansMethodes(servicesRegles.lancerMethode, nullptr);
        // The message names each missing service as its structure and field, in the order shown.
        EXPECT_EQ(Manquants(), "services manquants : ServicesAlgebre.degrePolynome, ServicesRegles.lancerMethode");
    }
    {
        Temporaire sansTextes(servicesProgramme.texteLangue, nullptr);
        Temporaire sansPurge(servicesExpressions.purger, nullptr);
        EXPECT_EQ(Manquants(), "services manquants : ServicesProgramme.texteLangue, ServicesExpressions.purger");
    }
    EXPECT_EQ(Manquants(), "");
}

TEST_F(Preparation, UnFichierDOperateursIntrouvableArreteLEtape) {
    // This folder is expected to lack operateurs.zud, so the step must stop with a file error that
    // names the path it looked for.
    const std::string dossier = (std::filesystem::temp_directory_path() / "sans-algebre").string();
    try {
        ExecuterEtape(EtapeMoteur::operateurs, dossier);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "Erreur_fichier :1: " + dossier + "/operateurs.zud");
    }
}

}  // namespace
}  // namespace quorvin
