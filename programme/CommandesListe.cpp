#include "programme/CommandesListe.h"

#include "app/CellulesListePb.h"
#include "app/LignesListePb.h"
#include "app/OuvertureListe.h"
#include "app/RepondeurConsole.h"
#include "app/Textes.h"
#include "core/Base.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "programme/CommandeSansFenetre.h"

namespace quorvin {

namespace {

// "exercice", or "Probleme, 2 sections".
std::string Description(Alo* item) {
    std::string texte = Texte(get_prop(item, sym::Type));
    if (EstProbleme(item)) {
        const int32_t sections = Longueur(EnListe(get_prop(item, sym::Sections), "--convert"));
        texte += ", " + std::to_string(sections) + (sections == 1 ? " section" : " sections");
    }
    return texte;
}

int Convertir(const std::string& entree, const std::string& sortie, std::FILE* rapport, std::FILE* erreurs) {
    const ListeOuverte lue = OuvrirListe(entree);
    if (lue.issue != IssueOuverture::ouverte) return RefuserCommande(erreurs, lue.message);
    liste* items = EnListe(get_prop(lue.liste, sym::Exercices), "--convert");
    std::fprintf(rapport, "%s: version %d, %s\n", entree.c_str(), static_cast<int>(lue.version),
                 lue.convertie ? "converted" : "nothing to convert");
    int numero = 0;
    for (liste* c = items; c != nullptr; c = c->reste)
        std::fprintf(rapport, "  %d. %s\n", ++numero, TexteTerminal(Description(c->premier)).c_str());
    const ListeEnregistree ecrite = EcrireListeTelleQuelle(lue.liste, lue.preferences, sortie);
    if (ecrite.issue != IssueEnregistrement::enregistree) return RefuserCommande(erreurs, ecrite.message);
    std::fprintf(rapport, "%s: version %d, %s\n", sortie.c_str(), static_cast<int>(kVersionListe),
                 TexteTerminal(Texte(SorteListe(items))).c_str());
    std::fflush(rapport);
    return 0;
}

int Exporter(const std::string& entree, const std::string& sortie, std::FILE* erreurs) {
    const ListeOuverte lue = OuvrirListe(entree);
    if (lue.issue != IssueOuverture::ouverte) return RefuserCommande(erreurs, lue.message);
    LignesListePb lignes;
    lignes.Remplir(EnListe(get_prop(lue.liste, sym::Exercices), "--export-csv"));
    std::string raison;
    if (!RemplacerFichier(sortie, TexteCSV(lignes), &raison))
        return RefuserCommande(erreurs, MessageEnregistrementImpossible(sortie, raison));
    return 0;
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
