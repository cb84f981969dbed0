/*
 * Defines operators from descriptions (objects of fields), checks and completes them, and appends
 * them to one global table in definition order. DefinirOperateur validates the structure,
 * normalises the type lists, gives the description to the operator symbol, and derives the
 * operator's positionnement or constant value. The built-in atomic and bracket operators come from
 * literal texts; the others come from a file in which hierarchies and operators interleave.
 * Defining or forgetting operators bumps definitionsEtOublisOperateurs, and LireResume caches
 * per-operator summaries that are all dropped when VersionOperateurs changes.
 */
#include "expressions/Operateurs.h"

#include <cstdint>
#include <unordered_map>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/LecteurNotation.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

std::vector<symbole*>& Table() {
    // Allocated once and never freed, like the other caches here, so it stays usable during static
    // destruction.
    static auto* table = new std::vector<symbole*>;
    return *table;
}

struct Resumes {
    std::unordered_map<const Alo*, ResumeOperateur> parOperateur;
    uint64_t version = 0;  // of the operators they were read from
};

Resumes& LesResumes() {
    static auto* resumes = new Resumes;
    return *resumes;
}

// DefinirOperateur stores arity -1 as 0 but still treats it as -1, so these operators get a
// positionnement and no constant value, and their hcode is never checked.
constexpr std::string_view kOperateursAtomiques[] = {
    "{[nom chiffre] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression chiffre] "
    "[type_resultat naturel]}",
    "{[nom bool] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression booleen] "
    "[type_resultat booleen]}",
    "{[nom var] [sorteDe operateur] [arite -1] [hcode 0] [priorite 30] [nomExpression variable] "
    "[type_resultat numerique]}",
    "{[metaSorteDe operateur] [nom TexteAlg] [arite -1] [priorite 30] [nomExpression UnTexte] "
    "[type_resultat textuel]}",
};

// marqueDebut, accolade and crochet are grouping kinds, which need only nom and priorite;
// parenthese has both prefixe and postfixe, so it is positioned encadrant.
constexpr std::string_view kOperateursParentheses[] = {
    "{[nom marqueDebut] [sorteDe parenthesage] [arite 1] [priorite 0]}",
    "{[nom parenthese] [sorteDe operateur] [arite 1] [priorite 0] [nomExpression parenthese][lu \"(\"] "
    "[prefixe \"(\"] [postfixe \")\"][type_argument quelconque] [type_resultat idem][bloc vrai]}",
    "{[nom accolade] [sorteDe parenthesage] [arite 1] [priorite 0]}",
    "{[nom crochet] [sorteDe parenthesage] [arite 1] [priorite 0]}",
};

// The messages of a definition, one per line.
class Messages {
public:
    void Ajouter(std::string_view message) {
        if (!texte_.empty()) texte_ += '\r';
        texte_ += message;
    }
    bool Vides() const { return texte_.empty(); }
    const std::string& Texte() const { return texte_; }

private:
    std::string texte_;
};

[[noreturn]] void ErreurDefinition(const Alo* nom, const Messages& messages) {
    LeverErreurSignalee(std::string("### Opérateur mal défini : "_cp) + Texte(nom) + "\r" + messages.Texte());
}

int32_t AriteLue(Alo* champ) { return EstEntier(champ) ? ValeurEntiere(champ) : kAriteN; }

// Wraps a value that is not a list into a one-element list.
liste* EnListeDeTypes(Alo* v) { return EstListeOuVide(v) ? static_cast<liste*>(v) : Liste1(v); }

void VerifierTypes(const liste* types, Messages& messages) {
    for (; types != nullptr; types = types->reste) {
        Alo* type = types->premier;
        // These three names are accepted without a level in a type hierarchy.
        if (type == sym::quelconque || type == sym::idem || type == sym::max) continue;
        if (!EstSymbole(type)) messages.Ajouter(Texte(type) + " n'est pas un symbole");
        else if (NiveauType(type) < 0)
            messages.Ajouter(Texte(type) + std::string(" n'est pas dans une hiérachie (pas de niveau)"_cp));
    }
}

void VerifierContraintes(Alo* contraintes, Messages& messages) {
    for (Alo* l = contraintes; EstListe(l); l = Reste(l)) {
        Alo* triplet = Premier(l);
        Alo* nom = Second(triplet);
        // Each constraint must be a three-element list whose first element is an integer and whose
        // second is sans_variable, non_nul or positif_ou_nul.
        if (!EstListe(triplet) || Longueur(static_cast<liste*>(triplet)) != 3 || !EstEntier(Premier(triplet)))
            messages.Ajouter("contrainte mal formée : " + Texte(triplet));
        else if (nom != sym::sans_variable && nom != sym::non_nul && nom != sym::positif_ou_nul)
            messages.Ajouter("contrainte inconnue : " + Texte(nom));
    }
    // A constraints value that is neither absent nor a list is reported as a whole.
    if (contraintes != nullptr && !EstListe(contraintes))
        messages.Ajouter("contrainte mal formée : " + Texte(contraintes));
}

Alo* CalculerPositionnement(Alo* description) {
    const bool prefixe = get_prop(description, sym::prefixe) != nullptr;
    const bool postfixe = get_prop(description, sym::postfixe) != nullptr;
    // Checked in this order: prefixe with postfixe gives encadrant, prefixe alone wins over
    // infixe, postfixe counts only when there is no infixe, and none of them gives null.
    if (prefixe && postfixe) return sym::encadrant;
    if (prefixe) return sym::prefixe;
    if (get_prop(description, sym::infixe) != nullptr) return sym::infixe;
    if (postfixe) return sym::postfixe;
    return nullptr;
}

// The structural checks: nothing is installed when one fails.
void VerifierStructure(Alo* description, bool groupement, Messages& messages) {
    Alo* nom = get_prop(description, sym::nom);
    if (nom == nullptr) messages.Ajouter("champ nom absent");
    else if (!EstSymbole(nom)) messages.Ajouter("la valeur du champ nom n'est pas un symbole");
    if (get_prop(description, sym::priorite) == nullptr) messages.Ajouter("champ priorite absent");
    // A grouping kind needs only these two fields.
    if (groupement) return;
    Alo* champArite = get_prop(description, sym::arite);
    if (champArite == nullptr) {
        messages.Ajouter("champ arite absent");
    } else {
        const int32_t arite = AriteLue(champArite);
        const bool bloc = get_prop(description, exs::forme_2D) == exs::bloc;
        // Display rules by arity: arity 1 needs a prefixe or postfixe, arity 2 or more needs
        // infixe unless the 2D form is bloc, and arity 0 needs sorteDe and an integer hcode that
        // HcodeValide accepts.
        if (arite == 1 && get_prop(description, sym::prefixe) == nullptr &&
            get_prop(description, sym::postfixe) == nullptr)
            messages.Ajouter("arité 1 : aucun champ d'affichage présent (ni prefixe, ni postfixe)"_cp);
        if (arite > 1 && get_prop(description, sym::infixe) == nullptr && !bloc)
            messages.Ajouter("arité >= 2 : champ d'affichage absent (infixe)"_cp);
        // This is the description's own sorteDe, read before DefinirOperateur stores its default.
        if (arite == 0 && get_prop(description, sym::sorteDe) == nullptr) messages.Ajouter("champ sorteDe absent");
        Alo* hcode = get_prop(description, exs::hcode);
        if (arite == 0 && hcode == nullptr) messages.Ajouter("champ Hcode absent");
        else if (arite == 0 && (!EstEntier(hcode) || !HcodeValide(ValeurEntiere(hcode))))
            messages.Ajouter("hcode hors limites");
    }
    VerifierContraintes(get_prop(description, exs::constraintes_arguments), messages);
}

void NormaliserTypes(Alo* description, Messages& messages) {
    liste* arguments = EnListeDeTypes(get_prop(description, sym::type_argument));
    put_prop(description, arguments, sym::type_argument);
    Alo* resultat = get_prop(description, sym::type_resultat);
    // A result list has its max entries dropped; a single result type becomes a one-element list.
    liste* resultats = EstListe(resultat) ? SansElement(static_cast<liste*>(resultat), sym::max) : EnListeDeTypes(resultat);
    put_prop(description, resultats, sym::type_resultat);
    VerifierTypes(arguments, messages);
    VerifierTypes(resultats, messages);
}

void DefinirDepuisTexte(std::string_view litteral) {
    try {
        DefinirOperateur(LireTexte(litteral));
    } catch (const erreur_gene&) {
        // A failing built-in definition is reported through ErreurFatale with the language text
        // erreur_operateur.
        ErreurFatale(TexteLangue("erreur_operateur"));
    }
}

}  // namespace

symbole* DefinirOperateur(Alo* description) {
    Messages messages;
    // Only an object of genre objet counts as a description; anything else raises at once.
    if (!EstObjet(description) || description->genre() != Genre::objet) {
        messages.Ajouter("la description n'est pas sous la forme {[][]}");
        ErreurDefinition(description, messages);
    }
    Alo* nom = get_prop(description, sym::nom);
    Alo* sorte = get_prop(description, sym::sorteDe);
    if (sorte == nullptr) sorte = sym::operateur;
    const bool groupement = sorte == exs::parenthesage;
    VerifierStructure(description, groupement, messages);
    // Structural messages raise here, before the symbol is touched or the table changed.
    if (!messages.Vides()) ErreurDefinition(nom, messages);

    auto* op = static_cast<symbole*>(nom);
    // Type messages are only collected here; they raise at the end, after the operator has been
    // installed in the table.
    if (!groupement) NormaliserTypes(description, messages);
    put_prop(description, sorte, sym::sorteDe);
    ProtegerComme(description, op);
    SetProprietes(op, description);
    const int32_t arite = AriteLue(get_prop(description, sym::arite));
    if (!groupement && arite != 0) {
        if (arite == -1) put_prop(description, Entier(0), sym::arite);
        // Every non-grouping operator of nonzero arity gets a positionnement, which is null when
        // no display field is present.
        put_prop(description, CalculerPositionnement(description), sym::positionnement);
    }
    if (!groupement && arite == 0)
        put_prop(description, CreerConstante(sorte, op, ValeurEntiere(get_prop(description, exs::hcode))), sym::valeur);
    Table().push_back(op);
    ++definitionsEtOublisOperateurs;
    if (!messages.Vides()) ErreurDefinition(nom, messages);
    return op;
}

void DefinirOperateursAtomiques() {
    for (std::string_view litteral : kOperateursAtomiques) DefinirDepuisTexte(litteral);
}

void DefinirOperateursParentheses() {
    for (std::string_view litteral : kOperateursParentheses) DefinirDepuisTexte(litteral);
}

void ChargerOperateurs(std::string_view chemin) {
    std::string contenu;
    // An unreadable file raises with the language text Erreur_fichier and position 1.
    if (LireOctetsFichier(chemin, contenu) != LectureOctets::lue)
        LeverErreur(TexteLangue("Erreur_fichier") + " :1: " + std::string(chemin));
    try {
        LecteurNotation lecteur(contenu, std::string(chemin));
        Alo* valeur = nullptr;
        while (lecteur.LireValeur(valeur)) {
            // Values are defined in file order, so a hierarchy must come before the operators
            // whose types use it.
            if (get_prop(valeur, sym::sorteDe) == exs::hierarchie) DefinirHierarchie(valeur);
            else DefinirOperateur(valeur);
        }
    } catch (const erreur_gene& e) {
        // Any erreur_gene from reading or defining is raised again, prefixed by Erreur_fichier and
        // the path.
        LeverErreur(TexteLangue("Erreur_fichier") + " " + std::string(chemin) + "\r" + e.Message());
    }
}

const std::vector<symbole*>& TableOperateurs() { return Table(); }

void OublierOperateursApres(std::size_t nombre) {
    // Keeps the first `nombre` operators; the counter moves only when something is removed.
    if (Table().size() <= nombre) return;
    Table().resize(nombre);
    ++definitionsEtOublisOperateurs;
}

void SuivreDescription(Alo* operateur) {
    if (!EstSymbole(operateur)) return;
    // Sets the observe flag on the symbol's description if it has one; anything that is not a
    // symbol is ignored.
    if (objet* description = static_cast<symbole*>(operateur)->Proprietes()) description->observe = true;
}

Alo* OperateurDeValeur(Alo* x) {
    // Looks through curseur nodes only, not selection nodes: for a cursor around x+y it returns
    // the operator of x+y, and a value that is not an expression is returned as itself.
    while (x != nullptr && EstExpression(x)) {
        const ExpNonEnt* e = CommeExp(x);
        Alo* op = e != nullptr ? e->FOperateur : x->Operateur();
        if (op != op::curseur) return op;
        x = Premier(e->FArguments);
    }
    return x;
}

Alo* ChampOperateur(Alo* x, symbole* champ) { return get_prop(OperateurDe(x), champ); }

namespace {

// What the summary of `operateur` holds, read from its description.
ResumeOperateur ResumeDecrit(Alo* operateur) {
    SuivreDescription(operateur);
    ResumeOperateur r;
    // Each field is read once here, so later lookups skip the property searches until the version
    // changes.
    r.arite = AriteLue(get_prop(operateur, sym::arite));
    r.priorite = ValeurEntiere(get_prop(operateur, sym::priorite));
    r.positionnement = get_prop(operateur, sym::positionnement);
    r.bloc = get_prop(operateur, exs::forme_2D) == exs::bloc;
    r.absorption = get_prop(operateur, exs::forme_2D_absorption);
    r.blocSansBord = get_prop(operateur, exs::bloc_sans_bord) == sym::vrai;
    r.nonUnique = get_prop(operateur, sym::nonUnique) != nullptr;
    r.typesArguments = get_prop(operateur, sym::type_argument);
    r.typesResultat = get_prop(operateur, sym::type_resultat);
    r.contraintes = get_prop(operateur, exs::constraintes_arguments);
    return r;
}

}  // namespace

const ResumeOperateur& LireResume(Alo* operateur) {
    const uint64_t version = VersionOperateurs();
    Resumes& l = LesResumes();
    if (l.version != version) {
        // A new version drops every summary at once, including those of operators whose
        // descriptions did not change.
        l.parOperateur.clear();
        l.version = version;
    }
    // The map keeps its entries in place until the version changes.
    auto& resumes = l.parOperateur;
    auto trouve = resumes.find(operateur);
    if (trouve == resumes.end()) trouve = resumes.emplace(operateur, ResumeDecrit(operateur)).first;
    if (EstSymbole(operateur)) {
        auto* s = static_cast<symbole*>(operateur);
        // The symbol keeps a direct pointer to its summary together with the version it was read
        // at; the pointer stays valid until a new version clears the map.
        s->resumeOperateur = &trouve->second;
        s->versionResume = version;
    }
    return trouve->second;
}

int32_t PrioriteParenthesage(Alo* x) {
    // A parenthese node, or a block without absorption, ranks 100; any other expression takes its
    // operator's priority.
    if (OperateurDe(x) == op::parenthese || (EstBloc(x) && AbsorptionBloc(x) == nullptr)) return 100;
    return Priorite(x);
}

}  // namespace quorvin
