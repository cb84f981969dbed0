// The banner of a problem: its sections' texts gathered into one mixed text,
// the strips cut from its rendering, the two failures, and the display's own
// layout of a mixed text in lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "display/BanniereProbleme.h"
#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/RenduFormules.h"
#include "display/TexteMixte.h"
#include "display/UBoiteDessinTravail.h"
#include "display/UBoites.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "tests/display/AffichagePret.h"
#include "tests/display/ComparaisonImages.h"
#include "tests/expressions/OperateursReels.h"
#include "tests/support/InterlocuteurEnregistreur.h"

namespace quorvin::test {

namespace {

Alo* Lire(std::string_view texte) { return LireExp(texte, false); }

// A Section node with seven children: the parsed expression, the statement, four empty texts and
// "Term". The tests vary only the first two.
Alo* Section(Alo* enonce, std::string_view expression = "x+1=3") {
    return Noeud("Section", {Lire(expression), enonce, TexteAlgebrique(""), TexteAlgebrique(""), TexteAlgebrique(""),
                             TexteAlgebrique(""), TexteAlgebrique("Term")});
}

Alo* Probleme(std::initializer_list<Alo*> sections) { return Noeud("Probleme", sections); }

// "Soit" and a formula; nothing; the default empty text; "Puis".
Alo* ProblemeDeQuatreSections() {
    // Of the four statements only the first and the last should give text. The second is an empty
    // string and the third is the default empty text looked up by TexteLangue.
    return Probleme({Section(Noeud("TexteEtAlgebre", {TexteAlgebrique("Soit"), Lire("{[x+1]/[2]}")})),
                     Section(TexteAlgebrique("")), Section(TexteAlgebrique(TexteLangue("@TexteParDefautVide"))),
                     Section(TexteAlgebrique("Puis"))});
}

// The strip boxes of the problem's sections, in order.
std::vector<TBoiteTexteMixteTexteSection*> Bandes(TBoite* probleme) {
    std::vector<TBoiteTexteMixteTexteSection*> bandes;
    // Child k of the problem box is section k. Its first child is kept only when it is a strip.
    // Sections without text are skipped, so an index in the result is not a section number.
    for (int k = 0; k < probleme->NombreFilles(); ++k)
        if (auto* b = dynamic_cast<TBoiteTexteMixteTexteSection*>(probleme->Fille(k)->Fille(0))) bandes.push_back(b);
    return bandes;
}

// A rendering that reports fixed tops on a bitmap 100 high.
Canevas& ImageFixe() {
    // Static so that its address stays fixed. The test checks that LEditeur().banniere points at
    // this very canvas.
    static Canevas image(480, 100);
    return image;
}
std::vector<int>& HautsFixes() {
    static std::vector<int> hauts;
    return hauts;
}
// Ignores the problem and the width. It always returns the 100-high canvas and whatever tops the
// current RenduBanniereFixe stored.
BanniereRendue RenduFixe(Alo*, int) { return {&ImageFixe(), HautsFixes()}; }

class RenduBanniereFixe {
public:
    // Stores the tops before installing, so the first rendering already sees them.
    explicit RenduBanniereFixe(std::vector<int> hauts) {
        HautsFixes() = std::move(hauts);
        InstallerRenduBanniere(&RenduFixe);
    }
    // Installs nullptr on destruction, so the fixed renderer stays active only for the scope of
    // the object.
    ~RenduBanniereFixe() { InstallerRenduBanniere(nullptr); }
    // Copying is deleted because each copy's destructor would also install nullptr.
    RenduBanniereFixe(const RenduBanniereFixe&) = delete;
    RenduBanniereFixe& operator=(const RenduBanniereFixe&) = delete;
};

class Banniere : public TestAffichageReel {};

TEST_F(Banniere, LesTextesDesSectionsSontRassemblesSaufLesVides) {
    Alo* probleme = ProblemeDeQuatreSections();
    // A NouvelleSection marker precedes each kept text. Sections 1 and 2 add nothing, not even a
    // marker.
    EXPECT_EQ(Texte(TexteBanniere(probleme)),
              Texte(Liste5(sym::NouvelleSection, TexteAlgebrique("Soit"), Lire("{[x+1]/[2]}"), sym::NouvelleSection,
                          TexteAlgebrique("Puis"))));
    TBoite* boite = Convertir(probleme);
    const auto bandes = Bandes(boite);
    ASSERT_EQ(bandes.size(), 2u) << "no strip for an empty text nor for the default empty text";
    // Strips record the number of their section: 0 and 3, not 0 and 1.
    EXPECT_EQ(bandes[0]->Section(), 0);
    EXPECT_EQ(bandes[1]->Section(), 3);
}

TEST_F(Banniere, ChaqueBandeALaHauteurDeSaSection) {
    const RenduBanniereFixe rendu({12, 40});
    const Temporaire largeur(LEditeur().largeurBanniere, 300);
    TBoite* boite = Convertir(ProblemeDeQuatreSections());
    const auto bandes = Bandes(boite);
    ASSERT_EQ(bandes.size(), 2u);
    // With the tops {12, 40} on the 100-high bitmap, strip 0 spans 40 - 12 = 28 and strip 1 spans
    // 100 - 40 = 60. The width comes from largeurBanniere, and the whole height lies below the
    // baseline.
    EXPECT_EQ(TailleDe(bandes[0]), (Taille{300, 0, 28})) << "from 12 down to the next section at 40";
    EXPECT_EQ(TailleDe(bandes[1]), (Taille{300, 0, 60})) << "from 40 down to the bottom at 100";
    EXPECT_EQ(LEditeur().banniere, &ImageFixe());
    // Indexed by section number: sections 1 and 2 have no strip and hold -1.
    EXPECT_EQ(LEditeur().hautsBandes, (std::vector<int>{12, -1, -1, 40})) << "by section number";
}

TEST_F(Banniere, UnNombreDeSectionsRenduesInattenduEchoue) {
    // One top and three tops both fail to match the two strips.
    for (const std::vector<int>& hauts : {std::vector<int>{12}, std::vector<int>{12, 30, 50}}) {
        const RenduBanniereFixe rendu(hauts);
        try {
            Convertir(ProblemeDeQuatreSections());
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << hauts.size() << " tops for 2 strips";
        } catch (const erreur_gene& e) {
            EXPECT_EQ(std::string(e.what()), "probleme interne inadequation nombre de section de texte");
        }
    }
}

// Whether doing `f` with the error reports shown reports a message holding
// `message`.
bool Signale(const std::function<void()>& f, std::string_view message) {
    // The recorder is created before f runs so that it catches every message f sends.
    InterlocuteurEnregistreur messages;
    if (!AffichageErreurs()) BasculerAffichageErreurs();
    f();
    // Reports are on at this point, so toggling them turns them off again afterwards.
    BasculerAffichageErreurs();
    for (const auto& m : messages.Messages())
        if (m.texte.find(message) != std::string::npos) return true;
    return false;
}

TEST_F(Banniere, UnProblemeSansTexteLeSignaleSeulement) {
    TBoite* boite = nullptr;
    Alo* sansTexte = Probleme({Section(TexteAlgebrique("")), Section(TexteAlgebrique(""))});
    // A problem whose sections all lack text is reported, yet the conversion still returns a box
    // instead of throwing.
    EXPECT_TRUE(Signale([&] { boite = Convertir(sansTexte); }, "incoherence section : texte "));
    EXPECT_NE(boite, nullptr);
}

// The rows where the colour of the text is found, and its height.
struct Lignes {
    int premiere = -1;
    int derniere = -1;
    int droite = -1;
};

// Scans every pixel and compares it with white. premiere and derniere are the first and last rows
// with ink, and droite is the rightmost column with ink over all rows.
Lignes EncreDe(const Canevas& c) {
    Lignes l;
    for (int y = 0; y < c.Hauteur(); ++y)
        for (int x = 0; x < c.Largeur(); ++x)
            if (c.Pixel(x, y) != kBlanc) {
                if (l.premiere < 0) l.premiere = y;
                l.derniere = y;
                l.droite = std::max(l.droite, x);
            }
    return l;
}

// Wraps the words in list notation: Soit becomes ("Soit"), a list holding one string.
Alo* Mots(std::string_view texte) { return LireTexte(std::string("(\"") + std::string(texte) + "\")"); }

TEST_F(Banniere, UnTexteMixteSeCoupeALaLargeur) {
    const char* kPhrase =
        "Un terrain rectangulaire a un perimetre de cent metres et une aire de six cents metres carres";
    const TexteMixteRendu large = RendreTexteMixte(Mots(kPhrase), 2000);
    const TexteMixteRendu etroit = RendreTexteMixte(Mots(kPhrase), 200);
    // The wrapped text must be more than one and a half times the height of the single-line text.
    EXPECT_GT(etroit.image.Hauteur(), 3 * large.image.Hauteur() / 2) << "several lines";
    EXPECT_LE(EncreDe(etroit.image).droite, 200 - kMargeTexteMixte) << "no word crosses the right margin";
    // The first inked row may sit up to 2 pixels above the margin, which leaves room for glyphs
    // that rise above their line.
    EXPECT_GE(EncreDe(etroit.image).premiere, kMargeTexteMixte - 2);
}

TEST_F(Banniere, LesSautsDeLigneEtLesSections) {
    struct Cas {
        const char* nom;
        const char* texte;  // notation of the list
        int lignes;         // in line pitches
    };
    const Cas cas[] = {
        {"une ligne", "(\"Soit\")", 1},
        {"un saut", "(\"Soit\" KTV:CR \"puis\")", 2},
        {"un saut en fin ne compte pas", "(\"Soit\" KTV:CR)", 1},
        {"deux sauts laissent une ligne vide", "(\"Soit\" KTV:CR KTV:CR \"puis\")", 3},
        {"une fin de probleme ne se voit pas", "(\"Soit\" FinProbleme)", 1},
        {"un titre en gras", "(KTV:Head \"Soit\" KTV:CR \"puis\")", 2},
        {"une section commence une ligne", "(NouvelleSection \"Soit\" NouvelleSection \"puis\")", 2},
    };
    // une is the height of an empty text, made of the margins only, and pas is what one line adds.
    // For example, une 10 and "Soit" 32 give pas 22, so a case with 3 lines expects 10 + 66 = 76.
    const int une = RendreTexteMixte(Mots(""), 400).image.Hauteur();
    const int pas = RendreTexteMixte(Mots("Soit"), 400).image.Hauteur() - une;
    for (const Cas& c : cas)
        EXPECT_EQ(RendreTexteMixte(LireTexte(c.texte), 400).image.Hauteur(), une + c.lignes * pas) << c.nom;
    EXPECT_EQ(RendreTexteMixte(TexteAlgebrique("Soit\r\npuis"), 400).image.Hauteur(), une + 2 * pas)
        << "CR LF inside a string is one break";
    // An image reference adds a 40-pixel line whatever the file is.
    EXPECT_EQ(RendreTexteMixte(Mots("ktv:img figure.jpg"), 400).image.Hauteur(), une + 40)
        << "a picture keeps a place of 40 x 40";
    const TexteMixteRendu sections = RendreTexteMixte(LireTexte(cas[6].texte), 400);
    // The first section starts at the top margin, and the second starts one line pitch lower.
    EXPECT_EQ(sections.hautsSections, (std::vector<int>{kMargeTexteMixte, kMargeTexteMixte + pas}));
}

TEST_F(Banniere, UneFormuleEstDessineeEnDeuxDimensions) {
    const int texte = RendreTexteMixte(Mots("Soit"), 400).image.Hauteur();
    Alo* avecFraction = Liste2(TexteAlgebrique("Soit"), Lire("{[x+1]/[x-3]}"));
    const TexteMixteRendu rendu = RendreTexteMixte(avecFraction, 400);
    EXPECT_GT(rendu.image.Hauteur(), texte) << "the fraction is taller than a line of text";
    // Beyond being taller, the 2-D layout itself is checked pixel by pixel against a golden image.
    ComparerALImageDeReference(rendu.image.Image(), QV_IMAGES_FORMULES, QV_SORTIE_IMAGES, "texte_mixte_fraction");
}

TEST_F(Banniere, LesMarquesDeCouleurEtLesElementsInconnus) {
    const TexteMixteRendu rouge = RendreTexteMixte(Mots("ktv:clRed Faux"), 400);
    bool trouve = false;
    // Both loop conditions test trouve, so the scan stops at the first red pixel.
    for (int y = 0; y < rouge.image.Hauteur() && !trouve; ++y)
        for (int x = 0; x < rouge.image.Largeur() && !trouve; ++x) trouve = rouge.image.Pixel(x, y) == kRouge;
    EXPECT_TRUE(trouve) << "a colour mark written as a word, in any case";

    Alo* avecListe = Liste2(TexteAlgebrique("Soit"), Liste1(TexteAlgebrique("dedans")));
    // The test matches only the start of the message text.
    EXPECT_TRUE(Signale([&] { RendreTexteMixte(avecListe, 400); }, "Type de donn"))
        << "a list inside the text is left out";
}

TEST_F(Banniere, ImageDUnProblemeAvecSaBanniere) {
    Alo* probleme =
        Probleme({Section(Noeud("TexteEtAlgebre", {TexteAlgebrique("Resoudre l'equation"), Lire("{[x+1]/[2]}=3"),
                                                   TexteAlgebrique("puis verifier.")}),
                          "{[x+1]/[2]}=3"),
                  Section(TexteAlgebrique("Calculer la racine de 16 :"), "{rac[16]}")});
    // The width is set before Convertir because the banner's strips take their width from
    // largeurBanniere.
    const Temporaire largeur(LEditeur().largeurBanniere, 320);
    TBoite* boite = Convertir(probleme);
    ASSERT_NE(boite, nullptr);
    ComparerALImageDeReference(DessinerFormule(boite), QV_IMAGES_FORMULES, QV_SORTIE_IMAGES, "probleme_et_banniere");
}

}  // namespace

}  // namespace quorvin::test
