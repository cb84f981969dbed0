/*
 * Builds the level scales and applies default learner levels. The scales live in the file-scope
 * `echelles`, filled by ConstruireEchelles and read through Echelles(). Niveau, PoserNiveau and
 * OterNiveau read, set and remove one ECR entry inside the object an object holds under
 * NiveauMaitrise, NiveauAbstraction or CoutCalcul. CollecterNomsECR stores the ECR names in the
 * base state, and AppliquerNiveauxParDefaut loops over those stored names, so it only sees the
 * names collected before it runs.
 */
#include "rules/Niveaux.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "rules/EtatBase.h"
#include "rules/Hierarchies.h"
#include "rules/SymbolesRegles.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// All six lists stay null until ConstruireEchelles runs.
EchellesNiveaux echelles;

constexpr TexteNiveau kTextesNiveaux[] = {
    {"TresFin", "Très fin"_cp},           {"Fin", "Fin"},
    {"PeuAbstrait", "Peu abstrait"},      {"Abstrait", "Abstrait"},
    {"TresAbstrait", "Très abstrait"_cp}, {"TresFaible", "Très faible"_cp},
    {"Faible", "Faible"},                 {"Bien", "Bien"},
    {"TresBien", "Très bien"_cp},         {"Fort", "Fort"},
    {"TresFort", "Très fort"_cp},
};

// Elements are appended in the order given, so the head of each scale is its first, weakest level.
liste* Echelle(std::initializer_list<Alo*> niveaux) {
    ConstructeurListe l;
    for (Alo* n : niveaux) l.Ajouter(n);
    return l.Resultat();
}

// The object o holds under `contexte` (NiveauMaitrise …), when it is one.
Alo* ObjetNiveaux(Alo* o, symbole* contexte) {
    Alo* niveaux = get_prop(o, contexte);
    return niveaux != nullptr && niveaux->genre() == Genre::objet ? niveaux : nullptr;
}

Alo* Niveau(Alo* o, symbole* contexte, symbole* ecr) { return get_prop(ObjetNiveaux(o, contexte), ecr); }

// Sets the entry `ecr` of o's object under `contexte`, made when o has none;
// nothing when o holds something else there.
void PoserNiveau(Alo* o, symbole* contexte, symbole* ecr, Alo* valeur) {
    Alo* niveaux = get_prop(o, contexte);
    if (niveaux == nullptr) {
        niveaux = NouvelObjet();
        PoserPropriete(o, niveaux, contexte);
    }
    // When o already holds a value that is not an object under contexte, that value is left as it
    // is and no entry is set.
    if (niveaux->genre() == Genre::objet) PoserPropriete(niveaux, valeur, ecr);
}

void OterNiveau(Alo* o, symbole* contexte, symbole* ecr) {
    if (Alo* niveaux = ObjetNiveaux(o, contexte); get_prop(niveaux, ecr) != nullptr) OterPropriete(niveaux, ecr);
}

bool EstRegle(Alo* o) {
    return get_prop(o, sym::si) != nullptr || get_prop(o, sym::alors) != nullptr ||
           get_prop(o, sym::reecriture) != nullptr;
}

void DefautsDeLObjet(Alo* o, symbole* ecr) {
    // The `?` is replaced before `maitrise` is read, so a `?` mastery counts as a mastery in the
    // abstraction and cost steps below.
    if (Niveau(o, sym::NiveauMaitrise, ecr) == sym::interrogation) PoserNiveau(o, sym::NiveauMaitrise, ecr, sym::Moyen);
    const bool maitrise = Niveau(o, sym::NiveauMaitrise, ecr) != nullptr;
    Alo* abstraction = Niveau(o, sym::NiveauAbstraction, ecr);
    // Example: mastery Bien with abstraction Normal gives PeuAbstrait, and an explicit
    // TresAbstrait is kept; with no mastery, any abstraction is removed.
    if (!maitrise) OterNiveau(o, sym::NiveauAbstraction, ecr);
    else if (abstraction == nullptr || abstraction == zud::Normal)
        PoserNiveau(o, sym::NiveauAbstraction, ecr, sym::PeuAbstrait);
    // An existing cost on a rule with a mastery is kept; only a missing one becomes Moyen.
    if (EstRegle(o) && maitrise) {
        if (Niveau(o, sym::CoutCalcul, ecr) == nullptr) PoserNiveau(o, sym::CoutCalcul, ecr, sym::Moyen);
    } else {
        OterNiveau(o, sym::CoutCalcul, ecr);
    }
}

// The leaf's levels for ecr, copied into the classes above it that lack
// them.
void RemonterNiveaux(Alo* feuille, symbole* ecr) {
    // `vus` stops the walk on a sorteDe cycle. It is reset for each context so that the classes
    // visited for mastery do not cut short the walk for abstraction.
    std::unordered_set<const Alo*> vus{feuille};
    for (symbole* contexte : {sym::NiveauMaitrise, sym::NiveauAbstraction}) {
        Alo* valeur = Niveau(feuille, contexte, ecr);
        if (valeur == nullptr) continue;
        vus = {feuille};
        // The walk ends at superClasse, at a class with no sorteDe, or at a class already met. A
        // class that already has a level keeps it, but the walk still goes on past it.
        for (Alo* c = get_prop(feuille, sym::sorteDe); c != nullptr && c != sym::superClasse && vus.insert(c).second;
             c = get_prop(c, sym::sorteDe))
            if (Niveau(c, contexte, ecr) == nullptr) PoserNiveau(c, contexte, ecr, valeur);
    }
}

}  // namespace

void ConstruireEchelles() {
    echelles.abstraction = Echelle({sym::TresFin, sym::Fin, sym::PeuAbstrait, sym::Abstrait, sym::TresAbstrait});
    echelles.maitrise = Echelle({sym::TresFaible, sym::Faible, sym::Moyen, sym::Bien, sym::TresBien});
    echelles.force = Echelle({sym::TresFaible, sym::Faible, sym::Moyen, sym::Fort, sym::TresFort});
    // The reversed copies are made from the forward scales, so they must be built after them.
    echelles.abstractionInverse = InverserCopie(echelles.abstraction);
    echelles.maitriseInverse = InverserCopie(echelles.maitrise);
    echelles.forceInverse = InverserCopie(echelles.force);
    for (liste* l : {echelles.abstraction, echelles.maitrise, echelles.force, echelles.abstractionInverse,
                     echelles.maitriseInverse, echelles.forceInverse})
        RendrePermanent(l);
}

const EchellesNiveaux& Echelles() { return echelles; }

std::span<const TexteNiveau> TextesNiveaux() { return kTextesNiveaux; }

void CollecterNomsECR() {
    std::vector<symbole*> noms;
    for (Alo* o : ObjetsDeLaHierarchie(sym::superClasse))
        for (symbole* contexte : {sym::NiveauMaitrise, sym::NiveauAbstraction})
            if (const auto* niveaux = static_cast<const objet*>(ObjetNiveaux(o, contexte)))
                for (const propriete* r = niveaux->premierePropriete; r != nullptr; r = r->Suivante())
                    noms.push_back(r->nom);
    // Identical pointers end up adjacent after the sort, so std::unique keeps each name once even
    // when many objects use it.
    std::sort(noms.begin(), noms.end(), [](const symbole* a, const symbole* b) { return Inf(a, b); });
    noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
    Base().nomsECR = noms;
    // With no level objects anywhere, there is no current ECR.
    Base().ecrCourant = noms.empty() ? nullptr : noms.front();
}

int32_t NumeroCompagnon() {
    // Any other current ECR, null included, gives 1.
    if (Base().ecrCourant == zud::ECR3) return 3;
    if (Base().ecrCourant == zud::ECR2) return 2;
    return 1;
}

void AppliquerNiveauxParDefaut(Alo* racine) {
    const std::vector<symbole*>& noms = Base().nomsECR;
    // Defaults are applied to every object in the order of ObjetsDeLaHierarchie, for each
    // collected ECR name.
    for (Alo* o : ObjetsDeLaHierarchie(racine)) {
        for (symbole* ecr : noms) DefautsDeLObjet(o, ecr);
        // Only objects whose `instances` is not a list push their levels up to their classes.
        if (EstListe(get_prop(o, sym::instances))) continue;
        for (symbole* ecr : noms) RemonterNiveaux(o, ecr);
    }
}

}  // namespace quorvin
