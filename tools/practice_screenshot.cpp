// Photographs the Practice window for the README: a product answered with i² taken as +1, so
// that the window names that slip above the working and the plane. The window is the
// program's own, driven through its handlers; the seed is fixed, so every run draws the same
// exercise. The window speaks the desktop's language, as the program's does. Run it on an X
// server, as tools/screenshot.sh does:
//   LANGUAGE=en QT_QPA_PLATFORM=xcb practice_screenshot docs/screenshot-practice.png

#include "practice/practice_families.h"
#include "practice_window.h"
#include "tapplication.h"
#include "translations.h"

#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QTest>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

// `value` as a pupil types it, with the program's point.
std::string Typed(const velmora::Complex& value)
{
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value.re).ptr;
    if (value.im >= 0)
        *end++ = '+';
    end = std::to_chars(end, text + sizeof text, value.im).ptr;
    *end++ = 'i';
    return {text, end};
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace velmora;
    if (argc != 2) {
        std::fputs("usage: practice_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    TApplication application(argc, argv);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    RequireDerivedFormResource = true;
    Application->Initialize();
    PracticeWindow* window = nullptr;
    Application->CreateForm(window);
    const practice::PracticeSkill& product = *practice::FindPracticeSkill("cartesian.multiply");
    window->SetSeed(2026);
    window->tvSkills->setCurrentItem(
        window->tvSkills->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive).at(4));
    window->sbLevel->setValue(2);
    window->btStartClick();
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }

    if (window->Set()->Current().skill != &product) {
        std::fputs("the fifth item of the tree is not the product\n", stderr);
        return 1;
    }
    std::string slipped;
    for (const practice::PracticeSkill::SlipValue& slip : product.Slips(window->Set()->Current()))
        if (slip.slip == practice::SlipKind::ISquaredAsPlusOne)
            slipped = Typed(slip.answers.front());
    window->edAnswer->setText(QString::fromStdString(slipped));
    window->btCheckClick();
    QTest::qWait(200);
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
