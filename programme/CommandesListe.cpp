/*
 * Implements the list-file commands. Each opens the file with a DocumentListe, stops through
 * RefuserCommande at the first failure and otherwise writes the result file. The conversion also
 * reports the version read and each item on rapport. Both run inside ExecuterSansFenetre, so the
 * window-free set-up comes first, and an engine error thrown during the work also gives 1.
 */
#include "programme/CommandesListe.h"

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "document/DocumentListe.h"
#include "programme/CommandeSansFenetre.h"
#include "reglages/Terminal.h"

namespace quorvin {

namespace {

// "exercice", or "Probleme, 2 sections".
std::string Description(Alo* item) {
    std::string texte = Texte(get_prop(item, sym::Type));
    // A problem gets its section count, singular or plural: one section gives ", 1 section", two
    // give ", 2 sections".
    if (EstProbleme(item)) {
        const int32_t sections = Longueur(EnListe(get_prop(item, sym::Sections), "--convert"));
        texte += ", " + std::to_string(sections) + (sections == 1 ? " section" : " sections");
    }
    return texte;
}

int Convertir(const std::string& entree, const std::string& sortie, std::FILE* rapport, std::FILE* erreurs) {
    DocumentListe document;
    const ListeOuverte lue = document.Ouvrir(entree, "");
    // On a failed open, nothing has been written to rapport yet.
    if (lue.issue != IssueOuverture::ouverte) return RefuserCommande(erreurs, lue.message);
    liste* items = EnListe(get_prop(document.Liste(), sym::Exercices), "--convert");
    std::fprintf(rapport, "%s: version %d, %s\n", entree.c_str(), static_cast<int>(lue.version),
                 lue.convertie ? "converted" : "nothing to convert");
    int numero = 0;
    // Items are numbered from 1 in list order.
    for (liste* c = items; c != nullptr; c = c->reste)
        std::fprintf(rapport, "  %d. %s\n", ++numero, TexteTerminal(Description(c->premier)).c_str());
    // Written after the items are reported, so a failed write leaves those report lines already
    // printed.
    const ListeEnregistree ecrite = document.EcrireTelleQuelle(sortie);
    if (ecrite.issue != IssueEnregistrement::enregistree) return RefuserCommande(erreurs, ecrite.message);
    std::fprintf(rapport, "%s: version %d, %s\n", sortie.c_str(), static_cast<int>(kVersionListe),
                 TexteTerminal(Texte(SorteListe(items))).c_str());
    // Flushed so the whole report is out before the function answers.
    std::fflush(rapport);
    return 0;
}

int Exporter(const std::string& entree, const std::string& sortie, std::FILE* erreurs) {
    DocumentListe document;
    const ListeOuverte lue = document.Ouvrir(entree, "");
    if (lue.issue != IssueOuverture::ouverte) return RefuserCommande(erreurs, lue.message);
    const std::string echec = document.ExporterCSV(sortie);
    // ExporterCSV answers an empty string on success and the message otherwise.
    return echec.empty() ? 0 : RefuserCommande(erreurs, echec);
}

}  // namespace

int ConvertirFichierListe(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                          std::FILE* rapport, std::FILE* erreurs) {
    return ExecuterSansFenetre(emplacements, erreurs, [&] { return Convertir(entree, sortie, rapport, erreurs); });
}

int ExporterFichierCSV(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                       std::FILE* erreurs) {
    return ExecuterSansFenetre(emplacements, erreurs, [&] { return Exporter(entree, sortie, erreurs); });
}

}  // namespace quorvin
