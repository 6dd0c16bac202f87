#include "scale_factors.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";

// Read as Qt reads it, so that the program and Qt agree on what is a number.
bool IsUsableFactorText(const QString& text)
{
    bool number = false;
    const double factor = text.toDouble(&number);
    return number && IsUsableScaleFactor(factor);
}

void Say(const QString& line) { std::fputs((line + u'\n').toLocal8Bit().constData(), stderr); }

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

const QString kWhy = QStringLiteral(": a scale factor is a number from 0.1 to 10");

} // namespace

bool IsUsableScaleFactor(double factor) { return std::isfinite(factor) && factor >= 0.1 && factor <= 10; }

void IgnoreUnusableScaleFactors(const QString& program)
{
    const QString factor = qEnvironmentVariable(kScaleFactor);
    if (!factor.isEmpty() && !IsUsableFactorText(factor)) {
        Say(program + QStringLiteral(": ignoring ") + QLatin1String(kScaleFactor) + u'=' + Quoted(factor) + kWhy);
        qunsetenv(kScaleFactor);
    }

    // Entries are "factor" for the screens in turn or "name=factor"; Qt skips the ones that are
    // not a positive number, so that the screens after one take the factors one place earlier.
    // Those that are taken out here are skipped alike.
    const QString screens = qEnvironmentVariable(kScreenScaleFactors);
    if (screens.isEmpty())
        return;
    QStringList kept;
    for (const QString& entry : screens.split(u';')) {
        if (entry.isEmpty() || IsUsableFactorText(entry.section(u'=', -1))) {
            kept.append(entry);
            continue;
        }
        Say(program + QStringLiteral(": ignoring ") + Quoted(entry) + QStringLiteral(" in ")
            + QLatin1String(kScreenScaleFactors) + u'=' + Quoted(screens) + kWhy);
    }
    if (kept.size() != screens.count(u';') + 1)
        qputenv(kScreenScaleFactors, kept.join(u';').toLocal8Bit());
}

} // namespace velmora
