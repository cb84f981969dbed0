/*
 * Checks the text table that turns keys into display texts. Key matching ignores case and blanks,
 * values starting with "#" redirect to another key, "^n" marks take parameters, and widget names
 * lose their prefix before lookup. The fixture owns a fresh TableTextes for the table's own
 * methods. The later tests go through the program-wide free functions (DefinirTexte, TexteDeCle,
 * TexteLangue) and through the flags and codes read from that table.
 */
#include <gtest/gtest.h>

#include "reglages/FichierTextes.h"
#include "reglages/Langues.h"
#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"
#include "tests/app/ApplicationTest.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

class Textes : public testing::Test {
protected:
    void SetUp() override {
        test::NoyauPret();
        test::EtatDeDepart();
    }
    // A new table for each test, so definitions made with table.Definir never reach the other
    // tests.
    TableTextes table;
};

TEST_F(Textes, CleAbsenteDonneLeRepliSouligne) {
    // An absent key shows as itself between underscores, so a missing translation is visible on
    // screen; the OuVide form gives "" instead.
    EXPECT_EQ(table.TexteDeCle("inconnue"), "_inconnue_");
    EXPECT_EQ(table.TexteDeCleOuVide("inconnue"), "");
}

TEST_F(Textes, ClesSansEgardALaCasseNiAuxBlancs) {
    // "Ma Cle", "ma_cle", "MA_CLE" and the symbol all reach one entry, since a blank counts as an
    // underscore and case is ignored; redefining replaces the value and the count stays 1.
    table.Definir("Ma Cle", "valeur");
    EXPECT_EQ(table.TexteDeCle("ma_cle"), "valeur");
    EXPECT_EQ(table.TexteDeCle(Symbole("MA_CLE")), "valeur");
    table.Definir("MA_CLE", "autre");
    EXPECT_EQ(table.Nombre(), 1u);
    EXPECT_EQ(table.TexteDeCle("ma cle"), "autre");
}

TEST_F(Textes, QuatreRenvoisSontSuivisPasCinq) {
    table.Definir("k1", "#k2");
    table.Definir("k2", "#k3");
    table.Definir("k3", "#k4");
    table.Definir("k4", "#k5");
    table.Definir("k5", "texte");
    // k1 to k5 takes four redirections and resolves. k0 adds a fifth, and the lookup then fails
    // like an absent key, naming k0 rather than the key where it stopped.
    EXPECT_EQ(table.TexteDeCle("k1"), "texte");
    table.Definir("k0", "#k1");
    EXPECT_EQ(table.TexteDeCleOuVide("k0"), "");
    EXPECT_EQ(table.TexteDeCle("k0"), "_k0_");
}

TEST_F(Textes, RenvoiVersUneCleAbsente) {
    table.Definir("a", "#absente");
    // A redirection to a missing key falls back on the key first asked for, "a", not on "absente".
    EXPECT_EQ(table.TexteDeCle("a"), "_a_");
}

struct CasParametre {
    const char* nom;
    std::string_view modele;
    std::string_view parametre;
    std::string_view attendu;
};

class TexteParametre : public Textes, public testing::WithParamInterface<CasParametre> {};

TEST_P(TexteParametre, RemplaceLesMarques) {
    table.Definir("m", std::string(GetParam().modele));
    EXPECT_EQ(table.TexteParametre("m", GetParam().parametre), GetParam().attendu);
}

// "^n" takes line n of the parameter, with lines cut at "\r" and counted from 1; a line that does
// not exist, or "^0", gives nothing. A "^" followed by anything but a digit is dropped and the
// next character is read on its own, so "^x" gives "x", "^^1" gives "p" and a final "^" vanishes.
INSTANTIATE_TEST_SUITE_P(
    Cas, TexteParametre,
    testing::Values(CasParametre{"premiereLigne", "fichier ^1 absent", "a.txt", "fichier a.txt absent"},
                    CasParametre{"deuxiemeLigne", "^2 puis ^1", "un\rdeux", "deux puis un"},
                    CasParametre{"ligneManquante", "[^2]", "seule", "[]"}, CasParametre{"zero", "[^0]", "seule", "[]"},
                    CasParametre{"lettreGardee", "^x et ^1", "p", "x et p"},
                    CasParametre{"chapeauFinal", "fin^", "p", "fin"}, CasParametre{"doubleChapeau", "^^1", "p", "p"},
                    CasParametre{"sansMarque", "rien", "p", "rien"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Textes, TexteParametreDUneCleAbsente) { EXPECT_EQ(table.TexteParametre("absente", "p"), "_absente_"); }

// Puts each element of the list in brackets so the cut points and the blanks around them show.
std::string TexteDe(liste* l) {
    std::string r;
    for (; l != nullptr; l = l->reste) r += "[" + Texte(l->premier) + "]";
    return r;
}

struct CasListe {
    const char* nom;
    std::string_view modele;
    std::string_view attendu;
};

class ListeParametree : public Textes, public testing::WithParamInterface<CasListe> {};

TEST_P(ListeParametree, DecoupeAuxMarques) {
    table.Definir("m", std::string(GetParam().modele));
    liste* valeurs = Liste2(Chaine("A"), Symbole("b"));
    EXPECT_EQ(TexteDe(table.ListeParametree("m", valeurs)), GetParam().attendu);
}

// The result alternates pieces of text with the values themselves (a string and a symbol here, not
// their texts). A mark past the list's end adds nothing, not even an empty piece, so "x ^3 y"
// gives two pieces; a mark at the start opens the list with no empty text before it.
INSTANTIATE_TEST_SUITE_P(Cas, ListeParametree,
                         testing::Values(CasListe{"deuxValeurs", "x ^1 y ^2 z", "[x ][A][ y ][b][ z]"},
                                         CasListe{"tropLoin", "x ^3 y", "[x ][ y]"},
                                         CasListe{"enTete", "^2 fin", "[b][ fin]"},
                                         CasListe{"chapeauFinal", "x ^1^", "[x ][A]"},
                                         CasListe{"lettre", "a^b", "[ab]"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Textes, ListeParametreeAvecUneValeurSeule) {
    table.Definir("m", "x ^1 y ^2");
    // A value that is not a list stands for a one-element list, and the empty list leaves every
    // mark out.
    EXPECT_EQ(TexteDe(table.ListeParametree("m", Chaine("V"))), "[x ][V][ y ]");
    EXPECT_EQ(TexteDe(table.ListeParametree("m", nullptr)), "[x ][ y ]");
}

TEST_F(Textes, TexteComposantEssaieLeNomPuisSansPrefixe) {
    table.Definir("lTitre", "propre");
    table.Definir("Nom", "sans prefixe");
    // The full name is tried first, then the name without the given prefix, which is matched
    // without regard to case ("LNOM" with "l"). A name without the prefix is looked up as is, and
    // the fallback shows the stripped name ("cbAbsent" gives "_Absent_").
    EXPECT_EQ(table.TexteComposant("lTitre", "l"), "propre");
    EXPECT_EQ(table.TexteComposant("lNom", "l"), "sans prefixe");
    EXPECT_EQ(table.TexteComposant("LNOM", "l"), "sans prefixe");
    EXPECT_EQ(table.TexteComposant("Nom", "cb"), "sans prefixe");
    EXPECT_EQ(table.TexteComposant("cbAbsent", "cb"), "_Absent_");
    EXPECT_EQ(table.TexteComposant("Absent", "cb"), "_Absent_");
}

struct CasBouton {
    const char* nom;
    std::string_view composant;
    std::string_view attendu;
};

class TexteBouton : public Textes, public testing::WithParamInterface<CasBouton> {};

TEST_P(TexteBouton, SuitLesPrefixes) {
    table.Definir("ok", "D'accord");
    table.Definir("Appliquer", "Appliquer !");
    table.Definir("BtnPropre", "Propre");
    EXPECT_EQ(table.TexteBouton(GetParam().composant), GetParam().attendu);
}

// Both "Btn" and "Bouton" are stripped, case ignored ("BOUTONOK" finds "ok"). A prefixed name
// without text falls back to "_Rien_", but a name with neither prefix nor text comes back
// unchanged, as "Valider".
INSTANTIATE_TEST_SUITE_P(Cas, TexteBouton,
                         testing::Values(CasBouton{"nomPropre", "BtnPropre", "Propre"},
                                         CasBouton{"prefixeBtn", "BtnAppliquer", "Appliquer !"},
                                         CasBouton{"prefixeBouton", "Boutonok", "D'accord"},
                                         CasBouton{"prefixeBoutonCasse", "BOUTONOK", "D'accord"},
                                         CasBouton{"btnSansTexte", "BtnRien", "_Rien_"},
                                         CasBouton{"sansPrefixeNiTexte", "Valider", "Valider"},
                                         CasBouton{"boutonSansTexte", "BoutonRien", "_Rien_"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Textes, LaTableDuProgrammeServeLesFonctionsLibres) {
    DefinirTexte(Symbole("cle_libre"), "libre");
    // The program's table follows the same key rules as a TableTextes.
    EXPECT_EQ(TexteDeCle("CLE_LIBRE"), "libre");
    EXPECT_EQ(TexteDeCle(Symbole("cle_libre")), "libre");
    EXPECT_EQ(TexteDeCleOuVide("autre_cle_libre"), "");
}

TEST_F(Textes, LeNoyauLitLesTextesDuProgramme) {
    // The texts found here are put back at the end.
    Temporaire textes(servicesProgramme.texteLangue, servicesProgramme.texteLangue);
    DefinirTexte(Symbole("ErreurChargement"), "Erreur en lisant");
    // Once installed, the kernel's TexteLangue answers from the program's table, with the same
    // underscored fallback for an absent key.
    InstallerTextesDansLeNoyau();
    EXPECT_EQ(TexteLangue("ErreurChargement"), "Erreur en lisant");
    EXPECT_EQ(TexteLangue("absente"), "_absente_");
}

TEST_F(Textes, TexteRenseigneIgnoreLesValeursLaisseesVides) {
    DefinirTexte(Symbole("vide"), std::string(kValeurVide));
    DefinirTexte(Symbole("plein"), "abc");
    EXPECT_EQ(TexteDeCleOuVide("vide"), "???");
    EXPECT_EQ(TexteRenseigne("vide"), "");
    EXPECT_EQ(TexteRenseigne("absente"), "");
    EXPECT_EQ(TexteRenseigne("plein"), "abc");
}

TEST_F(Textes, SensDesTextes) {
    DefinirTexte(Symbole("@JustificationTextes"), "Droite");
    DefinirTexte(Symbole("@SensEcriture"), "DroiteAGauche");
    // The two flags are set by LireSensDesTextes from these texts, so it is called again after the
    // justification changes.
    LireSensDesTextes();
    EXPECT_TRUE(JustificationADroite);
    EXPECT_TRUE(EcritureDroiteAGauche);
    DefinirTexte(Symbole("@JustificationTextes"), "gauche");
    LireSensDesTextes();
    EXPECT_FALSE(JustificationADroite);
}

struct CasCharset {
    std::string_view code;
    int charset;
};

class Charsets : public testing::TestWithParam<CasCharset> {};

TEST_P(Charsets, SelonLeCode) { EXPECT_EQ(CharsetDeLangue(GetParam().code), GetParam().charset); }

// Codes are matched without regard to case ("AR" as "ar"); the other codes tried, the empty one
// included, give 1.
INSTANTIATE_TEST_SUITE_P(Codes, Charsets,
                         testing::Values(CasCharset{"ar", 178}, CasCharset{"AR", 178}, CasCharset{"el", 161},
                                         CasCharset{"tr", 162}, CasCharset{"fr", 1}, CasCharset{"ja", 1},
                                         CasCharset{"zz", 1}, CasCharset{"", 1}),
                         [](const auto& cas) {
                             // A test name cannot be empty, so the empty code is named "vide".
                             return cas.param.code.empty() ? std::string("vide") : std::string(cas.param.code);
                         });

}  // namespace
}  // namespace quorvin
