#include "core/atomes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/TableHachee.h"
#include "core/Temporaire.h"
#include "core/TexteUtil.h"

namespace quorvin {

namespace {

constexpr uint64_t kOctetsUn = 0x0101010101010101ULL;
constexpr uint64_t kBitsHauts = 0x8080808080808080ULL;

// Eight bytes of a written form as bytes of its key: lower-cased, blanks
// turned into '_'. Bytes below 0x80 are handled together; a word holding
// another byte goes through the table byte by byte.
uint64_t MotDeCle(uint64_t mot) {
    if ((mot & kBitsHauts) != 0) {
        unsigned char octets[8];
        std::memcpy(octets, &mot, 8);
        for (unsigned char& o : octets) o = o == ' ' ? '_' : cp1252::kMinuscules[o];
        std::memcpy(&mot, octets, 8);
        return mot;
    }
    // The high bit of each byte tells whether it lies in 'A'..'Z'; no sum
    // carries into the next byte, every byte being below 0x80.
    const uint64_t auDelaDeZ = mot + kOctetsUn * (0x7F - 'Z');
    const uint64_t depuisA = mot + kOctetsUn * (0x80 - 'A');
    mot |= (depuisA & ~auDelaDeZ & kBitsHauts) >> 2;
    // The high bit of each byte tells whether it is a blank.
    const uint64_t x = mot ^ (kOctetsUn * ' ');
    const uint64_t blancs = ~(((x & ~kBitsHauts) + ~kBitsHauts) | x) & kBitsHauts;
    return mot ^ ((blancs >> 7) * ('_' ^ ' '));
}

// The running hash of a key, eight bytes at a time: keys are short, and
// looking a symbol up is on the reader's path.
uint64_t HachageInitial(std::size_t taille) { return 0x9E3779B97F4A7C15ULL ^ taille; }
uint64_t HacherMot(uint64_t h, uint64_t mot) {
    h = (h ^ mot) * 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 31);
}
// The last bytes (zero-padded), then the final mix of splitmix64: every bit
// of the key reaches the low bits that choose the slot.
uint64_t FinirHachage(uint64_t h, uint64_t reste) {
    h ^= reste;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

// The last `n` bytes (fewer than 8) of a text of `taille` bytes ending at
// `fin`, zero-padded: one load, within the text, when it is long enough.
uint64_t DerniersOctets(const char* fin, std::size_t taille, std::size_t n) {
    if (n == 0) return 0;
    uint64_t mot = 0;
    if (taille >= 8) {
        std::memcpy(&mot, fin - 8, 8);
        return mot >> (8 * (8 - n));
    }
    const char* debut = fin - n;
    for (std::size_t j = 0; j < n; ++j) mot |= uint64_t{static_cast<unsigned char>(debut[j])} << (8 * j);
    return mot;
}

// Writes the key of a trimmed written form into `cle` (the form's size plus
// 8 bytes of room) and answers its hash, in one pass.
uint64_t FaireCle(std::string_view forme, char* cle) {
    const std::size_t taille = forme.size();
    uint64_t h = HachageInitial(taille);
    std::size_t i = 0;
    for (; i + 8 <= taille; i += 8) {
        uint64_t mot;
        std::memcpy(&mot, forme.data() + i, 8);
        mot = MotDeCle(mot);
        std::memcpy(cle + i, &mot, 8);
        h = HacherMot(h, mot);
    }
    const uint64_t reste = MotDeCle(DerniersOctets(forme.data() + taille, taille, taille - i));
    std::memcpy(cle + i, &reste, 8);
    return FinirHachage(h, reste);
}

// Equal keys, compared eight bytes at a time.
bool MemeCle(std::string_view a, std::string_view b) {
    const std::size_t taille = a.size();
    if (b.size() != taille) return false;
    std::size_t i = 0;
    for (; i + 8 <= taille; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) return false;
    }
    const std::size_t n = taille - i;
    return DerniersOctets(a.data() + taille, taille, n) == DerniersOctets(b.data() + taille, taille, n);
}

// Symbols by key (a lookup reads a symbol only when the hashes agree), and
// every symbol ever made: symbols are never freed, even when the index is
// cleared.
struct TableSymboles {
    TableHachee<symbole> index;
    std::vector<std::unique_ptr<symbole>> tous;
    // The symbols named by one character (a one-letter variable), by that
    // character, found without a key; cleared with the index.
    std::array<symbole*, 256> dUnCaractere{};
};

// Made once and never destroyed, like the symbols it holds.
TableSymboles& Table() {
    static auto* table = new TableSymboles;
    return *table;
}

chaine* chaineVide = nullptr;

}  // namespace

// Symbols.

void ViderTableSymboles() {
    Table().index.Vider();
    Table().dUnCaractere.fill(nullptr);
}

namespace {

symbole* SymboleParCle(std::string_view texte) {
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    while (debut != fin && *debut == ' ') ++debut;
    while (fin != debut && fin[-1] == ' ') --fin;
    if (debut == fin) return nullptr;
    const std::string_view forme(debut, static_cast<std::size_t>(fin - debut));
    // The key of a usual name is made on the stack: looking up a symbol
    // that exists allocates nothing.
    constexpr std::size_t kCleCourte = 64;
    char courte[kCleCourte + 8];
    std::string longue;
    char* tampon = courte;
    if (forme.size() > kCleCourte) {
        longue.resize(forme.size() + 8);
        tampon = longue.data();
    }
    const uint64_t hachage = FaireCle(forme, tampon);
    const std::string_view cle(tampon, forme.size());
    TableSymboles& t = Table();
    if (symbole* trouve = t.index.Chercher(hachage, [&](const symbole* c) { return MemeCle(c->cle, cle); }))
        return trouve;
    std::string nom(forme);
    if (nom.size() == 1) nom[0] = Minuscule(nom[0]);
    for (char& c : nom)
        if (c == ' ') c = '_';
    symbole* s = t.tous.emplace_back(std::make_unique<symbole>(std::string(cle), std::move(nom))).get();
    t.index.Ajouter(s, hachage);
    return s;
}

}  // namespace

symbole* Symbole(std::string_view texte) {
    if (texte.size() != 1 || texte[0] == ' ') return SymboleParCle(texte);
    symbole*& s = Table().dUnCaractere[static_cast<unsigned char>(texte[0])];
    if (s == nullptr) s = SymboleParCle(texte);
    return s;
}

int64_t NombreSymboles() { return static_cast<int64_t>(Table().index.Nombre()); }

std::vector<symbole*> SymbolesDeLaTable() { return Table().index.Valeurs(); }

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
