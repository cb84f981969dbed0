// Text boxes: measured by scanning their pixels once per font, their axis
// through the middle of "a", their margins, the special texts, and the
// glyph metrics cache.
#include <gtest/gtest.h>

#include <set>

#include "display/Affichage.h"
#include "display/CacheCaracteres.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "tests/display/AffichagePret.h"

namespace quorvin::test {

namespace {

// Builds a formula text box with the given text, ink and size, 18 points black by default.
TBoiteChaine* Texte(std::string_view texte, int taille = 18, Couleur encre = kNoir) {
    return NouvelleBoite<TBoiteChaine>(std::string(texte), encre, taille);
}

// Reads the cached metrics of a text already measured; a text never boxed at that role, style and
// size is not in the cache and throws, so each call follows the box that measures it.
const TCaractere& Metriques(std::string_view texte, int taille = 18, RolePolice role = RolePolice::formule,
                            uint8_t style = 0) {
    const EntreeCaractere* e = LeCacheCaracteres().Chercher(CacheCaracteres::Cle(role, style, taille, texte));
    if (e == nullptr) throw std::logic_error("pas en cache : " + std::string(texte));
    return e->metriques;
}

// The box drawn alone at (0, 0).
Canevas Dessin(TBoite* b) {
    // Four extra pixels right and below show ink that overruns the box; the height is taken as at
    // least 1.
    Canevas c(b->Largeur() + 4, std::max(b->Hauteur(), 1) + 4);
    b->Dessiner(c, 0, 0);
    return c;
}

// Every non-white colour drawn, so an empty set means nothing visible was drawn.
std::set<Couleur> Encres(const Canevas& c) {
    std::set<Couleur> encres;
    for (int y = 0; y < c.Hauteur(); ++y)
        for (int x = 0; x < c.Largeur(); ++x)
            if (c.Pixel(x, y) != kBlanc) encres.insert(c.Pixel(x, y));
    return encres;
}

class Textes : public TestAffichage {};

// The axis is placed by "a" of the same size, so every text at that size stands on the same line.
TEST_F(Textes, LAxePasseParLeMilieuDuA) {
    // At every size, by the "a" of that size.
    for (int taille : {18, 12, 30}) {
        TBoite* a = Texte("a", taille);
        const TCaractere& m = Metriques("a", taille);
        // The height counts ink rows inclusively: ink from row 3 to row 12 gives a height of 10.
        EXPECT_EQ(a->Hauteur(), m.encreBas - m.encreHaut + 1) << "as tight as its ink";
        // Ascent exceeds descent by 0 to 2 pixels, so the axis runs through the middle of a's ink.
        EXPECT_GE(a->Haut() - a->Bas(), 0) << taille;
        EXPECT_LE(a->Haut() - a->Bas(), 2) << taille;
        // Letters, digits and capitals all share a's descent, whatever their height.
        for (std::string_view t : {"x", "b", "2", "12", "A"})
            EXPECT_EQ(Texte(t, taille)->Bas(), a->Bas()) << t << " stands on the bottom of a at " << taille;
        EXPECT_GT(Texte("b", taille)->Haut(), a->Haut());
    }
}

// Descenders keep a's ascent and reach more than two pixels lower.
TEST_F(Textes, LesJambagesDescendentSousLaLigne) {
    TBoite* a = Texte("a");
    for (std::string_view t : {"y", "g", "p", "xq"}) {
        TBoite* b = Texte(t);
        EXPECT_EQ(b->Haut(), a->Haut()) << t << " hangs from the top of a";
        EXPECT_GT(b->Bas(), a->Bas() + 2) << t;
    }
    TBoite* j = Texte("j");
    // j is placed by the dotted i, not by a.
    EXPECT_EQ(j->Haut(), Texte("i")->Haut()) << "j hangs from the top of i";
    EXPECT_GT(j->Bas(), a->Bas() + 2);
}

// A comma lies wholly below the axis: negative ascent, and no margin on either side.
TEST_F(Textes, LaVirguleEstSousLAxe) {
    TBoite* virgule = Texte(",");
    EXPECT_LT(virgule->Haut(), 0) << "negative ascent";
    EXPECT_GT(virgule->Bas(), 0);
    EXPECT_EQ(Metriques(",").margeGauche, 0);
    EXPECT_EQ(Metriques(",").margeDroite, 0);
}

TEST_F(Textes, LesSignesSontCentresSurLeurEncreAvecLeursMarges) {
    struct Cas {
        const char* texte;
        int gauche, droite;
    };
    // Each case's width is its ink width plus both margins: "+" with ink 9 wide is 9 + 4 + 3 = 16.
    for (const Cas& c : {Cas{"+", 4, 3}, Cas{"-", 2, 3}, Cas{"*", 2, 1}, Cas{"=", 6, 4}, Cas{"x", 1, 1},
                         Cas{"ab", 4, 4}, Cas{"+x", 7, 6}}) {
        TBoite* b = Texte(c.texte);
        const TCaractere& m = Metriques(c.texte);
        EXPECT_EQ(m.margeGauche, c.gauche) << c.texte;
        EXPECT_EQ(m.margeDroite, c.droite) << c.texte;
        EXPECT_EQ(b->Largeur(), m.largeurEncre + c.gauche + c.droite) << c.texte;
    }
    TBoite* plus = Texte("+");
    EXPECT_LE(plus->Haut() - plus->Bas(), 1);
    EXPECT_GE(plus->Haut() - plus->Bas(), 0);
}

TEST_F(Textes, UnTexteVideALaLargeurDUnBlanc) {
    // Measured as a blank, so that the cursor can stand in it and a click
    // finds it; blanks have no ink and span their advance.
    const int blanc = Police(RolePolice::formule, 18, 0).metriques.horizontalAdvance(QChar(' '));
    TBoite* vide = Texte("");
    // A blank advance of 5 gives 5 + 2 = 7, the same as one space.
    EXPECT_EQ(vide->Largeur(), blanc + 2) << "the advance and the letter margins";
    EXPECT_EQ(vide->Largeur(), Texte(" ")->Largeur());
    EXPECT_GE(vide->Largeur(), 4);
    EXPECT_EQ(vide->Haut(), Texte("a")->Haut()) << "it stands where a would";
    EXPECT_TRUE(Encres(Dessin(vide)).empty());
    TBoite* deux = Texte("  ");
    EXPECT_EQ(Metriques("  ").largeurEncre, 2 * blanc);
    // Two spaces count as ink 2 × blank wide, and a text longer than one letter gets margins of 4
    // on each side.
    EXPECT_EQ(deux->Largeur(), 2 * blanc + 2 * 4) << "a longer text has margins of 4";
}

TEST_F(Textes, UnePoliceTropPetitePourAvoirDeLEncreNeBouclePas) {
    // At 1 point a letter is a pixel high: "a" itself may have no ink, and
    // the texts placed by "a" must not ask for it forever.
    for (std::string_view t : {"a", "x", "b", "?"}) {
        // At 1 point the box may be empty but must still be measured and returned.
        TBoite* b = Texte(t, 1);
        EXPECT_GE(b->Hauteur(), 0) << t;
        EXPECT_GE(b->Largeur(), 0) << t;
    }
}

TEST_F(Textes, UnBalayageParPoliceTailleEtTexte) {
    // The reference letters first: each new font scans them once as well.
    Texte("a", 20);
    TBoiteChaine* aGras = Texte("a", 20);
    aGras->SetStylePolice(kGras);
    // A new style takes effect only when the box is updated, which measures it in the bold font.
    aGras->Actualiser();
    CacheCaracteres& cache = LeCacheCaracteres();
    const int64_t avant = cache.Balayages();
    Texte("kw", 20);
    // The first "kw" at 20 is one scan; later boxes with the same text and font reuse it.
    EXPECT_EQ(cache.Balayages(), avant + 1);
    Texte("kw", 20);
    Texte("kw", 20)->Actualiser();
    EXPECT_EQ(cache.Balayages(), avant + 1) << "a later box with the same text in the same font";
    // The text-font box measures "kw" under another cache key, hence one more scan.
    NouvelleBoite<TBoiteChaineTexte>("kw", kNoir, 20);
    EXPECT_EQ(cache.Balayages(), avant + 2) << "the text font is another font";
    TBoiteChaine* gras = Texte("kw", 20);
    gras->SetStylePolice(kGras);
    gras->Actualiser();
    EXPECT_EQ(cache.Balayages(), avant + 3) << "bold is another font";
    EXPECT_GT(gras->Largeur(), Texte("kw", 20)->Largeur());
}

TEST_F(Textes, DeuxFamillesDeMemeTailleNePartagentPasLeursMetriques) {
    const ReglagesPolices avant = ReglagesPolicesAffichage();
    const int largeurSerif = Texte("fff", 16)->Largeur();
    ReglagesPolices sans = avant;
    sans.familleFormule = "Arial";
    // Asking for Arial resolves to Liberation Sans here; the cache keeps the two families apart,
    // so widths differ at the same size.
    InstallerPolicesAffichage(sans);
    EXPECT_EQ(FamilleResolue(RolePolice::formule), QStringLiteral("Liberation Sans"));
    const int largeurSans = Texte("fff", 16)->Largeur();
    // The earlier settings are put back and the serif width is measured again, so later tests see
    // the original fonts.
    InstallerPolicesAffichage(avant);
    EXPECT_NE(largeurSans, largeurSerif);
    EXPECT_EQ(Texte("fff", 16)->Largeur(), largeurSerif);
}

TEST_F(Textes, ChangerDePolicesRefaitLeCache) {
    CacheCaracteres& cache = LeCacheCaracteres();
    Texte("zz", 17);
    const int64_t avant = cache.Balayages();
    // Installing fonts empties the cache and rescans only the five reference texts, so "zz" at 17
    // is gone.
    InstallerPolicesAffichage(ReglagesPolicesAffichage());
    EXPECT_EQ(cache.Taille(), 5u) << "a, i, b, aa and ll";
    EXPECT_EQ(cache.Balayages(), avant + 5);
    EXPECT_NO_THROW(Metriques("aa", ReglagesPolicesAffichage().tailleTexte, RolePolice::texte));
}

TEST_F(Textes, TroisPointsDInterrogationSontUnRectanglePointille) {
    const Canevas c = Dessin(Texte("???"));
    int haut = c.Hauteur();
    // The loop stops at the first inked row, the top edge of the rectangle.
    for (int y = 0; y < c.Hauteur() && haut == c.Hauteur(); ++y)
        for (int x = 0; x < c.Largeur(); ++x)
            if (c.Pixel(x, y) != kBlanc) haut = y;
    int allumes = 0;
    // Along that edge every lit pixel must be followed by a white one, and more than five dots
    // must be lit.
    for (int x = 0; x + 1 < c.Largeur(); ++x) {
        if (c.Pixel(x, haut) == kBlanc) continue;
        ++allumes;
        EXPECT_EQ(c.Pixel(x + 1, haut), kBlanc) << "dotted at " << x;
    }
    EXPECT_GT(allumes, 5);
}

TEST_F(Textes, UnPointDInterrogationSeulEstALaCouleurDErreur) {
    EXPECT_EQ(Encres(Dessin(Texte("?"))), std::set<Couleur>{Couleurs().erreur});
    EXPECT_EQ(Encres(Dessin(Texte("?x"))), std::set<Couleur>{Couleurs().erreur});
    EXPECT_EQ(Encres(Dessin(Texte("???"))), std::set<Couleur>{kNoir});
    EXPECT_EQ(Encres(Dessin(Texte("x?"))), std::set<Couleur>{kNoir});
}

TEST_F(Textes, DeuxTiretsAutourDUnTexteTracentUneDoubleRegle) {
    for (std::string_view t : {"--x--", "--ab--"}) {
        TBoite* b = Texte(t);
        const Canevas c = Dessin(b);
        // Rows Haut and Haut + 1 of the drawing must be inked across the whole width, which is the
        // double rule.
        for (int x = 0; x < b->Largeur(); ++x) {
            EXPECT_NE(c.Pixel(x, b->Haut()), kBlanc) << t << " at " << x;
            EXPECT_NE(c.Pixel(x, b->Haut() + 1), kBlanc) << t << " at " << x;
        }
    }
    TBoite* trois = Texte("---");
    const Canevas c = Dessin(trois);
    // Three hyphens with nothing between them stay plain text, so column 0 of that row is white.
    EXPECT_EQ(c.Pixel(0, trois->Haut()), kBlanc) << "three hyphens are no rule";
}

TEST_F(Textes, UneLettreItaliqueGardeToutSonEncre) {
    for (std::string_view lettre : {"j", "y", "f"}) {
        Canevas large(120, 80);
        large.police = {RolePolice::formule, 18, kItalique, kNoir};
        // Draws the letter in italic with room on every side, then finds the leftmost and
        // rightmost inked columns.
        large.EcrireTexte(40, 10, lettre);
        int gauche = 1000;
        int droite = -1;
        for (int y = 0; y < large.Hauteur(); ++y)
            for (int x = 0; x < large.Largeur(); ++x)
                if (large.Pixel(x, y) != kBlanc) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        // Boxing the letter puts its metrics in the cache before Metriques reads them.
        Texte(lettre);
        // The cached ink width must equal the drawn span: leftmost 38 and rightmost 47 give 10.
        EXPECT_EQ(Metriques(lettre).largeurEncre, droite - gauche + 1) << lettre << " lost ink at its left";
    }
}

TEST_F(Textes, UnTexteLongAgranditLeBitmapDeTravail) {
    std::string long_;
    for (int i = 0; i < 8; ++i) long_ += "abcdefghij";
    TBoite* b = Texte(long_, 24);
    // 80 letters at 24 points are more than 600 pixels wide, so the working bitmap has to be
    // enlarged.
    ASSERT_GT(b->Largeur(), 600);
    EXPECT_GE(BitmapTravail().Largeur(), b->Largeur());
    const Canevas c = Dessin(b);
    bool encreAuBout = false;
    for (int y = 0; y < c.Hauteur(); ++y)
        for (int x = b->Largeur() - 10; x < b->Largeur(); ++x) encreAuBout = encreAuBout || c.Pixel(x, y) != kBlanc;
    EXPECT_TRUE(encreAuBout) << "the last letter is drawn";
}

TEST_F(Textes, UneIncitationGardeSaPlaceSansRienMontrer) {
    // Drawn in the prompt colour, the text keeps the width it has in black but shows no ink.
    TBoite* b = Texte("commentaire", 18, Couleurs().incitation);
    EXPECT_EQ(b->Largeur(), Texte("commentaire")->Largeur());
    EXPECT_TRUE(Encres(Dessin(b)).empty());
}

TEST_F(Textes, LesTextesDeLaPoliceDeTextePrennentSaTaille) {
    // Whatever size is passed, boxes in the text font take the text size from the display
    // settings.
    auto* commentaire = NouvelleBoite<TBoiteChaineCommentaireEtape>("par division", kNoir, 30);
    EXPECT_EQ(commentaire->TaillePolice(), ReglagesPolicesAffichage().tailleTexte);
    EXPECT_EQ(commentaire->Role(), RolePolice::texte);
    const TCaractere& m = Metriques("par division", ReglagesPolicesAffichage().tailleTexte, RolePolice::texte);
    EXPECT_EQ(m.encreHaut, 2) << "the whole line";
    // The comment's descent is that of "a" at the formula size, plus 2.
    EXPECT_EQ(commentaire->Bas(), Metriques("a", ReglagesPolicesAffichage().tailleFormule).dessous + 2);
}

TEST_F(Textes, UnTitreSeDessineEnNoirDeuxPixelsPlusBas) {
    // Both titles are given blue ink, yet the plain title is drawn only in black.
    auto* titre = NouvelleBoite<TBoiteChaineTitre>("T", 0x0000FF, 10);
    auto* resultat = NouvelleBoite<TBoiteChaineTitreResultat>("T", 0x0000FF, 10);
    const Canevas c = Dessin(titre);
    EXPECT_EQ(Encres(c), std::set<Couleur>{kNoir});
    const Canevas r = Dessin(resultat);
    const auto premiereLigne = [](const Canevas& d) {
        for (int y = 0; y < d.Hauteur(); ++y)
            for (int x = 0; x < d.Largeur(); ++x)
                if (d.Pixel(x, y) != kBlanc) return y;
        return -1;
    };
    // The plain title's first inked row is two rows below the result title's.
    EXPECT_EQ(premiereLigne(c), premiereLigne(r) + 2);
}

TEST_F(Textes, LesEcartsEntreLesCaracteres) {
    TBoiteChaine* nombre = Texte("572");
    // Gaps 0 to 3 bound the three digits and increase strictly from left to right.
    EXPECT_LT(nombre->AbscisseEcart(0), nombre->AbscisseEcart(1));
    EXPECT_LT(nombre->AbscisseEcart(1), nombre->AbscisseEcart(2));
    EXPECT_LT(nombre->AbscisseEcart(2), nombre->AbscisseEcart(3));
    // The first gap lies within one pixel of the left margin, and the last within two pixels of
    // the width minus the right margin.
    EXPECT_LE(nombre->AbscisseEcart(0), Metriques("572").margeGauche + 1);
    EXPECT_GE(nombre->AbscisseEcart(3), nombre->Largeur() - Metriques("572").margeDroite - 2);
}

}  // namespace

}  // namespace quorvin::test
