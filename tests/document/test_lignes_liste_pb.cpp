// The rows of the problem list grid: filling, numbering, insertion points,
// and the row rules of cut, delete, copy and paste.
#include <gtest/gtest.h>

#include <string>

#include "document/LignesListePb.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// Builds an object whose Type property is type and whose champNom property holds nom as a string;
// put_prop takes the value before the key.
Alo* Enregistrement(symbole* type, symbole* champNom, const std::string& nom) {
    objet* o = NouvelObjet();
    put_prop(o, type, sym::Type);
    put_prop(o, Chaine(nom), champNom);
    return o;
}

Alo* Exercice(const std::string& nom) { return Enregistrement(sym::exercice, sym::consigne, nom); }
Alo* Section(const std::string& nom) { return Enregistrement(sym::Section, sym::TitreSection, nom); }

// Probleme("B", 2) gives a problem titled B whose Sections list holds the sections B1 and B2.
Alo* Probleme(const std::string& nom, int sections) {
    Alo* p = Enregistrement(sym::Probleme, sym::titre, nom);
    ConstructeurListe liste;
    for (int k = 1; k <= sections; ++k) liste.Ajouter(Section(nom + std::to_string(k)));
    put_prop(p, liste.Resultat(), sym::Sections);
    return p;
}

// Returns the first of consigne, titre or TitreSection that is set, or "?"; the const_cast is
// there because get_prop takes a non-const object.
std::string Nom(const Alo* enregistrement) {
    for (symbole* champ : {sym::consigne, sym::titre, sym::TitreSection})
        if (Alo* v = get_prop(const_cast<Alo*>(enregistrement), champ)) return TexteAtome(v);
    return "?";
}

// The rows as "1:a 2:B 2.1:B1" (number, colon, name), "-" for an empty row.
std::string Decrire(const LignesListePb& lignes) {
    // Numeros is indexed from 0 while rows count from 1, hence r - 1 below.
    const std::vector<std::string> numeros = lignes.Numeros();
    std::string texte;
    for (int r = 1; r <= lignes.Nombre(); ++r) {
        if (!texte.empty()) texte += ' ';
        Alo* e = lignes.Enregistrement(r);
        texte += e == nullptr ? "-" : numeros[static_cast<std::size_t>(r - 1)] + ':' + Nom(e);
    }
    return texte;
}

// The names of a problem's `Sections`.
std::string SectionsDe(Alo* probleme) {
    // Walks the Sections list with Reste until the remainder is no longer a list; an absent
    // property gives "".
    std::string texte;
    for (const Alo* s = get_prop(probleme, sym::Sections); EstListe(s); s = Reste(s))
        texte += (texte.empty() ? "" : " ") + Nom(Premier(s));
    return texte;
}

// Space-separated names of a list's elements, used to check what Retirer and Copier return.
std::string Noms(const liste* l) {
    std::string texte;
    for (const Alo* x = l; EstListe(x); x = Reste(x)) texte += (texte.empty() ? "" : " ") + Nom(Premier(x));
    return texte;
}

// Each test gets a new grid; TestNoyauCompte is the fixture base shared by these tests.
class Lignes : public test::TestNoyauCompte {
protected:
    // a, problem B with two sections, c.
    void RemplirABC() { lignes.Remplir(Liste3(Exercice("a"), Probleme("B", 2), Exercice("c"))); }

    LignesListePb lignes;
};

// A new grid and a grid filled from null both show one empty row, and Exercices gives null.
TEST_F(Lignes, UneListeVideAUneLigneSansEnregistrement) {
    EXPECT_EQ(Decrire(lignes), "-");
    lignes.Remplir(nullptr);
    EXPECT_EQ(Decrire(lignes), "-");
    EXPECT_EQ(lignes.Exercices(), nullptr);
}

// Sections take their own rows, numbered under their problem, while Exercices still lists only the
// top-level items.
TEST_F(Lignes, LesSectionsSuiventLeurProblemeEtSontNumeroteesSousLui) {
    RemplirABC();
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:c");
    EXPECT_EQ(Noms(lignes.Exercices()), "a B c");
    // Rows are a(1) B(2) B1(3) B2(4) c(5): a section row or the problem's own row gives the
    // problem's row 2, and an exercise row gives -1.
    EXPECT_EQ(lignes.LigneDuProbleme(4), 2);
    EXPECT_EQ(lignes.LigneDuProbleme(2), 2);
    EXPECT_EQ(lignes.LigneDuProbleme(1), -1);
}

TEST_F(Lignes, LesNouveauxItemsVontApresLItemCourant) {
    RemplirABC();
    // With rows a(1) B(2) B1(3) B2(4) c(5), a new item placed from B or any of its sections goes
    // to row 5, past the whole block.
    EXPECT_EQ(lignes.PointInsertion(1), 2);  // after an exercise
    EXPECT_EQ(lignes.PointInsertion(2), 5);  // after the problem's block
    EXPECT_EQ(lignes.PointInsertion(3), 5);  // from one of its sections
    LignesListePb vide;
    // An empty grid inserts at row 1.
    EXPECT_EQ(vide.PointInsertion(1), 1);
}

TEST_F(Lignes, InsererDansLaLigneVideLaRemplit) {
    lignes.Inserer(Exercice("a"), 1);
    EXPECT_EQ(Decrire(lignes), "1:a");
    lignes.Inserer(Exercice("b"), 1);
    // Row 9 is past the end, so c goes last; inserting b at row 1 pushed a down.
    lignes.Inserer(Exercice("c"), 9);
    EXPECT_EQ(Decrire(lignes), "1:b 2:a 3:c");
}

TEST_F(Lignes, SupprimerLaSeuleSectionRetireLeProbleme) {
    // Removing B's only section takes the problem away too.
    lignes.Remplir(Liste3(Exercice("a"), Probleme("B", 1), Exercice("c")));
    lignes.Retirer({3});
    EXPECT_EQ(Decrire(lignes), "1:a 2:c");
}

TEST_F(Lignes, SupprimerUneSectionLaRetireDeSonProbleme) {
    RemplirABC();
    // The record is kept before the removal to check that its own Sections list lost B1, not just
    // the grid.
    Alo* b = lignes.Enregistrement(2);
    lignes.Retirer({3});
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B2 3:c");
    EXPECT_EQ(SectionsDe(b), "B2");
}

TEST_F(Lignes, CouperUnProblemeEmporteSesSectionsEtCompte) {
    RemplirABC();
    // The problem row alone cuts the whole block.
    EXPECT_EQ(Noms(lignes.Retirer({2})), "B B1 B2");
    EXPECT_EQ(Decrire(lignes), "1:a 2:c");
}

TEST_F(Lignes, CouperUnBlocEtLExerciceEnDessous) {
    RemplirABC();
    EXPECT_EQ(Noms(lignes.Retirer({2, 3, 4, 5})), "B B1 B2 c");
    EXPECT_EQ(Decrire(lignes), "1:a");
}

TEST_F(Lignes, CouperDepuisLaDerniereSectionSuitLesLignesRemontees) {
    lignes.Remplir(Liste3(Probleme("B", 1), Exercice("c"), Exercice("d")));
    // Rows are B(1) B1(2) c(3) d(4). Removing rows 2 and 3 returns B1 and c, and B goes too once
    // it has no section left, so only d stays.
    EXPECT_EQ(Noms(lignes.Retirer({2, 3})), "B1 c");
    EXPECT_EQ(Decrire(lignes), "1:d");
}

TEST_F(Lignes, SeulesLesLignesChoisiesSontRetirees) {
    RemplirABC();
    // An exercise and a section apart: nothing between them goes.
    EXPECT_EQ(Noms(lignes.Retirer({4, 1})), "a B2");
    EXPECT_EQ(Decrire(lignes), "1:B 1.1:B1 2:c");
    // A section chosen with its problem goes with the block, once.
    RemplirABC();
    // Row 3 is already inside the block of row 2, so B1 is returned once.
    EXPECT_EQ(Noms(lignes.Retirer({3, 2, 5})), "B B1 B2 c");
    EXPECT_EQ(Decrire(lignes), "1:a");
}

TEST_F(Lignes, ToutCouperLaisseUneLigneVide) {
    RemplirABC();
    // Removing every row leaves the single empty row of an empty grid.
    lignes.Retirer({1, 2, 3, 4, 5});
    EXPECT_EQ(Decrire(lignes), "-");
}

TEST_F(Lignes, CopierUnProblemeSeulCopieSesSections) {
    RemplirABC();
    // A problem row chosen alone copies its whole block.
    EXPECT_EQ(Noms(lignes.Copier({2})), "B B1 B2");
    // With other rows chosen, only the problem record itself is copied, and copying never changes
    // the grid.
    EXPECT_EQ(Noms(lignes.Copier({1, 2})), "a B");
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:c");
}

TEST_F(Lignes, CollerUnExerciceSurUneSectionLeMetApresLeProbleme) {
    RemplirABC();
    // An exercise pasted on section row 3 lands at row 5, after B's block, and courante is that
    // row; B's sections are unchanged.
    EXPECT_EQ(lignes.Coller(Liste1(Exercice("x")), 3).courante, 5);
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:x 4:c");
    EXPECT_EQ(SectionsDe(lignes.Enregistrement(2)), "B1 B2");
}

TEST_F(Lignes, CollerUneSectionSansProblemeNeChangeRien) {
    RemplirABC();
    // A section pasted where no problem owns the row is dropped, and courante stays on row 1.
    EXPECT_EQ(lignes.Coller(Liste1(Section("s")), 1).courante, 1);
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:c");
}

TEST_F(Lignes, CollerUneSectionDansUnProblemeLaLuiDonne) {
    RemplirABC();
    // A section pasted on B1 goes right after it, at row 4, and into B's Sections list.
    EXPECT_EQ(lignes.Coller(Liste1(Section("s")), 3).courante, 4);
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:s 2.3:B2 3:c");
    EXPECT_EQ(SectionsDe(lignes.Enregistrement(2)), "B1 s B2");
}

TEST_F(Lignes, UnProblemeCoupeSeRecolleAvecSesSections) {
    RemplirABC();
    liste* coupe = lignes.Retirer({2});
    // AjouterRef keeps the cut list alive while Coller uses it, and Liberer releases it at the
    // end.
    AjouterRef(coupe);
    // After the cut, row 2 is c, so the block goes after it; courante 5 is B2, the last pasted
    // row.
    EXPECT_EQ(lignes.Coller(coupe, 2).courante, 5);
    EXPECT_EQ(Decrire(lignes), "1:a 2:c 3:B 3.1:B1 3.2:B2");
    EXPECT_EQ(SectionsDe(lignes.Enregistrement(3)), "B1 B2");
    Liberer(coupe);
}

TEST_F(Lignes, LeCollageDitLesLignesCollees) {
    RemplirABC();
    // What copying the problem row puts on the clipboard, after an exercise.
    liste* elements = Cons(Exercice("x"), lignes.Copier({2}));
    AjouterRef(elements);
    const LignesListePb::Collage probleme = lignes.Coller(elements, 1);
    EXPECT_EQ(Decrire(lignes), "1:a 2:x 3:B 3.1:B1 3.2:B2 4:B 4.1:B1 4.2:B2 5:c");
    // Pasted after row 1, x, B, B1 and B2 take rows 2 to 5, and the original block moves to rows 6
    // to 8.
    EXPECT_EQ(probleme.premiere, 2);
    EXPECT_EQ(probleme.derniere, 5);
    EXPECT_EQ(probleme.courante, 5);
    Liberer(elements);
    // An exercise pasted on a section goes after the problem's block.
    const LignesListePb::Collage exercice = lignes.Coller(Liste1(Exercice("y")), 7);
    EXPECT_EQ(Decrire(lignes), "1:a 2:x 3:B 3.1:B1 3.2:B2 4:B 4.1:B1 4.2:B2 5:y 6:c");
    EXPECT_EQ(exercice.premiere, 9);
    EXPECT_EQ(exercice.derniere, 9);
    const LignesListePb::Collage rien = lignes.Coller(Liste1(Section("s")), 1);
    // When nothing is pasted, derniere comes out below premiere.
    EXPECT_LT(rien.derniere, rien.premiere);
}

TEST_F(Lignes, CollerSurLaLigneVideDUneNouvelleListe) {
    // Pasting on the empty row fills it; courante 2 is the row of b, the last pasted.
    EXPECT_EQ(lignes.Coller(Liste2(Exercice("a"), Exercice("b")), 1).courante, 2);
    EXPECT_EQ(Decrire(lignes), "1:a 2:b");
}

TEST_F(Lignes, UnTexteSansEnregistrementNeCollePasRien) {
    RemplirABC();
    // A list whose first element is a string pastes nothing, even though a record follows it; null
    // pastes nothing either.
    EXPECT_EQ(lignes.Coller(Liste2(Chaine("x"), Exercice("y")), 1).courante, 1);
    EXPECT_EQ(lignes.Coller(nullptr, 1).courante, 1);
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:c");
}

TEST_F(Lignes, UnSymboleAvecUnTypeNEstPasUnEnregistrement) {
    RemplirABC();
    symbole* nomme = Symbole("exercice_nomme");
    put_prop(nomme, sym::exercice, sym::Type);
    // Only objects count as records: a symbol carrying a Type is SorteLigne::vide, and pasting it
    // changes nothing.
    EXPECT_EQ(SorteDe(nomme), SorteLigne::vide);
    EXPECT_EQ(lignes.Coller(Liste1(nomme), 1).courante, 1);
    EXPECT_EQ(Decrire(lignes), "1:a 2:B 2.1:B1 2.2:B2 3:c");
}

TEST_F(Lignes, DeplacerUnProblemeLuiDonneLesSectionsQuiLeSuivent) {
    lignes.Remplir(Liste3(Exercice("a"), Probleme("B", 0), Exercice("c")));
    // B has no sections, so the grid is a(1) B(2) c(3) s(4) after this insert.
    lignes.Inserer(Section("s"), 4);
    // Moving B to row 3 puts it just above s, and s joins B's Sections list.
    lignes.Deplacer(2, 3);
    EXPECT_EQ(Decrire(lignes), "1:a 2:c 3:B 3.1:s");
    EXPECT_EQ(SectionsDe(lignes.Enregistrement(3)), "s");
}

}  // namespace
}  // namespace quorvin
