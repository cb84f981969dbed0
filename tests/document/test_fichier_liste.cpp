/*
 * Tests the list file format. EnteteDe reads the header from a list of first-line variants, and
 * LireEnteteFichier is checked on an absent file. Reference lists go through OuvrirListe and
 * EnregistrerListe and are compared byte for byte, and LF-only input is read back. The kind
 * written into the header depends on the items saved. The test::TestListes fixtures supply Chemin,
 * Lire and Ecrire, which map names to paths and read or write whole files.
 */
#include <gtest/gtest.h>

#include "document/FichierListe.h"
#include "document/ListeExercices.h"
#include "document/OuvertureListe.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "tests/document/ListesPretes.h"

namespace quorvin {
namespace {

// One header case: the first line, then the kind, version and genre expected, and whether the
// global VersionEnCours is expected to be set.
struct CasEntete {
    const char* nom;
    std::string_view premiereLigne;
    const char* sorte;  // null: none
    int32_t version;
    const char* genre;
    bool versionLue;  // whether VersionEnCours follows it
};

// Lets gtest name a failing case by nom instead of dumping the struct's bytes.
void PrintTo(const CasEntete& cas, std::ostream* sortie) { *sortie << cas.nom; }

class Entete : public test::TestListes, public testing::WithParamInterface<CasEntete> {};

std::string Nom(const symbole* s) { return s == nullptr ? "(rien)" : s->nomAffiche; }

TEST_P(Entete, Lue) {
    const CasEntete& cas = GetParam();
    // Reset to -1 so the test can tell whether EnteteDe set it; "sansChampVersion" and
    // "sansEntete" expect -1 afterwards.
    VersionEnCours = -1;
    // The first line is followed by CRLF and an object line, so the header is read from a whole
    // file text as a file would hold it.
    const EnteteFichier e = EnteteDe(std::string(cas.premiereLigne) + "\r\n{[Type ListeExercices]}\r\n");
    EXPECT_EQ(Nom(e.sorte), cas.sorte == nullptr ? "(rien)" : cas.sorte);
    EXPECT_EQ(e.version, cas.version);
    EXPECT_EQ(Nom(e.genre), cas.genre == nullptr ? "(rien)" : cas.genre);
    EXPECT_EQ(VersionEnCours, cas.versionLue ? cas.version : -1);
}

// For example, an empty version field reads as 0 but still sets VersionEnCours, "1b" reads as 1,
// text before the first semicolon is skipped, and a first line starting with "{" gives no kind at
// all.
INSTANTIATE_TEST_SUITE_P(
    Cas, Entete,
    testing::Values(
        CasEntete{"mixte", ";ListeExercices;3;mixte;", "ListeExercices", 3, "mixte", true},
        CasEntete{"blancAvantLaVersion", ";ListeExercices; 2;exercice;", "ListeExercices", 2, "exercice", true},
        CasEntete{"versionVide", ";ListeExercices;;Probleme;", "ListeExercices", 0, "Probleme", true},
        CasEntete{"versionSuivieDeTexte", ";ListeExercices;1b;", "ListeExercices", 1, nullptr, true},
        CasEntete{"sansChampVersion", ";ListeExercices", "ListeExercices", 0, nullptr, false},
        CasEntete{"autreSorte", ";FeuilleDeCalculs;2;", "FeuilleDeCalculs", 2, nullptr, true},
        CasEntete{"texteAvantLePointVirgule", "entete ;ListeExercices;3;", "ListeExercices", 3, nullptr, true},
        CasEntete{"sansEntete", "{[Type ListeExercices]}", nullptr, 0, nullptr, false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using FichierListe = test::TestListes;

// An absent file gives an empty header: null kind and genre, version 0.
TEST_F(FichierListe, LireEnteteFichierSansFichier) {
    const EnteteFichier e = LireEnteteFichier(Chemin("absent.exo"));
    EXPECT_EQ(e.sorte, nullptr);
    EXPECT_EQ(e.version, 0);
    EXPECT_EQ(e.genre, nullptr);
}

// Saves the list opened from `source` to `cible`.
void Enregistrer(const ListeOuverte& lue, const std::string& cible) {
    // An ASSERT failure here returns from this helper only, and the calling test goes on.
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    // The items are the Exercices property of the opened list object.
    auto* items = static_cast<liste*>(get_prop(lue.liste, sym::Exercices));
    // The preferences read with the list are passed back so that they are written again.
    const ListeEnregistree ecrite = EnregistrerListe(lue.liste, items, ChampsDe(lue.liste), lue.preferences, cible);
    ASSERT_EQ(ecrite.issue, IssueEnregistrement::enregistree) << ecrite.message;
}

struct CasFichier {
    const char* nom;
    const char* source;
    const char* attendu;  // the file written
};

void PrintTo(const CasFichier& cas, std::ostream* sortie) { *sortie << cas.nom; }

class FichierDeReference : public test::TestListes, public testing::WithParamInterface<CasFichier> {};

// Saving the source must give the reference bytes. Reopening that output must need no conversion,
// and saving it again must give the same bytes, so the written form reads back unchanged.
TEST_P(FichierDeReference, EnregistreOuvertEtEnregistreDonneLesMemesOctets) {
    Enregistrer(OuvrirListe(test::CheminListe(GetParam().source)), Chemin("une.exo"));
    EXPECT_EQ(Lire("une.exo"), test::OctetsListe(GetParam().attendu));
    const ListeOuverte relue = OuvrirListe(Chemin("une.exo"));
    EXPECT_FALSE(relue.convertie);
    Enregistrer(relue, Chemin("deux.exo"));
    EXPECT_EQ(Lire("deux.exo"), Lire("une.exo"));
}

// The last case reads an older file whose saved form is its converted reference.
INSTANTIATE_TEST_SUITE_P(Cas, FichierDeReference,
                         testing::Values(CasFichier{"exercices", "exercices.exo", "exercices-enregistree.exo"},
                                         CasFichier{"problemes", "problemes.exo", "problemes-enregistree.exo"},
                                         CasFichier{"mixte", "mixte.exo", "mixte-enregistree.exo"},
                                         CasFichier{"longue", "longue.exo", "longue-enregistree.exo"},
                                         CasFichier{"ancienneConvertie", "ancienne.exo", "ancienne-convertie.exo"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(FichierListe, LesLignesFiniesParLFSeLisentCommeCRLF) {
    std::string lf = test::OctetsListe("mixte-enregistree.exo");
    // Each pass erases the \r of the first remaining \r\n, keeping the \n, until none is left; i
    // is assigned in the condition before it is used.
    for (std::size_t i; (i = lf.find("\r\n")) != std::string::npos;) lf.erase(i, 1);
    Ecrire("lf.exo", lf);
    Enregistrer(OuvrirListe(Chemin("lf.exo")), Chemin("crlf.exo"));
    // The list read from LF lines is saved with CRLF, byte for byte like the reference.
    EXPECT_EQ(Lire("crlf.exo"), test::OctetsListe("mixte-enregistree.exo"));
}

TEST_F(FichierListe, ListeCourteEnteteLigneVideObjet) {
    objet* liste = NouvelleListe();
    // A new list with null items, default fields and no preferences writes the header, a blank
    // line and the list object with DureeDuTest 0; its kind is exercice.
    const ListeEnregistree ecrite = EnregistrerListe(liste, nullptr, ChampsListe{}, nullptr, Chemin("vide.exo"));
    ASSERT_EQ(ecrite.issue, IssueEnregistrement::enregistree);
    EXPECT_EQ(Lire("vide.exo"), ";ListeExercices;3;exercice;\r\n\r\n{[Type ListeExercices] [DureeDuTest 0]}\r\n");
}

// Counts of new exercises and problems to save, with the first line expected in the file.
struct CasSorte {
    const char* nom;
    int exercices;
    int problemes;
    const char* entete;
};

void PrintTo(const CasSorte& cas, std::ostream* sortie) { *sortie << cas.nom; }

class SorteDeLaListe : public test::TestListes, public testing::WithParamInterface<CasSorte> {};

TEST_P(SorteDeLaListe, DansLEntete) {
    ConstructeurListe items;
    for (int i = 0; i < GetParam().exercices; ++i) items.Ajouter(NouvelExercice());
    for (int i = 0; i < GetParam().problemes; ++i) items.Ajouter(NouveauProbleme());
    const ListeEnregistree ecrite =
        EnregistrerListe(NouvelleListe(), items.Resultat(), ChampsListe{}, nullptr, Chemin("sorte.exo"));
    ASSERT_EQ(ecrite.issue, IssueEnregistrement::enregistree);
    const std::string ecrit = Lire("sorte.exo");
    // The header is the text before the first '\r'.
    EXPECT_EQ(ecrit.substr(0, ecrit.find('\r')), GetParam().entete);
}

// Exercises and problems together give mixte, and either alone gives its own kind. An empty list
// gives exercice.
INSTANTIATE_TEST_SUITE_P(Cas, SorteDeLaListe,
                         testing::Values(CasSorte{"deuxExercicesUnProbleme", 2, 1, ";ListeExercices;3;mixte;"},
                                         CasSorte{"exercicesSeuls", 3, 0, ";ListeExercices;3;exercice;"},
                                         CasSorte{"problemesSeuls", 0, 2, ";ListeExercices;3;Probleme;"},
                                         CasSorte{"listeVide", 0, 0, ";ListeExercices;3;exercice;"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
