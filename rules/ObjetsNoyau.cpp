/*
 * Rebuilds the kernel of the knowledge base. ConstruireNoyau first applies Oublier to every object
 * of the current hierarchy and clears the declared properties, objects and sortes in the base
 * state. It then reads each literal of kObjetsNoyau and makes the object the property list of the
 * symbol in its `nom`. Finally it declares each name of kProprietesNoyau as a property and sets
 * the instances of propriete and superClasse. All of this is done while the Temporaire built on
 * niveauxCreation with kNiveauxPermanents is alive.
 */
#include "rules/ObjetsNoyau.h"

#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "rules/EtatBase.h"
#include "rules/Hierarchies.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// Each literal is read by LireTexte and cast to an object, so it must be a braced object with a
// symbol `nom`, since ConstruireNoyau hangs it on that name.
constexpr std::string_view kObjetsNoyau[] = {
    R"k({[nom SuperClasse] [affichable vrai] [objetPredefini vrai] [com "tout"]})k",
    R"k({[nom Propriete] [sorteDe Superclasse] [affichable vrai] [objetPredefini vrai] [com "description des propriétés (méta)"]})k"_cp,
    R"k({[nom PseudoMethode] [sorteDe Methode] [TypeFonctionnement Methode] [parametres (?e)] [moderaisonnement AppliquerPremiere][NiveauAbstraction {[ECR3 Fin] [ECR2 Fin] [ECR1 Fin]}] [NiveauMaitrise {[ECR3 Moyen] [ECR2 Moyen] [ECR1 Moyen]}]})k",
    R"k({[nom nom] [sorteDe Propriete] [com "nom de l'objet"] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom sorteDe] [sorteDe Propriete] [com "père de l'objet"] [enregistrable vrai] [proprieteEditable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom multiValue] [sorteDe Propriete] [com "indique une propriété multivaluée"] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom instances] [sorteDe Propriete] [com "regroupe les instances (automatiquement)"] [multiValue vrai] [enregistrable faux][affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom affichable] [sorteDe propriete] [com "indique une propriété affichable"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom enregistrable] [com "indique une propriété enregistrable"] [sorteDe propriete] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom ProprieteEditable] [com "indique une propriété éditable"] [sorteDe propriete] [enregistrable vrai] [ProprieteEditable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom memorisation] [com "indique une propriété mémorisée"] [sorteDe propriete] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom siBesoin] [com "indique une fonction ou méthode de calcul"] [sorteDe propriete] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom Unificateur] [com "indique un unificateur pour l'obtenir"] [sorteDe propriete] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom fichier] [com "indique le fichier"] [sorteDe propriete] [ProprieteEditable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom Com] [sorteDe propriete] [com "commentaire"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom ComFonction] [sorteDe propriete] [com "descriptionde fonction"] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom si] [sorteDe propriete] [com "conditions d'une règle"][multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom alors] [sorteDe propriete] [com "conséquents d'une règle"] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom resultat] [sorteDe propriete] [com ""] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom lesRegles] [sorteDe propriete] [com ""] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom parametres] [sorteDe propriete] [com "parametres d'une méthode ou d'une règle"] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom moderaisonnement] [sorteDe propriete] [com "mode de raisonnement"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom ordre] [sorteDe propriete] [com "critère d'ordre"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom MultiplesApplications] [com "pour appliquer toutes les instances d'une règle"] [sorteDe propriete] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom UneSeuleFois] [sorteDe propriete] [com "pour ne pas réappliquer la même instance de règle"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom ReglesAppliquees] [sorteDe propriete] [com ""] [multivalue vrai] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom RegleCompilee] [sorteDe propriete] [com "indique une règle compilée"] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k"_cp,
    R"k({[nom cond] [sorteDe propriete] [multivalue vrai] [com ""] [ProprieteEditable vrai] [enregistrable vrai] [affichable vrai] [objetPredefini vrai]})k",
    R"k({[nom NoDansFic] [sorteDe propriete] [objetPredefini vrai]})k",
    R"k({[nom CommentaireAvant] [sorteDe propriete] [objetPredefini vrai]})k",
    R"k({[nom ComplementDe] [sorteDe propriete] [objetPredefini vrai]})k",
    R"k({[nom ComplementDans] [sorteDe propriete] [enregistrable vrai] [objetPredefini vrai]})k",
    R"k({[nom connaissance] [sorteDe superClasse] [objetPredefini vrai] [com "les connaissances non méta"]})k"_cp,
};

// This list, not the literals, decides which names are declared as properties and listed, in this
// order, as the instances of propriete.
constexpr std::string_view kProprietesNoyau[] = {
    "nom",           "sorteDe",       "multivalue",       "instances",        "affichable",
    "enregistrable", "ProprieteEditable", "memorisation", "Unificateur",      "siBesoin",
    "fichier",       "Com",           "comFonction",      "resultat",         "si",
    "alors",         "lesRegles",     "parametres",       "moderaisonnement", "UneSeuleFois",
    "MultiplesApplications", "ordre", "ReglesAppliquees", "RegleCompilee",    "cond",
    "ComplementDans", "ComplementDe", "CommentaireAvant", "NoDansFic",
};

// Objects without a property carrier are skipped. For the others the whole property list is
// replaced, either by a fresh object holding only the comFonction value, or by null when there is
// none.
void Oublier(Alo* o) {
    if (PorteurDeProprietes(o) == nullptr) return;
    Alo* documentation = get_prop(o, sym::comFonction);
    objet* garde = nullptr;
    if (documentation != nullptr) {
        garde = NouvelObjet();
        put_prop(garde, documentation, sym::comFonction);
    }
    PoserProprietes(o, garde);
}

}  // namespace

// The span refers to the static array, so it stays valid for the whole run.
std::span<const std::string_view> NomsProprietesNoyau() { return kProprietesNoyau; }

void ConstruireNoyau() {
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    // The hierarchy is collected into a vector before any Oublier runs, so detaching the
    // `instances` lists inside the loop cannot cut the walk short.
    for (Alo* o : ObjetsDeLaHierarchie(sym::superClasse)) Oublier(o);
    EtatBase& base = Base();
    // The declared sets are cleared before the kernel is made, so afterwards only the kernel's
    // names are declared.
    base.proprietesDeclarees.clear();
    base.objetsDeclares.clear();
    base.sortes.clear();
    for (std::string_view litteral : kObjetsNoyau) {
        auto* o = static_cast<objet*>(LireTexte(litteral));
        // The object becomes the name's property list. For example, `{[nom si] …}` gives the
        // symbol si its sorteDe propriete, multivalue vrai and the rest.
        PoserProprietes(get_prop(o, sym::nom), o);
    }
    ConstructeurListe proprietes;
    for (std::string_view nom : kProprietesNoyau) {
        symbole* p = Symbole(nom);
        proprietes.Ajouter(p);
        Declarer(p, SorteDeclaree::propriete);
    }
    // superClasse is declared as an object, while every name in the loop above is declared as a
    // property.
    Declarer(sym::superClasse, SorteDeclaree::objet);
    PoserPropriete(sym::propriete, proprietes.Resultat(), sym::instances);
    // The next walk from superClasse reaches the kernel through these two instances, so a later
    // ConstruireNoyau forgets them too.
    PoserPropriete(sym::superClasse, Liste2(sym::connaissance, sym::propriete), sym::instances);
}

}  // namespace quorvin
