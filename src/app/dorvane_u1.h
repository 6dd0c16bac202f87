#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include "question.h"
#include "tform1.h"

#include <cstdint>

namespace velmora {

// The program's one window. CreateForm sets it before the window is built, so the routines
// below can reach the controls through it from the window's creation handler on.
extern TForm1* Form1;

// Puts the window into its start state: empty edits, the evaluation's text in its normal
// colour, the operator boxes unlocked (their ticks kept), the button reading "Start", Eval/Reset
// and Solve disabled, and both counters at zero.
void ResetAll(std::int32_t& QuestionCount, std::int32_t& CorrectCount);

// Reads the ticked operator boxes into OpCount and the first OpCount slots of Ops, always in
// the order "+", "-", "x", ":" whatever order they were ticked in; the other slots are blanks.
void GetOperators(std::int32_t& OpCount, OperatorSlots& Ops);

// Ticks the boxes of the operator characters in Ops and unticks the others, so that
// GetOperators reads back the same set.
void SetOperators(const OperatorSlots& Ops);

// Gives the window its keys, each named in its control's tooltip: Alt+A, Alt+S, Alt+M and Alt+D
// toggle the operator boxes while they are enabled, Alt+E presses Eval/Reset, the platform's
// Quit keys (Ctrl+Q) press Quit, Alt+R puts the cursor into the answer with its text
// selected, and F1, named in the verdict line's tooltip, opens the working window. None of them
// is a key that an answer is typed with, and none moves the focus in the window but Alt+R. A
// disabled control ignores its key, which then types nothing into the answer either.
void BindShortcuts();

} // namespace velmora
