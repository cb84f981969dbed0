// Numbers: shared whole numbers and pooled extended-precision decimals.
//
// A whole number is unique per value, like a symbol: it carries properties but
// no count and is never freed. Its magnitude stays below the integer limit;
// the constructor answers the error value beyond. Whole numbers answer the
// expression operations so that a number stands wherever an expression does.
#pragma once

#include <cstdint>
#include <string>

#include "core/Alos.h"

namespace quorvin {

inline constexpr int32_t kLimiteEntiers = 2147483643;

class entier final : public AloAvecProp {
public:
    const int32_t valeur;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    int16_t Hcode() const override {
        return static_cast<int16_t>((valeur < 0 ? -static_cast<int64_t>(valeur) : valeur) % kNombreHcodes);
    }
    void SetHcode(int16_t) override {}
    // The exponent range, found once when the number is made.
    int32_t ExpoMin() override { return expoMin_; }
    void SetExpoMin(int32_t) override {}
    int32_t ExpoMax() override { return expoMax_; }
    void SetExpoMax(int32_t) override {}
    Alo* Operateur() override;
    void SetOperateur(Alo*) override {}
    Alo* Arguments() override;
    void SetArguments(Alo*) override {}
    Alo* OperInfos() override { return nullptr; }
    void SetOperInfos(Alo*) override {}
    long double ValNumReelle() override { return valeur; }
    void SetValNumReelle(long double) override {}
    int32_t ValNumInteger() override { return valeur; }
    void SetValNumInteger(int32_t) override {}
    Alo* TypeValeur() override;
    void SetTypeValeur(Alo*) override {}
    Alo* Variable() override { return nullptr; }
    void SetVariable(Alo*) override {}
    liste* Variables() override { return nullptr; }
    void SetVariables(liste*) override {}
    void TextePrefixe(std::string& texte) const override;
    Alo* EvNumReelle() override { return this; }
    Alo* EvNumInteger() override { return this; }
    void CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) override;
    Alo* Statut() override;
    Alo* CalculTypeCoef() override { return TypeValeur(); }
    Alo* CalculFractionNormale() override;
    Alo* CalculFractionNormaleApprox() override;
    std::string_view NomClasse() const override { return "entier"; }

    explicit entier(int32_t v);

private:
    int8_t expoMin_;
    int8_t expoMax_;
};

class decimal final : public AloAvecRef {
public:
    long double valeur = 0;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    std::string_view NomClasse() const override { return "decimal"; }

    explicit decimal(int16_t zref) : AloAvecRef(Genre::decimal, zref) {}
    void Vider() { valeur = 0; }
};

// The error value: the expression leaf of the boolean operator whose value
// is the symbol `erreur`, made by the expression layer
// (ServicesExpressions.h).
Alo* ValeurErreur();
bool EstValeurErreur(const Alo* x);

// The whole-number table and the shared constants, set up at start-up.
void CreerNombresPartages();
Alo* Entier(int64_t n);
int32_t ValeurEntiere(const Alo* x);
Alo* Decimal(long double x);
long double ValeurDecimale(const Alo* x);
inline bool EstEntier(const Alo* x) { return x != nullptr && x->genre() == Genre::entier; }
inline bool EstDecimal(const Alo* x) { return x != nullptr && x->genre() == Genre::decimal; }
inline bool EstNombre(const Alo* x) { return EstEntier(x) || EstDecimal(x); }
// The permanent list (0 0).
liste* ListeZeroZero();
// Number of whole numbers created.
int64_t NombreEntiersCrees();

// Within the tolerance: relative above 1, absolute below.
bool Proche(long double a, long double b, long double tolerance = 1E-10L);
bool EstNul(long double x);
bool ProcheNombres(const Alo* a, const Alo* b);
Alo* SommeEntiers(Alo* a, Alo* b);
Alo* ProduitEntiers(Alo* a, Alo* b);
Alo* PlusPetitNombre(Alo* a, Alo* b);

// The fixed form of decimals, whatever the locale: 9 digits after the point,
// scientific with 12 significant digits past 12 digits before the point.
std::string TexteDecimal(long double x);

}  // namespace quorvin
