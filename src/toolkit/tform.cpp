#include "tform.h"

#include "frame_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <QScreen>
#include <QWindow>

namespace velmora {

namespace {

// Qt describes a top-level widget of no class it knows as a client area, which AT-SPI reports
// as a filler; a screen reader looks for a frame. Qt asks the factories once for each class
// of the object, from its own class up, so the forms derived from TForm are answered here.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(TForm::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<TForm*>(object), QAccessible::Window);
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleForm);
        return true;
    }();
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Not mapped yet: pos() is the frame's corner, geometry() is not the client area's.
        if (!placed_) {
            placed_ = true;
            placedWithMargins_ = FrameMargins();
            KeepFrameOnScreen(QRect(pos(), size().grownBy(placedWithMargins_)));
        }
        shownAt_ = pos();
        framing_ = true;
    }
    return QWidget::event(event);
}

bool TForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // A window manager frames the window only once it maps, and Qt learns the frame from the
    // window system's own notices (on X11 a configure or a frame extents notice), here before it
    // takes them in. The place is checked again afterwards with the frame the window really has;
    // a window merely dragged keeps its frame and stays where the user put it.
    if (placed_ && !frameCheckPosted_) {
        frameCheckPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { CheckFrame(); }, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void TForm::CheckFrame()
{
    frameCheckPosted_ = false;
    // Unmapped, a window has no frame: the one it had is still the one to expect back.
    if (!isVisible())
        return;
    const QMargins margins = FrameMargins();
    if (margins == placedWithMargins_)
        return;
    placedWithMargins_ = margins;
    // While a window manager frames a window that has just mapped, Qt's record of the window's
    // place passes through places where it never stood, such as the screen's corner for a window
    // made anew: until then the frame is where the window was shown. Once framed, it is where
    // the window stands.
    const QPoint corner = framing_ ? shownAt_ : geometry().topLeft() - QPoint(margins.left(), margins.top());
    if (!margins.isNull())
        framing_ = false;
    KeepFrameOnScreen(QRect(corner, size().grownBy(margins)));
}

QMargins TForm::FrameMargins() const { return windowHandle() ? windowHandle()->frameMargins() : QMargins(); }

void TForm::KeepFrameOnScreen(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = this->screen();
    const QPoint position = FramePositionInside(frame, screen->availableGeometry());
    if (position == frame.topLeft())
        return;
    // The client area's place, which needs no help from Qt's record of the frame: that lags
    // behind the window manager's.
    setGeometry(QRect(position + QPoint(placedWithMargins_.left(), placedWithMargins_.top()), size()));
}

} // namespace velmora
