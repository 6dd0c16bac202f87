#pragma once

#include "start_options.h"

#include <functional>

namespace velmora {

// Makes the drill window Form1 from its stored layout, started as `options` ask, with F1 opening
// its Working window. Needs the application initialised.
void CreateDrillWindow(const StartOptions& options = {});

// Makes the Practice window from its stored layout, with a set of the whole unit begun, drawn
// from options.seed when it is given. Needs the application initialised.
void CreatePracticeWindow(const StartOptions& options);

// The program from its command line to its end: reads the options, starts the toolkit in the
// desktop's language, makes the drill window (the Practice window for --practice), calls
// `beforeRun` (when given) and runs until the window closes. Returns the program's exit status.
int StartProgram(int argc, char* argv[], const std::function<void()>& beforeRun = {});

} // namespace velmora
