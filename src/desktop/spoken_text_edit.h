#pragma once

#include <QStringList>
#include <QTextEdit>

class QKeyEvent;

namespace velmora {

// A read-only text of lines that shows each line as it is written and gives a screen reader
// each line as it is said: the accessible text is the spoken lines, a line for each line shown,
// so that a reader moving the caret line by line hears every line in words, apart. The caret
// stands at the same line in both; within a line it goes to the spoken line's start. Up and
// Down go a whole line, however many rows a long line wraps over: a screen reader reads the
// line the caret lands in, and a step to the next row of the same line would have it read that
// line again.
class SpokenTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit SpokenTextEdit(QWidget* parent = nullptr);

    // Shows `shown` and reads `spoken`, one line of it for each line of `shown` (a missing line
    // is read as shown, one too many is dropped); the caret goes to the first line.
    void SetLines(const QStringList& shown, const QStringList& spoken);

    const QStringList& SpokenLines() const { return spoken_; }
    // The spoken lines joined by line feeds, as a screen reader gets them.
    const QString& SpokenText() const { return spokenText_; }
    // Where the spoken line `line` begins in SpokenText().
    int SpokenLineStart(int line) const;
    // The place in SpokenText() of the place `shownOffset` in the text shown: the same line, as
    // far into it as the spoken line reaches.
    int SpokenOffset(int shownOffset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList spoken_;
    QString spokenText_;
};

} // namespace velmora
