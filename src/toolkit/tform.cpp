#include "tform.h"

#include "frameplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace velmora {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!placed_) {
            placed_ = true;
            KeepFrameOnScreen();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // A window manager frames the window only once it is mapped: its frame is known from
        // then on, and the place is checked again with it. A window merely dragged keeps its
        // frame and stays where the user put it.
        if (placed_ && windowHandle() && windowHandle()->frameMargins() != placedWithMargins_)
            KeepFrameOnScreen();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm::KeepFrameOnScreen()
{
    placedWithMargins_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // pos() is the frame's corner also while Qt has yet to learn the frame (geometry() then
    // holds that corner, not the client area's).
    const QRect frame(pos(), size().grownBy(placedWithMargins_));
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = this->screen();
    const QPoint position = FramePositionInside(frame, screen->availableGeometry());
    if (position != frame.topLeft())
        move(position);
}

} // namespace velmora
