// The program's dialog boxes: the message window `TFicheDialogues` through
// `Montrer` and its wrappers, the input window `TFicheSaisie` and the
// pick-list window `TFicheChercher`. Each asks the installed responder
// (Repondeur.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Repondeur.h"

namespace quorvin {

// What `Montrer` is asked: the buttons text holds any of the words "ok",
// "oui", "non", "esc"; the default button is one of them; the two captions,
// when given, replace those of Oui and Non.
struct DemandeMessage {
    std::optional<uint32_t> couleur{};
    std::string titre{};
    std::string texteSaisie{};
    bool avecSaisie = false;
    std::string boutonDefaut = "ok";
    std::string legendeOui{};
    std::string legendeNon{};
    std::string boutons = "ok";
    std::string message{};
    std::vector<std::string> choix{};
};

// Shows the message window modally and answers its result, with the input
// field's final text and the chosen entry of the choice list.
ReponseMessage Montrer(const DemandeMessage& demande);
// Whether the message window is being shown.
bool DialogueOuvert();

void Information(std::string_view message);
// Titled with the text of "attention".
void Attention(std::string_view message);
// Titled with the text of "question", unless the message starts with the
// character 181 ("µ"), which is then removed and no title shown. True when
// the answer is Oui.
bool QuestionOuiNon(std::string_view message, std::string_view boutonDefaut);
// As QuestionOuiNon, with Annuler: answers kResultatOui, kResultatNon or
// kResultatAnnuler.
int QuestionOuiNonAnnuler(std::string_view message, std::string_view boutonDefaut);
// The input field with `texte`, OK and Annuler; true on OK, `texte` then
// holding what was typed.
bool Saisir(std::string_view titre, std::string_view message, std::string& texte);
// Attention, shown only when none of `bits` was shown before in this run.
void AttentionUneFois(std::string_view message, uint32_t bits);

// The input window with `texte`, OK and Annuler.
ReponseSaisie SaisieTexte(std::string_view titre, std::string_view texte);
// The input window with an empty field; the text however it was closed.
std::string SaisieSimple(std::string_view titre);

// The pick-list window: the index in `elements` of the entry chosen.
std::optional<std::size_t> Chercher(std::string_view titre, const std::vector<std::string>& elements);

// Sends the object core's messages (warnings and plain messages) to these
// dialog boxes.
void InitialiserDialogues();

}  // namespace quorvin
