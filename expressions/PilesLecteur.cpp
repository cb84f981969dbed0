/*
 * Reads a formula with two stacks, one of operator symbols and one of operands. Each stack starts
 * with a bottom mark: the start symbol and an empty operand. A group pushes its bracket symbol and
 * a new empty operand mark, and closing it reduces down to that mark. Reduction pops operators
 * that bind at least as tightly as the incoming one and builds their nodes through Construire,
 * which tracks each operand's depth and whether it carries the cursor. The vectors behind the
 * stacks are handed from one reader to the next through a free list.
 */
#include "expressions/PilesLecteur.h"

#include <algorithm>
#include <limits>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

bool EstGroupe(const Alo* s) {
    return s == op::marqueDebut || s == op::parenthese || s == op::crochet || s == op::accolade;
}

bool EstProduit(const Alo* s) { return s == op::multiplier || s == op::multiplierImplicite; }

// The explicit and the implicit product count as one operator, so mixed factors gather into a
// single product node.
bool MemeOperateur(const Alo* s, const Alo* r) { return s == r || (EstProduit(s) && EstProduit(r)); }

bool EstTypeSinus(Alo* s) { return Resume(s).typeSinus; }

// The typed signs numbered from `debut` to before `fin`, renumbered so that
// `debut` becomes `premier`.
liste* Signes(const std::vector<int32_t>& signes, int32_t debut, int32_t fin, int32_t premier) {
    ConstructeurListe l;
    for (int32_t s : signes)
        if (s >= debut && s < fin) l.Ajouter(Entier(s - debut + premier));
    return l.Resultat();
}

// The depth of the node built from the operands: one more than its deepest
// argument, an operand that the constructor put between brackets counting
// one more. When the constructor flattened operands into the node (or made a
// number of them), one more again, as a bound.
int32_t ProfondeurConstruite(Alo* noeud, std::span<const PilesLecteur::Operande> operandes, int32_t plusProfond) {
    // A single operand that the constructor returned unchanged adds no level.
    if (operandes.size() == 1 && noeud == operandes.front().valeur) return plusProfond;
    const ExpNonEnt* n = CommeExp(noeud);
    const liste* arguments = n != nullptr && EstListe(n->FArguments) ? static_cast<liste*>(n->FArguments) : nullptr;
    int32_t profondeur = plusProfond;
    for (const PilesLecteur::Operande& o : operandes) {
        // The node has fewer arguments than operands, so the operands were flattened or merged;
        // the result is the bound.
        if (arguments == nullptr) return plusProfond + 2;
        // An argument that is not the operand's own value is taken to be a wrapping, such as
        // brackets, and counts one more level.
        if (arguments->premier != o.valeur) profondeur = std::max(profondeur, o.profondeur + 1);
        arguments = arguments->reste;
    }
    // Arguments left over after the operands also mean the constructor reshaped them, so the
    // result is the bound.
    return arguments != nullptr ? plusProfond + 2 : profondeur + 1;
}

}  // namespace

std::vector<PilesLecteur::Stockage>& PilesLecteur::StockagesLibres() {
    // Room for the storage of readings begun inside one another, made once
    // and never destroyed: a reader gives its storage back without
    // allocating.
    constexpr std::size_t kLecturesImbriquees = 8;
    // The pointer is never deleted, so the free list outlives every reader, including readers
    // destroyed during static teardown.
    static auto* libres = [] {
        auto* l = new std::vector<Stockage>;
        l->reserve(kLecturesImbriquees);
        return l;
    }();
    return *libres;
}

PilesLecteur::PilesLecteur(std::string_view texte) : texte_(texte) {
    std::vector<Stockage>& libres = StockagesLibres();
    // Reused storage keeps its capacity from earlier readings.
    if (!libres.empty()) {
        stock_ = std::move(libres.back());
        libres.pop_back();
    } else {
        // Room for the stacks of a school formula.
        constexpr std::size_t kPlaceInitiale = 16;
        stock_.operateurs.reserve(kPlaceInitiale);
        stock_.operandes.reserve(kPlaceInitiale);
        stock_.prises.reserve(kPlaceInitiale);
    }
    // The bottom marks: FermerGroupe, DepilerACeNiveau and Terminer stop at the start symbol, and
    // the operand walks stop at the empty mark.
    stock_.operateurs.push_back(op::marqueDebut);
    stock_.operandes.push_back({nullptr, 0, Operande::Sorte::vide, false});
}

PilesLecteur::~PilesLecteur() {
    std::vector<Stockage>& libres = StockagesLibres();
    // When the free list is full, pushing onto it would allocate, so this storage is dropped
    // instead.
    if (libres.size() == libres.capacity()) return;
    stock_.operateurs.clear();
    stock_.operandes.clear();
    stock_.prises.clear();
    stock_.entrees.clear();
    stock_.signes.clear();
    stock_.valeurs.clear();
    libres.push_back(std::move(stock_));
}

// Operands.

void PilesLecteur::Empiler(Operande o) {
    // A cursor pushed by CurseurDevant waits on the operator stack and attaches to the next
    // operand pushed.
    if (stock_.operateurs.back() == sym::devant) {
        stock_.operateurs.pop_back();
        curseur_.Placer(sym::devant, o.valeur);
        o.curseur = true;
    }
    stock_.operandes.push_back(o);
}

void PilesLecteur::EmpilerOperande(Alo* x) { Empiler({x, 1, Operande::Sorte::expression, false}); }

void PilesLecteur::EmpilerPlaceholder() { Empiler(Manquant()); }

Alo* PilesLecteur::Placeholder() {
    // The placeholder is made once per reader, so CurseurDerriere can recognise it by identity.
    if (placeholder_ == nullptr) placeholder_ = CreerVariable("?");
    return placeholder_;
}

PilesLecteur::Operande PilesLecteur::Manquant() { return {Placeholder(), 1, Operande::Sorte::fournie, false}; }

bool PilesLecteur::SommetVide() const { return stock_.operandes.back().sorte == Operande::Sorte::vide; }

PilesLecteur::Operande PilesLecteur::Depiler() {
    // The empty mark stays in place; a missing operand reads as the placeholder.
    if (SommetVide()) return Manquant();
    const Operande o = stock_.operandes.back();
    stock_.operandes.pop_back();
    return o;
}

std::span<const PilesLecteur::Operande> PilesLecteur::PrendreOperandes(int32_t n, int32_t taille) {
    const std::size_t prises = static_cast<std::size_t>(n);
    // When the n operands all lie above the nearest empty mark, they are returned in place on the
    // operand stack without copying. Otherwise OterOperandes copies them out, filling the missing
    // ones with placeholders.
    if (n == taille) {
        // The operand stack starts with an empty mark, which ends the walk.
        const Operande* fin = stock_.operandes.data() + stock_.operandes.size();
        std::size_t la = 0;
        while (la < prises && fin[-1 - static_cast<std::ptrdiff_t>(la)].sorte != Operande::Sorte::vide) ++la;
        if (la == prises) return {fin - prises, prises};
    }
    return OterOperandes(n, taille);
}

std::span<const PilesLecteur::Operande> PilesLecteur::OterOperandes(int32_t n, int32_t taille) {
    std::vector<Operande>& operandes = stock_.prises;
    operandes.resize(static_cast<std::size_t>(n));
    int32_t i = n - 1;
    for (; i >= 0 && !SommetVide(); --i) operandes[static_cast<std::size_t>(i)] = Depiler();
    for (; i >= 0; --i) operandes[static_cast<std::size_t>(i)] = Manquant();
    // A fixed arity above the entries read pads the end with placeholders; for example, taking 1
    // entry with size 2 gives the operand and then "?".
    if (taille > n) operandes.resize(static_cast<std::size_t>(taille), Manquant());
    return operandes;
}

void PilesLecteur::RemplacerPrises(std::span<const Operande> prises, Operande construit) {
    // The span's address tells where it lives: operands taken in place are popped here, while
    // those copied into prises were already popped.
    if (prises.data() != stock_.prises.data())
        for (std::size_t i = 0; i < prises.size(); ++i) stock_.operandes.pop_back();
    Empiler(construit);
}

// Operators.

void PilesLecteur::EmpilerOperateur(symbole* op) { stock_.operateurs.push_back(op); }

void PilesLecteur::EmpilerInfixe(symbole* op) {
    // The first entry of an infix run stands for its left operand, and each further one for
    // another operand. So a+b+c leaves three plus entries, and DepilerEntrees counts three
    // operands.
    if (!MemeOperateur(stock_.operateurs.back(), op)) stock_.operateurs.push_back(op);
    stock_.operateurs.push_back(op);
}

void PilesLecteur::Enchainer(symbole* niveau, symbole* infixe) {
    // The pending flag is cleared before the reduction, which would otherwise place the cursor
    // behind the placeholder; the cursor is set before the next operand instead.
    const bool devantLaSuite = apresPlaceholder_;
    apresPlaceholder_ = false;
    DepilerACeNiveau(niveau);
    EmpilerInfixe(infixe);
    if (devantLaSuite) CurseurDevant();
}

void PilesLecteur::InsererProduitImplicite() { Enchainer(op::multiplier, op::multiplierImplicite); }

void PilesLecteur::NouveauTerme() { Enchainer(op::plus, op::plus); }

void PilesLecteur::CurseurDevant() { stock_.operateurs.push_back(sym::devant); }

void PilesLecteur::CurseurDerriere() {
    Operande& o = stock_.operandes.back();
    // A cursor right after a placeholder is left undecided. A second call, or the next operator,
    // places it behind the placeholder, while Enchainer places it before the following operand.
    if (o.valeur == Placeholder() && o.sorte == Operande::Sorte::expression && !apresPlaceholder_) {
        apresPlaceholder_ = true;  // decided by what follows
        return;
    }
    apresPlaceholder_ = false;
    curseur_.Placer(sym::derriere, o.valeur);
    o.curseur = true;
}

// Groups.

void PilesLecteur::OuvrirGroupe(symbole* parenthesage) {
    stock_.operateurs.push_back(parenthesage);
    stock_.operandes.push_back({nullptr, 0, Operande::Sorte::vide, false});
}

std::size_t PilesLecteur::GroupeOuvert() const {
    std::size_t i = stock_.operateurs.size() - 1;
    while (!EstGroupe(stock_.operateurs[i])) --i;
    return i;
}

void PilesLecteur::FermerGroupe(symbole* parenthesage) {
    DepilerACeNiveau(parenthesage);
    symbole* ouvert = stock_.operateurs.back();
    // A closing bracket meeting another kind of group acts as if its own
    // opening bracket stood just inside that group; meeting an unclosed "("
    // or the start of the text, it is an error.
    if (ouvert != parenthesage && ouvert == op::parenthese) Erreur("parenthèse non fermée"_cp);
    if (ouvert != parenthesage && ouvert == op::marqueDebut) FermantSansOuvrant(parenthesage);
    const Operande contenu = Depiler();
    if (ouvert == parenthesage) {
        // Depiler leaves the empty mark when the group was empty, so the mark is removed here in
        // both cases.
        if (SommetVide()) stock_.operandes.pop_back();
        stock_.operateurs.pop_back();
    }
    // Only round brackets make a node; the contents of any other kind of group are pushed back as
    // they are.
    Empiler(parenthesage == op::parenthese ? Construire(op::parenthese, nullptr, {&contenu, 1}) : contenu);
}

void PilesLecteur::AbsorberAGauche(Alo* absorbant) {
    if (apresPlaceholder_) CurseurDerriere();
    FermerNombre();
    if (absorbant != nullptr) DepilerACeNiveau(absorbant);
    // The operand on the left goes inside a new brace group, where the following text joins it.
    const Operande absorbe = Depiler();
    OuvrirGroupe(op::accolade);
    Empiler(absorbe);
}

void PilesLecteur::AbsorberADroite() {
    const std::size_t groupe = GroupeOuvert();
    if (stock_.operateurs[groupe] != op::accolade) Erreur("\"@}\" sans \"{@\"");
    stock_.operateurs.erase(stock_.operateurs.begin() + static_cast<std::ptrdiff_t>(groupe));
    const auto marque = std::find_if(stock_.operandes.rbegin(), stock_.operandes.rend(),
                                     [](const Operande& o) { return o.sorte == Operande::Sorte::vide; });
    // The nearest empty operand mark belongs to the removed brace. Erasing it merges that group's
    // operands into the enclosing level.
    stock_.operandes.erase(std::next(marque).base());
}

void PilesLecteur::FermerNombre() {
    if (stock_.operateurs.back() == op::nat) DepilerOperateur(op::nat);
}

// Reduction.

void PilesLecteur::DepilerACeNiveau(Alo* r) {
    if (apresPlaceholder_) CurseurDerriere();
    const int32_t p = Priorite(r);
    const bool produit = EstProduit(r);
    for (;;) {
        // The entries of the operator stack are symbols: their summary is
        // read once.
        symbole* s = stock_.operateurs.back();
        const ResumeOperateur& resume = Resume(s);
        // A product does not reduce past a function of the sine kind. The function stays open so
        // that DepilerProduit can decide which factors it takes.
        if (produit && resume.typeSinus) return;
        const int32_t q = resume.priorite;
        const int32_t c = resume.arite;
        // At the same level, a unary operator is popped when postfix, any
        // other when binary or other than r (the two products counting as one).
        const bool depiler =
            p < q || (p == q && (c == 1 ? resume.positionnement == sym::postfixe : c == 2 || !MemeOperateur(s, r)));
        // For example, with r = plus arriving on a multiplier, p < q, so the product is built
        // first.
        if (!depiler) return;
        if (s == op::parenthese) Erreur("parenthèse non fermée"_cp);
        if (s == op::marqueDebut) FermantSansOuvrant(r);
        if (EstGroupe(s)) return;
        // An operator without arguments should never stay on the operator stack.
        if (c == 0) Erreur("opérateur sans argument mal placé"_cp);
        if (EstProduit(s)) DepilerProduit();
        else DepilerOperateur(s);
    }
}

int32_t PilesLecteur::DepilerEntrees(symbole* op, int32_t maximum, std::vector<symbole*>* entrees) {
    int32_t n = 0;
    // Entries are counted only while they are the same operator; the two products count together.
    while (n < maximum && MemeOperateur(stock_.operateurs.back(), op)) {
        if (entrees != nullptr) entrees->push_back(stock_.operateurs.back());
        stock_.operateurs.pop_back();
        ++n;
    }
    return n;
}

void PilesLecteur::DepilerOperateur(symbole* s) {
    const int32_t arite = Arite(s);
    const bool naire = arite == kAriteN;
    // An n-ary operator takes its whole run of entries. A fixed arity takes at most that many
    // entries, and missing operands become placeholders.
    const int32_t entrees = DepilerEntrees(s, naire ? std::numeric_limits<int32_t>::max() : arite, nullptr);
    const std::span<const Operande> operandes = PrendreOperandes(entrees, naire ? entrees : std::max(arite, entrees));
    RemplacerPrises(operandes, s == op::nat ? ConstruireNombre(operandes) : Construire(s, nullptr, operandes));
}

PilesLecteur::Operande PilesLecteur::ConstruireNombre(std::span<const Operande> chiffres) {
    // Nine plain digits at most, without a leading zero, are always the
    // whole number they spell, which the reader makes without the list of
    // the digits; any other case (the cursor, a placeholder, more digits)
    // goes through the constructor.
    constexpr std::size_t kChiffresSansListe = 9;
    const bool simple = !chiffres.empty() && chiffres.size() <= kChiffresSansListe &&
                        (chiffres.size() == 1 || chiffres.front().valeur != Chiffre(0));
    int64_t valeur = 0;
    int32_t profondeur = 0;
    for (const Operande& c : chiffres) {
        if (!simple || c.curseur || c.sorte != Operande::Sorte::expression || !EstChiffre(c.valeur))
            return Construire(op::nat, nullptr, chiffres);
        valeur = valeur * 10 + ValeurEntiere(c.valeur->Arguments());
        profondeur = std::max(profondeur, c.profondeur);
    }
    Alo* nombre = Entier(valeur);
    // The new whole number is no list of its operands, so its depth comes out as the bound: digits
    // of depth 1 give 3.
    return {nombre, ProfondeurConstruite(nombre, chiffres, profondeur), Operande::Sorte::expression, false};
}

void PilesLecteur::DepilerProduit() {
    std::vector<symbole*>& entrees = stock_.entrees;
    entrees.clear();
    const int32_t n = DepilerEntrees(op::multiplier, std::numeric_limits<int32_t>::max(), &entrees);
    // Entries come off the stack top first, and are reversed to match the factor order.
    std::reverse(entrees.begin(), entrees.end());
    const std::span<const Operande> facteurs = PrendreOperandes(n, n);
    std::vector<int32_t>& signes = stock_.signes;
    signes.clear();
    // An explicit product sign between factor i-1 and factor i is recorded as i. Entry 0 is the
    // run's first push and shows no sign. For example, 2·x y gives the entries multiplier,
    // multiplier, implicit multiplier, and the sign {1}.
    for (int32_t i = 1; i < n; ++i)
        if (entrees[static_cast<std::size_t>(i)] == op::multiplier) signes.push_back(i);
    // A function of the sine kind before the product takes its leading
    // factors that bind more tightly than a product's argument.
    symbole* fonction = stock_.operateurs.back();
    if (EstTypeSinus(fonction)) {
        const int32_t seuil = Priorite(op::multiplier) + 1;
        int32_t pris = 1;
        while (pris < n && Priorite(facteurs[static_cast<std::size_t>(pris)].valeur) > seuil) ++pris;
        // When every factor is taken, the whole product is built and the function stays on the
        // stack for a later reduction.
        if (pris < n) {
            stock_.operateurs.pop_back();
            const Operande tete = Construire(op::multiplier, Signes(signes, 1, pris, 1),
                                             facteurs.first(static_cast<std::size_t>(pris)));
            std::vector<Operande> reste{Construire(fonction, nullptr, {&tete, 1})};
            reste.insert(reste.end(), facteurs.begin() + pris, facteurs.end());
            // The function node becomes factor 0 of the outer product, so the signs from pris on
            // are renumbered from 1. For example, n=4, pris=2 and signes {2,3} give the head no
            // signs and the rest {1,2}.
            RemplacerPrises(facteurs, Construire(op::multiplier, Signes(signes, pris, n, 1), reste));
            return;
        }
    }
    RemplacerPrises(facteurs, Construire(op::multiplier, Signes(signes, 1, n, 1), facteurs));
}

PilesLecteur::Operande PilesLecteur::Construire(Alo* op, Alo* infos, std::span<const Operande> operandes) {
    std::vector<Alo*>& valeurs = stock_.valeurs;
    valeurs.clear();
    int32_t profondeur = 0;
    int32_t porteur = -1;
    for (std::size_t i = 0; i < operandes.size(); ++i) {
        valeurs.push_back(operandes[i].valeur);
        profondeur = std::max(profondeur, operandes[i].profondeur);
        if (operandes[i].curseur) porteur = static_cast<int32_t>(i);
    }
    // When the cursor is inside a number's digits, it is tracked by digit position, without a list
    // of arguments.
    const bool suivi = porteur >= 0 && op != op::nat;
    if (!suivi) {
        Alo* noeud = CreerExpDe(op, infos, valeurs);
        if (porteur >= 0) curseur_.SuivreChiffres(porteur, static_cast<int32_t>(operandes.size()));
        return Construit(noeud, operandes, profondeur, porteur >= 0);
    }
    // Following the cursor reads the arguments after the creation, which
    // releases a list it did not keep: a reference holds it until then.
    ConstructeurListe arguments;
    for (Alo* v : valeurs) arguments.Ajouter(v);
    liste* args = arguments.Resultat();
    AjouterRef(args);
    Alo* noeud = CreerExp(op, infos, args);
    curseur_.Suivre(noeud, args, porteur);
    Liberer(args);
    return Construit(noeud, operandes, profondeur, true);
}

PilesLecteur::Operande PilesLecteur::Construit(Alo* noeud, std::span<const Operande> operandes,
                                               int32_t profondeur, bool curseur) {
    const Operande resultat{noeud, ProfondeurConstruite(noeud, operandes, profondeur), Operande::Sorte::expression,
                            curseur};
    // The reader's cap: no tree deeper than the walks over trees accept.
    if (resultat.profondeur > kProfondeurLectureMaximale) ErreurExpressionTropProfonde();
    return resultat;
}

Alo* PilesLecteur::Terminer() {
    DepilerACeNiveau(op::marqueDebut);
    // A finished reading leaves only the start symbol, with the empty mark and a single result
    // above it.
    if (stock_.operateurs.size() != 1 || stock_.operandes.size() != 2) Erreur("expression mal terminée"_cp);
    return stock_.operandes.back().valeur;
}

// Errors.

void PilesLecteur::Erreur(std::string_view quoi) const {
    LeverErreur(std::string(quoi) + " : " + std::string(texte_));
}

void PilesLecteur::FermantSansOuvrant(Alo* parenthesage) const {
    if (parenthesage == op::parenthese) Erreur("parenthèse fermante sans ouvrante"_cp);
    if (parenthesage == op::crochet) Erreur("crochet fermant sans ouvrant"_cp);
    if (parenthesage == op::accolade) Erreur("accolade fermante sans ouvrante"_cp);
    // Any other bracket, or the end of the text, reports an unfinished expression.
    Erreur("expression mal terminée"_cp);
}

}  // namespace quorvin
