#include "core/atomes.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/TexteUtil.h"

namespace quorvin {

namespace {

// Symbols by key. The key strings live in the symbols, which are never
// freed, so the index can hold views of them.
struct TableSymboles {
    std::unordered_map<std::string_view, symbole*> parCle;
    // Every symbol ever made: symbols are never freed, even when the table
    // is cleared.
    std::vector<std::unique_ptr<symbole>> tous;
};

// Made once and never destroyed, like the symbols it holds.
TableSymboles& Table() {
    static auto* table = new TableSymboles;
    return *table;
}

chaine* chaineVide = nullptr;

}  // namespace

// Symbols.

void ViderTableSymboles() { Table().parCle.clear(); }

symbole* Symbole(std::string_view texte) {
    const std::string_view rogne = Rogner(texte);
    if (rogne.empty()) return nullptr;
    // The key is made in a reused buffer: looking up a symbol that exists
    // allocates nothing.
    static std::string cle;
    cle.clear();
    for (char c : rogne) cle += c == ' ' ? '_' : Minuscule(c);
    TableSymboles& t = Table();
    if (const auto trouve = t.parCle.find(std::string_view(cle)); trouve != t.parCle.end()) return trouve->second;
    std::string nom(rogne);
    if (nom.size() == 1) nom[0] = Minuscule(nom[0]);
    for (char& c : nom)
        if (c == ' ') c = '_';
    symbole* s = t.tous.emplace_back(std::make_unique<symbole>(cle, std::move(nom))).get();
    t.parCle.emplace(s->cle, s);
    return s;
}

int64_t NombreSymboles() { return static_cast<int64_t>(Table().parCle.size()); }

std::vector<symbole*> SymbolesDeLaTable() {
    std::vector<symbole*> symboles;
    symboles.reserve(Table().parCle.size());
    for (const auto& [cle, s] : Table().parCle) symboles.push_back(s);
    return symboles;
}

symbole* SymboleConcatene(const Alo* a, const Alo* b) {
    Temporaire sansGuillemets(guillemets, 0);
    return Symbole(TexteOuVide(a) + TexteOuVide(b));
}

symbole* VerifierSymbole(std::string_view message, Alo* x) {
    if (!EstSymbole(x)) LeverErreurAvec(std::string(message) + " n'est pas un symbole", x);
    return static_cast<symbole*>(x);
}

namespace {

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool EstVariable(const Alo* x) {
    std::string nom;
    if (EstSymbole(x)) nom = static_cast<const symbole*>(x)->nomAffiche;
    else if (x == nullptr || x->genre() != Genre::expression || !servicesExpressions.nomDeVariable(x, nom)) return false;
    if (nom == "~") return true;
    if (nom.size() == 1) return EstLettre(nom[0]);
    return nom.size() > 1 && nom[0] == '?';
}

bool EstVariableDeRegle(const Alo* x) {
    if (!EstSymbole(x)) return false;
    const std::string& nom = static_cast<const symbole*>(x)->nomAffiche;
    return nom == "~" || (nom.size() > 1 && nom[0] == '?');
}

void DefinirFonction(symbole* s, FonctionPredefinie f, std::string_view documentation) {
    if (s->fonction != nullptr) LeverErreurAvec(std::string("fonction définie 2 fois"_cp), s);
    s->fonction = f;
    put_prop(s, Chaine(documentation), sym::comFonction);
}

FonctionPredefinie FonctionDe(const Alo* x) {
    return EstSymbole(x) ? static_cast<const symbole*>(x)->fonction : nullptr;
}

void symbole::ToStr(uint8_t, std::string& texte) const { texte += nomAffiche; }
bool symbole::EgalExact(const Alo& autre) const { return this == &autre; }
bool symbole::EgalSouple(const Alo& autre) const { return this == &autre; }
bool symbole::inf1(const Alo& autre) const { return cle < static_cast<const symbole&>(autre).cle; }

Alo* symbole::Instancier(Alo* liaisons) {
    for (const Alo* l = liaisons; EstListe(l); l = Reste(l)) {
        const Alo* paire = Premier(l);
        Alo* valeur = Second(paire);
        if (valeur != nullptr && EnMinuscules(TexteOuVide(Premier(paire))) == cle) return valeur;
    }
    return this;
}

// Strings.

chaine* Chaine(std::string_view texte) {
    chaine* c = LeMagasin().chaines.Prendre(NiveauCreation());
    c->texte.assign(texte);
    return c;
}

void CreerChaineVide() {
    chaineVide = Chaine("");
    RendrePermanent(chaineVide);
}

chaine* ChaineVide() { return chaineVide; }

bool EstChaineVide(const Alo* x) {
    return x == nullptr || (EstChaine(x) && static_cast<const chaine*>(x)->texte.empty());
}

bool EstBlanc(const Alo* x) {
    return x == nullptr || (EstChaine(x) && Rogner(static_cast<const chaine*>(x)->texte).empty());
}

std::string TexteAtome(const Alo* x) {
    if (EstSymbole(x)) return static_cast<const symbole*>(x)->nomAffiche;
    if (EstChaine(x)) return static_cast<const chaine*>(x)->texte;
    return {};
}

void chaine::ToStr(uint8_t guillemetsTexte, std::string& t) const {
    if (guillemetsTexte == 0) {
        t += texte;
        return;
    }
    t += MarqueRef(Zref());
    t += '"';
    for (char c : texte) {
        if (c == '"') t += '"';
        t += c;
    }
    t += '"';
}

bool chaine::EgalExact(const Alo& autre) const { return texte == static_cast<const chaine&>(autre).texte; }
bool chaine::EgalSouple(const Alo& autre) const {
    return EnMinuscules(texte) == EnMinuscules(static_cast<const chaine&>(autre).texte);
}
bool chaine::inf1(const Alo& autre) const {
    return EnMinuscules(texte) < EnMinuscules(static_cast<const chaine&>(autre).texte);
}

// Dates and times of day.

date* Date(int16_t jour, int16_t mois, int16_t annee) {
    date* d = LeMagasin().dates.Prendre(NiveauCreation());
    d->jour = jour;
    d->mois = mois;
    d->annee = annee;
    return d;
}

moment* Moment(int16_t heures, int16_t minutes, int16_t secondes) {
    moment* m = LeMagasin().moments.Prendre(NiveauCreation());
    m->heures = heures;
    m->minutes = minutes;
    m->secondes = secondes;
    return m;
}

void date::ToStr(uint8_t guillemetsTexte, std::string& t) const {
    t += MarqueRef(Zref());
    if (guillemetsTexte != 0) t += "\"¤"_cp;
    if (jour > 0) t += std::to_string(jour) + "/";
    // In files a day always comes with its month, so that it reads back as
    // a day and not as a month.
    if (mois > 0 || (jour > 0 && guillemetsTexte != 0)) t += std::to_string(mois) + "/";
    if (annee > 0 || guillemetsTexte != 0) t += std::to_string(annee);
    if (guillemetsTexte != 0) t += '"';
}

bool date::EgalExact(const Alo& autre) const {
    const auto& d = static_cast<const date&>(autre);
    return jour == d.jour && mois == d.mois && annee == d.annee;
}
bool date::EgalSouple(const Alo& autre) const { return EgalExact(autre); }
bool date::inf1(const Alo& autre) const {
    const auto& d = static_cast<const date&>(autre);
    if (annee != d.annee) return annee < d.annee;
    if (mois != d.mois) return mois < d.mois;
    return jour < d.jour;
}

void moment::ToStr(uint8_t guillemetsTexte, std::string& t) const {
    t += MarqueRef(Zref());
    if (guillemetsTexte != 0) t += "\"^";
    t += std::to_string(heures) + ":" + std::to_string(minutes) + ":" + std::to_string(secondes);
    if (guillemetsTexte != 0) t += '"';
}

bool moment::EgalExact(const Alo& autre) const {
    const auto& m = static_cast<const moment&>(autre);
    return heures == m.heures && minutes == m.minutes && secondes == m.secondes;
}
bool moment::EgalSouple(const Alo& autre) const { return EgalExact(autre); }
bool moment::inf1(const Alo& autre) const {
    const auto& m = static_cast<const moment&>(autre);
    if (heures != m.heures) return heures < m.heures;
    if (minutes != m.minutes) return minutes < m.minutes;
    return secondes < m.secondes;
}

}  // namespace quorvin
