/*
 * Implements TableTextes, a map from interned key symbols to strings. It follows references, falls
 * back to "_key_", substitutes "^n" parameters into a string or a list, and finds component
 * captions. The free functions forward to the single static table from TextesLangue.
 * ActualiserLangue and LireSensDesTextes keep copies of values read from the texts, so they must
 * run again after a load. InstallerTextesDansLeNoyau makes the core read the same table.
 */
#include "reglages/Textes.h"

#include "reglages/FichierTextes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/ServicesProgramme.h"
#include "core/TexteUtil.h"

namespace quorvin {

namespace {

// At most four references are followed after the first value. A cycle such as key a holding "#a"
// therefore ends as empty rather than looping.
constexpr int kReferencesSuivies = 4;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

std::string Repli(std::string_view cle, std::string texte) {
    return texte.empty() ? "_" + std::string(cle) + "_" : texte;
}

}  // namespace

void TableTextes::Definir(const symbole* cle, std::string valeur) {
    // A null key is ignored, so no stored key is ever null.
    if (cle != nullptr) textes_[cle] = std::move(valeur);
}

void TableTextes::Definir(std::string_view cle, std::string valeur) { Definir(Symbole(cle), std::move(valeur)); }

std::string TableTextes::TexteDeCleOuVide(const symbole* cle) const {
    auto trouve = textes_.find(cle);
    for (int references = 0; trouve != textes_.end(); ++references) {
        const std::string& valeur = trouve->second;
        // An empty value, or one not starting with '#', ends the chain. A real text therefore
        // cannot begin with '#'.
        if (valeur.empty() || valeur[0] != '#') return valeur;
        if (references == kReferencesSuivies) return {};
        // The referenced key is interned like any other. If that gives null, it is never a stored
        // key, so the lookup ends as absent.
        trouve = textes_.find(Symbole(std::string_view(valeur).substr(1)));
    }
    return {};
}

std::string TableTextes::TexteDeCleOuVide(std::string_view cle) const { return TexteDeCleOuVide(Symbole(cle)); }

std::string TableTextes::TexteDeCle(const symbole* cle) const {
    // A null symbol has no name to show, hence the fixed "__".
    if (cle == nullptr) return "__";
    return Repli(cle->nomAffiche, TexteDeCleOuVide(cle));
}

std::string TableTextes::TexteDeCle(std::string_view cle) const { return Repli(cle, TexteDeCleOuVide(cle)); }

std::string TableTextes::TexteParametre(std::string_view cle, std::string_view parametre) const {
    const std::string modele = TexteDeCle(cle);
    std::string r;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '^') {
            r += modele[i];
        } else if (i + 1 < modele.size() && EstChiffre(modele[i + 1])) {
            // Line n of the parameter: skip n - 1 carriage returns.
            int n = modele[++i] - '0';
            std::size_t debut = 0;
            while (n > 1 && debut != std::string_view::npos) {
                const std::size_t cr = parametre.find('\r', debut);
                debut = cr == std::string_view::npos ? cr : cr + 1;
                --n;
            }
            if (n == 1 && debut != std::string_view::npos)
                r += parametre.substr(debut, parametre.find('\r', debut) - debut);
        }
    }
    return r;
}

liste* TableTextes::ListeParametree(std::string_view cle, Alo* valeurs) const {
    const std::string modele = TexteDeCle(cle);
    ConstructeurListe resultat;
    std::string morceau;
    // Only non-empty text pieces become strings, so "^1^2" yields just the two values.
    const auto ajouterMorceau = [&] {
        if (!morceau.empty()) resultat.Ajouter(Chaine(morceau));
        morceau.clear();
    };
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '^') {
            morceau += modele[i];
        } else if (i + 1 < modele.size() && EstChiffre(modele[i + 1])) {
            ajouterMorceau();
            const int n = modele[++i] - '0';
            // When valeurs is the list (a b), "^2" adds b and "^3" adds nothing. A value that is
            // not a list fills only "^1".
            if (EstListe(valeurs)) {
                auto* l = static_cast<liste*>(valeurs);
                if (n >= 1 && Longueur(l) >= n) resultat.Ajouter(Nieme(l, n - 1));
            } else if (valeurs != nullptr && n == 1) {
                resultat.Ajouter(valeurs);
            }
        }
    }
    // Adds the text after the last "^n".
    ajouterMorceau();
    return resultat.Resultat();
}

std::string TableTextes::TexteComposant(std::string_view nom, std::string_view prefixe) const {
    std::string texte = TexteDeCleOuVide(nom);
    if (!texte.empty()) return texte;
    // With no key of its own, "btnOk" looks up "Ok". A name without the prefix falls back to
    // "_btnOk_" through TexteDeCle.
    if (CommencePar(prefixe, nom, 1)) return TexteDeCle(nom.substr(prefixe.size()));
    return TexteDeCle(nom);
}

std::string TableTextes::TexteBouton(std::string_view nom) const {
    // A result equal to "_name_", in any case, counts as not found, and the next prefix is tried;
    // the bare name comes last.
    const std::string absent = EnMinuscules("_" + std::string(nom) + "_");
    std::string texte = TexteComposant(nom, "btn");
    if (EnMinuscules(texte) != absent) return texte;
    texte = TexteComposant(nom, "bouton");
    if (EnMinuscules(texte) != absent) return texte;
    return std::string(nom);
}

void TableTextes::ActualiserLangue() {
    codeLangue_ = TexteDeCleOuVide("CodeLangue");
    const std::string langue = EnMinuscules(TexteDeCleOuVide("langue_FR"));
    // Japanese when the value contains "japonais" anywhere; Arabic only on an exact "arabe". Both
    // are compared in lower case.
    japonais_ = langue.find("japonais") != std::string::npos;
    arabe_ = langue == "arabe";
}

TableTextes& TextesLangue() {
    // Built on the first call and shared by every free function below.
    static TableTextes table;
    return table;
}

void DefinirTexte(const symbole* cle, std::string valeur) { TextesLangue().Definir(cle, std::move(valeur)); }
std::string TexteDeCle(std::string_view cle) { return TextesLangue().TexteDeCle(cle); }
std::string TexteDeCle(const symbole* cle) { return TextesLangue().TexteDeCle(cle); }
std::string TexteDeCleOuVide(std::string_view cle) { return TextesLangue().TexteDeCleOuVide(cle); }
std::string TexteRenseigne(std::string_view cle) {
    std::string texte = TexteDeCleOuVide(cle);
    return texte == kValeurVide ? std::string() : texte;
}
std::string TexteParametre(std::string_view cle, std::string_view parametre) {
    return TextesLangue().TexteParametre(cle, parametre);
}
liste* ListeParametree(std::string_view cle, Alo* valeurs) { return TextesLangue().ListeParametree(cle, valeurs); }
std::string TexteComposant(std::string_view nom, std::string_view prefixe) {
    return TextesLangue().TexteComposant(nom, prefixe);
}
std::string TexteBouton(std::string_view nom) { return TextesLangue().TexteBouton(nom); }
const std::string& CodeLangue() { return TextesLangue().CodeLangue(); }

void LireSensDesTextes() {
    JustificationADroite = EnMinuscules(TexteDeCleOuVide("@JustificationTextes")) == "droite";
    EcritureDroiteAGauche = EnMinuscules(TexteDeCleOuVide("@SensEcriture")) == "droiteagauche";
}

void InstallerTextesDansLeNoyau() {
    // The lambda captures nothing and calls the free TexteDeCle, so each lookup reads the table as
    // it stands, after any reload.
    servicesProgramme.texteLangue = [](std::string_view cle) { return TexteDeCle(cle); };
}

}  // namespace quorvin
