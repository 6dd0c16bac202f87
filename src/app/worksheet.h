#pragma once

#include "practice/assignment.h"
#include "practice/practice_exercise.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

namespace velmora {

enum class Paper { A4, Letter };

// The paper of the desktop's locale: Letter where the US measures, A4 elsewhere.
Paper PaperOfLocale();

// The printed form of an assignment, in the language of the translators installed.
class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
    // The sheet as a document: the title, the time limit where there is one, a place for the
    // pupil's name and the exercises numbered from 1; then, from a new page, the answer key
    // with each exercise's answers and its working.
    static QString Html(const practice::Assignment& assignment,
                        const std::vector<practice::PracticeExercise>& exercises);

    // Html laid out as PDF on `paper`. Needs a QGuiApplication, for the fonts; any platform
    // will do, the offscreen one too.
    static QByteArray Pdf(const practice::Assignment& assignment,
                          const std::vector<practice::PracticeExercise>& exercises, Paper paper);
};

} // namespace velmora
