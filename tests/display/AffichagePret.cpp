#include "tests/display/AffichagePret.h"

#include <QGuiApplication>

#include "display/Affichage.h"
#include "display/NotationBoites.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

namespace {

// Ends the application once every test has run, before the toolkit's own
// statics go.
class FinApplication final : public testing::Environment {
public:
    explicit FinApplication(QGuiApplication* application) : application_(application) {}
    void TearDown() override { delete application_; }

private:
    QGuiApplication* application_;
};

}  // namespace

void AffichagePret() {
    static const bool pret = [] {
        testing::AddGlobalTestEnvironment(new FinApplication(ApplicationSansFenetre()));
        ExpressionsPretes();
        PreparerAffichage();
        return true;
    }();
    (void)pret;
}

TBoite* Boites(std::string_view notation, int taille) { return LireBoites(notation, taille).racine; }

}  // namespace quorvin::test
