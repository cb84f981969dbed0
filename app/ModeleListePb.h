// The rows of the list document as the grid's table model: three columns
// (number, instruction or title, expression), one row per exercise, problem
// and section. It follows the document row by row: an edited item updates
// its row alone, a new item inserts its row.
//
// Each row's texts are kept, cut to what a row can show, and computed again
// only when the document says the row changed. The kind of a row (kRoleSorte)
// tells the grid how to indent and outline it; further roles (a row's
// verification status, a formula drawn in two dimensions) join kRoleSorte.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <utility>
#include <vector>

#include "document/DocumentListe.h"

namespace quorvin {

class ModeleListePb final : public QAbstractTableModel, public ObservateurLignes {
public:
    static constexpr int kColonnes = 3;
    // The row's kind (SorteLigne) as an int, in column 0.
    static constexpr int kRoleSorte = Qt::UserRole;

    // Follows `document` until destroyed.
    explicit ModeleListePb(DocumentListe& document, QObject* parent = nullptr);
    ~ModeleListePb() override;

    // The header's captions from the language texts.
    void Legender();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void LignesChangees(int premiere, int derniere) override;
    void AvantInsertion(int r, int nombre) override;
    void ApresInsertion() override;
    void AvantRemaniement() override;
    void ApresRemaniement() override;

private:
    struct Ligne {
        QString textes[kColonnes];
        SorteLigne sorte = SorteLigne::vide;
    };
    Ligne Calculer(int r, const std::string& numero) const;
    // Every row's texts again.
    void Reprendre();

    DocumentListe& document_;
    std::vector<Ligne> lignes_;
    QString entetes_[kColonnes];
    // The rows being inserted: the first one and their number.
    std::pair<int, int> insertion_{};
};

}  // namespace quorvin
