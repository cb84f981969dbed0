// CreerExp: from an operator, its information and its arguments to a shared
// node, in this order: failure propagation; digit strings and negative
// numbers; the class by arity; the lookup of the arguments as given, which
// answers a node only when normalising them again would leave them as they
// are (a stable node, Exps.h); flattening, brackets and shown product signs
// (skipped for trees holding a cursor); lookup or creation.
//
// The argument list and the information are the caller's temporaries when
// nobody counts them (a count of 0, as for a list just built while values are
// counted): a creation takes such lists, and those that no new node keeps
// (the lookup found the node, or the constructor answered a number, an
// argument, the failure value) are released before it returns, with the
// lists it made on the way. A caller that still needs its list afterwards
// holds a reference to it for the time of the call.
//
// A new node enters its registry, marked in creation, before its checks
// (which may create other nodes); asking for the same node again while it
// is in creation is an error, and a creation that fails leaves the node
// neither registered nor counted.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/Parenthesage.h"
#include "expressions/RegistresExp.h"
#include "expressions/StatutNoeud.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

constexpr int32_t kChiffresMaximum = 10;
constexpr int64_t kNombreEcritMaximum = 1000000000;

bool ContientEchec(Alo* arguments) {
    if (arguments == Echec()) return true;
    return EstListe(arguments) && MembrePointeur(Echec(), static_cast<liste*>(arguments)) != nullptr;
}

// A digit atom, or the whole number 0 to 9 that stands for one.
bool EstUnChiffre(Alo* x) {
    return EstChiffre(x) || (EstEntier(x) && ValeurEntiere(x) >= 0 && ValeurEntiere(x) <= 9);
}

int32_t ValeurChiffre(Alo* x) { return EstEntier(x) ? ValeurEntiere(x) : ValeurEntiere(x->Arguments()); }

// A list of digits, the first and last possibly wrapped in markers, that
// spells a written whole number: that number, wrapped back in the markers.
std::optional<Alo*> NombreEcrit(liste* chiffres) {
    const int32_t n = Longueur(chiffres);
    if (n == 0 || n > kChiffresMaximum) return std::nullopt;
    int64_t valeur = 0;
    int32_t i = 0;
    for (const liste* c = chiffres; c != nullptr; c = c->reste, ++i) {
        Alo* chiffre = c->premier;
        if ((i == 0 || i == n - 1) && EstMarqueur(chiffre)) chiffre = SousMarqueurs(chiffre);
        if (!EstUnChiffre(chiffre)) return std::nullopt;
        if (i == 0 && n > 1 && ValeurChiffre(chiffre) == 0) return std::nullopt;
        valeur = valeur * 10 + ValeurChiffre(chiffre);
    }
    if (valeur > kNombreEcritMaximum) return std::nullopt;
    Alo* nombre = Entier(valeur);
    nombre = RemettreMarqueurs(chiffres->premier, nombre);
    if (n > 1) nombre = RemettreMarqueurs(Dernier(chiffres), nombre);
    return nombre;
}

// The value of a whole number or digit under its markers when it is
// positive, else 0.
int32_t ValeurPositive(Alo* argument) {
    Alo* x = SousMarqueurs(argument);
    int32_t valeur = 0;
    if (EstEntier(x)) valeur = ValeurEntiere(x);
    else if (EstChiffre(x)) valeur = ValeurChiffre(x);
    return std::max(valeur, 0);
}

// The opposite of a positive number or digit, as a negative whole number.
std::optional<Alo*> NombreNegatif(liste* arguments) {
    Alo* argument = Premier(arguments);
    const int32_t valeur = ValeurPositive(argument);
    if (valeur == 0) return std::nullopt;
    return RemettreMarqueurs(argument, Entier(-static_cast<int64_t>(valeur)));
}

// What the constructor reads of an operator's summary, read once.
struct LuDeLOperateur {
    int32_t arite;
    bool bloc;
    bool partage;  // not `nonUnique`
    ClasseExp classe;
};

inline LuDeLOperateur LireOperateur(Alo* operateur) {
    Alo* const decrit = OperateurDe(operateur);
    const ResumeOperateur& resume = Resume(decrit);
    ClasseExp classe = ClasseExp::naire;
    if (resume.arite == 0) classe = ClasseExp::zeroaire;
    else if (resume.arite == 1) classe = ClasseExp::unaire;
    else if (resume.arite == 2) classe = ClasseExp::binaire;
    return {resume.arite, resume.bloc, !(decrit == operateur ? resume : Resume(operateur)).nonUnique, classe};
}

// An n-ary node of one argument is that argument, a block's excepted.
bool EstArgumentSeul(const LuDeLOperateur& lu, bool unArgument) {
    return unArgument && lu.classe == ClasseExp::naire && !lu.bloc;
}

liste* ChiffresEnEntiers(liste* arguments) {
    bool chiffre = false;
    for (const liste* c = arguments; c != nullptr && !chiffre; c = c->reste) chiffre = EstChiffre(c->premier);
    if (!chiffre) return arguments;
    ConstructeurListe resultat;
    for (const liste* c = arguments; c != nullptr; c = c->reste)
        resultat.Ajouter(EstChiffre(c->premier) ? c->premier->Arguments() : c->premier);
    return resultat.Resultat();
}

// Arguments of the same operator give their own arguments in their place; a
// selection around such an argument goes to each lifted one.
bool APlatir(Alo* operateur, Alo* argument) {
    const ExpNonEnt* e = CommeExp(argument);
    if (e != nullptr && e->FOperateur == op::selection) e = CommeExp(Premier(e->FArguments));
    return e != nullptr && e->FOperateur == operateur && e->Classe() != ClasseExp::zeroaire;
}

// The flattened arguments, and whether flattening them again would lift
// more: an argument lifted here was itself made without flattening.
struct Aplaties {
    liste* arguments;
    bool resteAPlatir;
};

Aplaties Aplatir(Alo* operateur, liste* arguments) {
    bool aPlatir = false;
    for (const liste* c = arguments; c != nullptr && !aPlatir; c = c->reste) aPlatir = APlatir(operateur, c->premier);
    if (!aPlatir) return {arguments, false};
    ConstructeurListe resultat;
    bool resteAPlatir = false;
    for (const liste* c = arguments; c != nullptr; c = c->reste) {
        Alo* argument = c->premier;
        if (!APlatir(operateur, argument)) {
            resultat.Ajouter(argument);
            continue;
        }
        const bool selectionne = argument->Operateur() == op::selection;
        const ExpNonEnt* e = CommeExp(selectionne ? Premier(argument->Arguments()) : argument);
        for (Alo* a = e->FArguments; EstListe(a); a = Reste(a)) {
            Alo* leve = selectionne ? CreerExpCurseur(op::selection, argument->OperInfos(), Liste1(Premier(a)))
                                    : Premier(a);
            resteAPlatir = resteAPlatir || APlatir(operateur, leve);
            resultat.Ajouter(leve);
        }
    }
    return {resultat.Resultat(), resteAPlatir};
}

// A digit string holding something else becomes a product: runs of digits
// spell their numbers, the factors of a product argument are spliced in.
Alo* NatEnProduit(liste* arguments, Alo* infos) {
    ConstructeurListe facteurs;
    ConstructeurListe chiffres;
    const auto finirNombre = [&] {
        if (chiffres.Resultat() == nullptr) return;
        facteurs.Ajouter(CreerExp(op::nat, nullptr, chiffres.Resultat()));
        chiffres = ConstructeurListe();
    };
    for (const liste* c = arguments; c != nullptr; c = c->reste) {
        Alo* x = c->premier;
        if (EstUnChiffre(x)) {
            chiffres.Ajouter(Chiffre(ValeurChiffre(x)));
            continue;
        }
        finirNombre();
        if (EstExpression(x) && x->Operateur() == op::multiplier)
            for (Alo* f = x->Arguments(); EstListe(f); f = Reste(f)) facteurs.Ajouter(Premier(f));
        else
            facteurs.Ajouter(x);
    }
    finirNombre();
    return CreerExp(op::multiplier, infos, facteurs.Resultat());
}

bool ToutNaturelsEcrits(const liste* arguments) {
    for (; arguments != nullptr; arguments = arguments->reste)
        if (!EstNaturelEcrit(arguments->premier)) return false;
    return true;
}

int16_t HcodeAtome(Alo* valeur) {
    if (EstEntier(valeur)) return valeur->Hcode();
    int32_t h = 0;
    for (char c : TexteAtome(valeur)) h = (h + static_cast<unsigned char>(c)) % 721;
    return static_cast<int16_t>(h);
}

// The lists that pass through one creation: those still uncounted when it
// ends are released (a freed cell already released by a nested creation is
// recognised by the freed marker it holds). A creation notes at most the
// caller's two lists and one list per normalisation.
class ListesDeCreation {
public:
    ListesDeCreation() = default;
    ListesDeCreation(const ListesDeCreation&) = delete;
    ListesDeCreation& operator=(const ListesDeCreation&) = delete;
    ~ListesDeCreation() {
        for (std::size_t i = 0; i < nombre_; ++i) {
            liste* l = listes_[i];
            if (l->Zref() == 0 && l->premier != sym::ListeEnReserve) l->LibererSiInutile();
        }
    }

    void Noter(Alo* x) {
        // A normalisation that changed nothing gives back the list just noted.
        if (nombre_ > 0 && listes_[nombre_ - 1] == x) return;
        if (EstListe(x) && static_cast<liste*>(x)->Zref() == 0 && nombre_ < listes_.size())
            listes_[nombre_++] = static_cast<liste*>(x);
    }
    // A list handed on to another creation, which takes it.
    void Oublier(Alo* x) {
        const auto fin = std::remove(listes_.begin(), listes_.begin() + static_cast<std::ptrdiff_t>(nombre_), x);
        nombre_ = static_cast<std::size_t>(fin - listes_.begin());
    }

private:
    std::array<liste*, 8> listes_{};
    std::size_t nombre_ = 0;
};

[[noreturn]] void ErreurReentree(Alo* operateur, Alo* arguments) {
    LeverErreur(std::string("CreerExp, nœud demandé pendant sa propre création : "_cp) + Texte(operateur) + " " +
                Texte(arguments));
}

// Asks Trouver for the hash code of the key's arguments, computed only when
// the node is new.
constexpr int32_t kHcodeDesArguments = -1;
// No version of the operators: the new node is not marked stable.
constexpr uint64_t kPasStable = UINT64_MAX;

// The node of the key: the registered one, or a new one; `partage` is false
// for a `nonUnique` operator. `absente` tells that the registry was just
// searched for the key in vain; a new node is marked stable under
// `versionStable` (Exps.h).
Alo* Trouver(const CleNoeud& cle, int32_t hcode, bool partage, bool absente = false,
             uint64_t versionStable = kPasStable) {
    if (partage && !absente)
        if (ExpNonEnt* existant = ChercherNoeud(cle)) {
            if (existant->EnCreation()) ErreurReentree(cle.operateur, cle.arguments);
            return existant;
        }
    if (hcode == kHcodeDesArguments && cle.hcode != kHcodeInconnu) hcode = cle.hcode;
    if (hcode == kHcodeDesArguments)
        hcode = cle.classe == ClasseExp::zeroaire ? HcodeAtome(cle.arguments) : HcodeDe(cle.arguments);
    ExpNonEnt* n = NouveauNoeud(cle, static_cast<int16_t>(hcode));
    EnregistrerNoeud(n, partage);
    try {
        Retenir(cle.infos, n);
        Retenir(cle.arguments, n);
        InitialiserNoeud(n);
    } catch (...) {
        AbandonnerNoeud(n, partage);
        throw;
    }
    if (versionStable != kPasStable) n->MarquerStable(versionStable);
    n->FinirCreation();
    return n;
}

Alo* Creer(Alo* operateur, Alo* infos, Alo* arguments, bool normaliser) {
    ListesDeCreation listes;
    listes.Noter(arguments);
    listes.Noter(infos);
    if (ContientEchec(arguments)) return Echec();
    const LuDeLOperateur lu = LireOperateur(operateur);
    const int32_t arite = lu.arite;
    const bool partage = lu.partage;
    const ClasseExp classe = lu.classe;
    if (arite == 0) return Trouver(CleDe(classe, operateur, infos, arguments), kHcodeDesArguments, partage);

    auto* args = EnListe(arguments, "CreerExp");
    if (operateur == op::nat)
        if (auto nombre = NombreEcrit(args)) return *nombre;
    if (operateur == op::moins)
        if (auto negatif = NombreNegatif(args)) return *negatif;
    const bool argumentSeul = args != nullptr && EstArgumentSeul(lu, args->reste == nullptr);

    // Arguments already in normal form give a stable node as they are: it
    // is found before they are normalised again. A product is looked for
    // with its shown signs, which normalising adds to the information: a
    // stable product holds them already.
    const uint64_t version = VersionOperateurs();
    std::optional<CleNoeud> cleDonnee;
    bool absente = false;
    if (normaliser && !argumentSeul && partage) {
        Alo* infosCle = infos;
        if (operateur == op::multiplier) {
            infosCle = SignesAffiches(args, infos);
            listes.Noter(infosCle);
        }
        cleDonnee = CleDe(classe, operateur, infosCle, args);
        ExpNonEnt* existant = ChercherNoeud(*cleDonnee);
        if (existant != nullptr && existant->StableSous(version) && !existant->EnCreation()) return existant;
        absente = existant == nullptr;
    }

    args = ChiffresEnEntiers(args);
    listes.Noter(args);
    if (argumentSeul) return args->premier;

    bool stable = normaliser;
    if (normaliser) {
        if (arite == kAriteN && operateur != op::essais && partage) {
            const Aplaties aplaties = Aplatir(operateur, args);
            args = aplaties.arguments;
            stable = !aplaties.resteAPlatir;
        }
        listes.Noter(args);
        if (operateur == op::nat && !ToutNaturelsEcrits(args)) {
            listes.Oublier(infos);
            return NatEnProduit(args, infos);
        }
        args = ParentheserArguments(operateur, args);
        listes.Noter(args);
        // The signs found for the given arguments, when they came through
        // as they were.
        if (operateur == op::multiplier)
            infos = cleDonnee && cleDonnee->arguments == args ? cleDonnee->infos : SignesAffiches(args, infos);
        listes.Noter(infos);
    }
    const uint64_t versionStable = stable ? version : kPasStable;
    // Arguments and information that normalising left as given were just
    // looked up: nothing made on the way can have registered their node.
    if (cleDonnee && cleDonnee->arguments == args && cleDonnee->infos == infos)
        return Trouver(*cleDonnee, kHcodeDesArguments, partage, absente, versionStable);
    return Trouver(CleDe(classe, operateur, infos, args), kHcodeDesArguments, partage, false, versionStable);
}

// The node that Creer answers at once for the list of these arguments: the
// stable node registered for them as given, found without their list (nor
// that of a product's shown signs); null when the constructor has more to
// decide (a failure, digits, a negative number, a lone argument, a node
// absent or not stable).
ExpNonEnt* NoeudStable(Alo* operateur, Alo* infos, std::span<Alo* const> arguments) {
    if (arguments.empty() || operateur == op::nat) return nullptr;
    if (std::find(arguments.begin(), arguments.end(), Echec()) != arguments.end()) return nullptr;
    const LuDeLOperateur lu = LireOperateur(operateur);
    if (lu.arite == 0 || !lu.partage || EstArgumentSeul(lu, arguments.size() == 1)) return nullptr;
    if (operateur == op::moins && ValeurPositive(arguments.front()) > 0) return nullptr;
    ExpNonEnt* existant = operateur == op::multiplier
                              ? ChercherNoeud(lu.classe, operateur, SignesAffiches(arguments, infos), arguments)
                              : ChercherNoeud(lu.classe, operateur, infos, arguments);
    if (existant == nullptr || !existant->StableSous(VersionOperateurs()) || existant->EnCreation()) return nullptr;
    return existant;
}

}  // namespace

Alo* CreerExp(Alo* operateur, Alo* infos, Alo* arguments) { return Creer(operateur, infos, arguments, true); }

Alo* CreerExpDe(Alo* operateur, Alo* infos, std::span<Alo* const> arguments) {
    if (ExpNonEnt* stable = NoeudStable(operateur, infos, arguments)) {
        ListesDeCreation listes;
        listes.Noter(infos);
        return stable;
    }
    ConstructeurListe liste;
    for (Alo* argument : arguments) liste.Ajouter(argument);
    return CreerExp(operateur, infos, liste.Resultat());
}

Alo* CreerExpCurseur(Alo* operateur, Alo* infos, Alo* arguments) {
    return Creer(operateur, infos, arguments, false);
}

Alo* CreerConstante(Alo* sorte, symbole* nom, int32_t hcode) {
    if (!HcodeValide(hcode)) LeverErreur("hcode hors limites");
    return Trouver(CleDe(ClasseExp::zeroaire, sorte, nullptr, nom), hcode, !Resume(sorte).nonUnique);
}

}  // namespace quorvin
