/*
 * Checks how a field's text, where formulas sit between << and >> and lines end with \r\n, becomes
 * a list of strings, formulas and KTV:CR marks, and how that list is written back. The
 * parameterized suite prints the list built from each field and compares it with the row's
 * expected notation. The fixture tests check that TexteDeChamp gives back the field exactly, that
 * rereading it gives a strictly equal list, and that anything other than a string, a list or
 * nullptr is refused.
 */
#include <gtest/gtest.h>

#include "document/TexteFormules.h"
#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "tests/document/ListesPretes.h"

namespace quorvin {
namespace {

// The Temporaire sets guillemets to 1 while it lives, so strings print quoted, as in (\"Soit \"
// ...).
std::string Notation(const Alo* x) {
    Temporaire quotes(guillemets, 1);
    return Texte(x);
}

// One row per field; nom also names the generated test through the suite's name lambda.
struct CasTexte {
    const char* nom;
    std::string_view champ;
    std::string attendu;  // the notation text; "#" stands for the red error string
};

// Lets gtest print only the row's name when a case fails.
void PrintTo(const CasTexte& cas, std::ostream* sortie) { *sortie << cas.nom; }

class TexteDepuisChamp : public test::TestListes, public testing::WithParamInterface<CasTexte> {};

TEST_P(TexteDepuisChamp, Construit) {
    // Only the first '#' is replaced, and each row holds at most one: "(\"a \" # ...)" becomes
    // "(\"a \" \"...\" ...)" with TexteFormuleIllisible() between the quotes.
    std::string attendu = GetParam().attendu;
    if (const std::size_t diese = attendu.find('#'); diese != std::string::npos)
        attendu.replace(diese, 1, "\"" + TexteFormuleIllisible() + "\"");
    EXPECT_EQ(Notation(TexteAvecFormules(GetParam().champ)), attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteDepuisChamp,
    testing::Values(
        CasTexte{"motFormuleMotSautMot", "Soit <<x+1>> donc\r\nfin", "(\"Soit \" <<x+1>> \" donc\" KTV:CR \"fin\")"},
        CasTexte{"formuleIllisibleRemplaceeLeResteLu", "a <<x+)>> b\r\nc", "(\"a \" # \" b\" KTV:CR \"c\")"},
        CasTexte{"blancsRognes", "   mot seul  ", "(\"mot seul\")"},
        CasTexte{"formuleEnTeteDonneUneChaineVide", "<<2x>>", "(\"\" <<2x>>)"},
        CasTexte{"sautAvantLaFormule", "a\r\nb <<x>>", "(\"a\" KTV:CR \"b \" <<x>>)"},
        CasTexte{"marqueSansFinResteDuTexte", "a << b", "(\"a << b\")"},
        CasTexte{"sautsSuccessifs", "a\r\n\r\nb", "(\"a\" KTV:CR \"\" KTV:CR \"b\")"},
        CasTexte{"vide", "  ", "()"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using TexteVersChamp = test::TestListes;

TEST_F(TexteVersChamp, RedonneLeMemeTexteAvecFormules) {
    // Covers a formula holding a template, a field that is only a formula, plain text with an
    // accented letter, and an empty line between two lines.
    for (std::string_view champ : {"Soit <<x{@^[2]}+1>> donc\r\nfin", "<<{[1]/[2]}>>", "une chaîne", "a\r\n\r\nb"}) {
        Alo* texte = TexteAvecFormules(champ);
        EXPECT_EQ(TexteDeChamp(texte), champ);
        EXPECT_TRUE(EgalStrict(TexteAvecFormules(TexteDeChamp(texte)), texte)) << champ;
    }
}

TEST_F(TexteVersChamp, ChaineSeuleEtCasNonTraites) {
    EXPECT_EQ(TexteDeChamp(Chaine("tel quel")), "tel quel");
    EXPECT_EQ(TexteDeChamp(nullptr), "");
    // A bare symbol and a list holding a symbol must both raise erreur_gene; reaching ADD_FAILURE
    // means one was accepted.
    for (Alo* refuse : {static_cast<Alo*>(sym::vrai), static_cast<Alo*>(Liste2(Chaine("a"), sym::vrai))}) {
        try {
            TexteDeChamp(refuse);
            ADD_FAILURE() << "accepté : " << Notation(refuse);
        } catch (const erreur_gene& e) {
            EXPECT_EQ(e.Message(), "TransformeTexte, cas non trait\xE9");
        }
    }
}

}  // namespace
}  // namespace quorvin
