#include "assignment_text.h"

#include "decimal_text.h"

#include <QCryptographicHash>
#include <QFile>

namespace velmora {

namespace {

using practice::AssignmentProblem;

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Why(const practice::AssignmentError& error)
{
    const QString value = Utf8(error.value);
    switch (error.problem) {
    case AssignmentProblem::NotUtf8:
        return AssignmentText::tr("the line is not UTF-8 text");
    case AssignmentProblem::NotFieldAndValue:
        //: %1 is the line as written. "field = value" shows the form, and stays as it is.
        return AssignmentText::tr("'%1' is not of the form field = value").arg(value);
    case AssignmentProblem::UnknownField:
        //: The field names stay in English: they are what the file holds.
        return AssignmentText::tr("no such field; the fields are format, title, seed, skills, exercises, "
                                  "time-limit, feedback and results");
    case AssignmentProblem::RepeatedField:
        return AssignmentText::tr("the field is given twice");
    case AssignmentProblem::MissingField:
        return AssignmentText::tr("the field is missing");
    case AssignmentProblem::UnknownFormat:
        //: %1 is the format as written, %2 the one this version reads.
        return AssignmentText::tr("format %1 is not known; this version of Velmora reads format %2")
            .arg(value, DecimalText(error.highest));
    case AssignmentProblem::NotWholeNumber:
        //: %1 is the value as written, %2 and %3 the least and the greatest allowed.
        return AssignmentText::tr("'%1' is not a whole number from %2 to %3")
            .arg(value, DecimalText(error.lowest), DecimalText(error.highest));
    case AssignmentProblem::EmptyTitle:
        return AssignmentText::tr("the title is empty");
    case AssignmentProblem::NotSkillAndLevel:
        //: %1 is the item as written; "cartesian.modulus:2" is an example and stays as it is.
        return AssignmentText::tr("'%1' is not a skill and its level, such as cartesian.modulus:2").arg(value);
    case AssignmentProblem::UnknownSkill:
        //: %1 is the skill's id as written.
        return AssignmentText::tr("no skill is called '%1'").arg(value);
    case AssignmentProblem::LevelOutOfRange:
        //: %1 is the level as written, %2 the skill's id, %3 and %4 its least and greatest level.
        return AssignmentText::tr("level %1 does not exist for skill %2, which has levels %3 to %4")
            .arg(value, Utf8(error.skill), DecimalText(error.lowest), DecimalText(error.highest));
    case AssignmentProblem::RepeatedSkill:
        //: %1 is the skill's id.
        return AssignmentText::tr("skill %1 is named twice").arg(value);
    case AssignmentProblem::UnknownFeedback:
        //: %1 is the value as written; "each" and "end" are what the file holds, and stay as they are.
        return AssignmentText::tr("'%1' is neither each nor end").arg(value);
    case AssignmentProblem::EmptyResults:
        return AssignmentText::tr("the results folder is empty");
    }
    return {};
}

} // namespace

QString AssignmentText::ErrorLine(const QString& name, const practice::AssignmentError& error)
{
    QString line = name + u':';
    if (error.line > 0)
        line += DecimalText(error.line) + u':';
    if (!error.field.empty())
        line += QStringLiteral(" '") + Utf8(error.field) + QStringLiteral("':");
    return line + u' ' + Why(error);
}

std::optional<practice::Assignment> AssignmentText::Load(const QString& path, QString& error, std::string* checksum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is the system's reason, such as "No such file or directory".
        error = path + QStringLiteral(": ") + tr("cannot read the file: %1").arg(file.errorString());
        return std::nullopt;
    }
    // An assignment is a few lines; reading no more than this keeps a wrong name, such as a
    // device that never ends or a film, from holding the program up.
    constexpr qint64 kLargestAssignment = 1024 * 1024;
    const QByteArray bytes = file.read(kLargestAssignment + 1);
    if (bytes.size() > kLargestAssignment) {
        error = path + QStringLiteral(": ") + tr("the file holds more than 1 MiB, far more than an assignment");
        return std::nullopt;
    }
    const practice::AssignmentReading reading = practice::ReadAssignment(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (reading.error) {
        error = ErrorLine(path, *reading.error);
        return std::nullopt;
    }
    if (checksum)
        *checksum = "sha256:" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    return reading.assignment;
}

} // namespace velmora
