/*
 * Implements string boxes. Actualiser recomputes the ink, clears the box's area, applies the
 * text-font size for text-role boxes, then calls Composer. Composer renders the text into the
 * scratch bitmap and takes its width, ascent and descent from the cached measurement. Entree keeps
 * a pointer to that cache entry and fetches it again when the cache generation, size, style or
 * text changes. Dessiner runs Actualiser before each copy, so a changed ink shows at once.
 */
#include "display/UBoiteChaine.h"

#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"
#include "display/MesureTextes.h"

namespace quorvin {

namespace {

// "--x--": a double rule through the axis.
bool DoubleRegle(std::string_view t) { return t.size() > 3 && t.starts_with("--") && t.ends_with("--"); }

}  // namespace

// A plain string box always takes the formula font role.
TBoiteChaine::TBoiteChaine(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice)
    : TBoiteChaine(cle, std::move(texte), couleur, taillePolice, RolePolice::formule) {}

TBoiteChaine::TBoiteChaine(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice, RolePolice role)
    : TBoite(cle, taillePolice, couleur), texte_(std::move(texte)), role_(role) {}

void TBoiteChaine::Terminer() { Actualiser(); }

void TBoiteChaine::ToStr(uint8_t, std::string& texte) const {
    texte += NomClasse();
    texte += "(\"";
    for (char c : texte_) {
        // Each double quote is doubled, so a"b prints as TBoiteChaine("a""b").
        if (c == '"') texte += '"';
        texte += c;
    }
    texte += "\")";
}

void TBoiteChaine::Actualiser() {
    CalculerEncre();
    EffacerZone();
    // The configured text size replaces the size given at construction, and it is set before
    // Composer because Entree keys its lookup on TaillePolice.
    if (role_ == RolePolice::texte) SetTaillePolice(ReglagesPolicesAffichage().tailleTexte);
    Composer(texte_);
}

void TBoiteChaine::Composer(std::string_view texte) {
    Canevas& b = PreparerBitmap();
    b.police.role = role_;
    // Entree compares the new text against texte_ before texte_ is updated at the end, so passing
    // a different string forces a fresh lookup.
    const EntreeCaractere& e = Entree(texte);
    SetLargeur(e.largeur);
    SetHaut(e.metriques.dessus);
    SetBas(e.metriques.dessous);

    const CouleursBoites& c = Couleurs();
    Couleur encre = CouleurEncre();
    // A comment prompt keeps its place but shows nothing; a lone "?" (a
    // slot to fill) shows in the error colour.
    const bool visible = encre != c.incitation;
    if (texte.starts_with('?') && texte != "???") encre = c.erreur;
    // One column wider than the ink, and filled first, so the last render leaves no trace.
    b.AgrandirA(e.largeur + 1, e.hauteur);
    b.Remplir(0, 0, e.largeur + 1, e.hauteur);
    if (visible) b.PeindreMasque(e.encre.data(), e.largeur, e.hauteur, 0, 0, encre);
    // The two rows at Haut() and Haut()+1 lie on the axis, drawn across the whole box width.
    if (DoubleRegle(texte)) {
        b.Polyligne({{0, Haut()}, {Largeur(), Haut()}});
        b.Polyligne({{0, Haut() + 1}, {Largeur(), Haut() + 1}});
    }
    if (texte != texte_) texte_.assign(texte);
}

const EntreeCaractere& TBoiteChaine::Entree(std::string_view texte) {
    const uint64_t generation = LeCacheCaracteres().Generation();
    // The generation check guards the kept pointer: once the cache starts a new generation, the
    // entry is fetched again before it is used.
    if (entree_ == nullptr || generationEntree_ != generation || tailleEntree_ != TaillePolice() ||
        styleEntree_ != StylePolice() || texte != texte_) {
        entree_ = &EntreeDe({role_, StylePolice(), TaillePolice()}, texte);
        generationEntree_ = generation;
        tailleEntree_ = TaillePolice();
        styleEntree_ = StylePolice();
    }
    return *entree_;
}

// The copy uses the four-argument constructor, so it always has the formula role.
TBoite* TBoiteChaine::Dupliquer() { return NouvelleBoite<TBoiteChaine>(texte_, CouleurEncre(), TaillePolice()); }

void TBoiteChaine::Dessiner(Canevas& cible, int x, int y) {
    // The text is re-rendered on every draw, so an ink set just before, as the titles do, is used.
    Actualiser();
    cible.Copier(BitmapTravail(), 0, 0, Largeur(), Hauteur(), x, y);
}

void TBoiteChaine::AttacherBitmap(bool attacher) {
    const bool attache = BitmapAttache();
    TBoite::AttacherBitmap(attacher);
    // The bitmap's role is reset only on the first attach; Composer sets role_ again on each
    // render.
    if (attacher && !attache) BitmapTravail().police.role = RolePolice::formule;
}

int TBoiteChaine::AbscisseEcart(int i) const {
    return quorvin::AbscisseEcart({role_, StylePolice(), TaillePolice()}, texte_, i);
}

// Only the exact text "?" counts as a slot.
symbole* TBoiteChaine::CoteDuPoint(int x) { return texte_ == "?" ? sym::dedans : TBoite::CoteDuPoint(x); }

TBoiteChaineTexte::TBoiteChaineTexte(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice)
    : TBoiteChaine(cle, std::move(texte), couleur, taillePolice, RolePolice::texte) {}

void TBoiteChaineTitre::DessinerEnNoir(Canevas& cible, int x, int y) {
    // Ink is set before the base Dessiner, whose Actualiser renders with it.
    SetCouleurEncre(kNoir);
    TBoiteChaine::Dessiner(cible, x, y);
}

// The title sits 2 pixels below the given y.
void TBoiteChaineTitre::Dessiner(Canevas& cible, int x, int y) { DessinerEnNoir(cible, x, y + 2); }

void TBoiteChaineTitreResultat::Dessiner(Canevas& cible, int x, int y) { DessinerEnNoir(cible, x, y); }

TBoiteChaineCommentaireTransition::TBoiteChaineCommentaireTransition(CleMagasin cle, std::string texte,
                                                                     Couleur couleur, int taillePolice, Alo* serie,
                                                                     int indiceEtape)
    : TBoiteChaineCommentaire(cle, std::move(texte), couleur, taillePolice), indiceEtape_(indiceEtape) {
    // The series is held here and released by Lacher in LibererChamps.
    Garder(serie_, serie);
}

void TBoiteChaineCommentaireTransition::EmpilerContenu(std::vector<Alo*>& pile) const {
    TBoiteChaineCommentaire::EmpilerContenu(pile);
    // The series follows the inherited content on the stack.
    pile.push_back(serie_);
}

void TBoiteChaineCommentaireTransition::LibererChamps() { Lacher(serie_); }

const TCaractere& MetriquesReference(std::string_view texte, int taille) {
    // One character uses the formula font at taille with style 0, for example "i" at 24. Longer
    // texts use the configured text size and ignore taille.
    if (texte.size() == 1) return EntreeDe({RolePolice::formule, 0, taille}, texte).metriques;
    return EntreeDe({RolePolice::texte, 0, ReglagesPolicesAffichage().tailleTexte}, texte).metriques;
}

}  // namespace quorvin
