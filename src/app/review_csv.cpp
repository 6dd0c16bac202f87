/*
 * Builds the review's CSV in memory: ReviewCsv passes the headings and then each row to Line,
 * which turns the cells into fields and joins them, and the finished text is encoded once at the
 * end. The headings go through the same defusing and quoting as the rows.
 */
#include "review_csv.h"

#include <QString>

namespace velmora {

namespace {

QString Field(QString text, CsvFormulas formulas)
{
    // Defusing comes before the test for quotes, so that the apostrophe lands inside them: =A1,B1
    // becomes '=A1,B1 and is written "'=A1,B1".
    if (formulas == CsvFormulas::Defused)
        text = CsvTextField(text);
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString Line(const QStringList& cells, CsvFormulas formulas)
{
    QStringList fields;
    for (const QString& cell : cells)
        fields << Field(cell, formulas);
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString CsvTextField(const QString& text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QByteArray ReviewCsv(const QStringList& headings, const QList<QStringList>& rows, CsvFormulas formulas)
{
    QString text = Line(headings, formulas);
    for (const QStringList& row : rows)
        text += Line(row, formulas);
    return text.toUtf8();
}

} // namespace velmora
