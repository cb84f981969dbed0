#include "display/MesureTextes.h"

#include <algorithm>
#include <string>

#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/Codec.h"

namespace quorvin {

namespace {

constexpr int kReductionChiffres = 2;
constexpr int kMargeLettre = 1;
constexpr int kMargesTexteLong = 3;

struct MargesOperateur {
    char caractere;
    int gauche;
    int droite;
};
constexpr MargesOperateur kMargesOperateurs[] = {{'+', 4, 3}, {'-', 2, 3}, {'*', 2, 1}, {'=', 6, 4}};

const MargesOperateur* OperateurCaractere(char c) {
    for (const MargesOperateur& o : kMargesOperateurs)
        if (o.caractere == c) return &o;
    return nullptr;
}

bool ChiffreOuQuestion(char c) { return (c >= '0' && c <= '9') || c == '?'; }
bool Minuscule(char c) { return c >= 'a' && c <= 'z'; }

// The room on each side of the provisional rendering.
int Bord(FonteTexte f) { return PixelsDePoints(f.taille) / 2 + 2; }

// The font a text is rendered in: digits smaller, a lone letter in italics.
Canevas::Fonte FonteDeRendu(FonteTexte f, std::string_view texte) {
    Canevas::Fonte rendu{f.role, f.taille, f.style, kNoir};
    const char c = texte.front();
    if (ChiffreOuQuestion(c)) rendu.taille -= kReductionChiffres;
    else if (Minuscule(c) && texte.size() == 1) rendu.style |= kItalique;
    return rendu;
}

// The provisional rendering in the scratch bitmap, from (bord, 0).
struct Provisoire {
    int largeur;
    int haut;
    int bas;
    int hauteurTexte;
};

Provisoire Rendre(Canevas& b, FonteTexte f, std::string_view texte, int bord) {
    const char c = texte.front();
    b.police = FonteDeRendu(f, texte);
    const int h = b.HauteurTexte(texte);
    const int w = b.LargeurTexte(texte);
    Provisoire p{w + 10, h - h / 2 + 2, h / 2 + 6, h};
    if (ChiffreOuQuestion(c)) p = {w + 4, h - h / 2 + 2, h / 2 + 2, h};
    else if (Minuscule(c)) p.bas = h / 2 + 8;
    const int hauteur = p.haut + p.bas;
    b.AgrandirA(p.largeur + 2 * bord, hauteur);
    b.pinceau = kBlanc;
    b.Remplir(0, 0, p.largeur + 2 * bord, hauteur);
    if (texte == "???") {
        b.trait = {kNoir, 1, true};
        b.Rectangle(bord + 1, 4, bord + p.largeur - 1, hauteur - 4);
    } else {
        b.EcrireTexte(bord + 1, 1, texte);
    }
    return p;
}

struct Encre {
    bool trouvee = false;
    int gauche, haut, droite, bas;
};

Encre Balayer(const Canevas& b, int largeur, int hauteur) {
    Encre e{false, largeur, hauteur, 0, 0};
    for (int j = 0; j < hauteur; ++j)
        for (int i = 0; i < largeur; ++i) {
            if (b.Pixel(i, j) == kBlanc) continue;
            e.trouvee = true;
            e.gauche = std::min(e.gauche, i);
            e.droite = std::max(e.droite, i);
            e.haut = std::min(e.haut, j);
            e.bas = std::max(e.bas, j);
        }
    return e;
}

// Ascent and descent of a text of the formula font by its ink rows.
void DessusDessousFormule(FonteTexte f, std::string_view texte, int haut, int bas, TCaractere& m) {
    const char c = texte.front();
    const auto reference = [&f](std::string_view r) -> const TCaractere& {
        return EntreeDe({RolePolice::formule, f.style, f.taille}, r).metriques;
    };
    if (OperateurCaractere(c) != nullptr) {
        const int h = bas - haut + 1;
        m.dessous = h / 2;
        m.dessus = h - m.dessous;
    } else if (texte.find_first_of("gpqy") != std::string_view::npos) {
        m.dessus = reference("a").dessus;
        m.dessous = bas - haut - m.dessus + 1;
    } else if (c == ',') {
        const int sousA = reference("a").dessous;
        m.dessus = -(sousA / 2);
        m.dessous = sousA / 2 + bas - haut + 1;
    } else if (c == 'a') {
        const int d = bas - haut;
        m.dessous = d / 2;
        m.dessus = d - m.dessous + 1;
    } else if (c == 'f' || c == 'j') {
        m.dessus = reference("i").dessus;
        m.dessous = bas - haut - m.dessus + 1;
    } else {
        m.dessous = reference("a").dessous;
        m.dessus = bas - haut - m.dessous + 1;
    }
}

// The text font keeps the whole line: rows 2 to the text height; its axis
// is placed by the "a" of the formula font at the formula size.
void DessusDessousTexte(int hauteurTexte, TCaractere& m) {
    const int sousA = EntreeDe({RolePolice::formule, 0, ReglagesPolicesAffichage().tailleFormule}, "a").metriques.dessous;
    m.encreHaut = 2;
    m.encreBas = hauteurTexte;
    m.dessous = sousA + 2;
    m.dessus = m.encreBas - m.encreHaut - sousA - 1;
}

// A text with no ink stands where "a" would; an "a" without ink (a font of
// a pixel or two) on either side of the middle of the line.
void DessusDessousSansEncre(FonteTexte f, std::string_view texte, int hauteurTexte, TCaractere& m) {
    if (f.role == RolePolice::texte) {
        DessusDessousTexte(hauteurTexte, m);
        return;
    }
    if (texte == "a") {
        m.dessous = hauteurTexte / 2;
        m.dessus = hauteurTexte - m.dessous;
        return;
    }
    const TCaractere& a = EntreeDe({RolePolice::formule, f.style, f.taille}, "a").metriques;
    m.dessus = a.dessus;
    m.dessous = a.dessous;
}

// Letter margins, except for the operator characters and the comma of the
// formula font; 3 more on each side for a longer text.
void Marges(FonteTexte f, std::string_view texte, TCaractere& m) {
    const char c = texte.front();
    m.margeGauche = m.margeDroite = kMargeLettre;
    if (f.role == RolePolice::formule) {
        if (const MargesOperateur* o = OperateurCaractere(c)) {
            m.margeGauche = o->gauche;
            m.margeDroite = o->droite;
        } else if (c == ',' && texte.find_first_of("gpqy") == std::string_view::npos) {
            m.margeGauche = m.margeDroite = 0;
        }
    }
    if (texte.size() >= 2) {
        m.margeGauche += kMargesTexteLong;
        m.margeDroite += kMargesTexteLong;
    }
}

EntreeCaractere Mesurer(FonteTexte f, std::string_view texte) {
    Canevas& b = BitmapTravail();
    const Canevas::Fonte police = b.police;
    const Canevas::Trait trait = b.trait;
    const Couleur pinceau = b.pinceau;
    const int bord = Bord(f);
    const Provisoire p = Rendre(b, f, texte, bord);
    const int largeurZone = p.largeur + 2 * bord;
    const int hauteurZone = p.haut + p.bas;
    const Encre encre = Balayer(b, largeurZone, hauteurZone);

    EntreeCaractere e;
    TCaractere& m = e.metriques;
    // A text without ink (blanks) spans its advance, so that a cursor can
    // stand in it.
    const int avance = encre.trouvee ? 0 : b.LargeurTexte(texte);
    m.encreGauche = encre.trouvee ? encre.gauche : bord + 1;
    m.encreDroite = encre.trouvee ? encre.droite : bord + avance;
    m.encreHaut = encre.haut;
    m.encreBas = encre.bas;
    m.largeurEncre = m.encreDroite - m.encreGauche + 1;
    // The ink pixels are taken before a reference text is measured in the
    // same scratch bitmap.
    std::vector<uint8_t> pixels;
    const int hauteurEncre = encre.trouvee ? encre.bas - encre.haut + 1 : 0;
    if (f.role == RolePolice::formule)
        for (int j = 0; j < hauteurEncre; ++j)
            for (int i = 0; i < m.largeurEncre; ++i)
                pixels.push_back(b.Pixel(m.encreGauche + i, m.encreHaut + j) != kBlanc ? 1 : 0);
    else
        for (int j = 2; j <= p.hauteurTexte; ++j)
            for (int i = 0; i < m.largeurEncre; ++i)
                pixels.push_back(b.Pixel(m.encreGauche + i, j) != kBlanc ? 1 : 0);
    b.police = police;
    b.trait = trait;
    b.pinceau = pinceau;

    Marges(f, texte, m);
    if (!encre.trouvee) DessusDessousSansEncre(f, texte, p.hauteurTexte, m);
    else if (f.role == RolePolice::texte) DessusDessousTexte(p.hauteurTexte, m);
    else DessusDessousFormule(f, texte, encre.haut, encre.bas, m);

    e.largeur = m.largeurEncre + m.margeGauche + m.margeDroite;
    e.hauteur = m.dessus + m.dessous;
    e.encre.assign(static_cast<std::size_t>(e.largeur) * static_cast<std::size_t>(std::max(e.hauteur, 0)), 0);
    const int lignes = std::min(e.hauteur, static_cast<int>(pixels.size()) / std::max(m.largeurEncre, 1));
    for (int j = 0; j < lignes; ++j)
        for (int i = 0; i < m.largeurEncre; ++i)
            e.encre[static_cast<std::size_t>(j * e.largeur + m.margeGauche + i)] =
                pixels[static_cast<std::size_t>(j * m.largeurEncre + i)];
    return e;
}

}  // namespace

const EntreeCaractere& EntreeDe(FonteTexte fonte, std::string_view texte) {
    CacheCaracteres& cache = LeCacheCaracteres();
    const std::string cle = CacheCaracteres::Cle(fonte.role, fonte.style, fonte.taille, texte);
    if (const EntreeCaractere* e = cache.Chercher(cle)) return *e;
    // An empty text is measured as a blank.
    if (texte.empty()) return EntreeDe(fonte, " ");
    return cache.Ajouter(cle, Mesurer(fonte, texte), true);
}

}  // namespace quorvin

namespace quorvin {

int AbscisseEcart(FonteTexte fonte, std::string_view texte, int i) {
    const EntreeCaractere& e = EntreeDe(fonte, texte);
    if (texte.empty()) return 0;
    const Canevas::Fonte rendu = FonteDeRendu(fonte, texte);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(i, 0)), texte.size());
    const int avance = Police(rendu.role, rendu.taille, rendu.style).metriques.horizontalAdvance(
        VersQString(texte.substr(0, n)));
    return e.metriques.margeGauche + Bord(fonte) + 1 - e.metriques.encreGauche + avance;
}

}  // namespace quorvin
