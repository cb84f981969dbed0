/*
 * Checks symbols and the other atoms. Symbols are interned by a key that ignores case and turns
 * blanks into underscores, and keep the display name of their first interning. Also covers the
 * fixed table of predefined symbols, variable names, functions attached to symbols, strings,
 * dates, moments and the text helpers. Key making and comparison are pushed through thousands of
 * names and through forms around eight-byte boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Atomes = test::TestNoyauCompte;

TEST_F(Atomes, InternementSansEgardALaCasse) {
    // Leading and trailing blanks are cut and inner ones become "_". The key is in lower case,
    // accented capitals included, while the display name keeps the case. Blank or empty text gives
    // no symbol, and SymboleConcatene interns the joined names, so "sorte" + "De" gives the
    // predefined sorteDe.
    symbole* s = Symbole("  Valeur Possible ");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nomAffiche, "Valeur_Possible");
    EXPECT_EQ(s->cle, "valeur_possible");
    EXPECT_EQ(Symbole("valeur_possible"), s);
    EXPECT_EQ(Symbole("A"), Symbole("a"));
    EXPECT_EQ(Symbole("A")->nomAffiche, "a");
    EXPECT_EQ(Symbole("AB"), Symbole("ab"));
    EXPECT_EQ(Symbole("Œuvre"_cp), Symbole("œUVRE"_cp));
    EXPECT_EQ(Symbole("   "), nullptr);
    EXPECT_EQ(Symbole(" "), nullptr);
    EXPECT_EQ(Symbole(""), nullptr);
    EXPECT_EQ(SymboleConcatene(Symbole("sorte"), Chaine("De")), sym::sorteDe);
}

// Thousands of names of every length, sharing long prefixes: the index grows
// and each name still finds its own symbol, whatever its case.
TEST_F(Atomes, MilliersDeSymbolesRetrouves) {
    // The table already holds symbols before the test, so growth is measured from here.
    const int64_t avant = NombreSymboles();
    std::vector<symbole*> symboles;
    std::vector<std::string> noms;
    for (int i = 0; i < 3000; ++i) {
        // Zero to nineteen leading p's, then "Nom" and i: names of many lengths that share long
        // prefixes, each one distinct.
        noms.push_back(std::string(static_cast<std::size_t>(i % 20), 'p') + "Nom" + std::to_string(i));
        symboles.push_back(Symbole(noms.back()));
    }
    EXPECT_EQ(NombreSymboles(), avant + 3000);
    for (std::size_t i = 0; i < noms.size(); ++i) {
        EXPECT_EQ(Symbole(noms[i]), symboles[i]) << noms[i];
        EXPECT_EQ(Symbole(EnMajuscules(noms[i])), symboles[i]) << noms[i];
    }
    const std::vector<symbole*> table = SymbolesDeLaTable();
    // SymbolesDeLaTable lists each interned symbol once, so its size matches the count.
    EXPECT_EQ(static_cast<int64_t>(table.size()), NombreSymboles());
}

// Keys are made and compared eight bytes at a time: forms around the word
// boundaries, beyond the short buffer, with blanks, bytes next to 'A' and 'Z'
// and accented capitals, against the form that must (or must not) give the
// same symbol.
struct CasCle {
    const char* nom;
    std::string forme;
    std::string autre;
    std::string cle;  // the key of `forme`
    // Whether `autre` must give the same symbol as `forme`.
    bool meme;
};

class ClesSymboles : public test::TestNoyauCompte, public ::testing::WithParamInterface<CasCle> {};

TEST_P(ClesSymboles, CleEtIdentite) {
    const CasCle& c = GetParam();
    symbole* s = Symbole(c.forme);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cle, c.cle);
    if (c.meme) EXPECT_EQ(Symbole(c.autre), s);
    else EXPECT_NE(Symbole(c.autre), s);
}

// Longer than the short key buffer; its key is the lower-case form with blanks as underscores and
// the comma kept.
const std::string kLong = "Un Nom Bien Plus Long Que Le Tampon De La Cle Courte, Avec Des Blancs";
const std::string kCleLongue = "un_nom_bien_plus_long_que_le_tampon_de_la_cle_courte,_avec_des_blancs";

// Only A to Z change case, so the bytes next to them ("@", "[", "`", "{") stay as they are. A
// single different byte in the last word, or past the short buffer, gives another symbol.
INSTANTIATE_TEST_SUITE_P(
    Cas, ClesSymboles,
    ::testing::Values(CasCle{"HuitOctets", "ABCDEFGH", "abcdefgh", "abcdefgh", true},
                      CasCle{"HuitOctetsDifferents", "abcdefgh", "abcdefgi", "abcdefgh", false},
                      CasCle{"NeufOctetsFinDifferente", "abcdefgh1", "abcdefgh2", "abcdefgh1", false},
                      CasCle{"SeptOctetsDebutDifferent", "Xbcdefg", "ybcdefg", "xbcdefg", false},
                      CasCle{"BlancsAChevalSurDeuxMots", "Ab Cd Ef Gh Ij", "ab_cd_ef_gh_ij", "ab_cd_ef_gh_ij", true},
                      CasCle{"VoisinsDeAEtZ", "@AZ[`az{", "@az[`AZ{", "@az[`az{", true},
                      CasCle{"CapitalesAccentuees", std::string("ÉTÉ À PARIS"_cp), std::string("été_à_paris"_cp),
                             std::string("été_à_paris"_cp), true},
                      CasCle{"AccentDansLeDernierMot", std::string("abcdefghÉ"_cp), std::string("ABCDEFGHé"_cp),
                             std::string("abcdefghé"_cp), true},
                      CasCle{"AuDelaDuTamponCourt", kLong, EnMinuscules(kLong), kCleLongue, true},
                      CasCle{"AuDelaDuTamponCourtDernierOctet", kLong + "x", kLong + "y", kCleLongue + "x", false}),
    [](const ::testing::TestParamInfo<CasCle>& cas) { return std::string(cas.param.nom); });

TEST_F(Atomes, LeNomAfficheEstCeluiDuPremierInternement) {
    symbole* s = Symbole("PremierNom");
    // A later form in another case finds the symbol but leaves its display name, so Texte shows
    // "PremierNom".
    EXPECT_EQ(Symbole("premiernom")->nomAffiche, "PremierNom");
    EXPECT_EQ(Texte(s), "PremierNom");
}

TEST_F(Atomes, SymbolesPredefinisDansLeurOrdre) {
    const auto textes = TextesSymbolesPredefinis();
    // The predefined symbols come in a fixed order of 628. Their display names can differ from the
    // C++ names (an accent, "=", "?Argument1"), and each one is permanent.
    ASSERT_EQ(textes.size(), 628u);
    EXPECT_EQ(textes.front(), "valeurPossible");
    EXPECT_EQ(textes.back(), "AvecExprCalculEleve");
    EXPECT_EQ(Symbole(textes.front()), sym::valeurPossible);
    EXPECT_EQ(sym::sorteDe->nomAffiche, "sorteDe");
    EXPECT_EQ(sym::ExpressionRepresentee->nomAffiche, std::string("ExpressionReprésentée"_cp));
    EXPECT_EQ(sym::D->nomAffiche, "d");
    EXPECT_EQ(sym::egalSigne->nomAffiche, "=");
    EXPECT_EQ(sym::varArgument1->nomAffiche, "?Argument1");
    for (std::string_view texte : textes) {
        symbole* s = Symbole(texte);
        ASSERT_NE(s, nullptr) << texte;
        EXPECT_EQ(s->Zref(), kZrefPermanent);
    }
}

TEST_F(Atomes, Variables) {
    // A variable is one letter, "~", or "?" followed by a name; "?" alone, two letters and a digit
    // are not, and neither are strings or the empty value. EstVariableDeRegle accepts the "?"
    // names and "~" but not a plain letter.
    for (const char* nom : {"x", "?a", "?Argument1", "~", "Z"}) EXPECT_TRUE(EstVariable(Symbole(nom))) << nom;
    for (const char* nom : {"?", "ab", "1"}) EXPECT_FALSE(EstVariable(Symbole(nom))) << nom;
    EXPECT_FALSE(EstVariable(Chaine("x")));
    EXPECT_FALSE(EstVariable(nullptr));
    EXPECT_TRUE(EstVariableDeRegle(Symbole("?a")));
    EXPECT_TRUE(EstVariableDeRegle(Symbole("~")));
    EXPECT_FALSE(EstVariableDeRegle(Symbole("x")));
}

Alo* FonctionEssai(liste*) { return sym::vrai; }

TEST_F(Atomes, FonctionsAttachees) {
    symbole* s = Symbole("fonction_essai");
    // The comment is stored under comFonction. FonctionDe finds nothing for a symbol without a
    // function or for a string of the same text, and a second definition for one symbol raises an
    // error naming it.
    DefinirFonction(s, FonctionEssai, "Répond vrai."_cp);
    EXPECT_EQ(FonctionDe(s), FonctionEssai);
    EXPECT_EQ(TexteAtome(get_prop(s, sym::comFonction)), std::string("Répond vrai."_cp));
    EXPECT_EQ(FonctionDe(sym::vrai), nullptr);
    EXPECT_EQ(FonctionDe(Chaine("fonction_essai")), nullptr);
    try {
        DefinirFonction(s, FonctionEssai, "");
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), std::string("fonction définie 2 fois : fonction_essai"_cp));
    }
    try {
        VerifierSymbole("le nom de propriete", Chaine("x"));
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "le nom de propriete n'est pas un symbole : x");
    }
}

TEST_F(Atomes, Chaines) {
    chaine* citation = Chaine("say \"hi\"");
    EXPECT_EQ(Texte(citation), "say \"hi\"");
    std::string texte;
    // With the quote flag the string is wrapped in double quotes and each inner quote is doubled.
    citation->ToStr(1, texte);
    EXPECT_EQ(texte, "\"say \"\"hi\"\"\"");
    EXPECT_TRUE(Chaine("Abc")->EgalSouple(*Chaine("aBC")));
    EXPECT_FALSE(Chaine("Abc")->EgalExact(*Chaine("aBC")));
    EXPECT_TRUE(Chaine("abc")->inf1(*Chaine("ABD")));
    // EstChaineVide holds for null and the empty string but not for a blank; EstBlanc holds for a
    // blank string and not for a symbol; TexteAtome of a list is "".
    EXPECT_TRUE(EstChaineVide(nullptr));
    EXPECT_TRUE(EstChaineVide(ChaineVide()));
    EXPECT_FALSE(EstChaineVide(Chaine(" ")));
    EXPECT_TRUE(EstBlanc(Chaine("  ")));
    EXPECT_FALSE(EstBlanc(sym::vrai));
    EXPECT_EQ(TexteAtome(sym::sorteDe), "sorteDe");
    EXPECT_EQ(TexteAtome(Liste1(sym::vrai)), "");
    EXPECT_EQ(ChaineVide()->Zref(), kZrefPermanent);
}

struct CasDate {
    const char* nom;
    int16_t jour, mois, annee;
    uint8_t guillemets;
    const char* attendu;
};

class DatesImprimees : public test::TestNoyauCompte, public testing::WithParamInterface<CasDate> {};

TEST_P(DatesImprimees, ToStr) {
    const CasDate& cas = GetParam();
    std::string texte;
    Date(cas.jour, cas.mois, cas.annee)->ToStr(cas.guillemets, texte);
    // The expected text is UTF-8 in the source and is converted first, since ToStr writes
    // single-byte text.
    EXPECT_EQ(texte, Utf8VersCp1252(cas.attendu));
}

// Unquoted, zero parts are left out ("2005", and "" when all are zero), though a day without a
// month still shows as "14/2005". Quoted, "¤" opens the date, a zero month between day and year is
// written, and year zero gives "0".
INSTANTIATE_TEST_SUITE_P(Cas, DatesImprimees,
                         testing::Values(CasDate{"complete", 14, 7, 2005, 0, "14/7/2005"},
                                         CasDate{"completeFichier", 14, 7, 2005, 1, "\"¤14/7/2005\""},
                                         CasDate{"anneeSeule", 0, 0, 2005, 0, "2005"},
                                         CasDate{"rien", 0, 0, 0, 0, ""},
                                         CasDate{"anneeNulleFichier", 0, 0, 0, 1, "\"¤0\""},
                                         CasDate{"moisAnnee", 0, 3, 2005, 1, "\"¤3/2005\""},
                                         CasDate{"jourSansMois", 14, 0, 2005, 0, "14/2005"},
                                         CasDate{"jourSansMoisFichier", 14, 0, 2005, 1, "\"¤14/0/2005\""}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Atomes, DatesEtMoments) {
    EXPECT_TRUE(Date(1, 2, 2000)->EgalExact(*Date(1, 2, 2000)));
    EXPECT_TRUE(Date(31, 12, 1999)->inf1(*Date(1, 1, 2000)));
    EXPECT_TRUE(Date(1, 2, 2000)->inf1(*Date(2, 2, 2000)));
    // Moment parts are not padded; the quoted form opens with "^".
    EXPECT_EQ(Texte(Moment(12, 30, 5)), "12:30:5");
    std::string texte;
    Moment(12, 30, 15)->ToStr(1, texte);
    EXPECT_EQ(texte, "\"^12:30:15\"");
    EXPECT_TRUE(Moment(9, 59, 59)->inf1(*Moment(10, 0, 0)));
    EXPECT_FALSE(Moment(10, 0, 0)->inf1(*Moment(10, 0, 0)));
}

TEST(TexteUtil, Utilitaires) {
    // Rogner trims spaces only and keeps the tab.
    EXPECT_EQ(Rogner("  a b  "), "a b");
    EXPECT_EQ(Rogner("\ta "), "\ta");
    // Digits go in groups of three separated by spaces, with the sign kept in front.
    EXPECT_EQ(GrouperChiffres(1234567), "1 234 567");
    EXPECT_EQ(GrouperChiffres(123), "123");
    EXPECT_EQ(GrouperChiffres(-1234), "-1 234");
    EXPECT_EQ(TexteBooleen(true), "true");
    // Positions count from 1 and matching ignores case, so "Abc" at position 3 starts with "ab";
    // FinitPar checks the text that ends at the position.
    EXPECT_TRUE(CommencePar("ab", "xxAbc", 3));
    EXPECT_FALSE(CommencePar("ab", "xxAbc", 2));
    EXPECT_FALSE(CommencePar("abcd", "xxAbc", 3));
    EXPECT_TRUE(FinitPar("bc", "abcde", 3));
    EXPECT_FALSE(FinitPar("bc", "abcde", 4));
    // Chercher returns the 1-based position of the first match from the start position, or 0;
    // ChercherArriere searches backward from its position.
    EXPECT_EQ(Chercher("b", "abcabc", 1), 2u);
    EXPECT_EQ(Chercher("b", "abcabc", 3), 5u);
    EXPECT_EQ(Chercher("z", "abcabc", 1), 0u);
    EXPECT_EQ(ChercherArriere("b", "abcabc", 4), 2u);
    EXPECT_EQ(ChercherArriere("b", "abcabc", 6), 5u);
    EXPECT_EQ(RemplacerPremier("a-b-c", "-", "+"), "a+b-c");
    std::size_t i = 1;
    // Blanks are skipped and i is left on the first character after the number (5, on "x");
    // reading there finds no number and gives the default -1.
    EXPECT_EQ(LireEntier("  42x", i, -1), 42);
    EXPECT_EQ(i, 5u);
    EXPECT_EQ(LireEntier("  42x", i, -1), -1);
    i = 1;
    // 999 is beyond the upper bound and comes back as 100.
    EXPECT_EQ(LireEntierBorne("999", i, 0, 1, 100), 100);
}

}  // namespace
}  // namespace quorvin
