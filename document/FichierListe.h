// The exercise-list file:
//
//   ;ListeExercices;3;<sort>;        the header, a comment for the reader
//   <the list object, laid out>      DispositionListe.h
//   <one line per preference copy>   when the list carries its preferences
//
// in Windows-1252 with CR LF line ends (LF alone is read too).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class liste;
class symbole;

struct EnteteFichier {
    symbole* sorte = nullptr;  // ListeExercices, FeuilleDeCalculs …; null when none
    int32_t version = 0;       // its leading digits after blanks; 0 when none
    symbole* genre = nullptr;  // exercice, Probleme, mixte; null when none
};

// The header of a file's content: the fields after the first ";" of its
// first line. A header with a version field (even empty) sets
// VersionEnCours.
EnteteFichier EnteteDe(std::string_view contenu);
// The same for a file; nothing for a file that cannot be read.
EnteteFichier LireEnteteFichier(std::string_view fichier);

// Every value of the content, with its formulas read as expressions: the
// list object first, then the preference copies that follow it. Raises the
// reader's error (erreur_gene) on a malformed content.
liste* LireListe(std::string_view contenu, std::string_view fichier);

// The whole file: the header, the list laid out, then one line per value of
// `suite`. Raises erreur_gene for a value that would not read back.
std::string TexteFichierListe(std::string_view entete, const Alo* valeurListe, const liste* suite);

// Writes the file in one go: the previous file is replaced only once the
// whole text is written (core/FichiersOctets.h). False on any failure, with
// the reason in `raison`; the previous file is then left as it was.
bool EcrireListe(std::string_view entete, const Alo* valeurListe, const liste* suite, std::string_view fichier,
                 std::string& raison);

}  // namespace quorvin
