// Who answers the program's dialogs.
//
// Every message, question and choice window of the program is asked of the
// installed `Repondeur`: the program's own (RepondeurFenetres.h) builds the
// window and runs it modally; tests install one that answers from a script,
// never blocks, and keeps what each dialog showed. What a window shows is
// decided before the responder is called (captions come from the language
// texts), so both see the same thing.
#pragma once

#include <QFont>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

// The modal results of the message window's four buttons.
inline constexpr int kResultatOk = 1;
inline constexpr int kResultatAnnuler = 2;  // also Escape and the close box
inline constexpr int kResultatOui = 6;
inline constexpr int kResultatNon = 7;

enum class Bouton : uint8_t { ok, oui, non, annuler };

struct BoutonMessage {
    Bouton bouton{};
    std::string legende{};
    int resultat{};
};

// What the message window `TFicheDialogues` shows.
struct Message {
    std::optional<uint32_t> couleur{};     // 0x00BBGGRR; none: the desktop's button face
    std::string titre{};                   // empty: no title
    std::string texte{};                   // lines separated by CR
    std::optional<std::string> saisie{};   // the input field and its text, when shown
    std::vector<std::string> choix{};      // the choice list, shown when not empty
    std::vector<BoutonMessage> boutons{};  // in the order OK, Oui, Non, Annuler
    int resultatDefaut = kResultatOk;
};

struct ReponseMessage {
    int resultat = kResultatAnnuler;
    std::string saisie{};  // the input field's final text
    int choix = -1;        // the index in `choix` of the selected entry, or -1
};

// The input window `TFicheSaisie`: with OK and Annuler, or, when `simple`,
// an empty field only.
struct DemandeSaisie {
    std::string titre{};
    std::string texte{};
    bool simple = false;
};

struct ReponseSaisie {
    std::string texte{};
    bool ok = false;
};

// The pick-list window `TFicheChercher`.
struct DemandeChercher {
    std::string titre{};
    std::vector<std::string> elements{};
};

// The language choice window `TFicheChoixLangue`.
struct LangueProposee {
    std::string code{};  // two letters
    std::string nom{};   // the language's own name
};

struct DemandeLangue {
    std::string titre{};
    std::vector<LangueProposee> langues{};
    std::string cochee{};  // the code checked at opening; empty: none
};

struct ReponseLangue {
    bool applique = false;  // closed with Appliquer
    std::string code{};     // the last language clicked; empty: none
};

// The four fonts that the font window `TFichePolice` chooses.
struct PolicesChoisies {
    QFont mathEtapes{};
    QFont mathMessages{};
    QFont texte{};
    QFont interface {};
};

// The save dialog. `filtre` is a list of "label|patterns" pairs joined by
// "|", patterns separated by ";"; `extension` has no dot. The directory, the
// proposed name and the chosen path are file names in the system's encoding
// (core/FichiersOctets.h); the other fields are texts.
struct DemandeEnregistrer {
    std::string titre{};
    std::string repertoire{};
    std::string filtre{};
    std::string nom{};
    std::string extension{};
};

// The open dialog: an existing file, with the same filter form.
struct DemandeOuvrir {
    std::string titre{};
    std::string repertoire{};
    std::string filtre{};
};

class Repondeur {
public:
    virtual ~Repondeur() = default;
    virtual ReponseMessage Montrer(const Message& message) = 0;
    // The toolkit's plain message box, for the messages shown before the
    // language texts exist.
    virtual void MessageSysteme(std::string_view texte) = 0;
    virtual ReponseSaisie Saisir(const DemandeSaisie& demande) = 0;
    // The index in `elements` of the chosen entry; none when closed without.
    virtual std::optional<std::size_t> Chercher(const DemandeChercher& demande) = 0;
    virtual ReponseLangue ChoisirLangue(const DemandeLangue& demande) = 0;
    // The chosen fonts; none on Annuler.
    virtual std::optional<PolicesChoisies> ChoisirPolices(const PolicesChoisies& actuelles) = 0;
    // The chosen path; none on Annuler.
    virtual std::optional<std::string> Enregistrer(const DemandeEnregistrer& demande) = 0;
    // The chosen file; none on Annuler.
    virtual std::optional<std::string> Ouvrir(const DemandeOuvrir& demande) = 0;
    // Shows a folder in the desktop's file explorer.
    virtual void MontrerDossier(std::string_view dossier) = 0;
};

// The installed responder; the program's windows until another is installed.
Repondeur& RepondeurCourant();
// Installs `r` (null restores the windows) and answers the previous one.
Repondeur* InstallerRepondeur(Repondeur* r);

}  // namespace quorvin
