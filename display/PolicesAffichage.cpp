/*
 * Resolves the formula and text families and caches toolkit fonts for each role, size and style.
 * ResoudrePolices maps each requested family through the Liberation table. Otherwise it keeps the
 * family if it is installed, or falls back to the role's Liberation family, and raises if the
 * result is not installed. It then clears the font cache, whose fonts were built from the previous
 * families. Police builds a font when a (role, points, style) key is first asked for and keeps it
 * in a single process-wide state.
 */
#include "display/PolicesAffichage.h"

#include <QFontInfo>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "display/Codec.h"

namespace quorvin {

namespace {

struct Remplacante {
    const char* famille;  // as the texts may name it, any case
    const char* liberation;
};

// The families with a metric-compatible Liberation family.
constexpr Remplacante kRemplacantes[] = {
    {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
    {"Liberation Serif", "Liberation Serif"}, {"Tinos", "Liberation Serif"},
    {"Arial", "Liberation Sans"},           {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},   {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},    {"Liberation Sans", "Liberation Sans"},
    {"Arimo", "Liberation Sans"},           {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},         {"Liberation Mono", "Liberation Mono"},
    {"Cousine", "Liberation Mono"},
};

struct EtatPolices {
    ReglagesPolices reglages;
    std::array<QString, 2> familles;
    std::array<std::string, 2> nomsFamilles;
    std::map<std::tuple<RolePolice, int, uint8_t>, std::unique_ptr<PoliceQt>> polices;
};

EtatPolices& Etat() {
    // Allocated once and never deleted, so it stays usable even during static destruction.
    static auto* etat = new EtatPolices;
    return *etat;
}

// Case-insensitive lookup: "arial" and "ARIAL" both give "Liberation Sans". A family not in the
// table gives an empty string.
QString Liberation(const QString& famille) {
    for (const Remplacante& s : kRemplacantes)
        if (famille.compare(QString::fromLatin1(s.famille), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.liberation);
    return {};
}

// Sizes are set in pixels, not points. Antialiasing, font merging and kerning are turned off, and
// each style bit sets one attribute.
QFont PoliceBrute(const QString& famille, int pixels, uint8_t style) {
    QFont f;
    f.setFamilies({famille});
    f.setPixelSize(pixels);
    f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    f.setBold((style & kGras) != 0);
    f.setItalic((style & kItalique) != 0);
    f.setUnderline((style & kSouligne) != 0);
    f.setStrikeOut((style & kBarre) != 0);
    return f;
}

bool Disponible(const QString& famille) {
    // Asks for the family at 16 pixels and compares the name the toolkit actually matched; a
    // substituted family reports a different name.
    return QFontInfo(PoliceBrute(famille, 16, 0)).family().compare(famille, Qt::CaseInsensitive) == 0;
}

QString Resoudre(const std::string& famille, const char* liberationDuRole) {
    const QString demandee = VersQString(famille);
    QString choisie = Liberation(demandee);
    // For example, "Arial" becomes "Liberation Sans" through the table, an installed family
    // outside the table is kept as is, and an absent one takes the role's default.
    if (choisie.isEmpty()) choisie = Disponible(demandee) ? demandee : QString::fromLatin1(liberationDuRole);
    if (!Disponible(choisie))
        LeverErreur(std::string("police introuvable : "_cp) + DepuisQString(choisie) + " (pour " + famille + ")");
    return choisie;
}

}  // namespace

int PixelsDePoints(int points) {
    // Adding 36, half of 72, rounds half up: 10 points give 996 / 72 = 13 pixels, and 0 points
    // give 0, raised to 1.
    const int pixels = (points * 96 + 36) / 72;
    return pixels < 1 ? 1 : pixels;
}

const ReglagesPolices& ReglagesPolicesAffichage() { return Etat().reglages; }

void ResoudrePolices(const ReglagesPolices& reglages) {
    EtatPolices& e = Etat();
    // Both families are resolved before any state is touched, so a raise leaves the previous
    // settings and cache unchanged.
    const QString formule = Resoudre(reglages.familleFormule, "Liberation Serif");
    const QString texte = Resoudre(reglages.familleTexte, "Liberation Sans");
    e.reglages = reglages;
    e.familles = {formule, texte};
    e.nomsFamilles = {DepuisQString(formule), DepuisQString(texte)};
    e.polices.clear();
}

const QString& FamilleResolue(RolePolice role) { return Etat().familles[static_cast<std::size_t>(role)]; }

const std::string& NomFamilleResolue(RolePolice role) {
    return Etat().nomsFamilles[static_cast<std::size_t>(role)];
}

const PoliceQt& Police(RolePolice role, int taillePoints, uint8_t style) {
    EtatPolices& e = Etat();
    // operator[] inserts an empty slot on the first request for a key. std::map nodes do not move,
    // so the returned reference stays valid until ResoudrePolices clears the map.
    auto& place = e.polices[{role, taillePoints, style}];
    if (place == nullptr) {
        QFont f = PoliceBrute(FamilleResolue(role), PixelsDePoints(taillePoints), style);
        place = std::make_unique<PoliceQt>(PoliceQt{f, QFontMetrics(f)});
    }
    return *place;
}

}  // namespace quorvin
