#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace velmora {

// Lets a screen reader say a message at once, wherever the keyboard focus is, without a pixel
// on the screen.
//
// Qt 6.4 has no accessibility announcement (QAccessibleAnnouncementEvent came with Qt 6.8), and
// Orca 43 does not speak the new name or description of the focused control: Qt 6.4 sends the
// object where AT-SPI expects the new text, and Orca's handler fails ("bad content sent to
// speak()"). What Orca 43 does speak, focus or not, is a notification that becomes showing: it
// says "notification" and the notification's name. So the announcer is an object that AT-SPI
// sees as a notification of the window, never drawn and no child of the window's tree, whose
// name is the message; each Announce shows it anew. With a Qt that has announcement events,
// Announce is QAccessibleAnnouncementEvent and this class can go. The window owns the object.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Speaks `message` now; an empty one says nothing.
    void Announce(const QString& message);

    // The last message announced: the notification's name.
    QString Message() const { return message_; }
    QWidget* Window() const { return window_; }

private:
    QWidget* window_;
    QString message_;
};

} // namespace velmora
