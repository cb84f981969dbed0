/*
 * Maps each diagnostic to its language key by its index in the enumeration. It builds the text by
 * putting the value into the language template.
 */
#include "algebra/classification/DiagnosticsProbleme.h"

#include "core/Base.h"

namespace quorvin {

std::string_view CleDiagnostic(DiagnosticProbleme d) { return kClesDiagnostics[static_cast<std::size_t>(d)]; }

std::string VerdictProbleme::Texte() const {
    return Accepte() ? std::string() : FormaterDiagnostic(TexteLangue(CleDiagnostic(diagnostic)), valeur);
}

std::string FormaterDiagnostic(std::string_view modele, std::string_view valeur) {
    std::string texte;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '^') {
            texte += modele[i];
            continue;
        }
        // "Max ^1" with "4" gives "Max 4". "^2", or a "^" at the very end, leaves nothing.
        if (i + 1 < modele.size() && modele[i + 1] == '1') texte += valeur;
        ++i;
    }
    return texte;
}

}  // namespace quorvin
