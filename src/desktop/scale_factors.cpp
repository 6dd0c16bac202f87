#include "scale_factors.h"

#include "decimal_text.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cmath>

namespace velmora {

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char kFontDpi[] = "QT_FONT_DPI";
constexpr int kFewestDotsPerInch = 24;
constexpr int kMostDotsPerInch = 480;

// Read as Qt reads it, so that the program and Qt agree on what is a number; 0 for none.
double FactorOf(const QString& text)
{
    bool number = false;
    const double factor = text.toDouble(&number);
    return number ? factor : 0;
}

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

const QString kWhy = QStringLiteral(": a scale factor is a number from 0.1 to 10");

} // namespace

bool IsUsableScaleFactor(double factor) { return std::isfinite(factor) && factor >= 0.1 && factor <= 10; }

QStringList IgnoreUnusableScaleFactors(const QString& program)
{
    QStringList lines;
    QString factor = qEnvironmentVariable(kScaleFactor);
    if (!factor.isEmpty() && !IsUsableScaleFactor(FactorOf(factor))) {
        lines << program + QStringLiteral(": ignoring ") + QLatin1String(kScaleFactor) + u'=' + Quoted(factor) + kWhy;
        qunsetenv(kScaleFactor);
        factor.clear();
    }
    // Qt shows a screen at the product of both factors.
    const double common = factor.isEmpty() ? 1 : FactorOf(factor);
    const QString times = factor.isEmpty()
        ? QString()
        : QStringLiteral(" times ") + QLatin1String(kScaleFactor) + u'=' + Quoted(factor);

    // Entries are "factor" for the screens in turn or "name=factor"; Qt skips the ones that are
    // not a positive number, so that the screens after one take the factors one place earlier.
    // Those that are taken out here are skipped alike.
    const QString screens = qEnvironmentVariable(kScreenScaleFactors);
    if (screens.isEmpty())
        return lines;
    QStringList kept;
    for (const QString& entry : screens.split(u';')) {
        if (entry.isEmpty()) {
            kept.append(entry);
            continue;
        }
        const double own = FactorOf(entry.section(u'=', -1));
        if (IsUsableScaleFactor(own) && IsUsableScaleFactor(common * own)) {
            kept.append(entry);
            continue;
        }
        lines << program + QStringLiteral(": ignoring ") + Quoted(entry) + QStringLiteral(" in ")
                + QLatin1String(kScreenScaleFactors) + u'=' + Quoted(screens)
                + (IsUsableScaleFactor(own) ? times : QString()) + kWhy;
    }
    if (kept.size() != screens.count(u';') + 1)
        qputenv(kScreenScaleFactors, kept.join(u';').toLocal8Bit());
    return lines;
}

QStringList IgnoreUnusableFontDpi(const QString& program)
{
    if (qEnvironmentVariableIsEmpty(kFontDpi))
        return {};
    // Read as Qt reads it; Qt passes over 0 and what is not a number, but says nothing.
    bool number = false;
    const int dotsPerInch = qEnvironmentVariableIntValue(kFontDpi, &number);
    if (number && dotsPerInch >= kFewestDotsPerInch && dotsPerInch <= kMostDotsPerInch)
        return {};
    const QString line = program + QStringLiteral(": ignoring ") + QLatin1String(kFontDpi) + u'='
        + Quoted(qEnvironmentVariable(kFontDpi))
        + QStringLiteral(": a font resolution is a whole number of dots per inch from ")
        + DecimalText(kFewestDotsPerInch) + QStringLiteral(" to ") + DecimalText(kMostDotsPerInch);
    qunsetenv(kFontDpi);
    return {line};
}

} // namespace velmora
