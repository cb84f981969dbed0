// The language texts: every caption, hint, message and menu entry the
// program shows is looked up here by key.
//
// A table maps key symbols (interned from the key text, so compared without
// regard to case) to Windows-1252 strings; loading a key again replaces its
// string. A string beginning with "#" is a reference: the rest is another
// key, looked up in turn, at most four times. A key that finds nothing shows
// as "_" + key + "_", so a missing text never fails.
//
// The program has one table, `TextesLangue()`, filled by the texts files
// (FichierTextes.h) and by `DefinirTexte`; the free functions below read it.
// Tests build tables of their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "reglages/Reglages.h"
#include "core/Alos.h"
#include "core/atomes.h"

namespace quorvin {

class liste;

class TableTextes {
public:
    // Replaces the string of the key, or adds the key.
    void Definir(const symbole* cle, std::string valeur);
    void Definir(std::string_view cle, std::string valeur);

    // The string of the key, references followed; empty when absent.
    std::string TexteDeCleOuVide(const symbole* cle) const;
    std::string TexteDeCleOuVide(std::string_view cle) const;
    // The same, or "_" + key + "_" when nothing is found.
    std::string TexteDeCle(const symbole* cle) const;
    std::string TexteDeCle(std::string_view cle) const;

    // TexteDeCle of the key, each "^" + digit n replaced by line n (from 1,
    // lines separated by CR) of `parametre`, or by nothing when there is no
    // such line; a "^" followed by anything else is removed.
    std::string TexteParametre(std::string_view cle, std::string_view parametre) const;
    // TexteDeCle of the key cut at each "^n" into a list: the pieces of text
    // as strings, each "^n" as the n-th element of `valeurs` (when it is a
    // list that long), or `valeurs` itself (when it is not a list and n is
    // 1), or nothing. A "^" followed by a non-digit is removed; a final "^"
    // ends the text.
    liste* ListeParametree(std::string_view cle, Alo* valeurs) const;

    // The caption of a window component: its own key, else, when the name
    // starts with `prefixe` (any case), the key without it.
    std::string TexteComposant(std::string_view nom, std::string_view prefixe) const;
    // TexteComposant with "btn", then with "bouton", then the name itself.
    std::string TexteBouton(std::string_view nom) const;

    std::size_t Nombre() const { return textes_.size(); }

    // The language state, read again after each file load: the text of
    // "CodeLangue", and the Japanese and Arabic flags from "langue_fr".
    void ActualiserLangue();
    const std::string& CodeLangue() const { return codeLangue_; }
    bool Japonais() const { return japonais_; }
    bool Arabe() const { return arabe_; }

private:
    std::unordered_map<const symbole*, std::string> textes_;
    std::string codeLangue_;
    bool japonais_ = false;
    bool arabe_ = false;
};

// The program's table.
TableTextes& TextesLangue();

void DefinirTexte(const symbole* cle, std::string valeur);
std::string TexteDeCle(std::string_view cle);
std::string TexteDeCle(const symbole* cle);
std::string TexteDeCleOuVide(std::string_view cle);
// The same, empty also when the texts file left the value blank
// (kValeurVide, FichierTextes.h): for settings that have a default.
std::string TexteRenseigne(std::string_view cle);
std::string TexteParametre(std::string_view cle, std::string_view parametre);
liste* ListeParametree(std::string_view cle, Alo* valeurs);
std::string TexteComposant(std::string_view nom, std::string_view prefixe);
std::string TexteBouton(std::string_view nom);
const std::string& CodeLangue();

// Sets JustificationADroite and EcritureDroiteAGauche (Reglages.h) from the
// texts; called at start-up.
void LireSensDesTextes();

// Lets the object core look its language texts up in the program's table.
void InstallerTextesDansLeNoyau();

}  // namespace quorvin
