/*
 * Keeps the program's fonts in one shared set, fills it from the language texts, and puts the
 * interface font on the whole application or on one window's widgets. The family substitutions of
 * kSubstitutions go into QFont's table, which is global to the process, before fonts are built, by
 * InitialiserPolices and by PoliceSaisie. ChoisirPolices is the user's path: it asks the current
 * responder, writes the answer into the set and its copies, then passes the editors' fonts to the
 * display.
 */
#include "app/Police.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QWidget>
#include <array>

#include "app/Codec.h"
#include "app/Repondeur.h"
#include "core/TexteUtil.h"
#include "display/Affichage.h"
#include "reglages/Langues.h"
#include "reglages/PolicesNommees.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

struct Substitution {
    const char* famille;
    std::array<const char*, 2> remplacantes;
};

// Serif, sans and monospaced families try Liberation first; Tahoma, Verdana, Comic Sans MS and
// Symbol try DejaVu first.
constexpr Substitution kSubstitutions[] = {
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Times", {"Liberation Serif", "DejaVu Serif"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Microsoft Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Shell Dlg", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
    {"Comic Sans MS", {"DejaVu Sans", "Liberation Sans"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Courier", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Symbol", {"DejaVu Serif", "Liberation Serif"}},
};

QFont Police(std::string_view famille, int taille) { return QFont(VersQString(famille), taille); }

}  // namespace

PolicesPartagees& Polices() {
    // Built on the first call and shared by every caller after it; the fields hold default QFonts
    // until InitialiserPolices runs.
    static PolicesPartagees polices;
    return polices;
}

void InstallerSubstitutionsPolices() {
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitutions(QString::fromLatin1(s.famille),
                                   {QString::fromLatin1(s.remplacantes[0]), QString::fromLatin1(s.remplacantes[1])});
}

QFont PoliceSaisie() {
    // Installed here too so the fixed font resolves through its substitutes even when called
    // before InitialiserPolices.
    InstallerSubstitutionsPolices();
    // The size comes from a default-built PolicesNommees, not from the loaded language texts.
    return Police("Courier New", PolicesNommees().tailleTexte);
}

void InitialiserPolices() {
    InstallerSubstitutionsPolices();
    PolicesPartagees& p = Polices();
    const PolicesNommees nommees = PolicesDesTextes();
    p.charset = CharsetDeLangue(CodeLangue());
    p.interface = Police(nommees.interface, nommees.tailleInterface);
    p.texte = Police(nommees.interface, nommees.tailleTexte);
    // Chained assignment: each copy starts equal to the font it copies.
    p.texteCopie1 = p.texteCopie2 = p.texte;
    p.mathEtapes = p.mathEtapesCopie = Police(nommees.math, nommees.tailleMathEtapes);
    p.mathMessages = p.mathMessagesCopie = Police(nommees.math, nommees.tailleMathMessages);
}

void AppliquerPoliceInterfacePartout() {
    // Starts from the current application font so its other attributes stay; only the family list
    // and point size are replaced.
    QFont f = QApplication::font();
    f.setFamilies(Polices().interface.families());
    f.setPointSize(Polices().interface.pointSize());
    QApplication::setFont(f);
}

void ReprendrePoliceInterface() {
    PolicesPartagees& p = Polices();
    // Unlike InitialiserPolices, the text and mathematics fonts and every copy are left as they
    // are, and the substitutions are not installed again.
    const PolicesNommees nommees = PolicesDesTextes();
    p.charset = CharsetDeLangue(CodeLangue());
    p.interface = Police(nommees.interface, nommees.tailleInterface);
    AppliquerPoliceInterfacePartout();
}

void AppliquerPoliceInterface(QWidget* fenetre) {
    const QFont& interface = Polices().interface;
    // Family and size go onto each widget's own font, so a widget's bold or italic survives.
    const auto appliquer = [&interface](QWidget* w) {
        QFont f = w->font();
        f.setFamilies(interface.families());
        f.setPointSize(interface.pointSize());
        w->setFont(f);
    };
    appliquer(fenetre);
    // findChildren searches every level, so nested widgets count too; widgets of other types, such
    // as line edits, keep their font.
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
            qobject_cast<QGroupBox*>(w) != nullptr || qobject_cast<QMenu*>(w) != nullptr ||
            qobject_cast<QMenuBar*>(w) != nullptr || qobject_cast<QAbstractItemView*>(w) != nullptr ||
            qobject_cast<QHeaderView*>(w) != nullptr)
            appliquer(w);
}

int TailleLimitee(std::string_view texte) {
    // Reading starts at position 1 of the text; the default and the bounds 7 … 36 go to
    // LireEntierBorne.
    std::size_t i = 1;
    return LireEntierBorne(texte, i, PolicesNommees().tailleMathEtapes, 7, 36);
}

int FamilleEcran(const QString& famille, const QStringList& familles) {
    // -1 only for an empty list; otherwise the answer is always a valid index, 0 as the last
    // resort.
    if (familles.isEmpty()) return -1;
    const auto indice = [&familles](const QString& nom) {
        for (qsizetype i = 0; i < familles.size(); ++i)
            if (familles[i].compare(nom, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    };
    if (const int meme = indice(famille); meme >= 0) return meme;
    // Substitutes are tried in the table's order: "Times New Roman" missing from a list that holds
    // "DejaVu Serif" but not "Liberation Serif" gives the index of "DejaVu Serif".
    for (const QString& remplacante : QFont::substitutes(famille))
        if (const int i = indice(remplacante); i >= 0) return i;
    return 0;
}

ReglagesPolices PolicesDesEditeurs() {
    const PolicesPartagees& p = Polices();
    // Reads mathEtapesCopie, not mathEtapes, for the mathematics font; the fields go in the order
    // family, size, family, size.
    return {DepuisQString(p.mathEtapesCopie.family()), p.mathEtapesCopie.pointSize(), DepuisQString(p.texte.family()),
            p.texte.pointSize()};
}

bool ChoisirPolices() {
    PolicesPartagees& p = Polices();
    const std::optional<PolicesChoisies> choix =
        RepondeurCourant().ChoisirPolices({p.mathEtapes, p.mathMessages, p.texte, p.interface});
    // On Annuler no shared font changes and the display is not told anything.
    if (!choix) return false;
    p.mathEtapes = p.mathEtapesCopie = choix->mathEtapes;
    p.mathMessages = p.mathMessagesCopie = choix->mathMessages;
    p.texte = p.texteCopie1 = p.texteCopie2 = choix->texte;
    // The interface font has no copy and is not applied to the application or windows here.
    p.interface = choix->interface;
    // Comes after the copies are updated, since PolicesDesEditeurs reads mathEtapesCopie and
    // texte.
    InstallerPolicesAffichage(PolicesDesEditeurs());
    return true;
}

}  // namespace quorvin
