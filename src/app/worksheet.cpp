/*
 * Turns an assignment and its exercises into a printable sheet, first as HTML and then, if wanted,
 * as PDF bytes held in memory. The HTML is built by appending to one string, in two passes over
 * the same exercise list: questions with answer lines, then the key with answers and working. The
 * PDF path calls the HTML path and prints its result through a rich-text document. No state is
 * kept between calls.
 */
#include "worksheet.h"

#include "decimal_text.h"
#include "practice/expression.h"
#include "practice_text.h"

#include <QBuffer>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace velmora {

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// Takes a zero-based index, so 0 gives "1." and 11 gives "12.".
QString Numbered(std::size_t index) { return DecimalText(static_cast<std::int64_t>(index + 1)) + u'.'; }

// Returns markup whose text parts are already escaped, so callers insert it as it is; escaping it
// again would print the italic tags as text. The exercise's skill is dereferenced unchecked and
// must be set.
QString QuestionText(const practice::PracticeExercise& exercise)
{
    QString text = Escaped(PracticeText::SkillName(exercise.skill->Id())) + QStringLiteral(": ")
        + Escaped(QString::fromStdString(exercise.text));
    if (const QString asks = PracticeText::AsksText(exercise.asks); !asks.isEmpty())
        text += QStringLiteral(" <i>") + Escaped(asks) + QStringLiteral("</i>");
    return text;
}

} // namespace

Paper PaperOfLocale()
{
    // Asks the system's locale, not the application's default one, so the language chosen for the
    // texts has no say. The British imperial system is a separate value and gets A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QString Worksheet::Html(const practice::Assignment& assignment,
                        const std::vector<practice::PracticeExercise>& exercises)
{
    const QString title = Escaped(QString::fromStdString(assignment.title));
    QString html = QStringLiteral("<html><body><h1>") + title + QStringLiteral("</h1>");
    // Tests whether a limit is present, not its size: a limit of 0 would still be printed.
    if (assignment.timeLimitMinutes)
        //: %1 is the number of minutes the assignment allows.
        html += QStringLiteral("<p>")
            + Escaped(tr("Time limit in minutes: %1").arg(DecimalText(*assignment.timeLimitMinutes)))
            + QStringLiteral("</p>");
    //: Followed by a line where the pupil writes their name.
    html += QStringLiteral("<p>") + Escaped(tr("Name:")) + QStringLiteral(" ____________________________</p>");
    html += QStringLiteral("<p>")
        + Escaped(tr("Write each answer exactly, such as 3/4 or 2√2, or to three decimals. "
                     "Separate two answers with a semicolon."))
        + QStringLiteral("</p><h2>") + Escaped(tr("Exercises")) + QStringLiteral("</h2><table cellpadding=\"6\">");
    for (std::size_t i = 0; i < exercises.size(); ++i)
        html += QStringLiteral("<tr><td>") + Numbered(i) + QStringLiteral("</td><td>") + QuestionText(exercises[i])
            + QStringLiteral("<br/><br/>") + QStringLiteral("________________________________________</td></tr>");
    html += QStringLiteral("</table>");

    //: The heading of the worksheet's last pages; %1 is the assignment's title.
    html += QStringLiteral("<h1 style=\"page-break-before: always\">") + Escaped(tr("Answer key: %1").arg(title))
        + QStringLiteral("</h1>");
    // Same list, same order and same numbering as the question table, so the key's "3." answers
    // question 3.
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const practice::PracticeExercise& exercise = exercises[i];
        html += QStringLiteral("<h3>") + Numbered(i) + u' ' + QuestionText(exercise)
            + QStringLiteral("</h3><p><b>")
            //: Before the exact answer(s) of one exercise in the answer key.
            + Escaped(tr("Answer:")) + QStringLiteral("</b> ") + Escaped(PracticeText::AnswersText(exercise))
            + QStringLiteral("</p><p>");
        const QStringList lines = PracticeText::WorkingLines(exercise.Working());
        // Each line is escaped on its own, before the break is added, so that the break stays
        // markup.
        for (const QString& line : lines)
            html += Escaped(line) + QStringLiteral("<br/>");
        html += QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

QByteArray Worksheet::Pdf(const practice::Assignment& assignment,
                          const std::vector<practice::PracticeExercise>& exercises, Paper paper)
{
    QByteArray bytes;
    {
        // The buffer writes into bytes through a pointer. The inner scope destroys the document,
        // the writer and the buffer, in that order, before bytes is returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Document metadata is plain text, so the title goes in unescaped.
        writer.setTitle(QString::fromStdString(assignment.title));
        writer.setCreator(QStringLiteral("Velmora"));
        // No margins of the page's own: printing adds the document's 2 cm on every side.
        writer.setPageLayout(QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                                         QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        document.setHtml(Html(assignment, exercises));
        // The document has no page size set, so print lays it out to the writer's page and splits
        // it into pages.
        document.print(&writer);
    }
    return bytes;
}

} // namespace velmora
