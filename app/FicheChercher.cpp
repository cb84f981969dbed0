/*
 * Builds the pick-list window from a request, one list row per entry. Each row carries its entry's
 * original index, so sorting does not lose track of it. A double-click stores that index in choix_
 * and accepts the dialog.
 */
#include "app/FicheChercher.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/Codec.h"
#include "app/Police.h"

namespace quorvin {

FicheChercher::FicheChercher(const DemandeChercher& demande, QWidget* parent)
    : QDialog(parent), liste_(new QListWidget(this)) {
    setWindowTitle(VersQString(demande.titre));
    liste_->setObjectName(QStringLiteral("ListeChercher"));
    for (std::size_t i = 0; i < demande.elements.size(); ++i) {
        auto* element = new QListWidgetItem(VersQString(demande.elements[i]), liste_);
        // The index is kept in the row because sortItems reorders the rows. For example, entries
        // {"b", "a"} show "a" first, carrying index 1.
        element->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(i));
    }
    liste_->sortItems();
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* element) {
        choix_ = static_cast<std::size_t>(element->data(Qt::UserRole).toULongLong());
        accept();
    });
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(liste_);
    resize(300, 400);
    AppliquerPoliceInterface(this);
}

}  // namespace quorvin
