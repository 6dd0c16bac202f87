// The Practice window on an X server, each case until the screen shows the change: from Return
// in the answer to the painted verdict, for a wrong answer with a slip (the verdict, the working
// and the plane all change) and for one that cannot be read; from opening the journal and making
// the window to its first painted frame, a set of the whole unit begun, with a journal of no
// answers and of 100,000; and from Progress to the painted chart of a pupil with 100,000
// answers. The target for a verdict is one frame, 16 ms; 100,000 answers may add under 100 ms
// to the start. Needs a display, such as Xvfb's:
//   xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb build/bench/practice_window/practice_window_bench
#include "journal_answers.h"
#include "paint_seen.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "progress_window.h"
#include "tapplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace velmora {
namespace {

// The day after the answers of the journal it is given.
class DayAfterClock : public progress::Clock {
public:
    explicit DayAfterClock(int answers) : day_(bench::DayAfter(answers)) {}
    progress::Instant Now() const override { return {86400LL * day_, day_}; }

private:
    progress::Day day_;
};

std::unique_ptr<PracticeWindow> MakeWindow(PracticeJournal* journal = nullptr)
{
    auto window = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window);
    if (journal)
        window->SetJournal(journal);
    window->SetSeed(2026);
    window->StartWholeUnit();
    window->show();
    return window;
}

// The answer i² taken as +1 gives for the product shown.
QString SlippedProduct(const PracticeWindow& window)
{
    const practice::PracticeExercise& exercise = window.Set()->Current();
    for (const practice::PracticeSkill::SlipValue& slip : exercise.skill->Slips(exercise))
        if (slip.slip == practice::SlipKind::ISquaredAsPlusOne) {
            char text[64];
            char* end = std::to_chars(text, text + sizeof text, slip.answers[0].re).ptr;
            if (slip.answers[0].im >= 0)
                *end++ = '+';
            end = std::to_chars(end, text + sizeof text, slip.answers[0].im).ptr;
            *end++ = 'i';
            return QString::fromLatin1(text, end - text);
        }
    return {};
}

void ReturnToPaintedVerdict(benchmark::State& state, bool readable)
{
    const std::unique_ptr<PracticeWindow> window = MakeWindow();
    // Return is a key of the active window; without a window manager nothing makes it active.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        state.SkipWithError("the window did not become active");
        return;
    }
    const practice::PracticeSkill& product = *practice::FindPracticeSkill("cartesian.multiply");
    for (auto _ : state) {
        state.PauseTiming();
        window->StartSet({{&product, 2}});
        window->edAnswer->setText(readable ? SlippedProduct(*window) : QStringLiteral("3+4j"));
        QCoreApplication::processEvents();
        const PaintSeen painted(window->edVerdict);
        state.ResumeTiming();

        QTest::keyClick(window->edAnswer, Qt::Key_Return);
        if (!WaitFor(painted)) {
            state.SkipWithError("the verdict was not painted");
            break;
        }
    }
}
BENCHMARK_CAPTURE(ReturnToPaintedVerdict, wrong_with_slip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReturnToPaintedVerdict, unreadable, false)->Unit(benchmark::kMillisecond);

// The start as the program makes it: the journal opened and its answers folded, then the window.
void FirstPaint(benchmark::State& state)
{
    const int answers = static_cast<int>(state.range(0));
    const bench::fs::path path = bench::JournalWith(answers);
    const DayAfterClock clock(answers);
    for (auto _ : state) {
        PracticeJournal journal(path, std::string(), clock);
        const std::unique_ptr<PracticeWindow> window = MakeWindow(&journal);
        // The working's text is the last part of the window to be painted in a frame.
        const PaintSeen painted(window->txWorking->viewport());
        if (!WaitFor(painted)) {
            state.SkipWithError("the window was not painted");
            break;
        }
        state.PauseTiming();
        window->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPaint)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond);

// From Progress to its painted chart: every answer tallied by day and by week, the chart, its
// table and the levels filled.
void ProgressChartPaint(benchmark::State& state)
{
    const int answers = static_cast<int>(state.range(0));
    const DayAfterClock clock(answers);
    PracticeJournal journal(bench::JournalWith(answers), std::string(), clock);
    const std::unique_ptr<PracticeWindow> window = MakeWindow(&journal);
    for (auto _ : state) {
        ProgressWindow* progress = ProgressWindow::Open(journal, *window);
        // Gone before the window, which would delete it as its child on closing.
        if (!WaitFor(PaintSeen(progress->chProgress))) {
            state.SkipWithError("the chart was not painted");
            break;
        }
        state.PauseTiming();
        progress->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ProgressChartPaint)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

int main(int argc, char* argv[])
{
    velmora::TApplication application(argc, argv);
    velmora::Application->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
