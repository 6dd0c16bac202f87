// The Practice window on an X server, each case until the screen shows the change: from Return
// in the answer to the painted verdict, for a wrong answer with a slip (the verdict, the working
// and the plane all change) and for one that cannot be read; and from making the window to its
// first painted frame, a set of the whole unit begun. The target for a verdict is one frame,
// 16 ms. Needs a display, such as Xvfb's:
//   xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb build/bench/practice_window/practice_window_bench
#include "paint_seen.h"
#include "practice/practice_families.h"
#include "practice_window.h"
#include "tapplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include <charconv>
#include <cstdio>
#include <memory>

namespace velmora {
namespace {

std::unique_ptr<PracticeWindow> MakeWindow()
{
    auto window = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window);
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

void FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<PracticeWindow> window = MakeWindow();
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
BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond);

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
