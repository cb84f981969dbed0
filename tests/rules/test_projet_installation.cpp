// The installation's knowledge project as it ships: its files, and every
// name the program relies on.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/EtatBase.h"
#include "rules/SymbolesRegles.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// Tests here load the shipped project from QV_DONNEES_SOURCE/algebre/calculs_user.psi in SetUp; a
// failed load prints every message, converted to UTF-8. Donnee reads a data file's raw bytes, and
// Textes extracts the #key=value entries of a language file. The tests check the four shipped
// files' encoding, line ends and leading comment, and the names the program relies on:
// TypeProbleme and its legends against both text files, the called methods, Prefs, the three ECRs,
// and each non-predefined property being enregistrable and commented. kFichiers lists the files
// under algebre whose bytes are checked.
constexpr std::string_view kFichiers[] = {"calculs_user.psi", "proprietes.zud", "classes.zud", "methodes.zud"};

std::string Donnee(std::string_view relatif) {
    std::string contenu;
    // A failed read marks the test failed, but the call still returns whatever contenu holds.
    EXPECT_EQ(LireOctetsFichier(QV_DONNEES_SOURCE "/" + std::string(relatif), contenu), LectureOctets::lue) << relatif;
    return contenu;
}

// The "#key=value" entries of a texts file.
std::map<std::string, std::string> Textes(std::string_view relatif) {
    std::map<std::string, std::string> textes;
    std::istringstream lignes(Donnee(relatif));
    for (std::string ligne; std::getline(lignes, ligne);) {
        // Dropping the trailing '\r' keeps CRLF line ends out of the stored values.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        const std::size_t egal = ligne.find('=');
        // Only lines that begin with '#' and contain '=' count; the key lies between the '#' and
        // the first '=', so "#a=b=c" gives key "a" and value "b=c". A repeated key keeps its last
        // value.
        if (ligne.starts_with('#') && egal != std::string::npos) textes[ligne.substr(1, egal - 1)] = ligne.substr(egal + 1);
    }
    return textes;
}

class ProjetInstallation : public test::TestBase {
protected:
    void SetUp() override {
        const BilanChargement bilan = ChargerProjet(QV_DONNEES_SOURCE "/algebre/calculs_user.psi");
        std::string messages;
        for (const std::string& m : bilan.messages) messages += Cp1252VersUtf8(m) + "\n";
        ASSERT_TRUE(bilan.Reussi()) << messages;
    }
};

TEST_F(ProjetInstallation, FichiersEnWindows1252AvecCrLfEtCommentes) {
    for (std::string_view nom : kFichiers) {
        const std::string contenu = Donnee("algebre/" + std::string(nom));
        // A file must end with CRLF and begin with a ';' comment line.
        ASSERT_TRUE(contenu.ends_with("\r\n")) << nom;
        EXPECT_TRUE(contenu.starts_with(";")) << nom << " begins with its comment";
        for (std::size_t i = 0; i < contenu.size(); ++i) {
            const auto o = static_cast<unsigned char>(contenu[i]);
            if (o == '\n') {
                // Every LF must follow a CR.
                ASSERT_EQ(contenu[i - 1], '\r') << nom << ": LF alone at " << i;
            }
            const auto suivant = i + 1 < contenu.size() ? static_cast<unsigned char>(contenu[i + 1]) : 0;
            // A byte from C2 to EF followed by one from 80 to BF is taken for UTF-8: é encoded as
            // C3 A9 is flagged, while CP1252's single E9 followed by ASCII is not; the last byte
            // is paired with 0.
            ASSERT_FALSE(o >= 0xC2 && o <= 0xEF && suivant >= 0x80 && suivant <= 0xBF) << nom << ": UTF-8 at " << i;
        }
    }
}

TEST_F(ProjetInstallation, LesTypesDeProblemesSontLesInstancesDeTypeProbleme) {
    // The five problem types are instances of TypeProbleme in this order.
    EXPECT_EQ(Texte(get_prop(sym::TypeProbleme, sym::instances)),
              "(TpbCalculer TpbDevelopper TpbFactoriser TpbResoudre TpbProuver)");
    EXPECT_EQ(get_prop(sym::TypeProbleme, sym::sorteDe), sym::connaissance);
}

TEST_F(ProjetInstallation, LesLegendesSontCellesDesFichiersDeTextes) {
    const auto francais = Textes("Ressources/Textes-fr.txt");
    const auto anglais = Textes("Ressources/Textes-en.txt");
    for (Alo* l = get_prop(sym::TypeProbleme, sym::instances); EstListe(l); l = Reste(l)) {
        const std::string type = Texte(Premier(l));
        Alo* legende = get_prop(Premier(l), sym::legende);
        // A type name missing from either text file makes map::at throw std::out_of_range, failing
        // the test.
        EXPECT_EQ(TexteAtome(get_prop(legende, Symbole("fr"))), francais.at(type)) << type;
        EXPECT_EQ(TexteAtome(get_prop(legende, Symbole("en"))), anglais.at(type)) << type;
    }
}

TEST_F(ProjetInstallation, LesMethodesQueLeProgrammeAppelleSontDeclarees) {
    EXPECT_EQ(get_prop(sym::Methode, sym::sorteDe), sym::connaissance);
    for (const char* nom : {"developper", "reduire", "calcul-auto-1", "calcul-auto-2", "calcul-auto-3"}) {
        symbole* m = Symbole(nom);
        EXPECT_EQ(get_prop(m, sym::sorteDe), sym::Methode) << nom;
        EXPECT_EQ(get_prop(m, sym::TypeFonctionnement), sym::Methode) << nom;
        // Each method takes exactly one parameter, and lesRegles must be a list whose first
        // element is a Regle.
        EXPECT_EQ(Longueur(EnListe(get_prop(m, sym::parametres), "test")), 1) << nom;
        EXPECT_NE(get_prop(m, sym::moderaisonnement), nullptr) << nom;
        EXPECT_TRUE(EstChaine(get_prop(m, sym::Com))) << nom;
        EXPECT_NE(get_prop(m, sym::NiveauMaitrise), nullptr) << nom;
        const Alo* regles = get_prop(m, sym::lesRegles);
        ASSERT_TRUE(EstListe(regles)) << nom;
        EXPECT_EQ(get_prop(Premier(regles), sym::sorteDe), sym::Regle) << nom;
    }
    EXPECT_EQ(get_prop(sym::developper, sym::moderaisonnement), sym::reecriture);
    EXPECT_EQ(get_prop(sym::reduire, sym::moderaisonnement), sym::reecriture);
}

TEST_F(ProjetInstallation, LesPreferencesOntLeurRacine) {
    EXPECT_EQ(get_prop(sym::Prefs, sym::nom), sym::Prefs);
    EXPECT_EQ(get_prop(sym::Prefs, sym::sorteDe), sym::connaissance);
    for (symbole* p : {sym::NomInitialPref, sym::ValeurPref, sym::VariableInternePref, sym::ExpliquePref})
        EXPECT_EQ(get_prop(p, sym::sorteDe), sym::propriete) << Texte(p);
}

TEST_F(ProjetInstallation, LesNiveauxDonnentLesTroisECR) {
    // The shipped levels use all three ECRs; ECR1 is current, so the companion number is 1, and
    // the project name is the file's stem.
    EXPECT_EQ(Base().nomsECR, (std::vector<symbole*>{zud::ECR1, zud::ECR2, zud::ECR3}));
    EXPECT_EQ(Base().ecrCourant, zud::ECR1);
    EXPECT_EQ(NumeroCompagnon(), 1);
    EXPECT_EQ(Texte(get_prop(sym::Methode, sym::NiveauMaitrise)), "{[ECR1 Moyen] [ECR2 Moyen] [ECR3 Moyen]}");
    EXPECT_EQ(Base().nomProjet, "calculs_user");
}

TEST_F(ProjetInstallation, ChaqueProprieteEstEnregistrable) {
    for (symbole* p : Base().proprietesDeclarees) {
        // Predefined properties are skipped; every other declared property must be enregistrable
        // vrai and carry a Com string.
        if (get_prop(p, sym::objetPredefini) != nullptr) continue;
        EXPECT_EQ(get_prop(p, sym::enregistrable), sym::vrai) << Texte(p);
        EXPECT_TRUE(EstChaine(get_prop(p, sym::Com))) << Texte(p);
    }
}

}  // namespace
}  // namespace quorvin
