// The texts of small exercise lists written in tests: items and whole files.
#pragma once

#include <string>

namespace quorvin::test {

inline std::string Exercice(const std::string& consigne) {
    return "{[Type exercice] [consigne \"" + consigne + "\"] [expression <<2x+1>>]}";
}

// A problem named `titre` with sections titre1, titre2...; with `avecExprProf`, section k
// carries the teacher's expression x=k.
inline std::string Probleme(const std::string& titre, int sections, bool avecExprProf = false) {
    std::string texte = "{[Type Probleme] [titre \"" + titre + "\"] [Sections (";
    for (int k = 1; k <= sections; ++k) {
        texte += "{[Type Section] [TitreSection \"" + titre + std::to_string(k) + "\"]";
        if (avecExprProf) texte += " [ExprProf <<x=" + std::to_string(k) + ">>]";
        texte += "}";
    }
    return texte + ")]}";
}

// A list file: its header, then the list of `items`.
inline std::string FichierListe(const std::string& items, const std::string& entete = ";ListeExercices;3;mixte;") {
    return entete + "\r\n{[Type ListeExercices] [Auteur \"Mme Durand\"] [Exercices (" + items + ")]}\r\n";
}

}  // namespace quorvin::test
