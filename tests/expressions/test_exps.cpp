/*
 * Checks what node creation does with the algebra's operators: equal arguments give the very same
 * pointer, sums flatten, digits and negated numbers fold into integers, products record their
 * shown signs, and brackets follow priorities. Other tests cover failure propagation, the status,
 * type and variables computed at creation, the general ordering and substitution. The last ones
 * check hash codes, the sweep of non-permanent nodes, and status fields read and written as
 * properties. Nodes come from the fixture's E and V helpers, so identity checks are pointer
 * comparisons.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

using test::E;
using test::V;
using Noeuds = test::TestExpressions;

Alo* Args(Alo* e) { return e->Arguments(); }

TEST_F(Noeuds, SommeAplatieEtPartagee) {
    // The inner sum is flattened into the outer one, so a + (b + c) has three arguments, not two.
    Alo* s = E(op::plus, {V("a"), E(op::plus, {V("b"), V("c")})});
    EXPECT_EQ(Longueur(static_cast<liste*>(Args(s))), 3);
    EXPECT_EQ(s, E(op::plus, {V("a"), E(op::plus, {V("b"), V("c")})}));
    EXPECT_EQ(s, E(op::plus, {V("a"), V("b"), V("c")}));
    // Flattening keeps the argument order, so a, c, b is a different node from a, b, c.
    EXPECT_NE(s, E(op::plus, {V("a"), V("c"), V("b")}));
    // Variable names are matched without regard to case, unlike the text atoms checked below.
    EXPECT_EQ(V("X"), V("x"));
}

TEST_F(Noeuds, LaClasseSuitLArite) {
    EXPECT_STREQ(std::string(CommeExp(V("x"))->NomClasse()).c_str(), "Exp0aire");
    EXPECT_EQ(CommeExp(E(op::moins, {V("x")}))->Classe(), ClasseExp::unaire);
    EXPECT_EQ(CommeExp(E(op::egal, {V("x"), V("y")}))->Classe(), ClasseExp::binaire);
    // The class follows the argument count, except that a sum is n-ary even with two arguments; a
    // sum of a single argument collapses to that argument.
    EXPECT_EQ(CommeExp(E(op::plus, {V("x"), V("y")}))->Classe(), ClasseExp::naire);
    EXPECT_EQ(E(op::plus, {V("x")}), V("x"));
    // A block keeps a single argument, and worksheets are never flattened.
    Alo* etape = E(sym::etape, {V("x")});
    EXPECT_EQ(CommeExp(etape)->Classe(), ClasseExp::naire);
    Alo* imbriquee = E(sym::etape, {etape, V("y")});
    EXPECT_EQ(Premier(Args(imbriquee)), etape);
    // Worksheet steps are not shared: asking again with the same argument gives a new node.
    EXPECT_NE(E(sym::etape, {V("x")}), etape);
}

TEST_F(Noeuds, NombresNegatifsEtChiffres) {
    // Negating an integer or a digit folds into a negative integer, but the negation of zero stays
    // a unary node.
    EXPECT_EQ(E(op::moins, {Entier(5)}), Entier(-5));
    EXPECT_EQ(E(op::moins, {Chiffre(7)}), Entier(-7));
    EXPECT_EQ(CommeExp(E(op::moins, {Entier(0)}))->Classe(), ClasseExp::unaire);
    EXPECT_EQ(Premier(Args(E(op::plus, {Chiffre(3), V("x")}))), Entier(3));
    // A run of digits folds into its decimal value: 1, 2, 3 gives 123, and a lone 0 gives 0.
    EXPECT_EQ(E(op::nat, {Chiffre(1), Chiffre(2), Chiffre(3)}), Entier(123));
    EXPECT_EQ(E(op::nat, {Chiffre(0)}), Entier(0));
    Alo* onze = E(op::nat, {Chiffre(1), Chiffre(2), Chiffre(3), Chiffre(4), Chiffre(5), Chiffre(6), Chiffre(7),
                            Chiffre(8), Chiffre(9), Chiffre(0), Chiffre(1)});
    // Eleven digits do not fold, and neither do leading zeros: both stay nat nodes.
    ASSERT_TRUE(EstExpression(onze) && !EstEntier(onze));
    EXPECT_EQ(onze->Operateur(), op::nat);
    Alo* zeros = E(op::nat, {Chiffre(0), Chiffre(0), Chiffre(7)});
    EXPECT_EQ(zeros->Operateur(), op::nat);
    // Ten digits fold for 1000000000, while 2000000000 stays a nat node.
    EXPECT_EQ(E(op::nat, {Chiffre(1), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0),
                          Chiffre(0), Chiffre(0), Chiffre(0)}),
              Entier(1000000000));
    EXPECT_EQ(E(op::nat, {Chiffre(2), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0), Chiffre(0),
                          Chiffre(0), Chiffre(0), Chiffre(0)})
                  ->Operateur(),
              op::nat);
}

TEST_F(Noeuds, UneSuiteDeChiffresAvecUneLettreDevientUnProduit) {
    // Consecutive digits group into one integer, and the letter splits the run, giving the factors
    // 12, x and 3.
    Alo* produit = E(op::nat, {Chiffre(1), Chiffre(2), V("x"), Chiffre(3)});
    EXPECT_EQ(produit->Operateur(), op::multiplier);
    EXPECT_EQ(Texte(Args(produit)), "(12 x 3)");
}

TEST_F(Noeuds, CurseurAutourDesChiffres) {
    // A cursor on a digit is lifted out of the number: the result is the cursor node, keeping its
    // devant infos, around 42.
    Alo* avant = E(op::curseur, {Chiffre(4)}, sym::devant);
    Alo* nombre = E(op::nat, {avant, Chiffre(2)});
    EXPECT_EQ(nombre->Operateur(), op::curseur);
    EXPECT_EQ(nombre->OperInfos(), sym::devant);
    EXPECT_EQ(Premier(Args(nombre)), Entier(42));
}

TEST_F(Noeuds, SignesAffichesDesProduits) {
    // The product's infos are computed from its factors: x then 2 gives (1), 2 then x gives (0),
    // and asking for sign 1 as well gives (0 1) and a different node.
    EXPECT_EQ(Texte(E(op::multiplier, {V("x"), Entier(2)})->OperInfos()), "(1)");
    EXPECT_EQ(Texte(E(op::multiplier, {Entier(2), V("x")})->OperInfos()), "(0)");
    EXPECT_EQ(Texte(E(op::multiplier, {Entier(2), V("x")}, Liste1(Entier(1)))->OperInfos()), "(0 1)");
    EXPECT_NE(E(op::multiplier, {Entier(2), V("x")}), E(op::multiplier, {Entier(2), V("x")}, Liste1(Entier(1))));
    // Asked with the signs it shows anyway, or with some of them, a product is the same node.
    EXPECT_EQ(E(op::multiplier, {Entier(2), V("x")}, Liste1(Entier(0))), E(op::multiplier, {Entier(2), V("x")}));
    EXPECT_EQ(E(op::multiplier, {Entier(2), V("x"), Entier(3)}, Liste1(Entier(2))),
              E(op::multiplier, {Entier(2), V("x"), Entier(3)}, Liste1(Entier(0))));
    Alo* quotient = E(op::diviser, {V("a"), V("b")});
    EXPECT_EQ(Texte(E(op::multiplier, {V("x"), quotient})->OperInfos()), "(1)");
    // A cursor between two factors shows a sign only between two numbers.
    Alo* curseurX = E(op::curseur, {V("x")}, sym::devant);
    // With a cursor on the second factor, y then x shows no sign, while 3 then 2 keeps (0 1).
    EXPECT_EQ(Texte(E(op::multiplier, {V("y"), curseurX})->OperInfos()), "()");
    Alo* curseurDeux = E(op::curseur, {Entier(2)}, sym::devant);
    EXPECT_EQ(Texte(E(op::multiplier, {Entier(3), curseurDeux})->OperInfos()), "(0 1)");
}

TEST_F(Noeuds, ParenthesesInsereesSelonLesPriorites) {
    Alo* somme = E(op::plus, {V("a"), V("b")});
    Alo* produit = E(op::multiplier, {somme, V("c")});
    // A sum under a product is wrapped in a parenthese node, but a product under a sum is not.
    EXPECT_EQ(Premier(Args(produit))->Operateur(), op::parenthese);
    Alo* sommeDeProduits = E(op::plus, {E(op::multiplier, {V("a"), V("b")}), V("c")});
    EXPECT_EQ(Premier(Args(sommeDeProduits))->Operateur(), op::multiplier);
    Alo* oppose = E(op::moins, {somme});
    EXPECT_EQ(Premier(Args(oppose))->Operateur(), op::parenthese);
    Alo* puissanceDeRacine = E(op::puissance, {E(op::racine, {V("x")}), Entier(2)});
    EXPECT_EQ(Premier(Args(puissanceDeRacine))->Operateur(), op::parenthese);
    // A fraction's numerator needs no brackets, and CreerExpCurseur skips normalisation, so
    // neither adds a parenthese node.
    Alo* fraction = E(op::diviser, {somme, V("c")});
    EXPECT_EQ(Premier(Args(fraction)), somme);
    Alo* sansNormalisation = CreerExpCurseur(op::multiplier, nullptr, Liste2(somme, V("c")));
    EXPECT_EQ(Premier(Args(sansNormalisation)), somme);
}

TEST_F(Noeuds, LEchecSePropage) {
    // Echec absorbs the node that receives it, even when given in place of the whole argument
    // list.
    EXPECT_EQ(E(op::plus, {V("a"), Echec()}), Echec());
    EXPECT_EQ(CreerExp(op::moins, nullptr, Echec()), Echec());
    EXPECT_EQ(ValeurErreur(), Echec());
    EXPECT_EQ(Echec()->ValNumInteger(), kLimiteEntiers);
    // An integer sum past the limit gives Echec rather than a wrapped value.
    EXPECT_EQ(SommeEntiers(Entier(2147483642), Entier(1)), Echec());
}

TEST_F(Noeuds, AtomesTextuelsDistinctsSelonLaCasse) {
    // Text atoms keep their case, unlike variables; the hash code of ab is ('a' + 'b') % 721, that
    // is 97 + 98 = 195.
    EXPECT_EQ(TexteAlgebrique("ab"), TexteAlgebrique("ab"));
    EXPECT_NE(TexteAlgebrique("ab"), TexteAlgebrique("AB"));
    EXPECT_EQ(TexteAlgebrique("ab")->Hcode(), ('a' + 'b') % 721);
}

TEST_F(Noeuds, StatutEtTypeALaCreation) {
    // A plain variable is real and well formed, ? is unfinished and carries the inacheve property,
    // and the third name is out of domain.
    EXPECT_EQ(V("x")->TypeValeur(), sym::reel);
    EXPECT_EQ(V("x")->Statut(), sym::BienForme);
    EXPECT_EQ(V("?")->Statut(), sym::inacheve);
    EXPECT_EQ(V("\xA3")->Statut(), sym::hors_domaine);
    EXPECT_EQ(get_prop(V("?"), sym::inacheve), sym::vrai);
    Alo* inacheve = E(op::plus, {Entier(3), V("?")});
    // The unfinished state comes from an argument, so the node records no fault of its own in
    // ExpErrEnSoi.
    EXPECT_EQ(inacheve->Statut(), sym::inacheve);
    EXPECT_EQ(get_prop(inacheve, sym::ExpErrEnSoi), nullptr);
    Alo* somme = E(op::plus, {Entier(2), V("x")});
    EXPECT_EQ(somme->TypeValeur(), sym::reel);
    // Variable gives the single variable, or multiVar when there are several; Variables lists each
    // distinct one once, so x, y, x gives two.
    EXPECT_EQ(somme->Variable(), V("x"));
    EXPECT_EQ(Texte(somme->Variables()), Texte(Liste1(V("x"))));
    Alo* deuxVariables = E(op::plus, {V("x"), V("y"), V("x")});
    EXPECT_EQ(deuxVariables->Variable(), sym::multiVar);
    EXPECT_EQ(Longueur(deuxVariables->Variables()), 2);
    // Adding a text atom makes the sum out of domain with type erreur, and ListeNumArgErr holds
    // the index of the faulty argument, here 1.
    Alo* faute = E(op::plus, {V("x"), TexteAlgebrique("t")});
    EXPECT_EQ(faute->Statut(), sym::hors_domaine);
    EXPECT_EQ(faute->TypeValeur(), sym::erreur);
    EXPECT_EQ(Texte(get_prop(faute, sym::ListeNumArgErr)), "(1)");
    Alo* diviseParX = E(op::diviser, {Entier(1), V("x")});
    // For 1 divided by x, the divisor at index 1 is listed the same way.
    EXPECT_EQ(Texte(get_prop(diviseParX, sym::ListeNumArgErr)), "(1)");
    EXPECT_EQ(E(op::egal, {V("x"), Entier(2)})->TypeValeur(), sym::booleen);
}

TEST_F(Noeuds, ZeroPuissanceZeroIndefini) {
    Alo* zeroZero = E(op::puissance, {Entier(0), Entier(0)});
    // Zero to the power zero is undefined in itself, while 0 to the power -1 lists its base, index
    // 0, in ListeNumArgIndef.
    EXPECT_EQ(zeroZero->Statut(), sym::indefini);
    EXPECT_EQ(get_prop(zeroZero, sym::ExpErrEnSoi), sym::indefini);
    Alo* zeroMoinsUn = E(op::puissance, {Entier(0), Entier(-1)});
    EXPECT_EQ(Texte(get_prop(zeroMoinsUn, sym::ListeNumArgIndef)), "(0)");
}

TEST_F(Noeuds, BornesDesNombres) {
    // The factors 50000 and 40000 multiply to 2000000000, which puts the product out of domain,
    // while a sum with 999999999 stays well formed.
    Alo* produit = E(op::multiplier, {Entier(50000), V("x"), Entier(40000)});
    EXPECT_EQ(produit->Statut(), sym::hors_domaine);
    EXPECT_EQ(E(op::plus, {Entier(999999999), V("x")})->Statut(), sym::BienForme);
}

TEST_F(Noeuds, OrdreGeneralDesExpressions) {
    // Numbers come before variables, and 1/3 comes before 1/2.
    EXPECT_TRUE(Inf(Entier(2), V("x")));
    EXPECT_FALSE(Inf(V("x"), Entier(2)));
    EXPECT_TRUE(Inf(E(op::diviser, {Entier(1), Entier(3)}), E(op::diviser, {Entier(1), Entier(2)})));
    EXPECT_TRUE(Inf(V("a"), V("b")));
    // A variable leaf compares as its name.
    EXPECT_TRUE(Inf(V("a"), sym::vrai));
    EXPECT_FALSE(Inf(sym::vrai, V("a")));
    // An algebraic text and a plain string compare by their characters, so abc comes before abd.
    EXPECT_TRUE(Inf(TexteAlgebrique("abc"), Chaine("abd")));
}

TEST_F(Noeuds, SubstitutionEtMarqueurs) {
    Alo* e = E(op::plus, {V("x"), E(op::multiplier, {Entier(2), V("y")})});
    // Bindings are (name value) pairs; X matches the variable x, and the result is renormalised
    // into the node built directly.
    Alo* instance = e->Instancier(Liste2(Liste2(Symbole("X"), Entier(3)), Liste2(Symbole("y"), V("z"))));
    EXPECT_EQ(instance, E(op::plus, {Entier(3), E(op::multiplier, {Entier(2), V("z")})}));
    Alo* marque = E(op::multiplier, {E(op::plus, {V("a"), V("b")}), E(op::selection, {V("c")})});
    // Removing the selection marker gives the product without reinserting brackets, hence the
    // comparison with CreerExpCurseur.
    EXPECT_EQ(SansMarqueurs(marque),
              CreerExpCurseur(op::multiplier, nullptr, Liste2(E(op::plus, {V("a"), V("b")}), V("c"))));
}

TEST_F(Noeuds, CodesDeHachage) {
    // The list of 700 and 30 hashes to 9, which matches (700 + 30) % 721 = 730 - 721. A null list
    // hashes to 0, and a string is rejected.
    EXPECT_EQ(HcodeDe(Liste2(Entier(700), Entier(30))), 9);
    EXPECT_EQ(HcodeDe(nullptr), 0);
    EXPECT_THROW(HcodeDe(Chaine("x")), erreur_gene);
    // charToChif accepts only digit characters; a letter throws.
    EXPECT_THROW(charToChif('a'), erreur_gene);
    EXPECT_EQ(charToChif('7'), Chiffre(7));
}

TEST_F(Noeuds, LesNoeudsNonPermanentsSontBalayes) {
    // Sweeping first gives a count that holds no node from earlier tests.
    LibererTout(kZrefDurable);
    const int64_t avant = NombreNoeuds(ClasseExp::naire);
    Alo* garde = E(op::plus, {V("garde1"), V("garde2")});
    RendreDurableT(garde);
    // Fifty distinct sums plus the durable one give avant + 51; after the sweep only the durable
    // one remains, and asking for it again returns the same pointer with its fields intact.
    for (int i = 0; i < 50; ++i) E(op::plus, {V("a"), Entier(1000 + i)});
    EXPECT_EQ(NombreNoeuds(ClasseExp::naire), avant + 51);
    LibererTout(kZrefDurable);
    EXPECT_EQ(NombreNoeuds(ClasseExp::naire), avant + 1);
    EXPECT_EQ(garde, E(op::plus, {V("garde1"), V("garde2")}));
    EXPECT_EQ(garde->Variable(), sym::multiVar);
    EXPECT_EQ(Premier(garde->Arguments()), V("garde1"));
    EXPECT_NE(RapportMemoire().find(" ExpAlg="), std::string::npos);
}

// The status lives in fields of the node; the properties of the same names
// read and write them, without giving the node an object, and what they
// hold lives as long as the node.
TEST_F(Noeuds, LeStatutSeLitEtSEcritParLesProprietes) {
    // The text atom makes the node out of domain with a faulty argument; making it durable lets it
    // survive the sweep just below.
    Alo* n = E(op::plus, {V("statut_x"), TexteAlgebrique("statut_t")});
    RendreDurableT(n);
    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(get_prop(n, sym::ListeNumArgErr)), "(1)");
    EXPECT_EQ(Texte(get_prop(n, exs::Variables)), "(statut_x)");
    EXPECT_EQ(get_prop(n, sym::statut), sym::hors_domaine);
    // The numeric fields of a non-numeric node read as null through the properties.
    EXPECT_EQ(get_prop(n, exs::ValNumInteger), nullptr);
    EXPECT_EQ(get_prop(n, exs::valNumReelle), nullptr);

    // Each pair is written through put_prop and must read back as the same pointer. Its value must
    // also be raised to at least kZrefDurableT so that it lives as long as the node.
    const std::pair<symbole*, Alo*> champs[] = {
        {sym::statut, sym::indefini},          {sym::ExpErrEnSoi, sym::inacheve},
        {exs::TypeValeur, sym::booleen},       {exs::Variable, sym::multiVar},
        {exs::Variables, Liste1(V("statut_y"))}, {sym::ListeNumArgErr, Liste1(Entier(0))},
        {sym::ListeNumArgIndef, Liste2(Entier(0), Entier(1))},
    };
    for (const auto& [nom, valeur] : champs) {
        SCOPED_TRACE(Texte(nom));
        put_prop(n, valeur, nom);
        EXPECT_EQ(get_prop(n, nom), valeur);
        EXPECT_GE(ZrefDe(valeur), kZrefDurableT);
    }
    // The numeric fields take number objects but hold raw values, which read back through
    // ValNumReelle and ValNumInteger.
    put_prop(n, Decimal(2.5L), exs::valNumReelle);
    put_prop(n, Entier(7), exs::ValNumInteger);
    EXPECT_EQ(n->ValNumReelle(), 2.5L);
    EXPECT_EQ(n->ValNumInteger(), 7);
    EXPECT_EQ(Texte(get_prop(n, exs::ValNumInteger)), "7");
    n->SetValNumInteger(kEntierNonEntier);
    EXPECT_EQ(ValeurDecimale(get_prop(n, exs::ValNumInteger)), kEntierNonEntier);
    // Status properties never create a property object, so removing one leaves Proprietes null.
    SupprimerPropriete(n, sym::ListeNumArgIndef);
    EXPECT_EQ(get_prop(n, sym::ListeNumArgIndef), nullptr);
    EXPECT_EQ(static_cast<ExpNonEnt*>(n)->Proprietes(), nullptr);
    LibererTout(kZrefDurable);
    // After the sweep, the lists written above are still the node's.
    EXPECT_EQ(Texte(get_prop(n, sym::ListeNumArgErr)), "(0)");
    EXPECT_EQ(Texte(n->Variables()), "(statut_y)");
}

// A node kept by its level, then changed through a raw setter (display
// boxes derive from nodes and change so): what the setter stores must live
// as long as the node.
TEST_F(Noeuds, LesSettersBrutsEleventCeQuIlsRangent) {
    struct Cas {
        const char* setter;
        void (*ranger)(Alo* noeud);
    };
    const Cas cas[] = {
        {"SetArguments", [](Alo* n) { n->SetArguments(Liste2(V("x"), E(op::plus, {V("x"), Entier(123457)}))); }},
        {"SetOperInfos", [](Alo* n) { n->SetOperInfos(Liste2(Entier(1), Chaine("infos"))); }},
        {"SetOperateur", [](Alo* n) { n->SetOperateur(Symbole("operateur_pose_a_la_main")); }},
    };
    // For each raw setter, the stored values must be durable, and printing with reference counts
    // must be unchanged by a sweep.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.setter);
        Alo* noeud = E(op::moins, {V(std::string("garde_") + c.setter)});
        RendreDurableT(noeud);
        c.ranger(noeud);
        for (Alo* valeur : {noeud->Arguments(), noeud->OperInfos(), noeud->Operateur()}) {
            if (valeur != nullptr) {
                EXPECT_GE(valeur->Zref(), kZrefDurableT) << Texte(valeur);
            }
        }
        const std::string avant = TexteAvecRefs(noeud->Arguments()) + TexteAvecRefs(noeud->OperInfos());
        LibererTout(kZrefDurable);
        EXPECT_EQ(TexteAvecRefs(noeud->Arguments()) + TexteAvecRefs(noeud->OperInfos()), avant);
    }
}

}  // namespace
}  // namespace quorvin
