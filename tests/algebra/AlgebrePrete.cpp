#include "tests/algebra/AlgebrePrete.h"

#include "algebra/Algebre.h"
#include "core/Cp1252.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/Operateurs.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void AlgebrePrete() {
    static const bool pret = [] {
        NoyauPret();
        NiveauxCreationTemporaires permanents(kNiveauxPermanents);
        InitialiserExpressions();
        ChargerOperateurs(QV_DONNEES_SOURCE "/algebre/operateurs.zud");
        InitialiserAlgebre();
        return true;
    }();
    (void)pret;
}

Alo* Lue(std::string_view texte) { return LireExp(Utf8VersCp1252(texte), false); }

std::string Affichee(Alo* e) { return Cp1252VersUtf8(ExpToStr(e)); }

}  // namespace quorvin::test
