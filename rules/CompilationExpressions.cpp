/*
 * Replaces every (DefExpression "text") kept during reading with the expression the linear reader
 * makes of its text. The roots are the set's objects and the objects of its complemented targets.
 * RemplacerDansLesValeurs walks the values of the roots and replaces each value for which the
 * callback answers non-null. The callback answers null for anything but a definition. Interchange
 * mode stays on for the whole walk. Each formula that fails is counted as a problem of the load
 * and its definition is left in place.
 */
#include "rules/CompilationExpressions.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "rules/ContexteChargement.h"
#include "rules/EtatBase.h"
#include "rules/Passes.h"
#include "rules/Remplacements.h"

namespace quorvin {

namespace {

// Every 300th formula read refreshes the progress text. The trailing blank alternates between
// refreshes: 300 gives no blank and 600 gives one, so two successive texts always differ.
constexpr int32_t kPasProgression = 300;

// A definition is a list headed by DefExpression whose second element is a string.
bool EstDefinition(const Alo* x) {
    return EstListe(x) && Premier(x) == sym::DefExpression && EstChaine(Second(x));
}

// Whether the expression holds the leaf `feuille` (nodes are shared: each is
// looked at once).
bool Contient(Alo* expression, const Alo* feuille) {
    std::unordered_set<const Alo*> vus;
    std::vector<Alo*> pile{expression};
    while (!pile.empty()) {
        Alo* e = pile.back();
        pile.pop_back();
        if (e == feuille) return true;
        const ExpNonEnt* noeud = CommeExp(e);
        // Leaves, meaning non-expressions and zero-arity nodes, have no arguments to push. A node
        // already in `vus` is skipped, so a node shared by several parents is walked once.
        if (noeud == nullptr || noeud->Classe() == ClasseExp::zeroaire || !vus.insert(e).second) continue;
        for (Alo* a = noeud->FArguments; EstListe(a); a = Reste(a)) pile.push_back(Premier(a));
    }
    return false;
}

class Compilation {
public:
    explicit Compilation(ContexteChargement& chargement)
        : chargement_(chargement), placeholder_(CreerVariable("?")) {}

    int32_t Executer(std::vector<Alo*> racines) {
        Temporaire echange(modeEchange, true);
        RemplacerDansLesValeurs(std::move(racines),
                                [this](Alo* x) { return EstDefinition(x) ? Lire(x) : nullptr; });
        return lues_;
    }

private:
    // The expression of a definition; the definition itself when it does
    // not read (the problem is counted).
    Alo* Lire(Alo* definition) {
        const std::string& texte = static_cast<chaine*>(Second(definition))->texte;
        // `lues_` counts every definition attempted, including the ones that fail; Executer
        // answers this count.
        if (++lues_ % kPasProgression == 0)
            Base().progression = TexteLangue("RepresentationExpressions") + (lues_ % (2 * kPasProgression) == 0 ? " " : "");
        Alo* e = nullptr;
        try {
            e = LireExp(texte, true);
        } catch (const erreur_gene& erreur) {
            chargement_.Probleme("<<" + texte + ">> : " + erreur.Message());
            return definition;
        }
        // A value that is neither an expression nor a list, or an expression containing the
        // placeholder, is refused in the same way.
        if ((!EstExpression(e) && !EstListe(e)) || Contient(e, placeholder_)) {
            chargement_.Probleme(R"(Erreur, expression avec "?" ou OVNI )" + texte);
            return definition;
        }
        return e;
    }

    ContexteChargement& chargement_;
    Alo* placeholder_;
    int32_t lues_ = 0;
};

}  // namespace

int32_t CompilerExpressions(ContexteChargement& chargement, const ObjetsDeLEnsemble& ensemble) {
    std::vector<Alo*> racines = ensemble.objets;
    // ObjetDe takes the caller's name for its messages.
    for (Alo* cible : ensemble.complementes) racines.push_back(ObjetDe(cible, "CompilerExpressions"));
    return Compilation(chargement).Executer(std::move(racines));
}

}  // namespace quorvin
