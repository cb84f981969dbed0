/*
 * Tests the core's error, language-text and trace services. LeverErreur and LeverErreurAvec throw
 * erreur_gene. They show a warning only while error display is switched on, and they go through
 * the reader's error channel while one is installed. Temporaire swaps a global
 * (canalErreursLecture or a servicesProgramme field) for one scope, so each test puts back what it
 * changes. The other tests cover how missing services are named, how # placeholders in traces are
 * filled, which traced lines reach the output, and how fatal errors print their message and end
 * the process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/ServicesExpressions.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "tests/support/InterlocuteurEnregistreur.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Erreurs = test::TestNoyauCompte;
using Message = test::InterlocuteurEnregistreur::Message;

TEST_F(Erreurs, LeverErreurMontreLErreurSeulementQuandOnLeDemande) {
    test::InterlocuteurEnregistreur messages;
    EXPECT_THROW(LeverErreur("silencieuse"), erreur_gene);
    EXPECT_TRUE(messages.Messages().empty());
    // Each toggle emits its own notice, so two toggles around one shown error give three messages
    // in all, while the silent error before them added none.
    BasculerAffichageErreurs();
    EXPECT_THROW(LeverErreur("montree"), erreur_gene);
    BasculerAffichageErreurs();
    ASSERT_EQ(messages.Messages().size(), 3u);
    EXPECT_EQ(messages.Messages()[0].texte, "On montre les erreurs");
    EXPECT_EQ(messages.Messages()[1].sorte, Message::Sorte::avertissement);
    EXPECT_EQ(messages.Messages()[1].texte, "ERREUR, montree");
    EXPECT_EQ(messages.Messages()[2].texte, "On ne montre plus les erreurs");
    EXPECT_FALSE(AffichageErreurs());
}

TEST_F(Erreurs, LeverErreurAvecAjouteLeTexteDeLaValeur) {
    try {
        // The value's text follows " : ", and the string inside the list prints without quotes,
        // giving (vrai t).
        LeverErreurAvec("mauvaise valeur", Liste2(sym::vrai, Chaine("t")));
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "mauvaise valeur : (vrai t)");
        EXPECT_STREQ(e.what(), "mauvaise valeur : (vrai t)");
    }
}

class CanalEssai final : public CanalErreursLecture {
public:
    // Throwing here takes the place of the normal throw, so the message gains this channel's
    // position prefix, as the next test expects.
    void Signaler(std::string message) override { throw erreur_gene("ligne 3 : " + message); }
};

TEST_F(Erreurs, PendantUneLectureLesErreursPassentParLeCanalDuLecteur) {
    CanalEssai canal;
    // The channel is installed only while lecture lives and is restored when the test body ends.
    Temporaire lecture(canalErreursLecture, &canal);
    try {
        LeverErreurAvec("symbole attendu", Chaine("x"));
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "ligne 3 : symbole attendu : x");
    }
}

TEST_F(Erreurs, LesTextesDeLangueSontCeuxQueLeProgrammeInstalle) {
    EXPECT_EQ(TexteLangue("ErreurChargement"), "ErreurChargement");  // TexteCle, without windows
    {
        Temporaire textes(servicesProgramme.texteLangue,
                          [](std::string_view cle) { return "<" + std::string(cle) + ">"; });
        EXPECT_EQ(TexteLangue("ligne"), "<ligne>");
    }
    // A null service makes TexteLangue throw and name the missing field, instead of calling
    // through an empty function.
    Temporaire sansTextes(servicesProgramme.texteLangue, nullptr);
    try {
        TexteLangue("ligne");
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "service manquant : ServicesProgramme.texteLangue");
    }
}

TEST_F(Erreurs, LesServicesManquantsSontNommes) {
    ServicesProgramme programme;
    // Each field is checked on its own: a default ServicesProgramme lacks only texteLangue, and
    // filling it while clearing interlocuteur moves the report to that field alone. A default
    // ServicesExpressions lacks nine, and the installed servicesProgramme lacks none.
    EXPECT_EQ(ServicesManquants(programme), std::vector<std::string>{"ServicesProgramme.texteLangue"});
    programme.texteLangue = TexteCle;
    programme.interlocuteur = nullptr;
    EXPECT_EQ(ServicesManquants(programme), std::vector<std::string>{"ServicesProgramme.interlocuteur"});
    EXPECT_EQ(ServicesManquants(ServicesExpressions{}).size(), 9u);
    EXPECT_EQ(ServicesManquants(servicesProgramme), std::vector<std::string>{});
}

TEST_F(Erreurs, FormatageDesTraces) {
    // Each # takes the text of the next value in order, and a # with no value left stays as
    // written. A format with no # gets " : value" appended, and nullptr prints as ().
    EXPECT_EQ(FormaterTrace("zud, #, resultat #", sym::vrai), "zud, vrai, resultat #");
    EXPECT_EQ(FormaterTrace("eval, sans valeur", sym::faux), "eval, sans valeur : faux");
    EXPECT_EQ(FormaterTrace3("remp, e=# p=# a=#", sym::vrai, nullptr, Chaine("x")), "remp, e=vrai p=() a=x");
}

class SortieEnregistree final : public SortieTrace {
public:
    void EcrireLigne(std::string_view ligne) override { lignes.emplace_back(ligne); }
    std::vector<std::string> lignes;
};

TEST_F(Erreurs, SeulesLesLignesMarqueesDeLHeureSontTracees) {
    SortieEnregistree sortie;
    {
        Temporaire trace(servicesProgramme.sortieTrace, &sortie);
        // Resetting the clock makes the time in the kept line start near 00:00:00, which the regex
        // below relies on.
        RemettreTraceAZero();
        Tracer("zud, sans heure");
        Tracer(std::string("zud, ¤ lancement"_cp));
    }
    Tracer(std::string("zud, ¤ sans fenêtre de trace"_cp));
    // Only the line carrying the marker reaches sortie, with the marker replaced by the time. The
    // unmarked line and the line traced after the scope ends are not recorded.
    ASSERT_EQ(sortie.lignes.size(), 1u);
    EXPECT_THAT(sortie.lignes[0], testing::MatchesRegex("zud, 00:00:0[0-9],[0-9]+ lancement"));
}

TEST(ErreursFatales, MontrentLeMessagePuisArretent) {
    EXPECT_EXIT(ErreurFatale("Erreur dans les bases de connaissances"), testing::ExitedWithCode(EXIT_FAILURE),
                "Erreur dans les bases de connaissances");
}

TEST(ErreursFatales, PassentParLArretDuProgramme) {
    constexpr int kCodeArret = 7;
    // The stop runs inside the death-test child, so exit code 7 shows ErreurFatale ends through
    // servicesProgramme.arret. std::_Exit leaves at once without running exit handlers.
    Temporaire arret(servicesProgramme.arret, [] { std::_Exit(kCodeArret); });
    EXPECT_EXIT(ErreurFatale("erreur_operateur"), testing::ExitedWithCode(kCodeArret), "erreur_operateur");
}

}  // namespace
}  // namespace quorvin
