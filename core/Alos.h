// The value family: every run-time value is an `Alo`.
//
// Design note
// -----------
// Values are shared by pointer; null is the empty list, the absent value and
// often false, and prints "()". Four abstract bases fix what a value carries:
//
//     Alo                  suivant (pool chain, bucket chain or next record)
//     ├─ AloAvecRef        + Zref (count or level), Hcode
//     └─ AloAvecProp       + Proprietes (an objet, or null)
//        └─ AloAvecPropEtRef + Zref, Hcode
//
// Zref levels. Below 30000 the count is the number of references held by
// lists and variables; from 30000 on it is a level that references no longer
// change: 30000 durable (D), 31000 durable across exercises (T), 31500 the
// reasoning window's purge level, 32000 permanent (P). A purge at a threshold
// reclaims every pooled value whose level is at or below it. Whole numbers
// and symbols have no count: they answer 32000 and are never freed.
//
// A value stored into a container whose level is durable is raised to at
// least that level, through its whole content (`ZrefAuMoins`), so that a
// purge never reclaims a value that a surviving value still holds.
//
// The 42 virtual operations keep their slot order; the slots from 9 on serve
// the expression layer, and by default raise the method error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

class liste;
class objet;
class symbole;

inline constexpr int16_t kZrefDurable = 30000;
inline constexpr int16_t kZrefDurableT = 31000;
inline constexpr int16_t kZrefRaisonnement = 31500;
inline constexpr int16_t kZrefPermanent = 32000;

// Hash codes (Hcode) run from 0 to 720.
inline constexpr int32_t kNombreHcodes = 721;

// The creation levels read whenever a value is created or stored.
struct NiveauxCreation {
    int16_t courant;       // NiveauCreation: new values
    int16_t T;             // NiveauCreationT: RendreDurableT
    int16_t raisonnement;  // kept at 31500 while counting; not consulted
};
inline constexpr NiveauxCreation kNiveauxPermanents{kZrefPermanent, kZrefPermanent, kZrefPermanent};
inline constexpr NiveauxCreation kNiveauxComptes{kZrefDurable, kZrefDurableT, kZrefRaisonnement};

inline NiveauxCreation niveauxCreation = kNiveauxPermanents;
inline int16_t NiveauCreation() { return niveauxCreation.courant; }

// A set-up step or a loading sets them for a while with `Temporaire`
// (core/Temporaire.h).
inline int16_t NiveauCreationT() { return niveauxCreation.T; }

// What kind of value an Alo is, for the fast tests of the hot paths.
enum class Genre : uint8_t { autre, liste, objet, propriete, entier, decimal, chaine, symbole, date, moment, expression };

class Alo {
public:
    Alo* suivant = nullptr;

    Alo(const Alo&) = delete;
    Alo& operator=(const Alo&) = delete;
    virtual ~Alo() = default;

    Genre genre() const { return genre_; }
    // An AloAvecProp: a value that may carry properties.
    bool PorteProprietes() const { return porteProprietes_; }

    // Slots 0 to 41.
    virtual void ToStr(uint8_t guillemets, std::string& texte) const;
    virtual bool EgalExact(const Alo& autre) const;
    virtual bool EgalSouple(const Alo& autre) const;
    virtual bool inf1(const Alo& autre) const;
    virtual Alo* Instancier(Alo* liaisons);
    virtual void LibererSiInutile();
    virtual int16_t Zref() const;
    virtual void SetZref(int16_t z);
    virtual void ZrefAuMoins(int16_t niveau);
    virtual int16_t Hcode() const;
    virtual void SetHcode(int16_t h);
    virtual int32_t ExpoMin();
    virtual void SetExpoMin(int32_t e);
    virtual int32_t ExpoMax();
    virtual void SetExpoMax(int32_t e);
    virtual Alo* Operateur();
    virtual void SetOperateur(Alo* o);
    virtual Alo* Arguments();
    virtual void SetArguments(Alo* a);
    virtual Alo* OperInfos();
    virtual void SetOperInfos(Alo* o);
    virtual long double ValNumReelle();
    virtual void SetValNumReelle(long double v);
    virtual int32_t ValNumInteger();
    virtual void SetValNumInteger(int32_t v);
    virtual Alo* TypeValeur();
    virtual void SetTypeValeur(Alo* t);
    virtual Alo* Variable();
    virtual void SetVariable(Alo* v);
    virtual liste* Variables();
    virtual void SetVariables(liste* l);
    virtual void TextePrefixe(std::string& texte) const;
    virtual void TexteInfixe(std::string& texte) const;
    virtual void TextePostfixe(std::string& texte) const;
    virtual Alo* EvNumReelle();
    virtual Alo* EvNumInteger();
    virtual void CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact);
    virtual Alo* CalculDecomposeDansQRacAlpha();
    virtual Alo* Statut();
    virtual Alo* CalculTypeCoef();
    virtual Alo* CalculFractionNormale();
    virtual Alo* CalculFractionNormaleApprox();

    // Properties kept in fields of the value rather than in its object
    // (names flagged `nommeChamp`): answer whether p is one of them, with its
    // value, or after storing v (given the value's level).
    virtual bool LireChamp(const symbole* p, Alo*& valeur);
    virtual bool EcrireChamp(const symbole* p, Alo* valeur);

    // The class name shown in error messages.
    virtual std::string_view NomClasse() const { return "Alo"; }
    // Pushes the values this one holds, for walks over the value graph
    // (raising levels, checks of what a purge kept).
    virtual void EmpilerContenu(std::vector<Alo*>& pile) const;

protected:
    explicit Alo(Genre g) : genre_(g) {}
    // For AloAvecProp, which marks itself so that PorteurDeProprietes needs
    // no dynamic cast: reading properties is on the hottest paths.
    Alo(Genre g, bool porteProprietes) : genre_(g), porteProprietes_(porteProprietes) {}

private:
    Genre genre_;
    bool porteProprietes_ = false;
};

class AloAvecRef : public Alo {
public:
    int16_t Zref() const final { return FZref; }
    void SetZref(int16_t z) final { FZref = z; }
    void ZrefAuMoins(int16_t niveau) final;
    int16_t Hcode() const final { return FHcode; }
    void SetHcode(int16_t h) final { FHcode = h; }

protected:
    AloAvecRef(Genre g, int16_t zref) : Alo(g), FZref(zref) {}

private:
    int16_t FZref;
    int16_t FHcode = 0;
};

class AloAvecProp : public Alo {
public:
    objet* Proprietes() const { return FProprietes; }
    // Refuses a value that is not an AloAvecProp, or an `o` that is not an
    // objet (null clears the field); `o` is given the level of v, as any
    // value stored into v is.
    friend void SetProprietes(Alo* v, Alo* o);

protected:
    explicit AloAvecProp(Genre g) : Alo(g, true) {}

private:
    objet* FProprietes = nullptr;
};

// x as a value that may carry properties, or null (for null as well).
inline AloAvecProp* PorteurDeProprietes(Alo* x) {
    return x != nullptr && x->PorteProprietes() ? static_cast<AloAvecProp*>(x) : nullptr;
}
inline const AloAvecProp* PorteurDeProprietes(const Alo* x) {
    return x != nullptr && x->PorteProprietes() ? static_cast<const AloAvecProp*>(x) : nullptr;
}

class AloAvecPropEtRef : public AloAvecProp {
public:
    int16_t Zref() const final { return FZref; }
    void SetZref(int16_t z) final { FZref = z; }
    void ZrefAuMoins(int16_t niveau) final;
    int16_t Hcode() const final { return FHcode; }
    void SetHcode(int16_t h) final { FHcode = h; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

protected:
    AloAvecPropEtRef(Genre g, int16_t zref) : AloAvecProp(g), FZref(zref) {}

private:
    int16_t FZref;
    int16_t FHcode = 0;
};

void SetProprietes(Alo* v, Alo* o);

// Reference operations; null arguments are ignored.
int16_t ZrefDe(const Alo* x);
void AjouterRef(Alo* x);
template <class T>
void Liberer(T*& x);
template <class T, class V>
void Affecter(T*& x, V* v);
void RendrePermanent(Alo* x);
void RendreDurable(Alo* x);
void RendreDurableT(Alo* x);
// The level a value stored in `conteneur` must have, at least.
int16_t NiveauProtection(const Alo* conteneur);
// Gives v the level a value stored in `conteneur` must have.
void ProtegerComme(Alo* v, const Alo* conteneur);
// Counts one reference to v held by `conteneur`: a counted container adds a
// reference, a durable one raises v to its own level.
void Retenir(Alo* v, const Alo* conteneur);
// Raises x and everything it holds to at least `niveau`; stops where the
// level is already reached, so shared and cyclic structures end.
void EleverNiveau(Alo* x, int16_t niveau);

// Lowers the count of x; answers whether x was counted (and so released).
bool LibererValeur(Alo* x);

template <class T>
void Liberer(T*& x) {
    if (LibererValeur(x)) x = nullptr;
}

template <class T, class V>
void Affecter(T*& x, V* v) {
    AjouterRef(v);
    Liberer(x);
    x = v;
}

// Text operations. The mode flags are set for a while with `Temporaire`.
inline uint8_t guillemets = 0;  // quote flag: set by the writers of files
inline bool marquesVisibles = false;  // count marks shown in texts
std::string Texte(const Alo* x);
std::string TexteOuVide(const Alo* x);
std::string TexteAvecRefs(const Alo* x);
std::string TexteMajuscules(const Alo* x);
std::string TexteSansDelimiteurs(const Alo* x);
std::string MarqueRef(int16_t n);
// Appends the text of x ("()" for null) with the given quote flag.
void AjouterTexte(const Alo* x, uint8_t guillemetsTexte, std::string& texte);

// Comparisons.
bool EgalStrict(const Alo* a, const Alo* b);
bool Egal(const Alo* a, const Alo* b);
bool EgalTexte(const Alo* a, const Alo* b);
bool Inf(const Alo* a, const Alo* b);

// Null sorts first by default; the knowledge-base saver switches it for a
// while.
inline bool videEnPremier = true;

// Expression nodes and whole numbers, which stand as leaves.
inline bool EstExpression(const Alo* x) {
    return x != nullptr && (x->genre() == Genre::expression || x->genre() == Genre::entier);
}

}  // namespace quorvin
