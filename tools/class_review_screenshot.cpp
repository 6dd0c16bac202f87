// Photographs the Class review window for the README: the review of the results files in a
// folder, as tools/class_results writes them for a class, with the pupils sorted by their
// score. The window speaks the desktop's language, as the program's does. Run it on an X
// server, as tools/screenshot.sh does:
//   LANGUAGE=en QT_QPA_PLATFORM=xcb class_review_screenshot FOLDER docs/screenshot-class-review.png

#include "class_review_window.h"
#include "tapplication.h"
#include "translations.h"

#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace velmora;
    if (argc != 3) {
        std::fputs("usage: class_review_screenshot FOLDER OUTPUT.png\n", stderr);
        return 2;
    }
    TApplication application(argc, argv);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    RequireDerivedFormResource = true;
    Application->Initialize();
    ClassReviewWindow* window = nullptr;
    Application->CreateForm(window);
    window->ShowFolder(QString::fromLocal8Bit(argv[1]), std::nullopt);
    window->tbPupils->sortByColumn(1, Qt::DescendingOrder);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }
    QTest::qWait(200);
    if (!window->grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
