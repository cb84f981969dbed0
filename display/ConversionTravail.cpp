// Convertir for the worksheet structures: a problem and its sections, a set
// of attempts, a series of steps (a given step and what is derived from
// it, with the marks between them) and a step.
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/equivalence/Equivalence.h"
#include "core/atomes.h"
#include "display/Affichage.h"
#include "display/BanniereProbleme.h"
#include "display/Canevas.h"
#include "display/ConversionInterne.h"
#include "display/EtatEditeur.h"
#include "display/MagasinBoites.h"
#include "display/PolicesAffichage.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessinMathematique.h"
#include "display/UBoiteDessinTravail.h"
#include "display/UBoites.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"
#include "expressions/StatutNoeud.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// EstDe and ConvertirStructure compare an operator by identity with the symbol returned for a
// name.
symbole* Structure(std::string_view nom) { return Symbole(nom); }

// An operator that is not a symbol never matches, whatever its printed form.
bool EstDe(Alo* e, std::string_view nom) {
    Alo* o = OperateurDe(e);
    return EstSymbole(o) && o == Structure(nom);
}

// Arguments are counted from 0 throughout: argument 0 of a series is its given step.
Alo* Arg(ExpNonEnt* e, int k) { return Nieme(static_cast<liste*>(e->Arguments()), k); }
int NombreArgs(ExpNonEnt* e) { return Longueur(static_cast<liste*>(e->Arguments())); }

// The text an argument holds: a text atom, a string, a list's second element
// or the language text of a one-element list; nothing for none.
std::string TexteDe(Alo* x) {
    if (x == nullptr) return {};
    if (EstChaine(x)) return TexteAtome(x);
    if (EstListe(x)) {
        // A list of two or more elements yields the text of its second element, found recursively.
        if (Reste(x) != nullptr) return TexteDe(Second(x));
        // A one-element list names a language text by its first element.
        return TexteLangue(Texte(Premier(x)));
    }
    if (EstTexteAlgebrique(x)) return TexteAtome(CommeExp(x)->Arguments());
    return ExpToStr(x);
}

// Read on every call, so comment and title boxes follow the current text size setting.
int TailleTexte() { return ReglagesPolicesAffichage().tailleTexte; }

// The step an argument of a series starts with: itself, or the given step
// of a series.
Alo* PremiereEtape(Alo* x) {
    while (EstDe(x, "donne")) x = Premier(CommeExp(x)->Arguments());
    return x;
}

// The expression a step shows.
Alo* ExpressionEtape(Alo* etape) { return EstDe(etape, "etape") ? Premier(CommeExp(etape)->Arguments()) : etape; }

// A step stands first when it heads its attempt or section (the given step
// of a series there is converted as if it stood there itself).
bool EnTete(Alo* parent) { return parent == nullptr || EstDe(parent, "essais") || EstDe(parent, "Section"); }

// sorte selects the variant of the equivalence sign: the base 2 or 3 from SorteDeBase, plus 2 when
// the steps are not well formed, or plus 4 when they are not equivalent.
struct Marque {
    uint8_t sorte;
    Couleur encre;
};

// 3 for a relation (booleen among the result types of its operator), else 2.
uint8_t SorteDeBase(Alo* expression) {
    // The result type may be a single symbol or a list of types, and both forms are checked.
    Alo* types = get_prop(OperateurDe(expression), sym::type_resultat);
    if (types == sym::booleen) return 3;
    for (Alo* l = types; EstListe(l); l = Reste(l))
        if (Premier(l) == sym::booleen) return 3;
    return 2;
}

// The mark leading from the given step of the series to argument k.
Marque MarqueVers(ExpNonEnt* serie, int k, const OptionsConversion& options) {
    // The given step is unwrapped through nested series and its etape wrapper before it is
    // compared with argument k.
    Alo* donnee = ExpressionEtape(PremiereEtape(Arg(serie, 0)));
    Alo* etape = PremiereEtape(Arg(serie, k));
    const uint8_t b = SorteDeBase(donnee);
    // options.comparer decides the outcome; ControleParEquivalence reports equivalentes false
    // whenever bienFormees is false, which is why the well-formedness test comes first.
    const ControleEtapes controle = options.comparer(options.typeProbleme, donnee, ExpressionEtape(etape));
    // Only an expression step gets its CalculEquivalenceDemande property set to faux here.
    if (EstExpression(etape)) put_prop(etape, sym::faux, sym::CalculEquivalenceDemande);
    const CouleursBoites& c = Couleurs();
    // Example: for a relation (b = 3), a badly formed step gives sorte 5 in the error colour, a
    // well-formed but non-equivalent step gives 7 in the undefined colour, and otherwise 3 in
    // normal ink.
    if (!controle.bienFormees) return {static_cast<uint8_t>(b + 2), c.erreur};
    if (!controle.equivalentes) return {static_cast<uint8_t>(b + 4), c.indefini};
    return {b, c.encre};
}

// The transition comment is argument 1 of the derived step; a step that is not an etape gets an
// empty text. The box keeps the series and k.
TBoite* Commentaire(ExpNonEnt* serie, int k, Couleur encre) {
    Alo* etape = PremiereEtape(Arg(serie, k));
    const std::string texte = EstDe(etape, "etape") ? TexteDe(Arg(CommeExp(etape), 1)) : std::string();
    return NouvelleBoite<TBoiteChaineCommentaireTransition>(texte, encre, TailleTexte(), serie, k);
}

// Makes a container from size, ink and any extra arguments, then records e as the expression it
// shows.
template <class T, class... Args>
T* Conteneur(Alo* e, int taille, Couleur encre, Args... args) {
    T* b = NouvelleBoite<T>(taille, encre, args...);
    b->SetExpressionRepresentee(e);
    return b;
}

// A series is drawn as its given step followed by one transition and derived step per further
// argument.
TBoite* Serie(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent) {
    const int n = NombreArgs(e);
    // Under an attempt, a section or no parent, the given step inherits the series' parent, so
    // Etape still treats it as a head and may show its title; otherwise the series is its parent.
    Alo* parentDonnee = EnTete(parent) ? parent : e;
    // With no derived steps there is no mark, and the given step's box stands for the whole
    // series.
    if (n == 1) return ConvertirDans(Arg(e, 0), taille, encre, options, parentDonnee);
    TBoite* donnee = ConvertirDans(Arg(e, 0), taille, encre, options, parentDonnee);
    // Two arguments give a three-child stack: given step, transition (sign and comment), derived
    // step. The map sends argument 0 to child 0 and argument 1 to child 2.
    if (n == 2) {
        const Marque m = MarqueVers(e, 1, options);
        auto* transition = NouvelleBoite<TBoitesFilees>(taille, encre);
        transition->AjouterFille(NouvelleBoite<TBoiteDessinEquivalenceSimple>(taille, m.encre, m.sorte));
        transition->AjouterFille(Commentaire(e, 1, encre));
        auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 2);
        pile->AjouterFille(donnee);
        pile->AjouterFille(transition);
        pile->AjouterFille(ConvertirDans(Arg(e, 1), taille, encre, options, e));
        pile->SetCorrespondance(Liste2(Entier(0), Entier(2)));
        return pile;
    }
    // From three arguments on, each derived step gets a branch, and the lower part of every
    // transition uses the given step's base sort in normal ink.
    const uint8_t base = SorteDeBase(ExpressionEtape(PremiereEtape(Arg(e, 0))));
    auto* branches = NouvelleBoite<TBoitesFilees>(taille, encre);
    ConstructeurListe carte;
    carte.Ajouter(Entier(0));
    for (int k = 1; k < n; ++k) {
        const Marque m = MarqueVers(e, k, options);
        TBoite* piece = nullptr;
        // The pieces are Debut, then Intermediaire, then Fin. Example n = 4: Debut, Intermediaire,
        // Fin. The map is (0, 1/0/2, 1/1/2, 1/2/2): argument k is child 2 of branch k−1 of child
        // 1.
        if (k == 1) piece = NouvelleBoite<TBoiteDessinEquivalenceDebut>(taille, m.encre, m.sorte);
        else if (k == n - 1) piece = NouvelleBoite<TBoiteDessinEquivalenceFin>(taille, m.encre, m.sorte);
        else piece = NouvelleBoite<TBoiteDessinEquivalenceIntermediaire>(taille, m.encre, m.sorte);
        auto* transition = NouvelleBoite<TBoitesFilees>(taille, encre);
        transition->AjouterFille(NouvelleBoite<TBoiteDessinBasEquivalence>(taille, encre, base));
        transition->AjouterFille(Commentaire(e, k, encre));
        auto* branche = NouvelleBoite<TBoitesEmpilees>(taille, encre, 0);
        branche->AjouterFille(piece);
        branche->AjouterFille(transition);
        branche->AjouterFille(ConvertirDans(Arg(e, k), taille, encre, options, e));
        branches->AjouterFille(branche);
        carte.Ajouter(Chemin({1, k - 1, 2}));
    }
    auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 0);
    pile->AjouterFille(donnee);
    pile->AjouterFille(branches);
    pile->SetCorrespondance(carte.Resultat());
    return pile;
}

// A single attempt is converted alone with the attempt set as its parent, and no container records
// e.
TBoite* Essais(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    const int n = NombreArgs(e);
    if (n == 1) return ConvertirDans(Arg(e, 0), taille, encre, options, e);
    auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 0);
    ConstructeurListe carte;
    for (int k = 0; k < n; ++k) {
        // Separators sit between attempts, so attempts take the even children. Example: 3 attempts
        // give children 0 to 4 and the map (0, 2, 4).
        if (k > 0)
            pile->AjouterFille(options.editionListe ? Blanc(4, 3, 3)
                                                    : NouvelleBoite<TBoiteEntreEssai>(taille, encre));
        pile->AjouterFille(ConvertirDans(Arg(e, k), taille, encre, options, e));
        carte.Ajouter(Entier(2 * k));
    }
    pile->SetCorrespondance(carte.Resultat());
    return pile;
}

// The frame margin is half the formula size but at least 4. Example: size 14 gives 7, and size 6
// gives 4.
TBoite* Etape(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent) {
    const int formule = ReglagesPolicesAffichage().tailleFormule;
    const int marge = std::max(4, formule / 2);
    // The blank after the expression gets dessus, at least 4, and large enough for the ascent of
    // "b" at this size less 4 and of "ll" at text size less 8.
    const int dessus = std::max({4, MetriquesReference("b", taille).dessus - 4,
                                 MetriquesReference("ll", TailleTexte()).dessus - 8});
    auto* interieur = NouvelleBoite<TBoitesFilees>(taille, encre);
    interieur->AjouterFille(ConvertirDans(Arg(e, 0), taille, encre, options, e));
    interieur->AjouterFille(NouvelleBoite<TBoiteDessinBlanc>(taille, encre, 2, dessus, 3));
    // Argument 0 of the step is child 0 of the inner row, and the frame maps to that row.
    interieur->SetCorrespondance(Liste1(Entier(0)));
    auto* cadre = NouvelleBoite<TBoiteConteneurEncadre>(taille, encre, Marges{marge, marge, marge, marge}, interieur);
    cadre->SetCorrespondance(Liste1(Entier(0)));
    auto* rangee = NouvelleBoite<TBoitesFilees>(taille, encre);
    rangee->AjouterFille(cadre);
    // Argument 2 is the comment shown beside the frame.
    rangee->AjouterFille(NouvelleBoite<TBoiteChaineCommentaireEtape>(TexteDe(Arg(e, 2)), encre, TailleTexte()));
    const std::string consigne = TexteDe(Arg(e, 1));
    const auto titre = [&] { return NouvelleBoite<TBoiteChaineTypePb>(consigne, encre, TailleTexte()); };
    // With versionListe below 3 and a non-empty argument 3, the title is shown even when its text
    // is empty. The expression lies at path 2/0/0/0: row, frame, inner row, expression.
    if (options.versionListe < 3 && !TexteDe(Arg(e, 3)).empty()) {
        auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 2);
        pile->AjouterFille(titre());
        pile->AjouterFille(Blanc(10, 3, 2));
        pile->AjouterFille(rangee);
        pile->SetCorrespondance(Liste1(Chemin({2, 0, 0, 0})));
        return pile;
    }
    // Otherwise a title is shown only for a head step with a non-empty argument 1, which puts the
    // expression at path 1/0/0/0.
    if (EnTete(parent) && !consigne.empty()) {
        auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 1);
        pile->AjouterFille(titre());
        pile->AjouterFille(rangee);
        pile->SetCorrespondance(Liste1(Chemin({1, 0, 0, 0})));
        return pile;
    }
    // With no title, the row itself represents the step.
    rangee->SetExpressionRepresentee(e);
    rangee->SetCorrespondance(Liste1(Chemin({0, 0, 0})));
    return rangee;
}

// The validation button of a section, captioned with "m_fin".
TBoite* BoutonValidation(int taille, Couleur encre) {
    // The caption is measured in the text font on the scratch canvas, whose previous font is
    // restored so later measurements are unaffected. The width adds 15, and the size is taille − 6
    // but at least 1.
    const std::string legende = TexteLangue("m_fin");
    Canevas& mesure = BitmapTravail();
    const Canevas::Fonte police = mesure.police;
    mesure.police = {RolePolice::texte, TailleTexte(), 0, kNoir};
    const int largeur = mesure.LargeurTexte(legende) + 15;
    const int hauteur = mesure.HauteurTexte(legende);
    mesure.police = police;
    return NouvelleBoite<TBoiteBoutonValidationEtapeExercice>(std::max(taille - 6, 1), encre, largeur, hauteur, 15,
                                                              legende);
}

// A section of number `numero`; the strip of its text, when it has one, is
// added to `bandes`.
TBoite* Section(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options, int numero,
                std::vector<TBoiteTexteMixteTexteSection*>* bandes) {
    // Argument 6 holds the mode: containing "Term" removes the validation button, and "ZoneRep"
    // adds result titles.
    const std::string mode = TexteDe(Arg(e, 6));
    const bool terminee = mode.find("Term") != std::string::npos;
    auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 0);
    // rang counts the children before the expression row: the blank, plus the strip when one is
    // shown.
    int rang = 0;
    if (TexteDeSectionMontre(Arg(e, 1))) {
        auto* bande =
            NouvelleBoite<TBoiteTexteMixteTexteSection>(taille, encre, LEditeur().largeurBanniere, 0, numero);
        // bandes is null when a lone Section is converted directly, so its strip is then not
        // handed to the banner.
        if (bandes != nullptr) bandes->push_back(bande);
        pile->AjouterFille(bande);
        ++rang;
    }
    pile->AjouterFille(Blanc(4, 3, 3));
    ++rang;
    auto* rangee = NouvelleBoite<TBoitesFilees>(taille, encre);
    Alo* expression = Arg(e, 0);
    TBoite* boite = ConvertirDans(expression, taille, encre, options, e);
    int place = 0;
    if (mode.find("ZoneRep") != std::string::npos) {
        if (EstExpression(expression)) put_prop(expression, sym::EtapeResultat, sym::TypeEtape);
        // Arguments 2 and 3 title the result before and after it. An empty title still adds a box,
        // so the expression stays at place 1.
        const auto titre = [&](int k) -> TBoite* {
            const std::string t = TexteDe(Arg(e, k));
            if (t.empty()) return NouvelleBoite<TBoiteDessinVide>(taille, encre);
            return NouvelleBoite<TBoiteChaineTitreResultat>(t, encre, TailleTexte());
        };
        rangee->AjouterFille(titre(2));
        rangee->AjouterFille(boite);
        rangee->AjouterFille(titre(3));
        place = 1;
        if (!terminee) {
            rangee->AjouterFille(Blanc(50, 15, 10));
            rangee->AjouterFille(BoutonValidation(taille, encre));
        }
        rangee->AjouterFille(Blanc(4, 3, 3));
    } else {
        rangee->AjouterFille(boite);
        rangee->AjouterFille(Blanc(50, 15, 10));
        if (!terminee) rangee->AjouterFille(BoutonValidation(taille, encre));
    }
    rangee->SetCorrespondance(Liste1(Entier(place)));
    pile->AjouterFille(rangee);
    pile->AjouterFille(Blanc(10, 15, 10));
    pile->AjouterFille(NouvelleBoite<TBoiteFraction>(taille, encre));
    pile->AjouterFille(Blanc(10, 15, 10));
    // Example: a shown strip in ZoneRep mode maps the section to path 2/1.
    pile->SetCorrespondance(Liste1(Chemin({rang, place})));
    return pile;
}

// The sections stacked; the texts of the sections rendered in the banner
// give their strips a height.
TBoite* Probleme(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options) {
    auto* pile = Conteneur<TBoitesEmpilees>(e, taille, encre, 0);
    ConstructeurListe carte;
    std::vector<TBoiteTexteMixteTexteSection*> bandes;
    // Argument k becomes child k. Sections get k as their number and add their strips to bandes in
    // order.
    for (int k = 0; k < NombreArgs(e); ++k) {
        Alo* section = Arg(e, k);
        pile->AjouterFille(EstDe(section, "Section")
                               ? Section(CommeExp(section), taille, encre, options, k, &bandes)
                               : ConvertirDans(section, taille, encre, options, e));
        carte.Ajouter(Entier(k));
    }
    pile->SetCorrespondance(carte.Resultat());
    // Called after every section is converted, so all strips are collected before the banner
    // places them.
    PoserBanniere(e, bandes);
    return pile;
}

}  // namespace

ControleEtapes ControleParEquivalence(Alo* typeProbleme, Alo* donnee, Alo* etape) {
    // Equivalence is tested only when both sides are well formed, so equivalentes implies
    // bienFormees.
    const bool bienFormees = StatutPourType(donnee, typeProbleme) == sym::BienForme &&
                             StatutPourType(etape, typeProbleme) == sym::BienForme;
    return {bienFormees, bienFormees && EquivalentPourType(typeProbleme, donnee, etape)};
}

TBoite* ConvertirStructure(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent) {
    Alo* o = e->Operateur();
    // A non-symbol or unrecognised operator gives nullptr, leaving the conversion to the caller.
    if (!EstSymbole(o)) return nullptr;
    if (o == Structure("Probleme")) return Probleme(e, taille, encre, options);
    // A Section converted directly gets number 0 and no strip list.
    if (o == Structure("Section")) return Section(e, taille, encre, options, 0, nullptr);
    if (o == op::essais) return Essais(e, taille, encre, options);
    if (o == op::donne) return Serie(e, taille, encre, options, parent);
    if (o == Structure("etape")) return Etape(e, taille, encre, options, parent);
    return nullptr;
}

}  // namespace quorvin
