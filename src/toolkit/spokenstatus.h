#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace velmora {

// Lets a screen reader say what a status line shows. A screen reader speaks what concerns the
// focused control, and Qt 6.4 has no announcement of its own; so while the line shows a text,
// the push button that has the keyboard focus when the text appears, and then the first push
// button that the focus lands on, carries the text as its accessible description. Only one
// button carries it at a time, and its description is empty again once the line is cleared or
// shows another text. The line owns the object.
class SpokenStatus : public QObject {
    Q_OBJECT

public:
    explicit SpokenStatus(QLineEdit* line);

private:
    void TextChanged(const QString& text);
    void FocusChanged(QWidget* now);
    // Whether the control is a push button of the line's window, which then carries the text.
    bool Describe(QWidget* control);

    QLineEdit* line_;
    QPointer<QPushButton> carrier_;
    bool awaitingFocus_ = false;
};

} // namespace velmora
