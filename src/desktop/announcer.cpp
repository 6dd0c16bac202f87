#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace velmora {

namespace {

// The announcer as AT-SPI sees it: a notification whose name is the message, a child of the
// window by its parent link alone, so that the window keeps the children it shows.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Self()->Message() : QString();
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Self()->Window()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    Announcer* Self() const { return static_cast<Announcer*>(object()); }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : QObject(window), window_(window)
{
    static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
    (void)installed;
}

void Announcer::Announce(const QString& message)
{
    message_ = message;
    if (message.isEmpty())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace velmora
