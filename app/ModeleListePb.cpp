/*
 * Caches, for each document row, the texts of the three columns and the row's kind, and serves
 * them as a Qt table model. The model registers with the document through Observer; its
 * notification methods come in pairs around Qt's begin and end calls, so each Avant must be
 * followed by its Apres, with the document's rows already changed in between.
 */
#include "app/ModeleListePb.h"

#include "app/Codec.h"
#include "document/CellulesListePb.h"
#include "reglages/Textes.h"

namespace quorvin {

ModeleListePb::ModeleListePb(DocumentListe& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    Reprendre();
    document_.Observer(this);
}

// Passing null detaches the model from the document before it goes away.
ModeleListePb::~ModeleListePb() { document_.Observer(nullptr); }

// The number column's header is never set here.
void ModeleListePb::Legender() {
    entetes_[1] = VersQString(TexteDeCle("K_TitreExercice"));
    entetes_[2] = VersQString(TexteDeCle("Expression"));
    emit headerDataChanged(Qt::Horizontal, 0, kColonnes - 1);
}

ModeleListePb::Ligne ModeleListePb::Calculer(int r, const std::string& numero) const {
    Alo* enregistrement = document_.Lignes().Enregistrement(r);
    const CellulesLigne cellules = CellulesDe(enregistrement);
    Ligne ligne;
    ligne.textes[0] = VersQString(numero);
    ligne.textes[1] = VersQString(TexteVisible(cellules.titre));
    ligne.textes[2] = VersQString(TexteVisible(cellules.expression));
    ligne.sorte = SorteDe(enregistrement);
    return ligne;
}

void ModeleListePb::Reprendre() {
    const LignesListePb& lignes = document_.Lignes();
    const std::vector<std::string> numeros = lignes.Numeros();
    lignes_.clear();
    lignes_.reserve(numeros.size());
    // Row r takes the (r - 1)th entry of Numeros, which holds one entry per row.
    for (int r = 1; r <= lignes.Nombre(); ++r) lignes_.push_back(Calculer(r, numeros[static_cast<std::size_t>(r - 1)]));
}

int ModeleListePb::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int ModeleListePb::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColonnes; }

QVariant ModeleListePb::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Ligne& ligne = lignes_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return ligne.textes[index.column()];
        case kRoleSorte:
            // The row's kind, as the int of its SorteLigne.
            return static_cast<int>(ligne.sorte);
        default:
            return {};
    }
}

QVariant ModeleListePb::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColonnes) return {};
    return entetes_[section];
}

void ModeleListePb::LignesChangees(int premiere, int derniere) {
    const LignesListePb& lignes = document_.Lignes();
    premiere = std::max(premiere, 1);
    derniere = std::min(derniere, lignes.Nombre());
    // A range wholly outside the list changes nothing and emits no signal.
    if (premiere > derniere) return;
    // Numbers depend on the rows above: they are taken from the whole list.
    const std::vector<std::string> numeros = lignes.Numeros();
    for (int r = premiere; r <= derniere; ++r)
        lignes_[static_cast<std::size_t>(r - 1)] = Calculer(r, numeros[static_cast<std::size_t>(r - 1)]);
    emit dataChanged(index(premiere - 1, 0), index(derniere - 1, kColonnes - 1));
}

void ModeleListePb::AvantInsertion(int r, int nombre) {
    insertion_ = {r, nombre};
    // Rows are 1-based in the document and 0-based in Qt: r = 3 with nombre = 2 announces rows 2
    // to 3.
    beginInsertRows({}, r - 1, r + nombre - 2);
}

void ModeleListePb::ApresInsertion() {
    const std::vector<std::string> numeros = document_.Lignes().Numeros();
    const auto [r, nombre] = insertion_;
    // Blank rows are inserted, then filled from the document, which already holds the new rows.
    lignes_.insert(lignes_.begin() + (r - 1), static_cast<std::size_t>(nombre), Ligne{});
    for (int k = r; k < r + nombre; ++k)
        lignes_[static_cast<std::size_t>(k - 1)] = Calculer(k, numeros[static_cast<std::size_t>(k - 1)]);
    endInsertRows();
}

void ModeleListePb::AvantRemaniement() { beginResetModel(); }

// The whole cache is rebuilt between the reset calls.
void ModeleListePb::ApresRemaniement() {
    Reprendre();
    endResetModel();
}

}  // namespace quorvin
