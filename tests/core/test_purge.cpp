/*
 * Tests the purge: LibererTout(kZrefDurable) must leave intact every value raised to a durable,
 * reasoning or permanent level, together with all it reaches. PremierFautif walks everything
 * reachable from a root and reports the first value below a level or a freed cell. The
 * parameterised suite crosses every storing operation in kRangements with two levels and checks
 * each container before and after the purge. The last tests cover reuse of reclaimed strings,
 * pre-allocated list cells and the memory reports.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <unordered_set>

#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Purge = test::TestNoyauCompte;

// A structure of every pooled kind, nested in lists and objects.
liste* Structure(std::string_view nom) {
    // Mixes strings, decimals, dates, moments, integers, lists and an object, so the purge touches
    // every pool.
    objet* o = NouvelObjet();
    put_prop(o, Chaine(std::string(nom) + " dans un objet"), sym::valeur);
    put_prop(o, Liste2(Decimal(0.25L), Date(14, 7, 2005)), sym::contenu);
    return Liste4(Chaine(nom), Liste2(Moment(12, 30, 15), Decimal(-7.5L)), o, Entier(42));
}

// The first value reachable from `racine` that is below `niveau` or a freed
// cell, printed; empty when there is none.
std::string PremierFautif(Alo* racine, int16_t niveau) {
    // Depth-first walk with an explicit stack. The vus set keeps shared or cyclic values from
    // being visited twice, and null entries are skipped.
    std::vector<Alo*> pile{racine};
    std::unordered_set<const Alo*> vus;
    while (!pile.empty()) {
        Alo* v = pile.back();
        pile.pop_back();
        if (v == nullptr || !vus.insert(v).second) continue;
        // A reclaimed list cell is recognised by sym::ListeEnReserve in its first position.
        if (EstListe(v) && Premier(v) == sym::ListeEnReserve) return "(cellule liberee)";
        if (v->Zref() < niveau) return TexteAvecRefs(v);
        // Pushes the values held by v so that they are checked in turn.
        v->EmpilerContenu(pile);
    }
    return {};
}

// Every value reachable from `racine` is at least at `niveau`.
void VerifierAccessibles(Alo* racine, int16_t niveau) { EXPECT_EQ(PremierFautif(racine, niveau), ""); }

TEST_F(Purge, LesValeursGardeesRestentValidesAvecToutCeQuEllesTiennent) {
    // Three ways to keep a value: a symbol property (permanent), RendreDurableT, and SetZref on an
    // object (reasoning level).
    symbole* porteurP = Symbole("porteur_de_la_purge");
    put_prop(porteurP, Structure("permanente"), sym::valeur);
    liste* racineP = static_cast<liste*>(get_prop(porteurP, sym::valeur));

    liste* racineT = Structure("durable T");
    RendreDurableT(racineT);
    // Stored later by destructive setters into the durable structure.
    ModifierPremier(racineT, Liste1(Chaine("rangee par ModifierPremier")));
    Concatener(racineT, Liste1(Chaine("rangee par Concatener")));
    // Troisieme is the object that Structure placed third, so the new list is stored in a durable
    // object after it was raised.
    put_prop(Troisieme(racineT), Liste1(Decimal(9.5L)), sym::valeur);

    objet* raisonnement = NouvelObjet();
    raisonnement->SetZref(kZrefRaisonnement);
    put_prop(raisonnement, Liste1(Chaine("rangee au niveau du raisonnement")), sym::valeur);

    liste* racineD = Structure("durable D");
    // A thousand lists of a string and a decimal, held by nothing, for the purge to reclaim.
    for (int i = 0; i < 1000; ++i) Liste2(Chaine("perdue"), Decimal(i + 0.5L));

    const std::string texteP = Texte(racineP);
    const std::string texteT = Texte(racineT);
    const std::string texteR = Texte(raisonnement);
    // racineD is never raised and is not checked after the purge.
    EXPECT_EQ(racineD->Zref(), 0);

    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(racineP), texteP);
    EXPECT_EQ(Texte(racineT), texteT);
    EXPECT_EQ(Texte(raisonnement), texteR);
    VerifierAccessibles(racineP, kZrefPermanent);
    VerifierAccessibles(racineT, kZrefDurableT);
    VerifierAccessibles(raisonnement, kZrefRaisonnement);
    const Magasin& m = LeMagasin();
    // After LibererTout no string or list cell stays in reserve and no list cell is free, unlike
    // LibererAlos in LesValeursRecupereesSontReutilisees, which keeps reclaimed strings in
    // reserve.
    EXPECT_EQ(m.chaines.EnReserve(), 0);
    EXPECT_EQ(m.listes.Libres(), 0);
    EXPECT_EQ(m.listes.EnReserve(), 0);

    // A purge at the reasoning level must still spare the permanent structure.
    LibererTout(kZrefRaisonnement);
    EXPECT_EQ(Texte(racineP), texteP);
    VerifierAccessibles(racineP, kZrefPermanent);
}

// Every operation that stores a value into an existing one, applied to a
// container raised to a durable level: what it stores must be raised with
// it, or the purge reclaims a value the container still holds.
struct CasRangement {
    // Case name, printed by PrintTo and used in the generated test name.
    const char* nom;
    // Builds a container at the level, stores fresh values into it, and
    // answers the value whose whole content must survive the purge.
    Alo* (*ranger)(int16_t niveau);
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CasRangement& cas, std::ostream* os) { *os << cas.nom; }

template <class T>
T* AuNiveau(T* x, int16_t niveau) {
    EleverNiveau(x, niveau);
    return x;
}

// A value of fresh counted and durable (D) parts: a purge at 30000 reclaims
// all of them.
liste* Frais(std::string_view nom) { return Liste2(Chaine(nom), Decimal(0.5L)); }

symbole* S(std::string_view nom) { return Symbole(nom); }

// Gives a fresh value for the symbol "remplacee", so each visit stores a counted value into the
// raised container; any other element gets a default Visite.
Visite RemplacerParUnFrais(void*, Alo* e) {
    if (e == Symbole("remplacee")) return {true, true, Frais("remplacement")};
    return {};
}

bool AvantSelonLeTexte(void*, const Alo* a, const Alo* b) { return Inf(a, b); }

// Each entry raises its container first and only then stores fresh values, so the operation itself
// must raise what it stores.
const CasRangement kRangements[] = {
    {"ModifierPremier",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste2(S("a"), S("b")), n);
         ModifierPremier(l, Frais("premier"));
         return l;
     }},
    {"ModifierReste",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste1(S("a")), n);
         ModifierReste(l, Frais("reste"));
         return l;
     }},
    {"ModifierNieme",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste1(S("a")), n);
         ModifierNieme(l, 3, Frais("nieme"));
         return l;
     }},
    {"AjouterEnFin",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste1(S("a")), n);
         return AjouterEnFin(l, Frais("fin"));
     }},
    {"Concatener", [](int16_t n) -> Alo* { return Concatener(AuNiveau(Liste1(S("a")), n), Frais("suite")); }},
    {"InsererEnPosition",
     [](int16_t n) -> Alo* { return InsererEnPosition(AuNiveau(Liste2(S("a"), S("b")), n), 1, Frais("inseree")); }},
    {"SupprimerEnPosition",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste3(S("a"), S("b"), Frais("gardee")), n);
         // The fresh value is already in the list when it is raised; the result after removing
         // position 1 must still hold it.
         return SupprimerEnPosition(l, 1);
     }},
    {"SupprimerPointeur",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste3(S("a"), S("b"), Frais("gardee")), n);
         return SupprimerPointeur(l, S("b"));
     }},
    // The counted cell of "z" ends up after the durable cells.
    {"Trier",
     [](int16_t n) -> Alo* {
         liste* l = Cons(Chaine("z"), AuNiveau(Liste2(Chaine("a"), Chaine("b")), n));
         return Trier(l, AvantSelonLeTexte, nullptr);
     }},
    {"TrierSiBesoin",
     [](int16_t n) -> Alo* { return TrierSiBesoin(Cons(Chaine("z"), AuNiveau(Liste2(Chaine("a"), Chaine("b")), n))); }},
    {"Inverser", [](int16_t n) -> Alo* { return Inverser(Cons(Chaine("z"), AuNiveau(Liste2(S("a"), S("b")), n))); }},
    {"InstancierUneListe",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste2(S("?x"), Liste1(S("?x"))), n);
         l->Instancier(Liste1(Liste2(S("?x"), Frais("instance"))));
         return l;
     }},
    {"Parcourir",
     [](int16_t n) -> Alo* {
         liste* l = AuNiveau(Liste2(S("a"), S("remplacee")), n);
         int32_t compteur = 0;
         Parcourir(l, nullptr, compteur, RemplacerParUnFrais);
         return l;
     }},
    {"ParcourirProfond",
     [](int16_t n) -> Alo* {
         objet* o = NouvelObjet();
         put_prop(o, Liste1(S("remplacee")), sym::valeur);
         // The deep walk must reach "remplacee" both inside a nested list and inside a property of
         // the object.
         liste* l = AuNiveau(Liste2(Liste1(S("remplacee")), o), n);
         int32_t compteur = 0;
         ParcourirProfond(l, nullptr, compteur, RemplacerParUnFrais);
         return l;
     }},
    {"put_prop",
     [](int16_t n) -> Alo* {
         objet* o = AuNiveau(NouvelObjet(), n);
         put_prop(o, Frais("nouvelle"), sym::valeur);
         // Replacing the value of the same name must raise the replacement too.
         put_prop(o, Frais("remplacante"), sym::valeur);
         return o;
     }},
    {"put_prop_ctxt",
     [](int16_t n) -> Alo* {
         objet* o = AuNiveau(NouvelObjet(), n);
         put_prop_ctxt(o, Frais("dans le contexte"), sym::contenu, sym::valeur);
         return o;
     }},
    {"transfererProprietes",
     [](int16_t n) -> Alo* {
         objet* source = NouvelObjet();
         put_prop(source, Frais("transferee"), sym::valeur);
         objet* cible = AuNiveau(NouvelObjet(), n);
         transfererProprietes(source, cible, nullptr);
         return cible;
     }},
    {"transfererProprietesEnCopiant",
     [](int16_t n) -> Alo* {
         objet* source = NouvelObjet();
         put_prop(source, Liste1(Frais("copiee")), sym::valeur);
         objet* cible = AuNiveau(NouvelObjet(), n);
         transfererProprietesEnCopiant(source, cible, nullptr);
         return cible;
     }},
    {"InstancierUnObjet",
     [](int16_t n) -> Alo* {
         objet* o = NouvelObjet();
         put_prop(o, S("?x"), sym::valeur);
         AuNiveau(o, n);
         // Instantiation after raising stores a fresh list that holds a decimal.
         o->Instancier(Liste1(Liste2(S("?x"), Liste2(S("s"), Decimal(2.5L)))));
         return o;
     }},
    // A symbol is permanent: the object set as its properties becomes so.
    {"SetProprietes",
     [](int16_t) -> Alo* {
         objet* o = NouvelObjet();
         put_prop(o, Frais("propriete"), sym::valeur);
         symbole* porteur = S("porteur_de_SetProprietes");
         SetProprietes(porteur, o);
         return porteur->Proprietes();
     }},
};

class RangementDansUnConteneurDurable : public test::TestNoyauCompte,
                                        public testing::WithParamInterface<std::tuple<CasRangement, int16_t>> {};

TEST_P(RangementDansUnConteneurDurable, SurvitALaPurge) {
    // Each parameter is a case paired with the level it is raised to.
    const auto [cas, niveau] = GetParam();
    Alo* conteneur = cas.ranger(niveau);
    // Checked before the purge: a value left below the container's level
    // would be reclaimed under it.
    ASSERT_EQ(PremierFautif(conteneur, niveau), "");
    const std::string avant = Texte(conteneur);
    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(conteneur), avant);
    VerifierAccessibles(conteneur, niveau);
}

// Test names join the case name with _P for kZrefPermanent and _T for kZrefDurableT, such as
// put_prop_T.
INSTANTIATE_TEST_SUITE_P(Cas, RangementDansUnConteneurDurable,
                         testing::Combine(testing::ValuesIn(kRangements), testing::Values(kZrefDurableT, kZrefPermanent)),
                         [](const auto& cas) {
                             const int16_t niveau = std::get<1>(cas.param);
                             return std::string(std::get<0>(cas.param).nom) +
                                    (niveau == kZrefPermanent ? "_P" : "_T");
                         });

TEST_F(Purge, LesValeursRecupereesSontReutilisees) {
    // Starts from a purge so that the reserve counts below begin from a known state.
    LibererTout(kZrefDurable);
    const Magasin& m = LeMagasin();
    const int64_t chainesAvant = m.chaines.EnService();
    for (int i = 0; i < 100; ++i) Chaine("temporaire");
    EXPECT_EQ(m.chaines.EnService(), chainesAvant + 100);
    // Purges only the string pool; the 100 reclaimed strings go to its reserve instead of being
    // released.
    LibererAlos(SortePurgee::chaines, kZrefDurable);
    EXPECT_EQ(m.chaines.EnService(), chainesAvant);
    EXPECT_EQ(m.chaines.EnReserve(), 100);
    // Takes one string from the reserve (100 to 99); it comes back with the new text and at level
    // kZrefDurable.
    chaine* reprise = Chaine("reprise");
    EXPECT_EQ(m.chaines.EnReserve(), 99);
    EXPECT_EQ(reprise->texte, "reprise");
    EXPECT_EQ(reprise->Zref(), kZrefDurable);
    // A full purge empties the string reserve again.
    LibererTout(kZrefDurable);
    EXPECT_EQ(m.chaines.EnReserve(), 0);
}

TEST_F(Purge, LesCellulesPreAlloueesServentAvantLesNouvelles) {
    LibererTout(kZrefDurable);
    ReserveListes& listes = LeMagasin().listes;
    // Fills the list reserve with 10 cells; Liste2 then takes two of them, leaving 8.
    PreAllouerListes(10);
    EXPECT_EQ(listes.EnReserve(), 10);
    liste* l = Liste2(sym::vrai, sym::faux);
    EXPECT_EQ(listes.EnReserve(), 8);
    EXPECT_EQ(Texte(l), "(vrai faux)");
    LibererTout(kZrefDurable);
    EXPECT_EQ(listes.EnReserve(), 0);
}

TEST_F(Purge, RapportMemoire) {
    const std::string rapport = RapportMemoire();
    // The report starts with "MemAlloc: " and spans several \r\n-separated lines.
    EXPECT_EQ(rapport.rfind("MemAlloc: ", 0), 0u);
    EXPECT_NE(rapport.find(" Ent="), std::string::npos);
    EXPECT_NE(rapport.find(" E0=0 E1=0 E2=0 En=0\r\nMemAlloc: "), std::string::npos);
    EXPECT_NE(rapport.find(" ExpAlg=0 Bte=0"), std::string::npos);
    // Resets the baseline that RapportDifferencesMemoire compares against.
    EXPECT_EQ(RazMemoire(), "RAZ m\xE9moire");
    for (int i = 0; i < 1500; ++i) Chaine("compte");
    const std::string difference = RapportDifferencesMemoire();
    EXPECT_EQ(difference.rfind("MemDiff: ", 0), 0u);
    // 1500 new strings show as "Ch=1 500", with the thousands grouped by a space, and making
    // strings uses no list cells (Li=0).
    EXPECT_NE(difference.find(" Ch=1 500 "), std::string::npos) << difference;
    EXPECT_NE(difference.find(" Li=0 "), std::string::npos) << difference;
}

}  // namespace
}  // namespace quorvin
