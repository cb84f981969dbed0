// The layers an editor draws over its formula: the cursor, the selection
// and the outline of a step.
//
// Each layer is a `TBoiteConteneur` exactly as large as the editor's root
// box, holding one inner box placed by its left and top margins; all layer
// boxes have the root's font size and the highlight colour. The builders
// (`CalqueCurseur`, `CalqueSelection`, `CalqueContourEtape` of TBoite) walk
// a position down the box tree through the argument maps, summing the
// offsets of the children met, and place the inner box around the box
// reached:
//
//   cursor     TBoiteCurseur of the position's kind   2 out on every side
//   selection  TBoiteCache                            2 out on every side
//   outline    TBoiteContourEtape                     2 in on every side
//
// When the editor's layer stack already holds the layer with a box of the
// same class, both are made again in place. A selection of several
// arguments of one operator, (m i j …), is a fresh layer stack of one
// highlight per run of consecutive arguments.
#pragma once

namespace quorvin {

class TBoite;
class TBoitesSuperposees;

// The editor whose layers are being built, for the lifetime of the object:
// its root box and its layer stack (null when it has none yet).
class ContexteCalques {
public:
    ContexteCalques(TBoite* racine, TBoitesSuperposees* pile);
    ~ContexteCalques();
    ContexteCalques(const ContexteCalques&) = delete;
    ContexteCalques& operator=(const ContexteCalques&) = delete;

    // The one in force; raises "Calque=nil" when there is none.
    static const ContexteCalques& Courant();
    TBoite* Racine() const { return racine_; }
    TBoitesSuperposees* Pile() const { return pile_; }

private:
    const ContexteCalques* precedent_;
    TBoite* racine_;
    TBoitesSuperposees* pile_;
};

}  // namespace quorvin
