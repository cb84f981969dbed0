// For random formulas over every operator of the operator file, converted
// to boxes: a click at the centre of the box of any argument gives back a
// position inside that argument, and exactly that argument's position with
// a side when the argument is a leaf.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/UBoites.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "tests/display/AffichagePret.h"
#include "tests/expressions/GenerateurExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin::test {

namespace {

constexpr uint32_t kGraine = 20261216;
constexpr int kFormules = 150;

// The generator's formulas, and the operators it does not draw around
// them: or, not, a condition, a rewrite, the unmatched brackets, decimals
// and the relation pattern.
Alo* FormuleTousOperateurs(GenerateurExpressions& g, uint32_t tirage) {
    switch (tirage % 9) {
        case 0: return Noeud("ou", {g.Formule(), g.Formule()});
        case 1: return Noeud("non", {g.Formule()});
        case 2: return Noeud("opAvec", {g.Formule(), g.Formule()});
        case 3: return Noeud("-->", {g.Formule(), g.Formule()});
        case 4: return Noeud("plus", {Noeud("ouvrante", {g.Formule()}), Noeud("fermante", {g.Formule()})});
        case 5: return Noeud("~", {g.Formule(), g.Formule()});
        case 6: return Noeud("multiplier", {Noeud("Dec", {Entier(2), Entier(5)}), g.Formule()});
        default: return g.Formule();
    }
}

Alo* Sous(Alo* e, Alo* chemin) {
    for (; chemin != nullptr; chemin = Reste(chemin))
        e = Nieme(static_cast<liste*>(e->Arguments()), ValeurEntiere(Premier(chemin)));
    return e;
}

// The argument paths of e (positions without their side), each once; the
// digits of a written number are not arguments of a node.
std::vector<Alo*> Chemins(Alo* e) {
    std::set<std::string> vus;
    std::vector<Alo*> chemins;
    for (Alo* p : PositionsCurseur(e)) {
        ConstructeurListe chemin;
        ConstructeurListe parent;
        Alo* dernier = nullptr;
        for (Alo* l = p; l != nullptr && EstEntier(Premier(l)); l = Reste(l)) {
            if (dernier != nullptr) parent.Ajouter(dernier);
            dernier = Premier(l);
            chemin.Ajouter(dernier);
        }
        Alo* c = chemin.Resultat();
        if (c == nullptr || CommeExp(Sous(e, parent.Resultat())) == nullptr) continue;
        if (vus.insert(Texte(c)).second) chemins.push_back(c);
    }
    return chemins;
}

bool CommencePar(Alo* position, Alo* chemin) {
    for (; chemin != nullptr; chemin = Reste(chemin), position = Reste(position))
        if (!EstListe(position) || Premier(position) != Premier(chemin)) return false;
    return true;
}

class ProprieteConversion : public TestAffichageReel {};

TEST_F(ProprieteConversion, UnClicAuCentreDUnArgumentDonneSaPosition) {
    GenerateurExpressions g(kGraine);
    int clics = 0;
    for (int i = 0; i < kFormules; ++i) {
        Alo* e = FormuleTousOperateurs(g, static_cast<uint32_t>(i));
        auto* racine = dynamic_cast<TBoites*>(Convertir(e));
        if (racine == nullptr) continue;
        for (Alo* chemin : Chemins(e)) {
            const int largeur = racine->LargeurPosition(chemin);
            const int hauteur = racine->HauteurPosition(chemin);
            ASSERT_GT(largeur, 0) << "argument " << Texte(chemin) << " of " << ExpToStrGroupe(e);
            ASSERT_GT(hauteur, 0) << "argument " << Texte(chemin) << " of " << ExpToStrGroupe(e);
            const int x = racine->AbscissePosition(chemin, 0) + largeur / 2;
            const int y = racine->OrdonneePosition(chemin, 0) + hauteur / 2;
            Alo* clic = racine->PositionLaPlusProche(x, y);
            ++clics;
            ASSERT_TRUE(CommencePar(clic, chemin))
                << "formula " << ExpToStrGroupe(e) << ", argument " << Texte(chemin) << ", click (" << x << ", "
                << y << ") gives " << Texte(clic) << ", box " << largeur << " x " << hauteur;
            // A leaf answers a side; a negative number is the opposite of
            // its absolute value, so the click lands in that: (0 side).
            Alo* argument = Sous(e, chemin);
            const ExpNonEnt* noeud = CommeExp(argument);
            if (EstEntier(argument) && ValeurEntiere(argument) < 0) {
                EXPECT_EQ(Longueur(static_cast<liste*>(clic)), Longueur(static_cast<liste*>(chemin)) + 2)
                    << Texte(clic) << " for the negative number at " << Texte(chemin);
                EXPECT_EQ(Nieme(static_cast<liste*>(clic), Longueur(static_cast<liste*>(chemin))), Entier(0));
            } else if (noeud == nullptr || noeud->Classe() == ClasseExp::zeroaire) {
                EXPECT_EQ(Longueur(static_cast<liste*>(clic)), Longueur(static_cast<liste*>(chemin)) + 1)
                    << Texte(clic) << " for the leaf at " << Texte(chemin);
            }
        }
    }
    EXPECT_GT(clics, kFormules);
}

}  // namespace

}  // namespace quorvin::test
