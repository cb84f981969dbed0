// Atoms: symbols, strings, dates and times of day.
//
// Symbols are interned without regard to case, so names are compared by
// pointer everywhere. They have no count and are never
// freed. Strings, dates and times of day are counted and pooled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

class liste;
struct ResumeOperateur;  // of the expression layer

// The builtin function attached to a symbol: receives the list of its
// evaluated arguments.
using FonctionPredefinie = Alo* (*)(liste* arguments);

class symbole final : public AloAvecProp {
public:
    FonctionPredefinie fonction = nullptr;
    const std::string cle;        // lower-cased written form
    const std::string nomAffiche;  // print name
    // Rank in the table of value types of the expression layer; -1 for a
    // symbol that lies in no hierarchy.
    int16_t rangType = -1;
    // True for the name of a property that some values keep in a field of
    // their own (`LireChamp`, `EcrireChamp`): get_prop and put_prop ask the
    // value first.
    bool nommeChamp = false;
    // The expression layer's summary of the symbol as an operator, and the
    // version of the operators it was read from: a summary of another
    // version is read again.
    const ResumeOperateur* resumeOperateur = nullptr;
    uint64_t versionResume = 0;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    Alo* Instancier(Alo* liaisons) override;
    std::string_view NomClasse() const override { return "symbole"; }

    symbole(std::string cleSymbole, std::string nom)
        : AloAvecProp(Genre::symbole), cle(std::move(cleSymbole)), nomAffiche(std::move(nom)) {}
};

class chaine final : public AloAvecRef {
public:
    std::string texte;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    std::string_view NomClasse() const override { return "chaine"; }

    explicit chaine(int16_t zref) : AloAvecRef(Genre::chaine, zref) {}
    // Clearing by the purge.
    void Vider() { texte.clear(); }
};

class date final : public AloAvecRef {
public:
    int16_t jour = 0, mois = 0, annee = 0;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    std::string_view NomClasse() const override { return "date"; }

    explicit date(int16_t zref) : AloAvecRef(Genre::date, zref) {}
    void Vider() {}
};

class moment final : public AloAvecRef {
public:
    int16_t heures = 0, minutes = 0, secondes = 0;

    void ToStr(uint8_t guillemets, std::string& texte) const override;
    bool EgalExact(const Alo& autre) const override;
    bool EgalSouple(const Alo& autre) const override;
    bool inf1(const Alo& autre) const override;
    std::string_view NomClasse() const override { return "moment"; }

    explicit moment(int16_t zref) : AloAvecRef(Genre::moment, zref) {}
    void Vider() {}
};

// The symbol table.
void ViderTableSymboles();
symbole* Symbole(std::string_view texte);
symbole* SymboleConcatene(const Alo* a, const Alo* b);
// Number of symbols interned since the table was cleared.
int64_t NombreSymboles();
// The symbols of the table, in no fixed order, for walks over all of them.
std::vector<symbole*> SymbolesDeLaTable();
inline bool EstSymbole(const Alo* x) { return x != nullptr && x->genre() == Genre::symbole; }
symbole* VerifierSymbole(std::string_view message, Alo* x);
bool EstVariable(const Alo* x);
bool EstVariableDeRegle(const Alo* x);
void DefinirFonction(symbole* s, FonctionPredefinie f, std::string_view documentation);
FonctionPredefinie FonctionDe(const Alo* x);

// Strings.
chaine* Chaine(std::string_view texte);
// The shared empty string, created at start-up.
chaine* ChaineVide();
void CreerChaineVide();
inline bool EstChaine(const Alo* x) { return x != nullptr && x->genre() == Genre::chaine; }
bool EstChaineVide(const Alo* x);
bool EstBlanc(const Alo* x);
std::string TexteAtome(const Alo* x);

// Dates and times of day.
date* Date(int16_t jour, int16_t mois, int16_t annee);
moment* Moment(int16_t heures, int16_t minutes, int16_t secondes);

}  // namespace quorvin
