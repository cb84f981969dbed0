// Expressions converted to boxes: the arrangement and glyphs of each
// operator, the argument maps, the sizes of exponents, systems, the
// worksheet structures with their marks, and the boxes made again after an
// edit.
#include <gtest/gtest.h>

#include <string>

#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/Couleurs.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessinMathematique.h"
#include "display/UBoiteDessinSignes.h"
#include "display/UBoiteDessinTravail.h"
#include "display/UBoites.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "tests/display/AffichagePret.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin::test {

namespace {

// This throws instead of returning null, so a leaf found where a container is expected stops the
// test at once.
TBoites* Conteneur(TBoite* b) {
    auto* c = dynamic_cast<TBoites*>(b);
    if (c == nullptr) throw std::logic_error("not a container");
    return c;
}

// The class names of the children.
std::string Classes(TBoite* b) {
    std::string s;
    // The class names are joined by single spaces in child order.
    for (int i = 0; i < b->NombreFilles(); ++i) s += std::string(i ? " " : "") + std::string(b->Fille(i)->NomClasse());
    return s;
}

// The map prints, for each argument, the child that shows it. A nested list is a path down through
// children: "(0 (1 0))" means argument 1 is child 0 of child 1.
std::string Carte(TBoite* b) { return Texte(Conteneur(b)->Correspondance()); }

Alo* Lire(std::string_view texte) { return LireExp(texte, false); }

// A step node takes six arguments: the expression, the instruction and the comment, then three
// empty texts.
Alo* Etape(Alo* expression, std::string_view consigne = "", std::string_view commentaire = "") {
    return Noeud("etape", {expression, TexteAlgebrique(consigne), TexteAlgebrique(commentaire),
                           TexteAlgebrique(""), TexteAlgebrique(""), TexteAlgebrique("")});
}

class Conversion : public TestAffichageReel {};

TEST_F(Conversion, LesOperateursEtLeursCartes) {
    struct Cas {
        const char* texte;
        const char* classes;
        const char* carte;
    };
    // A binary sign sits at child 1, so its operands are children 0 and 2, and a chain like a+b+c
    // puts them at 0, 2 and 4. For a-b and a-3, the minus and its operand form one row at child 1,
    // with no plus sign. Brackets put their contents at child 1.
    const Cas cas[] = {
        {"a/b", "TBoiteChaine TBoiteFraction TBoiteChaine", "(0 2)"},
        {"(a+b)", "TBoiteParentheseOuvrante TBoitesFilees TBoiteParentheseFermante", "(1)"},
        {"-a", "TBoiteMoins TBoiteChaine", "(1)"},
        {"-3", "TBoiteMoins TBoiteChaine", "(1)"},
        {"a=b", "TBoiteChaine TBoiteEgal TBoiteChaine", "(0 2)"},
        {"a<>b", "TBoiteChaine TBoiteDifferent TBoiteChaine", "(0 2)"},
        {"a<b", "TBoiteChaine TBoiteInferieur TBoiteChaine", "(0 2)"},
        {"a>b", "TBoiteChaine TBoiteSuperieur TBoiteChaine", "(0 2)"},
        {"a<=b", "TBoiteChaine TBoiteInferieurOuEgal TBoiteChaine", "(0 2)"},
        {"a>=b", "TBoiteChaine TBoiteSuperieurOuEgal TBoiteChaine", "(0 2)"},
        {"a-->b", "TBoiteChaine TBoiteFleche TBoiteChaine", "(0 2)"},
        {"a:b", "TBoiteChaine TBoiteChaine TBoiteChaine", "(0 2)"},
        {"a+b+c", "TBoiteChaine TBoitePlus TBoiteChaine TBoitePlus TBoiteChaine", "(0 2 4)"},
        {"a-b", "TBoiteChaine TBoitesFilees", "(0 1)"},
        {"a-3", "TBoiteChaine TBoitesFilees", "(0 1)"},
        {"a^2", "TBoiteChaine TBoiteConteneur", "(0 (1 0))"},
        {"rac(x)", "TBoiteDebutRacine TBoitesEmpileesCentrees", "((1 1))"},
    };
    for (const Cas& c : cas) {
        TBoite* b = Convertir(Lire(c.texte));
        ASSERT_NE(b, nullptr) << c.texte;
        EXPECT_EQ(Classes(b), c.classes) << c.texte;
        EXPECT_EQ(Carte(b), c.carte) << c.texte;
        // These are compared as pointers, so reading the same text twice must yield the very same
        // expression object.
        EXPECT_EQ(Conteneur(b)->ExpressionRepresentee(), Lire(c.texte)) << c.texte;
    }
}

TEST_F(Conversion, LeSigneDuProduitMontreOuCache) {
    Alo* cache = Noeud("multiplier", {Entier(2), Var("x")});
    // The extra list holding 1 makes the product show its sign. Without it the factors sit side by
    // side and argument 1 is child 1; with it the sign takes child 1 and argument 1 moves to child
    // 2.
    Alo* montre = Noeud("multiplier", {Entier(2), Var("x")}, Liste1(Entier(1)));
    TBoite* juxtapose = Convertir(cache);
    TBoite* avecSigne = Convertir(montre);
    EXPECT_EQ(Classes(juxtapose), "TBoiteChaine TBoiteChaine");
    EXPECT_EQ(Carte(juxtapose), "(0 1)");
    EXPECT_EQ(Classes(avecSigne), "TBoiteChaine TBoiteMult TBoiteChaine");
    EXPECT_EQ(Carte(avecSigne), "(0 2)");
}

TEST_F(Conversion, UnOpposeDansUneSommeSansSignePlus) {
    // A sum whose second term is an opposite gets no plus sign. The minus and b form one row at
    // child 1, as with a-b.
    TBoite* b = Convertir(Noeud("plus", {Var("a"), Noeud("moins", {Var("b")})}));
    EXPECT_EQ(Classes(b), "TBoiteChaine TBoitesFilees");
    EXPECT_EQ(Classes(b->Fille(1)), "TBoiteMoins TBoiteChaine");
    EXPECT_EQ(Carte(b), "(0 1)");
}

TEST_F(Conversion, UnSigneInfixeEstUneSeuleBoitePartagee) {
    TBoite* b = Convertir(Lire("a+b+c"));
    // Both plus signs are the same box object, placed at two positions in the row.
    EXPECT_EQ(b->Fille(1), b->Fille(3));
}

TEST_F(Conversion, LesExposantsRapetissent) {
    Alo* e = Noeud("puissance", {Var("x"), Noeud("puissance", {Var("y"), Var("z")})});
    // The base is drawn at size 12 in black.
    auto* b = Conteneur(Convertir(e, 12, kNoir));
    int dx = 0;
    int dy = 0;
    // The node layer brackets a power in an exponent.
    auto* exposant = Conteneur(b->BoiteArgument(1, dx, dy));
    int ix = 0;
    int iy = 0;
    auto* interieure = Conteneur(exposant->BoiteArgument(0, ix, iy));
    // Starting from a base at 12, the exponent's base is at 10 and its own exponent at 9, matching
    // TailleExposant(10).
    EXPECT_EQ(interieure->BoiteArgument(0, ix, iy)->TaillePolice(), 10);
    EXPECT_EQ(interieure->BoiteArgument(1, ix, iy)->TaillePolice(), 9) << "an exponent of an exponent";
    EXPECT_EQ(TailleExposant(10), 9);
    EXPECT_EQ(TailleExposant(18), 14);
    EXPECT_EQ(TailleExposant(14), 12);
    TBoite* base = b->Fille(0);
    // Haut is the part above the baseline. So Haut minus (dy plus the exponent's height) is how
    // high the exponent's bottom sits above the baseline, and it must be half the base's Haut plus
    // one.
    EXPECT_EQ(b->Haut() - (dy + exposant->Hauteur()), base->Haut() / 2 + 1) << "the exponent's bottom above the axis";
}

TEST_F(Conversion, UnSystemeDeTroisConditions) {
    TBoite* b = Convertir(Lire("x=1 et y=2 et z=3"));
    ASSERT_EQ(Classes(b), "TBoiteDessinAccolade TBoitesEmpileesMultiLignesHorizontales TBoiteDessinBlanc");
    auto* pile = static_cast<TBoitesEmpilees*>(b->Fille(1));
    // The seven children hold the conditions at 1, 3 and 5. Baseline child 3 is the second
    // condition, which the offset check at the end confirms.
    EXPECT_EQ(pile->NombreFilles(), 7);
    EXPECT_EQ(pile->LigneBase(), 3);
    EXPECT_EQ(Carte(b), "((1 1) (1 3) (1 5))");
    int dx = 0;
    int dy = 0;
    TBoite* seconde = Conteneur(b)->BoiteArgument(1, dx, dy);
    EXPECT_EQ(dy + seconde->Haut(), b->Haut()) << "the axis through the second condition";
}

TEST_F(Conversion, LesParenthesesNonAppariees) {
    TBoite* ouvrante = Convertir(Noeud("ouvrante", {Var("a")}), 18, kNoir);
    TBoite* fermante = Convertir(Noeud("fermante", {Var("a")}), 18, kNoir);
    EXPECT_EQ(Classes(ouvrante), "TBoiteParentheseOuvrante TBoiteChaine");
    EXPECT_EQ(Carte(ouvrante), "(1)");
    // The lone opening bracket is drawn in the argument-error colour.
    EXPECT_EQ(ouvrante->Fille(0)->CouleurEncre(), Couleurs().marqueArgErreur);
    EXPECT_EQ(Classes(fermante), "TBoiteChaine TBoiteParentheseFermanteSeule");
    EXPECT_EQ(Carte(fermante), "(0)");
}

TEST_F(Conversion, UneFeuilleEtUnNombre) {
    TBoite* x = Convertir(Var("x"));
    EXPECT_EQ(static_cast<TBoiteChaine*>(x)->Texte(), "x");
    EXPECT_EQ(x->ExpressionRepresentee(), Var("x"));
    EXPECT_EQ(static_cast<TBoiteChaine*>(Convertir(Entier(25)))->Texte(), "25");
    // A negative number: the minus glyph, then its absolute value's digits.
    TBoite* negatif = Convertir(Entier(-25));
    EXPECT_EQ(static_cast<TBoiteChaine*>(negatif->Fille(1))->Texte(), "25");
    EXPECT_EQ(negatif->Fille(1)->ExpressionRepresentee(), Entier(25));
    // A list read with LireTexte converts to nothing.
    EXPECT_EQ(Convertir(LireTexte("(1 2)")), nullptr) << "a list is no expression";
}

TEST_F(Conversion, UnArgumentFautifAUneEncreDErreur) {
    TBoite* b = Convertir(Lire("1/0"));
    EXPECT_EQ(b->Fille(0)->CouleurEncre(), Couleurs().encre);
    // The numerator keeps the normal ink, and only the zero denominator takes the undefined
    // colour.
    EXPECT_EQ(b->Fille(2)->CouleurEncre(), Couleurs().indefini) << "a zero denominator is undefined";
}

TEST_F(Conversion, UneSerieDUneEtapeEtDUneSuivante) {
    Alo* serie = Noeud("donne", {Etape(Lire("2x=4")), Etape(Lire("x=2"), "on divise")});
    TBoite* b = Convertir(serie);
    EXPECT_EQ(Classes(b), "TBoitesFilees TBoitesFilees TBoitesFilees");
    // The two steps are shown at children 0 and 2. Child 1 holds the mark followed by the second
    // step's instruction.
    EXPECT_EQ(Carte(b), "(0 2)");
    TBoite* marque = b->Fille(1)->Fille(0);
    ASSERT_EQ(marque->NomClasse(), "TBoiteDessinEquivalenceSimple");
    // Kind 3 is the mark for a relation, drawn with arrow heads.
    EXPECT_EQ(static_cast<TBoiteDessinEquivalenceSimple*>(marque)->Sorte(), 3) << "a relation: arrow heads";
    EXPECT_EQ(static_cast<TBoiteChaine*>(b->Fille(1)->Fille(1))->Texte(), "on divise");
}

TEST_F(Conversion, UneFourcheDeTroisEtapes) {
    Alo* serie = Noeud("donne", {Etape(Lire("a+a")), Etape(Lire("2a")), Etape(Lire("a*2")), Etape(Lire("1/0"))});
    TBoite* b = Convertir(serie);
    // The first step is at child 0 and the other three are branches inside child 1. Each branch
    // shows its step at its own child 2, so the paths are (1 i 2) for branch i.
    EXPECT_EQ(Carte(b), "(0 (1 0 2) (1 1 2) (1 2 2))");
    TBoite* branches = b->Fille(1);
    EXPECT_EQ(branches->Fille(0)->Fille(0)->NomClasse(), "TBoiteDessinEquivalenceDebut");
    EXPECT_EQ(branches->Fille(1)->Fille(0)->NomClasse(), "TBoiteDessinEquivalenceIntermediaire");
    EXPECT_EQ(branches->Fille(2)->Fille(0)->NomClasse(), "TBoiteDessinEquivalenceFin");
    auto* fin = static_cast<TBoiteDessinEquivalenceFin*>(branches->Fille(2)->Fille(0));
    EXPECT_EQ(fin->Sorte(), 4) << "the step 1/0 is not well formed";
    EXPECT_EQ(fin->CouleurEncre(), Couleurs().erreur);
    // Only the intermediate branch has this lower equivalence drawing, as the first child of its
    // child 1.
    EXPECT_EQ(branches->Fille(1)->Fille(1)->Fille(0)->NomClasse(), "TBoiteDessinBasEquivalence");
}

// The step check given to the conversion decides the marks.
ControleEtapes JamaisEquivalentes(Alo*, Alo*, Alo*) { return {true, false}; }

TEST_F(Conversion, LaMarqueSuitLeControleDesEtapes) {
    Alo* serie = Noeud("donne", {Etape(Lire("x+x")), Etape(Lire("3x"))});
    OptionsConversion options;
    options.comparer = &JamaisEquivalentes;
    TBoite* b = Convertir(serie, options);
    auto* marque = static_cast<TBoiteDessinEquivalenceSimple*>(b->Fille(1)->Fille(0));
    EXPECT_EQ(marque->Sorte(), 6);
    EXPECT_EQ(marque->CouleurEncre(), Couleurs().indefini);
}

// Without a comparison given, the marks come from the algebra: well formed
// and equivalent, not equivalent, or a step that is not well formed.
TEST_F(Conversion, LesMarquesParDefautViennentDeLEquivalence) {
    struct Cas {
        const char* donnee;
        const char* etape;
        int sorte;
        Couleur encre;
    };
    // The kinds are: 2 for an equivalent expression, 3 for an equivalent relation, 6 and 7 for a
    // pair that is not equivalent (expression and relation), and 4 for a step that does not parse
    // as a well-formed expression. Each kind comes with the ink colour shown.
    const Cas cas[] = {
        {"x+x", "2x", 2, Couleurs().encre},
        {"x+x", "3x", 6, Couleurs().indefini},
        {"x+x", "2x+?", 4, Couleurs().erreur},
        {"2x=4", "x=2", 3, Couleurs().encre},
        {"x^2=4", "x=2", 7, Couleurs().indefini},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.donnee) + " -> " + c.etape);
        TBoite* b = Convertir(Noeud("donne", {Etape(Lire(c.donnee)), Etape(Lire(c.etape))}));
        auto* marque = static_cast<TBoiteDessinEquivalenceSimple*>(b->Fille(1)->Fille(0));
        EXPECT_EQ(marque->Sorte(), c.sorte);
        EXPECT_EQ(marque->CouleurEncre(), c.encre);
    }
}

TEST_F(Conversion, LaPremiereEtapeAvecEtSansConsigne) {
    TBoite* sans = Convertir(Etape(Lire("x+1")));
    EXPECT_EQ(Classes(sans), "TBoiteConteneurEncadre TBoiteChaineCommentaireEtape");
    // With no instruction, the framed step and its comment come first, and the expression is
    // reached through child 0 three levels down.
    EXPECT_EQ(Carte(sans), "((0 0 0))");
    TBoite* avec = Convertir(Etape(Lire("x+1"), "Calcule"));
    EXPECT_EQ(Classes(avec), "TBoiteChaineTypePb TBoitesFilees");
    // With an instruction, a title box comes first and the framed step moves into the row at child
    // 1.
    EXPECT_EQ(Carte(avec), "((1 0 0 0))");
    TBoite* suivante = Convertir(Noeud("donne", {Etape(Lire("x")), Etape(Lire("x+1"), "Calcule")}))->Fille(2);
    EXPECT_EQ(Classes(suivante), "TBoiteConteneurEncadre TBoiteChaineCommentaireEtape")
        << "a step that is not first shows no instruction title";
    OptionsConversion ancienne;
    // Version 2 steps take four arguments, and a blank is placed between the title and the row,
    // which moves the path to child 2.
    ancienne.versionListe = 2;
    Alo* annotee = Noeud("etape", {Lire("x"), TexteAlgebrique("Calcule"), TexteAlgebrique(""),
                                   TexteAlgebrique("note")});
    TBoite* b = Convertir(annotee, ancienne);
    EXPECT_EQ(Classes(b), "TBoiteChaineTypePb TBoiteDessinBlanc TBoitesFilees");
    EXPECT_EQ(Carte(b), "((2 0 0 0))");
}

TEST_F(Conversion, LesEssais) {
    Alo* essais = Noeud("essais", {Etape(Lire("x")), Etape(Lire("y"))});
    TBoite* b = Convertir(essais);
    EXPECT_EQ(Carte(b), "(0 2)");
    EXPECT_EQ(b->Fille(1)->NomClasse(), "TBoiteEntreEssai");
    OptionsConversion edition;
    edition.editionListe = true;
    // In list editing, a plain blank replaces the box between the trials.
    EXPECT_EQ(Convertir(essais, edition)->Fille(1)->NomClasse(), "TBoiteDessinBlanc");
}

TEST_F(Conversion, RemplacerUnArgumentRefaitLesTaillesEtLaCarte) {
    // a + b becomes a + (-b): the plus sign goes, the row is narrower, and
    // argument 1 is now child 1.
    auto* b = Conteneur(Convertir(Lire("a+b")));
    // This reference is released by Liberer at the end of the test.
    AjouterRef(b);
    Alo* nouvelle = Lire("a-b");
    // The path names argument 1 of the sum. The returned list cell's first element is the new box,
    // now at child 1 because the plus sign is gone.
    liste* cellule = RemplacerBoiteArgument(b, nouvelle, LireTexte("(1 devant)"));
    TBoite* fraiche = Convertir(nouvelle);
    EXPECT_EQ(Carte(b), "(0 1)");
    EXPECT_EQ(b->Largeur(), fraiche->Largeur());
    EXPECT_EQ(b->Hauteur(), fraiche->Hauteur());
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->premier, b->Fille(1));
    EXPECT_EQ(b->ExpressionRepresentee(), nouvelle);
    // Deeper: the denominator of a fraction inside a sum grows.
    auto* somme = Conteneur(Convertir(Lire("1+a/b")));
    AjouterRef(somme);
    Alo* haute = Lire("1+a/(b/c)");
    // The path (1 1 devant) goes to argument 1 of the sum, then to argument 1 of that fraction,
    // which is the denominator.
    liste* denominateur = RemplacerBoiteArgument(somme, haute, LireTexte("(1 1 devant)"));
    // Every box enclosing the replaced one, up to the sum itself, must take the new height.
    EXPECT_EQ(somme->Hauteur(), Convertir(haute)->Hauteur()) << "no ancestor keeps its old height";
    ASSERT_NE(denominateur, nullptr);
    // Argument 1 of the new sum is the fraction, and its argument 1 is the denominator b/c.
    Alo* fraction = Nieme(static_cast<liste*>(haute->Arguments()), 1);
    EXPECT_EQ(static_cast<TBoite*>(denominateur->premier)->ExpressionRepresentee(),
              Nieme(static_cast<liste*>(fraction->Arguments()), 1));
    Liberer(b);
    Liberer(somme);
}

}  // namespace

}  // namespace quorvin::test
