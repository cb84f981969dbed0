/*
 * Turns a text in the box notation into a laid-out box tree and, if asked, a stack of editor
 * layers over it. LireBoites reads the text into a value. Construire then sends each element on:
 * strings become text boxes, symbols go to Glyphe, and lists headed by a symbol go to Forme, which
 * calls Construire again for the parts it contains. A Contexte holding size, ink and depth is
 * passed by value, so a (taille …) or (encre …) form changes it only for its own subtree. Every
 * malformed part ends in Erreur, which raises, so no partial tree is ever returned.
 */
#include "display/NotationBoites.h"

#include <string>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "display/Calques.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessinMathematique.h"
#include "display/UBoiteDessinSignes.h"
#include "display/UBoiteDessinTravail.h"
#include "display/UBoites.h"

namespace quorvin {

namespace {

// Each nested Construire call adds one to the depth; beyond 500 levels it raises instead of
// recursing further.
constexpr int kProfondeurBoites = 500;
constexpr int kTailleMinimale = 1;
constexpr int kTailleMaximale = 144;
// Upper bound for every size argument (baseline ranks, margins, blank and button sizes), 0
// included.
constexpr int kDimensionMaximale = 2000;

// The message and the faulty part, its texts in quotes as they were typed.
[[noreturn]] void Erreur(std::string_view quoi, const Alo* x) {
    // The reason comes first, then AjouterTexte appends the printed faulty part after the colon.
    std::string message = std::string("notation de boîtes : "_cp) + std::string(quoi) + " : ";
    AjouterTexte(x, 1, message);
    LeverErreur(std::move(message));
}

// Copied into each call, so a change made by a form reaches only the boxes built beneath it, never
// its siblings.
struct Contexte {
    int taille;
    Couleur encre;
    int profondeur;
};

// A non-symbol gives the empty name, which matches no form or glyph name, so it ends in "forme
// inconnue" or a more specific error.
std::string Nom(const Alo* x) { return EstSymbole(x) ? static_cast<const symbole*>(x)->cle : std::string(); }

// Both bounds are inclusive; for instance (taille 145 x) raises "nombre hors de 1 à 144". The
// error quotes `forme`, the whole form, not the number alone.
int Nombre(Alo* x, int minimum, int maximum, const Alo* forme) {
    if (!EstEntier(x)) Erreur("nombre attendu", forme);
    const int n = ValeurEntiere(x);
    if (n < minimum || n > maximum)
        Erreur("nombre hors de " + std::to_string(minimum) + std::string(" à "_cp) + std::to_string(maximum), forme);
    return n;
}

TBoite* Construire(Alo* x, Contexte c);

// Drawn boxes and texts of operator characters show no argument.
bool MontreUnArgument(const TBoite* b) {
    // For a text, find_first_not_of gives npos only when every character is an operator character:
    // "+=" shows no argument, while "x+1" does because of the 'x'.
    if (dynamic_cast<const TBoiteDessin*>(b) != nullptr) return false;
    const auto* texte = dynamic_cast<const TBoiteChaine*>(b);
    return texte == nullptr || texte->Texte().find_first_not_of("+-*=<>/:") != std::string::npos;
}

// The children of a container, from the list `elements`.
template <class T, class... Args>
TBoite* Conteneur(liste* elements, Contexte c, Args... args) {
    auto* boite = NouvelleBoite<T>(c.taille, c.encre, args...);
    ConstructeurListe correspondance;
    int rang = 0;
    for (const liste* l = elements; l != nullptr; l = l->reste, ++rang) {
        TBoite* fille = Construire(l->premier, c);
        boite->AjouterFille(fille);
        if (MontreUnArgument(fille)) correspondance.Ajouter(Entier(rang));
    }
    boite->SetCorrespondance(correspondance.Resultat());
    return boite;
}

// Each glyph name maps to one box class at the context's size and ink, except accolade, which is
// made with size 0. An unknown name raises with the symbol quoted.
TBoite* Glyphe(const std::string& nom, Contexte c, const Alo* x) {
    if (nom == "barre") return NouvelleBoite<TBoiteFraction>(c.taille, c.encre);
    if (nom == "ouvrante") return NouvelleBoite<TBoiteParentheseOuvrante>(c.taille, c.encre);
    if (nom == "fermante") return NouvelleBoite<TBoiteParentheseFermante>(c.taille, c.encre);
    if (nom == "fermante-seule") return NouvelleBoite<TBoiteParentheseFermanteSeule>(c.taille, c.encre);
    if (nom == "accolade") return NouvelleBoite<TBoiteDessinAccolade>(0, c.encre);
    if (nom == "debut-racine") return NouvelleBoite<TBoiteDebutRacine>(c.taille, c.encre);
    if (nom == "barre-racine") return NouvelleBoite<TBoiteBarreRacine>(c.taille, c.encre);
    if (nom == "vide") return NouvelleBoite<TBoiteDessinVide>(c.taille, c.encre);
    if (nom == "plus") return NouvelleBoite<TBoitePlus>(c.taille, c.encre);
    if (nom == "moins") return NouvelleBoite<TBoiteMoins>(c.taille, c.encre);
    if (nom == "fois") return NouvelleBoite<TBoiteMult>(c.taille, c.encre);
    if (nom == "egal") return NouvelleBoite<TBoiteEgal>(c.taille, c.encre);
    if (nom == "different") return NouvelleBoite<TBoiteDifferent>(c.taille, c.encre);
    if (nom == "inferieur") return NouvelleBoite<TBoiteInferieur>(c.taille, c.encre);
    if (nom == "superieur") return NouvelleBoite<TBoiteSuperieur>(c.taille, c.encre);
    if (nom == "inferieur-egal") return NouvelleBoite<TBoiteInferieurOuEgal>(c.taille, c.encre);
    if (nom == "superieur-egal") return NouvelleBoite<TBoiteSuperieurOuEgal>(c.taille, c.encre);
    if (nom == "fleche") return NouvelleBoite<TBoiteFleche>(c.taille, c.encre);
    if (nom == "entre-essais") return NouvelleBoite<TBoiteEntreEssai>(c.taille, c.encre);
    Erreur("forme inconnue", x);
}

// The lambdas read arguments lazily: `exiger` checks the exact count, `ligne` and `dimension` read
// bounded numbers, and `texte` demands exactly one string. Each form calls only the ones it needs.
TBoite* Forme(liste* forme, Contexte c) {
    const std::string nom = Nom(forme->premier);
    liste* arguments = forme->reste;
    const int n = Longueur(arguments);
    const auto exiger = [&](int nombre) {
        if (n != nombre) Erreur(std::to_string(nombre) + std::string(" éléments attendus après "_cp) + nom, forme);
    };
    const auto ligne = [&]() { return Nombre(Premier(arguments), 0, kDimensionMaximale, forme); };
    const auto dimension = [&](int i) { return Nombre(Nieme(arguments, i), 0, kDimensionMaximale, forme); };
    const auto texte = [&]() -> std::string {
        exiger(1);
        if (!EstChaine(Premier(arguments))) Erreur("texte attendu", forme);
        return TexteAtome(Premier(arguments));
    };
    if (nom == "f") return Conteneur<TBoitesFilees>(arguments, c);
    // For E, EL, C and CL, the first argument is the baseline's child rank and the rest are the
    // children, so that rank counts from the first child.
    if (nom == "e") return Conteneur<TBoitesEmpilees>(Reste(arguments), c, ligne());
    if (nom == "el") return Conteneur<TBoitesEmpileesMultiLignesHorizontales>(Reste(arguments), c, ligne());
    if (nom == "c") return Conteneur<TBoitesEmpileesCentrees>(Reste(arguments), c, ligne());
    if (nom == "cl") return Conteneur<TBoitesEmpileesCentreesMultiLignesHorizontales>(Reste(arguments), c, ligne());
    if (nom == "fraction") {
        exiger(2);
        // Rebuilt as the list (CL 1 a barre b) and sent through Forme again, so the stack's
        // baseline is child 1, the bar.
        return Forme(Cons(Symbole("CL"), Liste4(Entier(1), Premier(arguments), Symbole("barre"), Second(arguments))), c);
    }
    if (nom == "racine") {
        exiger(1);
        // The stack takes the root bar and the argument with baseline 1. The row's map is set by
        // hand to ((1 1)), a path: argument 0 is reached through child 1 (the stack) and then that
        // stack's child 1, the argument.
        auto* pile = Conteneur<TBoitesEmpileesCentrees>(Liste2(Symbole("barre-racine"), Premier(arguments)), c, 1);
        auto* rangee = NouvelleBoite<TBoitesFilees>(c.taille, c.encre);
        rangee->AjouterFille(NouvelleBoite<TBoiteDebutRacine>(c.taille, c.encre));
        rangee->AjouterFille(pile);
        rangee->SetCorrespondance(Liste1(Liste2(Entier(1), Entier(1))));
        return rangee;
    }
    if (nom == "k" || nom == "ke") {
        exiger(5);
        // Margins are in the order left, right, top, bottom. The map (0) makes the single child
        // argument 0.
        const Marges marges{dimension(0), dimension(1), dimension(2), dimension(3)};
        TBoite* fille = Construire(Nieme(arguments, 4), c);
        TBoite* boite = nom == "k" ? NouvelleBoite<TBoiteConteneur>(c.taille, c.encre, marges, fille)
                                   : NouvelleBoite<TBoiteConteneurEncadre>(c.taille, c.encre, marges, fille);
        static_cast<TBoites*>(boite)->SetCorrespondance(Liste1(Entier(0)));
        return boite;
    }
    if (nom == "s") {
        auto* pile = NouvelleBoite<TBoitesSuperposees>(c.taille, c.encre);
        // Each layer must be a two-element list headed by a symbol. The symbol names the layer and
        // the second element is built as its box.
        for (const liste* l = arguments; l != nullptr; l = l->reste) {
            Alo* calque = l->premier;
            if (!EstListe(calque) || Longueur(static_cast<liste*>(calque)) != 2 || !EstSymbole(Premier(calque)))
                Erreur("(nom boîte) attendu"_cp, calque);
            pile->EmpilerCalque(static_cast<symbole*>(Premier(calque)), Construire(Second(calque), c));
        }
        return pile;
    }
    if (nom == "blanc" || nom == "dessin") {
        exiger(3);
        if (nom == "blanc") return NouvelleBoite<TBoiteDessinBlanc>(c.taille, c.encre, dimension(0), dimension(1), dimension(2));
        return NouvelleBoite<TBoiteDessin>(c.taille, c.encre, dimension(0), dimension(1), dimension(2));
    }
    if (nom == "equivalence" || nom == "fourche-debut" || nom == "fourche-milieu" || nom == "fourche-fin" ||
        nom == "fourche-bas") {
        exiger(1);
        // The range check comes before the narrowing cast, so any accepted kind from 2 to 7 fits
        // in uint8_t.
        const auto sorte = static_cast<uint8_t>(Nombre(Premier(arguments), 2, 7, forme));
        if (nom == "equivalence") return NouvelleBoite<TBoiteDessinEquivalenceSimple>(c.taille, c.encre, sorte);
        if (nom == "fourche-debut") return NouvelleBoite<TBoiteDessinEquivalenceDebut>(c.taille, c.encre, sorte);
        if (nom == "fourche-milieu")
            return NouvelleBoite<TBoiteDessinEquivalenceIntermediaire>(c.taille, c.encre, sorte);
        if (nom == "fourche-fin") return NouvelleBoite<TBoiteDessinEquivalenceFin>(c.taille, c.encre, sorte);
        return NouvelleBoite<TBoiteDessinBasEquivalence>(c.taille, c.encre, sorte);
    }
    if (nom == "bouton") {
        exiger(4);
        // The caption, the fourth argument, must be a string; the first three are the sizes.
        if (!EstChaine(Nieme(arguments, 3))) Erreur("texte attendu", forme);
        return NouvelleBoite<TBoiteBouton>(c.taille, c.encre, dimension(0), dimension(1), dimension(2),
                                           TexteAtome(Nieme(arguments, 3)));
    }
    if (nom == "texte") return NouvelleBoite<TBoiteChaineTexte>(texte(), c.encre, c.taille);
    if (nom == "titre") return NouvelleBoite<TBoiteChaineTitre>(texte(), c.encre, c.taille);
    if (nom == "commentaire") return NouvelleBoite<TBoiteChaineCommentaire>(texte(), c.encre, c.taille);
    if (nom == "taille") {
        exiger(2);
        // Only the copy `c` changes, so the new size applies to the second argument's subtree
        // alone.
        c.taille = Nombre(Premier(arguments), kTailleMinimale, kTailleMaximale, forme);
        return Construire(Second(arguments), c);
    }
    if (nom == "encre") {
        // Given once the box is made, so that a mark colour reaches the
        // layout of its container.
        exiger(2);
        // Set in the context so that children are built with it, and set again on the finished box
        // afterwards.
        c.encre = static_cast<Couleur>(Nombre(Premier(arguments), 0, 0xFFFFFF, forme));
        TBoite* boite = Construire(Second(arguments), c);
        boite->SetCouleurEncre(c.encre);
        return boite;
    }
    Erreur("forme inconnue", forme);
}

TBoite* Construire(Alo* x, Contexte c) {
    // The depth grows on the local copy, so it measures nesting, not the number of boxes: siblings
    // are built at the same depth.
    if (++c.profondeur > kProfondeurBoites)
        LeverErreur(std::string("notation de boîtes : plus de "_cp) + std::to_string(kProfondeurBoites) + " niveaux");
    if (EstChaine(x)) return NouvelleBoite<TBoiteChaine>(TexteAtome(x), c.encre, c.taille);
    if (EstSymbole(x)) return Glyphe(Nom(x), c, x);
    // Numbers and lists not headed by a symbol fall through to "boîte attendue".
    if (EstListe(x) && EstSymbole(Premier(x))) return Forme(static_cast<liste*>(x), c);
    Erreur("boîte attendue"_cp, x);
}

// Each clause is (name position), with positions resolved against the already laid-out root. The
// layer stack uses the highlight colour as its ink. A missing contour layer is skipped, and the
// stack is laid out before it is stored in `lues`.
void PoserCalques(BoitesLues& lues, liste* clauses, int taille) {
    auto* pile = NouvelleBoite<TBoitesSuperposees>(taille, Couleurs().surlignage);
    ContexteCalques contexte(lues.racine, pile);
    for (const liste* l = clauses; l != nullptr; l = l->reste) {
        Alo* clause = l->premier;
        if (!EstListe(clause) || Longueur(static_cast<liste*>(clause)) != 2) Erreur("(calque position) attendu", clause);
        const std::string nom = Nom(Premier(clause));
        Alo* position = Second(clause);
        if (nom == "curseur") {
            TBoite* calque = lues.racine->CalqueCurseur(position, 0, 0);
            // Only the cursor layer's first child is inked black, if it exists.
            if (TBoite* curseur = calque->Fille(0)) curseur->SetCouleurEncre(kNoir);
            pile->PoserCalque(sym::CalqueSimpleCurseur, calque);
        } else if (nom == "selection") {
            pile->PoserCalque(sym::CalqueComplexeFondBleuSelection, lues.racine->CalqueSelection(position, 0, 0));
        } else if (nom == "contour") {
            if (TBoite* calque = lues.racine->CalqueContourEtape(position, 0, 0))
                pile->PoserCalque(sym::CalqueSimpleContourEtape, calque);
        } else {
            Erreur("calque inconnu", clause);
        }
    }
    pile->Actualiser();
    lues.calques = pile;
}

}  // namespace

// The root is laid out with Actualiser before PoserCalques, since layers are computed from its
// positions. A calques list with nothing after the keyword raises. Depth starts at 0, so the root
// counts as level 1.
BoitesLues LireBoites(std::string_view texte, int taillePolice) {
    Alo* valeur = LireTexte(texte);
    const Contexte c{taillePolice, Couleurs().encre, 0};
    BoitesLues lues;
    if (EstListe(valeur) && Nom(Premier(valeur)) == "calques") {
        liste* reste = Reste(valeur);
        if (reste == nullptr) Erreur("formule attendue après calques"_cp, valeur);
        lues.racine = Construire(reste->premier, c);
        lues.racine->Actualiser();
        PoserCalques(lues, reste->reste, taillePolice);
        return lues;
    }
    lues.racine = Construire(valeur, c);
    lues.racine->Actualiser();
    return lues;
}

}  // namespace quorvin
