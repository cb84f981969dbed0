/*
 * Makes and shares the number values. Whole numbers are interned by value: values 0 to 1023 sit in
 * a fixed array, all others in a hash table keyed by a one-to-one hash, and each one is built in a
 * block store and never freed. Decimals come from the value store's decimal pool, except for a
 * fixed set of constants that CreerNombresPartages creates at the permanent level and that Decimal
 * then hands back instead of new values. The error value from the expression services stands for
 * any out-of-range result, and the arithmetic helpers pass it on. The file also covers tolerant
 * comparison, the fixed text form of decimals and the expression operations of a whole number.
 */
#include "core/Nombres.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/ExposantsDecimaux.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/TableHachee.h"

namespace quorvin {

namespace {

// The slot of a whole number among the others: Fibonacci hashing, one to
// one, so that equal hashes mean equal values.
uint64_t HachageEntier(int32_t valeur) {
    // The cast to uint32_t comes first, so a negative value gets its own key: -1 becomes
    // 0xFFFFFFFF before the multiply. Multiplying by an odd constant modulo 2^64 is a bijection,
    // so distinct inputs never share a hash.
    return static_cast<uint64_t>(static_cast<uint32_t>(valeur)) * 0x9E3779B97F4A7C15ULL;
}

// Whole numbers by value, the small ones in an array.
struct TableEntiers {
    // Values from 0 to 1023 are found by index, with no hashing.
    static constexpr int32_t kPetits = 1024;
    std::array<entier*, kPetits> petits{};
    // Every whole number outside the array's range, negatives included, is stored here under its
    // hash.
    TableHachee<entier> autres;
    MagasinBlocs<entier> magasin;
    // Counts each entier constructed through Creer, for NombreEntiersCrees.
    int64_t crees = 0;
};

// Made once and never destroyed: whole numbers are never freed.
TableEntiers& Table() {
    // A function-local static is built on first call, so any caller gets the table whatever the
    // order of static initialisation.
    static auto* table = new TableEntiers;
    return *table;
}

// Null until CreerNombresPartages builds it.
liste* listeZeroZero = nullptr;

// Paired by index with decimauxPartages: a value matching entry i is answered with slot i.
constexpr std::array<long double, 14> kDecimauxPartages = {
    0.0L, 1.0L, 2.0L, 3.0L, 4.0L, 5.0L, -1.0L, -2.0L, -3.0L, -4.0L, -5.0L,
    1.0555E+4932L, 1.0444E+4932L, std::numeric_limits<long double>::infinity()};
// Slots stay null until CreerNombresPartages fills them. Decimal skips null slots, so a call made
// before start-up still works but gives an unshared decimal.
std::array<decimal*, kDecimauxPartages.size()> decimauxPartages{};

// Every whole number is built here, so crees counts all of them.
entier* Creer(TableEntiers& t, int32_t n) {
    ++t.crees;
    return t.magasin.Construire(n);
}

}  // namespace

Alo* ValeurErreur() { return servicesExpressions.valeurErreur(); }

bool EstValeurErreur(const Alo* x) {
    // The error value is an expression leaf: no other value asks the table.
    return x != nullptr && x->genre() == Genre::expression && x == ValeurErreur();
}

// Each step checks what already exists (the array and table through Entier, the decimal slots and
// the list by null tests), so a second call builds nothing new.
void CreerNombresPartages() {
    for (int i = 0; i <= 100; ++i) Entier(i);
    for (std::size_t i = 0; i < kDecimauxPartages.size(); ++i) {
        if (decimauxPartages[i] != nullptr) continue;
        decimal* d = LeMagasin().decimaux.Prendre(kZrefPermanent);
        d->valeur = kDecimauxPartages[i];
        decimauxPartages[i] = d;
    }
    // -1 is the only one of these that goes to the hash table; 1000 lands in the array.
    for (int64_t n : {1000, -1}) Entier(n);
    if (listeZeroZero == nullptr) {
        listeZeroZero = Liste2(Entier(0), Entier(0));
        RendrePermanent(listeZeroZero);
    }
}

Alo* Entier(int64_t n) {
    // The magnitude must stay strictly below kLimiteEntiers, so the cast on the next lines keeps
    // the value exactly. Any n from -kLimiteEntiers outward, or from kLimiteEntiers upward, gives
    // the error value.
    if (n <= -kLimiteEntiers || n >= kLimiteEntiers) return ValeurErreur();
    TableEntiers& t = Table();
    const auto valeur = static_cast<int32_t>(n);
    // Example: 5 goes to petits[5], 1024 and -7 go to the hash table.
    if (valeur >= 0 && valeur < TableEntiers::kPetits) {
        entier*& petit = t.petits[static_cast<std::size_t>(valeur)];
        if (petit == nullptr) petit = Creer(t, valeur);
        return petit;
    }
    const uint64_t hachage = HachageEntier(valeur);
    // The predicate accepts the first entry with this hash, because the hashing is one to one.
    if (entier* autre = t.autres.Chercher(hachage, [](const entier*) { return true; })) return autre;
    entier* nouveau = Creer(t, valeur);
    t.autres.Ajouter(nouveau, hachage);
    return nouveau;
}

liste* ListeZeroZero() { return listeZeroZero; }

int64_t NombreEntiersCrees() { return Table().crees; }

// A null, a decimal or any other non-number reads as 0. The error value reads as kLimiteEntiers,
// which Entier rejects, so feeding it back into Entier yields the error value again.
int32_t ValeurEntiere(const Alo* x) {
    if (EstEntier(x)) return static_cast<const entier*>(x)->valeur;
    return EstValeurErreur(x) ? kLimiteEntiers : 0;
}

Alo* Decimal(long double x) {
    // Only a whole value from -5 to 5, a sentinel or infinity can be shared:
    // any other value is told apart by two comparisons.
    const bool partageable = (x >= -5 && x <= 5 && x == static_cast<long double>(static_cast<int>(x))) || x > 1E+4931L;
    // A linear scan of the 14 constants; only an exact match is shared.
    if (partageable)
        for (std::size_t i = 0; i < kDecimauxPartages.size(); ++i)
            if (decimauxPartages[i] != nullptr && x == kDecimauxPartages[i]) return decimauxPartages[i];
    // A non-shared decimal is taken at the current creation level.
    decimal* d = LeMagasin().decimaux.Prendre(NiveauCreation());
    d->valeur = x;
    return d;
}

// Gives 0 for anything but a decimal, whole numbers included.
long double ValeurDecimale(const Alo* x) { return EstDecimal(x) ? static_cast<const decimal*>(x)->valeur : 0; }

bool Proche(long double a, long double b, long double tolerance) {
    const long double m = std::fmax(std::fabs(a), std::fabs(b));
    const long double ecart = std::fabs(a - b);
    // Example: 1000 and 1000.00000005 differ by 5e-8, which is 5e-11 relative, so they are close.
    // At or below a magnitude of 1 the gap itself is compared: 0.5 and 0.50000000005 are close.
    return m > 1 ? ecart / m < tolerance : ecart < tolerance;
}

// The interval is open, so exactly ±1E-10 is not null.
bool EstNul(long double x) { return x > -1E-10L && x < 1E-10L; }

namespace {

// A null or non-number falls to ValeurDecimale and reads as 0, so ProcheNombres(nullptr,
// Entier(0)) is true.
long double ValeurReelle(const Alo* x) { return EstEntier(x) ? ValeurEntiere(x) : ValeurDecimale(x); }

}  // namespace

bool ProcheNombres(const Alo* a, const Alo* b) { return Proche(ValeurReelle(a), ValeurReelle(b)); }

Alo* SommeEntiers(Alo* a, Alo* b) {
    if (EstValeurErreur(a) || EstValeurErreur(b)) return ValeurErreur();
    // The sum is taken in 64 bits and so cannot overflow. Entier then turns an out-of-range sum
    // into the error value: 2000000000 + 2000000000 gives the error value.
    return Entier(static_cast<int64_t>(ValeurEntiere(a)) + ValeurEntiere(b));
}

Alo* ProduitEntiers(Alo* a, Alo* b) {
    if (EstValeurErreur(a) || EstValeurErreur(b)) return ValeurErreur();
    // Two 32-bit factors fit in 64 bits (at most 2^62), and Entier range-checks the product.
    return Entier(static_cast<int64_t>(ValeurEntiere(a)) * ValeurEntiere(b));
}

Alo* PlusPetitNombre(Alo* a, Alo* b) {
    // An error value always wins: an error a is returned as is, and an error only in b returns b.
    if (!EstValeurErreur(a) && (EstValeurErreur(b) || Inf(a, b))) return b;
    return a;
}

std::string TexteDecimal(long double x) {
    char tampon[96];
    // Infinities and NaN take the fixed path. Example: 1234.5 gives "1234.500000000", and 1E12
    // gives "1.00000000000e+12", which has 12 significant digits.
    const bool scientifique = std::isfinite(x) && std::fabs(x) >= 1E12L;
    const auto r = scientifique ? std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 11)
                                : std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, 9);
    std::string texte(tampon, r.ptr);
    // A negative value that rounds to zero prints as zero; minus infinity
    // keeps its sign.
    if (!std::isinf(x) && texte.front() == '-' && texte.find_first_of("123456789", 1) == std::string::npos)
        texte.erase(0, 1);
    return texte;
}

// Whole numbers.

void entier::ToStr(uint8_t, std::string& texte) const { texte += std::to_string(valeur); }
// The cast needs autre to be an entier.
bool entier::EgalExact(const Alo& autre) const { return valeur == static_cast<const entier&>(autre).valeur; }
// For whole numbers, loose equality is exact equality.
bool entier::EgalSouple(const Alo& autre) const { return EgalExact(autre); }
bool entier::inf1(const Alo& autre) const { return valeur < static_cast<const entier&>(autre).valeur; }

namespace {

// Widening before negation keeps every int32 exact: -2147483648 gives 2147483648.
int64_t Magnitude(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

}  // namespace

// The exponent range is worked out once from the magnitude and stored in eight bits.
entier::entier(int32_t v) : AloAvecProp(Genre::entier), valeur(v) {
    const ExposantsDecimaux e = ExposantsDecimauxDe(static_cast<uint64_t>(Magnitude(v)));
    expoMin_ = static_cast<int8_t>(e.min);
    expoMax_ = static_cast<int8_t>(e.max);
}

Alo* entier::Operateur() {
    // The symbol is interned on first use only.
    static symbole* const nat = Symbole("nat");
    // A negative number presents itself as a minus node, any other as a nat node.
    return valeur < 0 ? sym::moins : nat;
}

Alo* entier::Arguments() {
    static symbole* const cle = Symbole("Arguments");
    // The list is kept as the property "Arguments", so it is built on the first call only.
    // Example: -42 gives the list (42) holding the shared entier 42, and 305 gives the three digit
    // leaves 3, 0 and 5.
    if (Alo* memo = get_prop(this, cle)) return memo;
    liste* arguments = nullptr;
    if (valeur < 0) {
        arguments = Liste1(Entier(Magnitude(valeur)));
    } else {
        ConstructeurListe chiffres;
        for (char c : std::to_string(valeur)) chiffres.Ajouter(servicesExpressions.feuilleChiffre(c - '0'));
        arguments = chiffres.Resultat();
    }
    put_prop(this, arguments, cle);
    return arguments;
}

Alo* entier::TypeValeur() { return valeur < 0 ? sym::entier : sym::naturel; }

void entier::TextePrefixe(std::string& texte) const {
    if (valeur < 0) texte += '-';
}

void entier::CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) {
    numerateur = valeur;
    denominateur = 1;
    exact = true;
    // The value is always over 1 and exact; tient depends only on the upper bound.
    tient = valeur < kLimiteEntiers;
}

Alo* entier::Statut() { return sym::BienForme; }
Alo* entier::CalculFractionNormale() { return ValeurErreur(); }

Alo* entier::CalculFractionNormaleApprox() {
    // Zero has a null numerator. Example: 7 gives ((7.0)) over ((1.0)), and 1.0 is a shared
    // decimal once start-up has run.
    liste* numerateur = valeur == 0 ? nullptr : Liste1(Liste1(Decimal(valeur)));
    return Liste2(numerateur, Liste1(Liste1(Decimal(1))));
}

// Decimals.

void decimal::ToStr(uint8_t, std::string& texte) const { texte += TexteDecimal(valeur); }
// Exact equality needs the same long double value; the cast needs autre to be a decimal.
bool decimal::EgalExact(const Alo& autre) const { return valeur == static_cast<const decimal&>(autre).valeur; }
bool decimal::EgalSouple(const Alo& autre) const { return Proche(valeur, static_cast<const decimal&>(autre).valeur); }
bool decimal::inf1(const Alo& autre) const {
    const long double b = static_cast<const decimal&>(autre).valeur;
    // Strictly less and not close, so 1.0 and 1.00000000001 are neither less nor greater than each
    // other.
    return valeur < b && !Proche(valeur, b);
}

}  // namespace quorvin
