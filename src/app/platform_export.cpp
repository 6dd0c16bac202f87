/*
 * Writes an assignment's exercises as question bank text, either as Moodle XML or as GIFT. Both
 * writers take title, question, instructions and numbers from the same helpers, so the two formats
 * ask the same things in the same words. They part where an answer is more than one real number:
 * MoodleXml puts blanks into one cloze question, while Gift writes a question for each part. Each
 * format has its own escaping, applied once, when a text is put into its place.
 */
#include "platform_export.h"

#include "decimal_text.h"
#include "practice/platform_answers.h"
#include "practice_text.h"
#include "worksheet.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace velmora {

namespace {

using practice::PlatformAnswer;
using practice::PracticeExercise;

QString Title(const practice::Assignment& assignment) { return QString::fromStdString(assignment.title); }

// Moodle splits a category's path at "/", and reads "//" as one "/" of a name.
QString CategoryPath(const practice::Assignment& assignment)
{
    // A title "A/B" becomes "$course$/Velmora/A//B", which stays one category below the second
    // level instead of opening a third.
    return QStringLiteral("$course$/Velmora/") + Title(assignment).replace(u'/', QStringLiteral("//"));
}

QString QuestionName(const practice::Assignment& assignment, std::size_t index)
{
    // The index counts from 0 and the name from 1, so the first exercise of "Week 2" is named
    // "Week 2 1".
    return Title(assignment) + u' ' + DecimalText(static_cast<std::int64_t>(index + 1));
}

QString Question(const PracticeExercise& exercise)
{
    return PracticeText::SkillName(exercise.skill->Id()) + QStringLiteral(": ") + QString::fromStdString(exercise.text);
}

QString Instructions(const PracticeExercise& exercise)
{
    QString text = PlatformExport::tr("Give each number to three decimals.");
    // With a single answer there is no order to explain. The order stated here must stay the one
    // in which PlatformAnswers returns the values, as blanks and part names are numbered by it.
    if (exercise.answers.size() > 1)
        text += u' '
            + PlatformExport::tr("Give the answers in order: the least real part first; for equal real parts, the "
                                 "least imaginary part first.");
    return text;
}

// A blank of a cloze question.
QString Blank(double value)
{
    // The leading 1 is the blank's weight and "=" marks the value as right. The text holds no
    // character that HTML would need escaped, so ClozeText can insert it after escaping.
    return QStringLiteral("{1:NUMERICAL:=") + PlatformExport::NumberText(value) + u':'
        + PlatformExport::NumberText(practice::kPlatformTolerance) + u'}';
}

// Gives the question text for both kinds of Moodle question. For one real number it stops after
// the instructions, because MoodleXml then writes value and tolerance as elements of their own.
QString ClozeText(const PracticeExercise& exercise)
{
    QString text = QStringLiteral("<p>") + Question(exercise).toHtmlEscaped() + QStringLiteral("</p><p>")
        + Instructions(exercise).toHtmlEscaped() + QStringLiteral("</p>");
    if (practice::AsksForOneReal(exercise))
        return text;
    const std::vector<PlatformAnswer> answers = practice::PlatformAnswers(exercise);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Translated with markers for the blanks, as a blank's braces are no text to translate.
        const QString re = QStringLiteral("@RE@");
        // The markers contain nothing that toHtmlEscaped changes, so they are still found
        // afterwards and replaced by the blanks.
        const QString im = QStringLiteral("@IM@");
        QString blanks = answers.size() == 1
            //: %1 and %2 are the blanks where the parts are typed.
            ? PlatformExport::tr("Real part %1, imaginary part %2").arg(re, im)
            //: %1 numbers the answer; %2 and %3 are the blanks where its parts are typed.
            : PlatformExport::tr("Answer %1: real part %2, imaginary part %3")
                  .arg(DecimalText(static_cast<std::int64_t>(i + 1)), re, im);
        // Escaping comes first: it covers the translated words, and the blanks then go in exactly
        // as Moodle must read them.
        blanks = blanks.toHtmlEscaped().replace(re, Blank(answers[i].re)).replace(im, Blank(answers[i].im));
        text += QStringLiteral("<p>") + blanks + QStringLiteral("</p>");
    }
    return text;
}

// The name of one part of one answer, for a question that asks for that part alone.
QString PartName(std::size_t index, std::size_t count, bool imaginary)
{
    const QString number = DecimalText(static_cast<std::int64_t>(index + 1));
    if (count == 1)
        return imaginary ? PlatformExport::tr("imaginary part") : PlatformExport::tr("real part");
    //: %1 numbers the answer of an exercise that has two.
    return imaginary ? PlatformExport::tr("answer %1, imaginary part").arg(number)
                     : PlatformExport::tr("answer %1, real part").arg(number);
}

// Builds the general feedback, the answer first and then the working, one line after another. The
// label is translated in Worksheet's context, so it reads as on the worksheet.
QString FeedbackHtml(const PracticeExercise& exercise)
{
    QString html = QStringLiteral("<p>") + Worksheet::tr("Answer:").toHtmlEscaped() + u' '
        + PracticeText::AnswersText(exercise).toHtmlEscaped() + QStringLiteral("</p><p>");
    for (const QString& line : PracticeText::WorkingLines(exercise.Working()))
        html += line.toHtmlEscaped() + QStringLiteral("<br/>");
    return html + QStringLiteral("</p>");
}

// Writes the element with a nested text element, the shape Moodle expects for names, categories
// and question texts. HTML goes into a CDATA section so that its tags stay as they are; plain text
// is escaped by the writer.
void WriteText(QXmlStreamWriter& xml, const QString& element, const QString& text, bool html)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    if (html)
        xml.writeCDATA(text);
    else
        xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

// GIFT's own characters, which stand for themselves only after a backslash.
QString GiftEscaped(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        // The backslash is in the list itself, so one in the text is doubled. "a=1" becomes
        // "a\=1".
        if (QStringView(u"~=#{}:\\").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// Only name and text are escaped; the colons and braces around them are GIFT's own syntax. The "#"
// makes the question numerical, and the blank line at the end separates it from the next one.
QString GiftQuestion(const QString& name, const QString& text, double value)
{
    return QStringLiteral("::") + GiftEscaped(name) + QStringLiteral(":: ") + GiftEscaped(text) + QStringLiteral(" {#")
        + PlatformExport::NumberText(value) + u':' + PlatformExport::NumberText(practice::kPlatformTolerance)
        + QStringLiteral("}\n\n");
}

} // namespace

QString PlatformExport::NumberText(double value)
{
    char text[40];
    // Adding 0.0 turns a negative zero into a positive one, so that "-0" is never written. Fixed
    // format without a precision gives the shortest digits that read back as the same value: 2.5
    // gives "2.5", not "2.500".
    const auto [end, error] = std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::fixed);
    // A value too long for the buffer gives an empty text, not a cut number.
    return error == std::errc() ? QString::fromLatin1(text, end - text) : QString();
}

QByteArray PlatformExport::MoodleXml(const practice::Assignment& assignment,
                                     const std::vector<PracticeExercise>& exercises)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    // Moodle files the questions under the category that stands before them, so this entry has to
    // come first.
    WriteText(xml, QStringLiteral("category"), CategoryPath(assignment), false);
    xml.writeEndElement();

    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const PracticeExercise& exercise = exercises[i];
        const bool numerical = practice::AsksForOneReal(exercise);
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), numerical ? QStringLiteral("numerical") : QStringLiteral("cloze"));
        WriteText(xml, QStringLiteral("name"), QuestionName(assignment, i), false);
        WriteText(xml, QStringLiteral("questiontext"), ClozeText(exercise), true);
        WriteText(xml, QStringLiteral("generalfeedback"), FeedbackHtml(exercise), true);
        xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
        if (numerical) {
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            // AsksForOneReal holds here, so the first answer's real part is the whole answer and
            // no imaginary part is lost.
            xml.writeTextElement(QStringLiteral("text"), NumberText(practice::PlatformAnswers(exercise).front().re));
            xml.writeTextElement(QStringLiteral("tolerance"), NumberText(practice::kPlatformTolerance));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray PlatformExport::Gift(const practice::Assignment& assignment, const std::vector<PracticeExercise>& exercises)
{
    // The first line is a GIFT comment, which keeps the seed with the questions. The category line
    // must come before the questions that belong in it.
    QString text = QStringLiteral("// Velmora: ") + Title(assignment) + QStringLiteral(", seed ")
        + DecimalText(assignment.seed) + QStringLiteral("\n$CATEGORY: ") + CategoryPath(assignment)
        + QStringLiteral("\n\n");
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const PracticeExercise& exercise = exercises[i];
        const QString name = QuestionName(assignment, i);
        const QString question = Question(exercise) + u' ' + Instructions(exercise);
        const std::vector<PlatformAnswer> answers = practice::PlatformAnswers(exercise);
        if (practice::AsksForOneReal(exercise)) {
            text += GiftQuestion(name, question, answers.front().re);
            continue;
        }
        // An exercise with two answers becomes four questions: real and imaginary part of the
        // first, then of the second. The part stands in the name, to tell the four apart, and in
        // the question, to say which number is wanted.
        for (std::size_t a = 0; a < answers.size(); ++a) {
            for (const bool imaginary : {false, true}) {
                const QString part = PartName(a, answers.size(), imaginary);
                text += GiftQuestion(name + QStringLiteral(", ") + part, question + QStringLiteral(" (") + part + u')',
                                     imaginary ? answers[a].im : answers[a].re);
            }
        }
    }
    return text.toUtf8();
}

} // namespace velmora
