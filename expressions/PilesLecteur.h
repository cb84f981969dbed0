// The two stacks of the linear reader and their reduction (the design note
// is in LecteurExp.h).
//
// The operator stack holds operator symbols, one entry per operand the
// operator will take (an n-ary operator gains one entry per further operand),
// the grouping marks `marqueDebut`, `parenthese`, `crochet`, `accolade`, and
// the cursor mark `devant`. The operand stack holds expressions and, under
// the content of each group, an empty mark. Each operand knows the depth of
// the tree it stands for and whether it carries the cursor.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "expressions/Positions.h"
#include "expressions/Profondeur.h"

namespace quorvin {

class symbole;

class PilesLecteur {
public:
    // `texte`, the text read, is quoted by the messages of the errors.
    explicit PilesLecteur(std::string_view texte);
    ~PilesLecteur();
    PilesLecteur(const PilesLecteur&) = delete;
    PilesLecteur& operator=(const PilesLecteur&) = delete;

    // An operand; the cursor mark `devant` on top of the operators goes to it.
    void EmpilerOperande(Alo* x);
    // The placeholder of a missing operand.
    void EmpilerPlaceholder();
    // One entry of an operator (a digit, a prefix or postfix operator).
    void EmpilerOperateur(symbole* op);
    // An infix operator: two entries, or one when it continues the operator
    // on top (the two products counting as one).
    void EmpilerInfixe(symbole* op);
    // The product supplied between two operands written side by side.
    void InsererProduitImplicite();
    // "-" after an operand: the sum goes on with a new term.
    void NouveauTerme();

    // "|" before the next operand, or after the last one. After a
    // placeholder written in the text (the printer writes the cursor in its
    // place), it stands before the factor or the term that follows, if any,
    // else inside the placeholder; after one supplied by the reader, inside.
    void CurseurDevant();
    void CurseurDerriere();

    void OuvrirGroupe(symbole* parenthesage);
    // ")", "]" or "}": the group is closed, and one closed by ")" becomes a
    // `parenthese` node.
    void FermerGroupe(symbole* parenthesage);
    // "{@": the last operand, as the operator that follows the mark takes it
    // (`absorbant`, null when none does), opens a brace group: a block
    // absorbing its first argument writes that argument before the mark.
    void AbsorberAGauche(Alo* absorbant);
    // "@}": the innermost group, a brace group, ends here but for its last
    // argument, the operand that follows.
    void AbsorberADroite();
    // The digits on top are joined into their number.
    void FermerNombre();

    // Pops every operator that binds at least as tightly as r.
    void DepilerACeNiveau(Alo* r);
    // The end of the text: the expression read.
    Alo* Terminer();

    const CurseurLu& Curseur() const { return curseur_; }

    // An entry of the operand stack: an expression read or built, the
    // placeholder supplied for a missing operand, or the empty mark under a
    // group.
    struct Operande {
        enum class Sorte : uint8_t { expression, fournie, vide };
        Alo* valeur;
        int32_t profondeur;
        Sorte sorte;
        bool curseur;  // carries the cursor
    };

private:

    void Empiler(Operande o);
    Operande Depiler();
    // The placeholder standing for a missing operand.
    Operande Manquant();
    bool SommetVide() const;
    // The last n operands, in order, then placeholders up to `taille`
    // operands. When the n operands are all there and no placeholder
    // follows, they are answered where they stand on the stack (popped by
    // `RemplacerPrises`), else as `OterOperandes` answers them.
    std::span<const Operande> PrendreOperandes(int32_t n, int32_t taille);
    // The same operands taken off the stack into `prises`; the missing ones
    // (the empty mark reached) are placeholders in first places.
    std::span<const Operande> OterOperandes(int32_t n, int32_t taille);
    // The operands taken give way to the node built from them.
    void RemplacerPrises(std::span<const Operande> prises, Operande construit);
    // Pops the top entries while they are `op` (the two products counting as
    // one), at most `maximum`; answers their number.
    int32_t DepilerEntrees(symbole* op, int32_t maximum, std::vector<symbole*>* entrees);
    // Reduces to the level of `niveau` and pushes the infix operator.
    void Enchainer(symbole* niveau, symbole* infixe);
    void DepilerOperateur(symbole* s);
    void DepilerProduit();
    // CreerExp on the operands, following the cursor and the depth.
    Operande Construire(Alo* op, Alo* infos, std::span<const Operande> operandes);
    // The operand of the node built from the operands, with its depth.
    static Operande Construit(Alo* noeud, std::span<const Operande> operandes, int32_t profondeur, bool curseur);
    // The number written by the digits (`op::nat`).
    Operande ConstruireNombre(std::span<const Operande> chiffres);
    // The innermost open group on the operator stack (its index).
    std::size_t GroupeOuvert() const;
    // The errors of the text, in the words the user reads.
    [[noreturn]] void Erreur(std::string_view quoi) const;
    [[noreturn]] void FermantSansOuvrant(Alo* parenthesage) const;

    // The placeholder, looked up at its first use.
    Alo* Placeholder();

    // The storage of the stacks, handed on from one reader to the next: a
    // reading allocates nothing once the stacks have grown.
    struct Stockage {
        std::vector<symbole*> operateurs;
        std::vector<Operande> operandes;
        // The operands taken off and the entries of the operator being
        // popped: reused from one operator to the next.
        std::vector<Operande> prises;
        std::vector<symbole*> entrees;
        std::vector<int32_t> signes;
        // The values of the operands given to the constructor.
        std::vector<Alo*> valeurs;
    };
    static std::vector<Stockage>& StockagesLibres();

    std::string_view texte_;
    Stockage stock_;
    CurseurLu curseur_;
    bool apresPlaceholder_ = false;  // "|" just after a placeholder, not yet placed
    Alo* placeholder_ = nullptr;
};

}  // namespace quorvin
