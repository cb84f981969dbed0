/*
 * Checks the notation reader. LireTexte is run on a grammar table and on number limits, and the
 * error messages must name the innermost list, object or expression being read. Further tests
 * cover the nesting limit and the release of lists that a failed reading had built. File readers
 * get their own tests: comments, control characters, scrambled lines, expressions spread over
 * lines, messages with a caret line, language texts, missing files, and messages shown to the
 * user. The last tests switch lectureExpressions on, swap in a formula service, and check the
 * interchange mode and readings started from inside a reading.
 */
#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/LecteurNotation.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/NotationJetons.h"
#include "core/ServicesExpressions.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "tests/core/NotationOutils.h"
#include "tests/support/InterlocuteurEnregistreur.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::Lignes;
using test::MessageErreur;
using test::TexteEcrit;

// Texts read with LireTexte, and the value read, as the writer writes it.

struct CasLecture {
    const char* nom;
    std::string_view texte;
    std::string_view attendu;
};

class LectureTexte : public test::TestNoyauCompte, public testing::WithParamInterface<CasLecture> {};

// Compares the written form of the value read, so the expected text is what the writer would
// produce.
TEST_P(LectureTexte, LitLaValeur) { EXPECT_EQ(TexteEcrit(LireTexte(GetParam().texte)), GetParam().attendu); }

// Empty or blank text, or a lone ')', reads as (). A repeated property keeps its first place with
// the last value. A "¤" moment is written with "^". Integers drop '+', leading zeros and the sign
// of zero. Decimals keep nine digits, so the tenth is lost. 1e5, 1.2.3 and 12-3 stay symbols, and
// "<<" ends a token. In LireTexte ';' is ordinary. Control characters separate values but stay
// inside strings, and only the first value is read.
INSTANTIATE_TEST_SUITE_P(
    Grammaire, LectureTexte,
    testing::Values(
        CasLecture{"liste", "(a b c)", "(a b c)"},
        CasLecture{"texte_vide", "", "()"},
        CasLecture{"texte_blanc", "  \t ", "()"},
        CasLecture{"parenthese_fermante_seule", ")", "()"},
        CasLecture{"listes_imbriquees", "( a(b (c))() )", "(a (b (c)) ())"},
        CasLecture{"objet", "{[a 1] [b (x y)]}", "{[a 1] [b (x y)]}"},
        CasLecture{"propriete_donnee_deux_fois", "{[a 1] [b 2] [a 3]}", "{[a 3] [b 2]}"},
        CasLecture{"objet_vide", "{ }", "{}"},
        CasLecture{"guillemets_doubles", R"("say ""hi""")", R"("say ""hi""")"},
        CasLecture{"chaine_vide", R"("")", R"("")"},
        CasLecture{"chaine_accentuee", "\"élève à l'été ; €\""_cp, "\"élève à l'été ; €\""_cp},
        CasLecture{"date", "\"¤14/7/2005\""_cp, "\"¤14/7/2005\""_cp},
        CasLecture{"date_mois_annee", "\"¤7/2005\""_cp, "\"¤7/2005\""_cp},
        CasLecture{"date_annee", "\"¤2005\""_cp, "\"¤2005\""_cp},
        CasLecture{"moment", "\"¤12:30:15\""_cp, "\"^12:30:15\""},
        CasLecture{"moment_sans_secondes", "\"¤8:05\""_cp, "\"^8:5:0\""},
        CasLecture{"moment_ecrit_relu_comme_chaine", "\"^12:30:15\"", "\"^12:30:15\""},
        CasLecture{"expression_gardee_en_texte", "<<x+1>>", R"((DefExpression "x+1"))"},
        CasLecture{"expression_vide", "<<>>", R"((DefExpression ""))"},
        CasLecture{"entiers", "(12 -3 +4 007 -0)", "(12 -3 4 7 0)"},
        CasLecture{"decimaux", "(1.5 -.5 5. +. 0.1234567891)",
                   "(1.500000000 -0.500000000 5.000000000 0.000000000 0.123456789)"},
        CasLecture{"decimal_a_la_limite", "1000000000.25", "1000000000.250000000"},
        CasLecture{"symboles", "(?x x1 1e5 1.2.3 12-3 + - . --> =AC01 ~)", "(?x x1 1e5 1.2.3 12-3 + - . --> =AC01 ~)"},
        CasLecture{"chevrons_seuls_dans_un_symbole", "(< <= a>b a<b)", "(< <= a>b a<b)"},
        CasLecture{"chevrons_doubles_arretent_le_jeton", "(a<<b>>c)", R"((a (DefExpression "b") c))"},
        CasLecture{"point_virgule_ordinaire", "(a ;b)", "(a ;b)"},
        CasLecture{"controles_blancs_entre_valeurs", "(a\r\nb\tc)", "(a b c)"},
        CasLecture{"controle_garde_dans_une_chaine", "\"a\tb\"", "\"a\tb\""},
        CasLecture{"suite_ignoree", "a b c", "a"},
        CasLecture{"deux_lignes_en_une_chaine", "( a ; commentaire\r\nb)", "(a ; commentaire b)"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using LectureNombres = test::TestNoyauCompte;

TEST_F(LectureNombres, EntiersALaLimite) {
    // Within int32 but past ±2147483642, a number reads as the error value instead of failing.
    // "2147483648" is a read error in the error table.
    EXPECT_EQ(LireTexte("2147483643"), ValeurErreur());
    EXPECT_EQ(LireTexte("-2147483648"), ValeurErreur());
    EXPECT_EQ(LireTexte("2147483642"), Entier(2147483642));
    EXPECT_EQ(LireTexte("12"), Entier(12));
}

TEST_F(LectureNombres, DecimauxAuPlusPres) {
    // Decimals are read to the nearest long double, so "0.1" equals the literal 0.1L exactly.
    EXPECT_EQ(ValeurDecimale(LireTexte("0.1")), 0.1L);
    EXPECT_EQ(ValeurDecimale(LireTexte("-123456789.987654321")), -123456789987654321.0L / 1e9L);
    // -0.0 reads as the shared zero decimal, the same pointer as Decimal(0).
    EXPECT_EQ(LireTexte("-0.0"), Decimal(0));
}

// Texts whose reading fails, and the error text of the message.

struct CasErreur {
    const char* nom;
    std::string_view texte;
    std::string_view erreur;
};

class ErreursTexte : public test::TestNoyauCompte, public testing::WithParamInterface<CasErreur> {};

TEST_P(ErreursTexte, DonnentLeMessage) {
    const std::vector<std::string> lignes = Lignes(MessageErreur([this] { LireTexte(GetParam().texte); }));
    // The first line is a fixed heading, the second the specific error text.
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "Erreur en conversion d'une chaine :");
    EXPECT_EQ(lignes[1], GetParam().erreur);
}

constexpr std::string_view kDateIncorrecte = "date ou moment incorrect";

// A '}', ']' or '>>' met inside a list all report the missing ')'. Every malformed date, including
// a part beyond 16 bits, gets the one shared text. Integers past int32 are "too big". An
// apostrophe token and a property with no value get that same text. 1000000001.0 is past the
// decimal limit, while 1000000000.25 in the grammar table is accepted. A \x19 inside a list leaves
// it unfinished.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErreursTexte,
    testing::Values(CasErreur{"crochet_hors_objet", "[x 1]", R"("[" en dehors d'un objet)"},
                    CasErreur{"crochet_dans_une_liste", "(a [b])", R"("[" en dehors d'un objet)"},
                    CasErreur{"accolade_dans_une_liste", "(a }", R"x(")" attendue)x"},
                    CasErreur{"crochet_fermant_dans_une_liste", "(a ]", R"x(")" attendue)x"},
                    CasErreur{"chevrons_dans_une_liste", "(a >>", R"x(")" attendue)x"},
                    CasErreur{"objet_sans_crochet", "{a}", R"("[" ou "}" attendu)"},
                    CasErreur{"propriete_a_trois_parties", "{[a 1 2]}", R"("]" attendu)"},
                    CasErreur{"nom_qui_n_est_pas_un_symbole", "{[1 2]}", "le nom de propriete n'est pas un symbole : 1"},
                    CasErreur{"nom_vide", "{[() 2]}", "le nom de propriete n'est pas un symbole : ()"},
                    CasErreur{"chaine_sans_fin", "(\"abc)", "chaine dépassant la fin de la ligne"_cp},
                    CasErreur{"date_deux_separateurs", "\"¤12/7:5\""_cp, kDateIncorrecte},
                    CasErreur{"date_vide", "\"¤\""_cp, kDateIncorrecte},
                    CasErreur{"date_separateur_final", "\"¤12/\""_cp, kDateIncorrecte},
                    CasErreur{"date_quatre_nombres", "\"¤1/2/3/4\""_cp, kDateIncorrecte},
                    CasErreur{"date_hors_16_bits", "\"¤40000\""_cp, kDateIncorrecte},
                    CasErreur{"date_signe", "\"¤-3\""_cp, kDateIncorrecte},
                    CasErreur{"date_autre_separateur", "\"¤1.2\""_cp, kDateIncorrecte},
                    CasErreur{"entier_hors_32_bits", "4294967296", "nombre entier trop grand"},
                    CasErreur{"entier_juste_hors_32_bits", "2147483648", "nombre entier trop grand"},
                    CasErreur{"jeton_vide_apostrophe", "'a", "nombre entier trop grand"},
                    CasErreur{"propriete_sans_valeur", "{[a]}", "nombre entier trop grand"},
                    CasErreur{"decimal_trop_grand", "1000000001.0", "nombre decimal trop grand"},
                    CasErreur{"liste_inachevee", "(a b", "expression inachevée"_cp},
                    CasErreur{"objet_inacheve", "{[a 1]", "expression inachevée"_cp},
                    CasErreur{"expression_inachevee", "<<x+1", "expression inachevée"_cp},
                    CasErreur{"fin_dans_une_liste", "(a \x19 b)", "expression inachevée"_cp}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using ContextesTexte = test::TestNoyauCompte;

TEST_F(ContextesTexte, LaConstructionLaPlusInterieure) {
    // For LireTexte the file shown is "#+string+#". The context names the innermost construct, its
    // starting line and its first token, here "(b ...".
    EXPECT_EQ(MessageErreur([] { LireTexte("(a (b c ]"); }),
              "Erreur en conversion d'une chaine :\r\")\" attendue\r"
              "fichier : #+string+#\rErreur dans une liste commençant ligne 1\r(b ..."_cp);
    EXPECT_EQ(MessageErreur([] { LireTexte("(a {[b (c)] [d 1 2]})"); }),
              "Erreur en conversion d'une chaine :\r\"]\" attendu\r"
              "Erreur dans un objet commençant ligne 1\r{[b ..."_cp);
    // For an unfinished expression the context shows the rest of the text from "<<".
    EXPECT_EQ(MessageErreur([] { LireTexte("(a <<x+1"); }),
              "Erreur en conversion d'une chaine :\rexpression inachevée\r"
              "Erreur dans une expression algébrique commençant ligne 1 : <<x+1"_cp);
}

TEST_F(ContextesTexte, ImbricationTropProfonde) {
    // 100000 opening lists, or objects, fail with the nesting message instead of recursing that
    // deep.
    const std::string trop(100000, '(');
    EXPECT_EQ(Lignes(MessageErreur([&] { LireTexte(trop); }))[1], TexteImbricationTropProfonde());
    std::string objets;
    for (int i = 0; i < 100000; ++i) objets += "{[a ";
    EXPECT_EQ(Lignes(MessageErreur([&] { LireTexte(objets); }))[1], TexteImbricationTropProfonde());

    const auto imbriquee = [](int niveaux) {
        const auto n = static_cast<std::size_t>(niveaux);
        return std::string(n, '(') + "x" + std::string(n, ')');
    };
    // kProfondeurMaximale - 1 lists around x still read, and unwrapping them reaches x. One more
    // level fails.
    Alo* auBord = LireTexte(imbriquee(kProfondeurMaximale - 1));
    for (int i = 1; i < kProfondeurMaximale; ++i) auBord = Premier(auBord);
    EXPECT_EQ(auBord, Symbole("x"));
    EXPECT_EQ(Lignes(MessageErreur([&] { LireTexte(imbriquee(kProfondeurMaximale)); }))[1],
              TexteImbricationTropProfonde());
}

TEST_F(ContextesTexte, UneLectureRateeLibereCeQuElleALu) {
    // Counts lists in use before and after three failed readings. Any list built before the
    // failure must be given back, so the counts are equal.
    const int64_t avant = LeMagasin().listes.EnService();
    EXPECT_THROW(LireTexte("((a b) ((c d) e) ]"), erreur_gene);
    EXPECT_THROW(LireContenu("(a b)\n(c (d))\n(e ]", "f", false), erreur_gene);
    EXPECT_THROW(LireTexte("{[d (e f) g]}"), erreur_gene);
    EXPECT_EQ(LeMagasin().listes.EnService(), avant);
}

// Files.

class LectureFichiers : public test::TestNoyauCompte {
protected:
    // A new file of the temporary folder holding these bytes.
    std::string Fichier(std::string_view contenu) {
        // The counter gives each call a fresh name, so files made in one test never overwrite each
        // other.
        const std::string nom = dossier_.Fichier("f" + std::to_string(++fichiers_) + ".zud");
        test::EcrireOctets(nom, contenu);
        return nom;
    }
    std::string Manquant() const { return dossier_.Fichier("absent.zud"); }

private:
    test::DossierTemporaire dossier_;
    int fichiers_ = 0;
};

TEST_F(LectureFichiers, CommentairesEtDeuxLignes) {
    // In files ';' starts a comment to the end of the line, and a lone LF also ends a line.
    EXPECT_EQ(Texte(LirePremiereValeur(Fichier("( a ; commentaire\r\nb)\r\n"), false)), "(a b)");
    EXPECT_EQ(Texte(LirePremiereValeur(Fichier("( a ; commentaire\nb)"), false)), "(a b)");
    const std::string commentaires = Fichier(";ListeExercices;3;\r\n\r\n   ; rien\r\n\t\r\n");
    // A file of only a header, blanks and comments, or an empty file, gives nullptr from both
    // readers.
    EXPECT_EQ(LirePremiereValeur(commentaires, false), nullptr);
    EXPECT_EQ(LireFichier(commentaires, false), nullptr);
    EXPECT_EQ(LireFichier(Fichier(""), false), nullptr);
}

TEST_F(LectureFichiers, ToutesLesValeurs) {
    // LireFichier gathers every top-level value into one list. The ';' inside the string is not a
    // comment, and the stray ')' after the comment line reads as one more ().
    EXPECT_EQ(TexteEcrit(LireFichier(Fichier("a () (b\r\n c) \"d;e\" ; f\r\n) g"), false)), "(a () (b c) \"d;e\" () g)");
}

TEST_F(LectureFichiers, TraitementDesLignes) {
    // Unlike LireTexte, the file reader turns the tab inside the string into a blank and drops
    // \x01, joining c and d.
    EXPECT_EQ(TexteEcrit(LirePremiereValeur(Fichier("(\"a\tb\" c\x01"
                                                     "d)"),
                                             false)),
              "(\"a b\" c d)");
    // \x19 ends the reading of its line, so " b)" is skipped and the list closes on the next line.
    EXPECT_EQ(Texte(LirePremiereValeur(Fichier("(a \x19 b)\r\nc)"), false)), "(a c)");
    // A ';' inside a string is kept. Only the ';' outside it starts a comment.
    EXPECT_EQ(Texte(LirePremiereValeur(Fichier("(a \"; pas un commentaire\" ;un commentaire\nb)"), false)),
              "(a ; pas un commentaire b)");
}

TEST_F(LectureFichiers, LignesBrouillees) {
    // A scrambled line is the marker prefix followed by each byte shifted back by
    // kRotationBrouillage within 32..255. The reader undoes the shift before removing comments.
    const auto brouiller = [](std::string_view clair) {
        std::string ligne("§~µ*"_cp);
        for (char c : clair)
            ligne += static_cast<char>(32 + (static_cast<unsigned char>(c) - 32 + 224 - kRotationBrouillage) % 224);
        return ligne;
    };
    const std::string contenu = "(a\r\n" + brouiller("b \"é\" ; commentaire"_cp) + "\r\n" + brouiller(")") + "\r\n";
    EXPECT_EQ(TexteEcrit(LirePremiereValeur(Fichier(contenu), false)), "(a b \"é\")"_cp);
}

TEST_F(LectureFichiers, ExpressionSurPlusieursLignes) {
    // An expression may span lines. Line breaks, the leading blanks of following lines, comments
    // and empty lines are dropped, giving "x +2*y-1".
    EXPECT_EQ(TexteEcrit(LirePremiereValeur(Fichier("(<<x +\r\n     2*y ; commentaire\r\n\r\n  -1>> z)"), false)),
              R"(((DefExpression "x +2*y-1") z))");
}

TEST_F(LectureFichiers, MessageCompletDUneErreur) {
    const std::string fichier = Fichier("(a b\r\n  (c ]\r\n");
    // The caret line has dashes up to the column of the faulty ']'.
    const std::string erreur = "\")\" attendue\r  (c ]\r-----^\rfichier : " + fichier +
                               std::string("\rErreur dans une liste commençant ligne 2\r(c ..."_cp);
    // LireFichier adds the "ErreurChargement" key, the file and the "ligne" key, with no separator
    // between file and line. LirePremiereValeur starts with "Erreur : " instead.
    EXPECT_EQ(MessageErreur([&] { LireFichier(fichier, false); }),
              "ErreurChargement : " + fichier + "ligne 2\r" + erreur);
    EXPECT_EQ(MessageErreur([&] { LirePremiereValeur(fichier, false); }), "Erreur : \r" + erreur);
}

TEST_F(LectureFichiers, TextesDeLaLangue) {
    // Swaps the language text service for the test, so keys map to chosen texts and an unknown key
    // shows as <key>.
    Temporaire textes(servicesProgramme.texteLangue, [](std::string_view cle) -> std::string {
        if (cle == "ErreurChargement") return "Erreur de chargement";
        if (cle == "ligne") return ", ligne";
        return "<" + std::string(cle) + ">";
    });
    const std::string fichier = Fichier("\r\n{[a 1]\r\n [2 b]}");
    const std::string message = MessageErreur([&] { LireFichier(fichier, false); });
    const std::string absent = MessageErreur([&] { LireFichier(Manquant(), false); });
    EXPECT_EQ(message, "Erreur de chargement : " + fichier +
                           ", ligne 3\rle nom de propriete n'est pas un symbole : 2\r [2 b]}\r---^\r" +
                           std::string("Erreur dans un objet commençant ligne 2\r{[a ..."_cp));
    EXPECT_EQ(absent, "Erreur : \r<fichier_existe_pas> : " + Manquant());
}

TEST_F(LectureFichiers, FinDeFichier) {
    const std::string liste = Fichier("(a\r\n(b");
    // A list cut off by the end of the file reports an unexpected end of file.
    EXPECT_EQ(MessageErreur([&] { LirePremiereValeur(liste, false); }),
              "Erreur : \rfin de fichier inattendue\rfichier : " + liste +
                  std::string("\rErreur dans une liste commençant ligne 2\r(b ..."_cp));
    const std::string expression = Fichier("(a <<x+1\r\n y");
    EXPECT_EQ(MessageErreur([&] { LirePremiereValeur(expression, false); }),
              "Erreur : \rexpression algébrique non terminée\r"
              "Erreur dans une expression algébrique commençant ligne 1 : <<x+1"_cp);
}

TEST_F(LectureFichiers, FichierAbsentOuIllisible) {
    EXPECT_EQ(MessageErreur([&] { LirePremiereValeur(Manquant(), false); }),
              "Erreur : \rfichier_existe_pas : " + Manquant());
    test::DossierTemporaire sousDossier;
    // "." names a directory, which exists but cannot be read as a file.
    EXPECT_EQ(MessageErreur([&] { LireFichier(sousDossier.Fichier("."), false); }),
              "Erreur : \rfichier_pas_ouvert : " + sousDossier.Fichier("."));
}

TEST_F(LectureFichiers, MontrerAfficheLeMessage) {
    // Records every message shown while it lives.
    test::InterlocuteurEnregistreur boites;
    const std::string fichier = Fichier("(a ]");
    const std::string message = MessageErreur([&] { LireFichier(fichier, true); });
    EXPECT_THROW(LirePremiereValeur(Manquant(), true), erreur_gene);
    EXPECT_NO_THROW(LireFichier(Fichier("a"), true));
    // With montrer set, each failure is shown and still thrown. The successful read shows nothing,
    // so two messages are recorded.
    ASSERT_EQ(boites.Messages().size(), 2u);
    EXPECT_EQ(boites.Messages()[0].texte, message);
    EXPECT_EQ(boites.Messages()[1].texte, "Erreur : \rfichier_existe_pas : " + Manquant());
}

TEST_F(LectureFichiers, ImbricationTropProfonde) {
    const std::string fichier = Fichier("(a\r\n" + std::string(100000, '(') + "\r\n");
    const std::vector<std::string> lignes = Lignes(MessageErreur([&] { LireFichier(fichier, false); }));
    ASSERT_GE(lignes.size(), 5u);
    EXPECT_EQ(lignes[1], TexteImbricationTropProfonde());
    // The caret line marks the column where nesting passed the limit, kProfondeurMaximale - 1
    // dashes in.
    EXPECT_EQ(lignes[3], std::string(kProfondeurMaximale - 1, '-') + "^");
}

// The expression switch, the interchange flag and readings inside readings.

class LecteursExpressions : public LectureFichiers {
protected:
    // The reading switch and the formula reader found here are put back at
    // the end.
    Temporaire<bool> lecture_{lectureExpressions, lectureExpressions};
    Temporaire<decltype(servicesExpressions.lireFormule)> lecteur_{servicesExpressions.lireFormule,
                                                                    servicesExpressions.lireFormule};
};

TEST_F(LecteursExpressions, LInterrupteurChoisitLaLecture) {
    // Static locals let the lambda, which captures nothing, record what the service saw.
    static std::string recu;
    static bool echange = false;
    servicesExpressions.lireFormule = [](const std::string& texte) -> Alo* {
        recu = texte;
        echange = modeEchange;
        return Symbole("lue");
    };
    EXPECT_FALSE(lectureExpressions);
    // With the switch off, the text stays as (DefExpression "...") and the service is not called.
    EXPECT_EQ(TexteEcrit(LireTexte("<<x+1>>")), R"((DefExpression "x+1"))");
    lectureExpressions = true;
    EXPECT_EQ(LireTexte("<<x+1>>"), Symbole("lue"));
    EXPECT_EQ(recu, "x+1");
    // modeEchange is set while the service runs and cleared afterwards.
    EXPECT_TRUE(echange);
    EXPECT_FALSE(modeEchange);
    servicesExpressions.lireFormule = nullptr;
    // With no service, reading an expression fails with a message naming the missing service.
    EXPECT_NE(MessageErreur([] { LireTexte("<<y>>"); }).find("\rservice manquant : ServicesExpressions.lireFormule\r"),
              std::string::npos);
}

TEST_F(LecteursExpressions, LeModeEchangeDurePendantUnFichier) {
    static bool echange = false;
    servicesExpressions.lireFormule = [](const std::string&) -> Alo* {
        echange = modeEchange;
        return nullptr;
    };
    lectureExpressions = true;
    // Inside a file the same holds, and a null result from the service becomes () in the list.
    EXPECT_EQ(TexteEcrit(LireFichier(Fichier("a <<b>>"), false)), "(a ())");
    EXPECT_TRUE(echange);
    EXPECT_FALSE(modeEchange);
}

TEST_F(LecteursExpressions, UneLectureDansUneAutre) {
    static std::string fichierInterieur;
    fichierInterieur = Fichier("(x\r\n y)");
    // Reads a file for "lire", fails a reading caught here for "rate".
    servicesExpressions.lireFormule = [](const std::string& texte) -> Alo* {
        if (texte == "lire") return LirePremiereValeur(fichierInterieur, false);
        try {
            LireTexte("(rate ]");
        } catch (const erreur_gene&) {
        }
        return Symbole("rate");
    };
    lectureExpressions = true;
    // After each nested reading the outer reading goes on at its own place.
    EXPECT_EQ(Texte(LireFichier(Fichier("(a <<lire>> b)\r\n<<rate>> c"), false)), "((a (x y) b) rate c)");
    const std::string exterieur = Fichier("(a <<rate>>\r\n <<lire>> ]");
    EXPECT_EQ(MessageErreur([&] { LireFichier(exterieur, false); }),
              "ErreurChargement : " + exterieur + "ligne 2\r\")\" attendue\r <<lire>> ]\r----------^\rfichier : " +
                  exterieur + std::string("\rErreur dans une liste commençant ligne 1\r(a ..."_cp));
}

TEST_F(LecteursExpressions, UneErreurRattrapeeNeDevientPasCelleDeLaLecture) {
    servicesExpressions.lireFormule = [](const std::string& texte) -> Alo* {
        try {
            LeverErreurAvec(std::string("rattrapée"_cp), Chaine(texte));
        } catch (const erreur_gene&) {
        }
        return nullptr;
    };
    lectureExpressions = true;
    const std::string fichier = Fichier("(<<x>>\r\n ]");
    // The error caught inside the service leaves no trace. The message is the outer ')' error,
    // with the context starting "(() ..." because the expression read as ().
    EXPECT_EQ(MessageErreur([&] { LireFichier(fichier, false); }),
              "ErreurChargement : " + fichier + "ligne 2\r\")\" attendue\r ]\r-^\rfichier : " + fichier +
                  std::string("\rErreur dans une liste commençant ligne 1\r(() ..."_cp));
}

TEST_F(LecteursExpressions, LesErreursLeveesPendantLaLecturePassentParLeLecteur) {
    servicesExpressions.lireFormule = [](const std::string& texte) -> Alo* {
        LeverErreurAvec("expression incorrecte", Chaine(texte));
    };
    lectureExpressions = true;
    const std::string fichier = Fichier("(a\r\n  <<x+>> b)");
    // An error raised by the service during a reading gets the file, line, caret and expression
    // context like any read error.
    EXPECT_EQ(MessageErreur([&] { LireFichier(fichier, false); }),
              "ErreurChargement : " + fichier + "ligne 2\rexpression incorrecte : x+\r  <<x+>> b)\r--------^\r" +
                  std::string("Erreur dans une expression algébrique commençant ligne 2 : <<x+>> b)"_cp));
    // After the reading no error channel is left set.
    EXPECT_EQ(canalErreursLecture, nullptr);
    // Outside any reading, the error text is just "text : value", with null shown as ().
    EXPECT_EQ(MessageErreur([] { LeverErreurAvec("hors lecture", nullptr); }), "hors lecture : ()");
}

}  // namespace
}  // namespace quorvin
