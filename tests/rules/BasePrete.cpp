/*
 * Sets up the shared test fixtures in three parts. The engine is readied with the algebra data
 * directory, and each TestBase calls Preparer from its initializer list so the knowledge base is
 * reset to the bare kernel. DossierTemporaire owns a randomly named directory under the system
 * temp path; it writes text with CR LF line ends and reads files back as raw bytes. EmpreinteBase
 * walks every object reachable from superClasse and from the declared lists, joining their texts
 * so two states of the base can be compared as plain strings.
 */
#include "tests/rules/BasePrete.h"

#include <fstream>
#include <random>
#include <unordered_set>

#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "rules/EtatBase.h"
#include "rules/ObjetsNoyau.h"
#include "rules/Transaction.h"
#include "rules/XSIM.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

namespace fs = std::filesystem;

// Passes the algebra directory found under QV_DONNEES_SOURCE to MoteurPret; Preparer goes through
// here before each reset.
void BasePrete() { MoteurPret(QV_DONNEES_SOURCE "/algebre"); }

namespace {

// The macro cleanup, the replacement of the base and the rebuilt kernel all run inside one
// Transaction, which is validated before it leaves scope.
void Preparer() {
    BasePrete();
    {
        Transaction sansRetour;
        // The MacroGlobale property is taken off each listed symbol before the base is replaced,
        // because the fresh EtatBase no longer lists those symbols and they would otherwise keep
        // the property.
        for (symbole* nom : Base().macrosGlobales) OterPropriete(nom, sym::MacroGlobale);
        Base() = EtatBase{};
        ConstruireNoyau();
        sansRetour.Valider();
    }
}

}  // namespace

// The comma operator runs Preparer before niveaux_ is built from niveauxCreation and
// kNiveauxComptes. Members are built in declaration order, so fenetre and dossier already exist
// when Preparer runs.
TestBase::TestBase() : niveaux_((Preparer(), niveauxCreation), kNiveauxComptes) {
    // The engine's set-up may have loaded the installation's project now.
    fenetre.lignes.clear();
    // fenetre was installed before Preparer ran, so its counters and lines may already hold what
    // set-up reported; all three are cleared together.
    fenetre.projetsConnus = 0;
    fenetre.projetsCharges = 0;
}

DossierTemporaire::DossierTemporaire() {
    // One generator is seeded once and shared by every DossierTemporaire, so each directory gets
    // its own 64-bit suffix.
    static std::mt19937_64 hasard{std::random_device{}()};
    const fs::path chemin = fs::temp_directory_path() / ("qv-regles-" + std::to_string(hasard()));
    fs::create_directories(chemin);
    chemin_ = chemin.string();
}

DossierTemporaire::~DossierTemporaire() {
    // The error_code overload keeps remove_all from throwing inside the destructor; a failed
    // removal goes unreported.
    std::error_code erreur;
    fs::remove_all(chemin_, erreur);
}

std::string DossierTemporaire::Chemin(std::string_view relatif) const { return chemin_ + "/" + std::string(relatif); }

void DossierTemporaire::Ecrire(std::string_view relatif, std::string_view texte) const {
    const std::string chemin = Chemin(relatif);
    // Parent directories are made first, so a relative name such as dedans/a.zud needs no earlier
    // call.
    fs::create_directories(CheminFichier(chemin).parent_path());
    std::string octets;
    // A CR is added before every LF, so "a\nb" is written as a, CR, LF, b. Text that already holds
    // CR LF would become CR CR LF.
    for (char c : texte) {
        if (c == '\n') octets += '\r';
        octets += c;
    }
    std::ofstream(CheminFichier(chemin), std::ios::binary) << octets;
}

std::string DossierTemporaire::Lire(std::string_view relatif) const {
    std::string contenu;
    // The bytes are read with no line-end conversion, so a file written by Ecrire comes back with
    // its CR LF.
    LireOctetsFichier(Chemin(relatif), contenu);
    return contenu;
}

std::string EmpreinteBase() {
    std::string empreinte;
    std::unordered_set<const Alo*> vus;
    // The visit is depth first over an explicit stack, seeded with superClasse and then the three
    // declared lists.
    std::vector<Alo*> pile{sym::superClasse};
    const EtatBase& base = Base();
    for (symbole* nom : base.proprietesDeclarees) pile.push_back(nom);
    for (symbole* nom : base.objetsDeclares) pile.push_back(nom);
    for (symbole* nom : base.macrosGlobales) pile.push_back(nom);
    while (!pile.empty()) {
        Alo* o = pile.back();
        pile.pop_back();
        // vus skips null entries and objects met before, so each reachable object is printed once
        // even when several lists or instance chains name it.
        if (o == nullptr || !vus.insert(o).second) continue;
        empreinte += Texte(o) + " " + Texte(ObjetDe(o, "EmpreinteBase")) + "\n";
        // Each element of the instances list is pushed, so subclasses and instances are printed
        // too; the order of the print follows the order of those lists.
        for (Alo* l = get_prop(o, sym::instances); EstListe(l); l = Reste(l)) pile.push_back(Premier(l));
    }
    // The three lists are then printed in their stored order, which the visit by reachability does
    // not show.
    for (const auto* liste : {&base.proprietesDeclarees, &base.objetsDeclares, &base.macrosGlobales}) {
        for (const symbole* nom : *liste) empreinte += Texte(nom) + " ";
        empreinte += "\n";
    }
    for (const auto& fichier : base.fichiersProjet) empreinte += fichier + " ";
    for (const auto& motif : base.motifsProjet) empreinte += motif + " ";
    return empreinte + "\n" + Texte(base.ecrCourant) + "\n";
}

}  // namespace quorvin::test
