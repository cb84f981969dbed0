#include "tests/display/AffichagePret.h"

#include <QGuiApplication>

#include "display/Affichage.h"
#include "display/NotationBoites.h"
#include "display/UBoite.h"
#include "tests/expressions/ExpressionsPretes.h"
#include "tests/expressions/OperateursReels.h"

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

// The toolkit, the engine prepared by `expressions`, then the display; once.
void Preparer(void (*expressions)()) {
    static const bool pret = [expressions] {
        testing::AddGlobalTestEnvironment(new FinApplication(ApplicationSansFenetre()));
        expressions();
        PreparerAffichage();
        return true;
    }();
    (void)pret;
}

}  // namespace

void AffichagePret() { Preparer(&ExpressionsPretes); }

void AffichageOperateursReelsPret() { Preparer(&OperateursReels); }

std::ostream& operator<<(std::ostream& os, const Taille& t) {
    return os << t.largeur << " x " << t.haut << " + " << t.bas;
}

Taille TailleDe(const TBoite* b) { return {b->Largeur(), b->Haut(), b->Bas()}; }

TBoite* Boites(std::string_view notation, int taille) { return LireBoites(notation, taille).racine; }

}  // namespace quorvin::test
