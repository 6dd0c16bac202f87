#pragma once

#include "review_cell.h"

namespace velmora {

// A cell of a review that shows a number: sorted by its value, not its text, so that 10 comes
// after 9, and exported with its value.
class NumberCell : public ReviewCell {
public:
    NumberCell(const QString& text, double value);

    double Value() const { return value_; }

    bool operator<(const QTableWidgetItem& other) const override;
    QTableWidgetItem* clone() const override;

private:
    double value_;
};

} // namespace velmora
