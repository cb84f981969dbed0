/*
 * Tests the program's text tables. LireTextes parses a buffer whose first non-blank line must be
 * the #textes_quorvin= header into a TableTextes. ChargerTextes reads a file, reports any failure
 * through the interlocutor in French then English, and updates the table's language code. Each
 * parameterised case gives a file content, a key and the value TexteDeCle should return.
 */
#include <gtest/gtest.h>

#include "reglages/FichierTextes.h"
#include "reglages/Textes.h"
#include "core/Cp1252.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/support/InterlocuteurEnregistreur.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::InstallationTemporaire;

class FichierTextes : public testing::Test {
protected:
    void SetUp() override {
        test::NoyauPret();
        test::EtatDeDepart();
    }
};

struct CasLecture {
    const char* nom;
    std::string_view fichier;
    std::string_view cle;
    std::string_view attendu;  // TexteDeCle of the key
};

// Combines the fixture with the parameter, so every case gets the same SetUp.
class LectureTextes : public FichierTextes, public testing::WithParamInterface<CasLecture> {};

TEST_P(LectureTextes, DonneLaValeurAttendue) {
    const CasLecture& cas = GetParam();
    TableTextes table;
    ASSERT_TRUE(LireTextes(cas.fichier, table));
    EXPECT_EQ(table.TexteDeCle(cas.cle), cas.attendu);
}

// Used to prefix the language files written in ChargerMetAJourLaLangue.
constexpr std::string_view kEntete = "#textes_quorvin=\r\n";

INSTANTIATE_TEST_SUITE_P(
    Format, LectureTextes,
    testing::Values(
        CasLecture{"simple", "#textes_quorvin=\r\n#ok=OK\r\n", "ok", "OK"},
        CasLecture{"finDeLigneLf", "#textes_quorvin=\n#ok=OK\n#non=Non\n", "non", "Non"},
        CasLecture{"blancsRognes", "#textes_quorvin=\r\n   #  cle a  =   valeur  \r\n", "cle_a", "valeur"},
        CasLecture{"lignesVidesAvantEntete", "\r\n   \r\n#textes_quorvin=\r\n#a=1\r\n", "a", "1"},
        CasLecture{"enteteEstUneEntree", "#textes_quorvin=\r\n", "textes_quorvin", "???"},
        CasLecture{"valeurVide", "#textes_quorvin=\r\n#vide=\r\n", "vide", "???"},
        CasLecture{"premierEgal", "#textes_quorvin=\r\n#a=b=c\r\n", "a", "b=c"},
        CasLecture{"sautToutesCasses", "#textes_quorvin=\r\n#a=un<break>deux<BREAK>trois\r\n", "a", "un\rdeux\rtrois"},
        CasLecture{"suiteAvecEspaceAjoute", "#textes_quorvin=\r\n#a=un\r\n<continue>deux\r\n", "a", "un deux"},
        CasLecture{"suiteCommencantParEspace", "#textes_quorvin=\r\n#a=un\r\n<continue>  deux\r\n", "a", "un  deux"},
        CasLecture{"suiteApresSaut", "#textes_quorvin=\r\n#a=un<break>\r\n<continue>deux\r\n", "a", "un\rdeux"},
        CasLecture{"sautDansLaSuite", "#textes_quorvin=\r\n#a=un\r\n<continue>deux<break>trois\r\n", "a",
                   "un deux\rtrois"},
        CasLecture{"suiteCasseExacte", "#textes_quorvin=\r\n#a=un\r\n<CONTINUE>deux\r\n", "a", "un"},
        CasLecture{"ligneVideFerme", "#textes_quorvin=\r\n#a=un\r\n\r\n<continue>deux\r\n", "a", "un"},
        CasLecture{"autreLigneFerme", "#textes_quorvin=\r\n#a=un\r\nbla\r\n<continue>deux\r\n", "a", "un"},
        CasLecture{"dieseSansEgalFerme", "#textes_quorvin=\r\n#a=un\r\n#b\r\n<continue>deux\r\n", "a", "un"},
        CasLecture{"cleVideNOuvreRien", "#textes_quorvin=\r\n#a=un\r\n#=x\r\n<continue>deux\r\n", "a", "un"},
        CasLecture{"rechargerRemplace", "#textes_quorvin=\r\n#a=un\r\n#A=deux\r\n", "a", "deux"},
        CasLecture{"octetsWindows1252", "#textes_quorvin=\r\n#e=\xE9t\xE9\r\n", "e", "\xE9t\xE9"},
        CasLecture{"derniereLigneSansFin", "#textes_quorvin=\r\n#a=fin", "a", "fin"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(FichierTextes, SansEnteteRienNEstLu) {
    TableTextes table;
    // The header must come first; finding it later does not count, and an empty buffer fails as
    // well.
    EXPECT_FALSE(LireTextes("#a=1\r\n#textes_quorvin=\r\n", table));
    EXPECT_FALSE(LireTextes("", table));
    EXPECT_EQ(table.Nombre(), 0u);
}

TEST_F(FichierTextes, ChargerUnFichierSansEnteteAvertitEnDeuxLangues) {
    InstallationTemporaire installation;
    installation.Ecrire("faux.txt", "#a=1\r\n");
    const std::string chemin = installation.Chemin("faux.txt");
    test::InterlocuteurEnregistreur interlocuteur;
    TableTextes table;
    EXPECT_FALSE(ChargerTextes(chemin, table));
    ASSERT_EQ(interlocuteur.Messages().size(), 1u);
    // The French and English warnings are separated by an empty line, "\r\r".
    EXPECT_EQ(interlocuteur.Messages()[0].texte,
              chemin + " n'est pas un fichier de textes\ril ne commence pas par  #textes_quorvin=\r\r" + chemin +
                  "is not a file of texts\rit does not begin by  #textes_quorvin=");
    EXPECT_EQ(table.Nombre(), 0u);
}

TEST_F(FichierTextes, ChargerUnFichierAbsentAvertitEtGardeLaTable) {
    test::InterlocuteurEnregistreur interlocuteur;
    TableTextes table;
    table.Definir("deja", "la");
    EXPECT_FALSE(ChargerTextes("/nulle/part/Textes.txt", table));
    ASSERT_EQ(interlocuteur.Messages().size(), 1u);
    EXPECT_EQ(interlocuteur.Messages()[0].texte,
              "pas de fichier /nulle/part/Textes.txt\rno file /nulle/part/Textes.txt");
    // A missing file leaves the entries already in the table untouched.
    EXPECT_EQ(table.TexteDeCle("deja"), "la");
}

TEST_F(FichierTextes, ChargerMetAJourLaLangue) {
    InstallationTemporaire installation;
    installation.Ecrire("ja.txt", std::string(kEntete) + "#CodeLangue=ja\r\n#langue_fr=Japonais\r\n");
    installation.Ecrire("ar.txt", std::string(kEntete) + "#CodeLangue=ar\r\n#langue_FR=ARABE\r\n");
    TableTextes table;
    ASSERT_TRUE(ChargerTextes(installation.Chemin("ja.txt"), table));
    EXPECT_EQ(table.CodeLangue(), "ja");
    // Japonais and Arabe follow the loaded code. The second load switches both flags over.
    EXPECT_TRUE(table.Japonais());
    EXPECT_FALSE(table.Arabe());
    ASSERT_TRUE(ChargerTextes(installation.Chemin("ar.txt"), table));
    EXPECT_EQ(table.CodeLangue(), "ar");
    EXPECT_FALSE(table.Japonais());
    EXPECT_TRUE(table.Arabe());
}

}  // namespace
}  // namespace quorvin
