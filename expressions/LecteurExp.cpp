// The linear reader: the scanning of the text, token by token, and the
// three states (the design note is in LecteurExp.h).
#include "expressions/LecteurExp.h"

#include <array>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/ChainesExp.h"
#include "expressions/Exps.h"
#include "expressions/LexiqueOperateurs.h"
#include "expressions/Operateurs.h"
#include "expressions/PilesLecteur.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

constexpr std::size_t kDebutChaineMontre = 20;
constexpr char kCarre = '\xB2';  // "²"

enum class Etat { debut, argument, operateur };

bool EstChiffreTexte(char c) { return c >= '0' && c <= '9'; }

bool EstLettre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == "£"_cp[0] || c == '?';
}

// "²" reads as "^2", except inside a string. The text read: `texte` itself
// when it holds no "²", the usual case, else its copy made in `prepare`.
std::string_view Preparer(std::string_view texte, std::string& prepare) {
    if (texte.find(kCarre) == std::string_view::npos) return texte;
    bool dansChaine = false;
    for (char c : texte) {
        if (c == '"') dansChaine = !dansChaine;
        if (c == kCarre && !dansChaine) prepare += "^2";
        else prepare += c;
    }
    return prepare;
}

symbole* Ouvrant(char c) {
    if (c == '(') return op::parenthese;
    if (c == '[') return op::crochet;
    return c == '{' ? op::accolade : nullptr;
}

symbole* Fermant(char c) {
    if (c == ')') return op::parenthese;
    if (c == ']') return op::crochet;
    return c == '}' ? op::accolade : nullptr;
}

// Relations, connectives and `opAvec` open a new expression after them.
bool OuvreExpression(symbole* op) {
    if (op == op::opAvec) return true;
    Alo* types = Resume(op).typesResultat;
    return types == sym::booleen || (EstListe(types) && MembrePointeur(sym::booleen, static_cast<liste*>(types)));
}

class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : original_(texte), texte_(Preparer(texte, prepare_)), piles_(texte) {}

    Alo* Lire() {
        while (i_ < texte_.size()) Pas();
        if (etat_ != Etat::argument) piles_.EmpilerPlaceholder();
        return piles_.Terminer();
    }
    Alo* Position() const { return piles_.Curseur().Position(); }

private:
    void Pas() {
        const char c = texte_[i_];
        if (c == ' ') {
            ++i_;
        } else if (EstChiffreTexte(c)) {
            Chiffre(c);
        } else if (c == '|') {
            Curseur();
        } else {
            nombreOuvert_ = false;
            if (Groupe(c)) return;
            if (const EntreeLexique* e = ChercherOperateurLu(texte_, i_)) {
                Operateur(e->operateur, e->texte.size());
                i_ += e->texte.size();
            } else {
                Atome(c);
            }
        }
    }

    void ProduitImplicite() {
        if (etat_ == Etat::argument) piles_.InsererProduitImplicite();
    }

    void Operande(Alo* x) {
        ProduitImplicite();
        piles_.EmpilerOperande(x);
        etat_ = Etat::argument;
    }

    // A missing left operand.
    void PlaceholderSiAttendu() {
        if (etat_ == Etat::argument) return;
        piles_.EmpilerPlaceholder();
        etat_ = Etat::argument;
    }

    void Chiffre(char c) {
        if (!nombreOuvert_) ProduitImplicite();
        nombreOuvert_ = true;
        piles_.EmpilerOperateur(op::nat);
        piles_.EmpilerOperande(quorvin::Chiffre(c - '0'));
        etat_ = Etat::argument;
        ++i_;
    }

    void Curseur() {
        ++i_;
        if (curseurLu_) return;
        curseurLu_ = true;
        if (etat_ != Etat::argument) piles_.CurseurDevant();
        else if (AvantUnEntierManquant()) curseurAvantEntierManquant_ = true;
        else piles_.CurseurDerriere();
    }

    // The cursor stands just before a decimal separator whose whole part is
    // missing (it goes inside the placeholder supplied for that part).
    bool AvantUnEntierManquant() const {
        const EntreeLexique* e = ChercherOperateurLu(texte_, i_);
        return e != nullptr && e->operateur == op::Dec && !PartieDecimale(i_ - 2);
    }

    // Brackets and absorption marks; false when c is none of them.
    bool Groupe(char c) {
        const char suivant = i_ + 1 < texte_.size() ? texte_[i_ + 1] : '\0';
        if (c == '{' && suivant == '@') {
            PlaceholderSiAttendu();
            const EntreeLexique* absorbant = ChercherOperateurLu(texte_, i_ + 2);
            piles_.AbsorberAGauche(absorbant != nullptr ? absorbant->operateur : nullptr);
            i_ += 2;
        } else if (Ouvrant(c) != nullptr && suivant != '#') {
            ProduitImplicite();
            piles_.OuvrirGroupe(Ouvrant(c));
            etat_ = Etat::debut;
            ++i_;
        } else if (c == '@' && suivant == '}') {
            if (etat_ != Etat::operateur) {
                PlaceholderSiAttendu();
                piles_.InsererProduitImplicite();
            }
            piles_.AbsorberADroite();
            etat_ = Etat::operateur;
            i_ += 2;
        } else if (Fermant(c) != nullptr) {
            PlaceholderSiAttendu();
            piles_.FermerGroupe(Fermant(c));
            ++i_;
        } else if (c == '@') {
            LeverErreur(std::string("@ mal placé dans "_cp) + std::string(original_));
        } else {
            return false;
        }
        return true;
    }

    void Atome(char c) {
        if (c == '"') {
            std::string lu;
            std::size_t fin = 0;
            if (!LireChaineExp(texte_, i_, modeEchange, lu, fin))
                LeverErreur(std::string("chaîne dépassant la fin de ligne : "_cp) +
                            std::string(texte_.substr(i_, kDebutChaineMontre)));
            i_ = fin;
            Operande(TexteAlgebrique(lu));
            return;
        }
        if (!EstLettre(c)) LeverErreur(std::string("caractère étranger \""_cp) + c + "\"");
        ++i_;
        Operande(Variable(Minuscule(c)));
    }

    // A letter is the same node throughout a reading: it is looked up once.
    Alo* Variable(char nom) {
        if (nom < 'a' || nom > 'z') return CreerVariable(std::string(1, nom));
        Alo*& lue = variables_[static_cast<std::size_t>(nom - 'a')];
        if (lue == nullptr) lue = CreerVariable(std::string(1, nom));
        return lue;
    }

    void Operateur(symbole* op, std::size_t longueur) {
        const int32_t arite = Arite(op);
        if (op == op::moins) {
            Moins();
        } else if (arite == 1 && Resume(op).prefixe) {
            ProduitImplicite();
            piles_.EmpilerOperateur(op);
            etat_ = op == op::ouvrante || op == op::donne ? Etat::debut : Etat::operateur;
        } else if (arite == 1) {  // postfix: applied at once
            PlaceholderSiAttendu();
            piles_.DepilerACeNiveau(op);
            piles_.EmpilerOperateur(op);
            piles_.DepilerACeNiveau(op);
        } else if (op == op::Dec) {
            Decimal(longueur);
        } else if (Alo* valeur = arite == 0 ? get_prop(op, sym::valeur) : nullptr) {
            Operande(valeur);
        } else if (arite == kAriteN && etat_ != Etat::argument && EstBloc(op)) {
            // The text of an n-ary block where an operand is expected starts
            // the block: its first argument follows (the printer marks a
            // block of one argument so).
            piles_.EmpilerOperateur(op);
            etat_ = Etat::debut;
        } else {
            // Any other operator; an arity-0 one without a value stands on
            // the stack until its reduction refuses it.
            PlaceholderSiAttendu();
            piles_.DepilerACeNiveau(op);
            if (arite == 0) piles_.EmpilerOperateur(op);
            else piles_.EmpilerInfixe(op);
            etat_ = OuvreExpression(op) ? Etat::debut : Etat::operateur;
        }
    }

    // "-" after an operand starts a new term of a sum: a-b is a+(-b).
    void Moins() {
        if (etat_ == Etat::operateur) PlaceholderSiAttendu();
        if (etat_ == Etat::argument) piles_.NouveauTerme();
        piles_.EmpilerOperateur(op::moins);
        etat_ = Etat::operateur;
    }

    // The decimal separator: a missing part on either side is a placeholder.
    void Decimal(std::size_t longueur) {
        if (!PartieDecimale(i_ >= 2 && texte_[i_ - 1] == '|' ? i_ - 2 : i_ - 1)) {
            ProduitImplicite();
            if (curseurAvantEntierManquant_) piles_.CurseurDevant();
            piles_.EmpilerPlaceholder();
            etat_ = Etat::argument;
        }
        curseurAvantEntierManquant_ = false;
        piles_.DepilerACeNiveau(op::Dec);
        piles_.EmpilerInfixe(op::Dec);
        etat_ = Etat::operateur;
        const std::size_t apres = i_ + longueur;
        if (!PartieDecimale(apres < texte_.size() && texte_[apres] == '|' ? apres + 1 : apres)) {
            piles_.EmpilerPlaceholder();
            etat_ = Etat::argument;
        }
    }

    // A digit or "?" stands at index j (an index before the text does not).
    bool PartieDecimale(std::size_t j) const {
        return j < texte_.size() && (EstChiffreTexte(texte_[j]) || texte_[j] == '?');
    }

    std::string_view original_;
    std::string prepare_;
    std::string_view texte_;
    std::size_t i_ = 0;
    Etat etat_ = Etat::debut;
    bool nombreOuvert_ = false;
    bool curseurLu_ = false;
    bool curseurAvantEntierManquant_ = false;
    std::array<Alo*, 26> variables_{};  // the letters' variables, by letter
    PilesLecteur piles_;
};

}  // namespace

Alo* LireExp(std::string_view texte, bool echange) {
    Temporaire mode(modeEchange, echange);
    return Lecteur(texte).Lire();
}

ExpAvecCurseur LireExpAvecCurseur(std::string_view texte, bool echange) {
    Temporaire mode(modeEchange, echange);
    Lecteur lecteur(texte);
    Alo* expression = lecteur.Lire();
    return {expression, lecteur.Position()};
}

}  // namespace quorvin
