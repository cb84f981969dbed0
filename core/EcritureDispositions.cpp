// The writer's layouts: value, object, knowledge and indented rules.
#include <string>
#include <vector>

#include "core/EcritureNotation.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// A line ends only just after a blank that brings the column to 81 or more; a run with no blank
// outside a string is never cut, however long.
constexpr std::size_t kColonneCoupure = 81;
// Spaces per rule depth: a rule's elements sit at 6, the arguments of a connector nested in them
// at 12.
constexpr std::size_t kRetraitRegle = 6;

// Appends notation texts, ending a line just after the first blank outside a
// string at column 81 or beyond. A doubled quote inside a string counts as one
// character. A text given to Ajouter never starts or ends inside a string.
class Decoupeur {
public:
    explicit Decoupeur(std::string& sortie) : sortie_(sortie) {}

    // Copies the text in runs that end at the next quote or blank, keeping colonne_ as the length
    // of the current output line. Example: at column 79, "abc def" appends "abc ", which reaches
    // 83, so the line ends, and "def" leaves the column at 3. The string state restarts false on
    // each call.
    void Ajouter(std::string_view texte) {
        bool dansChaine = false;
        std::size_t i = 0;
        while (i < texte.size()) {
            // The next character that matters: a quote, or a blank outside a string.
            const std::size_t j = dansChaine ? texte.find('"', i) : texte.find_first_of(" \"", i);
            const std::size_t fin = j == std::string_view::npos ? texte.size() : j + 1;
            sortie_.append(texte.substr(i, fin - i));
            colonne_ += fin - i;
            i = fin;
            if (j == std::string_view::npos) break;
            if (texte[j] == ' ') {
                if (colonne_ >= kColonneCoupure) FinDeLigne();
            } else if (dansChaine && i < texte.size() && texte[i] == '"') {
                sortie_ += texte[i++];
            } else {
                dansChaine = !dansChaine;
            }
        }
    }
    // Uses the guillemets flag as the calling layout set it; the buffer is reused from value to
    // value.
    void AjouterValeur(const Alo* x) {
        tampon_.clear();
        AjouterTexte(x, guillemets, tampon_);
        Ajouter(tampon_);
    }
    // Text laid out by its writer: no cut, the column follows its last line.
    void AjouterTel(std::string_view texte) {
        sortie_ += texte;
        const std::size_t saut = texte.rfind('\n');
        colonne_ = saut == std::string_view::npos ? colonne_ + texte.size() : texte.size() - saut - 1;
    }
    void FinDeLigne() {
        sortie_ += kFinDeLigne;
        colonne_ = 0;
    }

private:
    std::string& sortie_;
    std::size_t colonne_ = 0;
    std::string tampon_;  // the text of a value, reused
};

// ProprietesEcrites treats a null answer from ObjetDe as an object with no property.
const objet* ObjetEcrit(const Alo* x) { return ObjetDe(const_cast<Alo*>(x), "EcrireFichier"); }

// The records an object layout writes, checked: those with a value and a
// name that `garder` keeps.
template <class Garder>
std::vector<const propriete*> ProprietesEcrites(const objet* o, Garder garder) {
    std::vector<const propriete*> ecrites;
    for (const propriete* r = o != nullptr ? o->premierePropriete : nullptr; r != nullptr; r = r->Suivante()) {
        // Null values are skipped because the layouts leave them out. Names and values are checked
        // at depth 2, inside the object, and all of them before anything is appended, so a refusal
        // leaves sortie unchanged.
        if (r->valeur == nullptr || !garder(r->nom)) continue;
        VerifierRelisible(r->nom, 2);
        VerifierRelisible(r->valeur, 2);
        ecrites.push_back(r);
    }
    return ecrites;
}

bool EstConnecteur(const Alo* x) {
    return x == sym::et || x == sym::ou || x == sym::non || x == sym::implique || x == sym::existe;
}

// Each element starts a new line indented by its depth. A list headed by a connector writes "("
// and the connector, then its arguments one depth deeper, then "  )" on its own line; any other
// element is written whole and never cut.
void AjouterElementRegle(std::string& sortie, const Alo* element, std::size_t profondeur) {
    sortie += kFinDeLigne;
    sortie.append(kRetraitRegle * profondeur, ' ');
    if (!EstListe(element) || !EstConnecteur(Premier(element))) {
        AjouterTexte(element, guillemets, sortie);
        return;
    }
    sortie += '(';
    AjouterTexte(Premier(element), guillemets, sortie);
    for (const liste* c = Reste(element); c != nullptr; c = c->reste)
        AjouterElementRegle(sortie, c->premier, profondeur + 1);
    sortie += kFinDeLigne;
    sortie += "  )";
}

// "(", each element on its own line at depth 1, then "  )".
std::string TexteRegle(const Alo* regle) {
    std::string texte = "(";
    for (const liste* c = static_cast<const liste*>(regle); c != nullptr; c = c->reste)
        AjouterElementRegle(texte, c->premier, 1);
    texte += kFinDeLigne;
    texte += "  )";
    return texte;
}

// The texts of the `CommentaireAvant` lines, checked.
std::vector<std::string> LignesDeCommentaire(const Alo* commentaires) {
    std::vector<std::string> lignes;
    const auto ajouter = [&lignes](const Alo* ligne) {
        std::string& texte = lignes.emplace_back();
        if (ligne != nullptr) ligne->ToStr(0, texte);
        VerifierCommentaire(texte);
    };
    // A value that is not a list is one line; a list gives one line per element, and a null
    // element gives an empty line, which the check accepts.
    if (!EstListe(commentaires)) ajouter(commentaires);
    for (const liste* c = EstListe(commentaires) ? static_cast<const liste*>(commentaires) : nullptr; c != nullptr;
         c = c->reste)
        ajouter(c->premier);
    return lignes;
}

}  // namespace

void AjouterDispositionValeur(std::string& sortie, const Alo* valeur) {
    // The check comes before the Decoupeur appends anything, so a refusal leaves sortie unchanged.
    Temporaire quotes(guillemets, 1);
    VerifierRelisible(valeur);
    Decoupeur decoupeur(sortie);
    decoupeur.AjouterValeur(valeur);
    decoupeur.FinDeLigne();
}

void AjouterDispositionObjet(std::string& sortie, const Alo* valeur) {
    Temporaire quotes(guillemets, 1);
    const std::vector<const propriete*> ecrites =
        ProprietesEcrites(ObjetEcrit(valeur), [](const symbole*) { return true; });
    Decoupeur decoupeur(sortie);
    for (const propriete* r : ecrites) {
        // Example: a = 1 and b = 2 give "{[a 1]\r\n [b 2]}\r\n"; the first property is recognised
        // by its pointer.
        if (r != ecrites.front()) decoupeur.FinDeLigne();
        decoupeur.Ajouter(r == ecrites.front() ? "{[" : " [");
        decoupeur.AjouterValeur(r->nom);
        decoupeur.Ajouter(" ");
        decoupeur.AjouterValeur(r->valeur);
        decoupeur.Ajouter("]");
    }
    decoupeur.Ajouter(ecrites.empty() ? "{}" : "}");
    decoupeur.FinDeLigne();
}

void AjouterDispositionConnaissances(std::string& sortie, const Alo* valeur, const liste* exclus) {
    if (!EstObjet(valeur)) {
        AjouterDispositionValeur(sortie, valeur);
        return;
    }
    Temporaire quotes(guillemets, 1);
    const std::vector<const propriete*> ecrites =
        ProprietesEcrites(ObjetEcrit(valeur), [exclus](const symbole* nom) {
            // A name is kept only when its enregistrable property is vrai and it is not a member
            // of exclus.
            return get_prop(const_cast<symbole*>(nom), sym::enregistrable) == sym::vrai &&
                   MembrePointeur(nom, const_cast<liste*>(exclus)) == nullptr;
        });
    const Alo* commentaires = get_prop(const_cast<Alo*>(valeur), sym::CommentaireAvant);
    const std::vector<std::string> lignes =
        commentaires != nullptr ? LignesDeCommentaire(commentaires) : std::vector<std::string>();
    // The properties, then the comment lines, are all checked before this first append. The empty
    // line comes first, and the comment lines get one more empty line after them only when
    // CommentaireAvant is set.
    sortie += kFinDeLigne;
    for (const std::string& ligne : lignes) {
        sortie += ligne;
        sortie += kFinDeLigne;
    }
    if (commentaires != nullptr) sortie += kFinDeLigne;
    Decoupeur decoupeur(sortie);
    decoupeur.Ajouter("{");
    for (const propriete* r : ecrites) {
        if (r != ecrites.front()) {
            decoupeur.FinDeLigne();
            decoupeur.Ajouter(" ");
        }
        decoupeur.Ajouter("[");
        decoupeur.AjouterValeur(r->nom);
        decoupeur.Ajouter(" ");
        // A rule list keeps its own indented lines through AjouterTel, so the cut never applies
        // inside it.
        if ((r->nom == sym::si || r->nom == sym::alors) && EstListe(r->valeur))
            decoupeur.AjouterTel(TexteRegle(r->valeur));
        else
            decoupeur.AjouterValeur(r->valeur);
        decoupeur.Ajouter("]");
    }
    decoupeur.Ajouter("}");
    decoupeur.FinDeLigne();
}

}  // namespace quorvin
