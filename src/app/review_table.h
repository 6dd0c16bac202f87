#pragma once

#include <QStringList>
#include <QTableWidget>

class QKeyEvent;

namespace velmora {

// The review of a drill: one row an exercise, read-only, whole rows selected. Ctrl+C (the
// platform's Copy) puts the selected rows on the clipboard as text, a line a row with its
// cells between tabs, or every row when none is selected.
class ReviewTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ReviewTable(QWidget* parent = nullptr);

    // The cells of the rows, or of the selected rows, in order.
    QList<QStringList> Rows(bool selectedOnly) const;
    QStringList Headings() const;
    // The text Copy puts on the clipboard.
    QString CopiedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velmora
