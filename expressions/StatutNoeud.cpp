/*
 * Works out what a new expression node knows of itself and writes it on the node. InitialiserNoeud
 * sends zero-ary nodes to InitialiserAtome, which sets type, values and polynomial properties
 * straight from the operator and its payload. Other nodes go to InitialiserComposite, which reads
 * the arguments in one walk, applies the sans_variable constraints, and builds a VerdictNoeud that
 * the algebra's three services amend at fixed points before it is stored. PireStatut ranks
 * statuses through RangStatut, and the accessors read back what was stored.
 */
#include "expressions/StatutNoeud.h"

#include <algorithm>
#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "expressions/ServicesAlgebre.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

// Ranks statuses for PireStatut. BienForme, null and any other symbol all rank 0, so they lose to
// every listed fault: PireStatut(debordement, indefini) compares 1 with 4 and yields indefini.
int RangStatut(Alo* statut) {
    if (statut == sym::debordement) return 1;
    if (statut == sym::hors_domaine) return 2;
    if (statut == sym::inacheve) return 3;
    if (statut == sym::indefini) return 4;
    return 0;  // BienForme, or no status
}

// FArguments holds the atom's payload (the digit's value or the variable's name) and FOperateur
// its kind. A text atom only gets its type, but every kind gets its exponent range and a status.
void InitialiserAtome(ExpNonEnt* n) {
    Alo* valeur = n->FArguments;
    Alo* sorte = n->FOperateur;
    Alo* faute = sym::BienForme;
    if (sorte == op::chiffre) {
        const int32_t d = ValeurEntiere(valeur);
        n->SetTypeValeur(sym::unChiffre);
        n->SetValNumInteger(d);
        n->SetValNumReelle(d);
        put_prop(n, Liste1(Decimal(d)), sym::coefficients);
        put_prop(n, d == 0 ? nullptr : Liste1(Liste1(Decimal(d))), sym::MultiPolyNormalApprox);
    } else if (sorte == op::bool_) {
        n->SetTypeValeur(sym::booleen);
        n->SetValNumReelle(kReelImpossible);
        put_prop(n, Echec(), sym::coefficients);
        put_prop(n, Echec(), sym::MultiPolyNormalApprox);
    } else if (sorte == op::TexteAlg) {
        n->SetTypeValeur(sym::textuel);
    } else if (sorte == op::var) {
        const std::string nom = TexteAtome(valeur);
        const char initiale = nom.empty() ? ' ' : nom[0];
        // A '?' initial is unfinished and a lowercase initial makes a real variable. Anything
        // else, an empty name included, is out of domain. All three cases still get the variable
        // properties below.
        if (initiale == '?') {
            n->SetTypeValeur(sym::erreur);
            faute = sym::inacheve;
        } else if (initiale >= 'a' && initiale <= 'z') {
            n->SetTypeValeur(sym::reel);
        } else {
            n->SetTypeValeur(sym::erreur);
            faute = sym::hors_domaine;
        }
        n->SetVariable(n);
        n->SetVariables(Liste1(n));
        // The coefficients (0 1) describe 0 + 1·x, and the normal form is one term: coefficient 1
        // times the name to the power 1.
        put_prop(n, Liste2(Decimal(0), Decimal(1)), sym::coefficients);
        put_prop(n, Liste1(Liste2(Decimal(1), Liste2(valeur, Entier(1)))), sym::MultiPolyNormalApprox);
    }
    n->CalculExpoMinMax();
    if (faute != sym::BienForme) n->SetErrEnSoi(faute);
    n->SetStatut(faute);
}

// The cells of a composite node's arguments.
const liste* Cellules(const ExpNonEnt* n) {
    return EstListe(n->FArguments) ? static_cast<const liste*>(n->FArguments) : nullptr;
}

// The distinct variables of the arguments in order; `premiere`, the first
// argument's list, when the others bring none beyond it.
liste* VariablesReunies(const ExpNonEnt* n, liste* premiere) {
    // autres turns true only when some new variable came from a list other than premiere. With
    // argument lists (x y) and (y), nothing new is added, so premiere itself is shared. With (x)
    // and (y), a fresh list (x y) is built in first-seen order.
    bool autres = false;
    // A reused buffer: the walk never creates nodes.
    static std::vector<Alo*> vues;
    vues.clear();
    for (const liste* c = Cellules(n); c != nullptr; c = c->reste) {
        ExpNonEnt* argument = CommeExp(c->premier);
        if (argument == nullptr) continue;
        liste* variables = argument->Variables();
        for (const liste* v = variables; v != nullptr; v = v->reste) {
            if (std::find(vues.begin(), vues.end(), v->premier) != vues.end()) continue;
            vues.push_back(v->premier);
            autres = autres || variables != premiere;
        }
    }
    if (!autres) return premiere;
    ConstructeurListe toutes;
    for (Alo* v : vues) toutes.Ajouter(v);
    return toutes.Resultat();
}

// What the checks read of the arguments, gathered in one walk: Variable and
// the lists of variables, the combined type (each argument's type checked
// against the expected one), the worst status.
struct LectureArguments {
    // variable becomes sym::multiVar once two arguments report different variables. premiereListe
    // is the first non-null variable list, and plusieursListes marks a later list that is a
    // different pointer.
    Alo* variable = nullptr;
    liste* premiereListe = nullptr;
    bool plusieursListes = false;
    Alo* typeCombine = sym::quelconque;
    Alo* statut = sym::BienForme;
};

// Expected types are taken from r.typesArguments, one per argument, with the last one repeating
// for any further arguments; quelconque there means the first argument's type. Example: expected
// (quelconque) with arguments entier then booleen checks booleen against entier, fails, and adds 1
// to erreurs. An argument already of type erreur spoils the combined type without being numbered,
// and opAvec skips the subtype test.
LectureArguments LireArguments(ExpNonEnt* n, const ResumeOperateur& r, ConstructeurListe& erreurs) {
    LectureArguments lu;
    Alo* attendus = r.typesArguments;
    Alo* premierType = nullptr;
    int32_t i = 0;
    for (const liste* c = Cellules(n); c != nullptr; c = c->reste, ++i) {
        Alo* argument = c->premier;
        Alo* type = sym::quelconque;
        Alo* statut = nullptr;
        if (ExpNonEnt* e = CommeExp(argument)) {
            if (Alo* v = e->Variable())
                lu.variable = lu.variable == nullptr || lu.variable == v ? v : sym::multiVar;
            liste* variables = e->Variables();
            if (lu.premiereListe == nullptr) lu.premiereListe = variables;
            else if (variables != nullptr && variables != lu.premiereListe) lu.plusieursListes = true;
            type = e->TypeValeur();
            statut = e->Statut();
        } else if (EstExpression(argument)) {
            // Whole numbers hold no variable.
            type = argument->TypeValeur();
            statut = argument->Statut();
        }
        lu.statut = PireStatut(lu.statut, statut != nullptr ? statut : sym::BienForme);

        if (i == 0) premierType = type;
        Alo* attendu = Premier(attendus);
        if (Reste(attendus) != nullptr) attendus = Reste(attendus);
        if (attendu == nullptr) attendu = sym::quelconque;
        if (attendu == sym::quelconque) attendu = premierType;
        if (type == sym::erreur) {
            lu.typeCombine = sym::erreur;
        } else if (n->FOperateur != op::opAvec && !EstSousType(type, attendu)) {
            erreurs.Ajouter(Entier(i));
            lu.typeCombine = sym::erreur;
        } else if (lu.typeCombine != sym::erreur) {
            Alo* joint = Joindre(lu.typeCombine, type);
            lu.typeCombine = joint != nullptr ? joint : sym::erreur;
        }
    }
    return lu;
}

// Each constraint is a triplet (argument number, kind, colour), and only the sans_variable kind is
// read here. An argument that holds a variable is numbered in erreurs when the colour is
// exs::bleu, else in indefinis. Arguments that are not expressions, or are already of type erreur,
// are skipped.
void Contraintes(ExpNonEnt* n, const ResumeOperateur& r, ConstructeurListe& erreurs, ConstructeurListe& indefinis) {
    for (Alo* c = r.contraintes; EstListe(c); c = Reste(c)) {
        Alo* triplet = Premier(c);
        Alo* argument = Nieme(static_cast<liste*>(n->FArguments), ValeurEntiere(Premier(triplet)));
        if (!EstExpression(argument) || argument->TypeValeur() == sym::erreur) continue;
        if (Second(triplet) != sym::sans_variable || argument->Variable() == nullptr) continue;
        if (Troisieme(triplet) == exs::bleu) erreurs.Ajouter(Premier(triplet));
        else indefinis.Ajouter(Premier(triplet));
    }
}

int32_t EntierDe(Alo* x) { return EstExpression(x) ? x->ValNumInteger() : kEntierIndefini; }

// A non-unique operator gives raisonnement before anything else, and any numbered faulty argument
// gives erreur. Otherwise the declared result types are joined, with idem standing for the
// arguments' combined type. Example: (idem) with arguments entier and reel joins quelconque with
// reel, giving reel.
Alo* TypeResultat(const ResumeOperateur& r, bool nonUnique, Alo* combine, const VerdictNoeud& v) {
    if (nonUnique) return sym::raisonnement;
    if (v.erreurs != nullptr || v.indefinis != nullptr) return sym::erreur;
    Alo* type = sym::quelconque;
    bool idem = false;
    for (Alo* t = r.typesResultat; EstListe(t); t = Reste(t)) {
        if (Premier(t) == sym::idem) idem = true;
        else type = Joindre(type, Premier(t));
        if (type == nullptr) return sym::erreur;
    }
    if (combine == sym::erreur) return sym::erreur;
    if (idem) type = Joindre(type, combine);
    return type != nullptr ? type : sym::erreur;
}

void InitialiserComposite(ExpNonEnt* n) {
    // The summaries read once: the checks below define no operator.
    const ResumeOperateur r = Resume(OperateurDe(n));
    const bool nonUnique = Resume(n->FOperateur).nonUnique;
    ConstructeurListe erreurs;
    ConstructeurListe indefinis;
    const LectureArguments lu = LireArguments(n, r, erreurs);
    n->SetVariable(lu.variable);
    n->SetVariables(lu.plusieursListes ? VariablesReunies(n, lu.premiereListe) : lu.premiereListe);
    Alo* const combine = lu.typeCombine;
    Alo* const statutArguments = lu.statut;
    Contraintes(n, r, erreurs, indefinis);
    VerdictNoeud v{sym::BienForme, sym::BienForme, erreurs.Resultat(), indefinis.Resultat()};
    servicesAlgebre.verifierArguments(n, v);
    // Undefined arguments take precedence: when both lists are non-empty, the status is indefini.
    if (v.erreurs != nullptr) v.statut = sym::hors_domaine;
    if (v.indefinis != nullptr) v.statut = sym::indefini;

    // Checked only while the status is still BienForme. Zero to a negative power blames the base,
    // putting argument number 0 in indefinis. Zero to the power 0 is the node's own fault.
    if (n->FOperateur == op::puissance && v.statut == sym::BienForme && EntierDe(Premier(n->FArguments)) == 0 &&
        EntierDe(Second(n->FArguments)) < 1) {
        if (EntierDe(Second(n->FArguments)) < 0) v.indefinis = Cons(Entier(0), v.indefinis);
        else v.fauteSoi = sym::indefini;
        v.statut = sym::indefini;
    }
    if (!servicesAlgebre.valeurEtExposants(n, v, statutArguments)) n->CalculExpoMinMax();
    // Exponents must stay within -9..9 and span at most 9: a range from -3 to 8 spans 11 and is
    // out of domain. The node itself is blamed only when its arguments are well formed.
    if (n->FExpoMax - n->FExpoMin > 9 || n->FExpoMin < -9 || n->FExpoMax > 9) {
        v.statut = sym::hors_domaine;
        if (statutArguments == sym::BienForme) v.fauteSoi = sym::hors_domaine;
    }
    // The arguments' worst status enters after the range check, so an out-of-domain range cannot
    // hide a worse fault coming from below.
    v.statut = PireStatut(statutArguments, v.statut);
    if (n->FOperateur == op::ouvrante || n->FOperateur == op::fermante) v.statut = PireStatut(v.statut, sym::inacheve);
    n->SetTypeValeur(TypeResultat(r, nonUnique, combine, v));
    servicesAlgebre.verifierLimites(n, v);

    n->SetNumArgErr(v.erreurs);
    n->SetNumArgIndef(v.indefinis);
    if (v.fauteSoi != sym::BienForme) n->SetErrEnSoi(v.fauteSoi);
    n->SetStatut(PireStatut(v.fauteSoi, v.statut));
}

}  // namespace

// When the statuses are equal or b is BienForme, a is returned untouched; on equal ranks a also
// wins.
Alo* PireStatut(Alo* a, Alo* b) {
    if (a == b || b == sym::BienForme) return a;
    return RangStatut(a) >= RangStatut(b) ? a : b;
}

// Non-expressions count as well formed. Expressions that are not ExpNonEnt, such as whole numbers,
// answer through their own Statut, and a null status reads as BienForme.
Alo* StatutDe(Alo* x) {
    if (!EstExpression(x)) return sym::BienForme;
    ExpNonEnt* e = CommeExp(x);
    Alo* s = e != nullptr ? e->Statut() : x->Statut();
    return s != nullptr ? s : sym::BienForme;
}

Alo* FauteEnSoiDe(Alo* x) {
    ExpNonEnt* n = CommeExp(x);
    Alo* f = n != nullptr ? n->ErrEnSoi() : nullptr;
    return f != nullptr ? f : sym::BienForme;
}

liste* ArgumentsEnErreurDe(Alo* x) {
    ExpNonEnt* n = CommeExp(x);
    return n != nullptr ? n->NumArgErr() : nullptr;
}

liste* ArgumentsIndefinisDe(Alo* x) {
    ExpNonEnt* n = CommeExp(x);
    return n != nullptr ? n->NumArgIndef() : nullptr;
}

void InitialiserNoeud(ExpNonEnt* n) {
    if (n->Classe() == ClasseExp::zeroaire) InitialiserAtome(n);
    else InitialiserComposite(n);
}

}  // namespace quorvin
