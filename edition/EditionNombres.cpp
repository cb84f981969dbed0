/*
 * Edits the digit list of a written number. The digits are read from its arguments and split
 * around an edit point, and a new nat expression is rebuilt from the kept digits plus any inserted
 * ones. When marks are asked for, the result carries a cursor gap or a selection counted in
 * digits, derived from how many digits stay before the edit point.
 */
#include "edition/EditionNombres.h"

#include <algorithm>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/Marques.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

std::vector<Alo*> Chiffres(Alo* nombre) {
    std::vector<Alo*> chiffres;
    for (Alo* a = ArgumentsExp(nombre); EstListe(a); a = Reste(a)) chiffres.push_back(Premier(a));
    return chiffres;
}

Alo* Nombre(const std::vector<Alo*>& chiffres) {
    ConstructeurListe l;
    for (Alo* c : chiffres) l.Ajouter(c);
    return CreerExp(op::nat, nullptr, l.Resultat());
}

bool Selectionne(const std::vector<int32_t>& selection, int32_t k) {
    return std::find(selection.begin(), selection.end(), k) != selection.end();
}

// The digits of a, when a is written with digits only.
bool ChiffresDe(Alo* a, std::vector<Alo*>& chiffres) {
    // Markers are looked through, so a marked digit or number still yields digits; anything else
    // returns false and adds nothing.
    Alo* x = SousMarqueurs(a);
    if (EstChiffre(x)) {
        chiffres.push_back(x);
        return true;
    }
    if (!EstNombreEcrit(x)) return false;
    std::vector<Alo*> c = Chiffres(x);
    chiffres.insert(chiffres.end(), c.begin(), c.end());
    return true;
}

liste* Ecart(int32_t ecart) { return Liste2(Entier(ecart), sym::devant); }

}  // namespace

Alo* RemplacerChiffres(Alo* nombre, const std::vector<int32_t>& selection, Alo* a, bool marques,
                       Alo* sorteInsertion) {
    const std::vector<Alo*> chiffres = Chiffres(nombre);
    const int32_t n = static_cast<int32_t>(chiffres.size());
    const int32_t k0 = selection.empty() ? 0 : selection.front();
    std::vector<Alo*> avant;
    std::vector<Alo*> apres;
    // Example: digits 1 2 3, selection {1}, inserting 9 derriere gives coupure 2, avant 1 2, apres
    // 3 and the result 1293. Deleting instead drops digit 1, with coupure 1.
    const int32_t coupure = sorteInsertion == sym::derriere ? k0 + 1 : k0;
    for (int32_t k = 0; k < n; ++k) {
        // Without an insertion the selected digits are dropped, and the first selected index alone
        // marks the edit point.
        const bool garde = sorteInsertion != nullptr || !Selectionne(selection, k);
        if (garde) (k < coupure ? avant : apres).push_back(chiffres[static_cast<std::size_t>(k)]);
    }
    if (a == sym::rien) {
        std::vector<Alo*> restants = avant;
        restants.insert(restants.end(), apres.begin(), apres.end());
        if (restants.empty()) return marques ? PlaceholderMarque() : CreerVariable("?");
        Alo* reste = Nombre(restants);
        return marques ? MarquerCurseur(reste, Ecart(static_cast<int32_t>(avant.size()))) : reste;
    }
    std::vector<Alo*> inseres;
    if (ChiffresDe(a, inseres)) {
        std::vector<Alo*> tous = avant;
        tous.insert(tous.end(), inseres.begin(), inseres.end());
        tous.insert(tous.end(), apres.begin(), apres.end());
        Alo* resultat = Nombre(tous);
        if (!marques) return resultat;
        std::vector<int32_t> choisis;
        // Inserted digits are selected at their new indices, right after the kept digits that come
        // before the edit point.
        for (std::size_t k = 0; k < inseres.size(); ++k) choisis.push_back(static_cast<int32_t>(avant.size() + k));
        Alo* info = choisis.size() == 1 ? Liste1(Entier(choisis.front())) : Liste1(SelectionMultiple(choisis));
        return MarquerSelection(resultat, info);
    }
    // Something else than digits: the runs of digits on each side become
    // factors of a product.
    ConstructeurListe facteurs;
    if (!avant.empty()) facteurs.Ajouter(Nombre(avant));
    facteurs.Ajouter(marques ? MarquerSelection(a, sym::tout) : a);
    if (!apres.empty()) facteurs.Ajouter(Nombre(apres));
    return CreerExp(op::multiplier, nullptr, facteurs.Resultat());
}

Alo* SupprimerChiffresSousCurseur(Alo* marque, const std::vector<int32_t>& selection) {
    Alo* nombre = SousMarqueurs(marque);
    Alo* info = SorteCurseur(marque);
    int32_t ecart = 0;
    // derriere puts the gap after the last digit, an integer mark is read as is, and any other
    // mark leaves the gap at 0.
    if (info == sym::derriere) ecart = NombreArguments(nombre);
    else if (EstListe(info) && EstEntier(Premier(info))) ecart = ValeurEntiere(Premier(info));
    std::vector<Alo*> restants;
    int32_t enleves = 0;
    int32_t k = 0;
    for (Alo* c : Chiffres(nombre)) {
        // Only deleted digits left of the gap pull it back. Example: 123|45 (gap 3) with selection
        // {0, 4} gives enleves 1, digits 2 3 4 and gap 2, that is 23|4.
        if (Selectionne(selection, k)) enleves += k < ecart ? 1 : 0;
        else restants.push_back(c);
        ++k;
    }
    if (restants.empty()) return PlaceholderMarque();
    return MarquerCurseur(Nombre(restants), Ecart(ecart - enleves));
}

}  // namespace quorvin
