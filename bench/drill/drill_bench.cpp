// A long drill through the window's own handlers: 100,000 exercises, each shown by Start or
// Next, answered and judged, with an evaluation after every fifty. Reports the time per
// exercise and the resident set after a warm-up and at the end, which must not grow.
#include "complex.h"
#include "dorvane_u1.h"
#include "random_source.h"
#include "tapplication.h"
#include "three_decimal_rounding.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <fstream>
#include <unistd.h>

namespace velmora {
namespace {

constexpr int kExercises = 100000;
constexpr int kWarmUp = 10000;
constexpr int kExercisesPerDrill = 50;

double ResidentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1024.0;
}

void DrillExercises(benchmark::State& state)
{
    SeedRandom(2026);
    double warmResident = 0;
    int exercise = 0;
    for (auto _ : state) {
        Form1->btStartClick();
        // Every third answer is right, the others wrong, so both verdicts take their turn.
        if (exercise % 3 == 0) {
            const Complex rounded{*RoundedToThreeDecimals(Form1->Solution.re),
                                  *RoundedToThreeDecimals(Form1->Solution.im)};
            Form1->edAnswer->setText(QString::fromStdString(ComplexToString(rounded)));
        } else {
            Form1->edAnswer->setText(QStringLiteral("1+i"));
        }
        Form1->btSolveClick();
        if (++exercise % kExercisesPerDrill == 0)
            Form1->btResetClick();
        if (exercise == kWarmUp)
            warmResident = ResidentKiB();
    }
    const double endResident = ResidentKiB();
    state.counters["rss_after_warm_up_KiB"] = warmResident;
    state.counters["rss_at_end_KiB"] = endResident;
    state.counters["rss_growth_KiB"] = endResident - warmResident;
}
BENCHMARK(DrillExercises)->Iterations(kExercises)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora

int main(int argc, char* argv[])
{
    velmora::TApplication application(argc, argv);
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1);
    velmora::Form1->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
