/*
 * Stores named properties on values. Each object keeps a singly linked chain of propriete records
 * in first-set order, searched linearly by name pointer. Non-object carriers reach their object
 * through PorteurDeProprietes. Names flagged nommeChamp go first to the value's own fields through
 * LireChamp and EcrireChamp. put_prop creates the object on the first write and calls Modifier
 * before each change, so observed objects advance changementsObserves. Records are taken from the
 * store's property reserve and given back to it. Copying, transfer, inherited lookup and checking
 * against a list of allowed names are built on these primitives.
 */
#include "core/Objets.h"

#include <unordered_set>

#include "core/Base.h"
#include "core/Memoire.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// The object of x, or null when x has none (a value that cannot have
// properties has none either).
objet* ObjetSiPresent(const Alo* x) {
    if (x == nullptr) return nullptr;
    if (x->genre() == Genre::objet) return static_cast<objet*>(const_cast<Alo*>(x));
    // A carrier that has no object yet gives null.
    if (const AloAvecProp* porteur = PorteurDeProprietes(x)) return porteur->Proprietes();
    return nullptr;
}

propriete* Enregistrement(const objet* o, const symbole* p) {
    // The first match is the only one, because put_prop rewrites an existing record rather than
    // adding a second.
    for (propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante())
        if (r->nom == p) return r;
    return nullptr;
}

bool EstExclu(const Alo* nom, const Alo* exclus) {
    // exclus is either one name or a list of names.
    if (EstListe(exclus)) return MembrePointeur(nom, static_cast<liste*>(const_cast<Alo*>(exclus))) != nullptr;
    return nom == exclus;
}

template <class Copie>
void Transferer(Alo* source, Alo* cible, Alo* exclus, std::string_view operation, Copie copie) {
    // ObjetDe reports a value that cannot carry properties. A carrier with no object yet gives
    // null, and nothing is transferred.
    objet* o = ObjetDe(source, operation);
    if (o == nullptr) return;
    for (propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante())
        if (!EstExclu(r->nom, exclus)) put_prop(cible, copie(r->valeur), r->nom);
}

}  // namespace

void propriete::EmpilerContenu(std::vector<Alo*>& pile) const { pile.push_back(valeur); }

void objet::EmpilerContenu(std::vector<Alo*>& pile) const {
    // Only the values are pushed, not the record names.
    for (const propriete* r = premierePropriete; r != nullptr; r = r->Suivante()) pile.push_back(r->valeur);
}

namespace {

// Empties o, handing each of its records to `quitter`.
template <class Quitter>
void QuitterProprietes(objet& o, Quitter quitter) {
    // Modifier runs while observe is still set, so emptying counts as a change; observing then
    // stops.
    o.Modifier();
    o.observe = false;
    propriete* r = o.premierePropriete;
    // The chain is detached before the walk, so the object is already empty while records are
    // handed out.
    o.premierePropriete = nullptr;
    while (r != nullptr) {
        // The next link is read first, because quitter may reuse or destroy r.
        propriete* suivante = r->Suivante();
        quitter(r);
        r = suivante;
    }
}

}  // namespace

void objet::Vider() {
    ReserveProprietes& reserve = LeMagasin().proprietes;
    QuitterProprietes(*this, [&](propriete* r) { reserve.Rendre(r); });
}

void objet::ViderEtDetruire() {
    ReserveProprietes& reserve = LeMagasin().proprietes;
    QuitterProprietes(*this, [&](propriete* r) { reserve.Detruire(r); });
}

objet* ObjetDe(Alo* x, std::string_view operation) {
    // A null value or a value that carries no properties is reported through LeverErreurAvec, its
    // message prefixed by the operation's name.
    if (x == nullptr) LeverErreurAvec(std::string(operation) + ", l'objet est vide", nullptr);
    if (x->genre() != Genre::objet && PorteurDeProprietes(x) == nullptr)
        LeverErreurAvec(std::string(operation) + " sur une chose qui n'est pas un objet", x);
    // The result can still be null for a carrier whose object has not been made.
    return ObjetSiPresent(x);
}

bool EstObjet(const Alo* x) {
    if (x == nullptr) return false;
    if (x->genre() == Genre::objet) return true;
    // A symbol counts only once it has an object; other carriers of properties never count here.
    return EstSymbole(x) && static_cast<const symbole*>(x)->Proprietes() != nullptr;
}

objet* NouvelObjet() { return LeMagasin().objets.Prendre(NiveauCreation()); }

Alo* get_prop(Alo* x, const symbole* p) {
    // A field name is served by the value's own field first; if LireChamp declines, the records
    // are searched.
    if (p != nullptr && p->nommeChamp && x != nullptr)
        if (Alo* valeur = nullptr; x->LireChamp(p, valeur)) return valeur;
    const objet* o = ObjetSiPresent(x);
    if (o == nullptr) return nullptr;
    const propriete* r = Enregistrement(o, p);
    return r != nullptr ? r->valeur : nullptr;
}

Alo* GetProp2(Alo* x, const symbole* p, const symbole* q) { return get_prop(get_prop(x, p), q); }

Alo* GetPropHerite(Alo* x, const symbole* p) {
    std::unordered_set<const Alo*> vus;
    // vus stops a cycle in the sorteDe chain: if a's sorteDe is b and b's is a, the search ends
    // with null.
    while (x != nullptr && vus.insert(x).second) {
        if (Alo* v = get_prop(x, p)) return v;
        x = get_prop(x, sym::sorteDe);
    }
    return nullptr;
}

void put_prop(Alo* x, Alo* v, symbole* p) {
    if (x == nullptr || p == nullptr) return;
    // When EcrireChamp takes the value, no record is made.
    if (p->nommeChamp && x->EcrireChamp(p, v)) return;
    objet* o = ObjetDe(x, "put_prop");
    // The object is made on the first write only.
    if (o == nullptr) {
        o = NouvelObjet();
        ProtegerComme(o, x);
        SetProprietes(x, o);
    }
    ProtegerComme(v, x);
    if (x != o) ProtegerComme(v, o);
    // Modifier runs before both a rewrite and an append.
    o->Modifier();
    // Rewriting keeps the record in its place in the order.
    if (propriete* r = Enregistrement(o, p)) {
        r->valeur = v;
        return;
    }
    propriete* nouvelle = LeMagasin().proprietes.Prendre();
    nouvelle->nom = p;
    nouvelle->valeur = v;
    if (o->premierePropriete == nullptr) {
        o->premierePropriete = nouvelle;
        return;
    }
    // Appending at the tail, after a walk of the whole chain, keeps the first-set order.
    propriete* dernier = o->premierePropriete;
    while (dernier->suivant != nullptr) dernier = dernier->Suivante();
    dernier->suivant = nouvelle;
}

void put_prop_ctxt(Alo* x, Alo* v, symbole* c, symbole* p) {
    Alo* contexte = get_prop(x, c);
    // The context object is made and stored under c on first use; an existing context that is not
    // an objet is reported.
    if (contexte == nullptr) {
        contexte = NouvelObjet();
        put_prop(x, contexte, c);
    } else if (contexte->genre() != Genre::objet) {
        LeverErreurAvec("put_prop_ctxt, la valeur n'est pas un objet", contexte);
    }
    put_prop(contexte, v, p);
}

void SupprimerPropriete(Alo* x, const symbole* p) {
    // A field name is cleared by writing null through EcrireChamp.
    if (x != nullptr && p != nullptr && p->nommeChamp && x->EcrireChamp(p, nullptr)) return;
    objet* o = ObjetSiPresent(x);
    if (o == nullptr) return;
    o->Modifier();
    propriete* precedente = nullptr;
    for (propriete* r = o->premierePropriete; r != nullptr; precedente = r, r = r->Suivante()) {
        if (r->nom != p) continue;
        // Removing the head moves the object's first link; any other record is bypassed by its
        // predecessor.
        if (precedente == nullptr) o->premierePropriete = r->Suivante();
        else precedente->suivant = r->suivant;
        // Only the first matching record is removed, which is enough because names are unique.
        LeMagasin().proprietes.Rendre(r);
        return;
    }
}

objet* CopierObjet(const objet* o) {
    objet* copie = NouvelObjet();
    // A null source gives a new empty object.
    if (o == nullptr) return copie;
    // Values are shared rather than copied, and appending to a fresh object keeps the source's
    // order.
    for (const propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante()) put_prop(copie, r->valeur, r->nom);
    return copie;
}

liste* NomsProprietes(const Alo* x) {
    const objet* o = ObjetSiPresent(x);
    if (o == nullptr) return nullptr;
    ConstructeurListe noms;
    for (const propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante()) noms.Ajouter(r->nom);
    return noms.Resultat();
}

void transfererProprietes(Alo* source, Alo* cible, Alo* exclus) {
    Transferer(source, cible, exclus, "transfererProprietes", [](Alo* v) { return v; });
}

void transfererProprietesEnCopiant(Alo* source, Alo* cible, Alo* exclus) {
    Transferer(source, cible, exclus, "transfererProprietesEnCopiant", [](Alo* v) -> Alo* {
        // Only lists are deep-copied; every other value is shared with the source.
        return EstListe(v) ? CopieProfonde(static_cast<liste*>(v)) : v;
    });
}

// p is the property's symbole, passed as void* to fit the comparator signature.
bool ComparerSelonPropriete(void* p, const Alo* a, const Alo* b) {
    const auto* nom = static_cast<const symbole*>(p);
    return Inf(get_prop(const_cast<Alo*>(a), nom), get_prop(const_cast<Alo*>(b), nom));
}

VerdictObjet VerifierObjet(const liste* noms, Alo* o, RapporteurProblemes rapporter, void* contexte) {
    VerdictObjet verdict;
    const objet* objetVerifie = ObjetSiPresent(o);
    // A value with properties that is not an object for EstObjet, such as a whole number, gets a
    // verdict with both flags false.
    if (objetVerifie == nullptr || !EstObjet(o)) return verdict;
    verdict.estObjet = true;
    verdict.correct = true;
    Alo* nom = get_prop(o, sym::nom);
    for (const propriete* r = objetVerifie->premierePropriete; r != nullptr; r = r->Suivante()) {
        Alo* valeur = r->valeur;
        if (MembrePointeur(r->nom, const_cast<liste*>(noms)) == nullptr) {
            rapporter(contexte, TexteMajuscules(r->nom) + " n'est pas le nom d'une propriete dans " + TexteMajuscules(nom));
            verdict.correct = false;
        }
        // A (DefExpression value) wrapper is checked through its second element.
        if (EstListe(valeur) && Premier(valeur) == sym::DefExpression) valeur = Second(valeur);
        // The multivalue flag is read from the properties of the property's name itself.
        if (get_prop(r->nom, sym::multivalue) == sym::vrai && valeur != nullptr && !EstListe(valeur)) {
            rapporter(contexte, "la valeur de la multiPropriete " + TexteMajuscules(r->nom) + " de " +
                                    TexteMajuscules(nom) + " n'est pas une liste : " + TexteMajuscules(valeur));
            verdict.correct = false;
        }
    }
    return verdict;
}

}  // namespace quorvin
