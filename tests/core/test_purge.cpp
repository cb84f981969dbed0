#include <gtest/gtest.h>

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
    objet* o = NouvelObjet();
    put_prop(o, Chaine(std::string(nom) + " dans un objet"), sym::valeur);
    put_prop(o, Liste2(Decimal(0.25L), Date(14, 7, 2005)), sym::contenu);
    return Liste4(Chaine(nom), Liste2(Moment(12, 30, 15), Decimal(-7.5L)), o, Entier(42));
}

// Every value reachable from `racine` is at least at `niveau`.
void VerifierAccessibles(Alo* racine, int16_t niveau) {
    std::vector<Alo*> pile{racine};
    std::unordered_set<const Alo*> vus;
    while (!pile.empty()) {
        Alo* v = pile.back();
        pile.pop_back();
        if (v == nullptr || !vus.insert(v).second) continue;
        EXPECT_GE(v->Zref(), niveau) << Texte(v);
        if (EstListe(v)) {
            EXPECT_NE(Premier(v), sym::ListeEnReserve);
        }
        v->EmpilerContenu(pile);
    }
}

TEST_F(Purge, LesValeursGardeesRestentValidesAvecToutCeQuEllesTiennent) {
    symbole* porteurP = Symbole("porteur_de_la_purge");
    put_prop(porteurP, Structure("permanente"), sym::valeur);
    liste* racineP = static_cast<liste*>(get_prop(porteurP, sym::valeur));

    liste* racineT = Structure("durable T");
    RendreDurableT(racineT);
    // Stored later by destructive setters into the durable structure.
    ModifierPremier(racineT, Liste1(Chaine("rangee par ModifierPremier")));
    Concatener(racineT, Liste1(Chaine("rangee par Concatener")));
    put_prop(Troisieme(racineT), Liste1(Decimal(9.5L)), sym::valeur);

    objet* raisonnement = NouvelObjet();
    raisonnement->SetZref(kZrefRaisonnement);
    put_prop(raisonnement, Liste1(Chaine("rangee au niveau du raisonnement")), sym::valeur);

    liste* racineD = Structure("durable D");
    for (int i = 0; i < 1000; ++i) Liste2(Chaine("perdue"), Decimal(i + 0.5L));

    const std::string texteP = Texte(racineP);
    const std::string texteT = Texte(racineT);
    const std::string texteR = Texte(raisonnement);
    EXPECT_EQ(racineD->Zref(), 0);

    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(racineP), texteP);
    EXPECT_EQ(Texte(racineT), texteT);
    EXPECT_EQ(Texte(raisonnement), texteR);
    VerifierAccessibles(racineP, kZrefPermanent);
    VerifierAccessibles(racineT, kZrefDurableT);
    VerifierAccessibles(raisonnement, kZrefRaisonnement);
    const Magasin& m = LeMagasin();
    EXPECT_EQ(m.chaines.EnReserve(), 0);
    EXPECT_EQ(m.listes.Libres(), 0);
    EXPECT_EQ(m.listes.EnReserve(), 0);

    LibererTout(kZrefRaisonnement);
    EXPECT_EQ(Texte(racineP), texteP);
    VerifierAccessibles(racineP, kZrefPermanent);
}

TEST_F(Purge, LesValeursRecupereesSontReutilisees) {
    LibererTout(kZrefDurable);
    const Magasin& m = LeMagasin();
    const int64_t chainesAvant = m.chaines.EnService();
    for (int i = 0; i < 100; ++i) Chaine("temporaire");
    EXPECT_EQ(m.chaines.EnService(), chainesAvant + 100);
    LibererAlos(SortePurgee::chaines, kZrefDurable);
    EXPECT_EQ(m.chaines.EnService(), chainesAvant);
    EXPECT_EQ(m.chaines.EnReserve(), 100);
    chaine* reprise = Chaine("reprise");
    EXPECT_EQ(m.chaines.EnReserve(), 99);
    EXPECT_EQ(reprise->texte, "reprise");
    EXPECT_EQ(reprise->Zref(), kZrefDurable);
    LibererTout(kZrefDurable);
    EXPECT_EQ(m.chaines.EnReserve(), 0);
}

TEST_F(Purge, LesCellulesPreAlloueesServentAvantLesNouvelles) {
    LibererTout(kZrefDurable);
    ReserveListes& listes = LeMagasin().listes;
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
    EXPECT_EQ(rapport.rfind("MemAlloc: ", 0), 0u);
    EXPECT_NE(rapport.find(" Ent="), std::string::npos);
    EXPECT_NE(rapport.find(" E0=0 E1=0 E2=0 En=0\r\nMemAlloc: "), std::string::npos);
    EXPECT_NE(rapport.find(" ExpAlg=0 Bte=0"), std::string::npos);
    EXPECT_EQ(RazMemoire(), "RAZ m\xE9moire");
    for (int i = 0; i < 1500; ++i) Chaine("compte");
    const std::string difference = RapportDifferencesMemoire();
    EXPECT_EQ(difference.rfind("MemDiff: ", 0), 0u);
    EXPECT_NE(difference.find(" Ch=1 500 "), std::string::npos) << difference;
    EXPECT_NE(difference.find(" Li=0 "), std::string::npos) << difference;
}

}  // namespace
}  // namespace quorvin
