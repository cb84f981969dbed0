#include "app/FicheChoixLangue.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>

#include "app/BoutonsFiche.h"
#include "app/Codec.h"
#include "app/Police.h"

namespace quorvin {

namespace {

constexpr int kMarge = 10;
constexpr int kPas = 20;
constexpr int kLargeurMin = 280;
// Room the window frame takes beside its caption (icon and buttons of the title bar).
constexpr int kCadreTitre = 120;
constexpr int kHauteurListeMax = 400;

}  // namespace

FicheChoixLangue::FicheChoixLangue(const DemandeLangue& demande, QWidget* parent) : QDialog(parent) {
    setWindowTitle(VersQString(demande.titre));
    AppliquerPoliceInterface(this);
    // The caption is drawn by the window frame: the window is made wide enough for it to show whole.
    const int largeur = std::max(kLargeurMin, QFontMetrics(font()).horizontalAdvance(windowTitle()) + kCadreTitre);
    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("Langues"));
    defilement->setFrameShape(QFrame::NoFrame);
    auto* langues = new QWidget(defilement);
    int y = 0;
    for (const LangueProposee& langue : demande.langues) {
        auto* bouton = new QRadioButton(VersQString(langue.nom), langues);
        bouton->setObjectName(VersQString("rb_" + langue.code));
        bouton->move(0, y);
        bouton->adjustSize();
        bouton->setChecked(langue.code == demande.cochee);
        const std::string code = langue.code;
        connect(bouton, &QRadioButton::clicked, this, [this, code] {
            code_ = code;
            findChild<QPushButton*>(QStringLiteral("BtnAppliquer"))->setEnabled(true);
        });
        y += kPas;
    }
    langues->resize(largeur - 2 * kMarge, y);
    defilement->setWidget(langues);
    const int hauteurListe = std::min(y, kHauteurListeMax);
    defilement->setGeometry(kMarge, kMarge, largeur - kMarge, hauteurListe);

    const int yBoutons = kMarge + hauteurListe + kMarge;
    setFixedSize(largeur, yBoutons + AjouterBoutonsValiderAnnuler(this, "BtnAppliquer", largeur, yBoutons));
    // Nothing to apply until a language is checked.
    const bool cochee = std::any_of(demande.langues.begin(), demande.langues.end(),
                                    [&demande](const LangueProposee& l) { return l.code == demande.cochee; });
    findChild<QPushButton*>(QStringLiteral("BtnAppliquer"))->setEnabled(cochee);
}

}  // namespace quorvin
