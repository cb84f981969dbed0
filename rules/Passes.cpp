/*
 * Runs the passes over the objects of one loaded set in a fixed order: declaration (renaming with
 * the suffix), complements, property checks, instance registration and class checks. Each pass
 * reads the sets filled by earlier ones: declares_ and complements_ come from Declarer, and
 * referencees_ and ordreReferencees_ come from Instancier. A faulty object is reported through
 * Probleme or ErreurChargement and left out of the later passes, while the other objects go on.
 * ExecuterPasses builds a new Passes for each call, so its sets start empty.
 */
#include "rules/Passes.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Operateurs.h"
#include "rules/ContexteChargement.h"
#include "rules/EtatBase.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

constexpr std::string_view kCycle = "la classe # descend d'elle-même par sorteDe"_cp;

// Any objetPredefini value marks a name as predefined, as every kernel literal does except
// PseudoMethode.
bool EstPredefini(Alo* nom) { return get_prop(nom, sym::objetPredefini) != nullptr; }

std::string_view TexteSorte(SorteDeclaree sorte) {
    return sorte == SorteDeclaree::propriete ? "propriete" : "objet";
}

class Passes {
public:
    Passes(ContexteChargement& chargement, ObjetsDeLEnsemble& ensemble, Alo* suffixe)
        : chargement_(chargement), ensemble_(ensemble), suffixe_(suffixe) {}

    void Executer() {
        // Every object is declared before any complement is applied, so a complement may target an
        // object declared later in the same set.
        for (Alo* o : ensemble_.objets) Declarer(o);
        for (Alo* o : ensemble_.objets)
            if (complements_.contains(o)) Completer(o);
        // The declared properties are read only after the declarations, so properties declared in
        // this set count in the checks.
        liste* proprietes = ListeProprietesDeclarees();
        for (Alo* o : ensemble_.objets)
            if (declares_.contains(o) || complements_.contains(o)) VerifierProprietes(proprietes, o);
        for (Alo* o : ensemble_.objets)
            if (declares_.contains(o)) Instancier(o);
        VerifierClasses();
    }

private:
    void Declarer(Alo* o) {
        Alo* nom = get_prop(o, sym::nom);
        const bool complement = get_prop(o, sym::ComplementDe) != nullptr;
        // An object with ComplementDe and no nom is only recorded here; Completer handles it in
        // the next pass.
        if (complement && nom == nullptr) {
            complements_.insert(o);
            return;
        }
        if (complement) return chargement_.Probleme("objet avec Nom et ComplementDe: " + Texte(o));
        if (nom == nullptr) return chargement_.Probleme("objet sans Nom : " + Texte(o));
        if (!EstSymbole(nom))
            return chargement_.Probleme("le nom de " + Texte(o) + " n'est pas un symbole : " + Texte(nom));
        if (EstPredefini(nom)) return chargement_.Probleme(Texte(nom) + std::string(" est un élément prédéfini"_cp));
        Alo* classe = get_prop(o, sym::sorteDe);
        if (classe == nullptr) return chargement_.Probleme("Objet qui n'est SorteDe rien : " + Texte(nom));
        const SorteDeclaree sorte = classe == sym::propriete ? SorteDeclaree::propriete : SorteDeclaree::objet;
        // Only objects are renamed, never property declarations. With suffix S, X of class C
        // becomes XS of class CS, which is why EstDecrite accepts CS when C is described.
        if (suffixe_ != nullptr && sorte == SorteDeclaree::objet) {
            nom = SymboleConcatene(nom, suffixe_);
            put_prop(o, nom, sym::nom);
            // A class that is not a symbol keeps its value here; Instancier reports it later.
            if (EstSymbole(classe)) {
                classe = SymboleConcatene(classe, suffixe_);
                put_prop(o, classe, sym::sorteDe);
            }
        }
        auto* symboleNom = static_cast<symbole*>(nom);
        // A name already declared with the other sort is a load error. A name already declared
        // with the same sort is declared again, and its object replaces the previous one.
        if (const auto declaree = SorteDeclareeDe(symboleNom); declaree && *declaree != sorte) {
            const std::string deja = *declaree == SorteDeclaree::propriete ? "une propriete" : "un objet";
            chargement_.ErreurChargement(std::string("# est déclaré "_cp) + Texte(classe) + std::string(", c'est déjà "_cp) + deja, nom);
            return;
        } else if (!declaree) {
            // For a name not yet declared, a sorteDe it already carries (from the kernel or an
            // earlier load) still forbids switching between property and object.
            Alo* ancienne = get_prop(nom, sym::sorteDe);
            const bool etaitPropriete = ancienne == sym::propriete;
            if (ancienne != nullptr && etaitPropriete != (sorte == SorteDeclaree::propriete))
                return chargement_.Probleme(Texte(nom) + std::string(" est déjà un "_cp) +
                                            std::string(TexteSorte(etaitPropriete ? SorteDeclaree::propriete
                                                                                  : SorteDeclaree::objet)));
        }
        // These run before PoserProprietes, which replaces the name's properties with o's; without
        // them the documentation and the instances gathered so far would be lost.
        Reprendre(nom, o, sym::comFonction);
        Reprendre(nom, o, sym::instances);
        PoserProprietes(nom, static_cast<objet*>(o));
        // The name is declared only at the end, so a name rejected above is neither declared nor
        // in declares_.
        quorvin::Declarer(symboleNom, sorte);
        declares_.insert(o);
    }

    // The new object of a name keeps what the base maintains on the name:
    // a builtin's documentation, and the instances of a class.
    static void Reprendre(Alo* nom, Alo* o, symbole* p) {
        Alo* valeur = get_prop(nom, p);
        if (valeur != nullptr && get_prop(o, p) == nullptr) put_prop(o, valeur, p);
    }

    void Completer(Alo* complement) {
        Alo* cible = get_prop(complement, sym::ComplementDe);
        if (!EstSymbole(cible))
            return chargement_.Probleme("ComplementDe de " + Texte(complement) + ", n'est pas un symbole : " +
                                        Texte(cible));
        if (EstPredefini(cible))
            return chargement_.Probleme("ComplementDe de " + Texte(cible) + std::string(", c'est un élément prédéfini"_cp));
        // Both the kernel literals and Declarer set a name's `nom` to the name itself, so this
        // test means the target has an object of its own.
        if (get_prop(cible, sym::nom) != cible)
            return chargement_.Probleme("ComplementDe de " + Texte(cible) + std::string(", l'objet n'est pas défini"_cp));
        // Each property is copied except the four that describe the complement itself, so the
        // target keeps its own file, position and comment.
        for (const propriete* r = static_cast<objet*>(complement)->premierePropriete; r != nullptr; r = r->Suivante())
            if (r->nom != sym::ComplementDe && r->nom != sym::NoDansFic && r->nom != sym::fichier &&
                r->nom != sym::CommentaireAvant)
                PoserPropriete(cible, r->valeur, r->nom);
        ensemble_.complementes.push_back(cible);
    }

    void VerifierProprietes(liste* proprietes, Alo* o) {
        std::string problemes;
        // The lambda captures nothing, so it can be passed as a plain function pointer with the
        // string given through void*. Problems are joined with '\r' and reported once per object.
        const auto rapporter = [](void* contexte, const std::string& probleme) {
            auto& texte = *static_cast<std::string*>(contexte);
            if (!texte.empty()) texte += '\r';
            texte += probleme;
        };
        VerifierObjet(proprietes, o, rapporter, &problemes);
        if (!problemes.empty()) chargement_.Probleme(problemes);
    }

    void Instancier(Alo* o) {
        Alo* nom = get_prop(o, sym::nom);
        Alo* classe = get_prop(o, sym::sorteDe);
        if (!EstSymbole(classe))
            return chargement_.Probleme(std::string(R"(la propriété "SorteDe" de )"_cp) + Texte(nom) + " n'est pas un symbole : " +
                                        Texte(classe));
        AjouterInstance(classe, nom);
        // Each class is recorded once, in the order it is first met, so the "not described" errors
        // follow that order.
        if (referencees_.insert(classe).second) ordreReferencees_.push_back(classe);
        // Only instances of operateur define an operator. An erreur_gene becomes a problem, so the
        // remaining objects are still instantiated.
        if (classe != sym::operateur) return;
        try {
            DefinirOperateur(o);
        } catch (const erreur_gene& e) {
            chargement_.Probleme(e.Message());
        }
    }

    // A class is described when its `nom` is itself; with a suffix, a class
    // made of a described one and the suffix is accepted too (the copy of a
    // hierarchy hangs below the copy of its root's class).
    bool EstDecrite(Alo* classe) const {
        if (get_prop(classe, sym::nom) == classe) return true;
        if (suffixe_ == nullptr) return false;
        const std::string texte = TexteAtome(classe);
        const std::string fin = TexteAtome(suffixe_);
        // Example: suffix "-p" and class "Exercice-p" are accepted when Exercice's `nom` is
        // Exercice; a class equal to "-p" alone is refused by the size test.
        if (fin.empty() || texte.size() <= fin.size() || texte.compare(texte.size() - fin.size(), fin.size(), fin) != 0)
            return false;
        Alo* base = Symbole(std::string_view(texte).substr(0, texte.size() - fin.size()));
        return get_prop(base, sym::nom) == base;
    }

    void VerifierClasses() {
        for (Alo* classe : ordreReferencees_)
            if (!EstDecrite(classe)) chargement_.ErreurChargement("Classe référencée non décrite"_cp, classe);
        std::unordered_set<const Alo*> signales;
        for (Alo* o : ensemble_.objets) {
            if (!declares_.contains(o)) continue;
            std::vector<Alo*> chaine;
            std::unordered_set<const Alo*> vus;
            Alo* c = get_prop(o, sym::nom);
            // The chain starts at the object's own (possibly renamed) name. `vus` stops it on the
            // first repeat, so c is still a symbol only when a cycle was met; a chain ending in a
            // missing sorteDe leaves c null.
            while (EstSymbole(c) && vus.insert(c).second) {
                chaine.push_back(c);
                c = get_prop(c, sym::sorteDe);
            }
            if (!EstSymbole(c) || signales.contains(c)) continue;
            // c comes back: the classes from its first place on make the cycle.
            for (auto i = std::find(chaine.begin(), chaine.end(), c); i != chaine.end(); ++i) signales.insert(*i);
            chargement_.ErreurChargement(kCycle, c);
        }
    }

    ContexteChargement& chargement_;
    ObjetsDeLEnsemble& ensemble_;
    Alo* suffixe_;
    std::unordered_set<const Alo*> complements_;
    std::unordered_set<const Alo*> declares_;
    std::unordered_set<const Alo*> referencees_;
    std::vector<Alo*> ordreReferencees_;
};

}  // namespace

void ExecuterPasses(ContexteChargement& chargement, ObjetsDeLEnsemble& ensemble, Alo* suffixe) {
    Passes(chargement, ensemble, suffixe).Executer();
}

}  // namespace quorvin
