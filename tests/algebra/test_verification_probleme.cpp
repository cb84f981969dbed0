// Whether the engine can judge a problem: accepted and refused expressions
// for each problem type in both profiles, with each diagnostic and its
// value; the well-formedness checks with and without holes; the texts of
// the diagnostics in both languages of the installation.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "algebra/classification/VerificationProbleme.h"
#include "core/Cp1252.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;
using D = DiagnosticProbleme;

// Each row gives the expected diagnostic and value for the two profiles, sym::general and
// sym::resolution. The value is compared after conversion from Cp1252 to UTF-8, so expected texts
// are written in UTF-8.
struct CasProbleme {
    const char* nom;
    const char* type;
    const char* formule;
    D general;
    const char* valeurGeneral;
    D resolution;
    const char* valeurResolution;
};

// ok is D::aucun, the diagnostic of an accepted problem, and accepted rows pair it with an empty
// value.
constexpr D ok = D::aucun;

class TypeProbleme : public test::TestAlgebre, public testing::WithParamInterface<CasProbleme> {};

TEST_P(TypeProbleme, DonneSonDiagnostic) {
    const CasProbleme& c = GetParam();
    Alo* e = Formule(c.formule);
    const VerdictProbleme general = VerifierTypeProbleme(sym::general, e, Symbole(c.type));
    // Diagnostics are compared by their keys, so a mismatch prints names rather than enum numbers.
    EXPECT_EQ(CleDiagnostic(general.diagnostic), CleDiagnostic(c.general));
    EXPECT_EQ(Cp1252VersUtf8(general.valeur), c.valeurGeneral);
    const VerdictProbleme resolution = VerifierTypeProbleme(sym::resolution, e, Symbole(c.type));
    EXPECT_EQ(CleDiagnostic(resolution.diagnostic), CleDiagnostic(c.resolution));
    EXPECT_EQ(Cp1252VersUtf8(resolution.valeur), c.valeurResolution);
    // A general verdict is accepted exactly when its text is empty, so a refusal must never come
    // with an empty text.
    EXPECT_EQ(general.Accepte(), general.Texte().empty());
}

// The profiles have different limits: equations up to degree 4 in general and 2 in resolution,
// inequations 4 and 1, systems 10 and 2 unknowns; the value is the limit. In et_premier_refus,
// resolution stops at x^2>1, so the value is the inequation limit 1, not 2. A hole or a division
// by zero gives expPasBienFormee and a large number gives expHorsDomaine, each with the whole
// expression as value.
INSTANTIATE_TEST_SUITE_P(
    Resoudre, TypeProbleme,
    testing::Values(
        CasProbleme{"degre_quatre", "TpbResoudre", "x^4=1", ok, "", D::equaMonoMaxDegre, "2"},
        CasProbleme{"degre_cinq", "TpbResoudre", "x^5=1", D::equaMonoMaxDegre, "4", D::equaMonoMaxDegre, "2"},
        CasProbleme{"second_degre", "TpbResoudre", "x^2-3x+2=0", ok, "", ok, ""},
        CasProbleme{"inequation_second_degre", "TpbResoudre", "x^2>1", ok, "", D::inequaMonoMaxDegre, "1"},
        CasProbleme{"inequation_premier_degre", "TpbResoudre", "2x-1<=3", ok, "", ok, ""},
        CasProbleme{"inequation_degre_cinq", "TpbResoudre", "x^5>1", D::inequaMonoMaxDegre, "4",
                    D::inequaMonoMaxDegre, "1"},
        CasProbleme{"systeme", "TpbResoudre", "x+y=1 et x-y=0", ok, "", ok, ""},
        CasProbleme{"systeme_trois_inconnues", "TpbResoudre", "x+y+z=1 et x-y=0 et z=2", ok, "",
                    D::systMultiMaxInconnues, "2"},
        CasProbleme{"systeme_onze_inconnues", "TpbResoudre", "a+b+c+d+f+g+h+j+k+m+n=1 et a=1", D::systMultiMaxInconnues,
                    "10", D::systMultiMaxInconnues, "2"},
        CasProbleme{"relation_non_lineaire", "TpbResoudre", "x*y=1", D::resoudreMultiVarDemandeSysLin, "",
                    D::resoudreMultiVarDemandeSysLin, ""},
        CasProbleme{"pas_une_relation", "TpbResoudre", "x+1", D::resoudreDemandeBooleen, "",
                    D::resoudreDemandeBooleen, ""},
        // Brackets around the whole relation keep its degree limits.
        CasProbleme{"entre_parentheses", "TpbResoudre", "(x^5=1)", D::equaMonoMaxDegre, "4", D::equaMonoMaxDegre,
                    "2"},
        CasProbleme{"inequation_entre_parentheses", "TpbResoudre", "(x^2>1)", ok, "", D::inequaMonoMaxDegre, "1"},
        CasProbleme{"ou_accepte", "TpbResoudre", "x=1 ou x=2", ok, "", ok, ""},
        CasProbleme{"ou_degre_cinq", "TpbResoudre", "x=1 ou x^5=2", D::equaMonoMaxDegre, "4", D::equaMonoMaxDegre,
                    "2"},
        CasProbleme{"et_premier_refus", "TpbResoudre", "x^2>1 et x^3=1", ok, "", D::inequaMonoMaxDegre, "1"},
        CasProbleme{"non_inequation", "TpbResoudre", "non(x^2<4)", ok, "", D::inequaMonoMaxDegre, "1"},
        // A rational relation is refused with a text of its own, never an
        // empty one.
        CasProbleme{"equation_rationnelle", "TpbResoudre", "1/x=2", D::resoudreRelationNonPolynomiale, "",
                    D::resoudreRelationNonPolynomiale, ""},
        CasProbleme{"inequation_rationnelle", "TpbResoudre", "(x+1)/(x-1)>0", D::resoudreRelationNonPolynomiale, "",
                    D::resoudreRelationNonPolynomiale, ""},
        CasProbleme{"ou_rationnelle", "TpbResoudre", "x=1 ou 1/x=2", D::resoudreRelationNonPolynomiale, "",
                    D::resoudreRelationNonPolynomiale, ""},
        CasProbleme{"inacheve", "TpbResoudre", "x+?=2", D::expPasBienFormee, "x+?=2", D::expPasBienFormee,
                    "x+?=2"},
        CasProbleme{"indefini", "TpbResoudre", "x/0=1", D::expPasBienFormee, "x/0=1", D::expPasBienFormee,
                    "x/0=1"},
        CasProbleme{"hors_domaine_apres_le_reste", "TpbResoudre", "x=1234567890", D::expHorsDomaine,
                    "x=1234567890", D::expHorsDomaine, "x=1234567890"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A proof needs an equality of non-boolean sides, but degree 5 is allowed there. Developper
// refuses a fraction. Factoriser refuses x^2y^2-1, xy+z and 1/x+1 in both profiles, and x^3-x only
// in resolution. Calculer refuses any variable. TpbCalculerFraction gets typeProblemeInconnu like
// an invented type. Under a non-solving type, a relation gets pasResoudreDemandePasBooleen, which
// comes before the unknown-type refusal.
INSTANTIATE_TEST_SUITE_P(
    AutresTypes, TypeProbleme,
    testing::Values(
        CasProbleme{"prouver_egalite", "TpbProuver", "2(x+1)=2x+2", ok, "", ok, ""},
        CasProbleme{"prouver_inegalite", "TpbProuver", "x>1", D::prouverDemandeEgalite, "", D::prouverDemandeEgalite, ""},
        CasProbleme{"prouver_expression", "TpbProuver", "x+1", D::prouverDemandeEgalite, "", D::prouverDemandeEgalite,
                    ""},
        CasProbleme{"prouver_cotes_booleens", "TpbProuver", "(x=1)=(x=1)", D::expHorsDomaine, "(x=1)=(x=1)",
                    D::expHorsDomaine, "(x=1)=(x=1)"},
        CasProbleme{"prouver_entre_parentheses", "TpbProuver", "(2(x+1)=2x+2)", ok, "", ok, ""},
        CasProbleme{"prouver_degre_cinq", "TpbProuver", "x^5=x*x^4", ok, "", ok, ""},
        CasProbleme{"developper_polynome", "TpbDevelopper", "(x+1)(x-2)", ok, "", ok, ""},
        CasProbleme{"developper_fraction", "TpbDevelopper", "1/(x+1)", D::devSurPoly, "", D::devSurPoly, ""},
        CasProbleme{"developper_equation", "TpbDevelopper", "(x+1)^2=0", D::pasResoudreDemandePasBooleen, "",
                    D::pasResoudreDemandePasBooleen, ""},
        CasProbleme{"factoriser_second_degre", "TpbFactoriser", "x^2-1", ok, "", ok, ""},
        CasProbleme{"factoriser_troisieme_degre", "TpbFactoriser", "x^3-x", ok, "", D::factoMaxi1VarDegre2, ""},
        CasProbleme{"factoriser_deux_variables", "TpbFactoriser", "x^2-y^2", ok, "", ok, ""},
        CasProbleme{"factoriser_deux_variables_degre_quatre", "TpbFactoriser", "x^2y^2-1", D::factoSurPoly1Var, "",
                    D::factoSurPoly1Var, ""},
        CasProbleme{"factoriser_trois_variables", "TpbFactoriser", "xy+z", D::factoSurPoly1Var, "",
                    D::factoSurPoly1Var, ""},
        CasProbleme{"factoriser_fraction", "TpbFactoriser", "1/x+1", D::factoSurPoly1Var, "", D::factoSurPoly1Var,
                    ""},
        CasProbleme{"calculer_nombre", "TpbCalculer", "2+3*4", ok, "", ok, ""},
        CasProbleme{"calculer_variable", "TpbCalculer", "2x", D::calculMaxi0Var, "", D::calculMaxi0Var, ""},
        CasProbleme{"calculer_inacheve", "TpbCalculer", "2+?", D::expPasBienFormee, "2+?", D::expPasBienFormee,
                    "2+?"},
        CasProbleme{"calculer_relation", "TpbCalculer", "2=2", D::pasResoudreDemandePasBooleen, "",
                    D::pasResoudreDemandePasBooleen, ""},
        CasProbleme{"calculer_hors_domaine", "TpbCalculer", "10^10", D::expHorsDomaine, "10^[10]", D::expHorsDomaine,
                    "10^[10]"},
        CasProbleme{"calculer_fraction", "TpbCalculerFraction", "1/2+1/3", D::typeProblemeInconnu, "",
                    D::typeProblemeInconnu, ""},
        CasProbleme{"type_inconnu", "TpbInventer", "x+1", D::typeProblemeInconnu, "", D::typeProblemeInconnu, ""},
        CasProbleme{"type_inconnu_relation", "TpbInventer", "x=1", D::pasResoudreDemandePasBooleen, "",
                    D::pasResoudreDemandePasBooleen, ""}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// sansTrou is expected from VerifierBienFormee and avecTrous from VerifierBienFormeeSansTrou. The
// rows show the first refuses any hole, while the second accepts 2x+? and ?x^2+?=0 but still
// refuses 1/(?-1).
struct CasBienFormee {
    const char* nom;
    const char* formule;
    D sansTrou;
    D avecTrous;
};

class BienFormee : public test::TestAlgebre, public testing::WithParamInterface<CasBienFormee> {};

TEST_P(BienFormee, SelonLeStatut) {
    const CasBienFormee& c = GetParam();
    Alo* e = Formule(c.formule);
    EXPECT_EQ(CleDiagnostic(VerifierBienFormee(e).diagnostic), CleDiagnostic(c.sansTrou));
    const VerdictProbleme avecTrous = VerifierBienFormeeSansTrou(e);
    EXPECT_EQ(CleDiagnostic(avecTrous.diagnostic), CleDiagnostic(c.avecTrous));
    // Only a refusal carries a value, and it is the expression as displayed by test::Affichee.
    if (!avecTrous.Accepte()) {
        EXPECT_EQ(Cp1252VersUtf8(avecTrous.valeur), test::Affichee(e));
    }
}

// 10^10 and 0^0 are refused the same way by both checks, since neither contains a hole.
INSTANTIATE_TEST_SUITE_P(
    Cas, BienFormee,
    testing::Values(CasBienFormee{"bien_formee", "2x+1", ok, ok},
                    CasBienFormee{"un_trou", "2x+?", D::expPasBienFormee, ok},
                    CasBienFormee{"deux_trous", "?x^2+?=0", D::expPasBienFormee, ok},
                    // The hole filled by 1 divides by zero.
                    CasBienFormee{"trou_au_denominateur", "1/(?-1)", D::expPasBienFormee, D::expPasBienFormee},
                    CasBienFormee{"hors_domaine", "10^10", D::expHorsDomaine, D::expHorsDomaine},
                    CasBienFormee{"indefini", "0^0", D::expPasBienFormee, D::expPasBienFormee},
                    CasBienFormee{"nombre", "12", ok, ok}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The texts of a language file of the installation, by key.
std::map<std::string, std::string> TextesDuFichier(const char* nom) {
    // The file is read as raw bytes from the source data directory, so its CRLF endings survive. A
    // file that cannot be opened gives empty content and an empty map.
    std::ifstream fichier(std::string(QV_DONNEES_SOURCE) + "/Ressources/" + nom, std::ios::binary);
    const std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> textes;
    std::size_t debut = 0;
    // Only lines ending in CRLF are read; a final line without one is skipped. "#cle=a=b\r\n"
    // gives key "cle" and text "a=b": the key stops at the first '=', and lines without '#' or '='
    // are skipped.
    for (std::size_t fin; (fin = contenu.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
        const std::string ligne = contenu.substr(debut, fin - debut);
        const std::size_t egal = ligne.find('=');
        if (ligne.starts_with('#') && egal != std::string::npos) textes[ligne.substr(1, egal - 1)] = ligne.substr(egal + 1);
    }
    return textes;
}

// The stubbed language service reads this table; operator[] answers an unknown key with an empty
// text and inserts that key.
std::map<std::string, std::string> textesEnCours;
std::string TexteEnCours(std::string_view cle) { return textesEnCours[std::string(cle)]; }

class TextesDiagnostics : public test::TestAlgebre {};

// Every diagnostic has a text in both languages, and a text that takes a
// value shows it.
TEST_F(TextesDiagnostics, ExistentDansLesDeuxLanguesAvecLeurValeur) {
    // Sets the program's language lookup to TexteEnCours for this test, so the texts come from
    // whichever file is loaded into textesEnCours.
    Temporaire textes(servicesProgramme.texteLangue, &TexteEnCours);
    for (const char* fichier : {"Textes-fr.txt", "Textes-en.txt"}) {
        textesEnCours = TextesDuFichier(fichier);
        // Index 0 is skipped. Every other index is cast to a diagnostic, which relies on the enum
        // and kClesDiagnostics sharing the same numbering.
        for (std::size_t i = 1; i < kClesDiagnostics.size(); ++i) {
            const VerdictProbleme verdict{static_cast<D>(i), "<valeur>"};
            const std::string texte = verdict.Texte();
            // More than 20 bytes are required, so a missing key, whose text is empty, or a stub
            // text fails for that file and key.
            EXPECT_GT(texte.size(), 20u) << fichier << " " << kClesDiagnostics[i];
            // A text takes a value when its raw entry holds ^1; the formatted text must then
            // contain "<valeur>", and must not otherwise.
            const bool avecValeur = textesEnCours[std::string(kClesDiagnostics[i])].find("^1") != std::string::npos;
            EXPECT_EQ(texte.find("<valeur>") != std::string::npos, avecValeur) << fichier << " " << kClesDiagnostics[i];
        }
    }
    // English: the degree-5 equation is refused in the general profile with the value 4. French:
    // the resolution profile refuses x^2>1 with 1, and the text is converted from Cp1252 before
    // comparison.
    textesEnCours = TextesDuFichier("Textes-en.txt");
    EXPECT_EQ(VerifierTypeProbleme(sym::general, Formule("x^5=1"), sym::TpbResoudre).Texte(),
              "The program can only solve equations of degree at most 4.");
    textesEnCours = TextesDuFichier("Textes-fr.txt");
    EXPECT_EQ(Cp1252VersUtf8(VerifierTypeProbleme(sym::resolution, Formule("x^2>1"), sym::TpbResoudre).Texte()),
              "Le logiciel ne sait résoudre que des inéquations de degré au plus 1.");
}

// The keys that take a value are those the engine formats with one.
TEST(FormaterDiagnostic, RemplaceLaValeurEtOteLesAutresMarques) {
    // Each ^1 takes the value and the other marks are removed: "^1 et ^1 ^2^" with x gives "x et x
    // ", and a text without marks is left as it is.
    EXPECT_EQ(FormaterDiagnostic("au plus ^1.", "4"), "au plus 4.");
    EXPECT_EQ(FormaterDiagnostic("^1 et ^1 ^2^", "x"), "x et x ");
    EXPECT_EQ(FormaterDiagnostic("sans valeur", "x"), "sans valeur");
}

}  // namespace
}  // namespace quorvin
