// Structures far deeper than the readers build: lists nested a million deep,
// lists and objects nested alternately 200,000 deep, a chain of 200,000
// square roots. Every operation that walks them answers, or refuses with a
// clear error; none runs out of call stack (the recursion they replaced did,
// under the sanitizers and in Release alike: the small frames of a Release
// build need the million levels).
#include <gtest/gtest.h>

#include <string>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

constexpr int kProfondeurListes = 1'000'000;
constexpr int kProfondeur = 200'000;
const std::string kTropProfonde = "expression trop profonde (plus de 1000 niveaux)";

// (((… feuille …))), kProfondeurListes lists deep.
liste* Imbriquee(Alo* feuille) {
    Alo* x = feuille;
    for (int i = 0; i < kProfondeurListes; ++i) x = Liste1(x);
    return static_cast<liste*>(x);
}

// ({[valeur ({[valeur … (feuille) …]})]}): kProfondeur lists and as many
// objects, nested alternately.
liste* Alternee(Alo* feuille) {
    liste* l = Liste1(feuille);
    for (int i = 0; i < kProfondeur; ++i) {
        objet* o = NouvelObjet();
        put_prop(o, l, sym::valeur);
        l = Liste1(o);
    }
    return l;
}

// The value at the bottom: first elements and first property values, down
// to something that is neither a list nor an object.
Alo* Feuille(Alo* x) {
    for (;;) {
        if (EstListe(x)) x = Premier(x);
        else if (x != nullptr && x->genre() == Genre::objet) x = static_cast<objet*>(x)->premierePropriete->valeur;
        else return x;
    }
}

// sqrt(sqrt(… feuille …)), kProfondeur roots deep.
Alo* Racines(Alo* feuille) {
    Alo* x = feuille;
    for (int i = 0; i < kProfondeur; ++i) x = CreerExp(op::racine, nullptr, Liste1(x));
    return x;
}

// The structures that the walks only read are made once, permanent.
struct Structures {
    liste* imbriqueeA;
    liste* imbriqueeAbis;
    liste* imbriqueeB;
    liste* alternee;
    Alo* racines;
};

const Structures& Pretes() {
    static const Structures s = [] {
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        return Structures{Imbriquee(Symbole("a")), Imbriquee(Symbole("a")), Imbriquee(Symbole("b")),
                          Alternee(Symbole("a")), Racines(test::V("x"))};
    }();
    return s;
}

std::string OuiNon(bool b) { return b ? "vrai" : "faux"; }

Visite RemplacerLaFeuille(void*, Alo* e) {
    if (e == Symbole("a")) return {true, true, Symbole("z")};
    return {};
}

struct CasProfond {
    const char* nom;
    // What the operation answers, as text; the message of the error it
    // raises, if it does.
    std::string (*executer)();
    std::string attendu;
};

void PrintTo(const CasProfond& cas, std::ostream* os) { *os << cas.nom; }

const CasProfond kCas[] = {
    // Lists and objects: walked without recursion, whatever the depth.
    {"CopieProfonde",
     [] {
         liste* copie = CopieProfonde(Pretes().imbriqueeA);
         return OuiNon(copie != Pretes().imbriqueeA && EgalStrict(copie, Pretes().imbriqueeA));
     },
     "vrai"},
    {"EgalStrict",
     [] {
         return OuiNon(EgalStrict(Pretes().imbriqueeA, Pretes().imbriqueeAbis)) + " " +
                OuiNon(EgalStrict(Pretes().imbriqueeA, Pretes().imbriqueeB));
     },
     "vrai faux"},
    {"EgalExactEtEgalSouple",
     [] {
         return OuiNon(Pretes().imbriqueeA->EgalExact(*Pretes().imbriqueeAbis)) + " " +
                OuiNon(Pretes().imbriqueeA->EgalSouple(*Pretes().imbriqueeAbis)) + " " +
                OuiNon(Egal(Pretes().imbriqueeA, Pretes().imbriqueeB));
     },
     "vrai vrai faux"},
    {"inf1EtInf",
     [] {
         return OuiNon(Pretes().imbriqueeA->inf1(*Pretes().imbriqueeB)) + " " +
                OuiNon(Inf(Pretes().imbriqueeB, Pretes().imbriqueeA)) + " " +
                OuiNon(Inf(Pretes().imbriqueeA, Pretes().imbriqueeAbis));
     },
     "vrai faux faux"},
    {"Aplatir", [] { return Texte(Aplatir(Pretes().imbriqueeB)); }, "(b)"},
    {"TexteDesListesEtObjetsAlternes",
     [] {
         std::string attendu;
         for (int i = 0; i < kProfondeur; ++i) attendu += "({[valeur ";
         attendu += "(a)";
         for (int i = 0; i < kProfondeur; ++i) attendu += "]})";
         return OuiNon(Texte(Pretes().alternee) == attendu);
     },
     "vrai"},
    {"ParcourirProfond",
     [] {
         liste* l = Alternee(Symbole("a"));
         int32_t compteur = 0;
         ParcourirProfond(l, nullptr, compteur, RemplacerLaFeuille);
         return Texte(Feuille(l));
     },
     "z"},
    {"InstancierUneListe",
     [] {
         liste* l = Alternee(Symbole("?x"));
         l->Instancier(Liste1(Liste2(Symbole("?x"), Chaine("instance"))));
         return Texte(Feuille(l));
     },
     "instance"},
    {"InstancierUnObjet",
     [] {
         Alo* o = Premier(Alternee(Symbole("?x")));
         o->Instancier(Liste1(Liste2(Symbole("?x"), Chaine("instance"))));
         return Texte(Feuille(o));
     },
     "instance"},
    {"RendreDurableT",
     [] {
         liste* l = Alternee(Chaine("feuille"));
         RendreDurableT(l);
         return std::to_string(Feuille(l)->Zref());
     },
     "31000"},
    {"LiberationDUneListeComptee",
     [] {
         liste* l = Imbriquee(Symbole("a"));
         AjouterRef(l);
         Liberer(l);
         return Texte(l);
     },
     "()"},
    // Writing and reading refuse what is deeper than the notation holds.
    {"EcritureRefusee", [] { return TexteFichierNotation(nullptr, Pretes().alternee); },
     std::string("impossible d'écrire la valeur, imbrication trop profonde (plus de 2000 niveaux) : "_cp)},
    {"LectureRefusee",
     [] {
         const std::string texte = std::string(kProfondeur, '(') + std::string(kProfondeur, ')');
         try {
             LireTexte(texte);
         } catch (const erreur_gene& e) {
             return OuiNon(e.Message().find("imbrication trop profonde (plus de 2000 niveaux)") != std::string::npos);
         }
         return std::string("lue");
     },
     "vrai"},
    // Expressions: the walks that recurse refuse a tree deeper than the
    // reader builds.
    {"ExpToStrGroupe", [] { return ExpToStrGroupe(Pretes().racines); }, kTropProfonde},
    {"ExpToStr", [] { return ExpToStr(Pretes().racines); }, kTropProfonde},
    {"ExpToStrPlus1", [] { return ExpToStrPlus1(Pretes().racines, Liste1(sym::devant), "|", true); },
     kTropProfonde},
    {"ExpToStrListe", [] { return ExpToStrListe(Pretes().racines); }, kTropProfonde},
    {"TexteEnNotation", [] { return Texte(Liste1(Pretes().racines)); }, kTropProfonde},
    {"Inf",
     [] {
         Alo* plusProfonde = CreerExp(op::racine, nullptr, Liste1(Pretes().racines));
         return OuiNon(Inf(Pretes().racines, plusProfonde));
     },
     kTropProfonde},
    {"Instancier",
     [] { return Texte(Pretes().racines->Instancier(Liste1(Liste2(Symbole("x"), Entier(2))))); }, kTropProfonde},
    {"SansMarqueurs", [] { return Texte(SansMarqueurs(Pretes().racines)); }, kTropProfonde},
    {"EvalExp", [] { return Texte(EvalExp(Pretes().racines)); }, kTropProfonde},
    {"CopieNonUnique", [] { return Texte(CopieNonUnique(Pretes().racines)); }, kTropProfonde},
    {"LireExp",
     [] {
         std::string texte;
         for (int i = 0; i < kProfondeur; ++i) texte += "sqrt";
         return Texte(LireExp(texte + "x", false));
     },
     kTropProfonde},
    {"LireFormeListe",
     [] {
         std::string texte;
         for (int i = 0; i < kProfondeur; ++i) texte += "(sqrt ";
         return Texte(LireFormeListe(texte + "x" + std::string(kProfondeur, ')')));
     },
     "()"},
};

class StructuresProfondes : public test::TestExpressions, public testing::WithParamInterface<CasProfond> {};

TEST_P(StructuresProfondes, RepondentOuRefusentSansDeborder) {
    std::string obtenu;
    try {
        obtenu = GetParam().executer();
    } catch (const erreur_gene& e) {
        obtenu = e.Message();
    }
    EXPECT_EQ(obtenu, GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, StructuresProfondes, testing::ValuesIn(kCas),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
