/*
 * Checks the conversion of version-1 exercise items to the current records. Each parameter case
 * reads one item in a list, converts that list in place and compares the printed item with the
 * expected text, in which null properties are left out. A second test gives lists whose item or
 * section is not a record, which the conversion must refuse.
 */
#include <gtest/gtest.h>

#include "document/ConversionListe.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Temporaire.h"
#include "tests/document/ListesPretes.h"

namespace quorvin {
namespace {

struct CasConversion {
    const char* nom;
    // One version-1 item as written in a list file.
    std::string_view avant;  // one version-1 item
    std::string_view apres;  // null properties left out
};

// Lets gtest name a failing parameter by the case's name instead of dumping its bytes.
void PrintTo(const CasConversion& cas, std::ostream* sortie) { *sortie << cas.nom; }

class Conversion : public test::TestListes, public testing::WithParamInterface<CasConversion> {};

TEST_P(Conversion, DUnItem) {
    liste* items = nullptr;
    {
        // Formulas between << >> are read as expressions only while this block is open; the
        // setting ends before the conversion runs.
        Temporaire formules(lectureExpressions, true);
        // The item is wrapped in brackets so the text reads as a list of one item.
        items = static_cast<liste*>(LireTexte("(" + std::string(GetParam().avant) + ")"));
    }
    ASSERT_TRUE(ConvertirAnciensExercices(items));
    // Strings are printed in quotes while the item is turned back into text, so they compare with
    // the written form.
    Temporaire quotes(guillemets, 1);
    EXPECT_EQ(Texte(Premier(items)), GetParam().apres);
}

// The cases show the rules: a Modelisation becomes a Probleme whose first section joins texte and
// consigne1 with KTV:CR, and a consigne2 opens a second section; in old sections titre becomes
// TitreSection, ExprReponse becomes ExprProf or ExprEleve, and TitreReponse becomes PreInvite.
INSTANTIATE_TEST_SUITE_P(
    Cas, Conversion,
    testing::Values(
        CasConversion{"exerciceFormel",
                      "{[Type ExerciceFormel] [consigne \"c\"] [expression <<x+1>>] [MotsCles \"m\"]}",
                      "{[Type exercice] [consigne \"c\"] [expression <<x+1>>] [MotsCles \"m\"]}"},
        CasConversion{
            "modelisationDeuxSections",
            "{[Type Modelisation] [titre \"t\"] [texte \"T\"] [consigne1 (\"C \" <<y>>)] [expression <<2y>>] "
            "[comparaison idem] [consigne2 \"C2\"] [TypeProbleme TpbCalculer] [MotsCles \"m\"]}",
            "{[Type Probleme] [titre \"t\"] [MotsCles \"m\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
            "[texte (\"T\" KTV:CR \"\" KTV:CR \"C \" <<y>>)] [ExprProf <<2y>>] [comparaison idem]} "
            "{[Type Section] [TitreSection \"2.\"] [texte \"C2\"] [RecopieReponsePrecedente oui] "
            "[TypeProbleme TpbCalculer]})]}"},
        CasConversion{"modelisationSansConsigne2",
                      "{[Type Modelisation] [titre \"t\"] [texte \"T\"] [consigne1 \"C\"] [TypeProbleme TpbCalculer]}",
                      "{[Type Probleme] [titre \"t\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
                      "[texte (\"T\" KTV:CR \"\" KTV:CR \"C\")]})]}"},
        CasConversion{"modelisationConsigne2SansType", "{[Type Modelisation] [texte \"T\"] [consigne2 \"C2\"]}",
                      "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"1.\"] "
                      "[texte (\"T\" KTV:CR \"\" KTV:CR)]})]}"},
        CasConversion{"sectionReponseEtInvite",
                      "{[Type Probleme] [Exercices ({[titre \"a\"] [ConsigneBrouillon \"B\"] [ExprReponse <<1>>] "
                      "[TitreReponse \"R\"]})]}",
                      "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"a\"] [ExprProf 1] [PreInvite \"R\"]})]}"},
        CasConversion{"sectionRecopieGardeSonTitre",
                      "{[Type Probleme] [Exercices ({[TitreSection \"S\"] [titre \"a\"] [RecopieReponsePrecedente oui] "
                      "[ConsigneBrouillon \"B\"] [ExprReponse <<z>>] [ExprProf <<w>>]})]}",
                      "{[Type Probleme] [Sections ({[TitreSection \"S\"] [RecopieReponsePrecedente oui] [Type Section] "
                      "[ExprEleve <<z>>] [consigne \"B\"]})]}"},
        CasConversion{
            "sectionBrouillon",
            "{[Type Probleme] [Exercices ({[ConsigneBrouillon \"B\"] [ExprReponse <<6>>] [ExprBrouillon <<2*3>>] "
            "[visible oui] [TitreReponse \"R\"]})]}",
            "{[Type Probleme] [Sections ({[TitreReponse \"R\"] [Type Section] [ExprProf 6] [ExprEleve <<2*3>>] "
            "[consigne \"B\"]})]}"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using ConversionRefusee = test::TestListes;

// Refused: an item that is not a record, a problem whose Exercices holds a number, and one whose
// Exercices is not a list.
TEST_F(ConversionRefusee, QuandUnItemOuUneSectionNEstPasUnEnregistrement) {
    for (std::string_view items :
         {"(vrai)", "({[Type Probleme] [Exercices (1)]})", "({[Type Probleme] [Exercices 1]})"}) {
        auto* l = static_cast<liste*>(LireTexte(items));
        EXPECT_FALSE(ConvertirAnciensExercices(l)) << items;
    }
}

}  // namespace
}  // namespace quorvin
