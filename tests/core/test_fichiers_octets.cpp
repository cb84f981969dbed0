// Files as bytes: what is read, and how a file is replaced without losing
// the previous one, its permissions or its links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/FichiersOctets.h"
#include "tests/core/NotationOutils.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary directory. Contenu lists the names it holds, so a test can
// check that a replacement leaves no extra file.
class FichiersOctets : public testing::Test {
protected:
    std::string Fichier(std::string_view nom) const { return dossier_.Fichier(nom); }
    std::vector<std::string> Contenu() const { return dossier_.Contenu(); }

    static mode_t Mode(const std::string& fichier) {
        struct stat etat {};
        EXPECT_EQ(::stat(fichier.c_str(), &etat), 0) << fichier;
        // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops
        // the file-type bits so the value compares with a plain octal mode.
        return etat.st_mode & 07777;
    }

private:
    test::DossierTemporaire dossier_;
};

TEST_F(FichiersOctets, SeulUnFichierOrdinaireEstLu) {
    const std::string tube = Fichier("tube");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    std::string contenu;
    // A named pipe nobody writes to would block an open for ever.
    EXPECT_EQ(LireOctetsFichier(tube, contenu), LectureOctets::illisible);
    // /dev/zero is not a regular file either, and a path built from an empty name is refused too.
    // Only a missing file is reported apart, as absent.
    EXPECT_EQ(LireOctetsFichier("/dev/zero", contenu), LectureOctets::illisible);
    EXPECT_EQ(LireOctetsFichier(Fichier(""), contenu), LectureOctets::illisible);
    EXPECT_EQ(LireOctetsFichier(Fichier("absent"), contenu), LectureOctets::absent);
}

TEST_F(FichiersOctets, RemplacerGardeLesDroitsDuFichier) {
    const std::string fichier = Fichier("liste.exo");
    test::EcrireOctets(fichier, "ancien");
    ASSERT_EQ(::chmod(fichier.c_str(), 0640), 0);
    // The new content must keep the old mode 0640 rather than take the mode of a newly created
    // file.
    ASSERT_TRUE(RemplacerFichier(fichier, "nouveau"));
    EXPECT_EQ(test::LireOctets(fichier), "nouveau");
    EXPECT_EQ(Mode(fichier), 0640u);
}

TEST_F(FichiersOctets, UnFichierEnLectureSeuleNEstPasRemplace) {
    const std::string fichier = Fichier("ro.exo");
    test::EcrireOctets(fichier, "ancien");
    ASSERT_EQ(::chmod(fichier.c_str(), 0444), 0);
    std::string raison;
    // The refusal carries the system's error text in raison. The content, the mode and the
    // directory listing stay as they were, so no partial file is left.
    EXPECT_FALSE(RemplacerFichier(fichier, "nouveau", &raison));
    EXPECT_EQ(raison, "Permission denied");
    EXPECT_EQ(test::LireOctets(fichier), "ancien");
    EXPECT_EQ(Mode(fichier), 0444u);
    EXPECT_EQ(Contenu(), std::vector<std::string>{"ro.exo"});
}

TEST_F(FichiersOctets, UnLienSymboliqueEstEcritJusquASaCible) {
    const std::string cible = Fichier("vraie.exo");
    test::EcrireOctets(cible, "ancien");
    // lien2 points to lien, which points to vraie by relative name. Writing through the chain must
    // change the target and leave both links as links.
    fs::create_symlink("vraie.exo", Fichier("lien.exo"));
    fs::create_symlink(Fichier("lien.exo"), Fichier("lien2.exo"));
    ASSERT_TRUE(RemplacerFichier(Fichier("lien2.exo"), "nouveau"));
    EXPECT_TRUE(fs::is_symlink(Fichier("lien2.exo")));
    EXPECT_TRUE(fs::is_symlink(Fichier("lien.exo")));
    EXPECT_EQ(test::LireOctets(cible), "nouveau");
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"lien.exo", "lien2.exo", "vraie.exo"}));
}

TEST_F(FichiersOctets, UnEchecDitPourquoiEtNeLaisseRien) {
    std::string raison;
    // A missing parent directory and a directory in place of a file both fail with the system's
    // text, and neither leaves any name besides the directory made here.
    EXPECT_FALSE(RemplacerFichier(Fichier("manquant/x.exo"), "a", &raison));
    EXPECT_EQ(raison, "No such file or directory");
    fs::create_directory(Fichier("dossier"));
    EXPECT_FALSE(RemplacerFichier(Fichier("dossier"), "a", &raison));
    EXPECT_EQ(raison, "Is a directory");
    EXPECT_EQ(Contenu(), std::vector<std::string>{"dossier"});
}

TEST_F(FichiersOctets, UnNouveauFichierSuitLeMasqueDeLUtilisateur) {
    // umask returns the old mask, which is restored right after so later tests are not affected.
    // With 022 a new file gets 0644.
    const mode_t masque = ::umask(022);
    ASSERT_TRUE(RemplacerFichier(Fichier("neuf.exo"), "a"));
    ::umask(masque);
    EXPECT_EQ(Mode(Fichier("neuf.exo")), 0644u);
}

}  // namespace
}  // namespace quorvin
