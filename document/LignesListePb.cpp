/*
 * Holds the rows of the list window as records: each exercise or problem of the list, with each
 * problem followed by one row per section. There is always at least one row. An empty list has a
 * single row holding null, which the first insertion fills in place. Rows are numbered from 1, and
 * a number out of range reads as null, of sort vide; this is what ends the walks up and down over
 * a problem's section rows. Moves and removals of sections rebuild the problem's Sections from the
 * section rows below it, so the property follows the rows.
 */
#include "document/LignesListePb.h"

#include <algorithm>

#include "document/ListeExercices.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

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
    // Vider leaves one null row; it is cleared so that the first item takes row 1, and put back at
    // the end when there was no item.
    lignes_.clear();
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

Alo* LignesListePb::Enregistrement(int r) const { return r >= 1 && r <= Nombre() ? lignes_[r - 1] : nullptr; }

SorteLigne LignesListePb::Sorte(int r) const { return SorteDe(Enregistrement(r)); }

// Only exercise and problem rows are collected: sections reach the file through their problem's
// Sections property.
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
    return Sorte(r) == SorteLigne::probleme ? r : -1;
}

int LignesListePb::NombreDeSections(int p) const {
    int n = 0;
    while (Sorte(p + n + 1) == SorteLigne::section) ++n;
    return n;
}

// Example: with a problem on row 2 and sections on rows 3 and 4, row 3 answers 5, after the block.
// An empty row answers itself, so a new item takes it.
int LignesListePb::PointInsertion(int r) const {
    switch (Sorte(r)) {
    case SorteLigne::exercice:
        return r + 1;
    case SorteLigne::probleme:
    case SorteLigne::section: {
        const int p = LigneDuProbleme(r);
        return p < 0 ? r + 1 : p + NombreDeSections(p) + 1;
    }
    case SorteLigne::vide:
        break;
    }
    return r;
}

// Example: an exercise, a problem and two sections give "1", "2", "2.1", "2.2"; an empty row gives
// "".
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
    // The last row removed leaves the null row of an empty list.
    if (lignes_.empty()) lignes_.push_back(nullptr);
}

void LignesListePb::Inserer(Alo* enregistrement, int r) {
    r = std::max(r, 1);
    // Past the end, the record is appended. A null row at r is filled instead of pushed down.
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
    // The moved row lands at vers, and the rows between shift by one toward de.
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
    // Once its last section goes, the problem goes too; the answer is then r - 1, since the
    // problem's row above is gone.
    Enlever(r);
    if (p < 0) return r;
    if (NombreDeSections(p) > 0) {
        ReprendreSections(p);
        return r;
    }
    Enlever(p);
    return r - 1;
}

liste* LignesListePb::Retirer(const std::vector<int>& choisies) {
    std::vector<int> lignes = choisies;
    std::sort(lignes.begin(), lignes.end());
    // The rows acted on, top to bottom: a problem row stands for its block.
    std::vector<int> unites;
    int finDuBloc = 0;
    for (int r : lignes) {
        // Null rows are skipped, and so are rows inside the block of a problem chosen above them,
        // since that problem already takes its block.
        if (r <= finDuBloc || Enregistrement(r) == nullptr) continue;
        unites.push_back(r);
        if (Sorte(r) == SorteLigne::probleme) finDuBloc = r + NombreDeSections(r);
    }
    ConstructeurListe retires;
    for (int r : unites) {
        if (Sorte(r) != SorteLigne::probleme) {
            retires.Ajouter(Enregistrement(r));
            continue;
        }
        // The problem goes out as a copy, followed by its section records, so the result holds the
        // whole block.
        retires.Ajouter(CopierObjet(static_cast<objet*>(Enregistrement(r))));
        for (int k = 1; k <= NombreDeSections(r); ++k) retires.Ajouter(Enregistrement(r + k));
    }
    // From the bottom up, so that the rows still to remove keep their place.
    for (auto u = unites.rbegin(); u != unites.rend(); ++u) {
        const int r = *u;
        if (Sorte(r) == SorteLigne::probleme) {
            for (int k = NombreDeSections(r); k >= 0; --k) Enlever(r + k);
        } else if (Sorte(r) == SorteLigne::section) {
            // A section removed alone also takes its problem when it was that problem's last
            // section.
            RetirerSection(r);
        } else {
            Enlever(r);
        }
    }
    return retires.Resultat();
}

liste* LignesListePb::Copier(const std::vector<int>& choisies) const {
    std::vector<int> lignes = choisies;
    std::sort(lignes.begin(), lignes.end());
    ConstructeurListe copies;
    for (int r : lignes)
        if (Enregistrement(r) != nullptr) copies.Ajouter(Enregistrement(r));
    // A lone problem brings its sections; with several rows chosen, only those rows are copied.
    if (lignes.size() == 1 && Sorte(lignes.front()) == SorteLigne::probleme)
        for (int r = lignes.front() + 1; Sorte(r) == SorteLigne::section; ++r) copies.Ajouter(Enregistrement(r));
    return copies.Resultat();
}

int LignesListePb::SortirDuBloc(int r) {
    // Only a row right after a problem or right before a section can sit inside a problem's block.
    if (Sorte(r - 1) != SorteLigne::probleme && Sorte(r + 1) != SorteLigne::section) return r;
    const int p = LigneDuProbleme(r - 1);
    if (p < 0) return r;
    int sections = 0;
    // Example: problem on 2, pasted row on 3, sections on 4 and 5; the loop counts 2 sections,
    // skipping row 3, so the row moves to 5, after the block.
    for (int k = p + 1; k == r || Sorte(k) == SorteLigne::section; ++k)
        if (k != r) ++sections;
    const int vers = p + sections + 1;
    Deplacer(r, vers);
    return vers;
}

LignesListePb::Collage LignesListePb::Coller(const liste* elements, int courante) {
    // A derniere below premiere marks that no row has been pasted yet. A first element that is not
    // a record pastes nothing.
    Collage collage{courante, 0, -1};
    if (!EstListe(elements) || SorteDe(Premier(elements)) == SorteLigne::vide) return collage;
    for (const Alo* l = elements; EstListe(l); l = Reste(l)) {
        Alo* element = Premier(l);
        const SorteLigne sorte = SorteDe(element);
        if (sorte == SorteLigne::vide) continue;
        // On an empty row, d is the row above, so the record takes the empty row itself.
        const int d = Enregistrement(courante) == nullptr ? courante - 1 : courante;
        int a = d + 1;
        Inserer(CopierObjet(static_cast<objet*>(element)), a);
        if (sorte == SorteLigne::section) {
            const int p = LigneDuProbleme(a);
            if (p > 0) {
                ReprendreSections(p);
            } else {
                // A section with no problem above is dropped, and the next element goes after row
                // d, or after row 1.
                Enlever(a);
                a = std::max(d, 1);
                courante = a;
                continue;
            }
        } else {
            a = SortirDuBloc(a);
            // The pasted problem takes as sections the section rows below it, none at first; each
            // section pasted after it then joins it through ReprendreSections.
            if (sorte == SorteLigne::probleme) ReprendreSections(a);
        }
        // A pasted item that left a problem's block starts the pasted rows
        // afresh: the rows pasted before it stay where they were put.
        if (collage.derniere < collage.premiere || a < collage.premiere || a > collage.derniere + 1)
            collage.premiere = a;
        // A pasted problem's range runs to the end of its sections.
        collage.derniere = sorte == SorteLigne::probleme ? a + NombreDeSections(a) : a;
        courante = a;
    }
    collage.courante = courante;
    return collage;
}

}  // namespace quorvin
