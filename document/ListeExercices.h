// Exercise lists in memory: the list object and its three item records, all
// frame objects keyed by symbols (a property set to null is absent).
//
//   list      [Type ListeExercices] [Auteur s] [Email s] [ModeExecution test|Entrainement]
//             [DureeDuTest seconds] [Exercices (items)] and, when the list carries its own
//             preferences, [nom ParametresExercices] [sorteDe SuperClass]
//   exercise  [Type exercice] [consigne s] [TypeProbleme t] [expression e] [MotsCles s]
//   problem   [Type Probleme] [titre s] [MotsCles s] [Sections (sections)]
//   section   [Type Section] [TitreSection s] [texte T] [consigne T] [TypeProbleme t]
//             [ExprEleve e] [ExprProf e] [ExprSchema e] [PreInvite T] [PostInvite T]
//             [comparaison c] [RecopieReponsePrecedente oui]
//
// s is a string trimmed of blanks, e an expression, T a text with formulas
// (TexteFormules.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class liste;
class objet;
class symbole;

// The version of the files this program writes.
inline constexpr int32_t kVersionListe = 3;

// The version of the last file header read that had a version field; 0
// until one is read. Steps are shown the older way while it is below 3.
inline int32_t VersionEnCours = 0;

objet* NouvelleListe();
objet* NouvelExercice();
// A problem starts with one empty section.
objet* NouveauProbleme();
objet* NouvelleSection();

// An anonymous frame object: what every record is (a symbol with
// properties is not one).
bool EstEnregistrement(const Alo* x);
bool EstExercice(Alo* item);
bool EstProbleme(Alo* item);

// `exercice` when every item is an exercise (so for no item), `Probleme`
// when every item is a problem, `mixte` otherwise.
symbole* SorteListe(const liste* items);
// The first line of a list file: ";ListeExercices;3;" + sort + ";".
std::string EnteteListe(const symbole* sorte);

// What the list window shows of the list object.
struct ChampsListe {
    std::string auteur;
    std::string email;
    symbole* mode = nullptr;  // test, Entrainement, or null
    int32_t minutes = 0;      // the test's duration
};
ChampsListe ChampsDe(Alo* liste);
// Author and e-mail trimmed, the mode (absent when null), the duration in
// seconds.
void ReporterChamps(objet* liste, const ChampsListe& champs);

}  // namespace quorvin
