// The rows of the problem list grid, without any widget.
//
// Rows are numbered from 1 as in the grid, whose row 0 is the header. Each
// row shows one record: an exercise, a problem, or one section of the
// problem above it; a problem's rows are its own row followed by one row per
// section, in order. An empty list has one row with no record. The rows are
// the order of the list: the `Exercices` of a saved list are rebuilt from
// them.
//
// Each row holds a counted reference to its record, released when the row
// goes; `Vider` lets every record go before the purge reclaims a list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvin {

class Alo;
class liste;

enum class SorteLigne : uint8_t { vide, exercice, probleme, section };

class LignesListePb {
public:
    LignesListePb();
    ~LignesListePb();
    LignesListePb(const LignesListePb&) = delete;
    LignesListePb& operator=(const LignesListePb&) = delete;

    // One row per exercise, per problem and per section of `exercices`.
    void Remplir(const liste* exercices);
    // Back to one empty row.
    void Vider();

    int Nombre() const { return static_cast<int>(lignes_.size()); }
    // The record of row r (1 to Nombre()); null for an empty row or a row
    // out of range.
    Alo* Enregistrement(int r) const;
    SorteLigne Sorte(int r) const;
    // The list's exercises and problems in row order, sections excluded.
    liste* Exercices() const;

    // The problem row above section row r (r itself for a problem row); -1
    // when the walk up over sections does not end on a problem.
    int LigneDuProbleme(int r) const;
    // Where a new item goes when row r is current: after an exercise, after
    // the block of a problem or of the problem of a section, at r when r is
    // empty.
    int PointInsertion(int r) const;
    // The item numbers shown in column 0, row 1 first: "3", or "3.2" for a
    // section; "" for an empty row.
    std::vector<std::string> Numeros() const;

    // Puts `enregistrement` at row r: the rows from r move down, unless row r
    // is empty and takes it; r past the end appends.
    void Inserer(Alo* enregistrement, int r);
    // Replaces the record of row r.
    void Remplacer(int r, Alo* enregistrement);
    // Moves row `de` to row `vers`; the rows between shift by one towards
    // `de`. A moved problem takes the section rows that follow it as its
    // sections.
    void Deplacer(int de, int vers);

    // Removes the rows `choisies` (in any order) as the cut and the delete
    // commands do: a problem row goes with all its section rows; removing a
    // section takes it out of its problem, and the problem row goes with its
    // last section. Answers what the rows held, top to bottom, a problem
    // (copied) followed by its sections, for the clipboard.
    liste* Retirer(const std::vector<int>& choisies);
    // The records of the rows `choisies`, top to bottom; a single problem
    // row brings its sections after it.
    liste* Copier(const std::vector<int>& choisies) const;
    // Pastes the records of `elements` after row `courante` (in place of it
    // when it is empty) with the rules of the items' kinds.
    struct Collage {
        int courante;   // the row of the last item pasted; `courante` when nothing was
        int premiere;   // the rows pasted, a pasted problem's sections
        int derniere;   // included; derniere < premiere when none
    };
    Collage Coller(const liste* elements, int courante);

    // The problem of row p takes the section rows that follow it as its
    // `Sections`.
    void ReprendreSections(int p);

private:
    void Poser(int r, Alo* enregistrement);
    // Removes row r, keeping one empty row in an empty grid.
    void Enlever(int r);
    // Removes the section row r from its problem, and the problem row with
    // the last section; answers the row that now follows the removed ones.
    int RetirerSection(int r);
    // Row r holds an item (exercise or problem) inside a problem's block:
    // moves it just after that block and answers its new row, else r.
    int SortirDuBloc(int r);
    int NombreDeSections(int p) const;

    std::vector<Alo*> lignes_;
};

// The kind of a record (an anonymous frame object, EstEnregistrement) by its
// `Type`; a symbol is never one, whatever its properties.
SorteLigne SorteDe(const Alo* enregistrement);

}  // namespace quorvin
