/*
 * Builds expression trees for exact numbers (whole numbers, fractions, decimals and a + b√α) in
 * the shapes the reader makes, and decides whether an expression can be written as a decimal. A
 * negative value is wrapped as `moins` of the positive form. ExpressionDecimale relies on
 * ChiffresDecimauxDe, which does the long division.
 */
#include "algebra/evaluation/EcrituresNombres.h"

#include <string>

#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/LectureNoeuds.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"

namespace quorvin {

namespace {

// The digits as the reader builds them: a whole number when they spell one,
// else a digit string.
Alo* Chiffres(const std::string& chiffres) {
    ConstructeurListe liste;
    // Each character becomes a digit atom, and the list goes under `nat`.
    for (char c : chiffres) liste.Ajouter(charToChif(c));
    return CreerExp(op::nat, nullptr, liste.Resultat());
}

Alo* Oppose(Alo* x) { return CreerExp(op::moins, nullptr, Liste1(x)); }

// Removes every factor `facteur` from q in place and returns how many there were; q must not be 0.
int32_t Exposant(int32_t& q, int32_t facteur) {
    int32_t k = 0;
    for (; q % facteur == 0; q /= facteur) ++k;
    return k;
}

}  // namespace

Alo* ExpressionRationnel(Rationnel r) {
    if (r.q == 1) return Entier(r.p);
    Alo* fraction = CreerExp(op::diviser, nullptr, Liste2(Entier(r.p < 0 ? -r.p : r.p), Entier(r.q)));
    return r.p < 0 ? Oppose(fraction) : fraction;
}

std::optional<ChiffresDecimaux> ChiffresDecimauxDe(Rationnel r) {
    int32_t reste = r.q;
    // The number of decimals is the larger power of 2 or 5 in q; for 3/40, 40 = 2³·5 gives k = 3
    // and leaves a remainder of 1.
    const int32_t k = std::max(Exposant(reste, 2), Exposant(reste, 5));
    if (reste != 1) return std::nullopt;
    // Widened before negation so that the most negative 32-bit p can be negated.
    const int64_t p = r.p < 0 ? -static_cast<int64_t>(r.p) : r.p;
    ChiffresDecimaux chiffres{std::to_string(p / r.q), {}, r.p < 0};
    // For 3/40, the long division gives 30/40 → 0 (remainder 30), 300/40 → 7 (remainder 20) and
    // 200/40 → 5 (remainder 0), so the decimals are "075".
    int64_t r10 = p % r.q;
    for (int32_t i = 0; i < k; ++i) {
        r10 *= 10;
        chiffres.decimales += static_cast<char>('0' + r10 / r.q);
        r10 %= r.q;
    }
    return chiffres;
}

Alo* ExpressionDecimale(Rationnel r) {
    if (r.q == 1) return Entier(r.p);
    const auto chiffres = ChiffresDecimauxDe(r);
    if (!chiffres) return nullptr;
    Alo* decimal = CreerExp(op::Dec, nullptr, Liste2(Chiffres(chiffres->entiers), Chiffres(chiffres->decimales)));
    return chiffres->negatif ? Oppose(decimal) : decimal;
}

Alo* ExpressionQuadratique(const Quadratique& x) {
    if (x.EstRationnel()) return ExpressionRationnel(x.a);
    const bool negatif = x.b.p < 0;
    const int32_t p = negatif ? -x.b.p : x.b.p;
    Alo* terme = CreerExp(op::racine, nullptr, Liste1(Entier(x.alpha)));
    // For a = 1, b = -3/2 and α = 5, the steps give √5, then 3·√5, then 3·√5/2, then its `moins`,
    // and the result is 1 plus that.
    if (p != 1) terme = CreerExp(op::multiplier, nullptr, Liste2(Entier(p), terme));
    if (x.b.q != 1) terme = CreerExp(op::diviser, nullptr, Liste2(terme, Entier(x.b.q)));
    if (negatif) terme = Oppose(terme);
    if (x.a.EstNul()) return terme;
    return CreerExp(op::plus, nullptr, Liste2(ExpressionRationnel(x.a), terme));
}

bool EcritureDecimale(Alo* e) {
    if (EstEntier(e)) return true;
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr || n->TypeValeur() == sym::erreur) return false;
    Alo* operateur = n->Operateur();
    if (operateur == op::chiffre || operateur == op::nat || operateur == op::Dec) return true;
    // Checked after the digit forms, so `chiffre` and `nat` nodes are accepted even though they
    // may be zeroaire.
    if (n->Classe() == ClasseExp::zeroaire || EstQuotient(operateur) || operateur == op::racine) return false;
    if (operateur == op::puissance) {
        // The exponent is judged by its real value; an exponent that cannot be evaluated gives
        // false.
        const long double exposant = EvNumReelle(Argument1(n));
        return EcritureDecimale(Argument0(n)) && exposant != kReelImpossible && exposant >= 0;
    }
    // Guards the recursion over the arguments; too deep a tree answers false.
    GardeProfondeur garde;
    if (garde.Depassee()) return false;
    for (Alo* a = n->Arguments(); EstListe(a); a = Reste(a))
        if (!EcritureDecimale(Premier(a))) return false;
    return true;
}

}  // namespace quorvin
