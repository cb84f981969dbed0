/*
 * Draws random formulas of school algebra from a seeded mt19937, and lists the cursor positions of
 * a formula. Formule picks one relation, a system of two or three relations joined by et, or a
 * bare term. Terme gives a leaf at depth zero, or one time in four; otherwise Operation builds a
 * node whose arguments are terms one level shallower. Every draw goes through Tirer, so the same
 * seed always gives the same sequence of formulas. PositionsCurseur walks the tree depth first and
 * builds one path per position.
 */
#include "tests/expressions/GenerateurExpressions.h"

#include <string>
#include <string_view>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin::test {

namespace {

// A bare term starts at depth 4 and the sides of a relation start at 3, so a term nests at most
// four operations.
constexpr int kProfondeur = 4;

// Letters that no operator word can be spelt with.
constexpr std::string_view kLettres = "abxyz";

// Text leaves, the empty one among them, built with TexteAlgebrique.
const std::string_view kTextes[] = {
    "ab", "", " ", "dit \"oui\"", "a>>b", ">", ">>>", "x\\>y", "\\", "a;b", "|", "<<", "{@", "x²",
};

Alo* Construire(Alo* op, const std::vector<Alo*>& arguments, Alo* infos = nullptr) {
    ConstructeurListe l;
    for (Alo* a : arguments) l.Ajouter(a);
    return CreerExp(op, infos, l.Resultat());
}

// chemin holds the integer steps down to e; each position is that path followed by its kind,
// devant or derriere, and dedans for a placeholder.
void Parcourir(Alo* e, std::vector<Alo*>& chemin, std::vector<Alo*>& positions) {
    auto ajouter = [&](Alo* sorte) {
        ConstructeurListe p;
        for (Alo* pas : chemin) p.Ajouter(pas);
        p.Ajouter(sorte);
        positions.push_back(p.Resultat());
    };
    ajouter(sym::devant);
    ajouter(sym::derriere);
    if (e == CreerVariable("?")) ajouter(sym::dedans);
    const ExpNonEnt* n = CommeExp(e);
    // Zeroary nodes and single integers 0 to 9 are not descended into; every other node adds the
    // positions of its arguments, which puts positions between the digits of a digit string.
    if (n != nullptr && n->Classe() == ClasseExp::zeroaire) return;
    if (EstEntier(e) && ValeurEntiere(e) >= 0 && ValeurEntiere(e) < 10) return;
    int32_t i = 0;
    for (Alo* a = e->Arguments(); EstListe(a); a = Reste(a), ++i) {
        chemin.push_back(Entier(i));
        Parcourir(Premier(a), chemin, positions);
        chemin.pop_back();
    }
}

}  // namespace

std::vector<Alo*> PositionsCurseur(Alo* e) {
    std::vector<Alo*> chemin;
    std::vector<Alo*> positions;
    Parcourir(e, chemin, positions);
    return positions;
}

Alo* GenerateurExpressions::Position(Alo* e) {
    const std::vector<Alo*> positions = PositionsCurseur(e);
    // The list is never empty, because the root alone gives devant and derriere.
    return positions[Tirer(static_cast<uint32_t>(positions.size()))];
}

Alo* GenerateurExpressions::Formule() {
    switch (Tirer(4)) {
        case 0: return Relation();
        case 1: {
            std::vector<Alo*> relations;
            // n is 2 or 3.
            for (uint32_t i = 0, n = 2 + Tirer(2); i < n; ++i) relations.push_back(Relation());
            return Construire(op::et, relations);
        }
        default: return Terme(kProfondeur);
    }
}

Alo* GenerateurExpressions::Relation() {
    symbole* const relations[] = {op::egal, op::different, op::inferieur, op::inferieurOuEgal, op::superieur,
                                  op::superieurOuEgal};
    return Construire(relations[Tirer(6)], {Terme(kProfondeur - 1), Terme(kProfondeur - 1)});
}

Alo* GenerateurExpressions::Terme(int profondeur) {
    if (profondeur == 0 || Tirer(4) == 0) return Feuille();
    return Operation(profondeur - 1);
}

Alo* GenerateurExpressions::Operation(int profondeur) {
    switch (Tirer(9)) {
        case 0: {
            std::vector<Alo*> termes;
            // Between 2 and 4 terms, each of them wrapped in a minus one time in three.
            for (uint32_t i = 0, n = 2 + Tirer(3); i < n; ++i)
                termes.push_back(Tirer(3) == 0 ? Construire(op::moins, {Terme(profondeur)}) : Terme(profondeur));
            return Construire(op::plus, termes);
        }
        case 1: {
            std::vector<Alo*> facteurs;
            ConstructeurListe signes;
            for (uint32_t i = 0, n = 2 + Tirer(2); i < n; ++i) {
                facteurs.push_back(Terme(profondeur));
                // The indexes of factors 1 and up each go into signes with chance one half, and
                // the list is passed as the product's infos. For example, three factors with only
                // index 2 drawn give the list (2).
                if (i > 0 && Tirer(2) == 0) signes.Ajouter(Entier(i));
            }
            return Construire(op::multiplier, facteurs, signes.Resultat());
        }
        case 2: return Construire(op::moins, {Terme(profondeur)});
        case 3: return Construire(op::diviser, {Terme(profondeur), Terme(profondeur)});
        case 4: return Construire(op::deuxpoints, {Terme(profondeur), Terme(profondeur)});
        case 5: return Construire(op::puissance, {Terme(profondeur), Terme(profondeur)});
        case 6: return Construire(op::racine, {Terme(profondeur)});
        case 7: return Construire(op::parenthese, {Terme(profondeur)});
        // Case 8: a term times a ":" quotient of two leaves.
        default: return Construire(op::multiplier, {Terme(profondeur), Construire(op::deuxpoints, {Feuille(), Feuille()})});
    }
}

Alo* GenerateurExpressions::Nombre(uint32_t chiffres, bool zeroEnTete) {
    ConstructeurListe l;
    for (uint32_t i = 0; i < chiffres; ++i)
        l.Ajouter(Chiffre(i == 0 && zeroEnTete ? 0 : static_cast<int>(Tirer(10))));
    return CreerExp(op::nat, nullptr, l.Resultat());
}

Alo* GenerateurExpressions::Feuille() {
    switch (Tirer(9)) {
        case 0:
        case 1: return CreerVariable(kLettres.substr(Tirer(static_cast<uint32_t>(kLettres.size())), 1));
        // An integer from 0 to 20.
        case 2: return Entier(Tirer(21));
        case 3: return Nombre(1 + Tirer(12), false);
        case 4: return Nombre(2 + Tirer(3), true);
        // A decimal: an integer part of 1 to 3 digits, and a decimal part of 1 to 3 digits that
        // begins with 0 half the time.
        case 5: return Construire(op::Dec, {Nombre(1 + Tirer(3), false), Nombre(1 + Tirer(3), Tirer(2) == 0)});
        case 6: return TexteAlgebrique(Cp(kTextes[Tirer(static_cast<uint32_t>(std::size(kTextes)))]));
        case 7: return CreerVariable("?");
        // A negative integer from -1 to -99.
        default: return Entier(-static_cast<int64_t>(1 + Tirer(99)));
    }
}

}  // namespace quorvin::test
