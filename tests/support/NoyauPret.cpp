#include "tests/support/NoyauPret.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/Nombres.h"
#include "core/ServicesExpressions.h"
#include "engine/PreparationMoteur.h"

namespace quorvin::test {

namespace {

// The error value of core tests, which have no expression layer: prints
// "erreur" and carries the integer limit.
class ErreurDeTest final : public AloAvecProp {
public:
    ErreurDeTest() : AloAvecProp(Genre::expression) {}
    void ToStr(uint8_t, std::string& texte) const override { texte += "erreur"; }
    int32_t ValNumInteger() override { return kLimiteEntiers; }
    std::string_view NomClasse() const override { return "ExpErreur"; }
};

Alo* ValeurErreurDeTest() {
    static ErreurDeTest erreur;
    return &erreur;
}

void SansExpressions() {
    ServicesExpressions& s = servicesExpressions;
    s.valeurErreur = ValeurErreurDeTest;
    s.purger = [](int16_t) {};
    s.compteurNoeuds = [](int) -> int64_t { return 0; };
    s.compteurBoites = []() -> int64_t { return 0; };
}

// How many of the engine's steps ran in this process, and with which
// operator file.
std::size_t etapesFaites = 0;
std::string repertoireDesOperateurs;

void EtapesJusqua(std::size_t fin, std::string_view repertoireAlgebre) {
    const auto etapes = EtapesMoteur();
    for (; etapesFaites < fin; ++etapesFaites) ExecuterEtape(etapes[etapesFaites], repertoireAlgebre);
}

}  // namespace

void NoyauPret() {
    if (etapesFaites > 0) return;
    InstallerServicesSansFenetre();
    EtapesJusqua(1, {});
    SansExpressions();
}

void MoteurPret(std::string_view repertoireAlgebre) {
    NoyauPret();
    if (etapesFaites == EtapesMoteur().size()) {
        if (repertoireAlgebre != repertoireDesOperateurs)
            throw std::logic_error("MoteurPret : le moteur est déjà prêt avec " + repertoireDesOperateurs);
        return;
    }
    repertoireDesOperateurs = repertoireAlgebre;
    EtapesJusqua(EtapesMoteur().size(), repertoireAlgebre);
    VerifierServicesMoteur();
}

}  // namespace quorvin::test
