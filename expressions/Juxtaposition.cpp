#include "expressions/Juxtaposition.h"

#include <algorithm>
#include <string_view>

#include "core/EntreesSorties.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LexiqueOperateurs.h"

namespace quorvin {

namespace {

// How far on each side of the join an operator's text is looked for.
constexpr std::size_t kPortee = 32;

bool DeMot(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// An operator's text, in the table of the printing mode, starts before the
// join and ends after it.
bool MotAuJoint(std::string_view avant, std::string_view suite) {
    const std::size_t bord = std::min(avant.size(), kPortee);
    std::string joint(avant.substr(avant.size() - bord));
    joint += suite.substr(0, kPortee);
    Temporaire mode(modeEchange, impressionEchange);
    for (std::size_t p = 0; p < bord; ++p) {
        const EntreeLexique* e = ChercherOperateurLu(joint, p);
        if (e != nullptr && p + e->texte.size() > bord) return true;
    }
    return false;
}

}  // namespace

std::string Juxtaposer(const std::string& avant, std::string& suite) {
    if (avant.ends_with('"') && suite.starts_with('"')) {
        suite = "[" + suite + "]";
        return {};
    }
    const bool lettres = !avant.empty() && !suite.empty() && DeMot(avant.back()) && DeMot(suite.front());
    return lettres && MotAuJoint(avant, suite) ? " " : "";
}

}  // namespace quorvin
