// From paste to verdict on an X server: a right answer among blanks, 1 or 10 MiB of text in
// all, pasted into the answer field with Ctrl+V and solved with a click, until the verdict is
// painted. The field holds 1,048,576 characters at most and refuses a longer paste, which
// leaves it empty; the verdict is then the one on an empty answer. The text comes from another
// X client, as from an editor, or from the program's own clipboard, which leaves out the
// transfer between the two; and the resident set after the verdict and the process's peak so
// far (run one case alone with --benchmark_filter for its own). Needs a display, such as Xvfb's:
//   xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb build/bench/paste/paste_bench
#include "complex.h"
#include "dorvane_u1.h"
#include "drill_window_main.h"
#include "paint_seen.h"
#include "random_source.h"
#include "three_decimal_rounding.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTest>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace velmora {
namespace {

constexpr char kServeClipboard[] = "--serve-clipboard";
constexpr std::int64_t kMebibyte = 1 << 20;

double ResidentMiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMebibyte;
}

double PeakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::int64_t kibibytes = 0;
            std::from_chars(line.data() + line.find_first_not_of(" \t", 6), line.data() + line.size(), kibibytes);
            return static_cast<double>(kibibytes) / 1024;
        }
    }
    return 0;
}

// The answer in the middle, blanks on both sides, `size` characters in all.
QString PastedAnswer(qsizetype size, const QString& answer)
{
    const qsizetype blanks = size - answer.size();
    return QString(blanks / 2, QLatin1Char(' ')) + answer + QString(blanks - blanks / 2, QLatin1Char(' '));
}

// The other X client: owns the clipboard with the pasted text until its standard input closes.
int ServeClipboard(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QGuiApplication::clipboard()->setText(PastedAnswer(arguments.at(2).toLongLong(), arguments.at(3)));
    std::puts("ready");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    return application.exec();
}

void PasteToVerdict(benchmark::State& state)
{
    const qsizetype size = state.range(0);
    const bool fromOtherClient = state.range(1) != 0;
    const bool fits = size <= Form1->edAnswer->maxLength();
    SeedRandom(2026);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->btStartClick();
        const Complex rounded{*RoundedToThreeDecimals(Form1->Solution.re), *RoundedToThreeDecimals(Form1->Solution.im)};
        const QString answer = QString::fromStdString(ComplexToString(rounded));
        QProcess other;
        if (fromOtherClient) {
            other.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kServeClipboard), QString::number(size), answer});
            if (!other.waitForReadyRead(10000)) {
                state.SkipWithError("the other client did not take the clipboard");
                break;
            }
        } else {
            QGuiApplication::clipboard()->setText(PastedAnswer(size, answer));
        }
        QCoreApplication::processEvents();
        PaintSeen verdictPainted(Form1->edEvaluation);
        state.ResumeTiming();

        QTest::keyClick(Form1->edAnswer, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(Form1->btSolve, Qt::LeftButton);
        const bool painted = WaitFor(verdictPainted);

        state.PauseTiming();
        if (!painted) {
            state.SkipWithError("the verdict was not painted");
            break;
        }
        if (Form1->edAnswer->text().size() != (fits ? size : 0)
            || (fits && Form1->edEvaluation->text() != "Your solution is correct!")) {
            state.SkipWithError(fits ? "the paste did not arrive whole or was not judged right"
                                     : "the field took a paste longer than it holds");
            break;
        }
        state.counters["rss_after_verdict_MiB"] = ResidentMiB();
        state.counters["peak_rss_MiB"] = PeakResidentMiB();
        other.closeWriteChannel();
        other.waitForFinished();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteToVerdict)
    ->ArgNames({"bytes", "from_other_client"})
    ->ArgsProduct({{kMebibyte, 10 * kMebibyte}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

int main(int argc, char* argv[])
{
    if (argc == 4 && std::string_view(argv[1]) == velmora::kServeClipboard)
        return velmora::ServeClipboard(argc, argv);

    return velmora::RunDrillWindowBenchmarks(argc, argv);
}
