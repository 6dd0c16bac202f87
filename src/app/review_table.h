#pragma once

#include <QStringList>
#include <QTableWidget>

class QKeyEvent;
class QResizeEvent;

namespace velmora {

// The review of a drill: one row an exercise, read-only, whole rows selected. Ctrl+C (the
// platform's Copy) puts the selected rows on the clipboard as text, a line a row with its
// cells between tabs, or every row when none is selected.
//
// Every column shows, whatever the table's width, so that a screen reader's row reading, which
// reads the cells on view, reads them all: each column is as wide as its widest text where they
// all fit, the last taking what is left; where they do not, the widest are narrowed to a common
// width and their texts cut short (whole in their tooltips).
class ReviewTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ReviewTable(QWidget* parent = nullptr);

    // The cells of the rows, or of the selected rows, in order.
    QList<QStringList> Rows(bool selectedOnly) const;
    QStringList Headings() const;
    // The text Copy puts on the clipboard.
    QString CopiedText() const;

    // Widens `column` to at least `width`, what a text of it needs.
    void Widen(int column, int width);
    // The width every column needs to show its texts whole, frame and scroll bar included.
    int WholeWidth() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutColumns();

    QList<int> widths_;
};

} // namespace velmora
