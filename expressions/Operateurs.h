// Operator descriptions.
//
// An operator is a symbol whose property list is its description, a frame
// object: arity, priority, reading and display texts, value types, layout.
// A few are built into the program; the others come from the operator file
// read at start-up. Nothing about a particular operator's texts or layout is
// fixed in the program: everything reads the descriptions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Objets.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

class symbole;

// The arity of an n-ary operator.
inline constexpr int32_t kAriteN = 99;

// Validates a description, installs it on its `nom` symbol and appends the
// symbol to the operator table. Raises "### Opérateur mal défini : …".
symbole* DefinirOperateur(Alo* description);
// The built-in atomic kinds (chiffre, bool, var, TexteAlg).
void DefinirOperateursAtomiques();
// The built-in brackets (marqueDebut, parenthese, accolade, crochet).
void DefinirOperateursParentheses();
// Reads the operator file: hierarchies and operator descriptions in order.
// Any failure stops the loading and raises erreur_gene whose text begins
// with the language text of "Erreur_fichier".
void ChargerOperateurs(std::string_view chemin);

// Every defined operator, in definition order.
const std::vector<symbole*>& TableOperateurs();
// Forgets the operators defined after the first `nombre` ones, for a
// knowledge load that is undone (the descriptions are the loader's to put
// back).
void OublierOperateursApres(std::size_t nombre);
// How many times operators were defined or forgotten.
inline uint64_t definitionsEtOublisOperateurs = 0;
// Changes whenever an operator is defined or forgotten or a description
// changes: what is derived from the descriptions (the summaries below, the
// lexical tables) is rebuilt when it differs from the version it was built
// from.
inline uint64_t VersionOperateurs() {
    // Each term only grows: their sum changes whenever one of them does.
    return changementsObserves + definitionsEtOublisOperateurs;
}
// Marks the description of `operateur` as one whose changes advance the
// version.
void SuivreDescription(Alo* operateur);

// What the node constructor and the printer read of an operator, kept once
// per operator (rebuilt when the version of the operators changes).
struct ResumeOperateur {
    int32_t arite = kAriteN;
    int32_t priorite = 0;
    Alo* positionnement = nullptr;
    bool bloc = false;
    Alo* absorption = nullptr;
    bool blocSansBord = false;
    bool nonUnique = false;
    // What the linear reader reads.
    bool prefixe = false;    // written before its argument ("sin")
    bool typeSinus = false;  // takes the leading factors of a product
    // What the checks of a new node read.
    Alo* typesArguments = nullptr;  // type_argument
    Alo* typesResultat = nullptr;   // type_resultat
    Alo* contraintes = nullptr;     // constraintes_arguments
};
// Reads the summary and keeps it on an operator symbol.
const ResumeOperateur& LireResume(Alo* operateur);
// The summary kept on the symbol when it is of the operators' version.
inline const ResumeOperateur& Resume(Alo* operateur) {
    if (EstSymbole(operateur)) {
        const symbole* s = static_cast<const symbole*>(operateur);
        if (s->resumeOperateur != nullptr && s->versionResume == VersionOperateurs()) return *s->resumeOperateur;
    }
    return LireResume(operateur);
}

// The accessors accept an operator or an expression (whose operator is read,
// through a cursor marker to the marked sub-expression).
Alo* OperateurDeValeur(Alo* x);
inline Alo* OperateurDe(Alo* x) {
    // An operator symbol, the usual case on the hot paths, is its own.
    if (x != nullptr && x->genre() == Genre::symbole) return x;
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && e->FOperateur != op::curseur ? e->FOperateur : OperateurDeValeur(x);
}
inline int32_t Arite(Alo* x) { return Resume(OperateurDe(x)).arite; }
inline int32_t Priorite(Alo* x) { return Resume(OperateurDe(x)).priorite; }
inline Alo* Positionnement(Alo* x) { return Resume(OperateurDe(x)).positionnement; }
inline bool EstBloc(Alo* x) { return Resume(OperateurDe(x)).bloc; }
inline Alo* AbsorptionBloc(Alo* x) { return Resume(OperateurDe(x)).absorption; }
// 100 for brackets and blocks without absorption, else the priority.
int32_t PrioriteParenthesage(Alo* x);
// The description field `champ` of the operator of x.
Alo* ChampOperateur(Alo* x, symbole* champ);

}  // namespace quorvin
