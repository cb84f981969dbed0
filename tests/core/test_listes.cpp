/*
 * Tests the core's list primitives on cells (liste) that hold a premier field and a reference
 * count read by Zref. The areas covered are access, appending, positional edits, copies,
 * membership and set relations, merge sort, comparison, traversal with rewriting, binding
 * instantiation, and release to the store's free list. a(), b() and c() return the same pointer
 * for the same name, so element checks compare by address. Counts matter in several tests: Cons
 * counts both parts, permanent cells raise what they hold, and Liberer frees counted cells and
 * skips permanent ones. Lists a million long or 200,000 deep check length, printing and release at
 * that size.
 */
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "tests/support/InterlocuteurEnregistreur.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Listes = test::TestNoyauCompte;

symbole* a() { return Symbole("a"); }
symbole* b() { return Symbole("b"); }
symbole* c() { return Symbole("c"); }

TEST_F(Listes, ConstructionEtAcces) {
    liste* l = Liste5(a(), b(), c(), Entier(4), Entier(5));
    EXPECT_EQ(Texte(l), "(a b c 4 5)");
    EXPECT_EQ(Longueur(l), 5);
    EXPECT_EQ(Second(l), b());
    EXPECT_EQ(Troisieme(l), c());
    EXPECT_EQ(Quatrieme(l), Entier(4));
    EXPECT_EQ(Dernier(l), Entier(5));
    EXPECT_EQ(Nieme(l, 3), Entier(4));
    // Indices start at 0, as Nieme(l, 3) gives the fourth element. An index past the end or a
    // negative one gives nullptr rather than throwing.
    EXPECT_EQ(Nieme(l, 5), nullptr);
    EXPECT_EQ(Nieme(l, -1), nullptr);
    EXPECT_EQ(NiemeReste(l, -1), nullptr);
    // Premier of an atom gives nullptr, but Reste of an atom and Cons onto an atom tail throw;
    // Reste of nullptr is nullptr.
    EXPECT_EQ(Premier(sym::vrai), nullptr);
    EXPECT_EQ(Reste(nullptr), nullptr);
    EXPECT_THROW(Reste(sym::vrai), erreur_gene);
    EXPECT_THROW(Cons(a(), sym::vrai), erreur_gene);
    // Intervalle includes both ends and is empty when the start exceeds the end.
    EXPECT_EQ(Texte(Intervalle(3, 6)), "(3 4 5 6)");
    EXPECT_EQ(Intervalle(2, 1), nullptr);
    liste* imbriquee = Liste2(Liste2(a(), b()), c());
    EXPECT_EQ(PremierDuPremier(imbriquee), a());
    EXPECT_EQ(SecondDuPremier(imbriquee), b());
    EXPECT_EQ(ResteDuReste(l)->premier, c());
}

TEST_F(Listes, ConsCompteSesDeuxParties) {
    liste* reste = Liste1(a());
    liste* element = Liste1(b());
    Cons(element, reste);
    // After one Cons, each part holds exactly one reference, from the new cell.
    EXPECT_EQ(reste->Zref(), 1);
    EXPECT_EQ(element->Zref(), 1);
}

TEST_F(Listes, ConsDansUneCellulePermanenteEleveSesParties) {
    liste* reste = Liste1(Chaine("r"));
    chaine* element = Chaine("e");
    liste* cellule = nullptr;
    {
        // Raising niveauxCreation to kNiveauxPermanents for this scope makes Cons build a
        // permanent cell. That cell raises everything it holds to permanent, down to the string
        // inside reste.
        Temporaire demarrage(niveauxCreation, kNiveauxPermanents);
        cellule = Cons(element, reste);
    }
    EXPECT_EQ(cellule->Zref(), kZrefPermanent);
    EXPECT_EQ(reste->Zref(), kZrefPermanent);
    EXPECT_EQ(Premier(reste)->Zref(), kZrefPermanent);
    EXPECT_EQ(element->Zref(), kZrefPermanent);
}

TEST_F(Listes, AjoutsEnFinEtConcatenations) {
    // Appending to nullptr creates a counted one-cell list; appending to an existing list keeps
    // and returns the same head.
    liste* l = AjouterEnFin(nullptr, a());
    EXPECT_EQ(l->Zref(), 1);
    EXPECT_EQ(AjouterEnFin(l, b()), l);
    EXPECT_EQ(Texte(l), "(a b)");
    EXPECT_EQ(Texte(Concatener(l, Liste1(c()))), "(a b c)");
    EXPECT_EQ(Concatener(nullptr, l), l);
    // Concatener links l in place, but ConcatenerCopie copies only its first list and shares the
    // second, so Reste(copie) is l itself.
    liste* copie = ConcatenerCopie(Liste1(c()), l);
    EXPECT_EQ(Texte(copie), "(c a b c)");
    EXPECT_EQ(Reste(copie), l);
    // A member already present leaves the list untouched and returns it as is.
    EXPECT_EQ(ConsSiAbsent(a(), l), l);
    EXPECT_EQ(Texte(ConsSiAbsent(Entier(1), l)), "(1 a b c)");
}

TEST_F(Listes, ModifierNiemeAllongeLaListe) {
    liste* l = Liste2(a(), b());
    // Index 4 on two elements pads positions 2 and 3 with () before storing c. A negative index
    // changes nothing, and 0 replaces the first element.
    ModifierNieme(l, 4, c());
    EXPECT_EQ(Longueur(l), 5);
    EXPECT_EQ(Texte(l), "(a b () () c)");
    ModifierNieme(l, -1, c());
    EXPECT_EQ(Longueur(l), 5);
    ModifierNieme(l, 0, c());
    EXPECT_EQ(Premier(l), c());
}

TEST_F(Listes, InsertionsEtSuppressions) {
    liste* l = Liste3(a(), b(), c());
    // Insertion and deletion return the head, which changes at position 0, so the result must be
    // kept. Inserting past the end appends, and deleting past the end returns the list unchanged.
    l = InsererEnPosition(l, 1, Entier(9));
    EXPECT_EQ(Texte(l), "(a 9 b c)");
    l = InsererEnPosition(l, 0, Entier(8));
    EXPECT_EQ(Texte(l), "(8 a 9 b c)");
    l = InsererEnPosition(l, 99, Entier(7));
    EXPECT_EQ(Texte(l), "(8 a 9 b c 7)");
    l = SupprimerEnPosition(l, 2);
    EXPECT_EQ(Texte(l), "(8 a b c 7)");
    l = SupprimerEnPosition(l, 0);
    EXPECT_EQ(Texte(l), "(a b c 7)");
    EXPECT_EQ(SupprimerEnPosition(l, 99), l);
    l = SupprimerPointeur(l, b());
    EXPECT_EQ(Texte(l), "(a c 7)");
    l = RamenerEnTete(c(), l);
    EXPECT_EQ(Texte(l), "(c a 7)");
    l = Inverser(l);
    EXPECT_EQ(Texte(l), "(7 a c)");
}

TEST_F(Listes, Copies) {
    liste* interieure = Liste2(b(), c());
    liste* l = Liste3(a(), interieure, Liste1(Liste1(Entier(1))));
    EXPECT_EQ(Texte(InverserCopie(l)), "(((1)) (b c) a)");
    // copylist copies only the top cells, so the inner list is shared, while CopieProfonde copies
    // every level and still compares equal under EgalStrict. A symbol and nullptr come back
    // unchanged, and a string throws.
    liste* copie = static_cast<liste*>(copylist(l));
    EXPECT_NE(copie, l);
    EXPECT_EQ(Second(copie), interieure);
    liste* profonde = CopieProfonde(l);
    EXPECT_TRUE(EgalStrict(profonde, l));
    EXPECT_NE(Second(profonde), interieure);
    EXPECT_EQ(copylist(sym::vrai), sym::vrai);
    EXPECT_EQ(copylist(nullptr), nullptr);
    EXPECT_THROW(copylist(Chaine("x")), erreur_gene);
    // SansNieme with a negative index returns the very same list. SansElement drops every
    // occurrence, and Aplatir turns an atom into a one-element list.
    EXPECT_EQ(Texte(Debut(l, 2)), "(a (b c))");
    EXPECT_EQ(Texte(SansNieme(l, 1)), "(a ((1)))");
    EXPECT_EQ(SansNieme(l, -1), l);
    EXPECT_EQ(Texte(SansElement(Liste3(a(), b(), a()), a())), "(b)");
    EXPECT_EQ(Texte(Aplatir(l)), "(a b c 1)");
    EXPECT_EQ(Texte(Aplatir(a())), "(a)");
}

TEST_F(Listes, AppartenanceEtRelations) {
    liste* l = Liste3(a(), Chaine("Deux"), Entier(3));
    // MembrePointeur compares addresses. The integer 3 is found, but a second Chaine("Deux") is a
    // different object. Membre ignores string case, and Position matches the decimal 3.0 with the
    // integer 3.
    EXPECT_EQ(MembrePointeur(Entier(3), l), NiemeReste(l, 2));
    EXPECT_EQ(MembrePointeur(Chaine("Deux"), l), nullptr);
    EXPECT_EQ(Membre(Chaine("deux"), l), Reste(l));
    EXPECT_EQ(Position(Decimal(3.0L), l), 2);
    EXPECT_EQ(Position(b(), l), -1);
    EXPECT_TRUE(Disjointes(Liste1(b()), l));
    EXPECT_FALSE(Disjointes(Liste2(b(), a()), l));
    // Union keeps the first list's order. AjouterAbsents puts each missing element at the front in
    // turn: b gives (b a), a is skipped, and c gives (c b a).
    EXPECT_EQ(Texte(Union(Liste2(b(), a()), Liste1(a()))), "(b a)");
    liste* accumulee = Liste1(a());
    AjouterAbsents(accumulee, Liste3(b(), a(), c()));
    EXPECT_EQ(Texte(accumulee), "(c b a)");
    EXPECT_TRUE(ToutEntiers(nullptr));
    EXPECT_TRUE(ToutEntiers(Liste2(Entier(1), Entier(-1))));
    EXPECT_FALSE(ToutEntiers(Liste2(Entier(1), Decimal(1.5L))));
    // An empty element does not count as nesting; only a non-empty sublist makes a list not flat.
    EXPECT_TRUE(EstPlate(Liste2(a(), nullptr)));
    EXPECT_FALSE(EstPlate(Liste2(a(), Liste1(b()))));
}

struct CasRelation {
    const char* nom;
    const char* premiere;
    const char* seconde;
    const char* attendu;
};

// One symbol per character, in order, so "ab" gives (a b) and "" gives an empty list.
liste* ListeDeLettres(std::string_view lettres) {
    ConstructeurListe l;
    for (char lettre : lettres) l.Ajouter(Symbole(std::string(1, lettre)));
    return l.Resultat();
}

class RelationsEnsembles : public test::TestNoyauCompte, public testing::WithParamInterface<CasRelation> {};

TEST_P(RelationsEnsembles, Relation) {
    const CasRelation& cas = GetParam();
    EXPECT_EQ(Texte(RelationEnsembles(ListeDeLettres(cas.premiere), ListeDeLettres(cas.seconde))), cas.attendu);
}

// contenu means the first set lies inside the second and contient the reverse; two empty lists
// count as egal.
INSTANTIATE_TEST_SUITE_P(Cas, RelationsEnsembles,
                         testing::Values(CasRelation{"contenu", "ab", "abc", "contenu"},
                                         CasRelation{"contient", "abc", "ac", "contient"},
                                         CasRelation{"chevauche", "ac", "bc", "chevauche"},
                                         CasRelation{"disjoint", "ac", "bd", "disjoint"},
                                         CasRelation{"egal", "abc", "abc", "egal"},
                                         CasRelation{"videsEgales", "", "", "egal"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The first parameter is the user pointer passed through from Trier. ParDizaine compares only
// value/10, so 11 to 14 are all ties.
bool Croissant(void*, const Alo* x, const Alo* y) { return ValeurEntiere(x) < ValeurEntiere(y); }
bool ParDizaine(void*, const Alo* x, const Alo* y) { return ValeurEntiere(x) / 10 < ValeurEntiere(y) / 10; }

liste* Nombres(std::initializer_list<int> valeurs) {
    ConstructeurListe l;
    for (int v : valeurs) l.Ajouter(Entier(v));
    return l.Resultat();
}

TEST_F(Listes, TriFusion) {
    EXPECT_EQ(Texte(Trier(Nombres({5, 3, 9, 1, 1, 7}), Croissant, nullptr)), "(1 1 3 5 7 9)");
    EXPECT_EQ(Trier(nullptr, Croissant, nullptr), nullptr);
    // On a tie the element of the second half goes first.
    EXPECT_EQ(Texte(Trier(Nombres({11, 12, 13, 14}), ParDizaine, nullptr)), "(14 13 12 11)");
    // 11 and 12 tie here, and 12, from the second list, comes first, the same tie rule as Trier's.
    EXPECT_EQ(Texte(Fusionner(ParDizaine, nullptr, Nombres({11, 25}), Nombres({12, 21}))), "(12 11 21 25)");
}

TEST_F(Listes, TrierSiBesoinRendLaMemeListeQuandElleEstEnOrdre) {
    liste* enOrdre = Nombres({1, 2, 2, 3});
    // A list already in order, ties included, comes back as the same pointer. TrierSansDoublons
    // leaves original unchanged and drops the repeated c.
    EXPECT_EQ(TrierSiBesoin(enOrdre), enOrdre);
    EXPECT_EQ(Texte(TrierSiBesoin(Nombres({3, 1, 2}))), "(1 2 3)");
    liste* original = Liste3(c(), a(), c());
    EXPECT_EQ(Texte(TrierSansDoublons(original)), "(a c)");
    EXPECT_EQ(Texte(original), "(c a c)");
}

TEST_F(Listes, ComparaisonsDeListes) {
    // inf1 compares element by element: a proper prefix comes first, and a list is not less than
    // an equal one.
    EXPECT_TRUE(Liste2(a(), b())->inf1(*Liste3(a(), b(), c())));
    EXPECT_FALSE(Liste3(a(), b(), c())->inf1(*Liste2(a(), b())));
    EXPECT_TRUE(Liste2(a(), b())->inf1(*Liste2(a(), c())));
    EXPECT_FALSE(Liste2(a(), b())->inf1(*Liste2(a(), b())));
    EXPECT_TRUE(EgalStrict(Liste2(a(), Liste1(b())), Liste2(a(), Liste1(b()))));
    EXPECT_FALSE(EgalStrict(Liste2(a(), b()), Liste1(a())));
    // Egal ignores the case of strings, while EgalStrict does not.
    EXPECT_TRUE(Egal(Liste1(Chaine("X")), Liste1(Chaine("x"))));
    EXPECT_FALSE(EgalStrict(Liste1(Chaine("X")), Liste1(Chaine("x"))));
}

Visite RemplacerA(void*, Alo* e) {
    if (e == Symbole("a")) return {true, true, Symbole("z")};
    if (e == Symbole("b")) return {true, true, sym::NePasReecrire};
    // The empty Visite leaves other elements, such as c, as they are.
    return {};
}

TEST_F(Listes, ParcoursAvecReecriture) {
    liste* l = Liste3(a(), b(), Liste2(a(), c()));
    int32_t compteur = 0;
    // Parcourir visits only the top level, so the nested a stays. ParcourirProfond also goes into
    // sublists and into the object's property values.
    Parcourir(l, nullptr, compteur, RemplacerA);
    EXPECT_EQ(Texte(l), "(z b (a c))");
    EXPECT_EQ(compteur, 1);
    objet* o = NouvelObjet();
    put_prop(o, Liste1(a()), sym::valeur);
    liste* profonde = Liste3(a(), Liste2(a(), b()), o);
    compteur = 0;
    ParcourirProfond(profonde, nullptr, compteur, RemplacerA);
    EXPECT_EQ(Texte(profonde), "(z (z b) {[valeur (z)]})");
    EXPECT_EQ(compteur, 1);
}

TEST_F(Listes, InstancierRemplaceLesSymbolesLies) {
    liste* liaisons = Liste2(Liste2(Symbole("?x"), Entier(1)), Liste2(Symbole("?Y"), Chaine("deux")));
    liste* l = Liste3(Symbole("?x"), Liste1(Symbole("?y")), Symbole("?z"));
    // Binding names match without case, so ?Y binds ?y, even inside a sublist; ?z has no binding
    // and stays.
    l->Instancier(liaisons);
    EXPECT_EQ(Texte(l), "(1 (deux) ?z)");
}

TEST_F(Listes, LiberationVersLaListeLibre) {
    const ReserveListes& reserve = LeMagasin().listes;
    liste* queuePermanente = Liste1(a());
    RendrePermanent(queuePermanente);
    liste* interieure = Liste2(b(), c());
    liste* l = Cons(a(), Cons(interieure, queuePermanente));
    // AjouterRef gives l the reference that Liberer then drops.
    AjouterRef(l);
    const int64_t libresAvant = reserve.Libres();
    Liberer(l);
    EXPECT_EQ(l, nullptr);
    // The four freed cells are the two of l's own chain and the two of interieure; the permanent
    // tail is kept, with its count and content.
    EXPECT_EQ(reserve.Libres(), libresAvant + 4);
    EXPECT_EQ(queuePermanente->Zref(), kZrefPermanent);
    EXPECT_EQ(Texte(queuePermanente), "(a)");
    // A freed cell's premier becomes sym::ListeEnReserve, which shows interieure went back to the
    // store.
    EXPECT_EQ(interieure->premier, sym::ListeEnReserve);
}

TEST_F(Listes, DoubleLiberationSignalee) {
    test::InterlocuteurEnregistreur messages;
    liste* l = Liste1(a());
    AjouterRef(l);
    liste* const cellule = l;
    Liberer(l);
    liste* encore = cellule;
    // Forcing the freed cell's count back to 1 lets the second Liberer reach a cell already freed.
    // That release is reported as one message, and the cell then prints as (ErreurMémoire).
    cellule->SetZref(1);
    Liberer(encore);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].texte, std::string("Libere0, la liste est déjà libérée"_cp));
    EXPECT_EQ(Texte(cellule), std::string("(ErreurMémoire)"_cp));
}

TEST_F(Listes, LongueEtProfondeSansDebordement) {
    constexpr int kTaille = 1'000'000;
    liste* longue = nullptr;
    for (int i = 0; i < kTaille; ++i) longue = Cons(a(), longue);
    EXPECT_EQ(Longueur(longue), kTaille);
    // n symbols, n-1 spaces and two parentheses give 2n+1 characters. The deep list's innermost
    // (()) takes 4, and each outer level adds 2, giving 2n+2.
    EXPECT_EQ(Texte(longue).size(), 2u * kTaille + 1);
    liste* profonde = nullptr;
    for (int i = 0; i < 200'000; ++i) profonde = Liste1(profonde);
    const std::string texte = Texte(profonde);
    EXPECT_EQ(texte.substr(0, 3), "(((");
    EXPECT_EQ(texte.size(), 2u * 200'000 + 2);
    RendreDurableT(longue);
    RendreDurableT(profonde);
    // RendreDurableT marks every cell, down to the last, with kZrefDurableT.
    EXPECT_EQ(NiemeReste(longue, kTaille - 1)->Zref(), kZrefDurableT);
    longue = nullptr;
    // Releasing a deep counted list.
    liste* aLiberer = nullptr;
    for (int i = 0; i < 200'000; ++i) aLiberer = Liste1(aLiberer);
    AjouterRef(aLiberer);
    const int64_t libresAvant = LeMagasin().listes.Libres();
    Liberer(aLiberer);
    // Each Liste1 wraps the previous list in one cell, so freeing the whole chain returns exactly
    // one cell per level.
    EXPECT_EQ(LeMagasin().listes.Libres(), libresAvant + 200'000);
}

}  // namespace
}  // namespace quorvin
