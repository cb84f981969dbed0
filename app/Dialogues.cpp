/*
 * Every message window goes through Montrer. It turns a DemandeMessage into a Message with its
 * buttons and default result and counts the window as open while the current Repondeur shows it.
 * The Repondeur is the one installed, else a RepondeurFenetres built on first use. The other
 * functions build requests for information, warnings, yes-no questions and input.
 * InitialiserDialogues makes the program's services use Attention and Information.
 */
#include "app/Dialogues.h"

#include "app/RepondeurFenetres.h"
#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/ServicesProgramme.h"

namespace quorvin {

namespace {

Repondeur* repondeur = nullptr;
int dialoguesOuverts = 0;
uint32_t avertissementsMontres = 0;

constexpr char kSansTitre = '\xB5';  // µ

struct SorteBouton {
    Bouton bouton;
    std::string_view mot;
    int resultat;
};

// The order of this table sets the order of the buttons, whatever order the buttons text names
// them in.
constexpr SorteBouton kBoutons[] = {
    {Bouton::ok, "ok", kResultatOk},
    {Bouton::oui, "oui", kResultatOui},
    {Bouton::non, "non", kResultatNon},
    {Bouton::annuler, "esc", kResultatAnnuler},
};

std::string LegendeBouton(Bouton bouton, const DemandeMessage& d) {
    switch (bouton) {
        case Bouton::ok:
            return TexteBouton("Boutonok");
        case Bouton::oui:
            return d.legendeOui.empty() ? TexteBouton("Boutonoui") : d.legendeOui;
        case Bouton::non:
            return d.legendeNon.empty() ? TexteBouton("Boutonnon") : d.legendeNon;
        case Bouton::annuler:
            return TexteBouton("Boutonannuler");
    }
    return {};
}

// What the window shows for a request: the buttons named in the buttons
// text, with their captions, and the default button's result (the first
// button's when the default one is not shown; Annuler's when none is).
Message Presenter(const DemandeMessage& d) {
    Message m{.couleur = d.couleur, .titre = d.titre, .texte = d.message, .choix = d.choix};
    if (d.avecSaisie) m.saisie = d.texteSaisie;
    const std::string boutons = EnMinuscules(d.boutons);
    const std::string defaut = EnMinuscules(d.boutonDefaut);
    m.resultatDefaut = 0;
    for (const SorteBouton& sorte : kBoutons) {
        // Words are found as substrings of the lower-case text, so "oui-non-esc" gives three
        // buttons.
        if (boutons.find(sorte.mot) == std::string::npos) continue;
        m.boutons.push_back({sorte.bouton, LegendeBouton(sorte.bouton, d), sorte.resultat});
        // The default must equal the word exactly, case aside.
        if (defaut == sorte.mot) m.resultatDefaut = sorte.resultat;
    }
    // A default of 0 means none was found. For example, buttons "oui-non" with no default give
    // Oui's result.
    if (m.resultatDefaut == 0) m.resultatDefaut = m.boutons.empty() ? kResultatAnnuler : m.boutons.front().resultat;
    return m;
}

// Title and message of a question: no title when the message starts with µ.
DemandeMessage Question(std::string_view message, std::string_view boutonDefaut, std::string_view boutons) {
    DemandeMessage d{.boutonDefaut = std::string(boutonDefaut), .boutons = std::string(boutons)};
    if (!message.empty() && message.front() == kSansTitre) {
        d.message = message.substr(1);
    } else {
        d.titre = TexteDeCle("question");
        d.message = message;
    }
    return d;
}

class InterlocuteurDialogues final : public Interlocuteur {
public:
    void Avertir(std::string_view message) override { Attention(message); }
    void Informer(std::string_view message) override { Information(message); }
};

}  // namespace

Repondeur& RepondeurCourant() {
    static RepondeurFenetres fenetres;
    return repondeur != nullptr ? *repondeur : fenetres;
}

Repondeur* InstallerRepondeur(Repondeur* r) {
    Repondeur* avant = repondeur;
    repondeur = r;
    return avant;
}

ReponseMessage Montrer(const DemandeMessage& demande) {
    const Message message = Presenter(demande);
    // The guard's destructor decrements the count, so it is restored even if the Repondeur throws.
    ++dialoguesOuverts;
    struct Fermeture {
        ~Fermeture() { --dialoguesOuverts; }
    } fermeture;
    return RepondeurCourant().Montrer(message);
}

bool DialogueOuvert() { return dialoguesOuverts > 0; }

// No buttons are named, so the Message has none and its default result is Annuler's.
void Information(std::string_view message) { Montrer({.message = std::string(message)}); }

void Attention(std::string_view message) {
    Montrer({.titre = TexteDeCle("attention"), .message = std::string(message)});
}

bool QuestionOuiNon(std::string_view message, std::string_view boutonDefaut) {
    // Any result other than Oui answers false.
    return Montrer(Question(message, boutonDefaut, "oui-non")).resultat == kResultatOui;
}

int QuestionOuiNonAnnuler(std::string_view message, std::string_view boutonDefaut) {
    return Montrer(Question(message, boutonDefaut, "oui-non-esc")).resultat;
}

bool Saisir(std::string_view titre, std::string_view message, std::string& texte) {
    const ReponseMessage r = Montrer({.titre = std::string(titre),
                                      .texteSaisie = texte,
                                      .avecSaisie = true,
                                      .boutons = "ok-esc",
                                      .message = std::string(message)});
    // The input goes back to `texte` only on OK; otherwise `texte` is unchanged.
    if (r.resultat != kResultatOk) return false;
    texte = r.saisie;
    return true;
}

void AttentionUneFois(std::string_view message, uint32_t bits) {
    // `bits` is a mask: the warning is skipped when any of its bits was already shown, and all of
    // its bits are recorded when it is shown.
    if ((avertissementsMontres & bits) != 0) return;
    avertissementsMontres |= bits;
    Attention(message);
}

ReponseSaisie SaisieTexte(std::string_view titre, std::string_view texte) {
    return RepondeurCourant().Saisir({.titre = std::string(titre), .texte = std::string(texte)});
}

std::string SaisieSimple(std::string_view titre) {
    // Only the text is answered; the rest of the answer is dropped.
    return RepondeurCourant().Saisir({.titre = std::string(titre), .simple = true}).texte;
}

std::optional<std::size_t> Chercher(std::string_view titre, const std::vector<std::string>& elements) {
    return RepondeurCourant().Chercher({.titre = std::string(titre), .elements = elements});
}

void InitialiserDialogues() {
    // The object is static, so the pointer kept in servicesProgramme stays valid for the rest of
    // the process.
    static InterlocuteurDialogues interlocuteur;
    servicesProgramme.interlocuteur = &interlocuteur;
}

}  // namespace quorvin
