/*
 * Implements the expression node: raw setters that count the value they store, status fields that
 * read and write as properties, the traversal of held values, and the instantiation of variables.
 * It also builds the shared atoms (digits, booleans, the failure value, variables) and the hash
 * code of lists. The bottom-up rewrites EvalExp, SansMarqueurs and CopieNonUnique all go through
 * Reconstruire. InitialiserExpressions fills the digit table and the failure value that Chiffre
 * and Echec read, and hands the core its function pointers.
 */
#include "expressions/Exps.h"

#include <array>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exp0aires.h"
#include "expressions/FormulesNotation.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/OrdreExp.h"
#include "expressions/ServicesAlgebre.h"
#include "expressions/Profondeur.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

// Filled by InitialiserExpressions with the digit atoms 0 to 9.
std::array<Alo*, 10> chiffres{};
Alo* echec = nullptr;

}  // namespace

// Fields.

namespace {

// Retaining the new value before releasing the old keeps it alive when a field is set to the value
// it already holds.
void Ranger(Alo*& champ, Alo* valeur, const ExpNonEnt* noeud) {
    Retenir(valeur, noeud);
    Liberer(champ);
    champ = valeur;
}

}  // namespace

void ExpNonEnt::SetOperateur(Alo* o) { Ranger(FOperateur, o, this); }
void ExpNonEnt::SetArguments(Alo* a) { Ranger(FArguments, a, this); }
void ExpNonEnt::SetOperInfos(Alo* o) { Ranger(FOperInfos, o, this); }

// Status fields.

long double ExpNonEnt::ValNumReelle() { return FValNumReelle; }
void ExpNonEnt::SetValNumReelle(long double v) { FValNumReelle = v; }
int32_t ExpNonEnt::ValNumInteger() { return FValNumInteger; }
void ExpNonEnt::SetValNumInteger(int32_t v) { FValNumInteger = v; }

// Answers false when p names none of the node's fields, leaving valeur untouched.
bool ExpNonEnt::LireChamp(const symbole* p, Alo*& valeur) {
    if (p == sym::statut) valeur = FStatut;
    else if (p == exs::TypeValeur) valeur = FTypeValeur;
    else if (p == exs::Variable) valeur = FVariable;
    else if (p == exs::Variables) valeur = FVariables;
    else if (p == sym::ExpErrEnSoi) valeur = FErrEnSoi;
    else if (p == sym::ListeNumArgErr) valeur = FNumArgErr;
    else if (p == sym::ListeNumArgIndef) valeur = FNumArgIndef;
    // The numbers read as the values the properties held: absent when not
    // set, the integer sentinels beyond whole numbers as decimals.
    else if (p == exs::valNumReelle) valeur = FValNumReelle != kReelNonEvalue ? Decimal(FValNumReelle) : nullptr;
    else if (p == exs::ValNumInteger)
        valeur = FValNumInteger == kEntierIndefini                                             ? nullptr
                 : FValNumInteger > -kLimiteEntiers && FValNumInteger < kLimiteEntiers ? static_cast<Alo*>(Entier(FValNumInteger))
                                                                                       : Decimal(FValNumInteger);
    else return false;
    return true;
}

// Mirrors LireChamp: an absent real becomes the not-evaluated sentinel, and a decimal integer
// value is truncated to int32.
bool ExpNonEnt::EcrireChamp(const symbole* p, Alo* valeur) {
    if (p == sym::statut) SetStatut(valeur);
    else if (p == exs::TypeValeur) SetTypeValeur(valeur);
    else if (p == exs::Variable) SetVariable(valeur);
    else if (p == exs::Variables) SetVariables(EnListe(valeur, "Variables"));
    else if (p == sym::ExpErrEnSoi) SetErrEnSoi(valeur);
    else if (p == sym::ListeNumArgErr) SetNumArgErr(EnListe(valeur, "ListeNumArgErr"));
    else if (p == sym::ListeNumArgIndef) SetNumArgIndef(EnListe(valeur, "ListeNumArgIndef"));
    else if (p == exs::valNumReelle) SetValNumReelle(valeur != nullptr ? ValeurDecimale(valeur) : kReelNonEvalue);
    else if (p == exs::ValNumInteger)
        SetValNumInteger(EstEntier(valeur)    ? ValeurEntiere(valeur)
                         : EstDecimal(valeur) ? static_cast<int32_t>(ValeurDecimale(valeur))
                                              : kEntierIndefini);
    else return false;
    return true;
}

namespace {

// Flags the names of the properties that nodes keep in fields.
void NommerChampsNoeuds() {
    // Uses the same nine properties that LireChamp and EcrireChamp handle.
    for (symbole* p : {sym::statut, exs::TypeValeur, exs::Variable, exs::Variables, sym::ExpErrEnSoi,
                       sym::ListeNumArgErr, sym::ListeNumArgIndef, exs::valNumReelle, exs::ValNumInteger})
        p->nommeChamp = true;
}

}  // namespace

void ExpNonEnt::ToStr(uint8_t guillemetsTexte, std::string& texte) const {
    ImprimerPourNotation(const_cast<ExpNonEnt*>(this), guillemetsTexte != 0, texte);
}

void ExpNonEnt::TextePrefixe(std::string& texte) const { texte += TexteOperateur(FOperateur, sym::prefixe); }
void ExpNonEnt::TexteInfixe(std::string& texte) const { texte += TexteOperateur(FOperateur, sym::infixe); }
void ExpNonEnt::TextePostfixe(std::string& texte) const { texte += TexteOperateur(FOperateur, sym::postfixe); }

// Pushes the base content, then the operator information, the arguments and every status field, so
// a walk of the pile reaches each value the node holds.
void ExpNonEnt::EmpilerContenu(std::vector<Alo*>& pile) const {
    AloAvecPropEtRef::EmpilerContenu(pile);
    pile.push_back(FOperInfos);
    pile.push_back(FArguments);
    for (Alo* champ : {FTypeValeur, FVariable, static_cast<Alo*>(FVariables), FStatut, FErrEnSoi,
                       static_cast<Alo*>(FNumArgErr), static_cast<Alo*>(FNumArgIndef)})
        pile.push_back(champ);
}

// A variable atom is replaced by the value of the first binding whose name matches, ignoring case;
// a binding with a null value is skipped.
Alo* ExpNonEnt::Instancier(Alo* liaisons) {
    const NiveauDeParcours niveau;
    if (EstAtomeVariable(this)) {
        const std::string cle = EnMinuscules(TexteAtome(FArguments));
        for (Alo* l = liaisons; EstListe(l); l = Reste(l)) {
            Alo* paire = Premier(l);
            if (Second(paire) != nullptr && EnMinuscules(TexteOuVide(Premier(paire))) == cle) return Second(paire);
        }
        return this;
    }
    // Other atoms have no argument list to instantiate.
    if (Classe() == ClasseExp::zeroaire) return this;
    ConstructeurListe arguments;
    bool change = false;
    for (Alo* a = FArguments; EstListe(a); a = Reste(a)) {
        Alo* argument = Premier(a);
        Alo* instance = argument != nullptr ? argument->Instancier(liaisons) : nullptr;
        change = change || instance != argument;
        arguments.Ajouter(instance);
    }
    // Rebuilds only when an argument changed, so an untouched tree keeps its identity.
    return change ? CreerExp(FOperateur, FOperInfos, arguments.Resultat()) : this;
}

// Slots answered by the algebra.

Alo* ExpNonEnt::EvNumReelle() { return servicesAlgebre.evNumReelle(this); }
// These slots forward to the function pointers of servicesAlgebre.
Alo* ExpNonEnt::EvNumInteger() { return servicesAlgebre.evNumInteger(this); }
void ExpNonEnt::CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) {
    servicesAlgebre.decomposeDansQ(this, numerateur, denominateur, tient, exact);
}
Alo* ExpNonEnt::CalculDecomposeDansQRacAlpha() { return servicesAlgebre.decomposeDansQRacAlpha(this); }
Alo* ExpNonEnt::CalculTypeCoef() { return servicesAlgebre.typeCoef(this); }
Alo* ExpNonEnt::CalculFractionNormale() { return servicesAlgebre.fractionNormale(this); }
Alo* ExpNonEnt::CalculFractionNormaleApprox() { return servicesAlgebre.fractionNormaleApprox(this); }

// Each node class overrides this; the base only raises.
void ExpNonEnt::CalculExpoMinMax() { LeverErreurAvec("CalculExpoMinMax", this); }

// Atoms.

Alo* Chiffre(int chiffre) {
    // Only 0 to 9 are accepted; each call answers the same shared atom.
    if (chiffre < 0 || chiffre > 9) LeverErreur("charToChif, mauvais argument : " + std::to_string(chiffre));
    return chiffres[static_cast<std::size_t>(chiffre)];
}

Alo* charToChif(char c) {
    if (c < '0' || c > '9') LeverErreur(std::string("charToChif, mauvais argument : ") + c);
    return Chiffre(c - '0');
}

Alo* CreerVariable(std::string_view nom) { return CreerExp(op::var, nullptr, Symbole(nom)); }

Alo* TexteAlgebrique(std::string_view texte) { return CreerExp(op::TexteAlg, nullptr, Chaine(texte)); }

Alo* Booleen(Alo* valeur) { return CreerExp(op::bool_, nullptr, valeur); }

Alo* Echec() { return echec; }

// A list's code is the sum of its elements' codes modulo kNombreHcodes: codes 700 and 30 give 730
// % 721 = 9; an empty list gives 0.
int16_t HcodeDe(Alo* x) {
    if (EstExpression(x)) return x->Hcode();
    // Anything but an expression, a list or nothing raises.
    if (!EstListeOuVide(x)) LeverErreurAvec("HcodeDe, l'argument n'est ni une Expr, ni une liste", x);
    int32_t h = 0;
    for (const liste* c = static_cast<const liste*>(x); c != nullptr; c = c->reste) {
        int16_t code = 0;
        if (const ExpNonEnt* e = CommeExp(c->premier)) code = e->Hcode();
        else if (EstEntier(c->premier)) code = static_cast<const entier*>(c->premier)->Hcode();
        else code = HcodeDe(c->premier);
        h = (h + code) % kNombreHcodes;
    }
    return static_cast<int16_t>(h);
}

// Rewriting.

namespace {

// The node rebuilt from its transformed arguments; without normalisation,
// brackets are not put back.
template <class Transformer>
Alo* Reconstruire(Alo* e, Transformer transformer, bool normaliser = true) {
    const NiveauDeParcours niveau;
    ExpNonEnt* n = CommeExp(e);
    // Non-nodes and atoms come back as they are.
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire) return e;
    ConstructeurListe arguments;
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) arguments.Ajouter(transformer(Premier(a)));
    // Without normalisation, CreerExpCurseur keeps the arguments exactly as transformed.
    return normaliser ? CreerExp(n->FOperateur, n->FOperInfos, arguments.Resultat())
                      : CreerExpCurseur(n->FOperateur, n->FOperInfos, arguments.Resultat());
}

}  // namespace

// Works bottom-up: the arguments are evaluated first, then an operator carrying ACalculer has its
// function applied to the rebuilt argument list, or to null when the arguments are not a list.
Alo* EvalExp(Alo* e) {
    if (!EstExpression(e)) LeverErreurAvec("EvalExp, ee n'est pas une Expr", e);
    Alo* reconstruit = Reconstruire(e, EvalExp);
    Alo* operateur = reconstruit->Operateur();
    if (get_prop(operateur, sym::ACalculer) == nullptr) return reconstruit;
    const FonctionPredefinie fonction = FonctionDe(operateur);
    // An operator marked ACalculer must have a function.
    if (fonction == nullptr) LeverErreurAvec(std::string("opérateur à évaluer sans fonction associée"_cp), operateur);
    return fonction(EstListe(reconstruit->Arguments()) ? static_cast<liste*>(reconstruit->Arguments()) : nullptr);
}

Alo* SansMarqueurs(Alo* e) {
    Alo* x = SousMarqueurs(e);
    while (EstExpression(x) && x->Operateur() == op::parenthese) x = SousMarqueurs(Premier(x->Arguments()));
    // Without normalisation, so the brackets just removed are not put back.
    return Reconstruire(x, SansMarqueurs, false);
}

Alo* CopieNonUnique(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire) return e;
    Alo* copie = Reconstruire(e, CopieNonUnique);
    if (get_prop(n->FOperateur, sym::nonUnique) == nullptr) return copie;
    // When rebuilding answered the same node, it is made again through CreerExp from a fresh list
    // of the same arguments.
    if (copie == e) {
        ConstructeurListe arguments;
        for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) arguments.Ajouter(Premier(a));
        copie = CreerExp(n->FOperateur, n->FOperInfos, arguments.Resultat());
    }
    // The copy of a donne node carries over the step number.
    if (n->FOperateur == op::donne) put_prop(copie, get_prop(n, sym::numeroEtape), sym::numeroEtape);
    return copie;
}

// Set-up.

namespace {

// Assumes x is an expression node; for an atom it answers the held value.
const Alo* AtomeDeFeuille(const Alo* x) {
    auto* n = static_cast<const ExpNonEnt*>(x);
    return n->Classe() == ClasseExp::zeroaire ? n->FArguments : x;
}

bool NomDeVariable(const Alo* x, std::string& nom) {
    if (!EstAtomeVariable(x)) return false;
    nom = TexteAtome(static_cast<const ExpNonEnt*>(x)->FArguments);
    return true;
}

int64_t CompteurNoeuds(int classe) { return NombreNoeuds(static_cast<ClasseExp>(classe)); }

// Display boxes are expression nodes of their own classes; none exists
// before the display layer makes some.
int64_t CompteurBoites() { return 0; }

void InstallerServicesExpressions() {
    ServicesExpressions& s = servicesExpressions;
    s.atomeDeFeuille = AtomeDeFeuille;
    s.infExpressions = InfExpressions;
    s.nomDeVariable = NomDeVariable;
    s.feuilleChiffre = Chiffre;
    s.valeurErreur = Echec;
    s.lireFormule = LireExpNotation;
    s.purger = LibererExpressions;
    s.compteurNoeuds = CompteurNoeuds;
    s.compteurBoites = CompteurBoites;
}

}  // namespace

void InitialiserExpressions() {
    // For the rest of set-up, creation takes place at the kNiveauxPermanents level.
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    // Services come first, then the symbols, which NommerChampsNoeuds and the atom constructors
    // below need.
    InstallerServicesExpressions();
    InternerSymbolesExpressions();
    NommerChampsNoeuds();
    DefinirHierarchieValeurs();
    DefinirOperateursAtomiques();
    // The digit atoms are made once the atomic operators are defined.
    for (int i = 0; i < 10; ++i) chiffres[static_cast<std::size_t>(i)] = CreerExp(op::chiffre, nullptr, Entier(i));
    echec = Booleen(sym::erreur);
    // kLimiteEntiers is outside the open range that LireChamp reads as a whole number, so this
    // value reads back as a decimal.
    echec->SetValNumInteger(kLimiteEntiers);
    for (std::string_view nom : {"?"_cp, "£"_cp, "@"_cp}) {
        Alo* variable = CreerVariable(nom);
        // The variables ? and £ are flagged inacheve; @ is not.
        if (nom != "@") put_prop(variable, sym::vrai, sym::inacheve);
    }
    // Each whole number from 0 to 9 gets its own text as its prefix property.
    for (int i = 0; i < 10; ++i) put_prop(Entier(i), Chaine(std::to_string(i)), sym::prefixe);
    // The true and false atoms are made now, so that later Booleen calls find these nodes.
    Booleen(sym::vrai);
    Booleen(sym::faux);
    DefinirOperateursParentheses();
}

}  // namespace quorvin
