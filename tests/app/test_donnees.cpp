// The installation's texts files as they ship: their format, their keys, and
// every key the program's code looks up.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Codec.h"
#include "app/FicheChoixLangue.h"
#include "app/FicheDialogues.h"
#include "app/FichePolice.h"
#include "app/FicheSaisie.h"
#include "reglages/FichierTextes.h"
#include "reglages/Textes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::Donnee;

// Both language files; the two-letter code starts at offset 18 of each path, read by
// ChaqueLangueEstComplete.
constexpr const char* kLangues[] = {"Ressources/Textes-fr.txt", "Ressources/Textes-en.txt"};

// The keys of a texts file, in the order they are written.
std::vector<std::string> Cles(const std::string& contenu) {
    std::vector<std::string> cles;
    std::istringstream lignes(contenu);
    for (std::string ligne; std::getline(lignes, ligne);)
        if (ligne.starts_with('#')) cles.push_back(ligne.substr(1, ligne.find('=') - 1));
    return cles;
}

struct Appel {
    std::string fonction;
    std::string cle;
    std::string fichier;
};

// Every call of a text lookup with a literal key in the program's sources.
std::vector<Appel> AppelsDuCode() {
    // Captures the function name and its literal first argument; calls with a computed key are not
    // matched, so they are not checked.
    const std::regex appel(
        R"re(\b(TexteDeCle|TexteDeCleOuVide|TexteRenseigne|TexteParametre|ListeParametree|TexteLangue|TexteBouton)\s*\(\s*"([^"]*)")re");
    std::vector<Appel> appels;
    for (const char* dossier :
         {"core", "expressions", "algebra", "rules", "edition", "reglages", "document", "display", "app", "programme"}) {
        const std::filesystem::path racine = std::filesystem::path(QV_SOURCES) / dossier;
        // A folder that does not exist is skipped, so the list may name more folders than there
        // are.
        if (!std::filesystem::exists(racine)) continue;
        for (const auto& entree : std::filesystem::recursive_directory_iterator(racine)) {
            const std::string extension = entree.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream fichier(entree.path(), std::ios::binary);
            const std::string source((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator i(source.begin(), source.end(), appel), fin; i != fin; ++i)
                appels.push_back({(*i)[1], (*i)[2], entree.path().filename().string()});
        }
    }
    return appels;
}

// Every line ends in CR LF and nothing reads as a UTF-8 sequence.
void VerifierWindows1252CrLf(const std::string& nom, const std::string& contenu) {
    // A LF must follow a CR. A byte 0xC2 to 0xDF followed by one 0x80 to 0xBF forms a two-byte
    // UTF-8 sequence and is rejected. Each ASSERT leaves the function at the first fault, so one
    // file reports once.
    for (std::size_t i = 0; i < contenu.size(); ++i) {
        if (contenu[i] == '\n') {
            ASSERT_TRUE(i > 0 && contenu[i - 1] == '\r') << nom << " : LF seul en " << i;
        }
        const auto o = static_cast<unsigned char>(contenu[i]);
        const auto suivant = i + 1 < contenu.size() ? static_cast<unsigned char>(contenu[i + 1]) : 0;
        ASSERT_FALSE(o >= 0xC2 && o <= 0xDF && suivant >= 0x80 && suivant <= 0xBF) << nom << " : UTF-8 en " << i;
    }
}

class Donnees : public testing::Test {
protected:
    void SetUp() override {
        test::NoyauPret();
        test::EtatDeDepart();
    }
};

TEST_F(Donnees, FichiersEnWindows1252AvecCrLf) {
    for (const char* nom : {"Ressources/Textes.txt", "Ressources/Textes-fr.txt", "Ressources/Textes-en.txt",
                            "Ressources/LesChemins.txt"}) {
        const std::string contenu = Donnee(nom);
        // The paths file is held to the same header and line endings as the texts files.
        EXPECT_TRUE(contenu.starts_with("#textes_quorvin=\r\n")) << nom;
        EXPECT_TRUE(contenu.ends_with("\r\n")) << nom;
        VerifierWindows1252CrLf(nom, contenu);
    }
    EXPECT_NE(Donnee("Ressources/Textes-fr.txt")
                  .find("#langue_loc=Fran\xE7"
                        "ais\r\n"),
              std::string::npos);
}

// Every text file the installation ships, whatever its folder (images aside).
TEST_F(Donnees, ToutFichierTexteInstalleEstEnWindows1252AvecCrLf) {
    // Only regular files are read; directories and PNG images are skipped.
    int fichiers = 0;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(QV_DONNEES_SOURCE)) {
        if (!entree.is_regular_file() || entree.path().extension() == ".png") continue;
        const std::string relatif = std::filesystem::relative(entree.path(), QV_DONNEES_SOURCE).string();
        VerifierWindows1252CrLf(relatif, Donnee(relatif));
        ++fichiers;
    }
    // At least ten files must have been checked, so an empty or moved data folder fails.
    EXPECT_GE(fichiers, 10);
}

TEST_F(Donnees, TextesTxtEstLeFrancais) {
    EXPECT_EQ(Donnee("Ressources/Textes.txt"), Donnee("Ressources/Textes-fr.txt"));
}

TEST_F(Donnees, LesDeuxLanguesOntLesMemesCles) {
    const std::vector<std::string> fr = Cles(Donnee(kLangues[0]));
    const std::vector<std::string> en = Cles(Donnee(kLangues[1]));
    // Same keys in the same order; the set then shows that no key is written twice.
    EXPECT_EQ(fr, en);
    EXPECT_EQ(std::set<std::string>(fr.begin(), fr.end()).size(), fr.size()) << "clé en double";
}

TEST_F(Donnees, ChaqueLangueEstComplete) {
    for (const char* nom : kLangues) {
        TableTextes table;
        ASSERT_TRUE(LireTextes(Donnee(nom), table)) << nom;
        table.ActualiserLangue();
        EXPECT_EQ(table.CodeLangue(), std::string_view(nom).substr(18, 2)) << nom;
        for (const std::string& cle : Cles(Donnee(nom))) {
            if (cle == "textes_quorvin") continue;
            EXPECT_NE(table.TexteDeCle(cle), "???") << nom << " : " << cle;
        }
    }
}

TEST_F(Donnees, LesCheminsNommentLesTroisRepertoires) {
    TableTextes table;
    ASSERT_TRUE(LireTextes(Donnee("Ressources/LesChemins.txt"), table));
    // Each directory value must start with "~/".
    for (const char* cle : {"RepertoireClasses", "RepertoireProfs", "RepertoireExercices"})
        EXPECT_EQ(table.TexteDeCle(cle).substr(0, 2), "~/") << cle;
}

TEST_F(Donnees, ToutesLesClesDuCodeSontDansLesDeuxLangues) {
    const std::vector<Appel> appels = AppelsDuCode();
    ASSERT_GT(appels.size(), 10u);
    for (const char* nom : kLangues) {
        TableTextes table;
        ASSERT_TRUE(LireTextes(Donnee(nom), table));
        for (const Appel& a : appels) {
            if (a.cle.starts_with('@')) continue;  // optional settings
            // When TexteBouton finds no key, it falls back to the key itself or to a text starting
            // with '_'; the other lookups fall back to an empty text.
            const std::string texte =
                a.fonction == "TexteBouton" ? table.TexteBouton(a.cle) : table.TexteDeCleOuVide(a.cle);
            const bool repli = a.fonction == "TexteBouton" ? texte == a.cle || texte.starts_with('_') : texte.empty();
            const bool trouve = !repli;
            EXPECT_TRUE(trouve) << nom << " : " << a.cle << " (" << a.fichier << ")";
        }
    }
}

// The captions of a window: none may be a missing key's "_key_".
void VerifierLegendes(const QWidget& fenetre, const char* langue) {
    // A missing key shows as "_key_": longer than one character, starting and ending with '_'.
    const auto manquante = [](const QString& t) { return t.size() > 1 && t.startsWith('_') && t.endsWith('_'); };
    EXPECT_FALSE(manquante(fenetre.windowTitle())) << langue << " : " << fenetre.windowTitle().toStdString();
    // Every child with a text property is checked, whatever its kind of widget.
    for (const QWidget* w : fenetre.findChildren<QWidget*>()) {
        const QVariant texte = w->property("text");
        if (texte.isValid()) {
            EXPECT_FALSE(manquante(texte.toString())) << langue << " : " << texte.toString().toStdString();
        }
    }
}

TEST_F(Donnees, LesFenetresTrouventToutesLeursLegendes) {
    test::ApplicationQt();
    for (const char* nom : kLangues) {
        // Each language is loaded into the global table before the windows are built, so their
        // captions come from that language.
        ASSERT_TRUE(LireTextes(Donnee(nom), TextesLangue()));
        VerifierLegendes(FicheSaisie({.titre = "t"}), nom);
        VerifierLegendes(FicheChoixLangue({.titre = "t",
                                           .langues = {{"fr",
                                                        "Fran\xE7"
                                                        "ais"}}}),
                         nom);
        VerifierLegendes(FichePolice({}), nom);
    }
}

}  // namespace
}  // namespace quorvin
