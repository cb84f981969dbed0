/*
 * Sets up the read-only table that shows the problem list, with whole-row contiguous selection and
 * a delegate that draws each cell's text and block outlines from the row kind the model returns
 * under kRoleSorte. Column widths are fixed fractions of the viewport width, recomputed on model
 * reset and on resize. The row interface is 1-based: LigneCourante, ChoisirLignes and Selection
 * convert to and from the model's 0-based rows.
 */
#include "app/GrilleListePb.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/ModeleListePb.h"
#include "document/LignesListePb.h"

namespace quorvin {

namespace {

constexpr int kColonnes = ModeleListePb::kColonnes;
// Fractions of the viewport width; for example, a 500-pixel viewport gives columns of 25, 320 and
// 154 pixels.
constexpr double kLargeursColonnes[kColonnes] = {0.05, 0.64, 0.308};
constexpr int kHauteurEntete = 20;
constexpr int kHauteurLigne = 17;
constexpr int kRetrait = 2;
constexpr int kRetraitSection = 20;
constexpr int kEpaisseurTrait = 2;
constexpr int kRoleSorte = ModeleListePb::kRoleSorte;

// Reads the kind from column 0 of the row. Outside the model, as for row -1 above the first, the
// index is invalid and vide is returned.
SorteLigne SorteDeLaLigne(const QModelIndex& index, int ligne) {
    const QModelIndex cellule = index.sibling(ligne, 0);
    return cellule.isValid() ? static_cast<SorteLigne>(cellule.data(kRoleSorte).toInt()) : SorteLigne::vide;
}

// The text starts 2 pixels below the top of its cell and 2 pixels from its
// left edge, 20 for a section's title; then the outlines of the blocks.
class DelegueListePb final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString texte = opt.text;
        // The text is cleared before the style draws the background, selection and focus, so the
        // delegate alone draws it, with its own indent and elision.
        opt.text.clear();
        const QWidget* widget = option.widget;
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, peintre, widget);

        const int ligne = index.row();
        const SorteLigne sorte = SorteDeLaLigne(index, ligne);
        const int retrait = sorte == SorteLigne::section && index.column() == 1 ? kRetraitSection : kRetrait;
        const QRect zone = option.rect.adjusted(retrait, kRetrait, -kRetrait, 0);
        peintre->save();
        const bool choisie = opt.state & QStyle::State_Selected;
        peintre->setPen(opt.palette.color(choisie ? QPalette::HighlightedText : QPalette::Text));
        peintre->drawText(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          opt.fontMetrics.elidedText(texte, Qt::ElideRight, zone.width()));

        // A top line marks the first of a run of exercise rows and a problem row directly under a
        // section; every exercise row and the last row get a bottom line. For example, with
        // exercice, exercice, section, probleme: row 0 gets both lines, row 1 only a bottom line,
        // row 2 none, and row 3 both.
        const SorteLigne precedente = SorteDeLaLigne(index, ligne - 1);
        const bool derniere = ligne == index.model()->rowCount() - 1;
        const bool traitHaut = (sorte == SorteLigne::exercice && (ligne == 0 || precedente != SorteLigne::exercice)) ||
                               (sorte == SorteLigne::probleme && precedente == SorteLigne::section);
        const bool traitBas = sorte == SorteLigne::exercice || derniere;
        peintre->setPen(QPen(Qt::black, kEpaisseurTrait));
        const QRect r = option.rect;
        if (traitHaut) peintre->drawLine(r.left(), r.top() + 1, r.right() + 1, r.top() + 1);
        if (traitBas) peintre->drawLine(r.left(), r.bottom(), r.right() + 1, r.bottom());
        peintre->restore();
    }
};

}  // namespace

GrilleListePb::GrilleListePb(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("sgListePb"));
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setShowGrid(true);
    setItemDelegate(new DelegueListePb(this));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GrilleListePb::Legender() {
    // The fixed heights, unless the interface font needs more.
    horizontalHeader()->setFixedHeight(std::max(kHauteurEntete, fontMetrics().height() + 2 * kRetrait));
    verticalHeader()->setDefaultSectionSize(std::max(kHauteurLigne, fontMetrics().height() + 2 * kRetrait));
}

// Returns a 1-based row; with no current index, row() is -1 and the answer is 1.
int GrilleListePb::LigneCourante() const { return std::max(currentIndex().row(), 0) + 1; }

void GrilleListePb::ChoisirLigne(int r) { ChoisirLignes(r, r, r); }

void GrilleListePb::ChoisirLignes(int premiere, int derniere, int courante) {
    // Converts a 1-based row to a 0-based one inside the model. With 5 rows, r = 9 gives 4 and r =
    // 0 gives 0; on an empty model it gives 0, whose index is invalid.
    const auto ligne = [this](int r) { return std::clamp(r, 1, std::max(model()->rowCount(), 1)) - 1; };
    QItemSelectionModel* choix = selectionModel();
    // The current index moves without touching the selection (NoUpdate); the selection is then
    // replaced by the whole rows from premiere to derniere.
    choix->setCurrentIndex(model()->index(ligne(courante), 1), QItemSelectionModel::NoUpdate);
    choix->select(QItemSelection(model()->index(ligne(premiere), 0), model()->index(ligne(derniere), kColonnes - 1)),
                  QItemSelectionModel::ClearAndSelect);
}

// Returns 1-based rows in ascending order. When nothing is selected, the current row stands alone,
// so the vector is never empty.
std::vector<int> GrilleListePb::Selection() const {
    std::vector<int> lignes;
    for (const QModelIndex& index : selectionModel()->selectedRows()) lignes.push_back(index.row() + 1);
    if (lignes.empty()) lignes.push_back(LigneCourante());
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

void GrilleListePb::setModel(QAbstractItemModel* modele) {
    QTableView::setModel(modele);
    // Recomputes the widths whenever the model's contents are replaced.
    connect(modele, &QAbstractItemModel::modelReset, this, &GrilleListePb::AjusterColonnes);
    AjusterColonnes();
}

void GrilleListePb::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    AjusterColonnes();
}

void GrilleListePb::AjusterColonnes() {
    const int largeur = viewport()->width();
    for (int colonne = 0; colonne < kColonnes; ++colonne)
        setColumnWidth(colonne, static_cast<int>(kLargeursColonnes[colonne] * largeur));
}

}  // namespace quorvin
