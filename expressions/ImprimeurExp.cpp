/*
 * Turns expression trees into one-line text in three forms: grouped, display and prefix list.
 * Imprimeur walks the tree recursively: integers print as digits or as a unary minus, atoms as
 * their text, and composites through ImprimerComposite. ImprimerComposite adds brackets, braces,
 * separators and the operator's prefix, infix and postfix texts, and groupe_ chooses grouped or
 * display bracing. A cursor path of argument indexes follows the same recursion, and its last
 * element places a '|'. The global impressionEchange selects interchange texts and the "<<" ">>"
 * enclosure.
 */
#include "expressions/ImprimeurExp.h"

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/ChainesExp.h"
#include "expressions/Exps.h"
#include "expressions/Juxtaposition.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/Profondeur.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Maps a display field to its interchange field; any field other than prefixe and infixe maps to
// postfixeInter.
symbole* ChampEchange(symbole* champ) {
    if (champ == sym::prefixe) return sym::prefixeInter;
    if (champ == sym::infixe) return sym::infixeInter;
    return sym::postfixeInter;
}

class Imprimeur {
public:
    explicit Imprimeur(bool groupe) : groupe_(groupe) {}

    // The cursor is placed only when the path has one element left: before the text for devant or
    // dedans, after it for derriere, with a '?' on that side dropped. Example: path (devant) over
    // an atom printing "?" gives "|".
    std::string Imprimer(Alo* x, const Alo* chemin) {
        const NiveauDeParcours niveau;
        std::string texte = ImprimerSansCurseur(x, chemin);
        if (chemin == nullptr || Reste(chemin) != nullptr) return texte;
        Alo* sorte = Premier(chemin);
        if (sorte == sym::devant || sorte == sym::dedans) {
            if (!texte.empty() && texte.front() == '?') texte.erase(0, 1);
            return "|" + texte;
        }
        if (sorte == sym::derriere) {
            if (!texte.empty() && texte.back() == '?') texte.pop_back();
            return texte + "|";
        }
        LeverErreur(std::string("ExpToStrPlus1, curseur non terminé par devant, dedans, derriere"_cp));
    }

private:
    std::string ImprimerSansCurseur(Alo* x, const Alo* chemin) {
        // Only a path of two or more elements still names an argument index; a one-element path is
        // handled by Imprimer itself.
        const Alo* suite = chemin != nullptr && Reste(chemin) != nullptr ? chemin : nullptr;
        if (EstEntier(x)) return ImprimerEntier(ValeurEntiere(x), suite);
        ExpNonEnt* n = CommeExp(x);
        if (n == nullptr) return TexteOuVide(x);
        if (n->Classe() == ClasseExp::zeroaire) return ImprimerAtome(n);
        return ImprimerComposite(n->FOperateur, n->FOperInfos, static_cast<liste*>(n->FArguments), suite);
    }

    std::string ImprimerAtome(ExpNonEnt* n) {
        if (n->FOperateur == op::TexteAlg) {
            const std::string& texte = static_cast<chaine*>(n->FArguments)->texte;
            // Text atoms are written as expression strings in grouped or interchange form; the
            // display form shows the raw text.
            return groupe_ || impressionEchange ? TexteChaineExp(texte, impressionEchange) : texte;
        }
        Alo* valeur = n->FArguments;
        if (impressionEchange)
            if (Alo* texte = get_prop(valeur, sym::prefixeInter)) return TexteAtome(texte);
        if (Alo* texte = get_prop(valeur, sym::prefixe)) return TexteAtome(texte);
        return TexteOuVide(valeur);
    }

    // A path inside a number goes on with the index of a digit.
    std::string ImprimerEntier(int32_t v, const Alo* chemin) {
        // A negative prints as the unary minus of its magnitude; the int64_t cast keeps the
        // negation of the smallest int32_t from overflowing.
        if (v < 0) return ImprimerComposite(op::moins, nullptr, Liste1(Entier(-static_cast<int64_t>(v))), chemin);
        const std::string chiffres = std::to_string(v);
        const int32_t numero = chemin != nullptr ? ValeurEntiere(Premier(chemin)) : -1;
        // Example: 305 with path (1 derriere) prints its middle digit through Imprimer as "0|",
        // giving "30|5". An index outside the digits prints the plain number.
        if (numero < 0 || numero >= static_cast<int32_t>(chiffres.size())) return chiffres;
        const auto n = static_cast<std::size_t>(numero);
        return chiffres.substr(0, n) + Imprimer(Entier(chiffres[n] - '0'), Reste(chemin)) + chiffres.substr(n + 1);
    }

    // The priority of an argument for the display braces: its operator's,
    // through markers, 30 for atoms.
    static int32_t PrioriteArgument(Alo* a) {
        Alo* x = SousMarqueurs(a);
        const ExpNonEnt* e = CommeExp(x);
        if (e != nullptr && e->Classe() == ClasseExp::zeroaire) return 30;
        // Non-negative integers rank as atoms; negative ones fall through to Priorite.
        if (EstEntier(x) && ValeurEntiere(x) >= 0) return 30;
        return Priorite(x);
    }

    // Example in grouped form, a block of two arguments a and b with no absorption, prefix P,
    // infix I, postfix Q: the first pass gives "{P[a]", the second adds "I[b]Q}".
    std::string ImprimerComposite(Alo* operateur, Alo* infos, liste* arguments, const Alo* chemin) {
        const int32_t p = Priorite(operateur);
        const bool bloc = EstBloc(operateur);
        Alo* absorption = AbsorptionBloc(operateur);
        const int32_t dernier = Longueur(arguments) - 1;
        const std::string infixe = TexteOperateur(operateur, sym::infixe);
        // An n-ary block of one argument (a worksheet structure) would print
        // as its argument alone: in grouped form its infix text marks it,
        // before the argument, where the reader takes it as the start of the
        // block.
        const bool seulArgument = groupe_ && bloc && dernier == 0 && Arite(operateur) == kAriteN;
        std::string prefixe = TexteOperateur(operateur, sym::prefixe);
        if (seulArgument && prefixe.empty()) prefixe = infixe;
        const std::string postfixe = TexteOperateur(operateur, sym::postfixe);
        const int32_t numeroChemin = chemin != nullptr ? ValeurEntiere(Premier(chemin)) : -1;
        std::string s;
        // With no arguments only the prefix and postfix texts print, and any cursor path is
        // ignored.
        if (arguments == nullptr) return prefixe + postfixe;
        int32_t i = 0;
        for (const liste* c = arguments; c != nullptr; c = c->reste, ++i) {
            Alo* a = c->premier;
            std::string t = Imprimer(a, i == numeroChemin ? Reste(chemin) : nullptr);
            const bool absorbe = (i == 0 && absorption == sym::gauche) || (i == dernier && absorption == sym::droite);
            // Display form braces an argument whose priority is not above the operator's,
            // parentheses excepted. Example: under an operator of priority 10, an argument of
            // priority 10 gets braces, an atom (30) does not.
            if (groupe_ || absorption != nullptr) {
                if (bloc && !absorbe) t = "[" + t + "]";
            } else if (OperateurDe(a) != op::parenthese && p >= PrioriteArgument(a)) {
                t = "{" + t + "}";
            }
            if (i >= 1) {
                const std::string separateur = Separateur(operateur, infos, i, t, infixe);
                // A repair of the printer: two factors written side by side
                // get a blank, or brackets, where they would merge on reading.
                s += separateur.empty() ? Juxtaposer(s, t) : separateur;
            }
            // The marks of a block absorbing its first argument follow that
            // argument; those of one absorbing its last argument precede it.
            const bool enBloc = groupe_ && bloc;
            std::string avant;
            std::string apres;
            if (i == 0) {
                if (enBloc && absorption == sym::gauche) apres = "{@";
                else avant = (enBloc ? "{" : "") + prefixe;
            }
            if (i == dernier) {
                if (enBloc && absorption == sym::droite) avant += "@}";
                else apres += postfixe + (enBloc ? "}" : "");
            }
            s += avant + t + apres;
        }
        return s;
    }

    static std::string Separateur(Alo* operateur, Alo* infos, int32_t i, const std::string& t,
                                  const std::string& infixe) {
        // A product factor whose index is not in infos gets no sign, so Juxtaposer decides the
        // join. A sum term already starting with '-', or '|-' with the cursor before it, gets no
        // '+'.
        if (operateur == op::multiplier && MembrePointeur(Entier(i), EnListe(infos, "ExpToStr")) == nullptr) return {};
        if (operateur == op::plus && (t.starts_with("-") || t.starts_with("|-"))) return {};
        return infixe;
    }

    bool groupe_;
};

}  // namespace

// Scans from the end, so that each replacement, shortening the text by two, leaves the positions
// still to visit in place. Example: "x^[2]" becomes "x^2", while "[2]3" stays, its digit being
// followed by a digit.
std::string NettoyerAffichage(std::string t) {
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] != '[' || i + 2 >= t.size() || t[i + 2] != ']') continue;
        const char c = t[i + 1];
        const bool chiffre = c >= '0' && c <= '9';
        const bool suiviDeChiffre = i + 3 < t.size() && t[i + 3] >= '0' && t[i + 3] <= '9';
        if (chiffre && !suiviDeChiffre) t.replace(i, 3, 1, c);
    }
    return t;
}

namespace {

std::string EntreChevrons(std::string t) { return impressionEchange ? "<<" + t + ">>" : t; }

std::string Liste(Alo* e);

// The keyword of the prefix list form: fixed words for eight operators, else "(" and the first
// text found among prefixe, infixe, postfixe, else "(nil".
std::string MotCle(Alo* operateur) {
    struct Mot {
        symbole* operateur;
        const char* texte;
    };
    const Mot mots[] = {{op::parenthese, "(openclose"}, {op::ouvrante, "(open"}, {op::fermante, "(close"},
                        {op::racine, "(sqrt"},          {op::non, "(not"},       {op::et, "(and"},
                        {op::ou, "(or"},                {op::opAvec, "(with"}};
    for (const Mot& m : mots)
        if (m.operateur == operateur) return m.texte;
    for (symbole* champ : {sym::prefixe, sym::infixe, sym::postfixe}) {
        if (Alo* texte = get_prop(operateur, champ)) {
            std::string mot = "(";
            mot += TexteAtome(texte);
            return mot;
        }
    }
    return "(nil";
}

// Concatenates, recursively, the integers under e; a node whose arguments are the digits 4 and 2
// gives "42".
std::string ChiffresDe(Alo* e) {
    if (EstEntier(e)) return std::to_string(ValeurEntiere(e));
    std::string t;
    for (Alo* a = e->Arguments(); EstListe(a); a = Reste(a)) t += ChiffresDe(Premier(a));
    return t;
}

std::string Liste(Alo* e) {
    const NiveauDeParcours niveau;
    if (EstEntier(e) && ValeurEntiere(e) >= 0) return std::to_string(ValeurEntiere(e));
    if (EstEntier(e)) {
        std::string t = "(- ";
        t += std::to_string(-static_cast<int64_t>(ValeurEntiere(e)));
        return t + ")";
    }
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return TexteOuVide(e);
    if (n->Classe() == ClasseExp::zeroaire) {
        if (n->FArguments == sym::vrai) return "true";
        if (n->FArguments == sym::faux) return "false";
        if (EstChiffre(n)) return ChiffresDe(n->FArguments);
        if (Alo* texte = get_prop(n->FArguments, sym::prefixe)) return TexteAtome(texte);
        return TexteOuVide(n->FArguments);
    }
    // Naturals and decimals print as bare digits; a Dec whose two arguments spell 3 and 14 prints
    // "3.14".
    if (n->FOperateur == op::nat) return ChiffresDe(n);
    if (n->FOperateur == op::Dec) {
        std::string t = ChiffresDe(Premier(n->FArguments));
        t += '.';
        return t + ChiffresDe(Second(n->FArguments));
    }
    std::string t = MotCle(n->FOperateur);
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) {
        t += ' ';
        t += Liste(Premier(a));
    }
    return t + ")";
}

}  // namespace

std::string TexteOperateur(Alo* operateur, symbole* champ) {
    if (impressionEchange)
        if (Alo* texte = get_prop(operateur, ChampEchange(champ))) return TexteAtome(texte);
    return TexteAtome(get_prop(operateur, champ));
}

std::string ExpToStr(Alo* e) {
    if (EstListe(e)) {
        std::string t = "(";
        for (Alo* l = e; EstListe(l); l = Reste(l)) {
            if (l != e) t += ' ';
            t += ExpToStr(Premier(l));
        }
        return t + ")";
    }
    if (!EstExpression(e)) return Texte(e);
    return EntreChevrons(NettoyerAffichage(Imprimeur(false).Imprimer(e, nullptr)));
}

std::string ExpToStrGroupe(Alo* e) { return EntreChevrons(Imprimeur(true).Imprimer(e, nullptr)); }

// A position that is not a list prints with no cursor. A cursor text other than "|" replaces the
// first bar: its '?' becomes the bar, or the bar is appended. Example: cursor "ab" puts "ab|" at
// the mark.
std::string ExpToStrPlus1(Alo* e, Alo* position, std::string_view curseur, bool groupe) {
    const Alo* chemin = EstListe(position) ? position : nullptr;
    std::string t = Imprimeur(groupe).Imprimer(e, chemin);
    if (!groupe) t = NettoyerAffichage(t);
    if (curseur != "|") {
        std::string remplacement(curseur);
        const std::size_t question = remplacement.find('?');
        if (question != std::string::npos) remplacement.replace(question, 1, "|");
        else remplacement += "|";
        const std::size_t marque = t.find('|');
        if (marque != std::string::npos) t.replace(marque, 1, remplacement);
    }
    return t;
}

std::string ExpToStrListe(Alo* e) { return Liste(e); }

}  // namespace quorvin
