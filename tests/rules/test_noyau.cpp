// The kernel: its objects, the declared names, and rebuilding it.
#include <gtest/gtest.h>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/EtatBase.h"
#include "rules/ObjetsNoyau.h"
#include "rules/SymbolesRegles.h"
#include "rules/Transaction.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

using Noyau = test::TestBase;

// The tests check the kernel that ConstruireNoyau builds: superClasse's literal properties, the
// flags on the kernel properties, the 29 declared properties and the single declared object, and
// how rebuilding inside a validated Transaction forgets user classes but keeps a comFonction
// documentation.
TEST_F(Noyau, LesObjetsDuNoyauSontDecritsParLeursLitteraux) {
    EXPECT_EQ(Texte(sym::superClasse->Proprietes()),
              "{[nom superClasse] [affichable vrai] [objetPredefini vrai] [Com tout] [instances (connaissance "
              "propriete)]}");
    EXPECT_EQ(get_prop(sym::propriete, sym::sorteDe), sym::superClasse);
    EXPECT_EQ(get_prop(sym::connaissance, sym::sorteDe), sym::superClasse);
    EXPECT_EQ(get_prop(zud::PseudoMethode, sym::moderaisonnement), sym::AppliquerPremiere);
    EXPECT_EQ(Texte(get_prop(zud::PseudoMethode, sym::NiveauMaitrise)), "{[ECR3 Moyen] [ECR2 Moyen] [ECR1 Moyen]}");
    EXPECT_EQ(get_prop(sym::instances, sym::multivalue), sym::vrai);
    // instances is explicitly faux, while fichier has no enregistrable at all: an absent value and
    // faux are told apart.
    EXPECT_EQ(get_prop(sym::instances, sym::enregistrable), sym::faux);
    EXPECT_EQ(get_prop(sym::fichier, sym::enregistrable), nullptr);
    EXPECT_EQ(get_prop(sym::ComplementDans, sym::enregistrable), sym::vrai);
    // Every name from NomsProprietesNoyau must be its own nom, a propriete and objetPredefini.
    for (std::string_view nom : NomsProprietesNoyau()) {
        symbole* p = Symbole(nom);
        EXPECT_EQ(get_prop(p, sym::nom), p) << nom;
        EXPECT_EQ(get_prop(p, sym::sorteDe), sym::propriete) << nom;
        EXPECT_EQ(get_prop(p, sym::objetPredefini), sym::vrai) << nom;
    }
}

TEST_F(Noyau, ProprietesEtObjetsDeclares) {
    const Alo* instances = get_prop(sym::propriete, sym::instances);
    // The instances list of propriete has 29 entries in declaration order, the same count as
    // proprietesDeclarees.
    EXPECT_EQ(Longueur(static_cast<const liste*>(instances)), 29);
    EXPECT_EQ(Texte(instances),
              "(nom sorteDe multivalue instances affichable enregistrable ProprieteEditable memorisation Unificateur "
              "siBesoin fichier Com comFonction resultat si alors lesRegles parametres moderaisonnement UneSeuleFois "
              "MultiplesApplications ordre ReglesAppliquees RegleCompilee cond ComplementDans ComplementDe "
              "CommentaireAvant NoDansFic)");
    EXPECT_EQ(Base().proprietesDeclarees.size(), 29u);
    // superClasse is the only declared object, so SorteDeclareeDe gives no value for connaissance,
    // which is in neither declared list.
    EXPECT_EQ(Base().objetsDeclares, std::vector<symbole*>{sym::superClasse});
    EXPECT_EQ(SorteDeclareeDe(sym::si), SorteDeclaree::propriete);
    EXPECT_EQ(SorteDeclareeDe(sym::superClasse), SorteDeclaree::objet);
    EXPECT_FALSE(SorteDeclareeDe(sym::connaissance).has_value());
}

TEST_F(Noyau, ReconstruireOublieLaBaseMaisGardeLaDocumentationDesFonctions) {
    symbole* classe = Symbole("classe_oubliee");
    symbole* instance = Symbole("instance_oubliee");
    put_prop(classe, classe, sym::nom);
    put_prop(classe, sym::connaissance, sym::sorteDe);
    put_prop(classe, Liste1(instance), sym::instances);
    put_prop(instance, instance, sym::nom);
    put_prop(instance, Chaine("doc"), sym::comFonction);
    put_prop(sym::connaissance, Liste1(classe), sym::instances);
    // The rebuild runs inside a Transaction that is validated before the checks, so the checks see
    // what remains after the commit.
    Transaction transaction;
    ConstruireNoyau();
    transaction.Valider();
    // The user class loses every property, its instance keeps only comFonction, connaissance loses
    // its instances, and kernel properties such as si are back.
    EXPECT_EQ(classe->Proprietes(), nullptr);
    EXPECT_EQ(Texte(instance->Proprietes()), "{[comFonction doc]}");
    EXPECT_EQ(get_prop(sym::connaissance, sym::instances), nullptr);
    EXPECT_EQ(get_prop(sym::si, sym::sorteDe), sym::propriete);
}

}  // namespace
}  // namespace quorvin
