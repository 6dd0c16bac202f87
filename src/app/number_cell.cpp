/*
 * Compares two number cells by their stored doubles, and leaves any other pair to the table item's
 * own comparison.
 */
#include "number_cell.h"

namespace velmora {

NumberCell::NumberCell(const QString& text, double value) : ReviewCell(text), value_(value)
{
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool NumberCell::operator<(const QTableWidgetItem& other) const
{
    if (const auto* number = dynamic_cast<const NumberCell*>(&other))
        return value_ < number->value_;
    return QTableWidgetItem::operator<(other);
}

// Goes through the constructor, which sets the alignment again; of the cell's own data only text
// and value are copied.
QTableWidgetItem* NumberCell::clone() const { return new NumberCell(text(), value_); }

} // namespace velmora
