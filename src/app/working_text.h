#pragma once

// The working window's sentences, made from the core's numbers in the window's language. Every
// number is written as the drill writes it: ComplexToString, or std::to_chars for whole numbers.

#include "answer_reading.h"
#include "complex.h"
#include "question.h"
#include "slip.h"
#include "working.h"

#include <QString>
#include <QStringList>

#include <string>

namespace velmora {

QString NumberText(double value);

// The answer field's text as a working quotes it: cut after 40 characters, never inside a
// character beyond the basic plane, with an ellipsis, as a long paste would bury the rest.
QString QuotedAnswer(const std::string& answer);
QString ComplexText(const Complex& value);

// A line a part: how it was read, its three-decimal value and the correct part's, and whether
// the two agree.
QStringList ReadingLines(const AnswerReading& reading);

// The steps from the operands to the result, with the exercise's own numbers.
QStringList StepLines(const Working& working);

// A line of the window in words, as SpokenWorkingLine reads it and the drill says its words.
QString SpokenLine(const QString& line);

// The slip in one sentence.
QString SlipSentence(Slip slip, const Working& working);

} // namespace velmora
