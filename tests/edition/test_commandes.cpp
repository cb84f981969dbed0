// The text commands as the editor's keys run them: each row starts from a
// formula with its cursor, applies commands, and gives the grouped form
// with the cursor (and the selection), or the message of the refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "edition/CommandesEdition.h"
#include "edition/TexteEdition.h"
#include "tests/edition/OutilsEdition.h"

namespace quorvin {
namespace {

// A row of these tables; it replaces test::Cas in this file. depart is the typed text with "|" at
// the cursor, and the commands run in order.
struct Cas {
    const char* nom;
    const char* depart;
    std::vector<const char*> commandes;
    // When a selection remains, it follows the grouped form after a tab, as in "a-b|\tsélection
    // (1)".
    const char* attendu;  // after the last command: the grouped form with "|", or "refus: " and the message
};

// The state after the commands, as the command line prints it, without
// the plain form.
std::string Apres(const Cas& cas) {
    // depart and every command are converted to Cp1252 before reaching the editor. Each command
    // runs on the state the previous one returned.
    EtatEdition etat = EtatInitial(test::Cp(cas.depart));
    for (const char* commande : cas.commandes) {
        try {
            // The first refusal ends the run: later commands are not applied, and its Cp1252
            // message is turned back into UTF-8 so it can match the row's literal text.
            etat = AppliquerCommande(etat, test::Cp(commande));
        } catch (const erreur_gene& e) {
            return "refus: " + Cp1252VersUtf8(e.Message());
        }
    }
    const std::string texte = Cp1252VersUtf8(TexteEtat(etat));
    // TexteEtat puts the plain form before the first tab, and only that part is dropped; any later
    // tab and the selection stay. If there were no tab, find gives npos and npos + 1 wraps to 0,
    // so the whole text would be kept.
    return texte.substr(texte.find('\t') + 1);
}

// The same test body runs over the five tables below, each instantiated with its own prefix.
class Commandes : public test::TestEdition, public testing::WithParamInterface<Cas> {};

TEST_P(Commandes, EtatApres) { EXPECT_EQ(Apres(GetParam()), GetParam().attendu); }

// gtest needs these names to be unique within a prefix and to use only letters, digits and
// underscores, so each table's nom values must follow that.
std::string Nom(const testing::TestParamInfo<Cas>& info) { return info.param.nom; }

// Typing with "texte:". An unmatched bracket prints as "(#". A text holding ';' gives two
// variants: at a cursor, the rows show the first one placed. An operator the editor does not
// accept, or an empty text, is refused.
const Cas kFrappe[] = {
    {"Plus", "a|", {"texte:+"}, "a+|"},
    {"Fois", "a|", {"texte:*"}, "a*|"},
    {"Moins", "a|", {"texte:-"}, "a-|"},
    {"Fraction", "a|", {"texte:/"}, "{[a]/[|]}"},
    {"Puissance", "a|", {"texte:^"}, "a{@^[|]}"},
    {"Egal", "a|", {"texte:="}, "a=|"},
    {"InferieurOuEgal", "a|", {"texte:<="}, "a<=|"},
    {"Et", "x=1|", {"texte:et"}, "x=1 et |"},
    {"EtDansLeVide", "", {"texte:et"}, "| et ?"},
    {"DeuxPoints", "a|", {"texte::"}, "a:|"},
    {"Racine", "|", {"texte:rac"}, "{rac[|]}"},
    {"ChiffreDansUnNombre", "1|23", {"texte:5"}, "15|23"},
    {"LettreApresUnChiffre", "2|", {"texte:x"}, "2x|"},
    {"DansUnPlaceholder", "a+|", {"texte:b"}, "a+b|"},
    {"ModelePuissanceAuCurseur", "x|", {"texte:{@^[?]};{£^[?]}"}, "x{@^[|]}"},
    {"ModeleFractionAuCurseur", "x|", {"texte:{[£]/[?]}"}, "x*{[|]/[?]}"},
    {"ParentheseSeule", "a+|b", {"texte:("}, "a+(#|b"},
    {"ParentheseEquilibree", "a+|", {"texte:(?)"}, "a+(|)"},
    {"ParentheseFermeeEnsuite", "a+|b", {"texte:(", "fin", "texte:)"}, "a+(b)|"},
    {"FermantePuisOuvrante", "a+b|", {"texte:)", "debut", "texte:("}, "(|a+b)"},
    {"OperateurInconnu", "a|", {"texte:@"}, "refus: @ mal placé dans a@|"},
    {"RienATaper", "a|", {"texte:"}, "refus: InsererTexte, rien à insérer"},
};
// Test names come out as Frappe/Commandes.EtatApres/Plus, and so on for each row.
INSTANTIATE_TEST_SUITE_P(Frappe, Commandes, testing::ValuesIn(kFrappe), Nom);

// A digit written after "^" puts the cursor after the power, whether it is
// typed, sent by the square key as the template {@^[2]}, or written "²";
// typing a digit into an empty exponent leaves the cursor in the exponent.
const Cas kExposants[] = {
    {"ChapeauEtChiffre", "x|", {"texte:^2"}, "x{@^[2]}|"},
    {"ChapeauEtChiffrePuisPlus", "x|", {"texte:^2", "texte:+1"}, "x{@^[2]}+1|"},
    {"ToucheCarre", "x|", {"texte:{@^[2]};{£^[2]}", "texte:+1"}, "x{@^[2]}+1|"},
    {"CarreEcrit", "x|", {"texte:x²"}, "xx{@^[2]}|"},
    {"ChapeauEtNombreDansUnProduit", "2x|", {"texte:^23"}, "2x{@^[23]}|"},
    {"ChiffreDansUnExposantVide", "x^|", {"texte:2"}, "x{@^[2|]}"},
    {"ChiffreDansUnExposantVidePuisPlus", "x^|", {"texte:2", "texte:+1"}, "x{@^[2+1|]}"},
    {"CarreSurUneSelection", "a+b", {"selection:(1)", "texte:{@^[2]};{£^[2]}"}, "a+b{@^[2]}|"},
};
// Instantiates the exponent rows under the Exposants prefix.
INSTANTIATE_TEST_SUITE_P(Exposants, Commandes, testing::ValuesIn(kExposants), Nom);

const Cas kSelections[] = {
    {"ParentheseOuvrante", "a+b", {"selection:(1)", "texte:("}, "a+(b)|"},
    {"ParentheseFermante", "a+b", {"selection:(1)", "texte:)"}, "a+(b)|"},
    {"ParenthesesEquilibrees", "a+b", {"selection:(1)", "texte:(?)"}, "a+(b)|"},
    {"ModelePuissance", "a+b", {"selection:(1)", "texte:{@^[?]};{£^[?]}"}, "a+b{@^[|]}"},
    {"ModelePuissanceSansVariante", "a+b", {"selection:(1)", "texte:{@^[?]}"}, "a+b{@^[|]}"},
    {"ModeleFraction", "a+b", {"selection:(1)", "texte:{[£]/[?]}"}, "a+{[b]/[|]}"},
    {"ModeleAUnVide", "a+b", {"selection:(1)", "texte:{rac[?]}"}, "a+{rac[b]}|"},
    {"ModeleADeuxVides", "a+b", {"selection:(1)", "texte:{?/?}"},
     "refus: InsererTexte, modèle à deux emplacements vides sur une sélection"},
    {"Oppose", "a+b", {"selection:(1)", "texte:-"}, "a-b|\tsélection (1)"},
    {"OpposeRetire", "a-b", {"selection:(1)", "texte:-"}, "a+b|\tsélection (1)"},
    {"RacineDeLaSelection", "a+b", {"selection:(1)", "texte:rac"}, "a+{rac[b]}|\tsélection (1)"},
    {"NonDUnOppose", "x=-2", {"selection:(1)", "texte:non"}, "x=non(-2)|\tsélection (1)"},
    {"ConstanteALaPlace", "x=a", {"selection:(1)", "texte:vrai"}, "x=vrai|"},
    {"TexteALaPlace", "a+b+c", {"selection:((m 1 2))", "texte:x"}, "a+x|"},
    {"SelectionIncorrecte", "a+b", {"selection:(5)"}, "refus: sélection incorrecte : (5)"},
};
// Instantiates the selection rows under the Selections prefix.
INSTANTIATE_TEST_SUITE_P(Selections, Commandes, testing::ValuesIn(kSelections), Nom);

// "effacer" deletes to the left of the cursor and "suppr" to the right. With a suffix such as
// ":texte" or ":Fort", only the typed character goes, so a bracket loses its partner ("(#") or a
// block shrinks to one of its arguments; with no suffix, the whole structure goes. An unknown
// suffix is refused as an unknown command.
const Cas kEffacements[] = {
    {"Lettre", "ab|", {"effacer"}, "a|"},
    {"Chiffre", "12|3", {"effacer"}, "1|3"},
    {"SigneSuppr", "a|+b", {"suppr"}, "a|b"},
    {"MoinsDevientPlus", "a-|b", {"effacer"}, "a+|b"},
    {"MoinsDevientPlusPuisPart", "a-|b", {"effacer", "effacer"}, "a|b"},
    {"MoinsEnTete", "-|b", {"effacer"}, "|b"},
    {"SigneDuMoinsSousLeCurseur", "a-b", {"curseur:(1 operateur)", "effacer"}, "a|+b"},
    {"RienAvant", "|a", {"effacer"}, "refus: Effacer, rien à effacer"},
    {"RienApres", "a|", {"suppr"}, "refus: Effacer, rien à effacer"},
    {"FormuleVide", "", {"effacer"}, "refus: Effacer, rien à effacer"},
    {"InformationInconnue", "ab|", {"effacer:xyz"}, "refus: commande inconnue : effacer:xyz"},
    {"SelectionDansUneSomme", "a+b+c", {"selection:(1)", "effacer"}, "a|+c"},
    {"SelectionDansUnProduit", "2xy", {"selection:(1)", "suppr"}, "2|y"},
    {"SelectionDUnProduitOppose", "-2xy", {"selection:(0 (m 0 1))", "effacer"}, "-|y"},
    {"SigneEtFacteurDUnProduitOppose", "a-2xy", {"selection:(1 operateur)", "effacer"}, "a+|xy"},
    // Brackets, with `structure` (the default) and without.
    {"FermanteAvecSaPartenaire", "(a+b)|", {"effacer"}, "a+b|"},
    {"FermanteSansSaPartenaire", "(a+b)|", {"effacer:texte"}, "(#a+b|"},
    {"OuvranteAvecSaPartenaire", "(|a+b)", {"effacer"}, "|a+b"},
    {"OuvranteSansSaPartenaire", "(|a+b)", {"effacer:texte"}, "|a+b#)"},
    {"OuvranteSupprAvecSaPartenaire", "|(a+b)", {"suppr"}, "|a+b"},
    {"FermanteSupprSansSaPartenaire", "(a+b|)", {"suppr:Fort"}, "(#a+b|"},
    {"MarqueurRefermeParUneFrappe", "(|a+b)", {"effacer:texte", "debut", "texte:("}, "(|a+b)"},
    {"ParenthesesVides", "a(|)", {"effacer"}, "a|"},
    // Blocks.
    {"FractionEntiere", "{[a]/[b]}|", {"effacer"}, "|"},
    {"FractionVersSonNumerateur", "{[a]/[b]}|", {"effacer:texte"}, "a|"},
    {"FractionSupprEntiere", "|{[a]/[b]}+c", {"suppr"}, "|c"},
    {"FractionSupprVersSonNumerateur", "|{[a]/[b]}+c", {"suppr:Fort"}, "|a+c"},
    {"DebutDuDenominateur", "{[a]/[|b]}", {"effacer"}, "a|b"},
    {"FinDuNumerateur", "{[a|]/[b]}", {"suppr"}, "a|b"},
    {"DebutDuNumerateur", "{[|a]/[b]}", {"effacer"}, "|ab"},
    {"FinDuDenominateur", "{[a]/[b|]}", {"suppr"}, "ab|"},
    {"DebutDUneRacine", "{rac[|x]}+1", {"effacer"}, "|x+1"},
    {"DebutDUnExposant", "x{@^[|2]}", {"effacer"}, "x|*2"},
    {"ApresLaBaseDUnePuissance", "x|{@^[2]}", {"suppr"}, "x|"},
    {"PuissanceEntiere", "x{@^[2]}|", {"effacer"}, "|"},
    {"PuissanceVersSaBase", "x{@^[2]}|", {"effacer:Fort"}, "x|"},
    {"NumerateurVideAvantLaBarre", "{[?]/[|b]}", {"effacer"}, "|b"},
    // In the empty base of a power written just after a fraction, the
    // fraction is the block before the cursor.
    {"FractionAvantUneCaseVide", "{[a+b]/[c]}*3x",
     {"selection:((m 1 2))", "texte:²", "effacer:texte"}, "(a+b|)?{@^[2]}"},
    {"FractionEntiereAvantUneCaseVide", "{[a+b]/[c]}*3x", {"selection:((m 1 2))", "texte:²", "effacer"}, "|{@^[2]}"},
    // In an empty slot, the operator that made it goes.
    {"VideApresUnPlus", "a+|", {"effacer"}, "a|"},
    {"VideApresUnPlusSuppr", "a+|", {"suppr"}, "a|"},
    {"VideAvantUnPlus", "|+b", {"effacer"}, "|b"},
    {"VideEntreDeuxPlus", "a+|+b", {"suppr"}, "a+|b"},
    {"VideApresUneParenthese", "(|+b)", {"effacer"}, "(|b)"},
    {"VideAvantUneParenthese", "(a+|)", {"suppr"}, "(a|)"},
    {"DenominateurVide", "{[a]/[|]}", {"suppr"}, "a|"},
    {"NumerateurVide", "{[|]/[b]}", {"effacer"}, "|b"},
    {"RacineVide", "{rac[|]}", {"suppr"}, "|"},
    {"ExposantVide", "x{@^[|]}", {"suppr"}, "x|"},
};
// Instantiates the deletion rows under the Effacements prefix.
INSTANTIATE_TEST_SUITE_P(Effacements, Commandes, testing::ValuesIn(kEffacements), Nom);

// Moves: droite and gauche go one step, debut and fin go to the ends, tab and tabg go from slot to
// slot, and haut and bas go through fractions, system lines and powers. Each refusal message
// starts with the name of the routine that refused.
const Cas kDeplacements[] = {
    {"SurUneFeuille", "|ab", {"droite"}, "a|b"},
    {"EntreDeuxChiffres", "1|23", {"droite"}, "12|3"},
    {"DansUneFraction", "|{[a]/[b]}", {"droite"}, "{[|a]/[b]}"},
    {"DuNumerateurAuDenominateur", "{[a|]/[b]}", {"droite"}, "{[a]/[|b]}"},
    {"HorsDUneFraction", "{[a]/[b|]}", {"droite"}, "{[a]/[b]}|"},
    {"DansUneFractionParLaDroite", "{[a]/[b]}|", {"gauche"}, "{[a]/[b|]}"},
    {"DansUnExposant", "x|{@^[2]}", {"droite"}, "x{@^[|2]}"},
    {"HorsDUnExposantParLaGauche", "x{@^[|2]}", {"gauche"}, "x|{@^[2]}"},
    {"DansUneRacine", "|{rac[x]}", {"droite"}, "{rac[|x]}"},
    {"HorsDesParentheses", "(a|)", {"droite"}, "(a)|"},
    {"SurUnSigne", "a|<=b", {"droite"}, "a<=|b"},
    {"SurUnMotEntreBlancs", "x=1| et y=2", {"droite"}, "x=1 et |y=2"},
    {"FinAtteinte", "a+b|", {"droite"}, "refus: curseurAdroite, curseur en fin d'expression"},
    {"DebutAtteint", "|a+b", {"gauche"}, "refus: curseurAGauche, curseur en début d'expression"},
    {"SelectionVersLaGauche", "a+b+c", {"selection:(1)", "gauche"}, "a+|b+c"},
    {"SelectionVersLaDroite", "a+b+c", {"selection:(1)", "droite"}, "a+b|+c"},
    {"DebutEtFin", "a+|b", {"debut"}, "|a+b"},
    {"Fin", "{[a|]/[b]}", {"fin"}, "{[a]/[b]}|"},
    // Tabulations go from slot to slot.
    {"TabDansLeNumerateur", "|{[?]/[?]}", {"tab"}, "{[|]/[?]}"},
    {"TabVersLeDenominateur", "|{[?]/[?]}", {"tab", "tab"}, "{[?]/[|]}"},
    {"TabHorsDeLaFraction", "|{[?]/[?]}+{rac[?]}", {"tab", "tab", "tab"}, "{[?]/[?]}|+{rac[?]}"},
    {"TabDansLaRacineSuivante", "|{[?]/[?]}+{rac[?]}", {"tab", "tab", "tab", "tab"}, "{[?]/[?]}+{rac[|]}"},
    {"TabJusquALaFin", "{rac[|]}+x", {"tab", "tab"}, "{rac[?]}+x|"},
    {"TabALaFin", "a|", {"tab"}, "refus: tabdroite, curseur en fin d'expression"},
    {"TabGaucheVersLeNumerateur", "{[?]/[|]}", {"tabg"}, "{[|]/[?]}"},
    {"TabGaucheHorsDeLaFraction", "{[?]/[|]}", {"tabg", "tabg"}, "|{[?]/[?]}"},
    {"TabDansUnExposant", "|x{@^[2]}", {"tab"}, "x{@^[|2]}"},
    // Up and down through fractions, systems and powers.
    {"MonterAuNumerateur", "{[a+b]/[c|]}", {"haut"}, "{[a+b|]/[c]}"},
    {"DescendreAuDenominateur", "{[a|+b]/[c]}", {"bas"}, "{[a+b]/[c|]}"},
    {"RienAuDessusDuNumerateur", "{[a|]/[b]}", {"haut"}, "refus: haut, rien au-dessus"},
    {"EntrerDansUneFractionParLeHaut", "|{[a]/[b]}", {"haut"}, "{[|a]/[b]}"},
    {"EntrerDansUneFractionParLeBas", "{[a]/[b]}|", {"bas"}, "{[a]/[b|]}"},
    {"FractionApresUnFacteur", "2|{[a]/[b]}", {"haut"}, "2*{[|a]/[b]}"},
    {"FractionAvantUnFacteur", "{[a]/[b]}|x", {"bas"}, "{[a]/[b|]}x"},
    {"LigneSuivanteDUnSysteme", "x=1| et y=2", {"bas"}, "x=1 et y=2|"},
    {"LignePrecedenteDUnSysteme", "x=1 et y=2|", {"haut"}, "x=1| et y=2"},
    {"MonterALExposant", "x{@^[2]}|", {"haut"}, "x{@^[2|]}"},
    {"DeLaBaseALExposant", "x|{@^[2]}", {"haut"}, "x{@^[|2]}"},
    {"DeLExposantALaBase", "x{@^[|2]}", {"bas"}, "x|{@^[2]}"},
    {"SortirDeLExposant", "x{@^[2|]}", {"bas"}, "x{@^[2]}|"},
    {"VersUnDenominateurVide", "{[a|]/[?]}", {"bas"}, "{[a]/[|]}"},
    {"SelectionPuisHaut", "{[a]/[b+c]}", {"selection:(1 1)", "haut"}, "{[a|]/[b+c]}"},
    {"RienAuDessous", "a+b|", {"bas"}, "refus: bas, rien au-dessous"},
};
// Instantiates the movement rows under the Deplacements prefix.
INSTANTIATE_TEST_SUITE_P(Deplacements, Commandes, testing::ValuesIn(kDeplacements), Nom);

// "coller:" pastes an expression at the cursor or over the selection and selects what was pasted.
// "autrement" redoes the last paste with another operator, and is refused when nothing was pasted.
const Cas kCollages[] = {
    {"ApresUneSomme", "a+b|", {"coller:x"}, "a+b+x|\tsélection (2)"},
    {"Autrement", "a+b|", {"coller:x", "autrement"}, "a+bx|\tsélection (1 1)"},
    {"SurUneSelection", "a+b", {"selection:(1)", "coller:x+y"}, "a+x+y|\tsélection ((m 1 2))"},
    {"RienAChanger", "a+b|", {"autrement"}, "refus: changerCollage, pas de collage à changer"},
    {"ConditionApresUneEquation", "x=1|", {"coller:y=2"}, "x=1 et y=2|\tsélection (1)"},
    {"ConditionAutrement", "x=1|", {"coller:y=2", "autrement"}, "x=1 ou y=2|\tsélection (1)"},
    {"ChiffreApresUnNombre", "12|", {"coller:3"}, "123|\tsélection (2)"},
    // In a number the text pasted is typed.
    {"DansLaPartieEntiereDUnDecimal", "a+?,?b", {"curseur:(1 0 0 dedans)", "coller:x"}, "a+x|,?b"},
    {"SurLaPartieEntiereDUnDecimal", "a+2,5b", {"selection:(1 0 0)", "coller:7"}, "a+7|,5b"},
};
// Instantiates the paste rows under the Collages prefix.
INSTANTIATE_TEST_SUITE_P(Collages, Commandes, testing::ValuesIn(kCollages), Nom);

using DiesesEtCommandes = test::TestEdition;

// Per these rows, a "(#" and a "#)" in the same argument become a normal pair; the innermost pair
// joins first, so "(#a(#b#)" keeps its outer "(#". Marks in different fraction slots are not
// joined, and a '#' inside a string literal is left alone. A '#' next to no bracket raises an
// error.
TEST_F(DiesesEtCommandes, PairesDeParenthesesSansPartenaire) {
    EXPECT_EQ(majDesDieses("(#a+b#)|"), "(a+b)|");
    EXPECT_EQ(majDesDieses("(#a(#b#)"), "(#a(b)");
    EXPECT_EQ(majDesDieses("(#a#)+(#b#)"), "(a)+(b)");
    EXPECT_EQ(majDesDieses("{[(#a]/[b#)]}"), "{[(#a]/[b#)]}");
    EXPECT_EQ(majDesDieses("a+\"#\"+(#b"), "a+\"#\"+(#b");
    try {
        majDesDieses("(#a#b");
        FAIL();
    } catch (const erreur_gene& e) {
        // The message is compared in Cp1252, so the expected text goes through the _cp literal.
        EXPECT_EQ(e.Message(), std::string("majDesDieses, # en 1DS sans parenthèse"_cp));
    }
}

TEST_F(DiesesEtCommandes, CommandeInconnueEtCurseurIncorrect) {
    // The literal is passed without test::Cp; it is plain ASCII, so it needs no conversion.
    const EtatEdition etat = EtatInitial("a+b|");
    EXPECT_THROW(AppliquerCommande(etat, "sauter"), erreur_gene);
    try {
        // The command's syntax is valid, but index 5 does not exist in a+b, so the error is
        // "curseur incorrect" and not an unknown command.
        AppliquerCommande(etat, "curseur:(5 devant)");
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "curseur incorrect");
    }
}

TEST_F(DiesesEtCommandes, ArgumentsDansLeTexte) {
    // Character offsets in "x+{[a]/[b]}": '{' is at 2, argument 0 ('a') starts at 4, and argument
    // 1 ('b') at 8. indiceArgPpalOuSnd with false or true gives the same offsets here.
    const std::string fraction = "x+{[a]/[b]}";
    EXPECT_EQ(indiceDebutArgument(fraction, 2, 0), 4u);
    EXPECT_EQ(indiceDebutArgument(fraction, 2, 1), 8u);
    EXPECT_EQ(indiceArgPpalOuSnd(fraction, 2, false), 4u);
    EXPECT_EQ(indiceArgPpalOuSnd(fraction, 2, true), 8u);
    // In "x{@^[2]}", the block opens at 1; argument 0 starts at 2 on '@', and argument 1, the
    // exponent '2', starts at 5, which is also the second argument.
    const std::string puissance = "x{@^[2]}";
    EXPECT_EQ(indiceDebutArgument(puissance, 1, 0), 2u);
    EXPECT_EQ(indiceDebutArgument(puissance, 1, 1), 5u);
    EXPECT_EQ(indiceArgPpalOuSnd(puissance, 1, true), 5u);
}

}  // namespace
}  // namespace quorvin
