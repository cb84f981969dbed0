// The learner levels: the scales, the ECR names, the companion number and
// the defaults a project gets after it loads.
#include <gtest/gtest.h>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/EtatBase.h"
#include "rules/SymbolesRegles.h"
#include "rules/XSIM.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// The fixture writes a one-file project declaring the level properties and a class exemple,
// appends the test's objects, loads it with ChargerProjet and requires success; Niveau reads one
// level property of an object as text. The tests check the scales and level texts, how the ECR
// names used by a project set nomsECR and ecrCourant, how NumeroCompagnon follows ecrCourant, and
// the levels that leaves and classes receive once the project has loaded. Only two tests call
// Charger: LesEchellesEtLeursTextes reads the scales without a project, and
// NumeroCompagnonSelonLECRCourant sets ecrCourant directly.
class Niveaux : public test::TestBase {
protected:
    // Loads a project of one file declaring the level properties, a class
    // `exemple` below connaissance, and `objets`.
    void Charger(std::string_view objets) {
        // The project lists only n.zud, and the objects are appended after the fixed declarations,
        // so they can name exemple and the level properties.
        dossier.Ecrire("p.psi", "ProjetZud (Fichiers n.zud)\n");
        dossier.Ecrire("n.zud",
                       "{[nom NiveauMaitrise] [sorteDe propriete]}\n"
                       "{[nom NiveauAbstraction] [sorteDe propriete]}\n"
                       "{[nom CoutCalcul] [sorteDe propriete]}\n"
                       "{[nom reecriture] [sorteDe propriete]}\n"
                       "{[nom exemple] [sorteDe connaissance]}\n" +
                           std::string(objets));
        const BilanChargement bilan = ChargerProjet(dossier.Chemin("p.psi"));
        // On failure, the first message is printed, or nothing when the load gave none.
        ASSERT_TRUE(bilan.Reussi()) << (bilan.messages.empty() ? "" : bilan.messages.front());
    }
    // An absent property prints as "()", as the checks on CoutCalcul and superClasse expect.
    static std::string Niveau(std::string_view objet, symbole* contexte) {
        return Texte(get_prop(Symbole(objet), contexte));
    }
};

// Each scale has five steps, and each inverse scale is the same list reversed; the first level
// text is in CP1252 (\xE8 is è).
TEST_F(Niveaux, LesEchellesEtLeursTextes) {
    EXPECT_EQ(Texte(Echelles().abstraction), "(TresFin Fin PeuAbstrait Abstrait TresAbstrait)");
    EXPECT_EQ(Texte(Echelles().maitrise), "(TresFaible Faible Moyen Bien TresBien)");
    EXPECT_EQ(Texte(Echelles().force), "(TresFaible Faible Moyen Fort TresFort)");
    EXPECT_EQ(Texte(Echelles().forceInverse), "(TresFort Fort Moyen Faible TresFaible)");
    EXPECT_EQ(Texte(Echelles().maitriseInverse), "(TresBien Bien Moyen Faible TresFaible)");
    EXPECT_EQ(Texte(Echelles().abstractionInverse), "(TresAbstrait Abstrait PeuAbstrait Fin TresFin)");
    EXPECT_EQ(TextesNiveaux().size(), 11u);
    EXPECT_EQ(TextesNiveaux().front().texte, "Tr\xE8s fin");
}

// ECR3 appears before ECR2 in the file, yet nomsECR is sorted to ECR2, ECR3; ecrCourant is its
// first entry, so the companion number is 2.
TEST_F(Niveaux, LesNomsECRSontTriesEtLePremierEstLeCourant) {
    Charger("{[nom a] [sorteDe exemple] [NiveauMaitrise {[ECR3 Bien] [ECR2 Moyen]}]}\n"
            "{[nom b] [sorteDe exemple] [NiveauAbstraction {[ECR2 Fin]}]}\n");
    EXPECT_EQ(Base().nomsECR, (std::vector<symbole*>{zud::ECR2, zud::ECR3}));
    EXPECT_EQ(Base().ecrCourant, zud::ECR2);
    EXPECT_EQ(NumeroCompagnon(), 2);
}

TEST_F(Niveaux, NumeroCompagnonSelonLECRCourant) {
    // ECR3, ECR2 and ECR1 give 3, 2 and 1; a symbol outside those three (Debutant), and a null
    // ecrCourant, both give 1.
    for (auto [ecr, numero] : {std::pair{zud::ECR3, 3}, {zud::ECR2, 2}, {zud::ECR1, 1}, {Symbole("Debutant"), 1}}) {
        Base().ecrCourant = ecr;
        EXPECT_EQ(NumeroCompagnon(), numero) << Texte(ecr);
    }
    Base().ecrCourant = nullptr;
    EXPECT_EQ(NumeroCompagnon(), 1);
}

TEST_F(Niveaux, DefautsDesFeuilles) {
    Charger("{[nom inconnue] [sorteDe exemple] [NiveauMaitrise {[ECR1 ?]}]}\n"
            "{[nom normale] [sorteDe exemple] [NiveauMaitrise {[ECR1 Bien]}] [NiveauAbstraction {[ECR1 Normal]}]}\n"
            "{[nom sansMaitrise] [sorteDe exemple] [NiveauAbstraction {[ECR1 Abstrait]}] [CoutCalcul {[ECR1 Fort]}]}\n"
            "{[nom regle1] [sorteDe exemple] [reecriture <<x-->x>>] [NiveauMaitrise {[ECR1 Faible]}]}\n"
            "{[nom regle2] [sorteDe exemple] [si ((?x nom))] [NiveauMaitrise {[ECR1 Faible]}] [CoutCalcul {[ECR1 Fort]}]}\n");
    // A "?" level becomes Moyen, and the missing abstraction of inconnue is set to PeuAbstrait.
    EXPECT_EQ(Niveau("inconnue", sym::NiveauMaitrise), "{[ECR1 Moyen]}");
    EXPECT_EQ(Niveau("inconnue", sym::NiveauAbstraction), "{[ECR1 PeuAbstrait]}");
    // normale's abstraction Normal, which is not on the abstraction scale, becomes PeuAbstrait.
    EXPECT_EQ(Niveau("normale", sym::NiveauAbstraction), "{[ECR1 PeuAbstrait]}");
    // Without a mastery level, the abstraction and the cost of sansMaitrise are emptied to {}.
    EXPECT_EQ(Niveau("sansMaitrise", sym::NiveauAbstraction), "{}");
    EXPECT_EQ(Niveau("sansMaitrise", sym::CoutCalcul), "{}");
    // regle1 has a reecriture and no cost and gets Moyen, regle2 keeps its Fort, and inconnue,
    // with neither reecriture nor si, gets no CoutCalcul.
    EXPECT_EQ(Niveau("regle1", sym::CoutCalcul), "{[ECR1 Moyen]}");
    EXPECT_EQ(Niveau("regle2", sym::CoutCalcul), "{[ECR1 Fort]}");
    EXPECT_EQ(Niveau("inconnue", sym::CoutCalcul), "()");
}

TEST_F(Niveaux, LesClassesPrennentLesNiveauxDeLeurPremiereInstanceQuiEnA) {
    Charger("{[nom sousClasse] [sorteDe exemple] [NiveauMaitrise {[ECR2 TresBien]}]}\n"
            "{[nom sansNiveau] [sorteDe sousClasse]}\n"
            "{[nom f1] [sorteDe sousClasse] [NiveauMaitrise {[ECR1 Faible] [ECR2 Bien]}]}\n"
            "{[nom f2] [sorteDe sousClasse] [NiveauMaitrise {[ECR1 Bien]}] [NiveauAbstraction {[ECR1 Fin]}]}\n");
    // sousClasse keeps its own ECR2 TresBien and gains ECR1 Faible from f1, the first instance
    // with levels after sansNiveau; f1's ECR2 Bien does not replace the value it already had.
    EXPECT_EQ(Niveau("sousClasse", sym::NiveauMaitrise), "{[ECR2 TresBien] [ECR1 Faible]}");
    EXPECT_EQ(Niveau("sousClasse", sym::NiveauAbstraction), "{[ECR2 PeuAbstrait] [ECR1 PeuAbstrait]}");
    // exemple and connaissance, which had no mastery of their own, get f1's mastery exactly, while
    // superClasse and the level-less leaf sansNiveau get nothing.
    EXPECT_EQ(Niveau("exemple", sym::NiveauMaitrise), "{[ECR1 Faible] [ECR2 Bien]}");
    EXPECT_EQ(Niveau("connaissance", sym::NiveauMaitrise), "{[ECR1 Faible] [ECR2 Bien]}");
    EXPECT_EQ(Niveau("superClasse", sym::NiveauMaitrise), "()");
    EXPECT_EQ(Niveau("sansNiveau", sym::NiveauMaitrise), "()");
}

}  // namespace
}  // namespace quorvin
