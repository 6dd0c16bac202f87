// Photographs the window as a dark desktop palette shows it, for the README: a drill of five
// exercises with three solved, then Eval/Reset, so that the evaluation stands on its lime
// background. The window is the program's own, built and driven through its handlers on Qt's
// offscreen platform; only the palette is the desktop's part. The exercises are random, so every
// run gives another picture.
//   QT_QPA_PLATFORM=offscreen dark_screenshot docs/screenshot-dark.png

#include "complex.h"
#include "dorvane_u1.h"
#include "tapplication.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <cstdio>

namespace {

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor white(255, 255, 255);
    const QColor grey(0x7f, 0x7f, 0x7f);
    QPalette palette(white, window, window.lighter(150), window.darker(200), window.darker(150), white, white, base,
                     window);
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::PlaceholderText, grey);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: dark_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    velmora::TApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkPalette());
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1);
    velmora::TForm1& form = *velmora::Form1;
    form.show();

    for (int exercise = 0; exercise < 5; ++exercise) {
        form.btStart->click();
        // Three are solved with the exact result, which the answer check reads as right.
        if (exercise < 3) {
            form.edAnswer->setText(QString::fromStdString(velmora::ComplexToString(form.Solution)));
            form.btSolve->click();
        }
    }
    form.btReset->click();

    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
