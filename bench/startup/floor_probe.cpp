// The floor for start-up: a bare Qt window of the program's size holding the same fifteen
// widgets, built in code, shown, and ended at its first paint.
#include "first_paint.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Widget must have a constructor taking a text and a parent, which the label, check box, button
// and line edit all do. The position is relative to the window.
template <typename Widget>
void Place(QWidget* window, const char* text, int left, int top, int width, int height)
{
    // The window, as parent, owns the widget and deletes it, so the pointer need not be kept.
    auto* widget = new Widget(QString::fromLatin1(text), window);
    widget->setGeometry(left, top, width, height);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made. Being declared first, it also
    // outlives the window, which is destroyed before it on return.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.setGeometry(238, 149, 582, 297);

    // Children made before the window is shown appear together with it, so the first frame
    // includes them all. The lowest and rightmost button, Quit, ends at 574 by 291, inside the 582
    // by 297 window.
    Place<QLabel>(&window, "Complex numbers basic operations.", 9, 8, 351, 33);
    Place<QLabel>(&window, "Operators:", 9, 48, 80, 23);
    Place<QCheckBox>(&window, "Addition", 9, 80, 89, 27);
    Place<QCheckBox>(&window, "Subtraction", 149, 80, 112, 27);
    Place<QCheckBox>(&window, "Multiplication", 312, 80, 128, 27);
    Place<QCheckBox>(&window, "Division", 491, 80, 83, 27);
    Place<QPushButton>(&window, "Start", 9, 256, 85, 35);
    Place<QPushButton>(&window, "Solve", 120, 256, 85, 35);
    Place<QPushButton>(&window, "Eval/Reset", 232, 256, 85, 35);
    Place<QPushButton>(&window, "Quit", 489, 256, 85, 35);
    Place<QLineEdit>(&window, "", 168, 160, 264, 31);
    Place<QLineEdit>(&window, "", 440, 160, 134, 31);
    Place<QLineEdit>(&window, "", 9, 200, 565, 31);
    Place<QLineEdit>(&window, "", 10, 160, 150, 31);
    Place<QLabel>(&window, R"(Please, enter result as "a+bi" resp. "a-bi" (with 3 significant decimal digits))", 9, 120,
                  565, 21);

    // Installed before show, so the first paint cannot be missed. It is a child of the window and
    // is deleted with it.
    new FirstPaintQuit(&window);
    window.show();
    return application.exec();
}
