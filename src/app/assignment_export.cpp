/*
 * Turns an assignment into up to three files: a worksheet PDF, a Moodle XML file and a GIFT file.
 * It starts its own offscreen QGuiApplication, generates the exercises once and hands that same
 * list to the maker of each file asked for, so the files agree with one another. Exercises the
 * platforms cannot ask are refused before the first write.
 */
#include "assignment_export.h"

#include "platform_export.h"
#include "practice/platform_answers.h"
#include "safe_file.h"
#include "translations.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <optional>
#include <vector>

namespace velmora {

int ExportAssignment(const char* program, const AssignmentExport& run)
{
    // The worksheet's fonts need a GUI application; offscreen needs no display.
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    // QGuiApplication holds on to count and this array for its whole life, so both are declared
    // before it and outlive it. The closing nullptr follows the convention of argv and is not in
    // the count of 3.
    std::vector<char*> arguments{const_cast<char*>(program), platformOption, platformName, nullptr};
    int count = 3;
    QGuiApplication application(count, arguments.data());
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());

    const std::vector<practice::PracticeExercise> exercises = practice::AssignmentExercises(run.assignment);
    struct Output {
        const QString& path;
        QByteArray (*make)(const AssignmentExport&, const std::vector<practice::PracticeExercise>&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and run reaches
    // them as r. Nothing is rendered until the loop below calls make, and then only for a path
    // that is not empty.
    const Output outputs[] = {
        {run.worksheet,
         [](const AssignmentExport& r, const std::vector<practice::PracticeExercise>& e) {
             return Worksheet::Pdf(r.assignment, e, r.paper);
         }},
        {run.moodleXml,
         [](const AssignmentExport& r, const std::vector<practice::PracticeExercise>& e) {
             return PlatformExport::MoodleXml(r.assignment, e);
         }},
        {run.gift,
         [](const AssignmentExport& r, const std::vector<practice::PracticeExercise>& e) {
             return PlatformExport::Gift(r.assignment, e);
         }},
    };
    // The worksheet alone skips this check: an exercise the platforms cannot ask can still be
    // printed.
    if (!run.moodleXml.isEmpty() || !run.gift.isEmpty()) {
        for (const practice::PracticeExercise& exercise : exercises) {
            if (practice::PlatformCanAsk(exercise))
                continue;
            //: %1 is the skill's id, such as polar.argument; the option names stay as they are.
            const QString line = QStringLiteral("velmora: ") + run.path + QStringLiteral(": 'skills': ")
                + QCoreApplication::translate("CommandLine",
                                              "%1 asks for angles or polar forms, which --moodle-xml and --gift "
                                              "cannot ask for")
                      .arg(QString::fromUtf8(exercise.skill->Id().data(),
                                             static_cast<qsizetype>(exercise.skill->Id().size())))
                + u'\n';
            std::fputs(line.toLocal8Bit().constData(), stderr);
            return 2;
        }
    }
    for (const Output& output : outputs) {
        if (output.path.isEmpty())
            continue;
        // The message passes both texts to one arg call, which fills %1 and %2 in a single pass,
        // so a path that itself holds %2 stays intact. The first failure ends the run, and later
        // files are not tried.
        if (const std::optional<SafeFile::Error> failure = WriteFileSafely(output.path, output.make(run, exercises))) {
            //: %1 is the file's name, %2 the system's reason.
            const QString line = QStringLiteral("velmora: ")
                + QCoreApplication::translate("CommandLine", "cannot write %1: %2").arg(output.path, failure->reason)
                + u'\n';
            std::fputs(line.toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    return 0;
}

} // namespace velmora
