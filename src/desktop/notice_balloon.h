#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

class QEvent;
class QHideEvent;
class QPaintEvent;
class QShowEvent;

namespace velmora {

// A short message in a tooltip balloon just below a control, where the user who acted on it looks,
// and told to a screen reader as a notification: Orca speaks a notification as it shows, where it
// leaves tooltips unspoken unless asked. The balloon looks like the style's tooltips; it goes
// after ten seconds, at the next key or mouse button, or when the control's window is left, and it
// takes neither the focus nor a pixel of the control's window.
class NoticeBalloon : public QLabel {
    Q_OBJECT

public:
    NoticeBalloon();

    void Show(QWidget* control, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer expiry_;
    // The window of the control shown at.
    QPointer<QWidget> owner_;
};

} // namespace velmora
