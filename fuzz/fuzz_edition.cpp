// Any formula (the bytes before the first line break, read with its cursor)
// and any sequence of edit commands (the bytes after it, one command each:
// typing a key of the keyboard or a template, deleting, moving, selecting a
// place as the mouse would, pasting) never crash nor hang: a command either
// is refused with the program's error or leaves a formula without marks
// whose grouped form reads back as itself, a valid cursor, and a selection
// that designates a part of it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/CommandesEdition.h"
#include "edition/Englobante.h"
#include "edition/Insertion.h"
#include "edition/Marques.h"
#include "edition/Positions.h"
#include "edition/TexteEdition.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

constexpr std::size_t kCommandesMaximum = 64;

// What the keys, the virtual keyboard and the menus type.
const char* const kTouches[] = {
    "0", "1", "2", "7", "a", "b", "x", "y", "+", "-", "*", "/", "^", "=", "<", "<=", ">=", "<>", ",", ":",
    "(", ")", "(?)", "(\xA3)", "rac", "et", "ou", "non", "avec", "vrai", "?", "\xB2", "{@^[?]};{\xA3^[?]}",
    "{@^[2]};{\xA3^[2]}", "{[\xA3]/[?]}", "{?/?}", "{rac[\xA3]}", "\"t\"", "-->", "x^2", "2,5", "a;b",
};
const char* const kSimples[] = {"effacer", "suppr", "effacer:texte", "suppr:Fort", "droite", "gauche", "tab",
                                "tabg",    "haut",  "bas",           "debut",      "fin",    "autrement"};
const char* const kCollages[] = {"x", "2", "a+b", "-y", "3x", "x=1", "{[1]/[2]}", "x>0 et y<1", "45"};

void Chemins(Alo* e, std::vector<int32_t>& chemin, std::vector<Alo*>& selections, std::vector<Alo*>& curseurs) {
    selections.push_back(CheminEnListe(chemin));
    for (Alo* sorte : {sym::devant, sym::derriere}) curseurs.push_back(Recomposer(chemin, {sorte}));
    if (EstPlaceholder(e)) curseurs.push_back(Recomposer(chemin, {sym::dedans}));
    if (ArgumentsExp(e) == nullptr) return;
    int32_t k = 0;
    for (Alo* a = ArgumentsExp(e); EstListe(a); a = Reste(a), ++k) {
        chemin.push_back(k);
        Chemins(Premier(a), chemin, selections, curseurs);
        chemin.pop_back();
    }
}

class Lecture {
public:
    explicit Lecture(std::string_view octets) : octets_(octets) {}
    bool Reste() const { return i_ < octets_.size(); }
    std::size_t Suivant(std::size_t n) { return Reste() ? static_cast<unsigned char>(octets_[i_++]) % n : 0; }

private:
    std::string_view octets_;
    std::size_t i_ = 0;
};

// The command a byte (and those after it) stands for.
std::string Commande(Lecture& lecture, const EtatEdition& etat) {
    switch (lecture.Suivant(5)) {
        case 0: return std::string("texte:") + kTouches[lecture.Suivant(std::size(kTouches))];
        case 1: return kSimples[lecture.Suivant(std::size(kSimples))];
        case 2: return std::string("coller:") + kCollages[lecture.Suivant(std::size(kCollages))];
        default: break;
    }
    std::vector<int32_t> chemin;
    std::vector<Alo*> selections;
    std::vector<Alo*> curseurs;
    Chemins(etat.expression, chemin, selections, curseurs);
    if (lecture.Suivant(2) == 0) return "curseur:" + Texte(curseurs[lecture.Suivant(curseurs.size())]);
    // A drag from one place to another, as the mouse selects.
    Alo* debut = selections[lecture.Suivant(selections.size())];
    Alo* fin = selections[lecture.Suivant(selections.size())];
    Alo* selection = pppeConnexe(debut, fin, etat.expression);
    try {
        selection = CorrigerSelection(selection, etat.expression);
    } catch (const erreur_gene&) {
        // inside a digit: the selection command refuses it
    }
    return "selection:" + Texte(selection);
}

void Verifier(const EtatEdition& etat, const std::string& commande) {
    const std::string quoi = commande + " -> " + ExpToStrGroupe(etat.expression);
    if (ContientMarque(etat.expression)) Echouer("une marque reste", quoi);
    try {
        if (LireExp(ExpToStrGroupe(etat.expression), false) != etat.expression) Echouer("relu autrement", quoi);
    } catch (const erreur_gene& e) {
        Echouer("ne se relit pas : " + e.Message(), quoi);
    }
    if (etat.curseur != sym::rien && !CurseurValide(etat.expression, CurseurDevantLeSigne(etat.curseur)))
        Echouer("curseur incorrect " + Texte(etat.curseur), quoi);
    if (etat.selection != sym::rien && SousExpression(etat.selection, etat.expression) == Echec())
        Echouer("selection incorrecte " + Texte(etat.selection), quoi);
}

void Editer(std::string_view octets) {
    const std::size_t fin = octets.find('\n');
    EtatEdition etat{};
    try {
        etat = EtatInitial(octets.substr(0, fin));
    } catch (const erreur_gene&) {
        return;
    }
    Lecture lecture(fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1));
    for (std::size_t n = 0; n < kCommandesMaximum && lecture.Reste(); ++n) {
        const std::string commande = Commande(lecture, etat);
        try {
            etat = AppliquerCommande(etat, commande);
        } catch (const erreur_gene&) {
            continue;  // refused: the state stays as it was
        }
        Verifier(etat, commande);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    Editer(std::string_view(reinterpret_cast<const char*>(data), size));
    OublierDerniereInsertion();
    LibererTout(kZrefDurable);
    return 0;
}
