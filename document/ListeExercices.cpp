/*
 * Builds the list, exercise, problem and section records as new frame objects tagged by their
 * `Type`, classifies items and whole lists by that tag, and moves the list object's author,
 * e-mail, mode and duration to and from the window's fields. ChampsDe and ReporterChamps differ in
 * units: the object keeps seconds and the window minutes, so a stored 150 reads as 2 minutes and
 * is written back as 120.
 */
#include "document/ListeExercices.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"

namespace quorvin {

namespace {

constexpr int32_t kSecondesParMinute = 60;

objet* Enregistrement(symbole* type) {
    objet* o = NouvelObjet();
    put_prop(o, type, sym::Type);
    return o;
}

// A field that is absent or holds anything but a string reads as the empty text.
std::string TexteChamp(Alo* liste, symbole* champ) {
    Alo* v = get_prop(liste, champ);
    return EstChaine(v) ? TexteAtome(v) : std::string();
}

// A text that is blank after trimming gives null, so the property is removed rather than set to an
// empty string.
Alo* ChaineRognee(std::string_view texte) {
    const std::string_view rognee = Rogner(texte);
    return rognee.empty() ? nullptr : Chaine(rognee);
}

}  // namespace

objet* NouvelleListe() { return Enregistrement(sym::ListeExercices); }
objet* NouvelExercice() { return Enregistrement(sym::exercice); }
objet* NouvelleSection() { return Enregistrement(sym::Section); }

objet* NouveauProbleme() {
    objet* probleme = Enregistrement(sym::Probleme);
    put_prop(probleme, Liste1(NouvelleSection()), sym::Sections);
    return probleme;
}

// Only the genre is tested, so a symbol fails here however many properties it carries.
bool EstEnregistrement(const Alo* x) { return x != nullptr && x->genre() == Genre::objet; }
bool EstExercice(Alo* item) { return EstEnregistrement(item) && get_prop(item, sym::Type) == sym::exercice; }
bool EstProbleme(Alo* item) { return EstEnregistrement(item) && get_prop(item, sym::Type) == sym::Probleme; }

symbole* SorteListe(const liste* items) {
    int32_t exercices = 0;
    int32_t problemes = 0;
    for (const liste* c = items; c != nullptr; c = c->reste) {
        if (EstExercice(c->premier)) ++exercices;
        else if (EstProbleme(c->premier)) ++problemes;
    }
    // An item that is neither an exercise nor a problem counts in the length but in neither count,
    // so any such item makes the list `mixte`.
    const int32_t nombre = Longueur(items);
    if (exercices == nombre) return sym::exercice;
    return problemes == nombre ? sym::Probleme : sym::mixte;
}

std::string EnteteListe(const symbole* sorte) {
    return ";ListeExercices;" + std::to_string(kVersionListe) + ";" + sorte->nomAffiche + ";";
}

ChampsListe ChampsDe(Alo* liste) {
    ChampsListe champs;
    champs.auteur = TexteChamp(liste, sym::Auteur);
    champs.email = TexteChamp(liste, sym::Email);
    Alo* mode = get_prop(liste, sym::ModeExecution);
    champs.mode = EstSymbole(mode) ? static_cast<symbole*>(mode) : nullptr;
    Alo* duree = get_prop(liste, sym::DureeDuTest);
    // Integer division truncates the seconds, and a duration that is absent or not an integer
    // shows as 0 minutes.
    champs.minutes = EstEntier(duree) ? ValeurEntiere(duree) / kSecondesParMinute : 0;
    return champs;
}

void ReporterChamps(objet* liste, const ChampsListe& champs) {
    put_prop(liste, ChaineRognee(champs.auteur), sym::Auteur);
    put_prop(liste, ChaineRognee(champs.email), sym::Email);
    put_prop(liste, champs.mode, sym::ModeExecution);
    // The minutes are widened to 64 bits before the multiplication, so a large count cannot
    // overflow 32 bits.
    put_prop(liste, Entier(int64_t{champs.minutes} * kSecondesParMinute), sym::DureeDuTest);
}

}  // namespace quorvin
