/*
 * Writes a normal fraction's display text without building nodes. It mirrors the nodes
 * `ExpressionDeFraction` and `ExpressionCoefficient` would produce, and the printer's rules for
 * braces, brackets and juxtaposition. Each `Ecrit` carries text and a priority. `Composite` joins
 * arguments under an operator using its `Notation`, which is cached and refreshed whenever the
 * operators' version changes. The writers for whole numbers, variables, monomials, polynomials,
 * rationals, quadratics and decimals feed `TexteFractionDirecte`. That function picks the
 * whole-coefficient path or the constant path and passes the text through `NettoyerAffichage`.
 */
#include "algebra/polynomes/PolyVersTexte.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "algebra/evaluation/EcrituresNombres.h"
#include "core/Alos.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Juxtaposition.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// A written argument and the priority the printer gives it for braces: 30
// for atoms and whole numbers that are not negative.
struct Ecrit {
    std::string texte;
    int32_t priorite;
};

constexpr int32_t kPrioriteAtome = 30;

// What the printer reads of an operator, kept for the seven operators a
// fraction is written with and read again when the operators' version
// changes.
struct Notation {
    Alo* operateur = nullptr;
    uint64_t version = 0;
    std::string prefixe, infixe, postfixe;
    int32_t priorite = 0;
    bool bloc = false;
    Alo* absorption = nullptr;
};

const Notation& NotationDe(Alo* operateur) {
    // The cache has seven slots, filled in turn; a slot is reused once `suivante` has cycled past
    // it.
    static Notation notations[7];
    static std::size_t suivante = 0;
    const uint64_t version = VersionOperateurs();
    // An entry counts only if both the operator and the current version match, so a change to the
    // operator file makes every entry stale.
    for (const Notation& n : notations)
        if (n.operateur == operateur && n.version == version) return n;
    // `suivante` modulo 7 picks the slot to overwrite, starting again at slot 0 after slot 6.
    Notation& n = notations[suivante++ % std::size(notations)];
    n = {operateur,
         version,
         TexteOperateur(operateur, sym::prefixe),
         TexteOperateur(operateur, sym::infixe),
         TexteOperateur(operateur, sym::postfixe),
         Priorite(operateur),
         EstBloc(operateur),
         AbsorptionBloc(operateur)};
    return n;
}

void Entourer(std::string& t, char ouvrante, char fermante) {
    t.insert(t.begin(), ouvrante);
    t.push_back(fermante);
}

// The printer's display form of an operator over written arguments.
Ecrit Composite(Alo* operateur, std::span<Ecrit> arguments) {
    const Notation& n = NotationDe(operateur);
    // `arguments` must not be empty; every caller passes one or two arguments or a non-empty
    // vector.
    const std::size_t dernier = arguments.size() - 1;
    std::size_t longueur = n.prefixe.size() + n.postfixe.size();
    // The added 2 per argument leaves room for the braces or brackets that may surround it.
    for (const Ecrit& a : arguments) longueur += a.texte.size() + n.infixe.size() + 2;
    std::string s;
    s.reserve(longueur);
    s = n.prefixe;
    for (std::size_t i = 0; i <= dernier; ++i) {
        std::string& t = arguments[i].texte;
        // Only the first argument can be absorbed on the left and only the last on the right.
        const bool absorbe =
            (i == 0 && n.absorption == sym::gauche) || (i == dernier && n.absorption == sym::droite);
        // Block operators bracket every argument that is not absorbed, whatever its priority.
        // Other operators brace an argument whose priority does not exceed theirs, so an atom at
        // 30 is braced only under an operator of priority 30 or more.
        if (n.absorption != nullptr) {
            if (n.bloc && !absorbe) Entourer(t, '[', ']');
        } else if (n.priorite >= arguments[i].priorite) {
            Entourer(t, '{', '}');
        }
        if (i >= 1) {
            // Products, and sums whose next term starts with a minus sign, take the separator
            // `Juxtaposer` gives for the text so far and the next term, instead of the infix text.
            if (operateur == op::multiplier || (operateur == op::plus && t.starts_with('-'))) s += Juxtaposer(s, t);
            else s += n.infixe;
        }
        s += t;
    }
    s += n.postfixe;
    // The result carries the operator's priority, so an enclosing operator decides its braces from
    // it.
    return {std::move(s), n.priorite};
}

Ecrit EcrireEntier(int64_t v) {
    Ecrit chiffres{std::to_string(v < 0 ? -v : v), kPrioriteAtome};
    if (v >= 0) return chiffres;
    // A negative number is written as `moins` over its digits, as its node would be.
    return Composite(op::moins, std::span(&chiffres, 1));
}

Ecrit EcrireVariable(const symbole* v) {
    Alo* nom = const_cast<symbole*>(v);
    // A variable with a `prefixe` property is written as that text rather than as its name.
    if (Alo* texte = get_prop(nom, sym::prefixe)) return {TexteAtome(texte), kPrioriteAtome};
    return {TexteOuVide(nom), kPrioriteAtome};
}

// An n-ary sum or product of one argument is that argument.
Ecrit Nary(Alo* operateur, std::vector<Ecrit>& arguments) {
    if (arguments.size() == 1) return std::move(arguments[0]);
    return Composite(operateur, arguments);
}

bool CoefficientEntier(const CoefficientExact& c) {
    const Quadratique& v = c.valeur;
    // Whole means no √ part and denominator 1. The least 32-bit numerator is refused, so such a
    // polynomial goes through the expression instead.
    return v.b.EstNul() && v.a.q == 1 && v.a.p != std::numeric_limits<int32_t>::min();
}

Ecrit EcrireMonome(const Monome<CoefficientExact>& m) {
    // Only the numerator is read, because this is reached only after `Entiere` has checked every
    // coefficient is whole.
    const int64_t c = m.coefficient.valeur.a.p;
    if (m.variables.empty()) return EcrireEntier(c);
    std::vector<Ecrit> facteurs;
    facteurs.reserve(m.variables.size() + 1);
    // Coefficients ±1 are left out, and a negative sign is added afterwards as `moins` of the
    // whole product, as `ExpressionMonome` does.
    if (c != 1 && c != -1) facteurs.push_back(EcrireEntier(c < 0 ? -c : c));
    for (const FacteurMonome& f : m.variables) {
        if (f.exposant == 1) {
            facteurs.push_back(EcrireVariable(f.variable));
            continue;
        }
        Ecrit puissance[] = {EcrireVariable(f.variable), EcrireEntier(f.exposant)};
        facteurs.push_back(Composite(op::puissance, puissance));
    }
    Ecrit produit = Nary(op::multiplier, facteurs);
    if (c > 0) return produit;
    return Composite(op::moins, std::span(&produit, 1));
}

Ecrit EcrirePolynome(const Polynome<CoefficientExact>& p) {
    if (p.empty()) return EcrireEntier(0);
    std::vector<Ecrit> termes;
    termes.reserve(p.size());
    // Reverse order, leading term first, matching `ExpressionDePolynome`.
    for (auto m = p.rbegin(); m != p.rend(); ++m) termes.push_back(EcrireMonome(*m));
    return Nary(op::plus, termes);
}

bool Entiere(const Polynome<CoefficientExact>& p) {
    for (const Monome<CoefficientExact>& m : p)
        if (!CoefficientEntier(m.coefficient)) return false;
    return true;
}

// The nodes ExpressionRationnel and ExpressionQuadratique build, written.
Ecrit EcrireRationnel(Rationnel r) {
    if (r.q == 1) return EcrireEntier(r.p);
    // The magnitude is taken in 64 bits so negating a 32-bit numerator cannot overflow.
    Ecrit termes[] = {EcrireEntier(r.p < 0 ? -static_cast<int64_t>(r.p) : r.p), EcrireEntier(r.q)};
    Ecrit fraction = Composite(op::diviser, termes);
    if (r.p > 0) return fraction;
    return Composite(op::moins, std::span(&fraction, 1));
}

Ecrit EcrireQuadratique(const Quadratique& x) {
    if (x.EstRationnel()) return EcrireRationnel(x.a);
    // The order of building matches the nodes: √α, times |b's numerator| unless 1, over b's
    // denominator unless 1, `moins` when b is negative, then added to a. For a=1/2, b=−3/4, α=2
    // this gives 1/2 plus `moins` of 3√2 over 4.
    const int64_t p = x.b.p < 0 ? -static_cast<int64_t>(x.b.p) : x.b.p;
    Ecrit alpha = EcrireEntier(x.alpha);
    Ecrit terme = Composite(op::racine, std::span(&alpha, 1));
    if (p != 1) {
        Ecrit produit[] = {EcrireEntier(p), std::move(terme)};
        terme = Composite(op::multiplier, produit);
    }
    if (x.b.q != 1) {
        Ecrit quotient[] = {std::move(terme), EcrireEntier(x.b.q)};
        terme = Composite(op::diviser, quotient);
    }
    if (x.b.p < 0) terme = Composite(op::moins, std::span(&terme, 1));
    if (x.a.EstNul()) return terme;
    Ecrit somme[] = {EcrireRationnel(x.a), std::move(terme)};
    return Composite(op::plus, somme);
}

// The digit strings the reader makes whole numbers of: nine digits at most,
// no leading zero.
bool NombreEcrit(const std::string& chiffres) {
    // A single 0 passes; "05" or ten digits do not.
    return !chiffres.empty() && chiffres.size() <= 9 && (chiffres.size() == 1 || chiffres[0] != '0');
}

// The node ExpressionDecimale builds of those digits, written when both
// strings make whole numbers; nothing otherwise.
std::optional<Ecrit> EcrireDecimal(const ChiffresDecimaux& chiffres) {
    if (!NombreEcrit(chiffres.entiers) || !NombreEcrit(chiffres.decimales)) return std::nullopt;
    Ecrit parties[] = {{chiffres.entiers, kPrioriteAtome}, {chiffres.decimales, kPrioriteAtome}};
    // `Dec` is written over the integer digits and the decimal digits as two atoms.
    Ecrit decimal = Composite(op::Dec, parties);
    if (!chiffres.negatif) return decimal;
    return Composite(op::moins, std::span(&decimal, 1));
}

// A number's node, as ExpressionCoefficient builds it; nothing for a decimal
// number whose digits are not all written as whole numbers.
std::optional<Ecrit> EcrireNombre(const CoefficientExact& c) {
    // Only a non-whole rational flagged decimal is tried as a decimal. When the digits exist but
    // `EcrireDecimal` refuses them, nothing is returned rather than falling back to the fraction.
    if (c.decimal && c.valeur.EstRationnel() && c.valeur.a.q != 1)
        if (const auto chiffres = ChiffresDecimauxDe(c.valeur.a)) return EcrireDecimal(*chiffres);
    return EcrireQuadratique(c.valeur);
}

// A constant fraction, its denominator 1: the expression is its number's
// node alone.
const CoefficientExact* Constante(const FractionPolynomes<CoefficientExact>& f) {
    const Polynome<CoefficientExact>& n = f.numerateur;
    const Polynome<CoefficientExact>& d = f.denominateur;
    // The numerator must be one constant monomial; a zero numerator is empty and is refused here.
    if (n.size() != 1 || !n[0].variables.empty() || d.size() != 1 || !d[0].variables.empty() ||
        !EstCoefficientUn(d[0].coefficient))
        return nullptr;
    return &n[0].coefficient;
}

}  // namespace

std::optional<std::string> TexteFractionDirecte(const FractionPolynomes<CoefficientExact>& f) {
    // Interchange mode always goes through the expression.
    if (impressionEchange) return std::nullopt;
    // With a non-whole coefficient, only a constant fraction is written here; any other case
    // returns nothing.
    if (!Entiere(f.numerateur) || !Entiere(f.denominateur)) {
        const CoefficientExact* c = Constante(f);
        const auto nombre = c != nullptr ? EcrireNombre(*c) : std::nullopt;
        if (!nombre) return std::nullopt;
        return NettoyerAffichage(nombre->texte);
    }
    const Polynome<CoefficientExact>& d = f.denominateur;
    // Here every coefficient is whole, so a numerator of 1 means the denominator is the constant
    // 1, and the numerator is written alone.
    if (d.size() == 1 && d[0].variables.empty() && d[0].coefficient.valeur.a.p == 1)
        return NettoyerAffichage(EcrirePolynome(f.numerateur).texte);
    // Otherwise the result is the printer's quotient of the two polynomial texts.
    Ecrit termes[] = {EcrirePolynome(f.numerateur), EcrirePolynome(d)};
    return NettoyerAffichage(Composite(op::diviser, termes).texte);
}

}  // namespace quorvin
