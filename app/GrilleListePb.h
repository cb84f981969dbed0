// The grid `sgListePb` of the problem list window: one row per exercise,
// problem and section, three columns (number, instruction or title,
// expression) over a header row. It shows the table model ModeleListePb.
//
// Columns take 5 %, 64 % and 30.8 % of the client width. Section rows
// indent their title by 20 pixels; item blocks are outlined by black lines
// 2 pixels wide: above an exercise that follows no exercise, below every
// exercise, above a problem that follows a section, below the last row.
#pragma once

#include <QTableView>
#include <vector>

namespace quorvin {

class GrilleListePb final : public QTableView {
public:
    explicit GrilleListePb(QWidget* parent);

    // The rows' heights for the interface font.
    void Legender();

    // The current data row (from 1), 1 when none.
    int LigneCourante() const;
    // Row r current and alone selected.
    void ChoisirLigne(int r);
    // Rows premiere to derniere selected, and them only; row `courante`
    // current.
    void ChoisirLignes(int premiere, int derniere, int courante);
    // The selected data rows, top to bottom; the current row when nothing is
    // selected.
    std::vector<int> Selection() const;

    // The columns keep their shares of the width through every change.
    void setModel(QAbstractItemModel* modele) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AjusterColonnes();
};

}  // namespace quorvin
