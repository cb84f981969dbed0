/*
 * Sets up the expression engine once from the algebra data directory and adds operators read from
 * literal descriptions, then gives tests short ways to build variables and nodes, convert UTF-8
 * text to Windows-1252 and print grouped forms. The setup must run before any of the other
 * helpers, because they rely on the operators it defines.
 */
#include "tests/expressions/OperateursReels.h"

#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

namespace {

// Each entry is a text read by LireTexte and passed to DefinirOperateur; the last one has arity -1
// and gives no printed form.
constexpr std::string_view kOperateursDesTests[] = {
    "{[nom sinus] [arite 1] [priorite 13] [lu \"sin\"] [prefixe \"sin\"] [typesinus vrai] "
    "[type_argument numerique] [type_resultat reel]}",
    "{[nom logarithme] [arite 1] [priorite 14] [lu \"ln\"] [prefixe \"ln\"] [forme_2D bloc] "
    "[forme_2D_absorption droite] [type_argument numerique] [type_resultat reel]}",
    "{[nom indice] [arite 2] [priorite 16] [lu \"$\"] [infixe \"$\"] [forme_2D bloc] "
    "[forme_2D_absorption droite] [type_argument numerique] [type_resultat idem]}",
    "{[nom factorielle] [arite 1] [priorite 17] [lu \"!\"] [postfixe \"!\"] [type_argument numerique] "
    "[type_resultat idem]}",
    "{[nom sansValeur] [arite -1] [priorite 30] [lu \"%\"]}",
};

}  // namespace

void OperateursReels() {
    // The static local runs the lambda only on the first call, so later fixtures reuse the same
    // operators without defining them again.
    static const bool pret = [] {
        MoteurPret(QV_DONNEES_SOURCE "/algebre");
        // Creation levels stay permanent only while this object lives, so the operators defined in
        // the loop are made permanent.
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        for (std::string_view litteral : kOperateursDesTests) DefinirOperateur(LireTexte(litteral));
        return true;
    }();
    (void)pret;
}

Alo* Var(std::string_view nom) { return CreerVariable(nom); }

Alo* Noeud(std::string_view op, std::initializer_list<Alo*> arguments, Alo* infos) {
    ConstructeurListe l;
    for (Alo* a : arguments) l.Ajouter(a);
    return CreerExp(Symbole(op), infos, l.Resultat());
}

std::string Cp(std::string_view utf8) { return Utf8VersCp1252(utf8); }

std::string Groupe(Alo* e) { return ExpToStrGroupe(e); }

std::string GroupeEchange(Alo* e) {
    // Interchange printing holds only for this call; the previous mode returns when echange goes
    // out of scope.
    Temporaire echange(impressionEchange, true);
    return ExpToStrGroupe(e);
}

}  // namespace quorvin::test
