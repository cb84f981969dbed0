// Every message of a load, on broken projects and files chosen by the user:
// each is reported, and the knowledge base is left as it was. At start-up,
// the same problems stop the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Objets.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Operateurs.h"
#include "rules/EtatBase.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"
#include "tests/support/InterlocuteurEnregistreur.h"

namespace quorvin {
namespace {

// Each test loads a broken project or file set on top of the small base that SetUp loads, then
// checks four things: the load fails, the expected message is among those reported, the last
// message is kErreurBases, and the base fingerprint is unchanged. The parameterised cases cover
// the project header and directives, file sets, top-level values, declarations, the later passes
// and unreadable files. Further tests cover how TexteErreurChargement builds a message, the
// undoing of an operator installed by a failed load, a symlink leading outside the directory, the
// box for an unreadable file, and the project name kept after a failure. ChargementAuDemarrage
// replaces the program's stop service with one that throws, so a stop during
// ChargerProjetInstallation can be caught and its messages read. The base itself declares a
// multivalued formes, used by MultiProprieteSansListe, and carre with couleur rouge, which the
// main test reads after each failed load.
constexpr std::string_view kBase =
    "{[nom couleur] [sorteDe propriete] [enregistrable vrai]}\n"
    "{[nom formes] [sorteDe propriete] [multivalue vrai] [enregistrable vrai]}\n"
    "{[nom figure] [sorteDe connaissance] [NiveauMaitrise {[ECR1 Moyen]}]}\n"
    "{[nom NiveauMaitrise] [sorteDe propriete] [enregistrable vrai]}\n"
    "{[nom carre] [sorteDe figure] [couleur rouge] [formes (a b)]}\n";

// Selects what Charger runs: ChargerProjet on a projet.psi holding the case text, or
// ChargerFichiers on a.zud and an optional b.zud.
enum class Chargeur { projet, fichiers };

struct CasMessage {
    // Becomes the generated test's name, through the lambda at the end of
    // INSTANTIATE_TEST_SUITE_P.
    const char* nom;
    Chargeur chargeur;
    // The project's text, or the content of "a.zud"; "b.zud" when not empty.
    const char* texte;
    // Charger dereferences this to test for emptiness, so every case gives a string, "" when there
    // is no b.zud.
    const char* texteB;
    // The beginning of a message of the load, in UTF-8 (a message of the
    // reader goes on with the line and the context).
    const char* message;
    // Only the fichiers path passes these to ChargerFichiers; a project case ignores them.
    std::vector<std::string> motifs{};
};

// dossier and fenetre are inherited from test::TestBase; each test writes its files under
// dossier's "cas" directory, apart from the base in "base".
class MessagesChargement : public test::TestBase, public testing::WithParamInterface<CasMessage> {
protected:
    // The SetUp base must load, or every later fingerprint comparison would be meaningless;
    // fenetre.lignes is then cleared so later checks see only the lines of the case under test.
    void SetUp() override {
        dossier.Ecrire("base/base.zud", kBase);
        ASSERT_TRUE(ChargerFichiers(dossier.Chemin("base"), {"base.zud"}, nullptr, {}).Reussi());
        fenetre.lignes.clear();
    }

    // Both paths share the "cas" directory. Files are listed as a.zud then b.zud, so in
    // FichierIllisible a valid a.zud declaring rond is loaded before the unreadable b.zud, and
    // rond must then be undone.
    BilanChargement Charger(const CasMessage& cas) {
        const std::string repertoire = dossier.Chemin("cas");
        if (cas.chargeur == Chargeur::projet) {
            dossier.Ecrire("cas/projet.psi", cas.texte);
            // Every project case gets this valid a.zud declaring rond, so the check that rond has
            // no properties shows that nothing from a.zud stayed after the failure.
            dossier.Ecrire("cas/a.zud", "{[nom rond] [sorteDe figure]}\n");
            if (*cas.texteB != 0) dossier.Ecrire("cas/b.zud", cas.texteB);
            return ChargerProjet(dossier.Chemin("cas/projet.psi"));
        }
        dossier.Ecrire("cas/a.zud", cas.texte);
        std::vector<std::string> fichiers{"a.zud"};
        if (*cas.texteB != 0) {
            dossier.Ecrire("cas/b.zud", cas.texteB);
            fichiers.emplace_back("b.zud");
        }
        return ChargerFichiers(repertoire, fichiers, nullptr, cas.motifs);
    }

    // Gathers what a load shows to the user in a box; UnFichierIllisibleEstMontreDansUneBoite
    // reads it.
    test::InterlocuteurEnregistreur interlocuteur;
};

// The fingerprint is taken before Charger, so equality afterwards means the failed load left no
// trace in the base.
TEST_P(MessagesChargement, EstSignaleEtLaBaseResteCommeAvant) {
    const CasMessage& cas = GetParam();
    const std::string avant = test::EmpreinteBase();
    const BilanChargement bilan = Charger(cas);
    EXPECT_FALSE(bilan.Reussi());
    // Load messages are compared in CP1252, so the UTF-8 case text is converted before the prefix
    // test; the loop converts each message back to UTF-8 only for the failure printout.
    const std::string attendu = Utf8VersCp1252(cas.message);
    std::string messages;
    bool trouve = false;
    for (const std::string& m : bilan.messages) {
        messages += Cp1252VersUtf8(m) + "\n";
        // A single matching message is enough; once trouve is true it stays true, and the loop
        // goes on only to build the printout.
        trouve = trouve || m.starts_with(attendu);
    }
    EXPECT_TRUE(trouve) << "expected: " << cas.message << "\ngot:\n" << messages;
    // Whatever the first error, the final message of a failed load is kErreurBases.
    EXPECT_EQ(bilan.messages.back(), kErreurBases);
    EXPECT_EQ(test::EmpreinteBase(), avant);
    // carre comes from the SetUp base, and rond comes from a.zud in every case: the first must
    // keep its value and the second must have nothing.
    EXPECT_EQ(get_prop(Symbole("carre"), Symbole("couleur")), Symbole("rouge"));
    EXPECT_EQ(Symbole("rond")->Proprietes(), nullptr);
}

// The four cases that leave the directory (a "..", an absolute path, a drive letter, a pattern
// containing "..") all give the same message, with the name shown in upper case. In ValeurCoupee,
// "(UNE LISTE VRAIMENT " is 20 characters and the rest becomes "...", the cut that
// TexteErreurChargement applies. The reader's cases (ProjetIllisible, FichierIllisible) are
// matched only on their fixed beginning.
INSTANTIATE_TEST_SUITE_P(
    Chargement, MessagesChargement,
    testing::Values(
        // The project.
        CasMessage{"PasProjetZud", Chargeur::projet, "(Fichiers a.zud)\n", "",
                   "### Erreur : le fichier ne commence pas par ProjetZUD"},
        CasMessage{"FichierNiSymboleNiChaine", Chargeur::projet, "ProjetZud (Fichiers a.zud 12)\n", "",
                   "### Erreur : Fichiers, 12 n'est ni un symbole ni une chaîne"},
        CasMessage{"OvniDansProjet", Chargeur::projet, "ProjetZud (Fichiers a.zud) (AutreChose)\n", "",
                   "### Erreur : OVNI dans projet : (AUTRECHOSE)"},
        CasMessage{"ProjetSansFichier", Chargeur::projet, "ProjetZud (Fichiers \"*_fr.zud\")\n", "",
                   "### Erreur : le projet ne comporte pas de fichier"},
        CasMessage{"FichierRemontant", Chargeur::projet, "ProjetZud (Fichiers a.zud \"../base/base.zud\")\n", "",
                   "### Erreur : Fichiers, le fichier ../BASE/BASE.ZUD sort du répertoire du projet"},
        CasMessage{"FichierAbsolu", Chargeur::projet, "ProjetZud (Fichiers a.zud \"/etc/passwd\")\n", "",
                   "### Erreur : Fichiers, le fichier /ETC/PASSWD sort du répertoire du projet"},
        CasMessage{"LecteurDrive", Chargeur::projet, "ProjetZud (Fichiers a.zud \"c:\\x.zud\")\n", "",
                   "### Erreur : Fichiers, le fichier C:\\X.ZUD sort du répertoire du projet"},
        CasMessage{"MotifRemontant", Chargeur::projet, "ProjetZud (Fichiers a.zud \"*/../../x.zud\")\n", "",
                   "### Erreur : Fichiers, le fichier */../../X.ZUD sort du répertoire du projet"},
        CasMessage{"ProjetIllisible", Chargeur::projet, "ProjetZud (Fichiers a.zud\n", "",
                   "ErreurChargement : "},
        CasMessage{"MacroGlobaleSansArgument", Chargeur::projet, "ProjetZud (MacroGlobale) (Fichiers a.zud)\n", "",
                   "### Erreur : macro globale sans argument"},
        CasMessage{"MacroPasSymbole", Chargeur::projet, "ProjetZud (MacroGlobale 3 x) (Fichiers a.zud)\n", "",
                   "### Erreur : la macro n'est pas un symbole : 3"},
        CasMessage{"MacroGlobaleDejaLa", Chargeur::projet,
                   "ProjetZud (MacroGlobale ?m 1) (MacroGlobale ?m 2) (Fichiers a.zud)\n", "",
                   "### Erreur : la macro ?M existe déjà"},
        // The file sets and the values of the files.
        CasMessage{"MotifSansZud", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n", "",
                   "### Erreur : fichier avec \"*\" sans \".zud\" : *_FR", {"*_fr"}},
        CasMessage{"MotifRienQueZud", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n", "",
                   "### Erreur : fichier avec \"*\", \".zud\" et rien d'autre : *.ZUD", {"*.zud"}},
        CasMessage{"Vide", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n()\n", "",
                   "### Erreur : OVNI dans fichier"},
        CasMessage{"ProjetZudDansFichier", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\nProjetZud\n", "",
                   "### Erreur : ##### le fichier contient ProjetZUD #####"},
        CasMessage{"FormuleSeule", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n<<x+1>>\n", "",
                   "### Erreur : n'est pas une instruction ZUD <<X+1>>"},
        CasMessage{"InstructionSansArgument", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n(Macro)\n", "",
                   "### Erreur : instruction sans argument : MACRO"},
        CasMessage{"MauvaisNombreDArguments", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n(Macro ?a)\n", "",
                   "### Erreur : instruction MACRO, mauvais nombre d'arguments (1 au lieu de 2)"},
        CasMessage{"ArgumentDuMauvaisType", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n(Macro 3 4)\n", "",
                   "### Erreur : l'argument no 1 de MACRO n'est pas du bon type"},
        CasMessage{"PasUneInstruction", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n(bonjour 1)\n", "",
                   "### Erreur : n'est pas une instruction ZUD : (BONJOUR 1)"},
        CasMessage{"ValeurCoupee", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n(une liste vraiment longue)\n", "",
                   "### Erreur : n'est pas une instruction ZUD : (UNE LISTE VRAIMENT ..."},
        CasMessage{"ChaineSeule", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n\"texte\"\n", "",
                   "### Erreur : OVNI dans fichier : TEXTE"},
        CasMessage{"MacroLocaleDejaLa", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n(Macro ?a 1)\n(Macro ?a 2)\n", "",
                   "### Erreur : la macro ?A existe déjà"},
        CasMessage{"ProprieteRedeclareeEnObjet", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[nom couleur] [sorteDe figure]}\n", "",
                   "### Erreur : COULEUR est déclaré figure, c'est déjà une propriete"},
        CasMessage{"ObjetRedeclareEnPropriete", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[nom carre] [sorteDe propriete]}\n", "",
                   "### Erreur : CARRE est déclaré propriete, c'est déjà un objet"},
        CasMessage{"ClasseNonDecrite", Chargeur::fichiers, "{[nom rond] [sorteDe inconnue]}\n", "",
                   "### Erreur : Classe référencée non décrite : INCONNUE"},
        CasMessage{"CycleDeClasses", Chargeur::fichiers,
                   "{[nom rond] [sorteDe ovale]}\n{[nom ovale] [sorteDe rond]}\n", "",
                   "### Erreur : la classe ROND descend d'elle-même par sorteDe"},
        CasMessage{"ClasseSonPropreParent", Chargeur::fichiers, "{[nom rond] [sorteDe rond]}\n", "",
                   "### Erreur : la classe ROND descend d'elle-même par sorteDe"},
        // The passes.
        CasMessage{"NomEtComplement", Chargeur::fichiers, "{[nom rond] [sorteDe figure] [ComplementDe carre]}\n", "",
                   "objet avec Nom et ComplementDe: {[nom rond] [sorteDe figure] [ComplementDe carre]}"},
        CasMessage{"SansNom", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n{[sorteDe figure]}\n", "",
                   "objet sans Nom : {[sorteDe figure]}"},
        CasMessage{"NomPasSymbole", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n{[nom 3] [sorteDe figure]}\n",
                   "", "le nom de {[nom 3] [sorteDe figure]} n'est pas un symbole : 3"},
        CasMessage{"NomPredefini", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[nom sorteDe] [sorteDe propriete]}\n", "",
                   "sorteDe est un élément prédéfini"},
        CasMessage{"SansClasse", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n{[nom ovale]}\n", "",
                   "Objet qui n'est SorteDe rien : ovale"},
        CasMessage{"OperateurEnPropriete", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[nom plus] [sorteDe propriete]}\n", "",
                   "plus est déjà un objet"},
        CasMessage{"ComplementPasSymbole", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n{[ComplementDe 3]}\n",
                   "", "ComplementDe de {[ComplementDe 3]}, n'est pas un symbole : 3"},
        CasMessage{"ComplementDePredefini", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[ComplementDe sorteDe] [couleur x]}\n", "",
                   "ComplementDe de sorteDe, c'est un élément prédéfini"},
        CasMessage{"ComplementDIndefini", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[ComplementDe ovale] [couleur x]}\n", "",
                   "ComplementDe de ovale, l'objet n'est pas défini"},
        CasMessage{"ProprieteNonDeclaree", Chargeur::fichiers, "{[nom rond] [sorteDe figure] [taille 3]}\n", "",
                   "TAILLE n'est pas le nom d'une propriete dans ROND"},
        CasMessage{"MultiProprieteSansListe", Chargeur::fichiers, "{[nom rond] [sorteDe figure] [formes plein]}\n",
                   "", "la valeur de la multiPropriete FORMES de ROND n'est pas une liste : PLEIN"},
        CasMessage{"ClassePasSymbole", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n{[nom ovale] [sorteDe (x)]}\n",
                   "", "la propriété \"SorteDe\" de ovale n'est pas un symbole : (x)"},
        CasMessage{"OperateurMalDefini", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure]}\n{[nom operateur] [sorteDe connaissance]}\n"
                   "{[nom priorite] [sorteDe propriete]}\n{[nom opNouveau] [sorteDe operateur] [priorite 3]}\n",
                   "", "### Opérateur mal défini : opNouveau"},
        CasMessage{"FormuleInachevee", Chargeur::fichiers, "{[nom rond] [sorteDe figure] [couleur <<x+>>]}\n", "",
                   "Erreur, expression avec \"?\" ou OVNI x+"},
        CasMessage{"FormuleIllisible", Chargeur::fichiers,
                   "{[nom rond] [sorteDe figure] [formes (<<x)>>)]}\n{[nom ovale] [sorteDe figure] [couleur <<1>>]}\n",
                   "", "<<x)>> : "},
        // Files that cannot be read, or are out of the directory.
        CasMessage{"FichierIllisible", Chargeur::fichiers, "{[nom rond] [sorteDe figure]}\n", "{[nom ovale]\n",
                   "ErreurChargement : "},
        CasMessage{"FichierAbsent", Chargeur::projet, "ProjetZud (Fichiers a.zud absent.zud)\n", "",
                   "Erreur : \rfichier_existe_pas : "}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// This test uses no fixture and calls test::BasePrete itself before building symbols and strings.
// Each message gets the "### Erreur : " prefix. A '#' is replaced by the value's upper-case text;
// without a '#', " : value" is appended, and sym::sansArg appends nothing. A text of 22 characters
// stays whole, while one of 23 is cut to its first 20 plus "...". A null value prints "()", and
// the CP1252 é (0xE9) becomes É (0xC9).
TEST(TexteErreurChargement, RemplaceLeDieseOuAjouteLaValeurCoupeeA20Caracteres) {
    test::BasePrete();
    const struct {
        const char* message;
        Alo* valeur;
        const char* attendu;
    } cas[] = {
        {"la macro # existe", Symbole("m"), "### Erreur : la macro M existe"},
        {"sans valeur", sym::sansArg, "### Erreur : sans valeur"},
        {"OVNI", Chaine("abc"), "### Erreur : OVNI : ABC"},
        {"# fin", Chaine("1234567890123456789012"), "### Erreur : 1234567890123456789012 fin"},
        {"# fin", Chaine("12345678901234567890123"), "### Erreur : 12345678901234567890... fin"},
        {"vide #", nullptr, "### Erreur : vide ()"},
        {"accents #", Chaine("\xE9t\xE9"), "### Erreur : accents \xC9T\xC9"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteErreurChargement(c.message, c.valeur), c.attendu) << c.message;
}

// The file declares a whole operator, opDefait, and then rond under an undeclared class, so the
// load fails after the operator was read. The table size, opDefait's properties and the operateur
// class text must all return to their earlier state.
TEST_F(MessagesChargement, UnOperateurInstalleParUnChargementDefaitEstOublie) {
    const std::size_t operateurs = TableOperateurs().size();
    const std::string classe = Texte(Symbole("operateur")->Proprietes());
    dossier.Ecrire("cas/a.zud",
                   "{[nom operateur] [sorteDe connaissance]}\n"
                   "{[nom arite] [sorteDe propriete]} {[nom priorite] [sorteDe propriete]}\n"
                   "{[nom lu] [sorteDe propriete]} {[nom prefixe] [sorteDe propriete]}\n"
                   "{[nom opDefait] [sorteDe operateur] [arite 1] [priorite 11] [lu \"opd\"] [prefixe \"opd\"]}\n"
                   "{[nom rond] [sorteDe inconnue]}\n");
    EXPECT_FALSE(ChargerFichiers(dossier.Chemin("cas"), {"a.zud"}, nullptr, {}).Reussi());
    EXPECT_EQ(TableOperateurs().size(), operateurs);
    EXPECT_EQ(Symbole("opDefait")->Proprietes(), nullptr);
    EXPECT_EQ(Texte(Symbole("operateur")->Proprietes()), classe);
}

TEST_F(MessagesChargement, UnFichierQuiSortParUnLienEstRefuse) {
    dossier.Ecrire("dehors/secret.zud", "{[nom rond] [sorteDe figure]}\n");
    dossier.Ecrire("cas/a.zud", "{[nom ovale] [sorteDe figure]}\n");
    // lien.zud sits inside "cas" by name but points to a file in "dehors", so only a check on the
    // link's target can refuse it.
    std::filesystem::create_symlink(dossier.Chemin("dehors/secret.zud"), dossier.Chemin("cas/lien.zud"));
    const std::string avant = test::EmpreinteBase();
    const BilanChargement bilan = ChargerFichiers(dossier.Chemin("cas"), {"a.zud", "lien.zud"}, nullptr, {});
    ASSERT_FALSE(bilan.Reussi());
    // The expected text is in CP1252 bytes, \xE9 being é, and names the link, not its target; the
    // fingerprint check shows that a.zud's ovale was undone too.
    EXPECT_EQ(bilan.messages.front(), "### Erreur : le fichier LIEN.ZUD sort du r\xE9pertoire du projet");
    EXPECT_EQ(test::EmpreinteBase(), avant);
}

// The unreadable file gives exactly one box, holding the language text for "Erreur_fichier", a
// space and the file's full path.
TEST_F(MessagesChargement, UnFichierIllisibleEstMontreDansUneBoite) {
    dossier.Ecrire("cas/a.zud", "{[nom ovale]\n");
    ChargerFichiers(dossier.Chemin("cas"), {"a.zud"}, nullptr, {});
    ASSERT_EQ(interlocuteur.Messages().size(), 1u);
    EXPECT_EQ(interlocuteur.Messages()[0].texte, TexteLangue("Erreur_fichier") + " " + dossier.Chemin("cas/a.zud"));
}

// The load fails on the missing file, yet the base keeps the project's stem and path, fenetre
// counts it as known (1), and fenetre counts no project as loaded (0).
TEST_F(MessagesChargement, UnProjetDefaitGardeSonNomPourLeRecharger) {
    dossier.Ecrire("cas/projet.psi", "ProjetZud (Fichiers absent.zud)\n");
    EXPECT_FALSE(ChargerProjet(dossier.Chemin("cas/projet.psi")).Reussi());
    EXPECT_EQ(Base().nomProjet, "projet");
    EXPECT_EQ(Base().cheminProjet, dossier.Chemin("cas/projet.psi"));
    EXPECT_EQ(fenetre.projetsConnus, 1);
    EXPECT_EQ(fenetre.projetsCharges, 0);
}

// At start-up, the installation's own project: a check error is shown and
// stops the program at once; any other problem stops it at the end.
class ChargementAuDemarrage : public test::TestBase {
protected:
    // The exception thrown by the replacement stop service; only its type matters, to
    // EXPECT_THROW.
    struct Arret {};


    // The messages shown before the stop.
    std::vector<std::string> Arreter(std::string_view projet, std::string_view fichier) {
        // A recorder local to each call, so the two calls in one test each return only their own
        // messages.
        test::InterlocuteurEnregistreur interlocuteur;
        // ChargerProjetInstallation receives only the directory, so the project is written under
        // calculs_user.psi next to a.zud.
        dossier.Ecrire("algebre/calculs_user.psi", projet);
        dossier.Ecrire("algebre/a.zud", fichier);
        // A stop throws Arret, so the call never returns normally; if no stop happens the
        // expectation fails, and the messages are still returned.
        EXPECT_THROW(ChargerProjetInstallation(dossier.Chemin("algebre")), Arret);
        std::vector<std::string> textes;
        for (const auto& m : interlocuteur.Messages()) textes.push_back(m.texte);
        return textes;
    }

private:
    // The captureless lambda converts to a plain function pointer and is placed in
    // servicesProgramme.arret, so a stop unwinds back into Arreter instead of ending the process.
    Temporaire<Service<void()>> arret_{servicesProgramme.arret, static_cast<void (*)()>([] { throw Arret{}; })};
};

// Each check error stops the program with its message as the only one shown, whether it comes from
// the project header or from an instruction in a.zud.
TEST_F(ChargementAuDemarrage, UneErreurDeVerificationArreteLeProgrammeAvecSonMessage) {
    EXPECT_EQ(Arreter("(Fichiers a.zud)\n", ""),
              std::vector<std::string>{"### Erreur : le fichier ne commence pas par ProjetZUD"});
    EXPECT_EQ(Arreter("ProjetZud (Fichiers a.zud)\n", "(Macro)\n"),
              std::vector<std::string>{"### Erreur : instruction sans argument : MACRO"});
}

// Neither a nor b has sorteDe. The only box is kErreurBases, yet fenetre shows b's line, so the
// pass went on past a's error. The rules-analysis heading never appears, so the stop comes before
// that phase.
TEST_F(ChargementAuDemarrage, UnProblemeDesPassesArreteLeProgrammeALaFin) {
    EXPECT_EQ(Arreter("ProjetZud (Fichiers a.zud)\n", "{[nom a]}\n{[nom b]}\n"),
              std::vector<std::string>{std::string(kErreurBases)});
    EXPECT_TRUE(std::find(fenetre.lignes.begin(), fenetre.lignes.end(), "Objet qui n'est SorteDe rien : b") !=
                fenetre.lignes.end());
    EXPECT_TRUE(std::find(fenetre.lignes.begin(), fenetre.lignes.end(), "---- Analyse des r\xE8gles ----") ==
                fenetre.lignes.end());
}

// A truncated project gives one message, the reader's own text.
TEST_F(ChargementAuDemarrage, UnProjetIllisibleArreteLeProgrammeAvecLeMessageDuLecteur) {
    const std::vector<std::string> messages = Arreter("ProjetZud (Fichiers\n", "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].find("fin de fichier inattendue") != std::string::npos) << messages[0];
}

}  // namespace
}  // namespace quorvin
