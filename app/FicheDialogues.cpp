/*
 * Builds the message window in three steps. It measures the fonts, input field, choice list and
 * buttons, and passes those measures to MettreEnPage. It then places each child where the returned
 * layout says. The layout is stored in disposition_, which the drawing surface reads by reference,
 * so the surface paints the final text and title positions. Each button ends the dialog with its
 * own result code, and rejecting the dialog gives kResultatAnnuler.
 */
#include "app/FicheDialogues.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/Codec.h"
#include "app/Police.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

constexpr int kLargeurBouton = 75;
constexpr int kLargeurListe = 121;
constexpr int kLignesListe = 8;

const char* NomBouton(Bouton b) {
    switch (b) {
        case Bouton::ok:
            return "BoutonOk";
        case Bouton::oui:
            return "BoutonOui";
        case Bouton::non:
            return "BoutonNon";
        case Bouton::annuler:
            return "BoutonAnnuler";
    }
    // This is reached only for a value outside the four enumerators, and such a button then gets
    // an empty object name.
    return "";
}

// The title font is two units larger than the text font. A font sized in pixels has no point size,
// so its pixel size is raised instead: 12 px becomes 14 px.
QFont PoliceTitre(QFont f) {
    if (f.pointSize() > 0)
        f.setPointSize(f.pointSize() + 2);
    else
        f.setPixelSize(f.pixelSize() + 2);
    return f;
}

// Draws the title and the lines where the layout put them.
class SurfaceMessage final : public QWidget {
public:
    SurfaceMessage(const MiseEnPage& p, std::string titre, QWidget* parent)
        : QWidget(parent), disposition_(p), titre_(std::move(titre)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        peintre.setPen(palette().color(QPalette::WindowText));
        peintre.setFont(font());
        // The layout gives the top of each line, but drawText takes a baseline, so the ascent is
        // added. A line at y 10 with ascent 12 is drawn at baseline 22.
        const int ascendant = QFontMetrics(font()).ascent();
        for (const LignePlacee& l : disposition_.lignes)
            peintre.drawText(QPoint(l.x, l.y + ascendant), VersQString(l.texte));
        if (titre_.empty()) return;
        const QFont titre = PoliceTitre(font());
        peintre.setFont(titre);
        peintre.drawText(QPoint(disposition_.titre.x, disposition_.titre.y + QFontMetrics(titre).ascent()),
                         VersQString(titre_));
    }

private:
    // This refers to the window's own layout, which is assigned after the surface is created, so
    // painting sees the positions MettreEnPage returned.
    const MiseEnPage& disposition_;
    std::string titre_;
};

// The low byte is red, the next byte green and the third blue, and higher bits are ignored. For
// example, 0x0000FF gives pure red.
QColor Couleur(uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

}  // namespace

QSize FicheDialogues::SurfaceEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // With no primary screen, an 800 by 600 area is assumed.
    const QRect zone = ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 800, 600);
    // Three quarters of the available area, with the width capped at 900. A 1920 by 1040 area
    // gives 900 by 780, since 1440 is capped.
    return {std::min(zone.width() * 3 / 4, 900), zone.height() * 3 / 4};
}

FicheDialogues::FicheDialogues(const Message& message, QSize surface, QWidget* parent) : QDialog(parent) {
    // The title is drawn in the window; its caption is the program's name.
    setWindowTitle(VersQString(TexteDeCle("NomProgramme")));
    QPalette couleurs = palette();
    // With no colour in the message, the background takes the palette's button colour.
    couleurs.setColor(QPalette::Window, message.couleur ? Couleur(*message.couleur) : couleurs.color(QPalette::Button));
    setPalette(couleurs);
    setAutoFillBackground(true);
    AppliquerPoliceInterface(this);

    const QFontMetrics texte(font());
    const QFontMetrics titre(PoliceTitre(font()));
    // The width lambdas capture the local font metrics by reference, so they are only valid while
    // MettreEnPage runs inside this constructor.
    Mesures mesures{
        .largeurSurface = surface.width(),
        .hauteurSurface = surface.height(),
        .hauteurTexte = texte.height(),
        .largeurTexte = [&texte](std::string_view t) { return texte.horizontalAdvance(VersQString(t)); },
        .largeurTitre = [&titre](std::string_view t) { return titre.horizontalAdvance(VersQString(t)); },
    };

    auto* surfaceMessage = new SurfaceMessage(disposition_, message.titre, this);
    if (message.saisie) {
        saisie_ = new QLineEdit(VersQString(*message.saisie), this);
        saisie_->setObjectName(QStringLiteral("EditSaisie"));
        saisie_->setFont(PoliceSaisie());
        // The height comes from the field's own size hint after its font is set, so the layout
        // reserves the height the field really takes.
        mesures.hauteurSaisie = saisie_->sizeHint().height();
    }
    if (!message.choix.empty()) {
        liste_ = new QListWidget(this);
        liste_->setObjectName(QStringLiteral("ListeChoix"));
        for (const std::string& choix : message.choix) liste_->addItem(VersQString(choix));
        // The list is at least kLargeurListe wide; otherwise it is as wide as the widest entry
        // plus both frames and 20 pixels.
        mesures.largeurListe = std::max(kLargeurListe, liste_->sizeHintForColumn(0) + 2 * liste_->frameWidth() + 20);
        // At most kLignesListe rows are shown. For example, 12 entries with 16-pixel rows and a
        // 1-pixel frame give 8*16+2 = 130.
        mesures.hauteurListe =
            std::min(liste_->count(), kLignesListe) * liste_->sizeHintForRow(0) + 2 * liste_->frameWidth();
    }
    std::vector<QPushButton*> boutons;
    for (const BoutonMessage& b : message.boutons) {
        auto* bouton = new QPushButton(VersQString(b.legende), this);
        bouton->setObjectName(QLatin1String(NomBouton(b.bouton)));
        // Every button is at least kLargeurBouton wide. The widths are recorded in button order,
        // and hauteurBouton ends up as the last button's height.
        bouton->resize(std::max(kLargeurBouton, bouton->sizeHint().width()), bouton->sizeHint().height());
        mesures.largeursBoutons.push_back(bouton->width());
        mesures.hauteurBouton = bouton->height();
        const int resultat = b.resultat;
        connect(bouton, &QPushButton::clicked, this, [this, resultat] { done(resultat); });
        // The button whose result matches resultatDefaut answers Enter. It takes focus only when
        // there is no input field, because the field takes focus later.
        if (resultat == message.resultatDefaut) {
            bouton->setDefault(true);
            if (!saisie_) bouton->setFocus();
        }
        boutons.push_back(bouton);
    }

    // The layout is computed only once every measure is filled. The options tell it which optional
    // parts exist.
    disposition_ = MettreEnPage(message.texte, message.titre,
                                {.titre = !message.titre.empty(),
                                 .saisie = saisie_ != nullptr,
                                 .liste = liste_ != nullptr,
                                 .aDroite = JustificationADroite},
                                mesures);
    const MiseEnPage& p = disposition_;
    setFixedSize(p.largeurClient, p.hauteurClient);
    surfaceMessage->setGeometry(0, 0, p.largeurClient, p.hauteurClient);
    // The surface is lowered beneath the other children so its painting never covers the field,
    // list or buttons.
    surfaceMessage->lower();
    if (saisie_) {
        saisie_->setGeometry(p.saisie.x, p.saisie.y, p.saisie.largeur, mesures.hauteurSaisie);
        saisie_->setFocus();
    }
    if (liste_) liste_->setGeometry(p.liste.x, p.liste.y, p.liste.largeur, mesures.hauteurListe);
    // This relies on the layout returning one position per recorded width, in the same order as
    // boutons.
    for (std::size_t i = 0; i < boutons.size(); ++i) boutons[i]->move(p.boutons[i].x, p.boutons[i].y);
}

// Returns an empty string when the message had no input field.
std::string FicheDialogues::TexteSaisi() const { return saisie_ ? DepuisQString(saisie_->text()) : std::string(); }

// Returns -1 when there is no list, as it does when the list has no current row.
int FicheDialogues::ChoixFait() const { return liste_ ? liste_->currentRow() : -1; }

// Escape and the close box call done(kResultatAnnuler) instead of QDialog's Rejected code.
void FicheDialogues::reject() { done(kResultatAnnuler); }

}  // namespace quorvin
