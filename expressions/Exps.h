// Expression nodes: immutable, shared trees.
//
// Design note
// -----------
// A node has an operator (a symbol described in the operator table), its
// operator information, and its arguments: an atomic value for `Exp0aire`
// (a digit, a boolean, a variable name, a text), else the list of argument
// expressions. Whole numbers (`entier`) stand as leaves wherever an
// expression is expected.
//
// Nodes are hash-consed: `CreerExp` answers the existing node when one of the
// same class has the same operator, operator information and arguments, so
// equal expressions are one node and everything memoised on a node (in its
// property list) is computed once. The registries index nodes by a 64-bit
// hash of (class, operator, information, argument identities); the 721-value
// hash code of the data model (`Hcode`) is kept on each node as well.
//
// Levels: a new node takes the creation level, and raises its operator
// information and arguments to its own level; the expression purge sweeps
// every node at or below the purge threshold out of the registries.
//
// Status: what the checks at creation find (value type, variables, exact and
// approximate values, status, own fault, faulty and undefined arguments) is
// kept in fields of the node, raised to its level like its arguments. The
// properties of the same names ("valNumReelle)", ValNumInteger, TypeValeur,
// Variable, Variables, statut, ExpErrEnSoi, ListeNumArgErr, ListeNumArgIndef)
// read and write these fields through get_prop and put_prop.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Alos.h"
#include "core/Listes.h"

namespace quorvin {

class symbole;

// Integer-value sentinels of numeric evaluation.
inline constexpr int32_t kEntierIndefini = 2147483643;
inline constexpr int32_t kEntierDebordement = 2147483644;
inline constexpr int32_t kEntierNonEntier = 2147483645;
inline constexpr long double kReelNonEvalue = 1.0555E+4932L;
inline constexpr long double kReelImpossible = 1.0444E+4932L;

// The class of a node, in the order of the memory counters E0, E1, E2, En.
enum class ClasseExp : uint8_t { zeroaire, unaire, binaire, naire };

class ExpNonEnt : public AloAvecPropEtRef {
public:
    Alo* FOperateur = nullptr;
    Alo* FOperInfos = nullptr;
    Alo* FArguments = nullptr;
    int16_t FExpoMin = 0;
    int16_t FExpoMax = 0;

    // The class, fixed at construction (display boxes are n-ary).
    ClasseExp Classe() const { return classe_; }

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    Alo* Instancier(Alo* liaisons) override;
    int32_t ExpoMin() override { return FExpoMin; }
    void SetExpoMin(int32_t e) override { FExpoMin = static_cast<int16_t>(e); }
    int32_t ExpoMax() override { return FExpoMax; }
    void SetExpoMax(int32_t e) override { FExpoMax = static_cast<int16_t>(e); }
    // The raw setters count the value they store (raised to the node's
    // level, as the constructor does) and release the one they replace.
    Alo* Operateur() override { return FOperateur; }
    void SetOperateur(Alo* o) override;
    Alo* Arguments() override { return FArguments; }
    void SetArguments(Alo* a) override;
    Alo* OperInfos() override { return FOperInfos; }
    void SetOperInfos(Alo* o) override;
    long double ValNumReelle() final;
    void SetValNumReelle(long double v) override;
    int32_t ValNumInteger() final;
    void SetValNumInteger(int32_t v) override;
    Alo* TypeValeur() final { return FTypeValeur; }
    void SetTypeValeur(Alo* t) override { RangerStatut(FTypeValeur, t); }
    Alo* Variable() final { return FVariable; }
    void SetVariable(Alo* v) override { RangerStatut(FVariable, v); }
    liste* Variables() final { return FVariables; }
    void SetVariables(liste* l) override { RangerStatut(FVariables, l); }
    void TextePrefixe(std::string& texte) const override;
    void TexteInfixe(std::string& texte) const override;
    void TextePostfixe(std::string& texte) const override;
    Alo* Statut() final { return FStatut; }
    void SetStatut(Alo* s) { RangerStatut(FStatut, s); }
    Alo* ErrEnSoi() const { return FErrEnSoi; }
    void SetErrEnSoi(Alo* f) { RangerStatut(FErrEnSoi, f); }
    liste* NumArgErr() const { return FNumArgErr; }
    void SetNumArgErr(liste* l) { RangerStatut(FNumArgErr, l); }
    liste* NumArgIndef() const { return FNumArgIndef; }
    void SetNumArgIndef(liste* l) { RangerStatut(FNumArgIndef, l); }
    bool LireChamp(const symbole* p, Alo*& valeur) override;
    bool EcrireChamp(const symbole* p, Alo* valeur) override;
    void EmpilerContenu(std::vector<Alo*>& pile) const override;
    // Numeric evaluation, decompositions and normal forms: the algebra's
    // (ServicesAlgebre.h); the other algebra slots are free functions of
    // the algebra that switch on the node's class (algebra/).
    Alo* EvNumReelle() override;
    Alo* EvNumInteger() override;
    void CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) override;
    Alo* CalculDecomposeDansQRacAlpha() override;
    Alo* CalculTypeCoef() override;
    Alo* CalculFractionNormale() override;
    Alo* CalculFractionNormaleApprox() override;

    // The exponent range from the arguments' ranges, by class; raises its
    // name by default.
    virtual void CalculExpoMinMax();

    // The registry's hash of the node.
    uint64_t Hachage() const { return hachage_; }
    void SetHachage(uint64_t h) { hachage_ = h; }
    // True from the node's entry in its registry until its checks are done.
    bool EnCreation() const { return enCreation_; }
    void FinirCreation() { enCreation_ = false; }
    // Whether the node's arguments were normalised under that version of the
    // operators and stay as they are when normalised again: the node is then
    // found from its arguments as given, before any normalisation. Nodes made
    // without normalisation (trees holding a cursor) are never so marked.
    bool StableSous(uint64_t versionOperateurs) const { return versionStable_ == versionOperateurs; }
    void MarquerStable(uint64_t versionOperateurs) { versionStable_ = versionOperateurs; }

protected:
    ExpNonEnt(int16_t zref, ClasseExp classe) : AloAvecPropEtRef(Genre::expression, zref), classe_(classe) {}

private:
    // Stores v in a status field, raised to the node's level (symbols and
    // whole numbers, never freed, need no raising).
    template <class T>
    void RangerStatut(T*& champ, T* v) {
        if (v != nullptr && v->genre() != Genre::symbole && v->genre() != Genre::entier) ProtegerComme(v, this);
        champ = v;
    }

    long double FValNumReelle = kReelNonEvalue;
    int32_t FValNumInteger = kEntierIndefini;
    Alo* FTypeValeur = nullptr;
    Alo* FVariable = nullptr;
    liste* FVariables = nullptr;
    Alo* FStatut = nullptr;
    Alo* FErrEnSoi = nullptr;
    liste* FNumArgErr = nullptr;
    liste* FNumArgIndef = nullptr;
    uint64_t hachage_ = 0;
    uint64_t versionStable_ = UINT64_MAX;
    bool enCreation_ = true;
    const ClasseExp classe_;
};

inline ExpNonEnt* CommeExp(Alo* x) {
    return x != nullptr && x->genre() == Genre::expression ? static_cast<ExpNonEnt*>(x) : nullptr;
}

// The generic constructor: a node, a whole number or the failure value.
Alo* CreerExp(Alo* operateur, Alo* infos, Alo* arguments);
// The same for the arguments given one by one: their list is made only
// when the node is not found at once (a reader's operands).
Alo* CreerExpDe(Alo* operateur, Alo* infos, std::span<Alo* const> arguments);
// The same without the normalisations (flattening, brackets, shown signs),
// for trees that hold a cursor marker.
Alo* CreerExpCurseur(Alo* operateur, Alo* infos, Alo* arguments);
// The atomic expression of a named constant, with its own hash code; a code
// outside 0 to 720 raises "hcode hors limites".
Alo* CreerConstante(Alo* sorte, symbole* nom, int32_t hcode);
inline bool HcodeValide(int32_t hcode) { return hcode >= 0 && hcode < kNombreHcodes; }

// Atoms.
Alo* Chiffre(int chiffre);
Alo* charToChif(char c);
Alo* CreerVariable(std::string_view nom);
Alo* TexteAlgebrique(std::string_view texte);
Alo* Booleen(Alo* valeur);
// The failure value: the boolean atom whose value is `erreur`.
Alo* Echec();

// The 721-value hash code of a node, a whole number or a list of them.
int16_t HcodeDe(Alo* x);

// Every operator with the property ACalculer replaced by the result of the
// function attached to it.
Alo* EvalExp(Alo* e);
// A copy without `parenthese`, `curseur` and `selection` nodes.
Alo* SansMarqueurs(Alo* e);
// Rebuilds every node of a `nonUnique` operator.
Alo* CopieNonUnique(Alo* e);

// Live nodes of a class, for the memory report.
int64_t NombreNoeuds(ClasseExp classe);
// The expression purge: sweeps every node at or below the level.
void LibererExpressions(int16_t seuil);

// Sets up the expression layer in the start-up order: its services to the
// core (ServicesExpressions.h), its symbols, the value hierarchy, the atomic
// kinds, the digit and boolean atoms, the variables ?, £ and @, the
// brackets.
void InitialiserExpressions();

}  // namespace quorvin
