// The reasoning window's command line, without the window.
#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "rules/CommandeZUD.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// One command line and the window lines it should produce; nom becomes the suffix of the generated
// test's name.
struct CasLigne {
    const char* nom;
    const char* ligne;
    std::vector<std::string> lignes;  // what the window shows, in UTF-8
};

class CommandeZUD : public test::TestBase, public testing::WithParamInterface<CasLigne> {
protected:
    // Loads a small base where simplifier is a Methode. It then clears the lines written while
    // loading and resets the display options, so each case starts from the same state.
    void SetUp() override {
        dossier.Ecrire("m.zud",
                       "{[nom TypeFonctionnement] [sorteDe propriete]}\n"
                       "{[nom Methode] [sorteDe connaissance]}\n"
                       "{[nom simplifier] [sorteDe Methode] [TypeFonctionnement Methode]}\n");
        ASSERT_TRUE(ChargerFichiers(dossier.Chemin(), {"m.zud"}, nullptr, {}).Reussi());
        fenetre.lignes.clear();
        Affichage() = AffichageZUD{};
    }
    // Resets the display options again, so a test that changes them, such as guillemets, leaves no
    // trace.
    void TearDown() override { Affichage() = AffichageZUD{}; }
};

TEST_P(CommandeZUD, AfficheCeQueDonneLaLigne) {
    // Each case is written in UTF-8 and converted to Windows-1252 on the way in and back on the
    // way out, so the expected accented text stays readable.
    EvaluerLigne(Utf8VersCp1252(GetParam().ligne));
    std::vector<std::string> lignes;
    for (const std::string& l : fenetre.lignes) lignes.push_back(Cp1252VersUtf8(l));
    EXPECT_EQ(lignes, GetParam().lignes);
}

// Atoms and formulas show nothing, and a blank line shows one empty line. A call shows its value
// or why it could not run. Controles shows that CR and LF inside a line are read as separators.
INSTANTIATE_TEST_SUITE_P(
    Lignes, CommandeZUD,
    testing::Values(CasLigne{"Vide", "  \t ", {""}}, CasLigne{"Symbole", "truc", {}}, CasLigne{"Nombre", "12", {}},
                    CasLigne{"Decimal", "1.5", {}}, CasLigne{"Expression", "<<x+1>>", {}},
                    CasLigne{"Fonction", " (+ 1 2 3) ", {"(+ 1 2 3) = 6"}},
                    CasLigne{"FonctionDeLaBase", "(NumeroCompagnon)", {"(NumeroCompagnon) = 1"}},
                    // The arguments are not evaluated: * refuses a list, and the error
                    // is not shown.
                    CasLigne{"ArgumentsNonEvalues", "(* 2 (+ 1 1))", {}},
                    CasLigne{"Diagnostic", "(diag 1)", {}},
                    CasLigne{"Methode", "(simplifier 3)",
                             {"(simplifier 3) : simplifier est une méthode ; l'interpréteur des règles, qui les "
                              "exécute, est absent"}},
                    CasLigne{"Inconnu", "(truc 1)", {"(truc 1) : truc n'est ni une fonction ni une méthode"}},
                    CasLigne{"TeteNonSymbole", "((a) 1)", {"((a) 1) : (a) n'est pas un symbole"}},
                    CasLigne{"ListeVide", "()", {"() : () n'est pas un symbole"}},
                    CasLigne{"Chaine", "\"mot\"", {"\"mot\" n'est ni un symbole, ni une expression, ni une liste"}},
                    CasLigne{"FormuleEnArgument", "(truc <<2x>>)",
                             {"(truc <<2x>>) : truc n'est ni une fonction ni une méthode"}},
                    CasLigne{"Objet", "{[a 1]}", {"{[a 1]} n'est ni un symbole, ni une expression, ni une liste"}},
                    CasLigne{"ErreurDeLecture", "(a b", {}}, CasLigne{"Controles", "(+\r1\n2)", {"(+ 1 2) = 3"}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// With guillemets off, the string "a b" and the formula <<2x>> print without their delimiters. No
// conversion is done here, so the expected line is given in Windows-1252 bytes.
TEST_F(CommandeZUD, SansGuillemetsLesChainesEtLesFormulesSontNues) {
    Affichage().guillemets = false;
    EvaluerLigne("(truc \"a b\" <<2x>>)");
    EXPECT_EQ(fenetre.lignes, std::vector<std::string>{"(truc a b 2x) : truc n'est ni une fonction ni une m\xE9thode"});
}

}  // namespace
}  // namespace quorvin
