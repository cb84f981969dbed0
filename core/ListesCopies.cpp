// Copies of lists.
#include "core/Base.h"
#include "core/Listes.h"

namespace quorvin {

liste* InverserCopie(const liste* l) {
    liste* r = nullptr;
    for (; l != nullptr; l = l->reste) r = Cons(l->premier, r);
    return r;
}

Alo* copylist(Alo* l) {
    if (l == nullptr || l->genre() == Genre::symbole) return l;
    if (!EstListe(l)) LeverErreurAvec("copylist, argument incorrect", l);
    ConstructeurListe copie;
    for (const liste* c = static_cast<liste*>(l); c != nullptr; c = c->reste) copie.Ajouter(c->premier);
    return copie.Resultat();
}

liste* CopieProfonde(const liste* l) {
    ConstructeurListe copie;
    for (; l != nullptr; l = l->reste)
        copie.Ajouter(EstListe(l->premier) ? CopieProfonde(static_cast<const liste*>(l->premier)) : l->premier);
    return copie.Resultat();
}

liste* Debut(const liste* l, int32_t n) {
    ConstructeurListe copie;
    for (; l != nullptr && n > 0; l = l->reste, --n) copie.Ajouter(l->premier);
    return copie.Resultat();
}

liste* SansNieme(liste* l, int32_t n) {
    if (n < 0) return l;
    ConstructeurListe copie;
    int32_t i = 0;
    for (const liste* c = l; c != nullptr; c = c->reste, ++i)
        if (i != n) copie.Ajouter(c->premier);
    return copie.Resultat();
}

liste* SansElement(const liste* l, const Alo* x) {
    ConstructeurListe copie;
    for (; l != nullptr; l = l->reste)
        if (l->premier != x) copie.Ajouter(l->premier);
    return copie.Resultat();
}

namespace {

void AjouterAplati(Alo* x, ConstructeurListe& copie) {
    for (const liste* c = static_cast<liste*>(x); c != nullptr; c = c->reste) {
        if (EstListe(c->premier)) AjouterAplati(c->premier, copie);
        else copie.Ajouter(c->premier);
    }
}

}  // namespace

liste* Aplatir(Alo* l) {
    if (l == nullptr) return nullptr;
    if (!EstListe(l)) return Liste1(l);
    ConstructeurListe copie;
    AjouterAplati(l, copie);
    return copie.Resultat();
}

}  // namespace quorvin
