/*
 * Rewrites the items of an old exercise list in place, dispatching on each item's `Type` field. A
 * formal exercise only gets its new type. A modelling item is replaced by a freshly built problem
 * object. Any other item has its sections renamed field by field. `Retirer` clears an old field
 * and returns its value, so that the value can be stored under its new name. An `erreur_gene`
 * raised by a check ends the walk with false, and the items before it stay converted.
 */
#include "document/ConversionListe.h"

#include "document/ListeExercices.h"
#include "document/SymbolesListe.h"
#include "document/TexteFormules.h"
#include "core/Base.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// The value is copied as it is, null included, under the same field name.
void Copier(Alo* source, objet* cible, symbole* champ) { put_prop(cible, get_prop(source, champ), champ); }

// Takes the value of `ancien` away from the record.
Alo* Retirer(Alo* item, symbole* ancien) {
    Alo* v = get_prop(item, ancien);
    // The record is written only when the old field held a value.
    if (v != nullptr) put_prop(item, nullptr, ancien);
    return v;
}

objet* SectionTitree(std::string_view titre) {
    objet* section = NouvelleSection();
    put_prop(section, Chaine(titre), sym::TitreSection);
    return section;
}

objet* ProblemeDeModelisation(Alo* item) {
    objet* probleme = NouvelObjet();
    put_prop(probleme, sym::Probleme, sym::Type);
    Copier(item, probleme, sym::titre);
    Copier(item, probleme, sym::MotsCles);

    objet* premiere = SectionTitree("1.");
    // The section's statement is the old text, two line ends, then the first instruction.
    // `TexteAvecFormules` turns this combined text into the stored value.
    const std::string enonce = TexteDeChamp(get_prop(item, sym::texte)) + std::string(kFinDeLigne) +
                               std::string(kFinDeLigne) + TexteDeChamp(get_prop(item, sym::consigne1));
    put_prop(premiere, TexteAvecFormules(enonce), sym::texte);
    put_prop(premiere, get_prop(item, sym::expression), sym::ExprProf);
    Copier(item, premiere, sym::comparaison);
    ConstructeurListe sections;
    sections.Ajouter(premiere);

    Alo* consigne2 = get_prop(item, sym::consigne2);
    // A second section is built only when the item has both a second instruction and a problem
    // type.
    if (consigne2 != nullptr && get_prop(item, sym::TypeProbleme) != nullptr) {
        objet* seconde = SectionTitree("2.");
        put_prop(seconde, consigne2, sym::texte);
        put_prop(seconde, sym::oui, sym::RecopieReponsePrecedente);
        Copier(item, seconde, sym::TypeProbleme);
        sections.Ajouter(seconde);
    }
    put_prop(probleme, sections.Resultat(), sym::Sections);
    return probleme;
}

// Raises unless x is a record.
void VerifierEnregistrement(Alo* x) {
    if (!EstEnregistrement(x)) LeverErreurAvec("ConvertirAnciensExercices, ce n'est pas un enregistrement", x);
}

void ConvertirSection(Alo* section) {
    VerifierEnregistrement(section);
    put_prop(section, sym::Section, sym::Type);
    Alo* titre = Retirer(section, sym::titre);
    // The old title is used only when the section has no `TitreSection` yet.
    if (get_prop(section, sym::TitreSection) == nullptr) put_prop(section, titre, sym::TitreSection);
    Alo* brouillon = Retirer(section, lst::ConsigneBrouillon());
    Alo* reponse = Retirer(section, lst::ExprReponse());
    // When a section starts from the previous answer, the old answer becomes the student's
    // starting expression, no expected answer remains, and the rough-work instruction becomes the
    // instruction. Otherwise the old answer is what is expected.
    if (get_prop(section, sym::RecopieReponsePrecedente) != nullptr) {
        put_prop(section, reponse, sym::ExprEleve);
        put_prop(section, nullptr, sym::ExprProf);
        put_prop(section, brouillon, sym::consigne);
    } else {
        put_prop(section, reponse, sym::ExprProf);
    }
    // A rough-work expression, when present, becomes the starting expression (even over the one
    // set just above) with the rough-work instruction, and `visible` is cleared. Without one, an
    // old answer title becomes the prompt.
    if (Alo* depart = Retirer(section, lst::ExprBrouillon())) {
        put_prop(section, depart, sym::ExprEleve);
        put_prop(section, brouillon, sym::consigne);
        put_prop(section, nullptr, sym::visible);
    } else if (Alo* invite = Retirer(section, sym::TitreReponse)) {
        put_prop(section, invite, sym::PreInvite);
    }
}

void ConvertirProbleme(Alo* item) {
    liste* sections = EnListe(Retirer(item, sym::Exercices), "ConvertirAnciensExercices");
    // The old `Exercices` list is moved under `Sections`, and each of its records is converted in
    // its own cell.
    put_prop(item, sections, sym::Sections);
    for (liste* c = sections; c != nullptr; c = c->reste) ConvertirSection(c->premier);
}

}  // namespace

bool ConvertirAnciensExercices(liste* items) {
    try {
        for (liste* c = items; c != nullptr; c = c->reste) {
            Alo* item = c->premier;
            VerifierEnregistrement(item);
            Alo* type = get_prop(item, sym::Type);
            // The type symbols are compared by identity.
            if (type == lst::ExerciceFormel()) put_prop(item, sym::exercice, sym::Type);
            else if (type == lst::Modelisation()) ModifierPremier(c, ProblemeDeModelisation(item));
            else ConvertirProbleme(item);
        }
        return true;
    } catch (const erreur_gene&) {
        return false;
    }
}

}  // namespace quorvin
