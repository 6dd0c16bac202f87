#include "program.h"

#include "assignment_export.h"
#include "class_review_window.h"
#include "command_line.h"
#include "dorvane_u1.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "tapplication.h"
#include "translations.h"
#include "working_window.h"

#include <QGuiApplication>
#include <QLocale>
#include <QObject>

#include <chrono>
#include <optional>
#include <string>

namespace velmora {

namespace {

// The run's one journal, opened when Practice first needs it: the pupil's file, or with
// --no-journal the progress of this run alone.
PracticeJournal& ProgramJournal(const StartOptions& options)
{
    static const progress::SystemClock clock;
    static PracticeJournal journal = options.noJournal
        ? PracticeJournal(clock)
        : PracticeJournal(journal::DefaultJournalPath(), options.profile.toStdString(), clock);
    return journal;
}

} // namespace

void CreateDrillWindow(const StartOptions& options)
{
    Application->CreateForm(Form1, [&options](TForm1& form) {
        form.startOptions = options;
        // The working window is made at the first press, so that the window's start does not grow.
        QObject::connect(&form, &TForm1::WorkingAsked, &form, [&form] { WorkingWindow::Open(form.History, form); });
    });
    // Practice opened from the Working window saves as Practice does; the drill itself saves nothing.
    PracticeWindow::SetOpenedJournal([options] { return &ProgramJournal(options); });
}

void CreatePracticeWindow(const StartOptions& options)
{
    static PracticeWindow* practice = nullptr;
    Application->CreateForm(practice, [&options](PracticeWindow& form) {
        form.SetJournal(&ProgramJournal(options));
        if (options.practiceAssignment) {
            form.WriteResultsTo(options.assignmentResults, options.assignmentChecksum);
            const std::optional<int> minutes = options.practiceAssignment->timeLimitMinutes;
            form.StartAssignment(*options.practiceAssignment, std::chrono::minutes(minutes.value_or(0)));
            return;
        }
        if (options.seed)
            form.SetSeed(*options.seed);
        form.StartWholeUnit();
    });
}

void CreateClassReviewWindow(const ClassReviewStart& start)
{
    static ClassReviewWindow* review = nullptr;
    Application->CreateForm(review,
                            [&start](ClassReviewWindow& form) { form.ShowFolder(start.folder, start.assignment); });
}

int StartProgram(int argc, char* argv[], const std::function<void()>& beforeRun)
{
    const StartOptions options = ReadCommandLine(argc, argv);
    if (options.assignmentExport)
        return ExportAssignment(argv[0], *options.assignmentExport);
    // The desktop entry's id, by which Wayland shells match the window to the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velmora.Velmora"));
    TApplication application(argc, argv);
    InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    RequireDerivedFormResource = true;
    Application->Initialize();
    if (options.classReview)
        CreateClassReviewWindow(*options.classReview);
    else if (options.practice || options.practiceAssignment)
        CreatePracticeWindow(options);
    else
        CreateDrillWindow(options);
    if (beforeRun)
        beforeRun();
    Application->Run();
    return 0;
}

} // namespace velmora
