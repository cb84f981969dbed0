// Formulas in the text notation: written between "<<" and ">>" in their
// grouped form with the interchange texts, read back by the linear reader in
// interchange mode.
#pragma once

#include <string>

namespace quorvin {

class Alo;

// The text of an expression in a value's text: its grouped form; when
// `echange` (a notation file is written), with the interchange texts between
// "<<" and ">>". A formula whose text would not read back as itself (a
// character below 32, a ">>" that would end it early, a text the reader
// reads as another formula, as it does for the failure value or a variable
// of several letters) is refused: erreur_gene, "impossible d'écrire la
// formule, …".
void ImprimerPourNotation(Alo* e, bool echange, std::string& texte);

// Whether the formula read back stands for the one written: the same node;
// where nodes are never shared (worksheet structures), a node of the same
// class, operator, information and arguments, compared the same way.
bool MemeFormule(Alo* relue, Alo* ecrite);

// The expression reader that the notation hands the text between "<<" and
// ">>" to, once its reading switch is on (ServicesExpressions.lireFormule).
Alo* LireExpNotation(const std::string& texte);

}  // namespace quorvin
