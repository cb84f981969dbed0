// The learner levels attached to knowledge.
//
// Objects carry their levels in two objects keyed by ECR names (ECR1,
// ECR2 …, one per kind of learner): `NiveauMaitrise`, the mastery the
// learner needs ({[ECR1 Moyen] [ECR2 Bien]}), and `NiveauAbstraction`, how
// abstract the knowledge is for that learner. Rules also carry
// `CoutCalcul`, their cost. The values come from three scales, weakest
// first: abstraction (TresFin … TresAbstrait), mastery (TresFaible …
// TresBien) and strength (TresFaible … TresFort).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvin {

class Alo;
class liste;

struct EchellesNiveaux {
    liste* abstraction = nullptr;
    liste* maitrise = nullptr;
    liste* force = nullptr;
    liste* abstractionInverse = nullptr;
    liste* maitriseInverse = nullptr;
    liste* forceInverse = nullptr;
};

// Builds the three scales and their reversed copies, permanent.
void ConstruireEchelles();
const EchellesNiveaux& Echelles();

// The display text of a level symbol ("TresFin": "Très fin" …), which the
// program stores among its language texts at start-up.
struct TexteNiveau {
    std::string_view niveau;
    std::string_view texte;
};
std::span<const TexteNiveau> TextesNiveaux();

// The names used as keys of the level objects of every object reachable
// from `superClasse` through `instances`, sorted; the first becomes the
// current ECR (none without any).
void CollecterNomsECR();
// 3 when the current ECR is ECR3, 2 when it is ECR2, otherwise 1.
int32_t NumeroCompagnon();

// The defaults after a project is loaded, over `racine` and its instances,
// for each ECR name E:
//   1. a mastery `?` becomes Moyen;
//   2. without a mastery the abstraction is removed; with one, a missing
//      abstraction becomes PeuAbstrait and `Normal` becomes PeuAbstrait;
//   3. a rule (`si`, `alors` or `reecriture`) with a mastery gets the cost
//      Moyen when it has none; any other object loses its cost;
//   4. an object with instances is done once its instances are;
//   5. a leaf's mastery and abstraction are copied up its `sorteDe` chain,
//      below `superClasse`, into the classes that lack them.
void AppliquerNiveauxParDefaut(Alo* racine);

}  // namespace quorvin
