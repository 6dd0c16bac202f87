#pragma once

// Waiting, in the window benchmarks, until the screen shows a change.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>

namespace velmora {

// Notes when a widget is first painted: the screen shows it as that paint's frame is flushed,
// before whatever else the event loop's pass goes on to do.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool seen = false;
    std::chrono::steady_clock::time_point at;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            at = std::chrono::steady_clock::now();
        }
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
