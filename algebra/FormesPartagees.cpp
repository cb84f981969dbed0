/*
 * Builds and hands out permanent lists for common kept forms, so that nodes can share them. All
 * the tables live in one static Formes. PreparerFormesPartagees fills the fixed tables (fractions,
 * kinds without value, degrees, the polynomial 1) and must run before they are read. Quadratic
 * decompositions, variable factors and monomials are made under permanent levels the first time
 * they are asked for, then reused. Values out of range get a new list at the caller's level, or
 * nullptr from the quadratic and monomial lookups.
 */
#include "algebra/FormesPartagees.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"

namespace quorvin {

namespace {

// Numerators from -kNumerateurMaximum to kNumerateurMaximum over
// denominators from 1 to kDenominateurMaximum; degrees below the maxima.
constexpr int32_t kNumerateurMaximum = 64;
constexpr int32_t kDenominateurMaximum = 8;
constexpr int32_t kDegreNumerateurMaximum = 16;
constexpr int32_t kDegreDenominateurMaximum = 8;
constexpr int32_t kExposantMaximum = 8;
constexpr int32_t kCoefficientMonomeMaximum = 64;
constexpr int32_t kPartieRationnelleMaximum = 64;
constexpr int32_t kCoefficientRadicalMaximum = 16;
constexpr int32_t kRadicandeMaximum = 32;
// The slots per variable are 129 coefficients (−64 to 64) times 8 exponents, which is 1032.
constexpr std::size_t kMonomesParVariable = (2 * kCoefficientMonomeMaximum + 1) * kExposantMaximum;

struct Formes {
    // Row p+64, column q−1: 129 by 8 entries, for example 3/4 at [67][3].
    std::array<std::array<liste*, kDenominateurMaximum>, 2 * kNumerateurMaximum + 1> fractions{};
    // Indexed by 2·exact + tient; the entry of both flags is not used.
    std::array<liste*, 4> sansValeur{};
    // Indexed [dn][dd], for dn from 0 to 15 and dd from 0 to 7.
    std::array<std::array<liste*, kDegreDenominateurMaximum>, kDegreNumerateurMaximum> degres{};
    // Indexed as sansValeur.
    std::array<liste*, 4> sansValeurQRac{};
    // The whole quadratic decompositions made so far, by (a, b, α).
    std::unordered_map<uint32_t, liste*> quadratiques;
    liste* unApproche = nullptr;
    liste* unExact = nullptr;
    // By variable, the pairs of exponents 1 to kExposantMaximum made so far;
    // symbols are never freed, so neither are these.
    std::unordered_map<const symbole*, std::array<liste*, kExposantMaximum>> facteurs;
    // By flavour (exact or not) and variable (null for the constants), the
    // monomials made so far, by coefficient then exponent.
    std::array<std::unordered_map<const symbole*, std::vector<liste*>>, 2> monomes;
    // The entries of the last variables asked (the constants' included), as
    // a polynomial asks for the same few in turn; the maps never move their
    // entries.
    template <class Entrees>
    struct Recentes {
        // A round-robin cache of four (variable, entry) pairs. A null variable is a valid key and
        // stands for the constants.
        std::array<const symbole*, 4> variables{};
        std::array<Entrees*, 4> entrees{};
        std::size_t suivante = 0;
    };
    Recentes<std::array<liste*, kExposantMaximum>> facteursRecents;
    std::array<Recentes<std::vector<liste*>>, 2> monomesRecents;
};

// The entries of `variable` in `table`.
template <class Table, class Entrees>
Entrees& EntreesDe(Table& table, Formes::Recentes<Entrees>& recentes, const symbole* variable) {
    // A hit also needs a filled entry. Otherwise a null variable would match the zero-initialised
    // slots that have never been used.
    for (std::size_t i = 0; i < recentes.entrees.size(); ++i)
        if (recentes.entrees[i] != nullptr && recentes.variables[i] == variable) return *recentes.entrees[i];
    // On a miss, the slot next in rotation is overwritten. table[variable] inserts an empty entry
    // when there is none. The pointer kept to it stays valid because unordered_map never moves its
    // elements on insertion or rehash.
    const std::size_t i = recentes.suivante;
    recentes.suivante = (i + 1) % recentes.entrees.size();
    recentes.variables[i] = variable;
    recentes.entrees[i] = &table[variable];
    return *recentes.entrees[i];
}

Formes& LesFormes() {
    static Formes formes;
    return formes;
}

// A flag inside a kept list is the true symbol, or nullptr for false.
Alo* Drapeau(bool b) { return b ? sym::vrai : nullptr; }

liste* NouvelleDecompQ(int32_t p, int32_t q, bool exact, bool tient) {
    return Liste4(Entier(p), Entier(q), Drapeau(exact), Drapeau(tient));
}

liste* NouvelleDecompQRac(int32_t a, int32_t b, int32_t alpha, bool exact, bool tient) {
    return Liste5(Entier(a), Entier(b), Entier(alpha), Drapeau(exact), Drapeau(tient));
}

liste* NouveauxDegres(int32_t numerateur, int32_t denominateur) {
    return Liste2(Entier(numerateur), Entier(denominateur));
}

// Made as the set-up makes the others, whatever cells the caller is taking.
class Permanents {
    // Members are built in declaration order (permanent creation levels first, then the usual
    // cells at level 0) and undone in reverse when the object ends.
    Temporaire<NiveauxCreation> niveaux_{niveauxCreation, kNiveauxPermanents};
    CellulesAuNiveau usuelles_{0};
};

liste* NouveauFacteur(const symbole* variable, int32_t exposant) {
    return Liste2(const_cast<symbole*>(variable), Entier(exposant));
}

}  // namespace

void PreparerFormesPartagees() {
    Formes& f = LesFormes();
    for (int32_t p = -kNumerateurMaximum; p <= kNumerateurMaximum; ++p)
        for (int32_t q = 1; q <= kDenominateurMaximum; ++q)
            f.fractions[static_cast<std::size_t>(p + kNumerateurMaximum)][static_cast<std::size_t>(q - 1)] =
                NouvelleDecompQ(p, q, true, true);
    // Only indices 0 to 2 are made, for (exact, tient) = (false, false), (false, true) and (true,
    // false). The case with both flags is served by the fraction table.
    for (int32_t i = 0; i < 3; ++i)
        f.sansValeur[static_cast<std::size_t>(i)] = NouvelleDecompQ(0, 0, i / 2 == 1, i % 2 == 1);
    for (int32_t i = 0; i < 3; ++i)
        f.sansValeurQRac[static_cast<std::size_t>(i)] = NouvelleDecompQRac(0, 0, -1, i / 2 == 1, i % 2 == 1);
    for (int32_t n = 0; n < kDegreNumerateurMaximum; ++n)
        for (int32_t d = 0; d < kDegreDenominateurMaximum; ++d)
            f.degres[static_cast<std::size_t>(n)][static_cast<std::size_t>(d)] = NouveauxDegres(n, d);
    // ((1.0)) and ((1)): a polynomial of one monomial that holds only its coefficient.
    f.unApproche = Liste1(Liste1(Decimal(1)));
    f.unExact = Liste1(Liste1(Entier(1)));
}

liste* ListeDecompQ(int32_t p, int32_t q, bool exact, bool tient) {
    const Formes& f = LesFormes();
    // Without both flags, the answer is one of the no-value lists, whatever p and q are. For
    // example, exact true and tient false reads index 2.
    if (!(exact && tient)) return f.sansValeur[2 * static_cast<std::size_t>(exact) + static_cast<std::size_t>(tient)];
    // Fractions such as 65/1 or 1/9 fall outside the table and get a new list on every call.
    if (p < -kNumerateurMaximum || p > kNumerateurMaximum || q < 1 || q > kDenominateurMaximum)
        return NouvelleDecompQ(p, q, exact, tient);
    return f.fractions[static_cast<std::size_t>(p + kNumerateurMaximum)][static_cast<std::size_t>(q - 1)];
}

liste* ListeDecompQRacEntiere(int32_t a, int32_t b, int32_t alpha) {
    if (a < -kPartieRationnelleMaximum || a > kPartieRationnelleMaximum || b < -kCoefficientRadicalMaximum ||
        b > kCoefficientRadicalMaximum || alpha < 0 || alpha > kRadicandeMaximum)
        return nullptr;
    // A mixed-radix key that is unique for each triple: ((a+64)·33 + b+16)·33 + α. For example,
    // (0, 0, 0) gives (2112+16)·33 = 70224.
    const auto cle = static_cast<uint32_t>(
        ((a + kPartieRationnelleMaximum) * (2 * kCoefficientRadicalMaximum + 1) + b + kCoefficientRadicalMaximum) *
            (kRadicandeMaximum + 1) +
        alpha);
    // operator[] inserts a null entry on the first lookup, and the test below then fills it in
    // place.
    liste*& decomposition = LesFormes().quadratiques[cle];
    if (decomposition == nullptr) {
        // Made under permanent levels, so the shared list does not depend on whatever cells the
        // caller is taking.
        Permanents permanents;
        decomposition = NouvelleDecompQRac(a, b, alpha, true, true);
    }
    return decomposition;
}

liste* ListeDecompQRacSansValeur(bool exact, bool tient) {
    return LesFormes().sansValeurQRac[2 * static_cast<std::size_t>(exact) + static_cast<std::size_t>(tient)];
}

// Degrees outside 0–15 and 0–7, negative ones included, get a new list on every call.
liste* ListeDegres(int32_t numerateur, int32_t denominateur) {
    if (numerateur < 0 || numerateur >= kDegreNumerateurMaximum || denominateur < 0 ||
        denominateur >= kDegreDenominateurMaximum)
        return NouveauxDegres(numerateur, denominateur);
    return LesFormes().degres[static_cast<std::size_t>(numerateur)][static_cast<std::size_t>(denominateur)];
}

liste* ListePolynomeUnApproche() { return LesFormes().unApproche; }
liste* ListePolynomeUnExact() { return LesFormes().unExact; }

liste* ListeFacteurVariable(const symbole* variable, int32_t exposant) {
    // Exponents outside 1 to 8 are not shared. The answer is then a new list at the caller's
    // level, not nullptr.
    if (exposant < 1 || exposant > kExposantMaximum) return NouveauFacteur(variable, exposant);
    Formes& f = LesFormes();
    // The variable's row at column exponent−1, held by reference so that a newly made list is
    // stored in the table.
    liste*& facteur = EntreesDe(f.facteurs, f.facteursRecents, variable)[static_cast<std::size_t>(exposant - 1)];
    if (facteur == nullptr) {
        Permanents permanents;
        facteur = NouveauFacteur(variable, exposant);
    }
    return facteur;
}

liste* ListeMonome(bool exact, int32_t coefficient, const symbole* variable, int32_t exposant) {
    // Unlike factors, monomials out of range answer nullptr and are not built here.
    if (coefficient < -kCoefficientMonomeMaximum || coefficient > kCoefficientMonomeMaximum || exposant < 1 ||
        exposant > kExposantMaximum)
        return nullptr;
    Formes& f = LesFormes();
    // Approximate and exact monomials are kept apart, at index 0 and 1, because their coefficients
    // differ in kind (decimal or whole).
    const std::size_t sorte = exact ? 1 : 0;
    std::vector<liste*>& monomes = EntreesDe(f.monomes[sorte], f.monomesRecents[sorte], variable);
    // A variable's row is sized to 1032 entries on its first use; resize fills it with nullptr.
    if (monomes.empty()) monomes.resize(kMonomesParVariable);
    // For example, coefficient −2 and exponent 3 give (−2+64)·8 + 2 = 498.
    liste*& monome = monomes[static_cast<std::size_t>((coefficient + kCoefficientMonomeMaximum) * kExposantMaximum +
                                                      exposant - 1)];
    if (monome == nullptr) {
        Permanents permanents;
        Alo* c = exact ? Entier(coefficient) : Decimal(coefficient);
        // The factor comes from the shared factor table, so monomials of the same variable and
        // exponent share it. A null variable yields the constant (c).
        monome = variable == nullptr ? Liste1(c) : Liste2(c, ListeFacteurVariable(variable, exposant));
    }
    return monome;
}

}  // namespace quorvin
