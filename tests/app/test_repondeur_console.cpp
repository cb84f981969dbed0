/*
 * Checks the console responder and TexteTerminal. The responder writes each dialog it is asked for
 * as text lines into a C stream and returns a default answer without waiting for anyone.
 * TexteTerminal turns single-byte text into UTF-8 and carriage returns into line feeds.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/RepondeurConsole.h"

namespace quorvin {
namespace {

struct CasTerminal {
    const char* nom;
    std::string_view texte;
    std::string_view terminal;
};

void PrintTo(const CasTerminal& cas, std::ostream* sortie) { *sortie << cas.nom; }

class TextesTerminal : public testing::TestWithParam<CasTerminal> {};

TEST_P(TextesTerminal, EnUtf8LigneParLigne) { EXPECT_EQ(TexteTerminal(GetParam().texte), GetParam().terminal); }

// "\r\n" counts as one break and "\r\r" as two, so the line feed after a return is absorbed but an
// empty line is kept; the last case turns single-byte accented characters and symbols into
// multi-byte UTF-8 sequences.
INSTANTIATE_TEST_SUITE_P(Cas, TextesTerminal,
                         testing::Values(CasTerminal{"simple", "abc", "abc"},
                                         CasTerminal{"retourChariot", "a\rb", "a\nb"},
                                         CasTerminal{"retourEtSaut", "a\r\nb", "a\nb"},
                                         CasTerminal{"ligneVide", "a\r\rb", "a\n\nb"},
                                         CasTerminal{"accents",
                                                     "install\xE9"
                                                     "e \x96 \x80",
                                                     "install\xC3\xA9"
                                                     "e \xE2\x80\x93 \xE2\x82\xAC"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// What the responder wrote to its file.
std::string Ecrit(std::FILE* f) {
    // The responder leaves the position at the end of what it wrote, so reading starts over from
    // the beginning.
    std::rewind(f);
    std::string texte;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) texte += static_cast<char>(c);
    return texte;
}

TEST(RepondeurConsole, EcritLesMessagesEtRepondParDefaut) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    RepondeurConsole console(f);
    // The only button answers kResultatOui, yet the result is resultatDefaut, kResultatNon: the
    // console does not pick a button.
    const ReponseMessage r = console.Montrer({.titre = "Attention",
                                              .texte = "Le fichier n'existe pas :\r/x",
                                              .boutons = {{Bouton::oui, "Oui", kResultatOui}},
                                              .resultatDefaut = kResultatNon});
    EXPECT_EQ(r.resultat, kResultatNon);
    console.MessageSysteme("r\xE9pertoire");
    // The asking calls write only their title (the text "x" of Saisir never shows), and each comes
    // back unapplied, not ok or empty.
    EXPECT_FALSE(console.ChoisirLangue({.titre = "Quorvin"}).applique);
    EXPECT_FALSE(console.Saisir({.titre = "Nom", .texte = "x"}).ok);
    EXPECT_FALSE(console.Chercher({.titre = "Choix", .elements = {"a"}}).has_value());
    EXPECT_FALSE(console.Enregistrer({.titre = "Enregistrer"}).has_value());
    EXPECT_FALSE(console.ChoisirPolices({}).has_value());
    // The "\r" in the message puts "/x" on its own line, the button label is not written and the
    // system message arrives in UTF-8.
    EXPECT_EQ(Ecrit(f),
              "Attention\nLe fichier n'existe pas :\n/x\nr\xC3\xA9pertoire\nQuorvin\nNom\nChoix\nEnregistrer\n");
    // Closing a stream made by tmpfile also deletes it.
    std::fclose(f);
}

}  // namespace
}  // namespace quorvin
