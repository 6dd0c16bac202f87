#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

class Announcer;

// Lets a screen reader say what a status line shows. A screen reader speaks what concerns the
// focused control, and Qt 6.4 has no announcement of its own; so while the line shows a text,
// the push button that has the keyboard focus when the text appears, and then the first push
// button that the focus lands on, carries the text as its accessible description. Only one
// button carries it at a time, and its description is empty again once the line is cleared or
// shows another text.
//
// Orca 43 speaks a description when the focus arrives, and not when the focused control's
// description changes (Qt 6.4 sends the object for the new text, and Orca's handler fails). So
// a text that appears while no focus change follows it in the same event, and while the focus
// has not moved since the line was last cleared, is also given to the announcer: the text of
// an event that leaves the focus where it was is heard once, as of an event that moves it.
// The line owns the object.
class SpokenStatus : public QObject {
    Q_OBJECT

public:
    SpokenStatus(QLineEdit* line, Announcer* announcer);

    // The words a screen reader says for the line's current text, such as "minus 2 plus i" for
    // "-2+i"; until then, and for every later text, it says the text as it reads.
    void SetSpokenText(const QString& words);

private:
    void TextChanged(const QString& text);
    void FocusChanged(QWidget* now);
    // Whether the control is a push button of the line's window, which then carries the text.
    bool Describe(QWidget* control);
    // Once the event that showed the text is over: announces it unless a focus change carries it.
    void Settle();

    QLineEdit* line_;
    Announcer* announcer_;
    QString spoken_;
    QPointer<QPushButton> carrier_;
    bool awaitingFocus_ = false;
    bool settling_ = false;
    bool focusMovedSinceCleared_ = false;
};

} // namespace velmora
