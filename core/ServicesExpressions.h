// What the object core asks of the expression layer: filled by the
// expression layer's set-up (expressions/Exps.h, InitialiserExpressions).
// The table and its conventions are described in core/Services.h.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/Services.h"

namespace quorvin {

class Alo;

struct ServicesExpressions {
    // The general order (Inf): the atom that an expression leaf stands for
    // (x itself when x is no leaf), and the order of two expressions that are
    // not both whole numbers.
    Service<const Alo*(const Alo* x)> atomeDeFeuille{"ServicesExpressions.atomeDeFeuille"};
    Service<bool(const Alo* a, const Alo* b)> infExpressions{"ServicesExpressions.infExpressions"};
    // The name of a variable leaf, for EstVariable; false when x is no such
    // leaf.
    Service<bool(const Alo* x, std::string& nom)> nomDeVariable{"ServicesExpressions.nomDeVariable"};
    // The digit leaves 0 to 9, the arguments of a whole number.
    Service<Alo*(int chiffre)> feuilleChiffre{"ServicesExpressions.feuilleChiffre"};
    // The error value: the expression leaf of the boolean `erreur`, which is
    // also the algebra's failure value.
    Service<Alo*()> valeurErreur{"ServicesExpressions.valeurErreur"};
    // The text between "<<" and ">>" read as a formula, once the reading
    // switch is on.
    Service<Alo*(const std::string& texte)> lireFormule{"ServicesExpressions.lireFormule"};
    // The expression purge at a threshold, and the live nodes of the memory
    // report: per class (0, 1, 2 and n arguments), and the display boxes.
    Service<void(int16_t seuil)> purger{"ServicesExpressions.purger"};
    Service<int64_t(int classe)> compteurNoeuds{"ServicesExpressions.compteurNoeuds"};
    Service<int64_t()> compteurBoites{"ServicesExpressions.compteurBoites"};

    auto Tous() const {
        return std::tie(atomeDeFeuille, infExpressions, nomDeVariable, feuilleChiffre, valeurErreur, lireFormule,
                        purger, compteurNoeuds, compteurBoites);
    }
};

constinit inline ServicesExpressions servicesExpressions;

}  // namespace quorvin
