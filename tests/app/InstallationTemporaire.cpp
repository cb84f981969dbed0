/*
 * Builds a throwaway installation tree under dossier_ and fills it from the source data directory;
 * Donnee reads a source data file and throws if it cannot. Complete lays down the minimum: three
 * text files, a generated paths file and an empty algebre directory. Instantane records the tree
 * as relative paths mapped to contents, so a test can compare the tree before and after an action.
 */
#include "tests/app/InstallationTemporaire.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

#include "app/Codec.h"
#include "app/Fichiers.h"
#include "core/FichiersOctets.h"

namespace quorvin::test {

std::string Donnee(std::string_view relatif) {
    std::string contenu;
    // Throwing makes a missing data file fail the test at once instead of giving empty content.
    if (LireOctetsFichier(quorvin::Chemin(QV_DONNEES_SOURCE, relatif), contenu) != LectureOctets::lue)
        throw std::runtime_error("missing data file: " + std::string(relatif));
    return contenu;
}

InstallationTemporaire::InstallationTemporaire() : racine_(CheminDeQString(dossier_.path())) {}

std::string InstallationTemporaire::Chemin(std::string_view relatif) const { return quorvin::Chemin(racine_, relatif); }

void InstallationTemporaire::Ecrire(std::string_view relatif, std::string_view octets) const {
    const std::string chemin = Chemin(relatif);
    // Parent directories are created first, so a file can be written under a new subpath; a failed
    // write throws.
    QDir().mkpath(QStringDeChemin(RepertoireDe(chemin)));
    if (!RemplacerFichier(chemin, octets)) throw std::runtime_error("cannot write " + chemin);
}

// The copy keeps the same relative path in the source data and in the scratch tree.
void InstallationTemporaire::Copier(std::string_view relatif) const { Ecrire(relatif, Donnee(relatif)); }

void InstallationTemporaire::CreerRepertoire(std::string_view relatif) const {
    QDir().mkpath(QStringDeChemin(Chemin(relatif)));
}

void InstallationTemporaire::Complete() const {
    for (const char* fichier : {"Ressources/Textes.txt", "Ressources/Textes-fr.txt", "Ressources/Textes-en.txt"})
        Copier(fichier);
    // The paths file is written as CRLF lines of #key=value, the format of the text files, with
    // relative directory names.
    Ecrire("Ressources/LesChemins.txt",
           "#textes_quorvin=\r\n#RepertoireClasses=classes\r\n#RepertoireProfs=profs\r\n"
           "#RepertoireExercices=exercices\r\n");
    CreerRepertoire("algebre");
}

void InstallationTemporaire::CopierAlgebre() const {
    const QDir source(QStringLiteral(QV_DONNEES_SOURCE "/algebre"));
    for (const QString& nom : source.entryList(QDir::Files)) Copier("algebre/" + DepuisQString(nom));
}

void InstallationTemporaire::CopierIcones() const {
    const QDir source(QStringLiteral(QV_DONNEES_SOURCE "/icones"));
    for (const QString& nom : source.entryList(QDir::Files)) Copier("icones/" + DepuisQString(nom));
}

std::string InstallationTemporaire::Lire(std::string_view relatif) const {
    std::string contenu;
    // A file that cannot be read comes back as "<absent>", so comparisons show its absence
    // plainly.
    return LireOctetsFichier(Chemin(relatif), contenu) == LectureOctets::lue ? contenu : "<absent>";
}

std::map<std::string, std::string> InstallationTemporaire::Instantane() const {
    std::map<std::string, std::string> elements;
    const QDir racine(dossier_.path());
    // Hidden entries are included and . and .. are left out. A directory is keyed with a trailing
    // "/" and an empty value, for example "algebre/" → "", and a file maps to its bytes.
    QDirIterator parcours(dossier_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext()) {
        const QFileInfo element(parcours.next());
        const std::string relatif = CheminDeQString(racine.relativeFilePath(element.filePath()));
        elements[element.isDir() ? relatif + "/" : relatif] = element.isDir() ? std::string() : Lire(relatif);
    }
    return elements;
}

}  // namespace quorvin::test
