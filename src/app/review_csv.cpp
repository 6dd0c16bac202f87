#include "review_csv.h"

#include <QString>

namespace velmora {

namespace {

QString Field(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString Line(const QStringList& cells)
{
    QStringList fields;
    for (const QString& cell : cells)
        fields << Field(cell);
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

QByteArray ReviewCsv(const QStringList& headings, const QList<QStringList>& rows)
{
    QString text = Line(headings);
    for (const QStringList& row : rows)
        text += Line(row);
    return text.toUtf8();
}

} // namespace velmora
