// The printed form of lists and objects, with every list and object nested
// in them, walked with a stack instead of recursion so that no nesting runs
// out of call stack.
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// The count mark of a cell after the first: "[P]", "[T]", "[D]" or "[n]".
void AjouterMarqueCellule(int16_t z, std::string& texte) {
    std::string marque = MarqueRef(z);
    if (marque.empty()) return;
    marque.front() = '[';
    marque.back() = ']';
    texte += marque;
}

// A list or an object being printed, or the "]" that ends a record once its
// value is printed.
struct Ouvert {
    enum class Sorte : uint8_t { liste, objet, finEnregistrement } sorte;
    const liste* cellule;     // the next cell of a list
    const propriete* record;  // the next record of an object
    bool premier;             // nothing printed inside yet
};

class ImprimeurStructures {
public:
    ImprimeurStructures(uint8_t guillemets, std::string& texte) : guillemets_(guillemets), texte_(texte) {}

    void Imprimer(const Alo* x) {
        Valeur(x);
        while (!ouverts_.empty()) {
            switch (ouverts_.back().sorte) {
                case Ouvert::Sorte::liste: SuiteListe(); break;
                case Ouvert::Sorte::objet: SuiteObjet(); break;
                case Ouvert::Sorte::finEnregistrement:
                    texte_ += ']';
                    ouverts_.pop_back();
                    break;
            }
        }
    }

private:
    // A value: a list or an object opens, anything else prints at once.
    void Valeur(const Alo* x) {
        if (EstListe(x)) {
            const auto* l = static_cast<const liste*>(x);
            texte_ += MarqueRef(l->Zref());
            texte_ += '(';
            ouverts_.push_back({Ouvert::Sorte::liste, l, nullptr, true});
        } else if (x != nullptr && x->genre() == Genre::objet) {
            const auto* o = static_cast<const objet*>(x);
            texte_ += MarqueRef(o->Zref());
            texte_ += '{';
            ouverts_.push_back({Ouvert::Sorte::objet, nullptr, o->premierePropriete, true});
        } else {
            AjouterTexte(x, guillemets_, texte_);
        }
    }

    // The next element of the innermost list, or its end. A freed cell
    // prints "ErreurMémoire" and ends the list there.
    void SuiteListe() {
        Ouvert& o = ouverts_.back();
        const liste* c = o.cellule;
        if (c == nullptr) {
            texte_ += ')';
            ouverts_.pop_back();
            return;
        }
        if (!o.premier) {
            texte_ += ' ';
            AjouterMarqueCellule(c->Zref(), texte_);
        }
        o.premier = false;
        if (c->premier == sym::ListeEnReserve) {
            texte_ += "ErreurMémoire"_cp;
            o.cellule = nullptr;
            return;
        }
        o.cellule = c->reste;
        Valeur(c->premier);
    }

    // The next record of the innermost object, or its end; in files, records
    // without a value are left out.
    void SuiteObjet() {
        Ouvert& o = ouverts_.back();
        const propriete* r = o.record;
        while (r != nullptr && guillemets_ != 0 && r->valeur == nullptr) r = r->Suivante();
        if (r == nullptr) {
            texte_ += '}';
            ouverts_.pop_back();
            return;
        }
        if (!o.premier) texte_ += ' ';
        o.premier = false;
        o.record = r->Suivante();
        texte_ += '[';
        AjouterTexte(r->nom, guillemets_, texte_);
        texte_ += ' ';
        ouverts_.push_back({Ouvert::Sorte::finEnregistrement, nullptr, nullptr, false});
        Valeur(r->valeur);
    }

    uint8_t guillemets_;
    std::string& texte_;
    std::vector<Ouvert> ouverts_;
};

}  // namespace

void liste::ToStr(uint8_t guillemetsTexte, std::string& texte) const {
    ImprimeurStructures(guillemetsTexte, texte).Imprimer(this);
}

void objet::ToStr(uint8_t guillemetsTexte, std::string& texte) const {
    ImprimeurStructures(guillemetsTexte, texte).Imprimer(this);
}

void propriete::ToStr(uint8_t guillemetsTexte, std::string& texte) const {
    texte += '[';
    AjouterTexte(nom, guillemetsTexte, texte);
    texte += ' ';
    ImprimeurStructures(guillemetsTexte, texte).Imprimer(valeur);
    texte += ']';
}

}  // namespace quorvin
