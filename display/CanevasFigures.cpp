// The figures of the bitmap: lines, rectangles, ellipses and arcs,
// rasterised here pixel by pixel so that they follow the rules of Canevas.h
// exactly.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/Canevas.h"

namespace quorvin {

namespace {

// By rows, then columns, each pixel once.
void TrierSansDoublons(std::vector<Point>& points) {
    std::sort(points.begin(), points.end(), [](Point p, Point q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
    points.erase(std::unique(points.begin(), points.end(), [](Point p, Point q) { return p.x == q.x && p.y == q.y; }),
                 points.end());
}

// The pixels of the outline of the ellipse inscribed in x1 … x2 − 1,
// y1 … y2 − 1: sampled by columns and by rows so that it has no gap, and
// symmetric about both axes.
std::vector<Point> ContourEllipse(int x1, int y1, int x2, int y2) {
    std::vector<Point> points;
    if (x2 <= x1 || y2 <= y1) return points;
    const double cx = (x1 + x2 - 1) / 2.0;
    const double cy = (y1 + y2 - 1) / 2.0;
    const double a = (x2 - x1 - 1) / 2.0;
    const double b = (y2 - y1 - 1) / 2.0;
    const auto demiCorde = [](double rayon, double autreRayon, double d) {
        if (autreRayon <= 0) return 0.0;
        const double t = std::min(1.0, std::abs(d) / autreRayon);
        return rayon * std::sqrt(1.0 - t * t);
    };
    for (int x = x1; x < x2; ++x) {
        const int bas = static_cast<int>(std::floor(cy + demiCorde(b, a, x - cx) + 0.5));
        points.push_back({x, bas});
        points.push_back({x, y1 + y2 - 1 - bas});
    }
    for (int y = y1; y < y2; ++y) {
        const int droite = static_cast<int>(std::floor(cx + demiCorde(a, b, y - cy) + 0.5));
        points.push_back({droite, y});
        points.push_back({x1 + x2 - 1 - droite, y});
    }
    TrierSansDoublons(points);
    return points;
}

// The angle of (x, y) seen from the centre, counter-clockwise on the screen,
// in [0, 2π).
double Angle(double cx, double cy, double x, double y) {
    const double a = std::atan2(cy - y, x - cx);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

double Ecart(double depuis, double vers) {
    const double d = vers - depuis;
    return d < 0 ? d + 2 * std::numbers::pi : d;
}

}  // namespace

void Canevas::Tamponner(int x, int y) {
    const bool allume = !trait.pointille || pas_ % 2 == 0;
    ++pas_;
    if (!allume) return;
    const int w = std::max(trait.epaisseur, 1);
    if (w == 1) {
        Allumer(x, y, trait.couleur);
        return;
    }
    const int x0 = x - (w - 1) / 2;
    const int y0 = y - (w - 1) / 2;
    RemplirEn(x0, y0, x0 + w, y0 + w, VersQRgb(trait.couleur));
}

void Canevas::DeplacerVers(int x, int y) {
    position_ = {x, y};
    pas_ = 0;
}

void Canevas::LigneVers(int x, int y) {
    // Bresenham, the end excluded.
    int px = position_.x;
    int py = position_.y;
    const int dx = std::abs(x - px);
    const int dy = -std::abs(y - py);
    const int sx = px < x ? 1 : -1;
    const int sy = py < y ? 1 : -1;
    int erreur = dx + dy;
    while (px != x || py != y) {
        Tamponner(px, py);
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            px += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            py += sy;
        }
    }
    position_ = {x, y};
}

void Canevas::Polyligne(std::initializer_list<Point> points) {
    if (points.size() == 0) return;
    DeplacerVers(points.begin()->x, points.begin()->y);
    for (auto p = points.begin() + 1; p != points.end(); ++p) LigneVers(p->x, p->y);
}

void Canevas::RemplirEtCerner(std::vector<Point> contour) {
    TrierSansDoublons(contour);
    // Each row is filled between its outermost outline pixels.
    for (std::size_t i = 0; i < contour.size();) {
        std::size_t j = i;
        while (j + 1 < contour.size() && contour[j + 1].y == contour[i].y) ++j;
        Remplir(contour[i].x + 1, contour[i].y, contour[j].x, contour[i].y + 1);
        i = j + 1;
    }
    pas_ = 0;
    for (const Point& p : contour) Tamponner(p.x, p.y);
}

void Canevas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    Remplir(x1, y1, x2, y2);
    Polyligne({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}});
    if (x2 - x1 == 1 && y2 - y1 == 1) Tamponner(x1, y1);
}

void Canevas::Ellipse(int x1, int y1, int x2, int y2) { RemplirEtCerner(ContourEllipse(x1, y1, x2, y2)); }

void Canevas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double cx = (x1 + x2 - 1) / 2.0;
    const double cy = (y1 + y2 - 1) / 2.0;
    const double debut = Angle(cx, cy, x3, y3);
    const double etendue = Ecart(debut, Angle(cx, cy, x4, y4));
    pas_ = 0;
    for (const Point& p : ContourEllipse(x1, y1, x2, y2))
        if (etendue == 0 || Ecart(debut, Angle(cx, cy, p.x, p.y)) <= etendue) Tamponner(p.x, p.y);
}

void Canevas::RectangleArrondi(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin) {
    if (x2 <= x1 || y2 <= y1) return;
    const int lc = std::clamp(largeurCoin, 0, x2 - x1);
    const int hc = std::clamp(hauteurCoin, 0, y2 - y1);
    // The four corners are the quarters of the ellipse of the corner size,
    // moved out to the corners; the straight edges join them.
    std::vector<Point> coins = ContourEllipse(x1, y1, x1 + lc, y1 + hc);
    const double cx = x1 + (lc - 1) / 2.0;
    const double cy = y1 + (hc - 1) / 2.0;
    std::vector<Point> contour;
    for (const Point& p : coins) {
        const int x = p.x > cx ? p.x + (x2 - x1 - lc) : p.x;
        const int y = p.y > cy ? p.y + (y2 - y1 - hc) : p.y;
        contour.push_back({x, y});
    }
    for (int x = x1 + lc / 2; x < x2 - lc / 2; ++x) {
        contour.push_back({x, y1});
        contour.push_back({x, y2 - 1});
    }
    for (int y = y1 + hc / 2; y < y2 - hc / 2; ++y) {
        contour.push_back({x1, y});
        contour.push_back({x2 - 1, y});
    }
    RemplirEtCerner(std::move(contour));
}

}  // namespace quorvin
