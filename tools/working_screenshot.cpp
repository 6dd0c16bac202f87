// Photographs the working window for the README: a division answered by dividing the parts
// pairwise, so that the window names that slip beside the steps and the plane. The windows are
// the program's own, built and driven through their handlers; the random source is seeded, so
// every run draws the same exercise. The windows speak the desktop's language, as the program's
// do. Run it on an X server, as tools/screenshot.sh does, optionally at a desktop font of that
// many points:
//   LANGUAGE=en QT_QPA_PLATFORM=xcb working_screenshot docs/screenshot-working.png [16]

#include "complex.h"
#include "dorvane_u1.h"
#include "feedback.h"
#include "random_source.h"
#include "slip.h"
#include "tapplication.h"
#include "three_decimal_rounding.h"
#include "translations.h"
#include "working_window.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QTest>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    using namespace velmora;
    if (argc != 2 && argc != 3) {
        std::fputs("usage: working_screenshot OUTPUT.png [POINT_SIZE]\n", stderr);
        return 2;
    }
    TApplication application(argc, argv);
    if (argc == 3) {
        QFont font = QApplication::font();
        font.setPointSize(QString::fromLocal8Bit(argv[2]).toInt());
        QApplication::setFont(font);
    }
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    RequireDerivedFormResource = true;
    Application->Initialize();
    Application->CreateForm(Form1);
    TForm1& form = *Form1;
    form.cbAddition->setChecked(false);
    form.cbSubtraction->setChecked(false);
    form.cbMultiplication->setChecked(false);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }

    // The first division of the seed's drill whose pairwise quotient is named as that slip.
    SeedRandom(2026);
    for (;;) {
        form.btStart->click();
        const Exercise& exercise = form.History.Records().back().exercise;
        const std::optional<Complex> slipped = SlipAnswer(Slip::PairwiseQuotient, exercise);
        if (!slipped)
            continue;
        const Complex answer{*RoundedToThreeDecimals(slipped->re), *RoundedToThreeDecimals(slipped->im)};
        const std::string text = ComplexToString(answer);
        if (FeedbackOf(exercise, text).slip != Slip::PairwiseQuotient)
            continue;
        form.edAnswer->setText(QString::fromStdString(text));
        form.btSolve->click();
        break;
    }

    WorkingWindow* working = WorkingWindow::Open(form.History, form);
    if (!QTest::qWaitForWindowExposed(working)) {
        std::fputs("the working window was not shown\n", stderr);
        return 1;
    }
    QTest::qWait(200);
    if (!working->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
