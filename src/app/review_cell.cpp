#include "review_cell.h"

#include "working_text.h"

namespace velmora {

ReviewCell::ReviewCell(const QString& text) : QTableWidgetItem(QTableWidgetItem::UserType), text_(text)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

QVariant ReviewCell::data(int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return text_;
    if (role == Qt::AccessibleTextRole) {
        // In words, no sign left to the synthesiser; an empty cell has nothing to say.
        return text_.isEmpty() ? QVariant() : QVariant(SpokenLine(text_));
    }
    return QTableWidgetItem::data(role);
}

QTableWidgetItem* ReviewCell::clone() const { return new ReviewCell(text_); }

} // namespace velmora
