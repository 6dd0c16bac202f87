#pragma once

// Practice's words, made from the core's structured results in the window's language. The
// mathematics is written by the core's TextOf; what a voice says by the core's tokens in words.

#include "practice/practice_answer.h"
#include "practice/practice_exercise.h"
#include "practice/practice_kinds.h"
#include "practice/practice_token.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace velmora {

class PracticeText {
    Q_DECLARE_TR_FUNCTIONS(PracticeText)

public:
    // A skill's or a family's name by its id; an id without a name is shown as it is.
    static QString SkillName(std::string_view id);
    static QString FamilyName(std::string_view id);

    // What is wrong with an unreadable answer: the character and its position, and what was
    // expected there.
    static QString ReadErrorText(const practice::ReadError& error);

    // The first hint: the way to solve it.
    static QString MethodText(practice::MethodKind method);
    // The same for a voice: its mathematics in words.
    static QString SpokenMethodText(practice::MethodKind method);
    // A working line's title.
    static QString StepText(practice::StepKind step);
    // A slip in one sentence.
    static QString SlipText(practice::SlipKind slip);
    // What an exercise asks beyond its question, such as "in degrees", in words.
    static QString AskText(practice::AskKind ask);
    // The exercise's asks together, for the line under it, and in words; empty without any.
    static QString AsksText(const std::vector<practice::AskKind>& asks);
    static QString SpokenAsksText(const std::vector<practice::AskKind>& asks);
    // The reference answers as the exercise wants them written, as text and in words.
    static QString AnswersText(const practice::PracticeExercise& exercise);
    static QString SpokenAnswers(const practice::PracticeExercise& exercise);

    // A number as it was read, exact parts exactly and decimals with a point.
    static QString ReadingText(const practice::AnswerNumber& number);
    // The same in tokens for a voice.
    static std::vector<practice::PracticeToken> SpokenReading(const practice::AnswerNumber& number);
    // Several exact values, as an answer lists them.
    static QString ValuesText(const std::vector<practice::ExactComplex>& values);

    // The tokens in words of the window's language, signs and numbers included.
    static QString Words(const std::vector<practice::PracticeToken>& tokens);

    // The working's lines, as text and in words: each line's title and form.
    static QStringList WorkingLines(const practice::PracticeWorking& working);
    static QStringList SpokenWorkingLines(const practice::PracticeWorking& working);
};

} // namespace velmora
