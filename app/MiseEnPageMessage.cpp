/*
 * Computes the message window's layout from measurements alone: the message is split and wrapped,
 * its lines stacked from the top, then the optional input field and choice list, then one row of
 * buttons.
 */
#include "app/MiseEnPageMessage.h"

#include <algorithm>
#include <numeric>

namespace quorvin {

namespace {

constexpr int kMarge = 10;
constexpr int kBordFenetre = 43;

// Cuts one line into pieces that fit, at spaces searched from the end.
void Couper(std::string_view ligne, int largeur, const std::function<int(std::string_view)>& largeurTexte,
            std::vector<std::string>& lignes) {
    while (largeurTexte(ligne) > largeur) {
        std::size_t espace = ligne.rfind(' ');
        while (espace != std::string_view::npos && largeurTexte(ligne.substr(0, espace)) > largeur)
            espace = espace == 0 ? std::string_view::npos : ligne.rfind(' ', espace - 1);
        // With no fitting space the rest is kept whole even though it overflows.
        if (espace == std::string_view::npos) break;
        lignes.emplace_back(ligne.substr(0, espace));
        ligne.remove_prefix(espace + 1);
    }
    lignes.emplace_back(ligne);
}

}  // namespace

std::vector<std::string> CouperLignes(std::string_view message, int largeur,
                                      const std::function<int(std::string_view)>& largeurTexte) {
    std::vector<std::string> lignes;
    // An empty message gives no line at all, not one empty line.
    if (message.empty()) return lignes;
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = message.find_first_of("\r\n", debut);
        Couper(message.substr(debut, fin == std::string_view::npos ? fin : fin - debut), largeur, largeurTexte, lignes);
        if (fin == std::string_view::npos) break;
        // CR LF counts as one break, so "a\r\nb" gives two lines while "a\n\nb" keeps an empty
        // middle line.
        debut = fin + (message.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lignes;
}

MiseEnPage MettreEnPage(std::string_view message, std::string_view titre, const Options& options, const Mesures& m) {
    MiseEnPage p;
    const int largeurTexte = m.largeurSurface - 2 * kMarge;
    const int pas = m.hauteurTexte * 3 / 2;
    int y = options.titre ? pas * 3 / 2 + kMarge : kMarge;

    int plusLarge = 0;
    for (std::string& ligne : CouperLignes(message, largeurTexte, m.largeurTexte)) {
        const int largeur = m.largeurTexte(ligne);
        plusLarge = std::max(plusLarge, largeur);
        p.lignes.push_back({std::move(ligne), kMarge, y, largeur});
        y += pas;
    }
    // Keeps the button row on the surface even when the text is taller.
    y = std::min(y + pas / 2, m.hauteurSurface - m.hauteurBouton - kMarge);

    if (options.saisie) {
        p.saisie = {kMarge, y, largeurTexte};
        y += m.hauteurSaisie + pas;
    }
    if (options.liste) {
        // At least a third of the surface, at most the text width: a 600 pixel surface with a 150
        // pixel list gives 200.
        p.liste = {kMarge, y, std::min(std::max(m.largeurListe, m.largeurSurface / 3), largeurTexte)};
        y += m.hauteurListe + pas;
    }

    const int nombreBoutons = static_cast<int>(m.largeursBoutons.size());
    const int largeurBoutons = std::accumulate(m.largeursBoutons.begin(), m.largeursBoutons.end(), 0);
    p.titre.largeur = options.titre ? m.largeurTitre(titre) : 0;
    int largeur = std::max({plusLarge + 2 * kMarge, kMarge * nombreBoutons + largeurBoutons, p.titre.largeur});
    if (options.saisie) largeur = std::max(largeur, largeurTexte + 2 * kMarge);
    // The width is capped at the surface before the window border is added.
    p.largeurClient = std::min(m.largeurSurface, largeur) + kBordFenetre;
    p.hauteurClient = std::min(m.hauteurSurface, m.hauteurBouton + y + kMarge);
    p.titre.x = (p.largeurClient - p.titre.largeur) / 2;
    p.titre.y = kMarge;

    if (options.aDroite) {
        for (LignePlacee& ligne : p.lignes) ligne.x = p.largeurClient - ligne.largeur - kMarge;
        p.liste.x = p.largeurClient - p.liste.largeur - kMarge;
    }

    // Equal gaps around and between buttons: a 400 pixel client with two 80 pixel buttons gives
    // gaps of 80 and buttons at 80 and 240.
    const int espace = (p.largeurClient - largeurBoutons) / (nombreBoutons + 1);
    int x = espace;
    for (const int largeurBouton : m.largeursBoutons) {
        p.boutons.push_back({x, y, largeurBouton});
        x += espace + largeurBouton;
    }
    return p;
}

}  // namespace quorvin
