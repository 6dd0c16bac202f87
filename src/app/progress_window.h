#pragma once

#include "progress/period_tally.h"
#include "progress_chart.h"
#include "safe_file.h"
#include "tbutton.h"
#include "tform.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>

#include <optional>
#include <vector>

class QEvent;
class QKeyEvent;

namespace velmora {

class PracticeJournal;

// The pupil's progress in Practice, from the journal: for all skills together or one skill,
// the answers right and wrong over the last 14 days or the last 12 weeks as a chart, and the
// same numbers in a table with the skill's best level at each period's end; the summary in
// words under the chart, which is also the chart's and the table's description for a screen
// reader; and the mastery of every skill and level begun, brought up to date whenever the window
// becomes active after Practice has saved more answers. Export writes the profile's whole
// journal as CSV; Delete, after a confirmation whose default is Cancel, deletes it. Escape
// closes the window.
class ProgressWindow : public TForm {
    Q_OBJECT

public:
    static constexpr int kDays = 14;
    static constexpr int kWeeks = 12;

    // The window of `journal`, made on the first call as a window of its own that `owner`
    // keeps, shown up to date, in front and active, with the keyboard on the chart.
    static ProgressWindow* Open(PracticeJournal& journal, QWidget& owner);

    ProgressWindow(PracticeJournal& journal, QWidget* owner);

    // Shows the journal's progress as it is now.
    void Refresh();
    // The profile's whole journal as CSV at `path`: nothing, or why not.
    std::optional<SafeFile::Error> ExportTo(const QString& path);
    // The summary in words of what the chart shows.
    QString Summary() const { return laSummary->text(); }

    QComboBox* cbSkill = nullptr;
    QRadioButton* rbDays = nullptr;
    QRadioButton* rbWeeks = nullptr;
    ProgressChart* chProgress = nullptr;
    QLabel* laSummary = nullptr;
    QTableWidget* tbPeriods = nullptr;
    QTableWidget* tbLevels = nullptr;
    TButton* btExport = nullptr;
    TButton* btDelete = nullptr;
    TButton* btClose = nullptr;

signals:
    // The journal was deleted: every level is not started again.
    void JournalDeleted();

public slots:
    void btExportClick();
    void btDeleteClick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillSkills();
    void ShowPeriods();
    void ShowLevels();
    // The tallies of the skill chosen, or of all skills, by `period`.
    std::vector<progress::PeriodTally> Chosen(progress::Period period);

    PracticeJournal& journal_;
    // Every skill's tallies by day and by week, each worked out when first shown.
    const std::vector<progress::PeriodTally>& Tallies(progress::Period period);
    std::optional<std::vector<progress::PeriodTally>> daily_;
    std::optional<std::vector<progress::PeriodTally>> weekly_;
    // How many attempts the window shows, so that it knows when Practice has saved more.
    std::size_t shownAttempts_ = 0;
};

} // namespace velmora
