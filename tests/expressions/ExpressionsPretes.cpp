#include "tests/expressions/ExpressionsPretes.h"

#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

namespace {

constexpr std::string_view kOperateurs[] = {
    "{[nom egal] [arite 2] [priorite 5] [lu \"=\"] [infixe \"=\"] [type_argument quelconque] "
    "[type_resultat booleen] [relationnel vrai]}",
    "{[nom et] [arite n] [priorite 3] [lu \"&\"] [infixe \" et \"] [infixeInter \" and \"] "
    "[type_argument booleen] [type_resultat booleen]}",
    "{[nom plus] [arite n] [priorite 10] [lu \"+\"] [infixe \"+\"] [type_argument numerique] "
    "[type_resultat idem]}",
    "{[nom moins] [arite 1] [priorite 12] [lu \"-\"] [prefixe \"-\"] [type_argument numerique] "
    "[type_resultat idem]}",
    "{[nom multiplier] [arite n] [priorite 20] [lu \"*\"] [infixe \"*\"] [type_argument numerique] "
    "[type_resultat idem]}",
    "{[nom multiplierImplicite] [arite n] [priorite 20] [infixe \"\"]}",
    "{[nom diviser] [arite 2] [priorite 22] [lu \"/\"] [infixe \"/\"] [forme_2D bloc] "
    "[type_argument numerique] [type_resultat idem] [constraintes_arguments ((1 sans_variable bleu))]}",
    "{[nom puissance] [arite 2] [priorite 25] [lu \"^\"] [infixe \"^\"] [forme_2D bloc] "
    "[forme_2D_absorption gauche] [type_argument numerique] [type_resultat idem]}",
    "{[nom racine] [arite 1] [priorite 24] [lu \"sqrt\"] [prefixe \"sqrt\"] [forme_2D bloc] "
    "[bloc_sans_bord vrai] [type_argument numerique] [type_resultat reel]}",
    "{[nom nat] [arite n] [priorite 30] [infixe \"\"] [type_argument naturel] [type_resultat naturel]}",
    "{[nom Dec] [arite 2] [priorite 28] [lu \".\"] [infixe \".\"] [type_argument naturel] "
    "[type_resultat decimal]}",
    "{[nom curseur] [arite 1] [priorite 0] [prefixe \"\"] [postfixe \"\"] [type_argument quelconque] "
    "[type_resultat idem]}",
    "{[nom selection] [arite 1] [priorite 0] [prefixe \"\"] [postfixe \"\"] [type_argument quelconque] "
    "[type_resultat idem]}",
    "{[nom etape] [arite n] [priorite 1] [infixe \" ; \"] [nonUnique vrai] [forme_2D bloc]}",
    "{[nom essais] [arite n] [priorite 1] [infixe \" | \"] [nonUnique vrai] [forme_2D bloc]}",
    "{[nom vrai] [sorteDe bool] [arite 0] [hcode 1] [priorite 30] [lu \"vrai\"] [prefixe \"vrai\"] "
    "[prefixeInter \"true\"]}",
};

}  // namespace

void ExpressionsPretes() {
    static const bool pret = [] {
        NoyauPret();
        InitialiserExpressions();
        NiveauxCreationTemporaires permanents(kNiveauxPermanents);
        for (std::string_view litteral : kOperateurs) DefinirOperateur(LireTexte(litteral));
        return true;
    }();
    (void)pret;
}

Alo* V(std::string_view nom) { return CreerVariable(nom); }

Alo* E(Alo* operateur, std::initializer_list<Alo*> arguments, Alo* infos) {
    ConstructeurListe l;
    for (Alo* a : arguments) l.Ajouter(a);
    return CreerExp(operateur, infos, l.Resultat());
}

}  // namespace quorvin::test
