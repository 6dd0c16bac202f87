#pragma once

// An assignment for a learning platform's question bank. Each exercise becomes a question:
// one numerical question where the answer is one real number, otherwise a Moodle cloze
// question with a blank for each part of each answer, or in GIFT, which has no blanks for
// numbers, one numerical question for each part. A blank takes its part's three-decimal
// value with an absolute tolerance of kPlatformTolerance. The platform so accepts the
// decimals that Velmora accepts but exactly halfway to the next thousandth: the platform
// takes both ends of the interval, where Velmora rounds half to the even thousandth (for
// 2.097 the platform takes 2.0965 and 2.0975, Velmora neither; for 2.096 both take both).
// It takes no fractions or surds, so the questions ask for decimals. Two answers are asked for in a stated order
// (PlatformAnswers).

#include "practice/assignment.h"
#include "practice/practice_exercise.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

namespace velmora {

// Each of the exercises given must be one that practice::PlatformCanAsk.
class PlatformExport {
    Q_DECLARE_TR_FUNCTIONS(PlatformExport)

public:
    // Moodle XML: a category $course$/Velmora/<title> first, then the questions, each with
    // the exact answer and the working as its general feedback. UTF-8.
    static QByteArray MoodleXml(const practice::Assignment& assignment,
                                const std::vector<practice::PracticeExercise>& exercises);
    // GIFT: the same category and questions as plain UTF-8 text, one a paragraph.
    static QByteArray Gift(const practice::Assignment& assignment,
                           const std::vector<practice::PracticeExercise>& exercises);

    // A three-decimal value as both formats write it: a point, no exponent, "0" for zero.
    static QString NumberText(double value);
};

} // namespace velmora
