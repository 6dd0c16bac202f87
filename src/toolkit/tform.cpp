#include "tform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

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

} // namespace velmora
