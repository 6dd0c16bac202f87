#pragma once

#include <QTableWidgetItem>

namespace velmora {

// A cell of the review, read-only and selectable. It keeps its text once, in itself rather than
// in a list of values beside it: its tooltip is that text whole, for a cell cut short in a
// narrow window, and a screen reader reads it in words, both worked out when asked, so that a
// long drill costs a row its texts and no copies of them.
class ReviewCell : public QTableWidgetItem {
public:
    explicit ReviewCell(const QString& text);

    QVariant data(int role) const override;
    QTableWidgetItem* clone() const override;

private:
    QString text_;
};

} // namespace velmora
