/*
 * Tests property objects: ordered storage with in-place replacement, removal, context sub-objects,
 * inheritance through sorteDe, copies and transfers, sorting, instantiation and name checks. Each
 * test builds values with NouvelObjet and put_prop, which takes the value before the property
 * name, and then checks the printed form from Texte or the pointer that get_prop returns. The
 * printed order is the order in which each name was first set.
 */
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Objets = test::TestNoyauCompte;

// Setting "a" a second time replaces its value where it already stands, so "a" still prints before
// "b". get_prop answers null for an absent name, a null holder or a string that has no properties.
TEST_F(Objets, ProprietesOrdonneesEtRemplaceesSurPlace) {
    objet* o = NouvelObjet();
    put_prop(o, Entier(1), Symbole("a"));
    put_prop(o, Entier(2), Symbole("b"));
    put_prop(o, Entier(3), Symbole("a"));
    EXPECT_EQ(Texte(o), "{[a 3] [b 2]}");
    EXPECT_EQ(Texte(NomsProprietes(o)), "(a b)");
    EXPECT_EQ(get_prop(o, Symbole("a")), Entier(3));
    EXPECT_EQ(get_prop(o, Symbole("c")), nullptr);
    EXPECT_EQ(get_prop(nullptr, Symbole("a")), nullptr);
    EXPECT_EQ(get_prop(Chaine("x"), Symbole("a")), nullptr);
    EXPECT_TRUE(EstObjet(o));
}

TEST_F(Objets, SupprimerUneProprieteGardeLOrdreDesAutres) {
    objet* o = NouvelObjet();
    for (const char* nom : {"a", "b", "c"}) put_prop(o, Chaine(nom), Symbole(nom));
    // Counts the property cells in service, so the check below proves that removing one property
    // frees exactly one cell.
    const int64_t enService = LeMagasin().proprietes.EnService();
    SupprimerPropriete(o, Symbole("b"));
    EXPECT_EQ(Texte(o), "{[a a] [c c]}");
    EXPECT_EQ(LeMagasin().proprietes.EnService(), enService - 1);
    SupprimerPropriete(o, Symbole("a"));
    // Removing a name that is not there leaves the object unchanged.
    SupprimerPropriete(o, Symbole("absente"));
    EXPECT_EQ(Texte(o), "{[c c]}");
    SupprimerPropriete(o, Symbole("c"));
    EXPECT_EQ(Texte(o), "{}");
    // An object emptied by removals still takes new properties.
    put_prop(o, Entier(1), Symbole("a"));
    EXPECT_EQ(Texte(o), "{[a 1]}");
    // A null holder and a symbol that never got properties are both accepted here without an
    // error.
    SupprimerPropriete(nullptr, Symbole("a"));
    SupprimerPropriete(Symbole("symbole_sans_objet"), Symbole("a"));
}

TEST_F(Objets, LesValeursVidesSontOmisesDansLesFichiers) {
    objet* o = NouvelObjet();
    // A null value is still stored under its name and prints as ().
    put_prop(o, nullptr, Symbole("a"));
    put_prop(o, nullptr, Symbole("b"));
    EXPECT_EQ(Texte(o), "{[a ()] [b ()]}");
    std::string fichier;
    // ToStr with 1 gives the file form, which drops the properties with empty values, so the
    // output is {} rather than the Texte form above.
    o->ToStr(1, fichier);
    EXPECT_EQ(fichier, "{}");
}

TEST_F(Objets, UnSymboleRecoitSonObjetALaPremiereProprieteEtLaRendPermanente) {
    symbole* s = Symbole("symbole_sans_proprietes");
    EXPECT_FALSE(EstObjet(s));
    chaine* v = Chaine("valeur");
    // The first put_prop on a bare symbol creates its property object, and the object and the
    // stored value both become permanent (kZrefPermanent).
    put_prop(s, v, sym::valeur);
    ASSERT_NE(s->Proprietes(), nullptr);
    EXPECT_TRUE(EstObjet(s));
    EXPECT_EQ(s->Proprietes()->Zref(), kZrefPermanent);
    EXPECT_EQ(v->Zref(), kZrefPermanent);
    EXPECT_EQ(get_prop(s, sym::valeur), v);
    Alo* nombre = Entier(12345);
    put_prop(nombre, sym::vrai, sym::valeur);
    // A second Entier(12345) reaches the property that was set through the first one.
    EXPECT_EQ(get_prop(Entier(12345), sym::valeur), sym::vrai);
}

// Each failure throws erreur_gene with a message that ends in the printed offender, while put_prop
// on a null holder is silently ignored.
TEST_F(Objets, ErreursDesOperations) {
    try {
        put_prop(Chaine("x"), sym::vrai, sym::valeur);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "put_prop sur une chose qui n'est pas un objet : x");
    }
    try {
        transfererProprietes(nullptr, NouvelObjet(), nullptr);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "transfererProprietes, l'objet est vide : ()");
    }
    objet* o = NouvelObjet();
    put_prop(o, Chaine("pas un objet"), Symbole("contexte"));
    try {
        // The context property "contexte" already holds a string, so no sub-object can be made or
        // used there.
        put_prop_ctxt(o, sym::vrai, Symbole("contexte"), sym::valeur);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "put_prop_ctxt, la valeur n'est pas un objet : pas un objet");
    }
    put_prop(nullptr, sym::vrai, sym::valeur);  // ignored
}

TEST_F(Objets, ProprieteDansUnContexte) {
    objet* o = NouvelObjet();
    // The first call creates the sub-object under "reglages". The second call adds to that
    // sub-object in order, and GetProp2 reads through the same two names.
    put_prop_ctxt(o, Entier(1), Symbole("reglages"), Symbole("taille"));
    put_prop_ctxt(o, Entier(2), Symbole("reglages"), Symbole("police"));
    EXPECT_EQ(Texte(o), "{[reglages {[taille 1] [police 2]}]}");
    EXPECT_EQ(GetProp2(o, Symbole("reglages"), Symbole("police")), Entier(2));
}

TEST_F(Objets, HeritageParSorteDe) {
    symbole* racine = Symbole("classe_racine");
    symbole* milieu = Symbole("classe_milieu");
    symbole* feuille = Symbole("classe_feuille");
    put_prop(milieu, racine, sym::sorteDe);
    put_prop(feuille, milieu, sym::sorteDe);
    put_prop(racine, Entier(1), Symbole("couleur"));
    put_prop(racine, Entier(2), Symbole("forme"));
    put_prop(milieu, Entier(3), Symbole("forme"));
    // The lookup checks the symbol itself and then follows sorteDe upward, so the nearest
    // definition wins: forme gives 3 from milieu and hides 2 on racine.
    EXPECT_EQ(GetPropHerite(feuille, Symbole("couleur")), Entier(1));
    EXPECT_EQ(GetPropHerite(feuille, Symbole("forme")), Entier(3));
    EXPECT_EQ(GetPropHerite(feuille, Symbole("absente")), nullptr);
    // A cycle ends the lookup.
    symbole* x = Symbole("cycle_x");
    symbole* y = Symbole("cycle_y");
    // x and y name each other with sorteDe, and a missing name still gives null instead of
    // looping.
    put_prop(x, y, sym::sorteDe);
    put_prop(y, x, sym::sorteDe);
    EXPECT_EQ(GetPropHerite(x, Symbole("absente")), nullptr);
}

TEST_F(Objets, CopiesEtTransferts) {
    objet* source = NouvelObjet();
    liste* valeurListe = Liste2(Symbole("p"), Liste1(Symbole("q")));
    put_prop(source, Symbole("n"), sym::nom);
    put_prop(source, Symbole("c"), sym::sorteDe);
    put_prop(source, valeurListe, Symbole("l"));
    put_prop(source, Entier(4), Symbole("k"));
    // The copy is a distinct object that prints the same.
    objet* copie = CopierObjet(source);
    EXPECT_EQ(Texte(copie), Texte(source));
    EXPECT_NE(copie, source);
    objet* cible = NouvelObjet();
    // The list names the properties to skip. The value of the moved property is shared, as the
    // pointer check shows, and the source keeps its properties, because the copying transfer below
    // still finds them.
    transfererProprietes(source, cible, Liste2(sym::nom, sym::sorteDe));
    EXPECT_EQ(Texte(cible), "{[l (p (q))] [k 4]}");
    EXPECT_EQ(get_prop(cible, Symbole("l")), valeurListe);
    objet* cibleCopiee = NouvelObjet();
    // Here a single symbol is excluded and the values are copied, so "l" holds a new list that
    // prints the same as the original.
    transfererProprietesEnCopiant(source, cibleCopiee, sym::nom);
    EXPECT_EQ(Texte(cibleCopiee), "{[sorteDe c] [l (p (q))] [k 4]}");
    EXPECT_NE(get_prop(cibleCopiee, Symbole("l")), valeurListe);
}

TEST_F(Objets, TriSelonUnePropriete) {
    auto objetDeRang = [](int rang) {
        objet* o = NouvelObjet();
        put_prop(o, Entier(rang), Symbole("rang"));
        return o;
    };
    liste* l = Liste3(objetDeRang(3), objetDeRang(1), objetDeRang(2));
    // ComparerSelonPropriete reads the property named by the third argument, so ranks 3, 1, 2 come
    // out as 1, 2, 3.
    liste* triee = Trier(l, ComparerSelonPropriete, Symbole("rang"));
    EXPECT_EQ(Texte(triee), "({[rang 1]} {[rang 2]} {[rang 3]})");
}

TEST_F(Objets, InstancierRemplaceLesValeurs) {
    objet* o = NouvelObjet();
    put_prop(o, Symbole("?x"), Symbole("a"));
    put_prop(o, Liste1(Symbole("?x")), Symbole("b"));
    // Each pair gives a variable and its value. ?x is replaced both as a whole value and inside a
    // list, so (?x) becomes (7).
    o->Instancier(Liste1(Liste2(Symbole("?x"), Entier(7))));
    EXPECT_EQ(Texte(o), "{[a 7] [b (7)]}");
}

TEST_F(Objets, VerificationDesNomsEtDesMultiProprietes) {
    symbole* multiple = Symbole("prop_multiple");
    // Marking the property symbol with multivalue requires every value stored under it to be a
    // list.
    put_prop(multiple, sym::vrai, sym::multivalue);
    objet* o = NouvelObjet();
    put_prop(o, Symbole("Chose"), sym::nom);
    put_prop(o, Entier(1), Symbole("inconnue"));
    put_prop(o, Entier(2), multiple);
    std::vector<std::string> problemes;
    // A lambda without captures, so it converts to the plain callback; the context pointer carries
    // the vector that collects the reports.
    const auto rapporter = [](void* contexte, const std::string& probleme) {
        static_cast<std::vector<std::string>*>(contexte)->push_back(probleme);
    };
    // The first argument lists the allowed names. The messages print names in upper case and name
    // the object by its sym::nom value "Chose".
    const VerdictObjet verdict = VerifierObjet(Liste2(sym::nom, multiple), o, rapporter, &problemes);
    EXPECT_TRUE(verdict.estObjet);
    EXPECT_FALSE(verdict.correct);
    ASSERT_EQ(problemes.size(), 2u);
    EXPECT_EQ(problemes[0], "INCONNUE n'est pas le nom d'une propriete dans CHOSE");
    EXPECT_EQ(problemes[1], "la valeur de la multiPropriete PROP_MULTIPLE de CHOSE n'est pas une liste : 2");
    objet* correct = NouvelObjet();
    put_prop(correct, Liste1(Entier(2)), multiple);
    EXPECT_TRUE(VerifierObjet(Liste1(multiple), correct, rapporter, &problemes).correct);
    // A string is reported as not an object at all.
    EXPECT_FALSE(VerifierObjet(nullptr, Chaine("x"), rapporter, &problemes).estObjet);
}

}  // namespace
}  // namespace quorvin
