/*
 * Builds the font dialog: three family lists filled with the system's font families, four size
 * fields and four previews, laid out as seven labelled rows above the Valeurs initiales, Annuler
 * and OK buttons. The constructor proposes the current fonts and only then wires every list and
 * field to Actualiser. Actualiser rebuilds each preview's font from a family list and a size
 * field. Apercus reads back those preview fonts, so the caller receives what the previews show
 * rather than the raw field texts. Both mathematics sizes share the mathematics family and are
 * drawn in italic.
 */
#include "app/FichePolice.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/Codec.h"
#include "app/Police.h"
#include "reglages/Textes.h"
#include "app/Traduction.h"

namespace quorvin {

namespace {

// Point size of the bold font used for the dialog's own labels, lists and fields, independent of
// the fonts being chosen.
constexpr int kTailleCommandes = 11;

// A text drawn centred in a font.
class Apercu final : public QWidget {
public:
    Apercu(QString texte, QWidget* parent) : QWidget(parent), texte_(std::move(texte)) { setMinimumSize(160, 60); }

protected:
    // Draws with the widget's own font(), which Actualiser sets, so the preview shows exactly the
    // font that Apercus later returns.
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        peintre.setFont(font());
        peintre.drawText(rect(), Qt::AlignCenter, texte_);
    }

private:
    QString texte_;
};

// The label gets an object name and no text; the constructor calls TraduireComposants only after
// every label and button exists.
QLabel* Libelle(const char* nom, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    return l;
}

}  // namespace

FichePolice::FichePolice(const PolicesChoisies& actuelles, QWidget* parent) : QDialog(parent) {
    setWindowTitle(VersQString(TexteDeCle("police")));
    AppliquerPoliceInterface(this);
    QFont commandes(QStringLiteral("MS Sans Serif"), kTailleCommandes);
    commandes.setBold(true);

    // Every family list offers the same families, those Qt's font database reports for this
    // system.
    const QStringList ecran = QFontDatabase::families();
    for (auto& liste : familles_) {
        liste = new QComboBox(this);
        liste->addItems(ecran);
        liste->setFont(commandes);
    }
    for (auto& taille : tailles_) {
        taille = new QLineEdit(this);
        taille->setFont(commandes);
    }
    apercus_ = {new Apercu(QStringLiteral("xy"), this), new Apercu(QStringLiteral("xy"), this),
                new Apercu(QStringLiteral("Hello"), this), new Apercu(QStringLiteral("Hello"), this)};
    familles_[math]->setObjectName(QStringLiteral("ListePoliceMath"));
    familles_[texte]->setObjectName(QStringLiteral("ListePoliceTexte"));
    familles_[interface]->setObjectName(QStringLiteral("ListePoliceInterface"));
    tailles_[etapes]->setObjectName(QStringLiteral("EditTailleEtapes"));
    tailles_[messages]->setObjectName(QStringLiteral("EditTailleMessages"));
    tailles_[tailleTexte]->setObjectName(QStringLiteral("EditTailleTexte"));
    tailles_[tailleInterface]->setObjectName(QStringLiteral("EditTailleInterface"));

    auto* grille = new QGridLayout;
    // Puts the label in column 0 and the field in column 1, plus the preview in column 2 when
    // there is one. Family rows have none, since a family is seen through the size rows below it.
    const auto ligne = [&](int rang, const char* libelle, QWidget* champ, QWidget* apercu) {
        QLabel* l = Libelle(libelle, this);
        l->setFont(commandes);
        grille->addWidget(l, rang, 0);
        grille->addWidget(champ, rang, 1);
        if (apercu != nullptr) grille->addWidget(apercu, rang, 2);
    };
    // Each family row is followed by its size rows: the mathematics family by two, the text and
    // interface families by one each. "lTaille" labels both single size rows.
    ligne(0, "lPoliceMath", familles_[math], nullptr);
    ligne(1, "lTailleMathEtapes", tailles_[etapes], apercus_[etapes]);
    ligne(2, "lTailleMathMessages", tailles_[messages], apercus_[messages]);
    ligne(3, "lPoliceTexte", familles_[texte], nullptr);
    ligne(4, "lTaille", tailles_[tailleTexte], apercus_[tailleTexte]);
    ligne(5, "lPoliceInterface", familles_[interface], nullptr);
    ligne(6, "lTaille", tailles_[tailleInterface], apercus_[tailleInterface]);

    auto* initiales = new QPushButton(this);
    auto* annuler = new QPushButton(this);
    auto* ok = new QPushButton(this);
    initiales->setObjectName(QStringLiteral("BtnInitiales"));
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(true);
    // The "valeursInitiales" caption is set after TraduireComposants, so it is the one that stays
    // on that button.
    TraduireComposants(this);
    initiales->setText(VersQString(TexteDeCle("valeursInitiales")));
    connect(initiales, &QPushButton::clicked, this, &FichePolice::ValeursInitiales);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(initiales);
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(ok);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grille);
    page->addLayout(boutons);

    // The current fonts are proposed before any signal is connected, so these settings trigger no
    // Actualiser; the single call at the end builds all four previews at once.
    Proposer(actuelles.mathEtapes.family(), familles_[math]);
    Proposer(actuelles.texte.family(), familles_[texte]);
    Proposer(actuelles.interface.family(), familles_[interface]);
    tailles_[etapes]->setText(QString::number(actuelles.mathEtapes.pointSize()));
    tailles_[messages]->setText(QString::number(actuelles.mathMessages.pointSize()));
    tailles_[tailleTexte]->setText(QString::number(actuelles.texte.pointSize()));
    tailles_[tailleInterface]->setText(QString::number(actuelles.interface.pointSize()));
    for (QComboBox* liste : familles_) connect(liste, &QComboBox::currentIndexChanged, this, &FichePolice::Actualiser);
    for (QLineEdit* taille : tailles_) connect(taille, &QLineEdit::textChanged, this, &FichePolice::Actualiser);
    Actualiser();
}

// Copies the list's items into a QStringList and selects the index FamilleEcran picks for the
// wanted family among them.
void FichePolice::Proposer(const QString& famille, QComboBox* liste) {
    QStringList familles;
    for (int i = 0; i < liste->count(); ++i) familles << liste->itemText(i);
    liste->setCurrentIndex(FamilleEcran(famille, familles));
}

// Runs after the signals are connected, so each index change and setText triggers Actualiser
// again, and the previews end up showing these initial values.
void FichePolice::ValeursInitiales() {
    Proposer(QStringLiteral("Times New Roman"), familles_[math]);
    Proposer(QStringLiteral("Comic Sans MS"), familles_[texte]);
    Proposer(QStringLiteral("MS Sans Serif"), familles_[interface]);
    tailles_[etapes]->setText(QStringLiteral("18"));
    tailles_[messages]->setText(QStringLiteral("12"));
    tailles_[tailleTexte]->setText(QStringLiteral("10"));
    tailles_[tailleInterface]->setText(QStringLiteral("8"));
}

// The fonts come from the previews, so each size is the one TailleLimitee produced, not the text
// typed in the field.
PolicesChoisies FichePolice::Apercus() const {
    return {apercus_[etapes]->font(), apercus_[messages]->font(), apercus_[tailleTexte]->font(),
            apercus_[tailleInterface]->font()};
}

void FichePolice::Actualiser() {
    // Famille indexes familles_, and Taille indexes both tailles_ and apercus_. The typed size
    // text goes through TailleLimitee before it reaches QFont, so an empty or odd entry still
    // yields whatever size TailleLimitee gives.
    const auto police = [this](Famille famille, Taille taille, bool italique) {
        QFont f(familles_[famille]->currentText(), TailleLimitee(DepuisQString(tailles_[taille]->text())));
        f.setItalic(italique);
        apercus_[taille]->setFont(f);
        apercus_[taille]->update();
    };
    police(math, etapes, true);
    police(math, messages, true);
    police(texte, tailleTexte, false);
    police(interface, tailleInterface, false);
}

}  // namespace quorvin
