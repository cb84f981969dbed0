/*
 * Tests how operators are defined from their descriptions and then used. Every definition goes
 * through one helper that raises the creation level to permanent. A malformed description raises
 * an error that names the operator and lists each fault, and the table of operators keeps its
 * size. Unknown types are the exception: they are reported, but the operator is still installed.
 * The remaining tests check the normalized description, the accessors, the reading lexicon and its
 * interchange variant, tables that follow later property changes, readable constants with their
 * hcode range, and loading a whole file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "expressions/LexiqueOperateurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

class Operateurs : public test::TestExpressions {
protected:
    // Permanent levels hold only for this call, so the definition's properties outlive the test's
    // temporary values whether the call returns or throws.
    static symbole* Definir(std::string_view litteral) {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        return DefinirOperateur(LireTexte(litteral));
    }
};

// The expected message is written in UTF-8 and converted to Cp1252 before comparison, because that
// is the encoding the error carries.
struct CasMalDefini {
    const char* nom;
    const char* description;
    const char* message;
};

class OperateursMalDefinis : public Operateurs, public testing::WithParamInterface<CasMalDefini> {};

TEST_P(OperateursMalDefinis, MessageEtRienNEstInstalle) {
    // Comparing the table's size before and after shows that a refused description leaves no
    // partial entry behind.
    const std::size_t avant = TableOperateurs().size();
    try {
        Definir(GetParam().description);
        // Reached only if Definir returned instead of throwing.
        FAIL() << "no error";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), Utf8VersCp1252(GetParam().message));
    }
    EXPECT_EQ(TableOperateurs().size(), avant);
}

// Faults are separated by "\r", and several can share one message, as in sansPrioriteNiArite. The
// values 721 and -1 lie outside the accepted hcode range, and a word in that field gets the same
// message.
INSTANTIATE_TEST_SUITE_P(
    Cas, OperateursMalDefinis,
    testing::Values(
        CasMalDefini{"pasUnObjet", "(a b)", "### Opérateur mal défini : (a b)\rla description n'est pas sous la forme {[][]}"},
        CasMalDefini{"sansNom", "{[arite 2] [priorite 3] [infixe \"#\"]}",
                     "### Opérateur mal défini : ()\rchamp nom absent"},
        CasMalDefini{"nomNonSymbole", "{[nom \"op\"] [arite 2] [priorite 3] [infixe \"#\"]}",
                     "### Opérateur mal défini : op\rla valeur du champ nom n'est pas un symbole"},
        CasMalDefini{"sansPrioriteNiArite", "{[nom op_sans_rien]}",
                     "### Opérateur mal défini : op_sans_rien\rchamp priorite absent\rchamp arite absent"},
        CasMalDefini{"uniaireSansAffichage", "{[nom op_u] [arite 1] [priorite 3]}",
                     "### Opérateur mal défini : op_u\rarité 1 : aucun champ d'affichage présent (ni prefixe, ni postfixe)"},
        CasMalDefini{"binaireSansInfixe", "{[nom op_b] [arite 2] [priorite 3]}",
                     "### Opérateur mal défini : op_b\rarité >= 2 : champ d'affichage absent (infixe)"},
        CasMalDefini{"constanteIncomplete", "{[nom op_c] [arite 0] [priorite 30]}",
                     "### Opérateur mal défini : op_c\rchamp sorteDe absent\rchamp Hcode absent"},
        CasMalDefini{"hcodeAuDelaDe720", "{[nom op_h1] [sorteDe var] [arite 0] [hcode 721] [priorite 30]}",
                     "### Opérateur mal défini : op_h1\rhcode hors limites"},
        CasMalDefini{"hcodeNegatif", "{[nom op_h2] [sorteDe var] [arite 0] [hcode -1] [priorite 30]}",
                     "### Opérateur mal défini : op_h2\rhcode hors limites"},
        CasMalDefini{"hcodeNonEntier", "{[nom op_h3] [sorteDe var] [arite 0] [hcode douze] [priorite 30]}",
                     "### Opérateur mal défini : op_h3\rhcode hors limites"},
        CasMalDefini{"contrainteInconnue",
                     "{[nom op_k] [arite 2] [priorite 3] [infixe \"#\"] [constraintes_arguments ((1 pair bleu))]}",
                     "### Opérateur mal défini : op_k\rcontrainte inconnue : pair"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The error lists both the type outside any hierarchy and the non-symbol result type, yet the
// table grows by one and the operator's arity can be read.
TEST_F(Operateurs, TypesInconnusSignalesMaisOperateurInstalle) {
    const std::size_t avant = TableOperateurs().size();
    try {
        Definir("{[nom op_t] [arite 2] [priorite 3] [infixe \"#\"] [type_argument (reel couleur)] [type_resultat 3]}");
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), std::string("### Opérateur mal défini : op_t\rcouleur n'est pas dans une hiérachie (pas "
                                           "de niveau)\r3 n'est pas un symbole"_cp));
    }
    EXPECT_EQ(TableOperateurs().size(), avant + 1);
    EXPECT_EQ(Arite(Symbole("op_t")), 2);
}

// "n" becomes kAriteN, a single type symbol becomes a one-element list, and (reel max) keeps only
// reel. sorteDe defaults to operateur. A constant given arite -1 ends with arity 0, and a
// parenthesage needs only its priority.
TEST_F(Operateurs, DescriptionNormalisee) {
    symbole* op = Definir(
        "{[nom op_norm] [arite n] [priorite 7] [infixe \"~~\"] [type_argument reel] [type_resultat (reel max)]}");
    EXPECT_EQ(Arite(op), kAriteN);
    EXPECT_EQ(Priorite(op), 7);
    EXPECT_EQ(Positionnement(op), sym::infixe);
    EXPECT_EQ(get_prop(op, sym::sorteDe), sym::operateur);
    EXPECT_EQ(Texte(get_prop(op, sym::type_argument)), "(reel)");
    EXPECT_EQ(Texte(get_prop(op, sym::type_resultat)), "(reel)");
    symbole* atome = Definir("{[nom op_atome] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30]}");
    EXPECT_EQ(Arite(atome), 0);
    EXPECT_EQ(Definir("{[nom groupe_essai] [sorteDe parenthesage] [priorite 0]}"), Symbole("groupe_essai"));
}

// Parentheses and blocks have a parenthesage priority of 100, the power 25 and the sum 10.
TEST_F(Operateurs, Accesseurs) {
    EXPECT_EQ(Positionnement(op::parenthese), sym::encadrant);
    EXPECT_EQ(Positionnement(op::moins), sym::prefixe);
    EXPECT_TRUE(EstBloc(op::diviser));
    EXPECT_EQ(AbsorptionBloc(op::puissance), sym::gauche);
    EXPECT_EQ(PrioriteParenthesage(op::parenthese), 100);
    EXPECT_EQ(PrioriteParenthesage(op::diviser), 100);
    EXPECT_EQ(PrioriteParenthesage(op::puissance), 25);
    EXPECT_EQ(PrioriteParenthesage(op::plus), 10);
    Alo* somme = test::E(op::plus, {test::V("a"), test::V("b")});
    EXPECT_EQ(Arite(somme), kAriteN);
    // A cursor node in front of a sum takes the sum's priority, 10.
    EXPECT_EQ(Priorite(test::E(op::curseur, {somme}, sym::devant)), 10);
    // No operator at all has an empty summary, asked for twice.
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(Priorite(nullptr), 0);
        EXPECT_FALSE(EstBloc(nullptr));
    }
}

// At position 1 of "a<=b", the two-character "<=" is preferred over "<".
TEST_F(Operateurs, LexiquePlusLongDAbord) {
    Definir("{[nom op_inf] [arite 2] [priorite 5] [lu \"<\"] [infixe \"<\"]}");
    Definir("{[nom op_infegal] [arite 2] [priorite 5] [lu \"<=\"] [infixe \"<=\"]}");
    Definir("{[nom op_lettre] [arite 1] [priorite 24] [lu \"x\"] [prefixe \"x\"]}");
    const EntreeLexique* e = ChercherOperateurLu("a<=b", 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->operateur, Symbole("op_infegal"));
    EXPECT_EQ(ChercherOperateurLu("a<b", 1)->operateur, Symbole("op_inf"));
    // The letter operator is not found in a bare "x" but is found in "_X_". "SQRT4" finds racine
    // at position 0.
    EXPECT_EQ(ChercherOperateurLu("x", 0), nullptr);
    ASSERT_NE(ChercherOperateurLu("_X_", 0), nullptr);
    EXPECT_EQ(ChercherOperateurLu("_X_", 0)->operateur, Symbole("op_lettre"));
    EXPECT_EQ(ChercherOperateurLu("SQRT4", 0)->operateur, op::racine);
    // The lookup that ends at an index finds "<=" ending at 3, but finds nothing for "SQRT" ending
    // at 5 of "aSQRT".
    EXPECT_EQ(ChercherOperateurLuAvant("a<=", 3)->operateur, Symbole("op_infegal"));
    EXPECT_EQ(ChercherOperateurLuAvant("aSQRT", 5), nullptr);
    EXPECT_EQ(ChercherOperateurLu("#", 0), nullptr);
}

// "&" reads as et both outside and inside interchange mode.
TEST_F(Operateurs, LexiqueDEchange) {
    EXPECT_EQ(ChercherOperateurLu("a&b", 1)->operateur, op::et);
    Temporaire echange(modeEchange, true);
    EXPECT_EQ(ChercherOperateurLu("a&b", 1)->operateur, op::et);
    Definir("{[nom op_ech] [arite 2] [priorite 5] [lu \"@@\"] [luInter \"ECH\"] [infixe \"@@\"]}");
    // In interchange mode an operator is found by its luInter text, and its ordinary lu text no
    // longer matches.
    EXPECT_EQ(ChercherOperateurLu("aECHb", 1)->operateur, Symbole("op_ech"));
    EXPECT_EQ(ChercherOperateurLu("a@@b", 1), nullptr);
}

// Changing the lu and priorite properties directly, without defining the operator again, is enough
// for the lexicon, Priorite and LireExp to follow.
TEST_F(Operateurs, LesTablesSuiventLesDescriptions) {
    symbole* ssi = Definir("{[nom op_ssi] [arite 2] [priorite 4] [lu \"ssi\"] [infixe \" ssi \"]}");
    EXPECT_EQ(ChercherOperateurLu("a ssi b", 2)->operateur, ssi);
    EXPECT_EQ(Priorite(ssi), 4);
    // The words of another language replace a reading text, as the work
    // window does at start-up; a priority changes the same way.
    {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        put_prop(ssi, Chaine("iff"), sym::lu);
        put_prop(ssi, Entier(6), sym::priorite);
    }
    EXPECT_EQ(ChercherOperateurLu("a ssi b", 2), nullptr);
    EXPECT_EQ(ChercherOperateurLu("a iff b", 2)->operateur, ssi);
    EXPECT_EQ(Priorite(ssi), 6);
    EXPECT_EQ(LireExp("a iff b", false)->Operateur(), ssi);
}

// A constant's valeur is a var expression whose arguments are the constant's own symbol, carrying
// its hcode of 16.
TEST_F(Operateurs, ConstanteLisible) {
    symbole* pi = Definir("{[nom pi_essai] [sorteDe var] [arite 0] [hcode 16] [priorite 30] [lu \"pi\"]}");
    Alo* valeur = get_prop(pi, sym::valeur);
    ASSERT_TRUE(EstExpression(valeur));
    EXPECT_EQ(valeur->Operateur(), op::var);
    EXPECT_EQ(valeur->Arguments(), pi);
    EXPECT_EQ(valeur->Hcode(), 16);
    // CreerConstante refuses each out-of-range hcode with the bare message, without the operator
    // prefix.
    for (int32_t hcode : {-1, 721, 40000}) {
        try {
            CreerConstante(op::var, Symbole("hors_limites"), hcode);
            ADD_FAILURE() << hcode;
        } catch (const erreur_gene& e) {
            EXPECT_EQ(e.Message(), "hcode hors limites");
        }
    }
    // In "2pi", the constant's read text is found at position 1.
    EXPECT_EQ(ChercherOperateurLu("2pi", 1)->operateur, pi);
}

TEST_F(Operateurs, ChargementDUnFichier) {
    // Including the process id in the folder name keeps concurrent test runs from sharing the
    // file.
    const auto dossier = std::filesystem::temp_directory_path() / ("operateurs_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "ops.zud").string();
    {
        std::ofstream f(chemin, std::ios::binary);
        // The file holds a hierarchy, a valid operator that uses one of the hierarchy's levels as
        // its result type, and op_faux, which lacks a display field.
        f << "; hierarchy and operator\r\n{[nom h_fichier] [sorteDe hierarchie] [sommet h_haut] "
             "[echelles ((h_haut h_bas))]}\r\n{[nom op_fichier] [arite 2] [priorite 5] [infixe \"%\"]\r\n"
             "[type_resultat h_bas]}\r\n{[nom op_faux] [arite 2]\r\n [priorite 5]}\r\n";
    }
    try {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        ChargerOperateurs(chemin);
        FAIL();
    } catch (const erreur_gene& e) {
        // An rfind at position 0 tests for a prefix: the message starts with "Erreur_fichier", the
        // path and "\r", and it names op_faux.
        EXPECT_EQ(e.Message().rfind("Erreur_fichier " + chemin + "\r", 0), 0u) << e.Message();
        EXPECT_NE(e.Message().find("op_faux"), std::string::npos);
    }
    // The operator read before the faulty one stays defined, with h_bas kept as a one-element type
    // list.
    EXPECT_EQ(Arite(Symbole("op_fichier")), 2);
    EXPECT_EQ(Texte(get_prop(Symbole("op_fichier"), sym::type_resultat)), "(h_bas)");
    try {
        ChargerOperateurs((dossier / "absent.zud").string());
        FAIL();
    } catch (const erreur_gene& e) {
        // For a missing file, the message gives ":1:" before the path.
        EXPECT_EQ(e.Message(), "Erreur_fichier :1: " + (dossier / "absent.zud").string());
    }
    std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace quorvin
