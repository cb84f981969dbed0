/*
 * Tests the dialog functions against the scripted responder. Each function builds a Message from a
 * buttons text, a title and an optional input. The responder records the Message and answers from
 * its queue, or else with the default button. The fixture defines the captions of the button and
 * title keys. Dernier and Boutons read the last message shown. The results use OK=1, Annuler=2,
 * Oui=6 and Non=7, as the expected strings show.
 */
#include <gtest/gtest.h>

#include "app/Dialogues.h"
#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::RepondeurScripte;

class Dialogues : public testing::Test {
protected:
    void SetUp() override {
        test::NoyauPret();
        test::EtatDeDepart();
        // Captions are looked up by these keys; setting them here keeps the expected strings
        // independent of any language file.
        for (auto [cle, texte] : {std::pair{"attention", "Attention"},
                                  {"question", "Question"},
                                  {"ok", "OK"},
                                  {"oui", "Oui"},
                                  {"non", "Non"},
                                  {"annuler", "Annuler"}})
            DefinirTexte(Symbole(cle), texte);
    }

    const Message& Dernier() const { return repondeur.messages.Vues().back(); }

    // The captions of the buttons shown, joined by "|".
    std::string Boutons() const {
        std::string r;
        for (const BoutonMessage& b : Dernier().boutons)
            r += (r.empty() ? "" : "|") + b.legende + "=" + std::to_string(b.resultat);
        return r;
    }

    RepondeurScripte repondeur;
};

// boutons and defaut are the buttons text passed in; attendu is the Boutons() string and
// resultatDefaut the default button's result.
struct CasBoutons {
    const char* nom;
    const char* boutons;
    const char* defaut;
    const char* attendu;
    int resultatDefaut;
};

class BoutonsMontres : public Dialogues, public testing::WithParamInterface<CasBoutons> {};

TEST_P(BoutonsMontres, SelonLeTexteDesBoutons) {
    const CasBoutons& cas = GetParam();
    const ReponseMessage r = Montrer({.boutonDefaut = cas.defaut, .boutons = cas.boutons, .message = "m"});
    EXPECT_EQ(Boutons(), cas.attendu);
    EXPECT_EQ(Dernier().resultatDefaut, cas.resultatDefaut);
    EXPECT_EQ(r.resultat, cas.resultatDefaut);
}

// Buttons always appear in the order OK, Oui, Non, Annuler, whatever the written order, and names
// ignore case. "esc" stands for Annuler. A default naming an absent button falls to the first one
// shown: in defautAbsent, Oui gives 6. With no button at all, the default result is Annuler, 2.
INSTANTIATE_TEST_SUITE_P(
    Cas, BoutonsMontres,
    testing::Values(CasBoutons{"ok", "ok", "ok", "OK=1", 1}, CasBoutons{"okEsc", "ok-esc", "ok", "OK=1|Annuler=2", 1},
                    CasBoutons{"ouiNon", "oui-non", "non", "Oui=6|Non=7", 7},
                    CasBoutons{"ouiNonEsc", "oui-non-esc", "oui", "Oui=6|Non=7|Annuler=2", 6},
                    CasBoutons{"tousEnDesordre", "esc-non-oui-ok", "esc", "OK=1|Oui=6|Non=7|Annuler=2", 2},
                    CasBoutons{"defautAbsent", "oui-non", "ok", "Oui=6|Non=7", 6},
                    CasBoutons{"majuscules", "OUI-NON", "NON", "Oui=6|Non=7", 7}, CasBoutons{"aucun", "", "ok", "", 2}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Dialogues, MontrerTransmetToutEtRendLaSaisie) {
    // The queued answer replaces the default; its input text and choice index come back in the
    // result.
    repondeur.messages.Ajouter({kResultatOk, std::string("tapé"_cp), 1});
    const ReponseMessage r = Montrer({.couleur = 0x00FF0000u,
                                      .titre = "Titre",
                                      .texteSaisie = "initial",
                                      .avecSaisie = true,
                                      .legendeOui = "Oui !",
                                      .boutons = "oui-ok",
                                      .message = "ligne 1\rligne 2",
                                      .choix = {"a", "b"}});
    EXPECT_EQ(r.resultat, kResultatOk);
    EXPECT_EQ(r.saisie, "tap\xE9");
    EXPECT_EQ(r.choix, 1);
    EXPECT_EQ(Dernier().couleur, 0x00FF0000u);
    EXPECT_EQ(Dernier().titre, "Titre");
    EXPECT_EQ(Dernier().texte, "ligne 1\rligne 2");
    EXPECT_EQ(Dernier().saisie, "initial");
    EXPECT_EQ(Dernier().choix, (std::vector<std::string>{"a", "b"}));
    // legendeOui replaces only the Oui caption, and the buttons keep their fixed order.
    EXPECT_EQ(Boutons(), "OK=1|Oui !=6");
}

// DialogueOuvert is true only while the responder shows a message, as recorded by Montrer.
TEST_F(Dialogues, LeDrapeauDeDialogueOuvert) {
    EXPECT_FALSE(DialogueOuvert());
    Information("x");
    EXPECT_EQ(repondeur.OuvertPendantMessages(), std::vector<bool>{true});
    EXPECT_FALSE(DialogueOuvert());
}

// Information has no title, input or colour; Attention adds the Attention title.
TEST_F(Dialogues, InformationEtAttention) {
    Information("info");
    EXPECT_EQ(Dernier().titre, "");
    EXPECT_EQ(Dernier().texte, "info");
    EXPECT_EQ(Boutons(), "OK=1");
    EXPECT_FALSE(Dernier().saisie.has_value());
    EXPECT_FALSE(Dernier().couleur.has_value());
    Attention("prudence");
    EXPECT_EQ(Dernier().titre, "Attention");
    EXPECT_EQ(Dernier().texte, "prudence");
    EXPECT_EQ(Boutons(), "OK=1");
}

TEST_F(Dialogues, QuestionOuiNon) {
    // Two answers are queued, Oui then Non; the third call finds the queue empty and gets the
    // default button, Non.
    repondeur.messages.Ajouter({kResultatOui});
    repondeur.messages.Ajouter({kResultatNon});
    EXPECT_TRUE(QuestionOuiNon("Continuer ?", "non"));
    EXPECT_EQ(Dernier().titre, "Question");
    EXPECT_EQ(Boutons(), "Oui=6|Non=7");
    EXPECT_EQ(Dernier().resultatDefaut, kResultatNon);
    EXPECT_FALSE(QuestionOuiNon("Continuer ?", "oui"));
    EXPECT_FALSE(QuestionOuiNon("Continuer ?", "non"));  // the default button, Non
}

// A leading byte 181 is stripped from the text and leaves the message without a title.
TEST_F(Dialogues, QuestionsSansTitreAvecLeCaractere181) {
    QuestionOuiNon("\xB5Sans titre", "oui");
    EXPECT_EQ(Dernier().titre, "");
    EXPECT_EQ(Dernier().texte, "Sans titre");
    repondeur.messages.Ajouter({kResultatAnnuler});
    EXPECT_EQ(QuestionOuiNonAnnuler("\xB5Trois choix", "oui"), kResultatAnnuler);
    EXPECT_EQ(Dernier().titre, "");
    EXPECT_EQ(Dernier().texte, "Trois choix");
    EXPECT_EQ(Boutons(), "Oui=6|Non=7|Annuler=2");
}

TEST_F(Dialogues, QuestionOuiNonAnnulerRendLeResultat) {
    for (const int resultat : {kResultatOui, kResultatNon, kResultatAnnuler}) {
        repondeur.messages.Ajouter({resultat});
        EXPECT_EQ(QuestionOuiNonAnnuler("Enregistrer ?", "oui"), resultat);
        EXPECT_EQ(Dernier().titre, "Question");
    }
}

// The variable is replaced only when OK is answered; after Annuler it keeps the earlier text.
TEST_F(Dialogues, Saisir) {
    std::string texte = "avant";
    repondeur.messages.Ajouter({kResultatOk, "apr\xE8s"});
    EXPECT_TRUE(Saisir("Nom", "Quel nom ?", texte));
    EXPECT_EQ(texte, "apr\xE8s");
    EXPECT_EQ(Dernier().titre, "Nom");
    EXPECT_EQ(Dernier().saisie, "avant");
    EXPECT_EQ(Boutons(), "OK=1|Annuler=2");
    repondeur.messages.Ajouter({kResultatAnnuler, "ignor\xE9"});
    EXPECT_FALSE(Saisir("Nom", "Quel nom ?", texte));
    EXPECT_EQ(texte, "apr\xE8s");
}

// 0x10 repeated is silent. 0x30 shares the bit 0x10 with the first call and is not shown either.
// 0x40 is a new bit and is shown.
TEST_F(Dialogues, AttentionUneFoisParBit) {
    AttentionUneFois("image absente", 0x10);
    AttentionUneFois("image absente", 0x10);
    AttentionUneFois("autre", 0x30);
    AttentionUneFois("troisieme", 0x40);
    ASSERT_EQ(repondeur.messages.Vues().size(), 2u);
    EXPECT_EQ(repondeur.messages.Vues()[0].texte, "image absente");
    EXPECT_EQ(repondeur.messages.Vues()[0].titre, "Attention");
    EXPECT_EQ(repondeur.messages.Vues()[1].texte, "troisieme");
}

// SaisieTexte passes the current text and returns the whole answer; SaisieSimple starts empty and
// returns the typed text even when ok is false.
TEST_F(Dialogues, SaisieTexteEtSimple) {
    repondeur.saisies.Ajouter({"nouveau", true});
    const ReponseSaisie r = SaisieTexte("Titre", "ancien");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.texte, "nouveau");
    EXPECT_EQ(repondeur.saisies.Vues()[0].texte, "ancien");
    EXPECT_FALSE(repondeur.saisies.Vues()[0].simple);
    repondeur.saisies.Ajouter({"tap\xE9 quand m\xEAme", false});
    EXPECT_EQ(SaisieSimple("Simple"), "tap\xE9 quand m\xEAme");
    EXPECT_TRUE(repondeur.saisies.Vues()[1].simple);
    EXPECT_EQ(repondeur.saisies.Vues()[1].texte, "");
}

TEST_F(Dialogues, Chercher) {
    repondeur.recherches.Ajouter(std::size_t{2});
    EXPECT_EQ(Chercher("Trouver", {"b", "a", "c"}), std::optional<std::size_t>(2));
    // The queue is empty by then, so the second search gets the default, no choice.
    EXPECT_EQ(Chercher("Trouver", {"b"}), std::nullopt);
    EXPECT_EQ(repondeur.recherches.Vues()[0].elements, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(Dialogues, LesMessagesDuNoyauPassentParLesFenetres) {
    // The interlocutor found here is put back at the end.
    Temporaire interlocuteur(servicesProgramme.interlocuteur, servicesProgramme.interlocuteur);
    // InitialiserDialogues sends the kernel's messages through these dialogs: Avertir shows with
    // the Attention title, Informer with none.
    InitialiserDialogues();
    Avertir("avertissement du noyau");
    servicesProgramme.interlocuteur->Informer("information du noyau");
    ASSERT_EQ(repondeur.messages.Vues().size(), 2u);
    EXPECT_EQ(repondeur.messages.Vues()[0].titre, "Attention");
    EXPECT_EQ(repondeur.messages.Vues()[0].texte, "avertissement du noyau");
    EXPECT_EQ(repondeur.messages.Vues()[1].titre, "");
    EXPECT_EQ(repondeur.messages.Vues()[1].texte, "information du noyau");
}

}  // namespace
}  // namespace quorvin
