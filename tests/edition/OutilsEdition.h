// What the editing tests share: formulas read from their typed text,
// positions read from the notation, and their texts.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Alos.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin::test {

using TestEdition = TestOperateursReels;

// The formula of a typed text (its cursor mark, if any, ignored).
Alo* F(std::string_view texte);
// The cursor of a typed text ("a+b|"), as the editor keeps it (lowered).
Alo* C(std::string_view texte);
// A position written in the notation: "(1 (m 0 2))", "rien", "()".
Alo* P(std::string_view texte);
// The notation text of a position ("()" for the whole expression).
std::string T(Alo* position);
// The grouped form of a formula with "|" at the cursor.
std::string AvecCurseur(Alo* e, Alo* curseur);

// A row of a table: a formula, one or two positions or texts, and what the
// operation under test gives.
struct Cas {
    const char* nom;
    const char* formule;
    const char* p;
    const char* q;
    const char* attendu;
};
// Checks each row: the text the function gives, or "erreur: " and the
// message of the error it raises.
void VerifierCas(std::initializer_list<Cas> cas, const std::function<std::string(const Cas&)>& resultat);

}  // namespace quorvin::test
