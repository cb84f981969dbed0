// Properties over the random formulas of the round-trip tests: moves undo
// each other, deleting any sub-expression leaves a formula that reads back,
// and typing a formula key by key gives that formula.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/CommandesEdition.h"
#include "edition/Deplacements.h"
#include "edition/Marques.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Remplacement.h"
#include "edition/TexteEdition.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/edition/OutilsEdition.h"
#include "tests/expressions/GenerateurExpressions.h"

namespace quorvin {
namespace {

using test::AvecCurseur;
using Proprietes = test::TestEdition;

// A fixed seed makes every run draw the same formulas; the deletion test seeds with kGraine + 1,
// so it works on other formulas than the move test.
constexpr uint32_t kGraine = 20240611;
// Every move reads the whole formula back: fewer formulas for the moves.
constexpr int kFormulesDeplacees = 30;
constexpr int kFormules = 150;

// Every sub-expression's path.
void Chemins(Alo* e, std::vector<int32_t>& chemin, std::vector<Alo*>& selections) {
    // The path is recorded before descending, so the root comes first, with the empty path, and
    // the whole formula is among the selections.
    selections.push_back(CheminEnListe(chemin));
    // A leaf has no arguments to select, so the walk stops here.
    if (EstFeuille(e)) return;
    int32_t k = 0;
    // k is the index of the current argument; chemin is pushed before each child and popped after
    // it, so on return it holds this node's own path again.
    for (Alo* a = ArgumentsExp(e); EstListe(a); a = Reste(a), ++k) {
        chemin.push_back(k);
        Chemins(Premier(a), chemin, selections);
        chemin.pop_back();
    }
}

// The move, or null when it is refused.
std::optional<EtatEdition> Deplacer(const EtatEdition& etat, bool droite) {
    // A refused move shows up as an erreur_gene; it becomes nullopt so that the test can skip that
    // direction instead of failing.
    try {
        return droite ? curseurAdroite(etat) : curseurAGauche(etat);
    } catch (const erreur_gene&) {
        return std::nullopt;
    }
}

TEST_F(Proprietes, DroitePuisGaucheEtGauchePuisDroiteReviennent) {
    test::GenerateurExpressions generateur(kGraine);
    int64_t allersRetours = 0;
    for (int i = 0; i < kFormulesDeplacees; ++i) {
        Alo* e = generateur.Formule();
        for (Alo* position : test::PositionsCurseur(e)) {
            const EtatEdition depart{e, DescendreCurseur(position, e), sym::rien};
            // Generator positions that do not give a valid cursor on e are skipped, not counted.
            if (!CurseurValide(e, depart.curseur)) continue;
            const std::string avant = AvecCurseur(e, depart.curseur);
            for (bool droite : {true, false}) {
                const std::optional<EtatEdition> aller = Deplacer(depart, droite);
                if (!aller) continue;
                ASSERT_EQ(aller->expression, e) << avant;
                // An accepted move must change the printed cursor, so a move that leaves the
                // cursor where it was fails here.
                ASSERT_NE(AvecCurseur(e, aller->curseur), avant) << "no move from " << avant;
                // The opposite move from the new place must be accepted and must print exactly the
                // starting cursor.
                const std::optional<EtatEdition> retour = Deplacer(*aller, !droite);
                ASSERT_TRUE(retour.has_value()) << avant << " then " << AvecCurseur(e, aller->curseur);
                ASSERT_EQ(AvecCurseur(e, retour->curseur), avant)
                    << (droite ? "right" : "left") << " gave " << AvecCurseur(e, aller->curseur);
                ++allersRetours;
            }
        }
    }
    // The lower bound keeps the test from passing by skipping almost every case: 30 formulas must
    // give more than 3000 round trips.
    EXPECT_GT(allersRetours, 3000);
}

TEST_F(Proprietes, SupprimerUneSousExpressionLaisseUneFormuleRelisible) {
    test::GenerateurExpressions generateur(kGraine + 1);
    for (int i = 0; i < kFormules; ++i) {
        Alo* e = generateur.Formule();
        std::vector<int32_t> chemin;
        std::vector<Alo*> selections;
        Chemins(e, chemin, selections);
        for (Alo* selection : selections) {
            SCOPED_TRACE(test::Groupe(e) + " " + Texte(selection));
            ExpressionEtPosition r{nullptr, nullptr};
            try {
                r = supprimerSousExp(e, selection);
            } catch (const erreur_gene& erreur) {
                // Deleting any selection that Chemins lists must be accepted, so any thrown error
                // is a failure.
                FAIL() << erreur.Message();
            }
            ASSERT_FALSE(ContientMarque(r.expression));
            const std::string texte = test::Groupe(r.expression);
            // The printed grouped form, read back, must give the same Alo* value as the result of
            // the deletion.
            ASSERT_EQ(LireExp(texte, false), r.expression) << texte;
            if (selection == nullptr) {
                // Deleting the whole formula must leave a placeholder.
                ASSERT_TRUE(EstPlaceholder(r.expression));
            }
            // sym::rien means that no cursor was given; any other position must be a valid cursor
            // in the result.
            if (r.position != sym::rien) {
                ASSERT_TRUE(CurseurValide(r.expression, r.position)) << Texte(r.position);
            }
        }
    }
}

// School formulas as they are typed: "`" is the move right that takes the
// cursor out of an exponent or a denominator.
const char* const kFormulesTapees[] = {
    "3x^2`-5x+2=0",
    "x^2`+2x+1",
    "a/b`+c/d`",
    "(x+1)/(x-1)`=2",
    "(x+1)(x-1)=x^2`-1",
    "2x+3y=7et x-y=1",
    "rac(x+1)`=3",
    "3,5x-2,25=0,5",
    "-(a+b)+2(a-b)",
    "rac2`x+1",
    "(2x-3)(x+5)>=0",
    "x<=3ou x>5",
    "12:3*2+1,5",
    "y=-x+6",
    "1/2`x+1/3`=0",
    "2^10`-1000",
    "x^2`y^3`",
};

TEST_F(Proprietes, TaperUneFormuleTouchePourToucheLaRedonne) {
    for (const char* formule : kFormulesTapees) {
        SCOPED_TRACE(formule);
        EtatEdition etat = EtatInitial("");
        std::string ecrit;
        for (const char* c = formule; *c != '\0'; ++c) {
            // A backtick becomes the "droite" command; any other character is sent as "texte:"
            // followed by that character.
            std::string commande = *c == '`' ? "droite" : std::string("texte:") + *c;
            if (*c != '`') ecrit += *c;
            // Spaces go into the expected text but are not typed: for "2x+3y=7et x-y=1" the space
            // is read with the text, yet no key is sent for it.
            if (*c == ' ') continue;
            try {
                etat = AppliquerCommande(etat, commande);
            } catch (const erreur_gene& erreur) {
                FAIL() << commande << " after " << TexteEtat(etat) << " : " << erreur.Message();
            }
        }
        // The grouped forms are compared first, for a readable message, then the Alo* values
        // themselves.
        EXPECT_EQ(test::Groupe(etat.expression), test::Groupe(LireExp(ecrit, false)));
        EXPECT_EQ(etat.expression, LireExp(ecrit, false));
    }
}

}  // namespace
}  // namespace quorvin
