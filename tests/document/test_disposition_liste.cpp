#include <gtest/gtest.h>

#include "document/DispositionListe.h"
#include "document/ListeExercices.h"
#include "core/EntreesSorties.h"
#include "core/Temporaire.h"
#include "tests/document/ListesPretes.h"

namespace quorvin {
namespace {

struct CasDisposition {
    const char* nom;
    std::string valeur;  // in the notation
    std::vector<std::string> lignes;
};

void PrintTo(const CasDisposition& cas, std::ostream* sortie) { *sortie << cas.nom; }

class Disposition : public test::TestListes, public testing::WithParamInterface<CasDisposition> {};

TEST_P(Disposition, Lignes) {
    Temporaire formules(lectureExpressions, true);
    EXPECT_EQ(Disposer(LireTexte(GetParam().valeur)), GetParam().lignes);
}

const std::string a58(58, 'a');
const std::string b58(58, 'b');
const std::string c40(40, 'c');

INSTANTIATE_TEST_SUITE_P(
    Cas, Disposition,
    testing::Values(
        // A value that never ends a line gives an empty first line.
        CasDisposition{"courteSurUneLigne", "{[Type ListeExercices] [Auteur \"A\"]}",
                       {"", "{[Type ListeExercices] [Auteur \"A\"]}"}},
        CasDisposition{"chaineVideEtNullOmises", "{[Type Section] [PreInvite \"\"] [PostInvite ()] [ExprProf <<x>>]}",
                       {"", "{[Type Section] [ExprProf <<x>>]}"}},
        // Each property of the top object on a line of its own, indented
        // past "{".
        CasDisposition{"objetOuvert", "{[Auteur \"" + c40 + "\"] [Email \"" + c40 + "\"] [Type t]}",
                       {"{[Auteur \"" + c40 + "\"]", " [Email \"" + c40 + "\"]", " [Type t]}"}},
        // A property too long opens: its list opens after the name, each
        // element on a line indented past "(".
        CasDisposition{"proprieteEtListeOuvertes", "{[Exercices (\"" + a58 + "\" \"" + b58 + "\")]}",
                       {"{[Exercices (\"" + a58 + "\"", std::string(13, ' ') + "\"" + b58 + "\")]}"}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
