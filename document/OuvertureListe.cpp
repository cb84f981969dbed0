/*
 * Opens and saves exercise-list files. Opening reads the bytes and checks the header's sort. It
 * then reads the values and takes the first as the list object; when the list is marked with the
 * preference name, the values after it are its preference copies. Files of version 1 or below are
 * converted, and the items are checked afterwards. An erreur_gene raised while reading becomes an
 * `illisible` answer, with its text as the reason under the file-name message. Saving goes through
 * Ecrire, which picks the preference copies, reports the fields and writes the file; a false
 * answer or an erreur_gene there gives `echec` with its message.
 */
#include "document/OuvertureListe.h"

#include "document/ConversionListe.h"
#include "document/FichierListe.h"
#include "document/PreferencesListe.h"
#include "document/SymbolesListe.h"
#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"

namespace quorvin {

namespace {

// The reason goes on its own line after a carriage return; an empty reason leaves the message on
// one line.
std::string AvecRaison(std::string message, std::string_view raison) {
    if (!raison.empty()) {
        message += '\r';
        message += raison;
    }
    return message;
}

// The issue keeps its default `illisible`.
ListeOuverte Illisible(std::string_view fichier, std::string_view raison) {
    ListeOuverte lue;
    lue.message = AvecRaison(TexteParametre("K_Erreur_Ouverture_Fichier", TexteDeChemin(fichier)), raison);
    return lue;
}

// The list object and its items, checked to be records; raises
// erreur_gene.
objet* ObjetListe(Alo* valeur) {
    // Raised inside OuvrirContenu's try, so the message becomes the reason of the `illisible`
    // answer.
    if (!EstEnregistrement(valeur))
        LeverErreur(std::string("le fichier ne contient pas d'objet liste d'exercices"_cp));
    auto* objetListe = static_cast<objet*>(valeur);
    // Only the items' being records is checked here; their kinds are checked by VerifierItems,
    // after any conversion.
    for (liste* c = EnListe(get_prop(objetListe, sym::Exercices), "OuvrirListe"); c != nullptr; c = c->reste)
        if (!EstEnregistrement(c->premier)) LeverErreurAvec("OuvrirListe, ce n'est pas un exercice", c->premier);
    return objetListe;
}

constexpr std::size_t kLongueurCitee = 200;

// Raises `message` followed by the notation text of x, strings quoted, cut
// after kLongueurCitee characters.
[[noreturn]] void Refuser(std::string message, const Alo* x) {
    // Holds `guillemets` at 1 for this scope, so the strings of the quoted value show their
    // quotes.
    Temporaire guillemetsCites(guillemets, 1);
    std::string texte = Texte(x);
    // For example, a 500-character text keeps its first 200 characters followed by "...".
    if (texte.size() > kLongueurCitee) texte = texte.substr(0, kLongueurCitee) + "...";
    LeverErreur(message + " : " + texte);
}

// Every record of a problem's `Sections` is a section; one without a `Type`
// is taken as one, as lists written without it meant.
void VerifierSections(Alo* probleme) {
    Alo* sections = get_prop(probleme, sym::Sections);
    // A problem with no `Sections` (null) passes this test and simply has no section.
    if (!EstListeOuVide(sections))
        Refuser(std::string("les sections d'un problème ne sont pas une liste"_cp), probleme);
    for (liste* c = static_cast<liste*>(sections); c != nullptr; c = c->reste) {
        Alo* section = c->premier;
        Alo* type = EstEnregistrement(section) ? get_prop(section, sym::Type) : nullptr;
        // A non-record gets a null type, which is not `Section`, so it is refused; a record whose
        // `Type` is anything else is refused too.
        if (EstEnregistrement(section) && type == nullptr) put_prop(section, sym::Section, sym::Type);
        else if (type != sym::Section) Refuser("une section du fichier n'en est pas une", section);
    }
}

// Every item is an exercise or a problem made of sections: a list holding
// anything else is refused rather than saved without it.
void VerifierItems(objet* objetListe) {
    for (liste* c = static_cast<liste*>(get_prop(objetListe, sym::Exercices)); c != nullptr; c = c->reste) {
        Alo* item = c->premier;
        // Problems are tested first, then exercises; the first item of any other kind raises and
        // stops the whole opening.
        if (EstProbleme(item)) VerifierSections(item);
        else if (!EstExercice(item))
            Refuser(std::string("un élément de la liste n'est ni un exercice ni un problème"_cp), item);
    }
}

void Convertir(objet* objetListe) {
    // Old items that cannot be converted make the file unreadable rather than partly opened.
    if (!ConvertirAnciensExercices(static_cast<liste*>(get_prop(objetListe, sym::Exercices))))
        LeverErreur(std::string("les exercices de l'ancienne version n'ont pas pu être convertis"_cp));
    if (get_prop(objetListe, sym::ModeExecution) == sym::exercice)
        put_prop(objetListe, sym::Entrainement, sym::ModeExecution);
}

// Marks the list as carrying the preferences when there are preference
// objects, reports the window's fields when given, then writes the file.
ListeEnregistree Ecrire(objet* objetListe, const liste* preferencesLues, std::string_view fichier,
                        const ChampsListe* champs) {
    ListeEnregistree resultat;
    std::string raison;
    try {
        // Preference objects present in memory win over those read from the file. The two marks
        // are set only in that case, so without such objects the list keeps the marks it was read
        // with.
        const liste* copies = CopiesPreferences();
        if (copies != nullptr) {
            put_prop(objetListe, lst::ParametresExercices(), sym::nom);
            put_prop(objetListe, lst::SuperClass(), sym::sorteDe);
        } else {
            copies = preferencesLues;
        }
        // A null `champs` (EcrireListeTelleQuelle) leaves author, e-mail, mode and duration as the
        // object holds them.
        if (champs != nullptr) ReporterChamps(objetListe, *champs);
        const liste* items = EnListe(get_prop(objetListe, sym::Exercices), "EcrireListe");
        // The header's sort is computed from the items at writing time, so it follows the list's
        // current contents.
        if (EcrireListe(EnteteListe(SorteListe(items)), objetListe, copies, fichier, raison))
            resultat.issue = IssueEnregistrement::enregistree;
    } catch (const erreur_gene& e) {
        // `raison` is filled either by EcrireListe on a false answer or here from the exception.
        raison = e.Message();
    }
    // Every path that did not reach `enregistree` gets the message, with an empty reason left out.
    if (resultat.issue != IssueEnregistrement::enregistree)
        resultat.message = MessageEnregistrementImpossible(fichier, raison);
    return resultat;
}

}  // namespace

std::string MessageEnregistrementImpossible(std::string_view fichier, std::string_view raison) {
    return AvecRaison(TexteParametre("K_Erreur_Enregistrement_Fichier", TexteDeChemin(fichier)), raison);
}

ListeOuverte OuvrirListe(std::string_view fichier) {
    std::string contenu;
    switch (LireOctetsFichier(fichier, contenu)) {
        case LectureOctets::absent:
            return Illisible(fichier, TexteDeCle("fichier_existe_pas"));
        case LectureOctets::illisible:
            return Illisible(fichier, TexteDeCle("fichier_pas_ouvert"));
        case LectureOctets::lue:
            break;
    }
    // Reading a file and reading held content share one path from here on.
    return OuvrirContenu(contenu, fichier);
}

ListeOuverte OuvrirContenu(std::string_view contenu, std::string_view fichier) {
    const EnteteFichier entete = EnteteDe(contenu);
    // Another sort of file stops before any parsing, with a message and no reason.
    if (entete.sorte != sym::ListeExercices) {
        ListeOuverte autre;
        autre.issue = IssueOuverture::autreSorte;
        autre.message = TexteDeCle("K_MsgListeExercices");
        return autre;
    }
    try {
        liste* valeurs = LireListe(contenu, fichier);
        ListeOuverte lue;
        lue.liste = ObjetListe(Premier(valeurs));
        lue.version = entete.version;
        // The mark is compared by pointer; since interning a name again gives the same symbol, the
        // comparison holds.
        lue.avecPreferences = get_prop(lue.liste, sym::nom) == lst::ParametresExercices();
        if (lue.avecPreferences) lue.preferences = Reste(valeurs);
        // A header version of 0 also takes this branch and is converted.
        if (entete.version <= 1) {
            Convertir(lue.liste);
            lue.convertie = true;
        }
        // Checked after conversion, so it is the converted items that must be exercises or
        // problems made of sections.
        VerifierItems(lue.liste);
        lue.issue = IssueOuverture::ouverte;
        return lue;
    } catch (const erreur_gene& e) {
        return Illisible(fichier, e.Message());
    }
}

ListeEnregistree EnregistrerListe(objet* objetListe, liste* items, const ChampsListe& champs,
                                  const liste* preferencesLues, std::string_view fichier) {
    // Checked before anything is touched: with mode `test` and 0 minutes, neither `Exercices` nor
    // the fields of the object change.
    if (champs.mode == sym::test && champs.minutes < 1) {
        ListeEnregistree refusee;
        refusee.issue = IssueEnregistrement::dureeTropCourte;
        refusee.message = TexteDeCle("InfoDureeTestPositive");
        return refusee;
    }
    // Set before Ecrire, which reads `Exercices` back to work out the header's sort.
    put_prop(objetListe, items, sym::Exercices);
    return Ecrire(objetListe, preferencesLues, fichier, &champs);
}

ListeEnregistree EcrireListeTelleQuelle(objet* objetListe, const liste* preferencesLues, std::string_view fichier) {
    return Ecrire(objetListe, preferencesLues, fichier, nullptr);
}

}  // namespace quorvin
