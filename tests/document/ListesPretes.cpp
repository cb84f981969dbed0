/*
 * Sets up the engine once from the algebre data for list tests, and gives each TestListes its own
 * scratch directory under the system temporary directory. The directory is created when the
 * fixture is built and removed with its contents when it is destroyed. Paths, writes and reads of
 * that directory go through Chemin, so a test names only its files.
 */
#include "tests/document/ListesPretes.h"

#include <cstdlib>
#include <filesystem>

#include "core/FichiersOctets.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

namespace {

std::string Octets(std::string_view chemin) {
    std::string contenu;
    // The expectation is non-fatal: a file that cannot be read is reported, and the bytes read so
    // far are still returned.
    EXPECT_EQ(LireOctetsFichier(chemin, contenu), LectureOctets::lue) << chemin;
    return contenu;
}

}  // namespace

void ListesPretes() { MoteurPret(QV_DONNEES_SOURCE "/algebre"); }

TestListes::TestListes() {
    std::string modele = (std::filesystem::temp_directory_path() / "quorvin-listes-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the model and creates the directory.
    if (mkdtemp(modele.data()) == nullptr) ADD_FAILURE() << "no scratch directory";
    dossier_ = modele;
}

TestListes::~TestListes() {
    std::error_code ignore;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dossier_, ignore);
}

std::string TestListes::Chemin(std::string_view nom) const { return dossier_ + "/" + std::string(nom); }

void TestListes::Ecrire(std::string_view nom, std::string_view octets) const {
    // An ASSERT in a void method ends only Ecrire; the calling test keeps running after a failed
    // write.
    ASSERT_TRUE(RemplacerFichier(Chemin(nom), octets));
}

std::string TestListes::Lire(std::string_view nom) const { return Octets(Chemin(nom)); }

std::string CheminListe(std::string_view nom) { return QV_LISTES "/" + std::string(nom); }
std::string OctetsListe(std::string_view nom) { return Octets(CheminListe(nom)); }

}  // namespace quorvin::test
