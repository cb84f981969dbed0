/*
 * Builds the two grid cells of each problem-list record by its kind, and the whole list as
 * semicolon-separated text. Small helpers read a record field as a string, or print an expression
 * field as linear text, and give an empty string when the field holds anything else. The section
 * statement goes through `TexteDeChamp`. `TexteCSV` walks the rows in order, builds each row's
 * cells with `CellulesDe`, and quotes each cell as needed.
 */
#include "document/CellulesListePb.h"

#include <algorithm>

#include "document/LignesListePb.h"
#include "reglages/Textes.h"
#include "document/TexteFormules.h"
#include "core/Base.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"

namespace quorvin {

namespace {

std::string ChampTexte(Alo* enregistrement, symbole* champ) {
    Alo* v = get_prop(enregistrement, champ);
    return EstChaine(v) ? TexteAtome(v) : std::string();
}

std::string Formule(Alo* enregistrement, symbole* champ) {
    Alo* e = get_prop(enregistrement, champ);
    return EstExpression(e) ? ExpToStr(e) : std::string();
}

// Characters below 32 (line breaks, tabs) as blanks.
std::string SurUneLigne(std::string texte) {
    // The cast to unsigned char keeps bytes of 128 and above, such as parts of multi-byte
    // characters, from reading as negative and being blanked.
    std::replace_if(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
    return texte;
}

std::string Enonce(Alo* section) {
    try {
        return TexteDeChamp(get_prop(section, sym::texte));
    } catch (const erreur_gene&) {
        return {};
    }
}

std::string TitreExercice(Alo* exercice) {
    std::string consigne = ChampTexte(exercice, sym::consigne);
    if (!consigne.empty()) return consigne;
    Alo* type = get_prop(exercice, sym::TypeProbleme);
    return EstSymbole(type) ? TexteDeCle(static_cast<symbole*>(type)) : " ";
}

std::string TitreSection(Alo* section) {
    const std::string titre = ChampTexte(section, sym::TitreSection);
    const std::string enonce = Enonce(section);
    if (titre.empty()) return enonce;
    // For a title "A" and a statement "B" the cell reads "A : B".
    return enonce.empty() ? titre : titre + " : " + enonce;
}

std::string ChampCSV(const std::string& texte) {
    // A cell with none of `;`, a double quote, CR or LF is written as it is. For example, a"b;c
    // becomes "a""b;c".
    if (texte.find_first_of(";\"\r\n") == std::string::npos) return texte;
    std::string cite = "\"";
    for (char c : texte) {
        if (c == '"') cite += '"';
        cite += c;
    }
    return cite + '"';
}

}  // namespace

CellulesLigne CellulesDe(Alo* enregistrement) {
    switch (SorteDe(enregistrement)) {
    case SorteLigne::exercice:
        return {SurUneLigne(TitreExercice(enregistrement)), Formule(enregistrement, sym::expression)};
    case SorteLigne::probleme:
        return {SurUneLigne(ChampTexte(enregistrement, sym::titre)), " "};
    case SorteLigne::section: {
        std::string depart = Formule(enregistrement, sym::ExprEleve);
        // When the starting expression is absent or is not an expression, the teacher's expected
        // expression fills the cell.
        if (depart.empty()) depart = Formule(enregistrement, sym::ExprProf);
        return {SurUneLigne(TitreSection(enregistrement)), "  " + depart};
    }
    case SorteLigne::vide:
        break;
    }
    // An empty record gives two empty cells, which `TexteCSV` writes as a line holding only ";;".
    return {};
}

std::string TexteVisible(std::string_view texte) { return std::string(texte.substr(0, kLongueurVisible)); }

std::string TexteCSV(const LignesListePb& lignes) {
    std::string texte;
    // Rows are numbered from 1 to `Nombre()`, both ends included.
    for (int r = 1; r <= lignes.Nombre(); ++r) {
        const CellulesLigne cellules = CellulesDe(lignes.Enregistrement(r));
        texte += ChampCSV(cellules.titre) + ';' + ChampCSV(cellules.expression) + ";\r\n";
    }
    return texte;
}

}  // namespace quorvin
