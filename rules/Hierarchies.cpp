/*
 * Walks, writes and copies hierarchies: objects linked downward by `instances` and upward by
 * `sorteDe`, with their properties kept on their symbols. ObjetsDeLaHierarchie lists a hierarchy
 * depth-first. EnregistrerHierarchie tags, sorts and writes it to a file. NouvelleInstance and
 * NouvelleInstanceNommee add one instance to a class. DupliquerHierarchie and TransfererHierarchie
 * copy properties between names that differ by an appended text. Every walk keeps a set of visited
 * objects, so an object reached twice, or through a cycle, is handled once.
 */
#include "rules/Hierarchies.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

bool PeutPorter(const Alo* x) { return PorteurDeProprietes(x) != nullptr; }

// Null sorts last while the hierarchy is sorted.
class VidesEnDernier {
public:
    // Clears the process-wide flag for the guard's lifetime and restores the saved value in the
    // destructor, even when sorting throws.
    VidesEnDernier() : avant_(videEnPremier) { videEnPremier = false; }
    ~VidesEnDernier() { videEnPremier = avant_; }
    VidesEnDernier(const VidesEnDernier&) = delete;
    VidesEnDernier& operator=(const VidesEnDernier&) = delete;

private:
    bool avant_;
};

void VerifierClasse(Alo* classe) {
    // An object without `sorteDe` is refused as a class.
    if (get_prop(classe, sym::sorteDe) == nullptr)
        LeverErreur("NouvelleInstance, " + Texte(classe) + std::string(" n'est pas un objet de la hiérarchie"_cp));
}

void DevenirInstance(symbole* nom, Alo* classe) {
    // The instance names itself, points to its class, and is appended to the class's instances.
    PoserPropriete(nom, nom, sym::nom);
    PoserPropriete(nom, classe, sym::sorteDe);
    AjouterInstance(classe, nom);
}

symbole* Etendu(Alo* x, Alo* extension) { return SymboleConcatene(x, extension); }

void Dupliquer(Alo* o, Alo* extension, std::unordered_set<const Alo*>& vus) {
    if (!vus.insert(o).second) return;
    // The copy's name is the name followed by the extension: truc with "**4" gives truc**4.
    symbole* copie = Etendu(o, extension);
    PoserPropriete(copie, copie, sym::nom);
    if (Alo* classe = get_prop(o, sym::sorteDe)) PoserPropriete(copie, Etendu(classe, extension), sym::sorteDe);
    ConstructeurListe instances;
    for (Alo* l = get_prop(o, sym::instances); EstListe(l); l = Reste(l)) instances.Ajouter(Etendu(Premier(l), extension));
    PoserPropriete(copie, instances.Resultat(), sym::instances);
    // All other properties are copied; the three links were rebuilt just above with extended
    // names.
    transfererProprietesEnCopiant(o, copie, Liste3(sym::nom, sym::sorteDe, sym::instances));
    // Instances are duplicated after their parent, so the parent's list already names the copies.
    for (Alo* l = get_prop(o, sym::instances); EstListe(l); l = Reste(l)) Dupliquer(Premier(l), extension, vus);
}

void Transferer(Alo* o, Alo* x, Alo* y, std::unordered_set<const Alo*>& vus) {
    if (!vus.insert(o).second) return;
    // A null `x` reads from the base names; a null `y` writes to them.
    Alo* source = x != nullptr ? Etendu(o, x) : o;
    Alo* cible = y != nullptr ? Etendu(o, y) : o;
    transfererProprietesEnCopiant(source, cible, Liste3(sym::nom, sym::sorteDe, sym::instances));
    const std::string fin = x != nullptr ? TexteAtome(x) : std::string();
    for (Alo* l = get_prop(source, sym::instances); EstListe(l); l = Reste(l)) {
        const std::string instance = TexteAtome(Premier(l));
        if (!instance.ends_with(fin)) LeverErreur("TransfererHierarchie, l'instance n'est pas dans le patron");
        // Each source instance must end with `x`. The ending is stripped to get the base name
        // back: b**4 with "**4" gives b, which the recursion extends again.
        Transferer(Symbole(std::string_view(instance).substr(0, instance.size() - fin.size())), x, y, vus);
    }
}

}  // namespace

std::vector<Alo*> ObjetsDeLaHierarchie(Alo* o) {
    std::vector<Alo*> objets;
    std::unordered_set<const Alo*> vus;
    std::vector<Alo*> pile{o};
    while (!pile.empty()) {
        Alo* x = pile.back();
        pile.pop_back();
        // Null entries and objects already listed are skipped.
        if (x == nullptr || !vus.insert(x).second) continue;
        objets.push_back(x);
        std::vector<Alo*> instances;
        for (Alo* l = get_prop(x, sym::instances); EstListe(l); l = Reste(l)) instances.push_back(Premier(l));
        // The instances are pushed in reverse so they pop in list order: a preorder that follows
        // each `instances` list.
        pile.insert(pile.end(), instances.rbegin(), instances.rend());
    }
    return objets;
}

bool EnregistrerHierarchie(Alo* o, std::string_view chemin) {
    std::vector<Alo*> objets = ObjetsDeLaHierarchie(o);
    // Only objects that can carry properties are written.
    std::erase_if(objets, [](const Alo* x) { return !PeutPorter(x); });
    Alo* fichier = Chaine(chemin);
    // Every written object records the file's path under `fichier` before the text is built.
    for (Alo* x : objets) put_prop(x, fichier, sym::fichier);
    {
        VidesEnDernier videsEnDernier;
        // Stable sort by NoDansFic, with objects lacking a number last; ties keep the walk's
        // order.
        std::stable_sort(objets.begin(), objets.end(), [](const Alo* a, const Alo* b) {
            return ComparerSelonPropriete(sym::NoDansFic, a, b);
        });
    }
    std::string texte;
    for (Alo* x : objets)
        if (get_prop(x, sym::objetPredefini) != sym::vrai) AjouterDispositionConnaissances(texte, x, nullptr);
    texte += kFinDeLigne;
    return RemplacerFichier(chemin, texte);
}

symbole* NouvelleInstance(Alo* classe) {
    VerifierClasse(classe);
    // The counter lives on the class under the symbol formed by its name and "-". A class Voiture
    // stores it under "Voiture-".
    const std::string prefixe = TexteAtome(get_prop(classe, sym::nom)) + "-";
    symbole* compteur = Symbole(prefixe);
    Alo* valeur = get_prop(classe, compteur);
    // Without a counter the search starts at 1. With counter 3, Voiture-3 is tried; if it is
    // already an instance or has properties, Voiture-4 is tried, and so on. The counter then
    // becomes the number taken plus one.
    int32_t n = EstEntier(valeur) ? ValeurEntiere(valeur) : 1;
    const Alo* instances = get_prop(classe, sym::instances);
    symbole* nom = Symbole(prefixe + std::to_string(n));
    while (MembrePointeur(nom, EnListe(const_cast<Alo*>(instances), "NouvelleInstance")) != nullptr ||
           nom->Proprietes() != nullptr)
        nom = Symbole(prefixe + std::to_string(++n));
    DevenirInstance(nom, classe);
    PoserPropriete(classe, Entier(n + 1), compteur);
    return nom;
}

symbole* NouvelleInstanceNommee(Alo* nom, Alo* classe) {
    // The name must be a symbol that carries no property yet.
    if (!EstSymbole(nom) || static_cast<symbole*>(nom)->Proprietes() != nullptr)
        LeverErreur("NouvelleInstanceNomme, \"" + Texte(nom) + std::string("\" est un symbole déjà utilisé"_cp));
    VerifierClasse(classe);
    DevenirInstance(static_cast<symbole*>(nom), classe);
    return static_cast<symbole*>(nom);
}

symbole* DupliquerHierarchie(Alo* o, Alo* extension) {
    // A null extension is refused. The answer is the root's copy.
    if (extension == nullptr) LeverErreur("CopierHierarchie, extensionNomObjet vaut nil");
    std::unordered_set<const Alo*> vus;
    Dupliquer(o, extension, vus);
    return Etendu(o, extension);
}

void TransfererHierarchie(Alo* o, Alo* x, Alo* y) {
    std::unordered_set<const Alo*> vus;
    Transferer(o, x, y, vus);
}

}  // namespace quorvin
