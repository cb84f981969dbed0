/*
 * Checks the reference count kept on each value (Zref). Counted values go up and down with
 * AjouterRef, Liberer and Affecter, while values at kZrefDurable stay put, and storing a value in
 * a permanent place raises everything reachable from it. Also checks the text forms of values, the
 * errors from unsupported methods, equality at three strictnesses and the general ordering Inf.
 */
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Alos = test::TestNoyauCompte;

TEST_F(Alos, LibererUneValeurDurableNeChangeRien) {
    Alo* durable = Chaine("d");
    // A new string comes back durable here, so Liberer neither counts it down nor clears the
    // variable.
    ASSERT_EQ(durable->Zref(), kZrefDurable);
    Alo* variable = durable;
    Liberer(variable);
    EXPECT_EQ(variable, durable);
    EXPECT_EQ(durable->Zref(), kZrefDurable);
}

TEST_F(Alos, LibererUneValeurCompteeLaDecompteEtVideLaVariable) {
    liste* l = Liste1(sym::vrai);
    AjouterRef(l);
    AjouterRef(l);
    liste* variable = l;
    // Releasing a counted value takes one off its count and sets the variable to null.
    Liberer(variable);
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(l->Zref(), 1);
}

TEST_F(Alos, AffecterCompteLaNouvelleValeurEtLibereLAncienne) {
    liste* a = Liste1(sym::vrai);
    liste* b = Liste1(sym::faux);
    AjouterRef(a);
    AjouterRef(a);
    liste* variable = a;
    // Affecter adds a reference to b and releases a, leaving each with a count of one.
    Affecter(variable, b);
    EXPECT_EQ(variable, b);
    EXPECT_EQ(b->Zref(), 1);
    EXPECT_EQ(a->Zref(), 1);
}

TEST_F(Alos, LeComptageSArreteAuSeuilDurable) {
    liste* l = Liste1(nullptr);
    // Counting stops at the durable threshold: one below plus one reaches it, and a further
    // AjouterRef leaves it there.
    l->SetZref(kZrefDurable - 1);
    AjouterRef(l);
    EXPECT_EQ(l->Zref(), kZrefDurable);
    AjouterRef(l);
    EXPECT_EQ(l->Zref(), kZrefDurable);
}

TEST_F(Alos, UneValeurRangeeDansUnObjetPermanentDevientPermanenteEnProfondeur) {
    symbole* s = Symbole("porteur_permanent");
    chaine* feuille = Chaine("feuille");
    objet* interieur = NouvelObjet();
    put_prop(interieur, feuille, sym::valeur);
    liste* l = Liste2(Chaine("x"), interieur);
    // Storing into the symbol's property raises everything reachable from the value to permanent:
    // both list cells, their string, the inner object and the string in its property.
    put_prop(s, l, sym::valeur);
    EXPECT_EQ(l->Zref(), kZrefPermanent);
    EXPECT_EQ(Reste(l)->Zref(), kZrefPermanent);
    EXPECT_EQ(Premier(l)->Zref(), kZrefPermanent);
    EXPECT_EQ(interieur->Zref(), kZrefPermanent);
    EXPECT_EQ(feuille->Zref(), kZrefPermanent);
}

TEST_F(Alos, ProtegerCommeDonneLeNiveauDuConteneur) {
    struct Cas {
        int16_t conteneur;
        int16_t attendu;
    };
    // A container at one of the fixed levels passes that level on; a counted container, here 3,
    // makes the value durable.
    for (const Cas& cas : {Cas{kZrefPermanent, kZrefPermanent}, Cas{kZrefDurableT, kZrefDurableT},
                           Cas{kZrefRaisonnement, kZrefRaisonnement}, Cas{kZrefDurable, kZrefDurable},
                           Cas{3, kZrefDurable}}) {
        objet* o = NouvelObjet();
        o->SetZref(cas.conteneur);
        liste* v = Liste1(nullptr);
        ProtegerComme(v, o);
        EXPECT_EQ(v->Zref(), cas.attendu) << "conteneur " << cas.conteneur;
    }
}

TEST_F(Alos, ZrefAuMoinsSArreteSurUneStructureCyclique) {
    liste* a = Liste1(nullptr);
    liste* b = Liste1(a);
    // a and b refer to each other and o holds itself, so raising their level has to end on a
    // cycle; every value in it reaches kZrefDurableT.
    ModifierPremier(a, b);
    objet* o = NouvelObjet();
    put_prop(o, o, sym::valeur);
    RendreDurableT(a);
    RendreDurableT(o);
    EXPECT_EQ(a->Zref(), kZrefDurableT);
    EXPECT_EQ(b->Zref(), kZrefDurableT);
    EXPECT_EQ(o->Zref(), kZrefDurableT);
}

TEST_F(Alos, ZrefAuMoinsNAbaissePasUnNiveau) {
    liste* l = Liste1(Chaine("p"));
    RendrePermanent(l);
    // Asking for at least durable on a permanent list changes nothing, down to its element.
    l->ZrefAuMoins(kZrefDurable);
    EXPECT_EQ(l->Zref(), kZrefPermanent);
    EXPECT_EQ(Premier(l)->Zref(), kZrefPermanent);
}

TEST_F(Alos, TextesDesValeurs) {
    liste* l = Liste3(sym::vrai, Chaine("a b"), Liste2(Entier(1), nullptr));
    // The empty value shows as "()" except in TexteOuVide; TexteSansDelimiteurs drops only the
    // outer parentheses and keeps the inner list's.
    EXPECT_EQ(Texte(nullptr), "()");
    EXPECT_EQ(TexteOuVide(nullptr), "");
    EXPECT_EQ(Texte(l), "(vrai a b (1 ()))");
    EXPECT_EQ(TexteMajuscules(l), "(VRAI A B (1 ()))");
    EXPECT_EQ(TexteMajuscules(nullptr), "()");
    EXPECT_EQ(TexteSansDelimiteurs(l), "vrai a b (1 ())");
    EXPECT_EQ(TexteSansDelimiteurs(sym::vrai), "vrai");
}

TEST_F(Alos, MarquesDeComptage) {
    EXPECT_EQ(MarqueRef(kZrefPermanent), "");
    EXPECT_EQ(TexteAvecRefs(Chaine("x")), "x");  // no mark for the unquoted text
    liste* l = Liste3(Symbole("a"), Symbole("b"), Symbole("c"));
    l->SetZref(1);
    NiemeReste(l, 2)->SetZref(2);
    // The list's own count comes in angle brackets before it, and each later cell's count comes in
    // square brackets before its element; permanent counts show as P, and plain Texte shows no
    // marks.
    EXPECT_EQ(TexteAvecRefs(l), "<1>(a [1]b [2]c)");
    RendrePermanent(l);
    EXPECT_EQ(TexteAvecRefs(l), "<P>(a [P]b [P]c)");
    EXPECT_EQ(Texte(l), "(a b c)");
}

TEST_F(Alos, ErreurDeMethode) {
    chaine* c = Chaine("abc");
    try {
        // A string has no Operateur, so the call raises an error naming the method, the value and
        // its class, with lines joined by "\r".
        c->Operateur();
        FAIL() << "no error";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), std::string("dans la méthode Operateur, le paramètre n'est pas de la bonne classe\r"
                                           "le paramètre est abc\rclassname=chaine"_cp));
    }
    try {
        NouvelObjet()->inf1(*NouvelObjet());
        FAIL() << "no error";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), std::string("inf1 non implanté pour le type objet"_cp));
    }
}

TEST_F(Alos, SetProprietesRefuseCeQuiNEnPortePas) {
    // SetProprietes takes only a symbol as holder and only an object as properties; either wrong
    // kind raises erreur_gene.
    EXPECT_THROW(SetProprietes(Chaine("s"), NouvelObjet()), erreur_gene);
    EXPECT_THROW(SetProprietes(Symbole("porteur"), Chaine("pas un objet")), erreur_gene);
    symbole* s = Symbole("porteur_vide");
    SetProprietes(s, NouvelObjet());
    EXPECT_NE(s->Proprietes(), nullptr);
}

TEST_F(Alos, EgalStrictEtEgal) {
    // EgalStrict tells case and classes apart. Egal ignores case and compares numbers of both
    // kinds with a tolerance (2 equals 2 + 1e-12), but does not match a number with a string.
    // EgalTexte compares the texts, so 2 equals "2" and ABC equals "abc".
    EXPECT_TRUE(EgalStrict(nullptr, nullptr));
    EXPECT_FALSE(EgalStrict(nullptr, Chaine("")));
    EXPECT_TRUE(EgalStrict(Chaine("Abc"), Chaine("Abc")));
    EXPECT_FALSE(EgalStrict(Chaine("Abc"), Chaine("aBC")));
    EXPECT_TRUE(Egal(Chaine("Abc"), Chaine("aBC")));
    EXPECT_FALSE(EgalStrict(Entier(2), Decimal(2.5L)));
    EXPECT_TRUE(Egal(Entier(2), Decimal(2.0L + 1E-12L)));
    EXPECT_FALSE(Egal(Entier(2), Chaine("2")));
    EXPECT_TRUE(EgalTexte(Entier(2), Chaine("2")));
    EXPECT_TRUE(EgalTexte(Symbole("ABC"), Chaine("abc")));
}

struct CasInf {
    const char* nom;
    // The cases hold makers rather than values, so each value is built inside the test, after the
    // fixture's SetUp, not when the case list is made.
    Alo* (*a)();
    Alo* (*b)();
    bool attendu;
};

class OrdreGeneral : public test::TestNoyauCompte, public testing::WithParamInterface<CasInf> {};

TEST_P(OrdreGeneral, Inf) { EXPECT_EQ(Inf(GetParam().a(), GetParam().b()), GetParam().attendu); }

// The empty value comes first. Numbers are compared by value across classes, but 2 and 2 + 1e-12
// count as equal, so neither is less. Numbers come before symbols, strings equal except for case
// are not less, a string comes before a symbol with the same text, and a list that is a prefix of
// another comes first.
INSTANTIATE_TEST_SUITE_P(
    Cas, OrdreGeneral,
    testing::Values(
        CasInf{"vides", []() -> Alo* { return nullptr; }, []() -> Alo* { return nullptr; }, false},
        CasInf{"videAvant", []() -> Alo* { return nullptr; }, []() -> Alo* { return sym::vrai; }, true},
        CasInf{"videApres", []() -> Alo* { return sym::vrai; }, []() -> Alo* { return nullptr; }, false},
        CasInf{"entiers", [] { return Entier(-3); }, [] { return Entier(2); }, true},
        CasInf{"decimalEntier", [] { return Decimal(1.5L); }, [] { return Entier(2); }, true},
        CasInf{"entierDecimal", [] { return Entier(2); }, [] { return Decimal(1.5L); }, false},
        CasInf{"entierProche", [] { return Entier(2); }, [] { return Decimal(2.0L + 1E-12L); }, false},
        CasInf{"symboleAvantNombre", []() -> Alo* { return sym::vrai; }, [] { return Entier(2); }, false},
        CasInf{"nombreAvantSymbole", [] { return Entier(2); }, []() -> Alo* { return sym::vrai; }, true},
        CasInf{"symboles", []() -> Alo* { return Symbole("Abc"); }, []() -> Alo* { return Symbole("abd"); }, true},
        CasInf{"chainesEgalesEnMinuscules", []() -> Alo* { return Chaine("Ab"); }, []() -> Alo* { return Chaine("aB"); },
               false},
        CasInf{"classesDifferentesTextesEgaux", []() -> Alo* { return Chaine("vrai"); },
               []() -> Alo* { return sym::vrai; }, true},
        CasInf{"listePrefixe", []() -> Alo* { return Liste2(sym::vrai, sym::faux); },
               []() -> Alo* { return Liste3(sym::vrai, sym::faux, sym::oui); }, true},
        CasInf{"listeProlongee", []() -> Alo* { return Liste3(sym::vrai, sym::faux, sym::oui); },
               []() -> Alo* { return Liste2(sym::vrai, sym::faux); }, false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Alos, LeVidePeutSeTrierEnDernier) {
    // Temporaire sets videEnPremier to false for the rest of the test, putting the empty value
    // last.
    Temporaire videEnDernier(videEnPremier, false);
    EXPECT_FALSE(Inf(nullptr, sym::vrai));
    EXPECT_TRUE(Inf(sym::vrai, nullptr));
}

}  // namespace
}  // namespace quorvin
