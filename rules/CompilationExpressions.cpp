#include "rules/CompilationExpressions.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "rules/ContexteChargement.h"
#include "rules/EtatBase.h"
#include "rules/Passes.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

constexpr int32_t kPasProgression = 300;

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
        if (noeud == nullptr || noeud->Classe() == ClasseExp::zeroaire || !vus.insert(e).second) continue;
        for (Alo* a = noeud->FArguments; EstListe(a); a = Reste(a)) pile.push_back(Premier(a));
    }
    return false;
}

class Compilation {
public:
    explicit Compilation(ContexteChargement& chargement)
        : chargement_(chargement), placeholder_(CreerVariable("?")) {}

    void Visiter(Alo* racine) { pile_.push_back(racine); }

    int32_t Executer() {
        ModeEchangeTemporaire echange(true);
        while (!pile_.empty()) {
            Alo* x = pile_.back();
            pile_.pop_back();
            if (x == nullptr || !vus_.insert(x).second) continue;
            if (x->genre() == Genre::liste) {
                for (auto* c = static_cast<liste*>(x); c != nullptr; c = c->reste) {
                    if (EstDefinition(c->premier)) RemplacerElement(c, Lire(c->premier));
                    else pile_.push_back(c->premier);
                }
            } else if (x->genre() == Genre::objet) {
                for (propriete* r = static_cast<objet*>(x)->premierePropriete; r != nullptr; r = r->Suivante()) {
                    if (EstDefinition(r->valeur)) PoserPropriete(x, Lire(r->valeur), r->nom);
                    else pile_.push_back(r->valeur);
                }
            }
        }
        return lues_;
    }

private:
    // The expression of a definition; the definition itself when it does
    // not read (the problem is counted).
    Alo* Lire(Alo* definition) {
        const std::string& texte = static_cast<chaine*>(Second(definition))->texte;
        if (++lues_ % kPasProgression == 0)
            Base().progression = TexteLangue("RepresentationExpressions") + (lues_ % (2 * kPasProgression) == 0 ? " " : "");
        Alo* e = nullptr;
        try {
            e = LireExp(texte, true);
        } catch (const erreur_gene& erreur) {
            chargement_.Probleme("<<" + texte + ">> : " + erreur.Message());
            return definition;
        }
        if ((!EstExpression(e) && !EstListe(e)) || Contient(e, placeholder_)) {
            chargement_.Probleme(R"(Erreur, expression avec "?" ou OVNI )" + texte);
            return definition;
        }
        return e;
    }

    ContexteChargement& chargement_;
    Alo* placeholder_;
    std::vector<Alo*> pile_;
    std::unordered_set<const Alo*> vus_;
    int32_t lues_ = 0;
};

}  // namespace

int32_t CompilerExpressions(ContexteChargement& chargement, const ObjetsDeLEnsemble& ensemble) {
    Compilation compilation(chargement);
    for (Alo* o : ensemble.objets) compilation.Visiter(o);
    for (Alo* cible : ensemble.complementes) compilation.Visiter(ObjetDe(cible, "CompilerExpressions"));
    return compilation.Executer();
}

}  // namespace quorvin
