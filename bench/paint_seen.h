#pragma once

// Waiting, in the window benchmarks, until the screen shows a change.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace velmora {

// Notes when a widget has been painted.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// Whether the widget was painted within a few seconds; a case that waits longer has gone wrong,
// and should say so rather than hang its run.
inline bool WaitFor(const PaintSeen& painted)
{
    QDeadlineTimer deadline(5000);
    while (!painted.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return painted.seen;
}

} // namespace velmora
