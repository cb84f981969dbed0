/*
 * Checks that OuvrirDocument hands local paths and web addresses to the desktop services as whole
 * URLs, and that Executer starts a program with its arguments passed literally. Ouvreur is
 * registered as the handler for the file and https schemes, so the test sees what would be opened
 * without launching anything.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "app/Codec.h"
#include "app/Lancement.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"

namespace quorvin {
namespace {

// Receives the addresses the desktop would open.
class Ouvreur : public QObject {
    Q_OBJECT
public:
    // Addresses received, in call order.
    QList<QUrl> ouvertes;
    // Q_INVOKABLE lets QDesktopServices call this method by name with the URL.
    Q_INVOKABLE void Ouvrir(const QUrl& adresse) { ouvertes << adresse; }
};

class Lancement : public testing::Test {
protected:
    void SetUp() override { test::ApplicationQt(); }
};

// The local path, with its spaces and semicolons, must come back unchanged as a file URL; the web
// address stays as it is.
TEST_F(Lancement, OuvrirDocumentDonneLeCheminEntier) {
    Ouvreur ouvreur;
    for (const char* schema : {"file", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), &ouvreur, "Ouvrir");
    // A file name in the system's encoding.
    EXPECT_TRUE(OuvrirDocument("/tmp/mes listes/liste 1; rm -rf été.exo"));
    EXPECT_TRUE(OuvrirDocument("https://exemple.org/aide.html"));
    // Handlers are removed before the assertions, so a failing ASSERT cannot leave them registered
    // for later tests.
    for (const char* schema : {"file", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    ASSERT_EQ(ouvreur.ouvertes.size(), 2);
    EXPECT_EQ(ouvreur.ouvertes[0].toLocalFile(), QStringLiteral("/tmp/mes listes/liste 1; rm -rf été.exo"));
    EXPECT_EQ(ouvreur.ouvertes[1].toString(), QStringLiteral("https://exemple.org/aide.html"));
}

// The single argument, holding spaces, a semicolon and $(...), must reach touch as one file name,
// so no file called pirate may appear.
TEST_F(Lancement, ExecuterPasseChaqueArgumentTelQuel) {
    test::InstallationTemporaire dossier;
    const std::string nom = "a b; touch pirate $(id)";
    ASSERT_TRUE(Executer("touch", {nom}, dossier.Racine()));
    const QString attendu = VersQString(dossier.Chemin(nom));
    QElapsedTimer attente;
    attente.start();
    while (!QFileInfo::exists(attendu) && attente.elapsed() < 30000) QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(attendu));
    EXPECT_FALSE(QFileInfo::exists(VersQString(dossier.Chemin("pirate"))));
}

// A program that does not exist makes Executer return false.
TEST_F(Lancement, ExecuterUnProgrammeAbsent) { EXPECT_FALSE(Executer("/nulle/part/programme", {}, "")); }

}  // namespace
}  // namespace quorvin

#include "test_lancement.moc"
