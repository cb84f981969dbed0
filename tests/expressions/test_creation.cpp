// Node creation with the algebra's checks: their order, what they receive,
// the nodes they create, and what a failed creation leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "expressions/ServicesAlgebre.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

using test::E;
using test::V;

// The nodes made by a test are made again by the next one: each starts
// without the non-permanent nodes of the others.
class Creation : public test::TestExpressions {
protected:
    Creation() { LibererTout(kZrefDurable); }
    ~Creation() override { LibererTout(kZrefDurable); }

    static int64_t Noeuds() {
        int64_t n = 0;
        for (ClasseExp c : {ClasseExp::zeroaire, ClasseExp::unaire, ClasseExp::binaire, ClasseExp::naire})
            n += NombreNoeuds(c);
        return n;
    }
};

// A product of the ten letters a to j.
Alo* DixLettres() {
    ConstructeurListe lettres;
    for (char c = 'a'; c <= 'j'; ++c) lettres.Ajouter(V(std::string(1, c)));
    return CreerExp(op::multiplier, nullptr, lettres.Resultat());
}

// The algebra of these tests gives the exact exponent range of a node whose
// arguments are well formed: (0, 4) for 2^10 = 1024, (0, 0) for a product
// of letters (each counts as 1). It records the arguments' status and the
// range the node had when it was called.
struct ValeursConnues {
    struct Appel {
        Alo* operateur;
        Alo* statutArguments;
        int32_t expoMax;
    };
    static inline std::vector<Appel> appels;

    static bool Exposants(ExpNonEnt* n, VerdictNoeud&, Alo* statutArguments) {
        appels.push_back({n->FOperateur, statutArguments, n->FExpoMax});
        if (statutArguments != sym::BienForme) return false;
        n->SetExpoMin(0);
        n->SetExpoMax(n->FOperateur == op::puissance ? 4 : 0);
        return true;
    }
};

TEST_F(Creation, LaPorteeDeLAlgebrePasseAvantLeDebordement) {
    // Without the algebra's values, the ranges of the arguments overflow.
    {
        Temporaire sansValeurs(servicesAlgebre.valeurEtExposants,
                               +[](ExpNonEnt*, VerdictNoeud&, Alo*) { return false; });
        EXPECT_EQ(E(op::puissance, {Entier(2), Entier(10)})->Statut(), sym::hors_domaine);
        EXPECT_EQ(DixLettres()->Statut(), sym::hors_domaine);
        LibererTout(kZrefDurable);
    }

    ValeursConnues::appels.clear();
    Temporaire algebre(servicesAlgebre.valeurEtExposants, ValeursConnues::Exposants);
    Alo* puissance = E(op::puissance, {Entier(2), Entier(10)});
    EXPECT_EQ(puissance->Statut(), sym::BienForme);
    EXPECT_EQ(puissance->ExpoMax(), 4);
    EXPECT_EQ(DixLettres()->Statut(), sym::BienForme);
    Alo* inacheve = E(op::puissance, {E(op::plus, {V("?"), Entier(1)}), Entier(2)});
    EXPECT_EQ(inacheve->Statut(), sym::inacheve);

    // 2^10, the product, then ?+1, its brackets and its square.
    ASSERT_EQ(ValeursConnues::appels.size(), 5u);
    EXPECT_EQ(ValeursConnues::appels[0].operateur, op::puissance);
    EXPECT_EQ(ValeursConnues::appels[0].statutArguments, sym::BienForme);
    EXPECT_EQ(ValeursConnues::appels[0].expoMax, 0);  // before any range was computed
    EXPECT_EQ(ValeursConnues::appels[1].operateur, op::multiplier);
    EXPECT_EQ(ValeursConnues::appels[4].operateur, op::puissance);
    EXPECT_EQ(ValeursConnues::appels[4].statutArguments, sym::inacheve);
}

// Checks that build nodes: another node, or the node being checked.
struct ChecksQuiCreent {
    static inline Alo* cree = nullptr;

    static void Autre(ExpNonEnt* n, VerdictNoeud&) {
        if (n->FOperateur == op::egal) cree = E(op::plus, {Premier(n->FArguments), Entier(1)});
    }
    static void Meme(ExpNonEnt* n, VerdictNoeud&) {
        if (n->FOperateur == op::egal) CreerExp(op::egal, nullptr, Liste2(Premier(n->FArguments), Second(n->FArguments)));
    }
    static void Echoue(ExpNonEnt* n, VerdictNoeud&) {
        if (n->FOperateur == op::egal) throw erreur_gene("vérification impossible");
    }
};

TEST_F(Creation, UneVerificationPeutCreerDAutresNoeuds) {
    Alo* x = V("x");
    const int64_t avant = Noeuds();
    Temporaire algebre(servicesAlgebre.verifierLimites, ChecksQuiCreent::Autre);
    Alo* egalite = E(op::egal, {x, Entier(7)});
    EXPECT_EQ(egalite->Statut(), sym::BienForme);
    EXPECT_EQ(ChecksQuiCreent::cree, E(op::plus, {x, Entier(1)}));
    EXPECT_EQ(Noeuds(), avant + 2);
    EXPECT_EQ(E(op::egal, {x, Entier(7)}), egalite);
}

TEST_F(Creation, UnNoeudRedemandePendantSaCreationEstUneErreur) {
    Alo* x = V("x");
    const int64_t avant = Noeuds();
    {
        Temporaire algebre(servicesAlgebre.verifierLimites, ChecksQuiCreent::Meme);
        try {
            E(op::egal, {x, Entier(7)});
            FAIL();
        } catch (const erreur_gene& e) {
            EXPECT_NE(e.Message().find("pendant sa propre création"_cp), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(Noeuds(), avant);
    EXPECT_EQ(E(op::egal, {x, Entier(7)})->Statut(), sym::BienForme);
}

TEST_F(Creation, UneCreationQuiEchoueNeLaisseRien) {
    Alo* x = V("x");
    const int64_t avant = Noeuds();
    {
        Temporaire algebre(servicesAlgebre.verifierArguments, ChecksQuiCreent::Echoue);
        EXPECT_THROW(E(op::egal, {x, Entier(7)}), erreur_gene);
        EXPECT_THROW(E(op::egal, {x, Entier(7)}), erreur_gene);  // not found half made
    }
    EXPECT_EQ(Noeuds(), avant);
    Alo* egalite = E(op::egal, {x, Entier(7)});
    EXPECT_EQ(egalite->Statut(), sym::BienForme);
    EXPECT_EQ(Noeuds(), avant + 1);
}

TEST_F(Creation, LesListesQueLeNoeudNeGardePasSontRendues) {
    Alo* x = V("x");
    Alo* somme = E(op::plus, {x, Entier(3)});
    const ReserveListes& cellules = LeMagasin().listes;
    const int64_t enService = cellules.EnService();
    // A new list of the caller's: the lookup finds the node, the list goes.
    EXPECT_EQ(CreerExp(op::plus, nullptr, Liste2(x, Entier(3))), somme);
    EXPECT_EQ(cellules.EnService(), enService);
    // A list the caller holds stays.
    liste* gardee = Liste2(x, Entier(3));
    AjouterRef(gardee);
    EXPECT_EQ(CreerExp(op::plus, nullptr, gardee), somme);
    EXPECT_EQ(Texte(gardee), "(x 3)");
    Liberer(gardee);
    EXPECT_EQ(cellules.EnService(), enService);
    // So do the product's information and the lists the constructor makes.
    Alo* produit = E(op::multiplier, {Entier(2), x}, Liste1(Entier(1)));
    const int64_t avecProduit = cellules.EnService();
    EXPECT_EQ(CreerExp(op::multiplier, Liste1(Entier(1)), Liste2(Entier(2), x)), produit);
    EXPECT_EQ(CreerExp(op::nat, nullptr, Liste2(Chiffre(4), Chiffre(2))), Entier(42));
    EXPECT_EQ(CreerExp(op::plus, nullptr, Liste1(x)), x);
    EXPECT_EQ(CreerExp(op::plus, nullptr, Liste2(x, Echec())), Echec());
    EXPECT_EQ(cellules.EnService(), avecProduit);
    // The list of a new node is the node's.
    Alo* neuve = CreerExp(op::plus, nullptr, Liste2(x, Entier(4)));
    EXPECT_EQ(Texte(neuve->Arguments()), "(x 4)");
}

// Arguments given one by one (CreerExpDe) give the node of the list of them,
// whether it is new, found stable, or left to the constructor's other
// steps; a found node leaves no cell behind.
struct CasUnParUn {
    const char* nom;
    // Prepares the case, then creates its node one way or the other.
    Alo* (*creer)(bool unParUn);
    friend void PrintTo(const CasUnParUn& cas, std::ostream* os) { *os << cas.nom; }
};

Alo* CreerSelon(bool unParUn, Alo* operateur, Alo* infos, const std::vector<Alo*>& arguments) {
    if (unParUn) return CreerExpDe(operateur, infos, arguments);
    ConstructeurListe liste;
    for (Alo* argument : arguments) liste.Ajouter(argument);
    return CreerExp(operateur, infos, liste.Resultat());
}

class ArgumentsUnParUn : public Creation, public testing::WithParamInterface<CasUnParUn> {};

TEST_P(ArgumentsUnParUn, DonnentLeNoeudDeLeurListe) {
    Alo* unParUn = GetParam().creer(true);
    EXPECT_EQ(GetParam().creer(false), unParUn);
    const ReserveListes& cellules = LeMagasin().listes;
    const int64_t enService = cellules.EnService();
    EXPECT_EQ(GetParam().creer(true), unParUn);
    EXPECT_EQ(cellules.EnService(), enService);
}

INSTANTIATE_TEST_SUITE_P(
    Creation, ArgumentsUnParUn,
    testing::Values(
        CasUnParUn{"Somme", [](bool u) { return CreerSelon(u, op::plus, nullptr, {V("x"), Entier(3)}); }},
        CasUnParUn{"ProduitAvecSesSignes",
                   [](bool u) { return CreerSelon(u, op::multiplier, Liste1(Entier(1)), {Entier(2), V("x")}); }},
        CasUnParUn{"ProduitEntreParentheses",
                   [](bool u) {
                       return CreerSelon(u, op::multiplier, nullptr, {E(op::plus, {V("a"), V("b")}), V("c")});
                   }},
        CasUnParUn{"Chiffres", [](bool u) { return CreerSelon(u, op::nat, nullptr, {Chiffre(4), Chiffre(2)}); }},
        CasUnParUn{"OpposeDUnNombre", [](bool u) { return CreerSelon(u, op::moins, nullptr, {Entier(5)}); }},
        CasUnParUn{"ArgumentSeul", [](bool u) { return CreerSelon(u, op::plus, nullptr, {V("x")}); }},
        CasUnParUn{"Echec", [](bool u) { return CreerSelon(u, op::plus, nullptr, {V("x"), Echec()}); }},
        // The node registered for these arguments as given is not stable:
        // the constructor flattens them.
        CasUnParUn{"NoeudNonNormaliseDejaLa",
                   [](bool u) {
                       Alo* interieure = E(op::plus, {V("b"), V("c")});
                       CreerExpCurseur(op::plus, nullptr, Liste2(V("a"), interieure));
                       return CreerSelon(u, op::plus, nullptr, {V("a"), interieure});
                   }}),
    [](const testing::TestParamInfo<CasUnParUn>& cas) { return std::string(cas.param.nom); });

// A node whose arguments are not in normal form (made for a tree holding a
// cursor, or lifted from one by the flattening): the same arguments given to
// CreerExp must give the normalised node, never that one.
struct CasNonNormalise {
    const char* nom;
    Alo* (*noeudTelQuel)();
    std::size_t arguments;  // of the normalised node
    bool premierEntreParentheses;
    friend void PrintTo(const CasNonNormalise& cas, std::ostream* os) { *os << cas.nom; }
};

class ArgumentsNonNormalises : public Creation, public testing::WithParamInterface<CasNonNormalise> {};

TEST_P(ArgumentsNonNormalises, DonnentLeNoeudNormalise) {
    Alo* telQuel = GetParam().noeudTelQuel();
    liste* arguments = static_cast<liste*>(telQuel->Arguments());
    Alo* normalise = CreerExp(telQuel->Operateur(), nullptr, arguments);
    EXPECT_NE(normalise, telQuel);
    EXPECT_EQ(static_cast<std::size_t>(Longueur(static_cast<liste*>(normalise->Arguments()))), GetParam().arguments);
    EXPECT_EQ(OperateurDe(Premier(normalise->Arguments())) == op::parenthese, GetParam().premierEntreParentheses);
    // Asked again, from the normalised node's own arguments as well.
    EXPECT_EQ(CreerExp(telQuel->Operateur(), nullptr, arguments), normalise);
    EXPECT_EQ(CreerExp(telQuel->Operateur(), nullptr, normalise->Arguments()), normalise);
}

INSTANTIATE_TEST_SUITE_P(
    Creation, ArgumentsNonNormalises,
    testing::Values(
        CasNonNormalise{"SommeNonAplatie",
                        [] {
                            return CreerExpCurseur(op::plus, nullptr, Liste2(V("a"), E(op::plus, {V("b"), V("c")})));
                        },
                        3, false},
        CasNonNormalise{"ProduitSansParentheses",
                        [] {
                            return CreerExpCurseur(op::multiplier, nullptr,
                                                   Liste2(E(op::plus, {V("a"), V("b")}), V("c")));
                        },
                        2, true},
        // The sum lifted first needs no brackets: it stays unflattened.
        CasNonNormalise{"SommeLeveeDUnArbreACurseur",
                        [] {
                            Alo* interieure = CreerExpCurseur(op::plus, nullptr, Liste2(V("c"), V("d")));
                            Alo* levee = CreerExpCurseur(op::plus, nullptr, Liste2(interieure, V("b")));
                            return E(op::plus, {levee, V("a")});
                        },
                        4, false}),
    [](const testing::TestParamInfo<CasNonNormalise>& cas) { return std::string(cas.param.nom); });

// A node found from its arguments as given was normalised under the
// operators as they are now: a priority changed since then brackets anew.
TEST_F(Creation, UnePrioriteChangeeEstSuivie) {
    const auto definir = [](std::string_view description) {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        return DefinirOperateur(LireTexte(description));
    };
    symbole* lache = definir("{[nom op_lache] [arite 2] [priorite 10] [lu \"lache\"] [infixe \" lache \"]}");
    symbole* serre = definir("{[nom op_serre] [arite 2] [priorite 20] [lu \"serre\"] [infixe \" serre \"]}");
    const auto prioriteDeSerre = [serre](int32_t priorite) {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        put_prop(serre, Entier(priorite), sym::priorite);
    };
    liste* arguments = Liste2(E(serre, {V("a"), V("b")}), V("c"));
    AjouterRef(arguments);
    Alo* avant = CreerExp(lache, nullptr, arguments);
    EXPECT_EQ(avant->Arguments(), arguments);
    prioriteDeSerre(5);
    Alo* apres = CreerExp(lache, nullptr, arguments);
    EXPECT_EQ(OperateurDe(Premier(apres->Arguments())), op::parenthese);
    prioriteDeSerre(20);
    EXPECT_EQ(CreerExp(lache, nullptr, arguments), avant);
    Liberer(arguments);
}

// Atom arguments are bracketed by answers kept per kind of atom: a priority
// of their kind changed since brackets them anew, and restored unbrackets them.
TEST_F(Creation, UnePrioriteChangeeDesVariablesEstSuivie) {
    symbole* large = [] {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        return DefinirOperateur(
            LireTexte("{[nom op_large] [arite 2] [priorite 10] [lu \"large\"] [infixe \" large \"]}"));
    }();
    const int32_t prioriteVariables = Priorite(op::var);
    const auto prioriteDesVariables = [](int32_t priorite) {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        put_prop(op::var, Entier(priorite), sym::priorite);
    };
    const auto creer = [large] { return CreerExp(large, nullptr, Liste2(V("a"), V("c"))); };
    Alo* avant = creer();
    EXPECT_EQ(Premier(avant->Arguments()), V("a"));
    prioriteDesVariables(5);
    Alo* apres = creer();
    EXPECT_EQ(OperateurDe(Premier(apres->Arguments())), op::parenthese);
    EXPECT_EQ(OperateurDe(Second(apres->Arguments())), op::parenthese);
    prioriteDesVariables(prioriteVariables);
    EXPECT_EQ(creer(), avant);
}

}  // namespace
}  // namespace quorvin
