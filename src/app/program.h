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

// Makes the Class review window from its stored layout, showing the review `start` asks for.
// Needs the application initialised.
void CreateClassReviewWindow(const ClassReviewStart& start);

// The program from its command line to its end: reads the options, starts the toolkit in the
// desktop's language, makes the drill window (the Practice window for --practice, the Class review window for
// --class-review), calls
// `beforeRun` (when given) and runs until the window closes. Returns the program's exit status.
int StartProgram(int argc, char* argv[], const std::function<void()>& beforeRun = {});

} // namespace velmora
