#pragma once

#include "dorvane_u1.h"
#include "program.h"
#include "tapplication.h"

#include <benchmark/benchmark.h>

#include <QTest>

#include <cstdio>

namespace velmora {

// The main of a benchmark that works the drill window: the window built as the program builds
// it and shown, then the benchmarks the command line names. Fails when the window is not shown.
inline int RunDrillWindowBenchmarks(int argc, char* argv[])
{
    TApplication application(argc, argv);
    RequireDerivedFormResource = true;
    Application->Initialize();
    CreateDrillWindow();
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velmora
