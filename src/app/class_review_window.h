#pragma once

#include "practice/class_review.h"
#include "progress_chart.h"
#include "review_ods.h"
#include "review_table.h"
#include "safe_file.h"
#include "tbutton.h"
#include "tform.h"

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QTabWidget>

#include <optional>
#include <vector>

class QKeyEvent;

namespace velmora {

// The Class review window: one assignment's results across a class, from the results files in
// one folder. Above, the assignment and how many pupils it counts; then four tables in tabs,
// each sortable by any column, numbers as numbers: the pupils (score, time, hints, slips), the
// exercises (how many right of how many), the slips (how many pupils made each) and every
// answer as typed; then a chart of the right answers per exercise (the others above them) and,
// in words, every file
// left out and why. Export to CSV writes the table shown, Export to spreadsheet all four as
// the sheets of one OpenDocument spreadsheet. Escape, Close or the title bar close it.
class ClassReviewWindow : public TForm {
    Q_OBJECT

public:
    ClassReviewWindow();
    static void LoadStoredLayout(ClassReviewWindow& form);

    // Every file of `folder` whose name ends in ".velmora-results", as found, in name order;
    // one that cannot be read, or is too large to be results, without its bytes.
    static std::vector<practice::ResultsFile> ReadFolder(const QString& folder);

    // Shows the review of the results in `folder`: of `chosen`, or of the assignment that has
    // most files there (practice::ReviewClass).
    void ShowFolder(const QString& folder, const std::optional<practice::AssignmentKey>& chosen);
    void ShowReview(const practice::ClassReview& review, const QString& folder);

    // The four tables as they are sorted now, the numbers with their values.
    QList<Sheet> Sheets() const;
    // Writes the table shown as CSV, or all of them as an OpenDocument spreadsheet, to `path`,
    // whole or not at all (WriteFileSafely): nothing, or why the file was not written.
    std::optional<SafeFile::Error> ExportCsv(const QString& path) const;
    std::optional<SafeFile::Error> ExportOds(const QString& path) const;

    QLabel* laSummary = nullptr;
    QLabel* laCounts = nullptr;
    QTabWidget* tcTables = nullptr;
    ReviewTable* tbPupils = nullptr;
    ReviewTable* tbExercises = nullptr;
    ReviewTable* tbSlips = nullptr;
    ReviewTable* tbAnswers = nullptr;
    ProgressChart* chRight = nullptr;
    QListWidget* lsSetAside = nullptr;
    TButton* btCsv = nullptr;
    TButton* btOds = nullptr;
    TButton* btClose = nullptr;

public slots:
    // Ask for a file with a file dialog and export there, a name without a suffix taking the
    // kind's; nothing is written unless the user names one, and a file that cannot be written
    // is left as it was and the user told why.
    void btCsvClick();
    void btOdsClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Export(const QString& caption, const QString& name, const QString& filter, const QString& suffix,
                std::optional<SafeFile::Error> (ClassReviewWindow::*write)(const QString&) const);
    QList<ReviewTable*> Tables() const;

    QString title_;
};

} // namespace velmora
