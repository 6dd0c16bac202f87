#include "review_cell.h"

#include "working_text.h"

namespace velmora {

ReviewCell::ReviewCell(const QString& text) : QTableWidgetItem(text, QTableWidgetItem::UserType)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

QVariant ReviewCell::data(int role) const
{
    if (role == Qt::ToolTipRole)
        return QTableWidgetItem::data(Qt::DisplayRole);
    if (role == Qt::AccessibleTextRole) {
        // In words, no sign left to the synthesiser; an empty cell has nothing to say.
        const QString shown = text();
        return shown.isEmpty() ? QVariant() : QVariant(SpokenLine(shown));
    }
    return QTableWidgetItem::data(role);
}

QTableWidgetItem* ReviewCell::clone() const { return new ReviewCell(text()); }

} // namespace velmora
