/*
 * Lays out a mixed text in lines and draws it to a canvas in two passes. RendreTexteMixte feeds
 * each element to a MiseEnPage, which splits strings into words, applies marks, converts
 * expressions to laid-out boxes and places each word or formula as a Morceau on the current line.
 * FermerLigne fixes a line's top and axis from its tallest pieces. Fin closes the last line, sizes
 * the canvas to the lines' total height, and only then draws every piece.
 */
#include "display/TexteMixte.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "display/Affichage.h"
#include "display/Codec.h"
#include "display/Couleurs.h"
#include "display/UBoite.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

constexpr int kCoteImage = 40;

// A word or a formula placed on a line; `dessus` and `dessous` are measured
// from the line's axis.
struct Morceau {
    int x = 0;
    int largeur = 0;
    int dessus = 0;
    int dessous = 0;
    std::string mot;
    Canevas::Fonte police;
    TBoite* formule = nullptr;
};

struct Ligne {
    int haut = 0;
    int axe = 0;  // from the line's top
    std::vector<Morceau> morceaux;
};

bool MemeTexte(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscule(x) == Minuscule(y);
           });
}

class MiseEnPage {
public:
    explicit MiseEnPage(int largeur) : largeur_(largeur) {
        police_.role = RolePolice::texte;
        police_.taille = ReglagesPolicesAffichage().tailleTexte;
        const QFontMetrics& m = Metriques();
        // pas_ is the least height of a line, because FermerLigne gives each line at least pas_ −
        // dessus below its axis.
        pas_ = m.height() * 3 / 2;
        hauteurX_ = m.xHeight();
        espace_ = m.horizontalAdvance(QChar(' '));
        y_ = kMargeTexteMixte;
    }

    void Element(Alo* x) {
        if (x == nullptr) return;
        // Strings, algebraic texts and symbols become words; a TexteEtAlgebre node is flattened
        // recursively; any other expression or an integer becomes a formula.
        if (EstChaine(x)) return Chaine(TexteAtome(x));
        if (EstTexteAlgebrique(x)) return Chaine(TexteAtome(CommeExp(x)->Arguments()));
        if (EstSymbole(x)) return ElementSymbole(x);
        if (OperateurDe(x) == Symbole("TexteEtAlgebre")) {
            for (Alo* l = CommeExp(x)->Arguments(); l != nullptr; l = Reste(l)) Element(Premier(l));
            return;
        }
        if (CommeExp(x) != nullptr || EstEntier(x)) return Formule(x);
        if (AffichageErreurs()) Avertir("Type de donnée non prévu"_cp);
    }

    TexteMixteRendu Fin() {
        FermerLigne(false);
        TexteMixteRendu rendu;
        // Half a margin is added below the last line, and both sides are at least 1 so the canvas
        // is never empty.
        rendu.image = Canevas(std::max(largeur_, 1), std::max(y_ + kMargeTexteMixte / 2, 1));
        rendu.hautsSections = std::move(hautsSections_);
        for (const Ligne& l : lignes_)
            for (const Morceau& m : l.morceaux) Dessiner(rendu.image, l, m);
        return rendu;
    }

private:
    const QFontMetrics& Metriques() const { return Police(police_.role, police_.taille, police_.style).metriques; }

    void ElementSymbole(Alo* s) {
        if (s == sym::NouvelleSection) {
            FermerLigne(false);
            // The section top is taken after the line is closed, so it is the y where the
            // section's first line will start.
            hautsSections_.push_back(y_);
        } else if (s != sym::FinProbleme && !Marque(Texte(s))) {
            Chaine(TexteLangue(Texte(s)));
        }
    }

    // A line break, a space, a colour or a style mark; false for any other word.
    bool Marque(std::string_view mot) {
        struct Couleurs {
            std::string_view nom;
            Couleur couleur;
        };
        static constexpr Couleurs kCouleurs[] = {{"KTV:clBlack", kNoir}, {"KTV:clBlue", kBleu},
                                                 {"KTV:clRed", kRouge},  {"KTV:clPurple", 0x800080},
                                                 {"KTV:clGreen", 0x008000}};
        struct Styles {
            std::string_view nom;
            uint8_t style;
        };
        static constexpr Styles kStyles[] = {{"KTV:fsItalic", kItalique}, {"KTV:fsBold", kGras},
                                             {"KTV:fsUnderline", kSouligne}};
        // A break also resets colour and style through Saut; the other marks last until the next
        // break or fsNormal.
        if (mot == "\r" || MemeTexte(mot, "KTV:CR")) {
            Saut();
            return true;
        }
        if (MemeTexte(mot, "KTV:SP")) {
            // This adds to the blank Placer puts before the next piece, so between two pieces it
            // doubles the gap.
            x_ += espace_;
            return true;
        }
        if (MemeTexte(mot, "KTV:Head")) {
            police_.style |= kGras;
            return true;
        }
        if (MemeTexte(mot, "KTV:IMG")) {
            imageSuivante_ = true;
            return true;
        }
        // fsNormal clears the style only; the colour stays.
        if (MemeTexte(mot, "KTV:fsNormal")) {
            police_.style = 0;
            return true;
        }
        for (const Couleurs& c : kCouleurs)
            if (MemeTexte(mot, c.nom)) {
                police_.couleur = c.couleur;
                return true;
            }
        for (const Styles& s : kStyles)
            if (MemeTexte(mot, s.nom)) {
                police_.style |= s.style;
                return true;
            }
        return false;
    }

    void Chaine(std::string_view texte) {
        std::size_t i = 0;
        while (i < texte.size()) {
            const char c = texte[i];
            // A CR breaks, and so does an LF not right after a CR, so "a\r\nb" gives one break.
            if (c == '\r' || c == '\n') {
                // CR LF is one break.
                if (c == '\r' || i == 0 || texte[i - 1] != '\r') Saut();
                ++i;
                continue;
            }
            if (c == ' ') {
                ++i;
                continue;
            }
            // A word runs up to the next blank or break, and marks are recognised word by word, so
            // a mark written inside a string acts too.
            const std::size_t fin = texte.find_first_of(" \r\n", i);
            const std::string_view mot = texte.substr(i, fin == std::string_view::npos ? texte.size() - i : fin - i);
            if (!Marque(mot)) Mot(std::string(mot));
            i += mot.size();
        }
    }

    void Mot(std::string mot) {
        Morceau morceau;
        if (imageSuivante_) {
            // The name of a picture: its place only.
            imageSuivante_ = false;
            morceau.largeur = kCoteImage;
            morceau.dessus = kCoteImage / 2;
            morceau.dessous = kCoteImage - kCoteImage / 2;
            Placer(std::move(morceau));
            return;
        }
        const QFontMetrics& m = Metriques();
        morceau.largeur = m.horizontalAdvance(VersQString(mot));
        // Heights are taken from an axis half an x-height above the baseline, so words and the
        // axes of formulas line up.
        morceau.dessus = m.ascent() - hauteurX_ / 2;
        morceau.dessous = m.descent() + hauteurX_ / 2;
        morceau.mot = std::move(mot);
        morceau.police = police_;
        Placer(std::move(morceau));
    }

    void Formule(Alo* e) {
        const EncreUnique encre(police_.couleur);
        TBoite* b = Convertir(e, kTailleMathMessages, police_.couleur);
        // An expression that gives no box is left out.
        if (b == nullptr) return;
        b->Actualiser();
        Morceau morceau;
        morceau.largeur = b->Largeur();
        morceau.dessus = b->Haut();
        morceau.dessous = b->Bas();
        morceau.formule = b;
        morceau.police = police_;
        Placer(std::move(morceau));
    }

    // After the previous piece, one blank between them; on a new line when
    // it would cross the right margin.
    void Placer(Morceau m) {
        if (!ligne_.morceaux.empty()) x_ += espace_;
        // The wrap test counts the blank already added, and a piece on an empty line always stays
        // even if wider. Example: with largeur_ 300, espace_ 5, x_ 250 and a 40-pixel piece, 295 >
        // 288 closes the line and the piece starts at 12.
        if (!ligne_.morceaux.empty() && x_ + m.largeur > largeur_ - kMargeTexteMixte) FermerLigne(false);
        m.x = x_;
        x_ += m.largeur;
        ligne_.morceaux.push_back(std::move(m));
    }

    // A break after a break leaves an empty line; a break at the end of the
    // text adds nothing.
    void Saut() {
        FermerLigne(apresSaut_);
        apresSaut_ = true;
        police_.couleur = kNoir;
        police_.style = 0;
    }

    void FermerLigne(bool memeVide) {
        apresSaut_ = false;
        x_ = kMargeTexteMixte;
        // An empty line is dropped unless memeVide; when it is kept, it takes the height of the
        // current font.
        if (ligne_.morceaux.empty() && !memeVide) return;
        // The line's ascent starts at that of a word in the current font and its descent at
        // whatever fills pas_; taller pieces only raise them.
        int dessus = Metriques().ascent() - hauteurX_ / 2;
        int dessous = pas_ - dessus;
        for (const Morceau& m : ligne_.morceaux) {
            dessus = std::max(dessus, m.dessus);
            dessous = std::max(dessous, m.dessous);
        }
        ligne_.haut = y_;
        ligne_.axe = dessus;
        y_ += dessus + dessous;
        lignes_.push_back(std::move(ligne_));
        ligne_ = Ligne();
    }

    static void Dessiner(Canevas& c, const Ligne& l, const Morceau& m) {
        const int axe = l.haut + l.axe;
        // Picture places only take room.
        if (m.mot.empty() && m.formule == nullptr) return;
        if (m.formule != nullptr) {
            const EncreUnique encre(m.police.couleur);
            c.trait.epaisseur = EpaisseurTraitPour(kTailleMathMessages);
            BitmapTravail().trait.epaisseur = c.trait.epaisseur;
            // Boxes are drawn from their top, so subtracting Haut puts their baseline on the
            // line's axis.
            m.formule->Dessiner(c, m.x, axe - m.formule->Haut());
            return;
        }
        c.police = m.police;
        c.EcrireTexte(m.x, axe - m.dessus, m.mot);
    }

    int largeur_;
    Canevas::Fonte police_;
    int pas_ = 0;
    int hauteurX_ = 0;
    int espace_ = 0;
    int x_ = kMargeTexteMixte;
    int y_ = 0;
    bool apresSaut_ = false;
    bool imageSuivante_ = false;
    Ligne ligne_;
    std::vector<Ligne> lignes_;
    std::vector<int> hautsSections_;
};

}  // namespace

TexteMixteRendu RendreTexteMixte(Alo* texte, int largeur) {
    MiseEnPage page(largeur);
    if (EstListe(texte)) {
        for (Alo* l = texte; l != nullptr; l = Reste(l)) page.Element(Premier(l));
    } else {
        page.Element(texte);
    }
    return page.Fin();
}

}  // namespace quorvin
