// Writes a class's results with awkward typed answers into a folder, shows their review in the
// Class review window offscreen and exports it, for class_review_export_test.py to read back
// with other programs' readers:
//   class_review_export OUTPUT_DIR
// OUTPUT_DIR gets results/ (the pupils' files), written.json (what each pupil did, as the
// script expects to find it), review.ods, pupils.csv and answers.csv.

#include "class_review_window.h"
#include "practice/assignment_results.h"
#include "tapplication.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::practice;

// Answers a spreadsheet would take for formulas or would fold, and text beyond ASCII.
const std::vector<std::string> kTyped{
    "=1+1",
    "@SUM(A1)",
    "+1",
    "-1-i",
    "a\tb",
    "line\nbreak",
    "  two  blanks ",
    "\"quoted\", 'too'",
    "Ünï √2 ≈ 1.414",
    std::string("nul\0, bell\a, CR\r", 16),
};

// WriteOnly empties a file that is already there, and the folder must exist, since QFile makes
// none. A short write fails just as a file that cannot be opened does.
bool Save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: class_review_export OUTPUT_DIR\n", stderr);
        return 2;
    }
    TApplication application(argc, argv);
    RequireDerivedFormResource = true;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("results"))) {
        std::fputs("class_review_export: cannot make the results folder\n", stderr);
        return 1;
    }
    QJsonArray pupils;
    // One name begins like a formula, so that names are put to the same test as typed answers.
    const std::vector<std::string> names{"Ann", "=Ben", "Cleo"};
    for (std::size_t p = 0; p < names.size(); ++p) {
        AssignmentResults results;
        results.pupil = names[p];
        // The last digit of the minute is the pupil's index: 10:10, 10:11 and 10:12. It makes a
        // valid time for ten pupils at most.
        results.finished = "2027-01-04T10:1" + std::to_string(p) + ":00+01:00";
        results.title = "Week 3";
        results.seed = 7;
        results.assignmentChecksum = Sha256Text("week 3");
        QJsonArray rows;
        for (std::size_t i = 0; i < kTyped.size(); ++i) {
            ResultRow row;
            row.skill = "cartesian.multiply";
            row.level = 2;
            row.exercise = "(1 + " + std::to_string(i) + "i)(2 − i)";
            // Each pupil starts one text further on and wraps round: row 0 holds "=1+1" for Ann,
            // "@SUM(A1)" for =Ben and "+1" for Cleo, and over the ten rows each of them types
            // every text once.
            row.typed = kTyped[(i + p) % kTyped.size()];
            row.read = row.typed;
            // Set by position, not by checking the answer: Ann's rows 0, 3, 6 and 9 are right
            // whatever they hold.
            row.verdict = (i + p) % 3 == 0 ? ResultVerdict::Right : ResultVerdict::Wrong;
            row.hints = static_cast<int>((i + p) % 2);
            // From 2450 ms in Ann's first row to 40450 ms in Cleo's last; the 450 leaves a
            // fraction of a second in each.
            row.millis = static_cast<std::int64_t>(1'000 * (i + 1) * (p + 2) + 450);
            results.rows.push_back(row);
            rows.append(QJsonObject{{"typed", QString::fromStdString(row.typed)},
                                    {"right", row.verdict == ResultVerdict::Right},
                                    {"hints", row.hints},
                                    {"millis", static_cast<qint64>(row.millis)}});
        }
        pupils.append(QJsonObject{{"pupil", QString::fromStdString(results.pupil)}, {"rows", rows}});
        const std::string bytes = WriteResults(results);
        if (!Save(out.filePath(QStringLiteral("results/p%1.velmora-results").arg(p)), QByteArray::fromStdString(bytes)))
            return 1;
    }
    // Kept beside results/, not in it, so that it is not among the files of the folder shown
    // below.
    if (!Save(out.filePath(QStringLiteral("written.json")), QJsonDocument(pupils).toJson()))
        return 1;

    ClassReviewWindow* window = nullptr;
    Application->CreateForm(window);
    window->ShowFolder(out.filePath(QStringLiteral("results")), std::nullopt);
    // The first failure is the one reported: once it is set, the conditional expressions below
    // skip the exports that remain.
    std::optional<SafeFile::Error> failure = window->ExportOds(out.filePath(QStringLiteral("review.ods")));
    failure = failure ? failure : window->ExportCsv(out.filePath(QStringLiteral("pupils.csv")));
    // ExportCsv is told no table, so the tab in front has to change between the two calls.
    // setCurrentWidget wants the tab's page, which is the table's parent.
    window->tcTables->setCurrentWidget(window->tbAnswers->parentWidget());
    failure = failure ? failure : window->ExportCsv(out.filePath(QStringLiteral("answers.csv")));
    if (failure) {
        std::fprintf(stderr, "class_review_export: %s\n", failure->reason.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
