/*
 * Shows one reusable label as a balloon. Show() ends an earlier showing, sizes and places the
 * label, then starts the event filter and the timer. Timeout, input and changes of the owner
 * window all end in hide(), and hideEvent() undoes what Show() started, so the application-wide
 * filter is in place only during a showing.
 */
#include "notice_balloon.h"

#include "frame_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLatin1StringView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <QWindow>

#include <chrono>

namespace velmora {

namespace {

constexpr std::chrono::seconds kShownFor{10};

// Null leaves an object of another class to Qt's other factories; the name check is also what
// makes the cast valid.
QAccessibleInterface* AccessibleNotice(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(NoticeBalloon::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<NoticeBalloon*>(object), QAccessible::Notification);
}

} // namespace

NoticeBalloon::NoticeBalloon() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget)
{
    // A static local, so the factory is installed once however many balloons are made.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleNotice);
        return true;
    }();
    // As Qt's own tooltips are set up.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setTextFormat(Qt::PlainText);
    // The style gives opacity from 0 to 255, the window takes 0 to 1.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setAttribute(Qt::WA_ShowWithoutActivating);

    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void NoticeBalloon::Show(QWidget* control, const QString& text)
{
    // show() on a visible widget sends no show event, so without this a second text would not be
    // announced.
    hide();
    owner_ = control->window();
    setText(text);
    setAccessibleName(text);
    // One line while it is no wider than the window, else lines of the window's width.
    setWordWrap(false);
    adjustSize();
    if (width() > owner_->width()) {
        setWordWrap(true);
        resize(owner_->width(), heightForWidth(owner_->width()));
    }
    const QRect below(control->mapToGlobal(QPoint(0, control->height())), size());
    const QScreen* screen = control->screen();
    move(screen ? FramePositionInside(below, screen->availableGeometry()) : below.topLeft());
    if (QWindow* owner = owner_->windowHandle()) {
        // Creates the native window, without which windowHandle() may still be null.
        winId();
        windowHandle()->setTransientParent(owner);
    }
    // Has to follow the hide() above, whose hideEvent() would take the filter off again.
    qApp->installEventFilter(this);
    show();
    expiry_.start(kShownFor);
}

bool NoticeBalloon::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // The event is not consumed: the key or click still reaches its target.
        hide();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Close:
    case QEvent::Hide:
        // The filter sees the events of every object in the application, so those of other windows
        // and of child widgets are passed over here.
        if (watched == owner_)
            hide();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void NoticeBalloon::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // Qt tells assistive technologies of no tooltip window that shows (Windows' Narrator would
    // read it twice); this one is a notification, which has to be told.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void NoticeBalloon::hideEvent(QHideEvent* event)
{
    expiry_.stop();
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}

void NoticeBalloon::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel opens its own on the same widget; the
        // panel has to be drawn first, beneath the text.
        QStylePainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    }
    QLabel::paintEvent(event);
}

} // namespace velmora
