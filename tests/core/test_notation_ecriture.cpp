/*
 * Checks the notation writer. TexteFichierNotation emits a header line and then the value, with
 * CRLF line ends, a cut at the first blank past column 81, and one object property per line. Other
 * tests cover the knowledge layout with indented rule lists, and a table of ordinary forms that
 * must read back and rewrite unchanged. Another table lists values whose text would read back as
 * something else; these must throw without touching a file. The rest covers EcrireFichier and
 * AjouterAuFichier on success, on a path that cannot be written and on a write cut short by a file
 * size limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/NotationJetons.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/core/NotationOutils.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::MessageErreur;
using test::TexteEcrit;

// put_prop takes the value before the name. A property given a null value is kept on the object
// but never written.
objet* ObjetAvec(std::initializer_list<std::pair<std::string_view, Alo*>> proprietes) {
    objet* o = NouvelObjet();
    for (const auto& [nom, valeur] : proprietes) put_prop(o, valeur, Symbole(nom));
    return o;
}

// Symbols formed from the word and its index: mot0, mot1, ... up to nombre - 1.
liste* Mots(int nombre, std::string_view mot) {
    ConstructeurListe mots;
    for (int i = 0; i < nombre; ++i) mots.Ajouter(Symbole(std::string(mot) + std::to_string(i)));
    return mots.Resultat();
}

// What EcrireFichier writes after an empty header.
std::string Ecrit(const Alo* valeur) { return TexteFichierNotation(nullptr, valeur).substr(2); }

using Dispositions = test::TestNoyauCompte;

TEST_F(Dispositions, LignesCoupeesApresUnBlancAuDelaDeLaColonne81) {
    const liste* mots = Mots(60, "mot");
    const std::string ecrit = Ecrit(mots);
    std::string recolle;
    std::size_t debut = 0;
    // Walks the CRLF-ended lines, gluing them back together to compare with the uncut text.
    for (std::size_t fin = ecrit.find("\r\n"); fin != std::string::npos; fin = ecrit.find("\r\n", debut)) {
        const std::string ligne = ecrit.substr(debut, fin - debut);
        recolle += ligne;
        debut = fin + 2;
        // The last line may be short, so it is not checked for the cut rule.
        if (debut == ecrit.size()) break;
        // On every cut line the first blank at index 80 or later is the line's last character, so
        // the cut falls just after that blank and the blank stays at the end.
        EXPECT_EQ(ligne.find(' ', 80), ligne.size() - 1) << ligne;
    }
    // The text must end exactly with CRLF.
    EXPECT_EQ(debut, ecrit.size());
    EXPECT_EQ(recolle, Texte(mots));
}

TEST_F(Dispositions, JamaisCoupeeDansUneChaineOuUnGuillemetDoubleCompteUnCaractere) {
    const std::string longue(150, ' ');
    // A 150-space string is not cut inside. The first blank after it starts a new line.
    EXPECT_EQ(Ecrit(Liste2(Chaine(longue), Symbole("x"))), "(\"" + longue + "\" \r\nx)\r\n");
    // 21 quotes make 23 columns but 44 bytes: the cut falls after the 11th word.
    liste* valeur = Cons(Chaine(std::string(21, '"')), Mots(14, "aaa"));
    const std::string ecrit = Ecrit(valeur);
    // Inside its delimiters the string shows 42 quote bytes, because each inner quote is doubled.
    std::string premiere = "(\"" + std::string(42, '"') + "\" ";
    for (int i = 0; i < 10; ++i) premiere += "aaa" + std::to_string(i) + " ";
    premiere += "aaa10 ";
    EXPECT_EQ(ecrit.substr(0, ecrit.find("\r\n")), premiere);
}

TEST_F(Dispositions, ObjetUneProprieteParLigne) {
    objet* o = ObjetAvec(
        {{"a", Entier(1)}, {"b", Chaine("x")}, {"c", nullptr}, {"d", Liste2(Symbole("p"), Symbole("q"))}});
    // The header is copied as given and followed by CRLF. Later properties are indented one space
    // to line up under the first "[", and the null-valued c is left out.
    EXPECT_EQ(TexteFichierNotation(Chaine(";ListeExercices;3;exercice;"), o),
              ";ListeExercices;3;exercice;\r\n{[a 1]\r\n [b \"x\"]\r\n [d (p q)]}\r\n");
    EXPECT_EQ(Ecrit(NouvelObjet()), "{}\r\n");
    // An object whose only property is null writes as an empty object.
    EXPECT_EQ(Ecrit(ObjetAvec({{"c", nullptr}})), "{}\r\n");
    symbole* nomme = Symbole("objetNommeDispositions");
    put_prop(nomme, Entier(3), Symbole("taille"));
    // A symbol carrying properties writes as an object of those properties.
    EXPECT_EQ(Ecrit(nomme), "{[taille 3]}\r\n");
    const std::string longue = Ecrit(ObjetAvec({{"mots", Mots(30, "mot")}, {"derniere", Entier(0)}}));
    // Searching back from size - 3 skips the final CRLF, so this takes the last line. The last
    // property starts its own line after the long list is cut.
    EXPECT_EQ(longue.substr(longue.rfind("\r\n", longue.size() - 3)), "\r\n [derniere 0]}\r\n");
}

TEST_F(Dispositions, EnTeteCommentaireSurUneLigne) {
    // With no header, the file starts with an empty line.
    EXPECT_EQ(TexteFichierNotation(nullptr, Symbole("a")), "\r\na\r\n");
    EXPECT_EQ(TexteFichierNotation(Chaine("  ; x"), Symbole("a")), "  ; x\r\na\r\n");
    EXPECT_EQ(TexteFichierNotation(Symbole(";"), Symbole("a")), ";\r\na\r\n");
    // A header must start with ';' after optional blanks and hold no line break. Otherwise the
    // writer throws.
    EXPECT_THROW(TexteFichierNotation(Chaine("x"), Symbole("a")), erreur_gene);
    EXPECT_THROW(TexteFichierNotation(Chaine(";a\r\nb"), Symbole("a")), erreur_gene);
}

TEST_F(Dispositions, Connaissances) {
    // Only properties whose name symbol is marked enregistrable are laid out, so cache is dropped.
    for (symbole* s : {sym::nom, sym::si, sym::alors, Symbole("exclue")}) put_prop(s, sym::vrai, sym::enregistrable);
    objet* regle = ObjetAvec({{"nom", Symbole("regle1")},
                            {"cache", Entier(5)},
                            {"si", LireTexte("((et (a ?x) (non (b ?x))) (c ?x))")},
                            {"exclue", Entier(7)},
                            {"alors", LireTexte("((d ?x))")}});
    put_prop(regle, Liste2(Chaine("; premier commentaire"), Chaine(";second")), sym::CommentaireAvant);
    std::string texte;
    // exclue is marked too, but the third argument lists it as excluded, so it is not written.
    AjouterDispositionConnaissances(texte, regle, Liste1(Symbole("exclue")));
    // The comment strings come first on their own lines, between blank lines. The lists under si
    // and alors put one element per line, nesting by depth.
    EXPECT_EQ(texte,
              "\r\n; premier commentaire\r\n;second\r\n\r\n"
              "{[nom regle1]\r\n"
              " [si (\r\n"
              "      (et\r\n"
              "            (a ?x)\r\n"
              "            (non\r\n"
              "                  (b ?x)\r\n"
              "  )\r\n"
              "  )\r\n"
              "      (c ?x)\r\n"
              "  )]\r\n"
              " [alors (\r\n"
              "      (d ?x)\r\n"
              "  )]}\r\n");
    const Alo* relu = Premier(LireContenu(texte, "connaissances", false));
    // Read back, the layout gives the same rule on one line, since the extra blanks only separate.
    EXPECT_EQ(TexteEcrit(relu), "{[nom regle1] [si ((et (a ?x) (non (b ?x))) (c ?x))] [alors ((d ?x))]}");

    texte.clear();
    AjouterDispositionConnaissances(texte, Liste1(Symbole("a")), nullptr);
    EXPECT_EQ(texte, "(a)\r\n");
    put_prop(regle, Liste1(Chaine("pas un commentaire")), sym::CommentaireAvant);
    // A comment string not starting with ';' makes the layout throw, and the text already in the
    // buffer is left as it was.
    EXPECT_THROW(AjouterDispositionConnaissances(texte, regle, nullptr), erreur_gene);
    EXPECT_EQ(texte, "(a)\r\n");
}

// Values of the ordinary forms and what the writer writes for them.

struct CasForme {
    const char* nom;
    // Called inside the test, so the value is built after the fixture has set up the kernel.
    Alo* (*valeur)();
    std::string_view ecrit;
};

class FormesOrdinaires : public test::TestNoyauCompte, public testing::WithParamInterface<CasForme> {};

TEST_P(FormesOrdinaires, EcritesPuisRelues) {
    Alo* valeur = GetParam().valeur();
    const std::string ecrit = TexteFichierNotation(nullptr, valeur);
    EXPECT_EQ(ecrit, "\r\n" + std::string(GetParam().ecrit) + "\r\n");
    // Rewriting the reread value must give identical text.
    EXPECT_EQ(TexteFichierNotation(nullptr, Premier(LireContenu(ecrit, "formes", false))), ecrit);
}

// Dates carry the "¤" marker, and a zero day is dropped while a zero month after a day is kept.
// Moments carry "^", decimals nine digits, and quotes are doubled.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, FormesOrdinaires,
    testing::Values(
        CasForme{"date", []() -> Alo* { return Date(14, 7, 2005); }, "\"¤14/7/2005\""_cp},
        CasForme{"date_sans_mois", []() -> Alo* { return Date(14, 0, 2005); }, "\"¤14/0/2005\""_cp},
        CasForme{"date_sans_jour", []() -> Alo* { return Date(0, 7, 2005); }, "\"¤7/2005\""_cp},
        CasForme{"date_nulle", []() -> Alo* { return Date(0, 0, 0); }, "\"¤0\""_cp},
        CasForme{"moment", []() -> Alo* { return Moment(12, 30, 15); }, "\"^12:30:15\""},
        CasForme{"decimaux", []() -> Alo* { return Liste3(Decimal(0.5), Decimal(-2.25), Decimal(1E9L)); },
                 "(0.500000000 -2.250000000 1000000000.000000000)"},
        CasForme{"guillemets_doubles", []() -> Alo* { return Chaine("say \"hi\""); }, R"("say ""hi""")"},
        CasForme{"chaine_accentuee", []() -> Alo* { return Chaine("élève ; l'été « € »"_cp); },
                 "\"élève ; l'été « € »\""_cp},
        CasForme{"expression_en_texte", []() -> Alo* { return LireTexte("<<x+1>>"); }, R"((DefExpression "x+1"))"},
        CasForme{"entiers_et_symboles", []() -> Alo* { return LireTexte("(-12 ?x =AC01 1e5 ~ é)"_cp); },
                 "(-12 ?x =AC01 1e5 ~ é)"_cp}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Values whose text would read back as another value: refused.

struct CasRefus {
    const char* nom;
    Alo* (*valeur)();
};

class Refus : public test::TestNoyauCompte, public testing::WithParamInterface<CasRefus> {
protected:
    test::DossierTemporaire dossier_;
};

// The message has a fixed opening. Both file functions throw instead of returning false, and they
// leave the old file's bytes and no other file in the folder.
TEST_P(Refus, AvecUnMessageClairEtSansRienEcrire) {
    Alo* valeur = GetParam().valeur();
    const std::string message = MessageErreur([&] { TexteFichierNotation(nullptr, valeur); });
    EXPECT_TRUE(message.starts_with("impossible d'écrire la valeur, "_cp)) << message;
    const std::string fichier = dossier_.Fichier("ancien.zud");
    test::EcrireOctets(fichier, "ancien");
    EXPECT_THROW(EcrireFichier(nullptr, valeur, fichier), erreur_gene);
    EXPECT_THROW(AjouterAuFichier(valeur, fichier), erreur_gene);
    EXPECT_EQ(test::LireOctets(fichier), "ancien");
    EXPECT_EQ(dossier_.Contenu(), std::vector<std::string>{"ancien.zud"});
    // The shared counter guillemets must be back at zero after the throws.
    EXPECT_EQ(guillemets, 0);
}

// Wraps x in niveaux - 1 one-element lists: Imbrique(1) is x and Imbrique(3) is ((x)).
Alo* Imbrique(int niveaux) {
    Alo* x = Symbole("x");
    for (int i = 1; i < niveaux; ++i) x = Liste1(x);
    return x;
}

// Refused: control characters in strings, and a string opening with the date marker. So are
// decimals above 1E9, decimals that would print in scientific form, infinity and 1.0555E+4932,
// symbols that read as numbers or hold delimiters, a negative date part, and nesting one level
// past the reader's limit. A fault buried in a list, an object value or a property name refuses
// the whole value.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, Refus,
    testing::Values(
        CasRefus{"chaine_retour_chariot", []() -> Alo* { return Chaine("a\rb"); }},
        CasRefus{"chaine_saut_de_ligne", []() -> Alo* { return Chaine("a\nb"); }},
        CasRefus{"chaine_tabulation", []() -> Alo* { return Chaine("a\tb"); }},
        CasRefus{"chaine_caractere_nul", []() -> Alo* { return Chaine(std::string_view("a\0b", 3)); }},
        CasRefus{"chaine_marque_de_date", []() -> Alo* { return Chaine("¤14/7/2005"_cp); }},
        CasRefus{"decimal_trop_grand", []() -> Alo* { return Decimal(1.5E9L); }},
        CasRefus{"decimal_scientifique", []() -> Alo* { return Decimal(-1E15L); }},
        CasRefus{"decimal_infini", []() -> Alo* { return Decimal(std::numeric_limits<long double>::infinity()); }},
        CasRefus{"decimal_marqueur", []() -> Alo* { return Decimal(1.0555E+4932L); }},
        CasRefus{"symbole_point_virgule", []() -> Alo* { return Symbole("a;b"); }},
        CasRefus{"symbole_nombre", []() -> Alo* { return Symbole("12"); }},
        CasRefus{"symbole_decimal", []() -> Alo* { return Symbole("-1.5"); }},
        CasRefus{"symbole_ligne_brouillee", []() -> Alo* { return Symbole("§~µx"_cp); }},
        CasRefus{"symbole_parentheses", []() -> Alo* { return Symbole("f(x)"); }},
        CasRefus{"symbole_chevrons", []() -> Alo* { return Symbole("a<<b"); }},
        CasRefus{"symbole_guillemet", []() -> Alo* { return Symbole("a\"b"); }},
        CasRefus{"symbole_apostrophe", []() -> Alo* { return Symbole("l'a"); }},
        CasRefus{"symbole_controle", []() -> Alo* { return Symbole("a\tb"); }},
        CasRefus{"date_negative", []() -> Alo* { return Date(-1, 2, 2000); }},
        CasRefus{"dans_une_liste", []() -> Alo* { return Liste2(Symbole("a"), Chaine("a\r\nb")); }},
        CasRefus{"dans_un_objet", []() -> Alo* { return ObjetAvec({{"a", Liste1(Chaine("x\ny"))}}); }},
        CasRefus{"nom_de_propriete", []() -> Alo* { return ObjetAvec({{"p;q", Entier(1)}}); }},
        CasRefus{"imbrication_trop_profonde", []() -> Alo* { return Imbrique(kProfondeurMaximale + 1); }}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using DecimauxEcrits = test::TestNoyauCompte;

// A negative decimal that rounds to zero keeps its sign in its fixed form and
// reads back as zero: written again, it loses the sign.
TEST_F(DecimauxEcrits, ZeroNegatifEcritSansSigne) {
    const std::string ecrit = Ecrit(Decimal(-1E-10L));
    EXPECT_EQ(ecrit, "0.000000000\r\n");
    EXPECT_EQ(Ecrit(Premier(LireContenu(ecrit, "zero", false))), ecrit);
}

using ImbricationEcrite = test::TestNoyauCompte;

TEST_F(ImbricationEcrite, JusquALaLimiteDuLecteur) {
    // Exactly kProfondeurMaximale levels are still written and read back unchanged. One more is in
    // the refused table.
    const std::string ecrit = TexteFichierNotation(nullptr, Imbrique(kProfondeurMaximale));
    EXPECT_EQ(TexteFichierNotation(nullptr, Premier(LireContenu(ecrit, "profonde", false))), ecrit);
}

// Files.

class EcritureFichiers : public test::TestNoyauCompte {
protected:
    test::DossierTemporaire dossier_;
    // Initialized from dossier_, which works only because dossier_ is declared first and so built
    // first.
    std::string fichier_ = dossier_.Fichier("f.zud");
};

TEST_F(EcritureFichiers, EcrireRemplaceLeFichier) {
    test::EcrireOctets(fichier_, "ancien contenu plus long que le nouveau");
    EXPECT_TRUE(EcrireFichier(Chaine(";x;"), LireTexte("(a \"b\")"), fichier_));
    // The longer old content leaves no trailing bytes, and no other file remains in the folder.
    EXPECT_EQ(test::LireOctets(fichier_), ";x;\r\n(a \"b\")\r\n");
    EXPECT_EQ(dossier_.Contenu(), std::vector<std::string>{"f.zud"});
    EXPECT_EQ(guillemets, 0);
    EXPECT_TRUE(EcrireFichier(nullptr, nullptr, dossier_.Fichier("vide.zud")));
    // A null value is written as the empty list ().
    EXPECT_EQ(test::LireOctets(dossier_.Fichier("vide.zud")), "\r\n()\r\n");
}

TEST_F(EcritureFichiers, UnEchecLaisseLAncienFichier) {
    // A missing folder or a directory as target makes EcrireFichier return false without throwing,
    // and the directory stays.
    EXPECT_FALSE(EcrireFichier(nullptr, Symbole("a"), dossier_.Fichier("absent/f.zud")));
    std::filesystem::create_directory(dossier_.Fichier("dossier"));
    EXPECT_FALSE(EcrireFichier(nullptr, Symbole("a"), dossier_.Fichier("dossier")));
    EXPECT_TRUE(std::filesystem::is_directory(dossier_.Fichier("dossier")));

    // A file size limit makes the writing fail half way.
    test::EcrireOctets(fichier_, "ancien");
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    rlimit petite = avant;
    // 4096 bytes is far below the text of 5000 words, so the write fails part way.
    petite.rlim_cur = 4096;
    // SIGXFSZ is ignored so that going past the limit makes the write fail instead of ending the
    // process.
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &petite);
    const bool ecrit = EcrireFichier(nullptr, Mots(5000, "mot"), fichier_);
    // The limit and the signal are restored before any assertion, so a failure cannot leave them
    // in place.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    EXPECT_FALSE(ecrit);
    // The old file keeps its bytes, and no partial or temporary file is left beside it.
    EXPECT_EQ(test::LireOctets(fichier_), "ancien");
    EXPECT_EQ(dossier_.Contenu(), (std::vector<std::string>{"dossier", "f.zud"}));
}

TEST_F(EcritureFichiers, AjouterAuFichier) {
    // Appending to a missing file creates it, starting with the empty header line.
    EXPECT_TRUE(AjouterAuFichier(ObjetAvec({{"a", Chaine("x")}}), fichier_));
    EXPECT_EQ(test::LireOctets(fichier_), "\r\n{[a \"x\"]}\r\n");
    EXPECT_TRUE(AjouterAuFichier(Mots(30, "mot"), fichier_));
    const std::string contenu = test::LireOctets(fichier_);
    // A later append adds the value with no new header, and reading the file then gives both
    // values.
    EXPECT_EQ(contenu, "\r\n{[a \"x\"]}\r\n" + TexteEcrit(Mots(30, "mot")) + "\r\n");
    EXPECT_EQ(Longueur(LireFichier(fichier_, false)), 2);

    test::EcrireOctets(fichier_, "(a)");
    // The old content lacks a final CRLF, so one is added before the appended value.
    EXPECT_TRUE(AjouterAuFichier(Symbole("b"), fichier_));
    EXPECT_EQ(test::LireOctets(fichier_), "(a)\r\nb\r\n");
    // A path in a missing folder gives false rather than an exception.
    EXPECT_FALSE(AjouterAuFichier(Symbole("b"), dossier_.Fichier("absent/f.zud")));
    EXPECT_EQ(guillemets, 0);
}

}  // namespace
}  // namespace quorvin
