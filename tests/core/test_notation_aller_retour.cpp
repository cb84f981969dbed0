// Written then read, a value is the same value; written again, the same bytes.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/core/NotationOutils.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// Random values of every kind the notation writes back as themselves: nested
// lists, objects, strings with quotes and accents, numbers, symbols, dates.
class Generateur {
public:
    // The seed fixes the whole sequence, so every run draws the same values and a failing index
    // can be replayed.
    explicit Generateur(uint32_t graine) : hasard_(graine) {}

    // Entre(0, 3) > 0 has a 3-in-4 chance, so at depth 1 most draws pick kinds 7 to 9.
    Alo* Valeur(int profondeur) {
        // Mostly lists and objects at the top, only atoms at the bottom.
        const int sorte = profondeur == 1 && Entre(0, 3) > 0 ? Entre(7, 9) : Entre(0, profondeur < kProfondeur ? 9 : 6);
        switch (sorte) {
            // The full range of integers that stay distinct from the error value.
            case 0: return Entier(Entre(-2147483642, 2147483642));
            case 1: return Entier(Entre(-100, 100));
            case 2: return NombreDecimal();
            case 3: return Chaine(Texte());
            case 4: return Nom();
            // Zero day, month and year are included, since the writer shortens those forms.
            case 5: return Date(static_cast<int16_t>(Entre(0, 31)), static_cast<int16_t>(Entre(0, 12)),
                                static_cast<int16_t>(Entre(0, 3000)));
            // One in four gives nullptr, the empty list. Otherwise it gives the form the reader
            // builds for <<...>> text while expression reading is off.
            case 6: return Entre(0, 3) == 0 ? nullptr : Liste2(sym::DefExpression, Chaine(Texte()));
            case 7:
            case 8: {
                ConstructeurListe elements;
                // Zero to six elements, each drawn one level deeper.
                for (int i = Entre(0, 6); i > 0; --i) elements.Ajouter(Valeur(profondeur + 1));
                return elements.Resultat();
            }
            default: {
                objet* o = NouvelObjet();
                // Names may repeat, in which case a later value replaces the earlier one.
                for (int i = Entre(0, 5); i > 0; --i) put_prop(o, Valeur(profondeur + 1), Nom());
                return o;
            }
        }
    }

private:
    static constexpr int kProfondeur = 5;

    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }

    // Draws n in ±1E9 × 10^chiffres and divides by 10^chiffres. This keeps |value| ≤ 1E9 with at
    // most nine decimals, so the writer never refuses it. For example, chiffres = 2 gives a bound
    // of 1E11, and n = 12345 gives 123.45.
    Alo* NombreDecimal() {
        const int chiffres = Entre(0, 9);
        long double echelle = 1;
        for (int i = 0; i < chiffres; ++i) echelle *= 10;
        // At most 1E18, which still fits in int64.
        const auto borne = static_cast<int64_t>(1E9L * echelle);
        const int64_t n = std::uniform_int_distribution<int64_t>(-borne, borne)(hasard_);
        return Decimal(static_cast<long double>(n) / echelle);
    }

    std::string Texte() {
        // Quotes, semicolons, brackets, chevrons and Cp1252 accents, all of which the writer must
        // quote or double.
        static const std::array<std::string_view, 16> morceaux = {
            "a", "Z", " ", "\"", "\"\"", "'", ";", "(", "]", "<<", ">>",
            "é"_cp, "€"_cp, "«"_cp, "¤"_cp, "Œuvre"_cp};
        std::string texte;
        for (int i = Entre(0, 12); i > 0; --i) texte += morceaux[static_cast<std::size_t>(Entre(0, 15))];
        // A string that starts with the date marker is refused by the writer, so a leading
        // character is added.
        if (texte.starts_with("¤"_cp)) texte.insert(0, "x");
        return texte;
    }

    symbole* Nom() {
        // Names that the writer accepts as bare symbols even though some look like numbers or
        // operators.
        static const std::array<std::string_view, 12> noms = {
            "a", "titre", "sorteDe", "?x", "=AC01", "-->", "x1", "1e5", "+", "~", "élève"_cp, "Œuvre"_cp};
        // One draw in four gives a generated name s0 to s50, so names repeat often within an
        // object.
        return Entre(0, 3) == 0 ? Symbole("s" + std::to_string(Entre(0, 50)))
                                : Symbole(noms[static_cast<std::size_t>(Entre(0, 11))]);
    }

    std::mt19937 hasard_;
};

// The same value: lists element by element, objects by their written
// properties in order, atoms by EgalStrict.
bool MemeValeur(const Alo* a, const Alo* b) {
    // nullptr is the empty list. When either side is null, or the kinds differ, only identical
    // pointers match.
    if (a == nullptr || b == nullptr || a->genre() != b->genre()) return a == b;
    if (EstListe(a)) {
        const liste* la = static_cast<const liste*>(a);
        const liste* lb = static_cast<const liste*>(b);
        for (; la != nullptr && lb != nullptr; la = la->reste, lb = lb->reste)
            if (!MemeValeur(la->premier, lb->premier)) return false;
        // Both lists must end at the same time. A longer list leaves one side non-null.
        return la == lb;
    }
    if (a->genre() != Genre::objet) return EgalStrict(a, b);
    // Properties with a null value are skipped because the writer does not write them.
    const auto ecrites = [](const Alo* o) {
        std::vector<const propriete*> r;
        for (const propriete* p = static_cast<const objet*>(o)->premierePropriete; p != nullptr; p = p->Suivante())
            if (p->valeur != nullptr) r.push_back(p);
        return r;
    };
    const auto pa = ecrites(a);
    const auto pb = ecrites(b);
    if (pa.size() != pb.size()) return false;
    for (std::size_t i = 0; i < pa.size(); ++i)
        if (pa[i]->nom != pb[i]->nom || !MemeValeur(pa[i]->valeur, pb[i]->valeur)) return false;
    return true;
}

using AllerRetour = test::TestNoyauCompte;

// 3000 values with a fixed seed. Each is written with no header, read back, and written again.
TEST_F(AllerRetour, ValeursAuHasard) {
    Generateur generateur(20050714);
    for (int i = 0; i < 3000; ++i) {
        Alo* valeur = generateur.Valeur(1);
        const std::string ecrit = TexteFichierNotation(nullptr, valeur);
        // LireContenu returns the list of every value read. Premier takes the one written.
        Alo* relu = Premier(LireContenu(ecrit, "aller-retour", false));
        ASSERT_TRUE(MemeValeur(valeur, relu)) << i << " : " << test::TexteEcrit(valeur);
        // A second write of the reread value must give the same bytes, so the notation has one
        // written form per value.
        ASSERT_EQ(TexteFichierNotation(nullptr, relu), ecrit) << i;
    }
}

// Same round trip through a real file with a header comment line. LirePremiereValeur skips the
// header and yields the value.
TEST_F(AllerRetour, ParDesFichiers) {
    test::DossierTemporaire dossier;
    const std::string fichier = dossier.Fichier("aller-retour.zud");
    Generateur generateur(1789);
    for (int i = 0; i < 100; ++i) {
        Alo* valeur = generateur.Valeur(1);
        ASSERT_TRUE(EcrireFichier(Chaine(";AllerRetour;1;"), valeur, fichier));
        const std::string ecrit = test::LireOctets(fichier);
        Alo* relu = LirePremiereValeur(fichier, false);
        ASSERT_TRUE(MemeValeur(valeur, relu)) << i << " : " << ecrit;
        ASSERT_TRUE(EcrireFichier(Chaine(";AllerRetour;1;"), relu, fichier));
        // Rewriting the reread value must reproduce the file byte for byte, header included.
        ASSERT_EQ(test::LireOctets(fichier), ecrit) << i;
    }
}

}  // namespace
}  // namespace quorvin
