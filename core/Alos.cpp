/*
 * Implements the default virtual slots of Alo, the counting and level raising of values, and the
 * helpers for text and comparison. Counting goes through Zref: AjouterRef and LibererValeur change
 * only counts below kZrefDurable. EleverNiveau, reached through ProtegerComme, Retenir, the Rendre
 * helpers and ZrefAuMoins, lifts a value to a level together with the list cells, elements and
 * EmpilerContenu values it holds. The text helpers all go through ToStr, and Inf reduces
 * expression leaves through servicesExpressions before ordering them.
 */
#include "core/Alos.h"

#include <typeinfo>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/Temporaire.h"
#include "core/atomes.h"

namespace quorvin {

// Default slots.

void Alo::ToStr(uint8_t, std::string& texte) const { texte += "#erreur-ToStr#"; }
bool Alo::EgalExact(const Alo&) const { return false; }
bool Alo::EgalSouple(const Alo&) const { return false; }
bool Alo::inf1(const Alo&) const {
    // Inf calls inf1 only for two values of the same class, so a class without its own order
    // raises here when Inf compares two of its values.
    LeverErreur(std::string("inf1 non implanté pour le type "_cp) + std::string(NomClasse()));
}
// By default a value has nothing to bind, so instantiating it under any bindings gives the value
// itself.
Alo* Alo::Instancier(Alo*) { return this; }
void Alo::LibererSiInutile() {}
// Values without their own count answer the permanent level and ignore SetZref, so AjouterRef
// leaves them unchanged and LibererValeur answers false for them.
int16_t Alo::Zref() const { return kZrefPermanent; }
void Alo::SetZref(int16_t) {}
void Alo::ZrefAuMoins(int16_t) {}
int16_t Alo::Hcode() const { ErreurMethode("Hcode", this); }
void Alo::SetHcode(int16_t) { ErreurMethode("SetHcode", this); }
int32_t Alo::ExpoMin() { ErreurMethode("ExpoMin", this); }
void Alo::SetExpoMin(int32_t) { ErreurMethode("SetExpoMin", this); }
int32_t Alo::ExpoMax() { ErreurMethode("ExpoMax", this); }
void Alo::SetExpoMax(int32_t) { ErreurMethode("SetExpoMax", this); }
Alo* Alo::Operateur() { ErreurMethode("Operateur", this); }
void Alo::SetOperateur(Alo*) { ErreurMethode("SetOperateur", this); }
Alo* Alo::Arguments() { ErreurMethode("Arguments", this); }
void Alo::SetArguments(Alo*) { ErreurMethode("SetArguments", this); }
Alo* Alo::OperInfos() { ErreurMethode("OperInfos", this); }
void Alo::SetOperInfos(Alo*) { ErreurMethode("SetOperInfos", this); }
long double Alo::ValNumReelle() { ErreurMethode("ValNumReelle", this); }
void Alo::SetValNumReelle(long double) { ErreurMethode("SetValNumReelle", this); }
int32_t Alo::ValNumInteger() { ErreurMethode("ValNumInteger", this); }
void Alo::SetValNumInteger(int32_t) { ErreurMethode("SetValNumInteger", this); }
Alo* Alo::TypeValeur() { ErreurMethode("TypeValeur", this); }
void Alo::SetTypeValeur(Alo*) { ErreurMethode("SetTypeValeur", this); }
Alo* Alo::Variable() { ErreurMethode("Variable", this); }
void Alo::SetVariable(Alo*) { ErreurMethode("SetVariable", this); }
liste* Alo::Variables() { ErreurMethode("Variables", this); }
void Alo::SetVariables(liste*) { ErreurMethode("SetVariables", this); }
void Alo::TextePrefixe(std::string&) const {}
void Alo::TexteInfixe(std::string&) const {}
void Alo::TextePostfixe(std::string&) const {}
Alo* Alo::EvNumReelle() { ErreurMethode("EvNumReelle", this); }
Alo* Alo::EvNumInteger() { ErreurMethode("EvNumInteger", this); }
// The out flags are cleared before the method error is thrown, so a caller that catches it reads
// false for both.
void Alo::CalculDecomposeDansQ(int32_t&, int32_t&, bool& tient, bool& exact) {
    tient = false;
    exact = false;
    ErreurMethode("CalculDecomposeDansQ", this);
}
Alo* Alo::CalculDecomposeDansQRacAlpha() { ErreurMethode("CalculDecomposeDansQRacAlpha", this); }
// A null status is the default; the neighbouring expression slots raise instead.
Alo* Alo::Statut() { return nullptr; }
Alo* Alo::CalculTypeCoef() { ErreurMethode("CalculTypeCoef", this); }
Alo* Alo::CalculFractionNormale() { ErreurMethode("CalculFractionNormale", this); }
Alo* Alo::CalculFractionNormaleApprox() { ErreurMethode("CalculFractionNormaleApprox", this); }
void Alo::EmpilerContenu(std::vector<Alo*>&) const {}
// Answering false means p is not one of the value's field properties.
bool Alo::LireChamp(const symbole*, Alo*&) { return false; }
bool Alo::EcrireChamp(const symbole*, Alo*) { return false; }

// Raising goes through EleverNiveau so that the contents of the value are raised with it.
void AloAvecRef::ZrefAuMoins(int16_t niveau) { EleverNiveau(this, niveau); }
void AloAvecPropEtRef::ZrefAuMoins(int16_t niveau) { EleverNiveau(this, niveau); }

// The properties object is the only content pushed here, so raising the value carries its
// properties to the same level.
void AloAvecPropEtRef::EmpilerContenu(std::vector<Alo*>& pile) const {
    if (Proprietes() != nullptr) pile.push_back(Proprietes());
}

void SetProprietes(Alo* v, Alo* o) {
    AloAvecProp* porteur = PorteurDeProprietes(v);
    if (porteur == nullptr)
        LeverErreurAvec("SetProprietes, le 1er argument n'est pas un AloAvecProp", v);
    if (o != nullptr && o->genre() != Genre::objet) LeverErreurAvec("SetProprietes, la valeur n'est pas un objet", o);
    // o is raised to the level a value stored in v needs before it is stored, so a purge that
    // keeps v cannot reclaim its properties; a null o is skipped by ProtegerComme and clears the
    // field.
    ProtegerComme(o, v);
    porteur->FProprietes = static_cast<objet*>(o);
}

// Reference operations.

namespace {

// Whole numbers and symbols are never freed: there is nothing to raise or
// count in them.
bool JamaisLibere(const Alo* x) { return x->genre() == Genre::symbole || x->genre() == Genre::entier; }

}  // namespace

// Null counts as permanent, so a null container protects like a permanent one in NiveauProtection
// and Retenir.
int16_t ZrefDe(const Alo* x) { return x == nullptr ? kZrefPermanent : x->Zref(); }

void AjouterRef(Alo* x) {
    if (x == nullptr) return;
    const int16_t z = x->Zref();
    // Only counts below kZrefDurable move; a value at a level keeps it however many references are
    // added.
    if (z < kZrefDurable) x->SetZref(static_cast<int16_t>(z + 1));
}

bool LibererValeur(Alo* x) {
    if (x == nullptr) return true;
    const int16_t z = x->Zref();
    // A value at a level is not counted: false tells Liberer to keep its pointer.
    if (z >= kZrefDurable) return false;
    x->SetZref(static_cast<int16_t>(z - 1));
    // After the decrement the class decides in LibererSiInutile whether the value goes; the base
    // version does nothing.
    x->LibererSiInutile();
    return true;
}

void EleverNiveau(Alo* x, int16_t niveau) {
    if (x == nullptr || x->Zref() >= niveau) return;
    // A reused stack: raising never calls back into itself.
    static std::vector<Alo*> pile;
    // The loop ends when the stack is back at this size, so only what this call pushed is
    // consumed.
    const std::size_t base = pile.size();
    for (Alo* v = x;;) {
        // The cells of a list are raised along their rest, their elements
        // stacked.
        while (EstListe(v)) {
            liste* cellule = static_cast<liste*>(v);
            // A cell already at the level ends the walk along the rest; this is what stops shared
            // tails and cyclic lists.
            if (cellule->Zref() >= niveau) break;
            cellule->SetZref(niveau);
            Alo* element = cellule->premier;
            // Elements already at the level, whole numbers and symbols are not pushed, which keeps
            // the stack small.
            if (element != nullptr && !JamaisLibere(element) && element->Zref() < niveau) pile.push_back(element);
            v = cellule->reste;
        }
        // v is now the tail that ended the list walk, or a value taken from the stack; it is
        // raised once and its own content pushed.
        if (v != nullptr && v->Zref() < niveau) {
            v->SetZref(niveau);
            v->EmpilerContenu(pile);
        }
        if (pile.size() == base) return;
        v = pile.back();
        pile.pop_back();
    }
}

void RendrePermanent(Alo* x) { EleverNiveau(x, kZrefPermanent); }
void RendreDurable(Alo* x) { EleverNiveau(x, NiveauCreation()); }
void RendreDurableT(Alo* x) { EleverNiveau(x, NiveauCreationT()); }

int16_t NiveauProtection(const Alo* conteneur) {
    const int16_t zc = ZrefDe(conteneur);
    int16_t niveau = NiveauCreation();
    // Example while counting: a counted container (below 30000) gives NiveauCreation, 30000; a
    // container at 31000 gives NiveauCreationT; a null or permanent one gives 32000.
    if (zc == kZrefPermanent) niveau = kZrefPermanent;
    else if (zc == kZrefDurableT) niveau = NiveauCreationT();
    // Never below the container's own level, or a purge that keeps the
    // container would reclaim its content.
    if (zc >= kZrefDurable && niveau < zc) niveau = zc;
    // Example: a container at 31500 first gets NiveauCreation, then is lifted to its own 31500.
    return niveau;
}

void ProtegerComme(Alo* v, const Alo* conteneur) {
    // Nothing raises a permanent value.
    if (v == nullptr || JamaisLibere(v) || v->Zref() == kZrefPermanent) return;
    EleverNiveau(v, NiveauProtection(conteneur));
}

void Retenir(Alo* v, const Alo* conteneur) {
    if (v == nullptr || JamaisLibere(v)) return;
    const int16_t zc = ZrefDe(conteneur);
    // A durable container raises v to its own level exactly, not to NiveauProtection's; a counted
    // one adds a reference. Example: a container at 31000 lifts v to 31000.
    if (zc >= kZrefDurable) EleverNiveau(v, zc);
    else AjouterRef(v);
}

// Text operations.

void AjouterTexte(const Alo* x, uint8_t guillemetsTexte, std::string& texte) {
    if (x == nullptr) texte += "()";
    else x->ToStr(guillemetsTexte, texte);
}

std::string Texte(const Alo* x) {
    std::string t;
    // Texte prints null as "()" and TexteOuVide prints it as nothing; both use the current
    // guillemets flag.
    AjouterTexte(x, guillemets, t);
    return t;
}

std::string TexteOuVide(const Alo* x) {
    std::string t;
    if (x != nullptr) x->ToStr(guillemets, t);
    return t;
}

std::string TexteAvecRefs(const Alo* x) {
    // Temporaire sets marquesVisibles for this call only, so the marks MarqueRef gives are shown
    // while the text is built.
    Temporaire marques(marquesVisibles, true);
    return Texte(x);
}

std::string TexteMajuscules(const Alo* x) {
    if (x == nullptr) return "()";
    return EnMajuscules(TexteOuVide(x));
}

std::string TexteSansDelimiteurs(const Alo* x) {
    std::string t = TexteOuVide(x);
    // The first character is stripped when it opens a bracket, and the last character whatever it
    // is; for example "(a b)" gives "a b".
    if (!t.empty() && (t.front() == '(' || t.front() == '[' || t.front() == '{')) {
        t.erase(0, 1);
        if (!t.empty()) t.pop_back();
    }
    return t;
}

std::string MarqueRef(int16_t n) {
    // Example: with marks shown, a count of 5 prints "<5>" and level 31000 prints "<T>".
    if (!marquesVisibles) return {};
    switch (n) {
        case kZrefPermanent: return "<P>";
        case kZrefDurableT: return "<T>";
        case kZrefDurable: return "<D>";
        default: return "<" + std::to_string(n) + ">";
    }
}

// Comparisons.

bool EgalStrict(const Alo* a, const Alo* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->genre() != b->genre()) return false;
    // Shared nodes are equal only to themselves; values without a kind of
    // their own compare by class.
    if (a->genre() == Genre::expression) return false;
    if (a->genre() == Genre::autre && typeid(*a) != typeid(*b)) return false;
    return a->EgalExact(*b);
}

bool Egal(const Alo* a, const Alo* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    // Values of the same class compare by EgalSouple; numbers of different classes compare by
    // nearness, so a whole number equals a decimal close to it.
    if (typeid(*a) == typeid(*b)) return a->EgalSouple(*b);
    if (EstNombre(a) && EstNombre(b)) return ProcheNombres(a, b);
    return false;
}

// Case is ignored, and null prints as empty here rather than as "()".
bool EgalTexte(const Alo* a, const Alo* b) { return EnMinuscules(TexteOuVide(a)) == EnMinuscules(TexteOuVide(b)); }

namespace {

const Alo* AtomeDeFeuille(const Alo* x) {
    // Only expression nodes are reduced; servicesExpressions answers the atom of the leaf.
    if (x == nullptr || x->genre() != Genre::expression) return x;
    return servicesExpressions.atomeDeFeuille(x);
}

}  // namespace

bool Inf(const Alo* a, const Alo* b) {
    if (a == nullptr || b == nullptr) {
        // Example: with videEnPremier true, Inf(null, x) is true and Inf(x, null) false; two nulls
        // are never less.
        if (a == b) return false;
        return (a == nullptr) == videEnPremier;
    }
    a = AtomeDeFeuille(a);
    b = AtomeDeFeuille(b);
    // Across a decimal and a whole number, values close enough by Proche are ordered neither way.
    if (EstDecimal(a) && EstEntier(b)) return ValeurDecimale(a) < ValeurEntiere(b) && !Proche(ValeurDecimale(a), ValeurEntiere(b));
    if (EstEntier(a) && EstDecimal(b)) return ValeurEntiere(a) < ValeurDecimale(b) && !Proche(ValeurEntiere(a), ValeurDecimale(b));
    const bool exprA = EstExpression(a);
    const bool exprB = EstExpression(b);
    // An expression sorts before a symbol.
    if (EstSymbole(a) && exprB) return false;
    if (exprA && EstSymbole(b)) return true;
    // EstExpression counts whole numbers, so two whole numbers skip this branch and reach the
    // numeric test below.
    if (!(exprA && exprB)) {
        if (typeid(*a) == typeid(*b)) return a->inf1(*b);
        // Values of different classes are ordered by lowercase text with <=, so equal texts answer
        // true.
        return EnMinuscules(TexteOuVide(a)) <= EnMinuscules(TexteOuVide(b));
    }
    if (EstEntier(a) && EstEntier(b)) return ValeurEntiere(a) < ValeurEntiere(b);
    return servicesExpressions.infExpressions(a, b);
}

}  // namespace quorvin
