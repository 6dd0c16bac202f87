#pragma once

#include <QLineEdit>

#include <memory>

namespace velmora {

class NoticeBalloon;

// A line edit that refuses a paste or a dropped text which would not fit in its maxLength,
// where QLineEdit keeps the part that fits: a cut answer is not the one the user meant, and
// Qt 6.4 cuts in time quadratic in the part it keeps (a minute for a million characters).
// A text that fits goes to QLineEdit as it is, with the undo step, cursor and selection Qt
// gives it. A refusal is told at the field, in a balloon with the limit that a screen reader
// speaks too (NoticeBalloon); the field itself does not change. It adds nothing to QLineEdit's
// meta-object: to Qt, its styles and its accessibility it is a QLineEdit.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);
    ~TEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    // Whether `pasted` fits in the field in place of its selection, or beside all of its text
    // when `replacingSelection` is false; where it does not, says so.
    bool Admits(const QString& pasted, bool replacingSelection);

    // Made at the first refusal.
    std::unique_ptr<NoticeBalloon> refusal_;
};

} // namespace velmora
