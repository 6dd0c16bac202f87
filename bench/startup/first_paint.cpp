#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FirstPaintQuit::FirstPaintQuit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // After this paint has been delivered and flushed to the screen.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        watched->removeEventFilter(this);
    }
    return false;
}
