#include "expressions/RegistresExp.h"

#include <array>
#include <functional>
#include <span>
#include <type_traits>

#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/TableHachee.h"
#include "core/atomes.h"
#include "expressions/Exp0aires.h"
#include "expressions/ExpBinaires.h"
#include "expressions/ExpNaires.h"
#include "expressions/ExpUnaires.h"

namespace quorvin {

namespace {

// One value into a running hash: a multiplication spreads it over the high
// bits, which Finir brings down to the low bits that choose a slot.
uint64_t Melanger(uint64_t h, uint64_t v) { return (h ^ v) * 0x9E3779B97F4A7C15ULL; }

// The final mix of a key's hash (splitmix64's).
uint64_t Finir(uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

uint64_t HacherValeur(const Alo* x);

// The hash of a list's elements, one by one (a list or an array of them);
// with `hcode`, also the sum modulo 721 of the elements' hash codes, or -1
// when an element is neither a node nor a whole number.
template <class Elements>
uint64_t HacherElements(const Elements& elements, int32_t* hcode = nullptr) {
    uint64_t h = 0x1157;
    int32_t code = 0;
    for (const Alo* e : elements) {
        // Nodes, whole numbers and symbols, the usual elements, by identity
        // as below without a call.
        const Genre g = e != nullptr ? e->genre() : Genre::autre;
        const bool parIdentite = g == Genre::expression || g == Genre::entier || g == Genre::symbole;
        h = Melanger(h, parIdentite ? std::hash<const void*>{}(e) : HacherValeur(e));
        if (code < 0) continue;
        if (g == Genre::expression) code += static_cast<const ExpNonEnt*>(e)->Hcode();
        else if (g == Genre::entier) code += static_cast<const entier*>(e)->Hcode();
        else code = -1;
        if (code >= kNombreHcodes) code -= kNombreHcodes;
    }
    if (hcode != nullptr) *hcode = code;
    return h;
}

uint64_t HacherValeur(const Alo* x) {
    if (x == nullptr) return 0x51;
    switch (x->genre()) {
        case Genre::chaine: return std::hash<std::string>{}(static_cast<const chaine*>(x)->texte);
        case Genre::decimal: return std::hash<long double>{}(ValeurDecimale(x));
        case Genre::date: {
            const auto* d = static_cast<const date*>(x);
            return Melanger(Melanger(static_cast<uint64_t>(d->jour), static_cast<uint64_t>(d->mois)),
                            static_cast<uint64_t>(d->annee));
        }
        case Genre::moment: {
            const auto* m = static_cast<const moment*>(x);
            return Melanger(Melanger(static_cast<uint64_t>(m->heures), static_cast<uint64_t>(m->minutes)),
                            static_cast<uint64_t>(m->secondes));
        }
        case Genre::liste: return HacherElements(ElementsDe(static_cast<const liste*>(x)));
        default: return std::hash<const void*>{}(x);
    }
}

bool MemeCle(const ExpNonEnt* n, const CleNoeud& c) {
    return n->FOperateur == c.operateur && EgalStrict(n->FOperInfos, c.infos) && EgalStrict(n->FArguments, c.arguments);
}

// Whether the list `arguments` is EgalStrict to the list of these elements.
bool MemesElements(const Alo* arguments, std::span<Alo* const> elements) {
    if (!EstListeOuVide(arguments)) return false;
    const liste* c = static_cast<const liste*>(arguments);
    for (const Alo* e : elements) {
        if (c == nullptr || (c->premier != e && !EgalStrict(c->premier, e))) return false;
        c = c->reste;
    }
    return c == nullptr;
}

// The hash of a key before its arguments, from the information's hash.
uint64_t HacherTete(ClasseExp classe, Alo* operateur, uint64_t hInfos) {
    return Melanger(Melanger(static_cast<uint64_t>(classe), std::hash<const void*>{}(operateur)), hInfos);
}

// The hash of a list given by its elements, as HacherValeur hashes the list
// (the empty list is null).
uint64_t HacherListeDe(std::span<Alo* const> elements) {
    return elements.empty() ? HacherValeur(nullptr) : HacherElements(elements);
}

// A node's information compared with a value, or with the elements of a
// list, as EgalStrict compares it with the list.
bool MemesInfos(const Alo* infos, const Alo* valeur) { return EgalStrict(infos, valeur); }
bool MemesInfos(const Alo* infos, std::span<Alo* const> elements) { return MemesElements(infos, elements); }
uint64_t HacherInfos(const Alo* infos) { return HacherValeur(infos); }
uint64_t HacherInfos(std::span<Alo* const> elements) { return HacherListeDe(elements); }

// The node of the key of these arguments' list, found without the list;
// the information is a value or the elements of a list.
template <class Infos>
ExpNonEnt* ChercherSansListe(ClasseExp classe, Alo* operateur, const Infos& infos, std::span<Alo* const> arguments) {
    const uint64_t hachage =
        Finir(Melanger(HacherTete(classe, operateur, HacherInfos(infos)), HacherListeDe(arguments)));
    return SelonClasse(classe, [&](auto& registre) -> ExpNonEnt* {
        return registre.noeuds.Chercher(hachage, [&](const ExpNonEnt* n) {
            return n->FOperateur == operateur && MemesInfos(n->FOperInfos, infos) &&
                   MemesElements(n->FArguments, arguments);
        });
    });
}

template <class T>
struct Registre {
    using Noeud = T;
    TableHachee<ExpNonEnt> noeuds;
    MagasinBlocs<T> magasin;
    int64_t vivants = 0;
};

struct Registres {
    Registre<Exp0aire> zeroaires;
    Registre<ExpUnaireNonEnt> unaires;
    Registre<ExpBinaire> binaires;
    Registre<ExpNaireNonEnt> naires;
    // Nodes of `nonUnique` operators: never shared.
    std::vector<ExpNonEnt*> nonUniques;
};

Registres& LesRegistres() {
    // Made once and never destroyed: it owns every node.
    static auto* registres = new Registres;
    return *registres;
}

template <class Action>
decltype(auto) SelonClasse(ClasseExp classe, Action action) {
    Registres& r = LesRegistres();
    switch (classe) {
        case ClasseExp::zeroaire: return action(r.zeroaires);
        case ClasseExp::unaire: return action(r.unaires);
        case ClasseExp::binaire: return action(r.binaires);
        case ClasseExp::naire: break;
    }
    return action(r.naires);
}

template <class T>
void Balayer(Registre<T>& registre, ClasseExp classe, int16_t seuil, std::vector<ExpNonEnt*>& nonUniques) {
    const auto partir = [&](ExpNonEnt* n) {
        if (n->Zref() > seuil) return false;
        registre.magasin.Detruire(static_cast<T*>(n));
        --registre.vivants;
        return true;
    };
    registre.noeuds.Balayer(partir);
    std::erase_if(nonUniques, [&](ExpNonEnt* n) { return n->Classe() == classe && partir(n); });
}

}  // namespace

CleNoeud CleDe(ClasseExp classe, Alo* operateur, Alo* infos, Alo* arguments) {
    CleNoeud cle{classe, operateur, infos, arguments, 0, kHcodeInconnu};
    int32_t hcode = kHcodeInconnu;
    const uint64_t hArguments = classe != ClasseExp::zeroaire && EstListe(arguments)
                                    ? HacherElements(ElementsDe(static_cast<const liste*>(arguments)), &hcode)
                                    : HacherValeur(arguments);
    cle.hachage = Finir(Melanger(HacherTete(classe, operateur, HacherValeur(infos)), hArguments));
    cle.hcode = static_cast<int16_t>(hcode);
    return cle;
}

ExpNonEnt* ChercherNoeud(const CleNoeud& cle) {
    return SelonClasse(cle.classe, [&](auto& registre) -> ExpNonEnt* {
        return registre.noeuds.Chercher(cle.hachage, [&](const ExpNonEnt* n) { return MemeCle(n, cle); });
    });
}

ExpNonEnt* ChercherNoeud(ClasseExp classe, Alo* operateur, Alo* infos, std::span<Alo* const> arguments) {
    return ChercherSansListe(classe, operateur, infos, arguments);
}

ExpNonEnt* ChercherNoeud(ClasseExp classe, Alo* operateur, std::span<Alo* const> infos,
                         std::span<Alo* const> arguments) {
    return ChercherSansListe(classe, operateur, infos, arguments);
}

ExpNonEnt* NouveauNoeud(const CleNoeud& cle, int16_t hcode) {
    return SelonClasse(cle.classe, [&](auto& registre) -> ExpNonEnt* {
        ExpNonEnt* n = registre.magasin.Construire(NiveauCreation());
        n->FOperateur = cle.operateur;
        n->FOperInfos = cle.infos;
        n->FArguments = cle.arguments;
        n->SetHcode(hcode);
        n->SetHachage(cle.hachage);
        ++registre.vivants;
        return n;
    });
}

void EnregistrerNoeud(ExpNonEnt* n, bool partage) {
    if (!partage) {
        LesRegistres().nonUniques.push_back(n);
        return;
    }
    SelonClasse(n->Classe(), [&](auto& registre) { registre.noeuds.Ajouter(n, n->Hachage()); });
}

void AbandonnerNoeud(ExpNonEnt* n, bool partage) {
    Registres& r = LesRegistres();
    if (!partage) std::erase(r.nonUniques, n);
    SelonClasse(n->Classe(), [&](auto& registre) {
        using Noeud = typename std::remove_reference_t<decltype(registre)>::Noeud;
        if (partage) registre.noeuds.Retirer(n, n->Hachage());
        --registre.vivants;
        registre.magasin.Detruire(static_cast<Noeud*>(n));
    });
}

int64_t NombreNoeuds(ClasseExp classe) {
    return SelonClasse(classe, [](auto& registre) { return registre.vivants; });
}

void LibererExpressions(int16_t seuil) {
    Registres& r = LesRegistres();
    Balayer(r.zeroaires, ClasseExp::zeroaire, seuil, r.nonUniques);
    Balayer(r.unaires, ClasseExp::unaire, seuil, r.nonUniques);
    Balayer(r.binaires, ClasseExp::binaire, seuil, r.nonUniques);
    Balayer(r.naires, ClasseExp::naire, seuil, r.nonUniques);
}

}  // namespace quorvin
