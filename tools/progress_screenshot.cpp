// Draws the README's pictures of a pupil's progress: the Practice window's skill list with the
// mastery of each skill and the buttons under it, and the progress window's chart of the last fortnight with its table.
// The answers are four weeks of a pupil's practice drawn from a fixed seed into a journal in a
// temporary folder, on a fixed day, so every run draws the same pictures; offscreen is enough:
//   QT_QPA_PLATFORM=offscreen LANGUAGE=en progress_screenshot docs/practice-levels.png docs/progress.png

#include "journal.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "progress_window.h"
#include "tapplication.h"
#include "translations.h"

#include <QLocale>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <random>
#include <string>
#include <variant>

namespace {

using namespace velmora;

// Thursday 2026-12-31.
constexpr progress::Day kToday = 20818;

class FixedClock : public progress::Clock {
public:
    progress::Instant Now() const override { return {86400LL * kToday + 17 * 3600, kToday}; }
};

// Four weeks of practice, a few days off, each skill answered better as the days go.
bool WriteAnswers(const std::string& path)
{
    auto opened = journal::Journal::Open(path);
    if (!std::holds_alternative<journal::Journal>(opened))
        return false;
    journal::Journal& journal = std::get<journal::Journal>(opened);
    std::mt19937 random(2027);
    const char* const skills[] = {"cartesian.add", "cartesian.multiply", "cartesian.conjugate", "cartesian.modulus"};
    for (int ago = 27; ago >= 0; --ago) {
        if (random() % 4 == 0)
            continue;
        const progress::Day day = kToday - ago;
        const int answers = static_cast<int>(4 + random() % 9);
        for (int n = 0; n < answers; ++n) {
            journal::JournalEntry entry;
            const int skill = static_cast<int>(random() % 4);
            entry.attempt.at = {86400LL * day + 16 * 3600 + 60 * n, day};
            entry.attempt.skill = skills[skill];
            entry.attempt.level = skill == 1 && ago < 10 ? 2 : 1;
            entry.attempt.given = "1,1";
            const bool right = static_cast<int>(random() % 28) < 34 - ago - skill * 4;
            entry.attempt.verdict = right ? practice::Verdict::Right : practice::Verdict::Wrong;
            entry.attempt.inReview = ago % 5 == 0;
            entry.question = "q";
            entry.typed = "1";
            entry.read = "1";
            if (!std::holds_alternative<std::int64_t>(journal.Append(entry)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: progress_screenshot LEVELS.png CHART.png\n", stderr);
        return 2;
    }
    TApplication application(argc, argv);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    RequireDerivedFormResource = true;
    Application->Initialize();
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    if (!WriteAnswers(path)) {
        std::fputs("could not write the journal\n", stderr);
        return 1;
    }
    const FixedClock clock;
    PracticeJournal journal(path, std::string(), clock);
    PracticeWindow* window = nullptr;
    Application->CreateForm(window);
    window->SetJournal(&journal);
    window->SetSeed(2026);
    window->StartWholeUnit();
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }
    QTest::qWait(100);
    // The left column alone: the skill list and the buttons under it.
    const QRect column = window->tvSkills->geometry().united(window->btProgress->geometry()).adjusted(-8, -30, 2, 8);
    if (!window->grab(column).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    ProgressWindow* progress = ProgressWindow::Open(journal, *window);
    if (!QTest::qWaitForWindowExposed(progress)) {
        std::fputs("the progress window was not shown\n", stderr);
        return 1;
    }
    QTest::qWait(100);
    if (!progress->grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
