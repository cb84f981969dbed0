// The two fonts boxes draw with: the formula font (plain text boxes) and the
// text font (titles and comments), and their toolkit fonts.
//
// The families the program's texts name ("Times New Roman", "Arial",
// "MS Sans Serif", "Courier New" …) are drawn with their free
// metric-compatible stand-ins, the Liberation families (fonts-liberation2);
// so is any family this machine lacks. A font is asked for by its exact
// family, which must be the one the toolkit gives, is never merged with
// another family for a missing character, and is aliased and fully hinted:
// the pixels of a formula do not depend on the other fonts a machine has.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <cstdint>
#include <string>

namespace quorvin {

enum class RolePolice : uint8_t { formule, texte };

// Style bits, as the platform's font style.
inline constexpr uint8_t kGras = 1;
inline constexpr uint8_t kItalique = 2;
inline constexpr uint8_t kSouligne = 4;
inline constexpr uint8_t kBarre = 8;

// The font settings the application gives the display (its 2-D editors'
// mathematics font and its text font); families in Windows-1252.
struct ReglagesPolices {
    std::string familleFormule = "Times New Roman";
    int tailleFormule = 18;
    std::string familleTexte = "MS Sans Serif";
    int tailleTexte = 10;

    bool operator==(const ReglagesPolices&) const = default;
};

// Points to pixels at 96 dots per inch, rounded half up as the platform does;
// at least 1.
int PixelsDePoints(int points);

const ReglagesPolices& ReglagesPolicesAffichage();

// Keeps the settings and resolves their families (the glyph metrics cache is
// rebuilt by the display's set-up, Affichage.h). Needs the toolkit's
// application object. Raises erreur_gene when no font can stand for a family.
void ResoudrePolices(const ReglagesPolices& reglages);

// The family actually drawn for a role, for the toolkit and in
// Windows-1252.
const QString& FamilleResolue(RolePolice role);
const std::string& NomFamilleResolue(RolePolice role);

struct PoliceQt {
    QFont police;
    QFontMetrics metriques;
};

// The toolkit font of a role at a size in points with the style bits.
const PoliceQt& Police(RolePolice role, int taillePoints, uint8_t style);

}  // namespace quorvin
