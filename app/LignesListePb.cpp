/*
 * Keeps the problem list as a flat vector of records, one per row numbered from 1, where each
 * problem is followed by its section rows. Remplir flattens the exercise list into rows and
 * Exercices folds it back, as sections live in their problem's Sections property; edits that move
 * or drop sections rebuild that property with ReprendreSections. The vector never empties: an
 * empty list is one null row.
 */
#include "app/LignesListePb.h"

#include <algorithm>

#include "app/ListeExercices.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

// A non-record, or a Type other than the three known symbols, counts as an empty row.
SorteLigne SorteDe(const Alo* enregistrement) {
    if (!EstEnregistrement(enregistrement)) return SorteLigne::vide;
    Alo* type = get_prop(const_cast<Alo*>(enregistrement), sym::Type);
    if (type == sym::exercice) return SorteLigne::exercice;
    if (type == sym::Probleme) return SorteLigne::probleme;
    if (type == sym::Section) return SorteLigne::section;
    return SorteLigne::vide;
}

LignesListePb::LignesListePb() : lignes_(1, nullptr) {}

LignesListePb::~LignesListePb() {
    for (Alo*& enregistrement : lignes_) Liberer(enregistrement);
}

void LignesListePb::Vider() {
    for (Alo*& enregistrement : lignes_) Liberer(enregistrement);
    lignes_.assign(1, nullptr);
}

void LignesListePb::Remplir(const liste* exercices) {
    Vider();
    lignes_.clear();
    // An exercise then a problem with two sections gives rows 1 exercise, 2 problem, 3 and 4 the
    // sections.
    for (const Alo* l = exercices; EstListe(l); l = Reste(l)) {
        Alo* item = Premier(l);
        lignes_.push_back(nullptr);
        Poser(Nombre(), item);
        if (SorteDe(item) != SorteLigne::probleme) continue;
        for (const Alo* s = get_prop(item, sym::Sections); EstListe(s); s = Reste(s)) {
            lignes_.push_back(nullptr);
            Poser(Nombre(), Premier(s));
        }
    }
    if (lignes_.empty()) lignes_.push_back(nullptr);
}

// Out-of-range rows answer null, so Sorte reads vide there and the scans below stop at either end.
Alo* LignesListePb::Enregistrement(int r) const { return r >= 1 && r <= Nombre() ? lignes_[r - 1] : nullptr; }

SorteLigne LignesListePb::Sorte(int r) const { return SorteDe(Enregistrement(r)); }

liste* LignesListePb::Exercices() const {
    ConstructeurListe exercices;
    for (Alo* enregistrement : lignes_) {
        const SorteLigne sorte = SorteDe(enregistrement);
        if (sorte == SorteLigne::exercice || sorte == SorteLigne::probleme) exercices.Ajouter(enregistrement);
    }
    return exercices.Resultat();
}

int LignesListePb::LigneDuProbleme(int r) const {
    while (r >= 1 && Sorte(r) == SorteLigne::section) --r;
    // Answers r itself when r is a problem, and -1 when no problem heads the run of sections above
    // r.
    return Sorte(r) == SorteLigne::probleme ? r : -1;
}

int LignesListePb::NombreDeSections(int p) const {
    int n = 0;
    while (Sorte(p + n + 1) == SorteLigne::section) ++n;
    return n;
}

int LignesListePb::PointInsertion(int r) const {
    switch (Sorte(r)) {
    case SorteLigne::exercice:
        return r + 1;
    case SorteLigne::probleme:
    case SorteLigne::section: {
        const int p = LigneDuProbleme(r);
        // With a problem at 2 and sections at 3 and 4, PointInsertion(3) is 2 + 2 + 1 = 5, just
        // below the block.
        return p < 0 ? r + 1 : p + NombreDeSections(p) + 1;
    }
    case SorteLigne::vide:
        break;
    }
    return r;
}

std::vector<std::string> LignesListePb::Numeros() const {
    std::vector<std::string> numeros;
    numeros.reserve(lignes_.size());
    int item = 0;
    int section = 0;
    for (Alo* enregistrement : lignes_) {
        switch (SorteDe(enregistrement)) {
        case SorteLigne::exercice:
        case SorteLigne::probleme:
            section = 0;
            numeros.push_back(std::to_string(++item));
            break;
        case SorteLigne::section:
            // Sections are numbered within the last exercise or problem: rows exercise, problem,
            // section, section read 1, 2, 2.1, 2.2.
            numeros.push_back(std::to_string(item) + '.' + std::to_string(++section));
            break;
        case SorteLigne::vide:
            numeros.emplace_back();
            break;
        }
    }
    return numeros;
}

void LignesListePb::Poser(int r, Alo* enregistrement) {
    Alo*& ligne = lignes_[r - 1];
    Affecter(ligne, enregistrement);
}

void LignesListePb::Enlever(int r) {
    Liberer(lignes_[r - 1]);
    lignes_.erase(lignes_.begin() + (r - 1));
    if (lignes_.empty()) lignes_.push_back(nullptr);
}

void LignesListePb::Inserer(Alo* enregistrement, int r) {
    r = std::max(r, 1);
    if (r > Nombre()) {
        r = Nombre() + 1;
        lignes_.push_back(nullptr);
    } else if (lignes_[r - 1] != nullptr) {
        lignes_.insert(lignes_.begin() + (r - 1), nullptr);
    }
    Poser(r, enregistrement);
}

void LignesListePb::Remplacer(int r, Alo* enregistrement) {
    if (r >= 1 && r <= Nombre()) Poser(r, enregistrement);
}

void LignesListePb::Deplacer(int de, int vers) {
    if (de < 1 || de > Nombre() || vers < 1 || vers > Nombre() || de == vers) return;
    const auto debut = lignes_.begin();
    // The rotation moves one row and shifts the rows between by one; a problem's section rows stay
    // behind, so its Sections is rebuilt from what now follows it.
    if (de < vers) std::rotate(debut + (de - 1), debut + de, debut + vers);
    else std::rotate(debut + (vers - 1), debut + (de - 1), debut + de);
    if (Sorte(vers) == SorteLigne::probleme) ReprendreSections(vers);
}

void LignesListePb::ReprendreSections(int p) {
    ConstructeurListe sections;
    for (int r = p + 1; Sorte(r) == SorteLigne::section; ++r) sections.Ajouter(Enregistrement(r));
    put_prop(Enregistrement(p), sections.Resultat(), sym::Sections);
}

int LignesListePb::RetirerSection(int r) {
    const int p = LigneDuProbleme(r);
    Enlever(r);
    if (p < 0) return r;
    // With no section left the problem row goes too: with a problem at 2 and its only section at
    // 3, RetirerSection(3) removes both and answers 2.
    if (NombreDeSections(p) > 0) {
        ReprendreSections(p);
        return r;
    }
    Enlever(p);
    return r - 1;
}

liste* LignesListePb::Retirer(int debut, int hauteur) {
    ConstructeurListe retires;
    int r = debut;
    // r stays put: each removal pulls the next row up to it, and a null row ends the loop.
    for (int traitees = 0; traitees < hauteur && r >= 1 && Enregistrement(r) != nullptr;) {
        Alo* enregistrement = Enregistrement(r);
        if (Sorte(r) == SorteLigne::probleme) {
            const int sections = NombreDeSections(r);
            // A problem leaves as a copy followed by its section records, whose rows are removed
            // bottom up so the indexes stay valid; its sections count toward hauteur.
            retires.Ajouter(CopierObjet(static_cast<objet*>(enregistrement)));
            for (int k = 1; k <= sections; ++k) retires.Ajouter(Enregistrement(r + k));
            for (int k = sections; k >= 0; --k) Enlever(r + k);
            traitees += 1 + sections;
        } else {
            retires.Ajouter(enregistrement);
            if (Sorte(r) == SorteLigne::section) r = RetirerSection(r);
            else Enlever(r);
            ++traitees;
        }
    }
    return retires.Resultat();
}

liste* LignesListePb::Copier(int debut, int fin) const {
    ConstructeurListe copies;
    for (int r = debut; r <= fin; ++r)
        if (Enregistrement(r) != nullptr) copies.Ajouter(Enregistrement(r));
    // Copying a single problem row brings its sections along.
    if (debut == fin && Sorte(debut) == SorteLigne::probleme)
        for (int r = debut + 1; Sorte(r) == SorteLigne::section; ++r) copies.Ajouter(Enregistrement(r));
    return copies.Resultat();
}

int LignesListePb::SortirDuBloc(int r) {
    if (Sorte(r - 1) != SorteLigne::probleme && Sorte(r + 1) != SorteLigne::section) return r;
    const int p = LigneDuProbleme(r - 1);
    if (p < 0) return r;
    int sections = 0;
    // Counts the block's sections, skipping r itself: a problem at 2, r = 3 and sections at 4 and
    // 5 give vers = 5, below both sections.
    for (int k = p + 1; k == r || Sorte(k) == SorteLigne::section; ++k)
        if (k != r) ++sections;
    const int vers = p + sections + 1;
    Deplacer(r, vers);
    return vers;
}

int LignesListePb::Coller(const liste* elements, int courante) {
    if (!EstListe(elements) || SorteDe(Premier(elements)) == SorteLigne::vide) return courante;
    for (const Alo* l = elements; EstListe(l); l = Reste(l)) {
        Alo* element = Premier(l);
        const SorteLigne sorte = SorteDe(element);
        if (sorte == SorteLigne::vide) continue;
        // A null current row is filled by the element; otherwise the element goes just below it.
        const int d = Enregistrement(courante) == nullptr ? courante - 1 : courante;
        int a = d + 1;
        Inserer(CopierObjet(static_cast<objet*>(element)), a);
        if (sorte == SorteLigne::section) {
            const int p = LigneDuProbleme(a);
            if (p > 0) {
                ReprendreSections(p);
            } else {
                // A section with no problem above is dropped, and the current row falls back to
                // the row above, never below 1.
                Enlever(a);
                a = std::max(d, 1);
            }
        } else {
            // Exercises and problems are pushed out of any problem block they land in; sections
            // pasted after a problem then attach to it through ReprendreSections.
            a = SortirDuBloc(a);
            if (sorte == SorteLigne::probleme) ReprendreSections(a);
        }
        courante = a;
    }
    return courante;
}

}  // namespace quorvin
