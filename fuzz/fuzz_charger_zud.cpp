// Any bytes, loaded as a knowledge file or as a project chosen by the user,
// must load or be refused with its messages, never crash nor hang, never read
// a file out of the project's directory, and leave the knowledge base as it
// was once the load is undone.
//
// The first byte chooses: even, the rest is the file "f.zud" of the project's
// directory; odd, it is the project "p.psi", beside the files "a.zud" and
// "a_fr.zud", a link "dehors.zud" to a file out of the directory, and that
// directory's sibling "secret.zud".
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Operateurs.h"
#include "fuzz/MoteurFuzz.h"
#include "rules/Chargement.h"
#include "rules/EtatBase.h"
#include "rules/FenetreZUD.h"
#include "rules/FichiersProjet.h"
#include "rules/Projet.h"
#include "rules/Transaction.h"

namespace {

using namespace quorvin;
namespace fs = std::filesystem;

constexpr std::string_view kChargement = "chargement du fichier ";

class Lignes final : public FenetreZUD {
public:
    void Ecrire(std::string_view ligne) override { lignes.emplace_back(ligne); }
    std::vector<std::string> lignes;
};

Lignes lignes;
std::string projet;  // the project's directory

void Ecrire(const std::string& chemin, std::string_view octets) {
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

void Preparer() {
    static const bool pret = [] {
        MoteurPret();
        InstallerFenetreZUD(&lignes);
        char modele[] = "/tmp/fuzz-zud-XXXXXX";
        const std::string racine = mkdtemp(modele);
        projet = racine + "/projet";
        fs::create_directory(projet);
        Ecrire(racine + "/secret.zud", "{[nom SecretDehors] [sorteDe connaissance]}\r\n");
        Ecrire(projet + "/a.zud", "{[nom figure] [sorteDe connaissance] [com <<2x+1>>]}\r\n");
        Ecrire(projet + "/a_fr.zud", "{[ComplementDe figure] [com \"forme\"]}\r\n");
        fs::create_symlink(racine + "/secret.zud", projet + "/dehors.zud");
        return true;
    }();
    (void)pret;
}

// What a load that is undone must leave as it was.
std::string Etat() {
    const EtatBase& base = Base();
    std::string etat = Texte(ObjetDe(sym::connaissance, "fuzz")) + Texte(ObjetDe(sym::propriete, "fuzz"));
    etat += std::to_string(base.proprietesDeclarees.size()) + " " + std::to_string(base.objetsDeclares.size()) + " " +
            std::to_string(base.macrosGlobales.size()) + " " + std::to_string(TableOperateurs().size());
    return etat;
}

// Every file the load went to read lies in the project's directory, or was
// refused on the next line.
void VerifierFichiersLus() {
    for (std::size_t i = 0; i < lignes.lignes.size(); ++i) {
        const std::string& ligne = lignes.lignes[i];
        if (!ligne.starts_with(kChargement)) continue;
        const std::string chemin = ligne.substr(kChargement.size());
        if (DansLeRepertoire(projet, chemin)) continue;
        if (i + 1 < lignes.lignes.size() && lignes.lignes[i + 1].find("sort du r") != std::string::npos) continue;
        Echouer("a file out of the project's directory was read", chemin);
    }
    if (SymboleConcatene(Chaine("Secret"), Chaine("Dehors"))->Proprietes() != nullptr)
        Echouer("the file out of the project's directory was loaded", "secret.zud");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    Preparer();
    if (taille == 0) return 0;
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    lignes.lignes.clear();
    if (donnees[0] % 2 == 0) {
        Ecrire(projet + "/f.zud", octets);
        const std::string avant = Etat();
        {
            Transaction annulee;
            ContexteChargement chargement(Origine::utilisateur);
            ChargerEnsemble(chargement, projet, {"f.zud"}, nullptr, {});
            VerifierFichiersLus();
        }
        if (Etat() != avant) Echouer("the undone load changed the knowledge base", std::string(octets));
    } else {
        Ecrire(projet + "/p.psi", octets);
        ChargerProjet(projet + "/p.psi");
        VerifierFichiersLus();
    }
    return 0;
}
