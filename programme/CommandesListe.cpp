#include "programme/CommandesListe.h"

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "document/DocumentListe.h"
#include "programme/PreparationSansFenetre.h"
#include "reglages/Terminal.h"

namespace quorvin {

namespace {

constexpr int kEchec = 1;

int Refuser(std::FILE* erreurs, const std::string& message) {
    std::fprintf(erreurs, "%s\n", TexteTerminal(message).c_str());
    return kEchec;
}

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
    DocumentListe document;
    const ListeOuverte lue = document.Ouvrir(entree, "");
    if (lue.issue != IssueOuverture::ouverte) return Refuser(erreurs, lue.message);
    liste* items = EnListe(get_prop(document.Liste(), sym::Exercices), "--convert");
    std::fprintf(rapport, "%s: version %d, %s\n", entree.c_str(), static_cast<int>(lue.version),
                 lue.convertie ? "converted" : "nothing to convert");
    int numero = 0;
    for (liste* c = items; c != nullptr; c = c->reste)
        std::fprintf(rapport, "  %d. %s\n", ++numero, TexteTerminal(Description(c->premier)).c_str());
    const ListeEnregistree ecrite = document.EcrireTelleQuelle(sortie);
    if (ecrite.issue != IssueEnregistrement::enregistree) return Refuser(erreurs, ecrite.message);
    std::fprintf(rapport, "%s: version %d, %s\n", sortie.c_str(), static_cast<int>(kVersionListe),
                 TexteTerminal(Texte(SorteListe(items))).c_str());
    std::fflush(rapport);
    return 0;
}

int Exporter(const std::string& entree, const std::string& sortie, std::FILE* erreurs) {
    DocumentListe document;
    const ListeOuverte lue = document.Ouvrir(entree, "");
    if (lue.issue != IssueOuverture::ouverte) return Refuser(erreurs, lue.message);
    const std::string echec = document.ExporterCSV(sortie);
    return echec.empty() ? 0 : Refuser(erreurs, echec);
}

// Runs the command once the engine is set up; the program's error, from
// whatever step, ends it with its message.
template <class Commande>
int SansFenetre(const Emplacements& emplacements, std::FILE* erreurs, Commande commande) {
    if (!PreparerSansFenetre(emplacements, erreurs)) return kEchec;
    try {
        return commande();
    } catch (const erreur_gene& e) {
        return Refuser(erreurs, e.Message());
    }
}

}  // namespace

int ConvertirFichierListe(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                          std::FILE* rapport, std::FILE* erreurs) {
    return SansFenetre(emplacements, erreurs, [&] { return Convertir(entree, sortie, rapport, erreurs); });
}

int ExporterFichierCSV(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                       std::FILE* erreurs) {
    return SansFenetre(emplacements, erreurs, [&] { return Exporter(entree, sortie, erreurs); });
}

}  // namespace quorvin
