// The working window on an X server, each case until the screen shows the change: from its key
// to the window painted, the first time (the window made then) and again; from Solve to its
// updated content; and beside them the drill window's own Solve, from the click to the painted
// verdict, with the working window never opened, opened and closed again, and open. Needs a display, such as
// Xvfb's:
//   xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb build/bench/working/working_bench
#include "dorvane_u1.h"
#include "drill_window_main.h"
#include "paint_seen.h"
#include "random_source.h"
#include "working_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace velmora {
namespace {

WorkingWindow* Working() { return Form1->findChild<WorkingWindow*>(); }

// Closes the working window and waits until the drill window is active again: F1 is a key of the
// active window, and on a loaded X server the activation comes some time after the request.
bool CloseWorking()
{
    if (WorkingWindow* working = Working())
        working->close();
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

// A wrong answer, so that the working has a slip to look for and a point for the answer; the
// windows settled, as they are by the time a pupil has typed it. An open working window catches
// up a pass after the drill window's and paints a pass after that, and the review lays out and
// scrolls to its new row on zero-timers of its own: events posted during a pass wait for the
// next.
void ShowExercise()
{
    Form1->btStartClick();
    Form1->edAnswer->setText(QStringLiteral("1+i"));
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

void KeyToPaintedWorking(benchmark::State& state)
{
    const bool first = state.range(0) != 0;
    SeedRandom(2026);
    ShowExercise();
    Form1->btSolveClick();
    for (auto _ : state) {
        state.PauseTiming();
        if (!CloseWorking()) {
            state.SkipWithError("the drill window did not become active");
            break;
        }
        if (first)
            delete Working();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QTest::keyClick(Form1->btStart, Qt::Key_F1);
        if (!Working()) {
            state.SkipWithError("F1 opened no working window");
            break;
        }
        // The text is the last part of the window to be painted in a frame.
        const PaintSeen painted(Working()->txWorking->viewport());
        if (!WaitFor(painted)) {
            state.SkipWithError("the working window was not painted");
            break;
        }
    }
    CloseWorking();
}
BENCHMARK(KeyToPaintedWorking)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

enum class WorkingState { NeverOpened, Open, Closed };

// Opens the working window as F1 does, without F1: a key reaches the shortcut only while the
// drill window is active, which on an X server comes some time after an earlier case closed the
// working window, and F1 would then open nothing.
bool OpenWorking()
{
    emit Form1->WorkingAsked();
    return Working() && Working()->isVisible() && QTest::qWaitForWindowExposed(Working());
}

// From the click on Solve to the paint that shows its change, the drill's verdict or the working
// window's working: what the event loop does after that paint in the same pass is not waited for.
void SolveToPainted(benchmark::State& state, WorkingState working, bool waitForWorking)
{
    SeedRandom(2026);
    if (working != WorkingState::NeverOpened) {
        if (!OpenWorking()) {
            state.SkipWithError("the working window was not shown");
            return;
        }
        if (working == WorkingState::Closed && !CloseWorking()) {
            state.SkipWithError("the drill window did not become active");
            return;
        }
    } else {
        delete Working();
    }
    for (auto _ : state) {
        ShowExercise();
        if (working == WorkingState::Open && !Working()->isVisible()) {
            state.SkipWithError("the working window was hidden");
            break;
        }
        QWidget* updated = waitForWorking ? Working()->txWorking->viewport()
                                          : static_cast<QWidget*>(Form1->edEvaluation);
        const PaintSeen painted(updated);
        const auto clicked = std::chrono::steady_clock::now();
        QTest::mouseClick(Form1->btSolve, Qt::LeftButton);
        if (!WaitFor(painted)) {
            state.SkipWithError("the change was not painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted.at - clicked).count());
    }
    CloseWorking();
}
BENCHMARK_CAPTURE(SolveToPainted, drill_verdict_working_never_opened, WorkingState::NeverOpened, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Closed, it is kept hidden and follows the drill only when shown again: the drill pays as if
// it had never been opened.
BENCHMARK_CAPTURE(SolveToPainted, drill_verdict_working_closed, WorkingState::Closed, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Open, it catches up after the drill window has painted.
BENCHMARK_CAPTURE(SolveToPainted, drill_verdict_working_open, WorkingState::Open, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveToPainted, working_updated, WorkingState::Open, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The resident set, in bytes; 0 where /proc cannot tell.
double ResidentBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long total = 0;
    long resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &total, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) : 0;
}

// A long drill: what each exercise adds to the resident set once the windows have settled, its
// record in the drill's history and, with the working window open, its review row.
void ResidentPerExercise(benchmark::State& state)
{
    constexpr int kExercises = 10000;
    const bool open = state.range(0) != 0;
    SeedRandom(2026);
    if (open && !OpenWorking()) {
        state.SkipWithError("the working window was not shown");
        return;
    }
    if (!open)
        delete Working();
    double growth = 0;
    for (auto _ : state) {
        // A first stretch brings the caches and the allocator's arenas to their size.
        for (int exercise = 0; exercise < 200; ++exercise) {
            ShowExercise();
            Form1->btSolveClick();
        }
        QCoreApplication::processEvents();
        const double before = ResidentBytes();
        for (int exercise = 0; exercise < kExercises; ++exercise) {
            ShowExercise();
            Form1->btSolveClick();
        }
        QCoreApplication::processEvents();
        growth = (ResidentBytes() - before) / kExercises;
    }
    state.counters["resident_bytes_per_exercise"] = growth;
    CloseWorking();
}
BENCHMARK(ResidentPerExercise)->ArgName("working_open")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora

int main(int argc, char* argv[]) { return velmora::RunDrillWindowBenchmarks(argc, argv); }
