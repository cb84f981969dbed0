/*
 * Builds cursor and selection marker nodes and removes them again. Demarquer cleans a marked
 * expression with Nettoyer, which strips each marker and rebuilds changed nodes with CreerExp.
 * Because CreerExp may bracket, splice or renumber arguments, Reloger moves each mark's position
 * to match. The first cursor mark found becomes the cursor, adjusted for gaps between digits.
 * Selection then joins the remaining selection marks with pppe, first folding the marks inside a
 * negation marked `partie` into a selection of that negation.
 */
#include "edition/Marques.h"

#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/Englobante.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// A mark found while cleaning, with its position relative to the node being
// rebuilt: argument numbers, then the cursor kind or a multiple selection.
struct MarqueRelevee {
    bool curseur = false;
    bool partie = false;
    std::vector<Alo*> position;
};

// A list in the info is copied as the position. A cursor with any other info gets its kind, or
// `derriere` when the info is not a cursor kind. The info `partie` sets the `partie` flag.
MarqueRelevee Relever(Alo* marque) {
    MarqueRelevee m;
    m.curseur = marque->Operateur() == op::curseur;
    Alo* info = marque->OperInfos();
    m.partie = info == sym::partie;
    if (EstListe(info)) {
        for (Alo* x = info; EstListe(x); x = Reste(x)) m.position.push_back(Premier(x));
    } else if (m.curseur) {
        m.position.push_back(EstSorteCurseur(info) ? info : sym::derriere);
    }
    return m;
}

// Marks are collected from the bottom up, so each enclosing node puts its argument numbers in
// front of the position.
void Prefixer(MarqueRelevee& m, std::initializer_list<int32_t> indices) {
    std::vector<Alo*> prefixe;
    for (int32_t k : indices) prefixe.push_back(Entier(k));
    m.position.insert(m.position.begin(), prefixe.begin(), prefixe.end());
}

// CreerExp may have put the argument between brackets, which also counts as a match.
bool Correspond(Alo* argument, Alo* original) {
    if (argument == original) return true;
    return EstExpression(argument) && !EstEntier(argument) && argument->Operateur() == op::parenthese &&
           Premier(argument->Arguments()) == original;
}

// Where the marks of argument i of `arguments` stand in R, the node CreerExp
// built from them: the same argument, possibly put between brackets, the
// arguments of a node of R's operator spliced into R, the digits of a
// number, or the absolute value of a negative number.
void Reloger(Alo* R, const std::vector<Alo*>& arguments, std::size_t i, MarqueRelevee& m) {
    Alo* a = arguments[i];
    // When CreerExp returned the single argument itself, the position needs no prefix.
    if (arguments.size() == 1 && R == a) return;
    if (EstEntier(R)) {
        // An integer result takes the argument's number as the digit index, or 0 when the value is
        // negative.
        Prefixer(m, {ValeurEntiere(R) < 0 ? 0 : static_cast<int32_t>(i)});
        return;
    }
    liste* nouveaux = ArgumentsExp(R);
    int32_t index = 0;
    liste* c = nouveaux;
    // Finds where argument i lands. Each earlier argument advances one place when it stands as it
    // was, or by its own argument count when it was spliced. For example, (a+b, c) under plus
    // built as a+b+c puts c at index 2. A step below 1 is raised to 1.
    for (std::size_t j = 0; j < i && c != nullptr; ++j) {
        int32_t pas = Correspond(c->premier, arguments[j]) ? 1 : NombreArguments(arguments[j]);
        if (pas <= 0) pas = 1;
        index += pas;
        c = NiemeReste(c, pas);
    }
    if (c != nullptr && Correspond(c->premier, a)) {
        // When the argument is bracketed, the mark goes inside the brackets, at argument 0.
        if (c->premier == a) Prefixer(m, {index});
        else Prefixer(m, {index, 0});
        return;
    }
    if (c != nullptr && !EstFeuille(a) && !EstEntier(a) && a->Operateur() == R->Operateur()) {
        const int32_t n = NombreArguments(a);
        // A mark on the whole spliced node becomes a multiple selection of its n arguments, from
        // index to index+n-1.
        if (m.position.empty()) {
            std::vector<int32_t> etendue;
            for (int32_t k = 0; k < n; ++k) etendue.push_back(index + k);
            m.position.push_back(SelectionMultiple(etendue));
            return;
        }
        Alo* premier = m.position.front();
        // A mark inside argument k of the spliced node moves to index+k, with a 0 added when that
        // argument is now bracketed.
        if (EstEntier(premier)) {
            const int32_t k = ValeurEntiere(premier);
            Alo* place = Nieme(nouveaux, index + k);
            m.position.front() = Entier(index + k);
            if (place != ArgumentExp(a, k) && Correspond(place, ArgumentExp(a, k)))
                m.position.insert(m.position.begin() + 1, Entier(0));
            return;
        }
        if (premier == sym::devant || premier == sym::derriere) {
            // A cursor at the spliced node's edge goes beside its first or its last argument.
            m.position.insert(m.position.begin(), Entier(premier == sym::devant ? index : index + n - 1));
            return;
        }
        if (EstSelectionMultiple(premier) && !EstSelectionMoins(premier)) {
            std::vector<int32_t> decales;
            for (int32_t k : IndicesSelection(premier)) decales.push_back(index + k);
            m.position.front() = SelectionMultiple(decales);
            return;
        }
    }
    // Not found (the failure value was built): after or on the whole node.
    m.position.clear();
    if (m.curseur) m.position.push_back(sym::derriere);
}

Alo* Nettoyer(Alo* x, std::vector<MarqueRelevee>& marques) {
    // The marker's own mark is inserted before the marks found inside it, so outer marks come
    // first; Demarquer relies on this order when it takes the first cursor.
    if (EstMarqueur(x)) {
        const std::size_t debut = marques.size();
        Alo* interieur = Nettoyer(Premier(x->Arguments()), marques);
        marques.insert(marques.begin() + static_cast<std::ptrdiff_t>(debut), Relever(x));
        return interieur;
    }
    // Integers and leaves carry no marks and are returned unchanged.
    if (EstEntier(x) || EstFeuille(x)) return x;
    std::vector<Alo*> nouveaux;
    std::vector<std::vector<MarqueRelevee>> sous;
    bool change = false;
    for (Alo* a = ArgumentsExp(x); EstListe(a); a = Reste(a)) {
        sous.emplace_back();
        nouveaux.push_back(Nettoyer(Premier(a), sous.back()));
        // A node must be rebuilt when an argument changed or held marks.
        change = change || nouveaux.back() != Premier(a) || !sous.back().empty();
    }
    // With no change, the original node is kept and no marks are added.
    if (!change) return x;
    ConstructeurListe arguments;
    for (Alo* a : nouveaux) arguments.Ajouter(a);
    Alo* R = CreerExp(x->Operateur(), InfosReconstruites(x), arguments.Resultat());
    // Marks are relocated into R and appended in argument order.
    for (std::size_t i = 0; i < sous.size(); ++i) {
        for (MarqueRelevee& m : sous[i]) {
            Reloger(R, nouveaux, i, m);
            marques.push_back(std::move(m));
        }
    }
    return R;
}

liste* EnPosition(const std::vector<Alo*>& elements) {
    ConstructeurListe l;
    for (Alo* x : elements) l.Ajouter(x);
    return l.Resultat();
}

bool Prefixe(const std::vector<Alo*>& prefixe, const std::vector<Alo*>& position) {
    if (prefixe.size() > position.size()) return false;
    for (std::size_t k = 0; k < prefixe.size(); ++k)
        if (prefixe[k] != position[k]) return false;
    return true;
}

// A gap between the digits of a number is named by the digit after it; the
// gaps at the number's ends are those of the number.
Alo* CurseurDansNombre(Alo* e, liste* curseur) {
    const Chemin c = Decouper(curseur);
    // Only a cursor beside an argument, not inside a slot, can stand between digits.
    if (c.indices.empty() || !EstSorteCurseur(c.fin) || c.fin == sym::dedans) return curseur;
    std::vector<int32_t> parent(c.indices.begin(), c.indices.end() - 1);
    Alo* nombre = NoeudEn(e, parent);
    if (!EstNombreEcrit(nombre)) return curseur;
    // The gap number is k before digit k and k+1 after it. With 3 digits and the cursor after
    // digit 1, the gap is 2, giving (parent 2 devant); gap 0 is before the number, and a gap of 3
    // or more is after it.
    const int32_t ecart = c.indices.back() + (c.fin == sym::derriere ? 1 : 0);
    if (ecart <= 0) return Recomposer(parent, {sym::devant});
    if (ecart >= NombreArguments(nombre)) return Recomposer(parent, {sym::derriere});
    parent.push_back(ecart);
    return Recomposer(parent, {sym::devant});
}

Alo* Selection(Alo* e, std::vector<MarqueRelevee>& marques) {
    // A negation built round a selection: the sign and the part marked
    // inside it.
    for (MarqueRelevee& negation : marques) {
        if (negation.curseur || !negation.partie) continue;
        // Marks whose positions start with the negation's path followed by 0 lie inside its
        // argument.
        std::vector<Alo*> interieur = negation.position;
        interieur.push_back(Entier(0));
        Alo* partie = sym::rien;
        Alo* moins = SousMarqueurs(NoeudEn(e, Decouper(EnPosition(negation.position)).indices));
        for (MarqueRelevee& m : marques) {
            if (m.curseur || m.partie || !Prefixe(interieur, m.position)) continue;
            std::vector<Alo*> relative(m.position.begin() + static_cast<std::ptrdiff_t>(negation.position.size()),
                                       m.position.end());
            // These marks are joined relative to the negation node, and each one is flagged as
            // taken so that the final loop skips it.
            partie = pppe(partie, EnPosition(relative), moins);
            m.partie = true;  // taken
        }
        // Clearing the flag lets the negation itself take part in the final selection, extended
        // with an (m operateur …) element when inner parts were found.
        negation.partie = false;
        if (partie != sym::rien && partie != nullptr) negation.position.push_back(Liste3(sym::m, sym::operateur, partie));
    }
    Alo* selection = sym::rien;
    // Starting from `rien`, each remaining selection mark is merged in with pppe; cursor marks and
    // taken marks are skipped.
    for (const MarqueRelevee& m : marques)
        if (!m.curseur && !m.partie) selection = pppe(selection, EnPosition(m.position), e);
    return selection;
}

}  // namespace

Alo* MarquerCurseur(Alo* x, Alo* sorte) { return CreerExpCurseur(op::curseur, sorte, Liste1(x)); }

Alo* MarquerSelection(Alo* x, Alo* info) { return CreerExpCurseur(op::selection, info, Liste1(x)); }

// An empty slot "?" with the cursor inside it.
Alo* PlaceholderMarque() { return MarquerCurseur(CreerVariable("?"), sym::dedans); }

ExpressionDemarquee Demarquer(Alo* marquee) {
    std::vector<MarqueRelevee> marques;
    Alo* e = Nettoyer(marquee, marques);
    Alo* curseur = sym::rien;
    // Only the first cursor mark counts; any later one is dropped.
    for (const MarqueRelevee& m : marques) {
        if (!m.curseur) continue;
        curseur = CurseurDansNombre(e, EnPosition(m.position));
        break;
    }
    return {e, curseur, Selection(e, marques)};
}

bool ContientMarque(Alo* x) {
    if (EstMarqueur(x)) return true;
    if (EstFeuille(x) || EstEntier(x)) return false;
    for (Alo* a = ArgumentsExp(x); EstListe(a); a = Reste(a))
        if (ContientMarque(Premier(a))) return true;
    return false;
}

}  // namespace quorvin
