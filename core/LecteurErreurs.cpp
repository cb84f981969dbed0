// The reader's errors: the error text with its line and pointer, the
// context, and the full message of a failed reading.
#include "core/Cp1252.h"
#include "core/LecteurNotation.h"

namespace quorvin {

std::string LecteurNotation::AvecLigne(std::string message) const {
    if (depuisFichier_ && !finAtteinte_) {
        message += '\r';
        message += ligne_.substr(0, fin_);
        message += '\r';
        message.append(pos_, '-');
        message += '^';
    }
    return message;
}

void LecteurNotation::NoterContexte(std::string contexte) {
    if (contexteErreur_.empty()) contexteErreur_ = std::move(contexte);
}

void LecteurNotation::Erreur(std::string_view message) { Signaler(std::string(message)); }

void LecteurNotation::ErreurFinInattendue() {
    Erreur(depuisFichier_ ? "fin de fichier inattendue" : "expression inachevée"_cp);
}

void LecteurNotation::Signaler(std::string message) {
    texteErreur_ = AvecLigne(std::move(message));
    LeverErreur(texteErreur_);
}

std::string LecteurNotation::MessageComplet(const erreur_gene& e) {
    // An error raised without the channel gets its line here.
    if (e.Message() != texteErreur_) texteErreur_ = AvecLigne(e.Message());
    std::string message;
    if (nomSource_.empty()) {
        message = "Erreur : ";
    } else if (!depuisFichier_) {
        message = "Erreur en conversion d'une chaine :";
    } else {
        message = TexteLangue("ErreurChargement") + " : " + nomSource_ + TexteLangue("ligne") + " " +
                  std::to_string(numeroLigne_);
    }
    message += '\r';
    message += texteErreur_;
    if (!contexteErreur_.empty()) {
        message += '\r';
        message += contexteErreur_;
    }
    return message;
}

}  // namespace quorvin
