/*
 * Puts Qt's scaling variables into the environment at and just beyond the accepted bounds, calls
 * the functions that drop unusable values, and compares both the lines they return and the
 * variables they leave. Each table is filled by a slot ending in _data, and QTest runs the slot of
 * the same name once for each row. The environment belongs to the whole process, so cleanup() has
 * to clear it between rows.
 */
#include "scale_factors.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace velmora;

using Value = std::optional<QString>; // a variable's value, or nothing when it is not set

// QTest stores table cells by meta type, so the optional has to be known to Qt before it can serve
// as a column.
Q_DECLARE_METATYPE(Value)

namespace {

constexpr char kScale[] = "QT_SCALE_FACTOR";
constexpr char kScreens[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char kDpi[] = "QT_FONT_DPI";

// An empty string leaves the variable set but empty; only std::nullopt removes it.
void Set(const char* variable, const Value& value)
{
    if (value)
        qputenv(variable, value->toLocal8Bit());
    else
        qunsetenv(variable);
}

Value Get(const char* variable)
{
    // Asked first so that a variable set to nothing comes back as Value("") and not as unset; some
    // rows expect exactly that difference.
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    return qEnvironmentVariable(variable);
}

const QString kWhy = QStringLiteral(": a scale factor is a number from 0.1 to 10");
const QString kDpiWhy = QStringLiteral(": a font resolution is a whole number of dots per inch from 24 to 480");

} // namespace

class ScaleFactorsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void boundsAreUsable();
    void unusableScaleIsTakenOut_data();
    void unusableScaleIsTakenOut();
    void unusableFontDpiIsTakenOut_data();
    void unusableFontDpiIsTakenOut();
};

void ScaleFactorsTest::cleanup()
{
    // Clearing here rather than at the end of each test matters because a failing QCOMPARE returns
    // from the test at once.
    for (const char* variable : {kScale, kScreens, kDpi})
        qunsetenv(variable);
}

void ScaleFactorsTest::boundsAreUsable()
{
    QVERIFY(IsUsableScaleFactor(0.1));
    QVERIFY(IsUsableScaleFactor(10));
    // nextafter gives the neighbouring double, so these two lines pin both bounds as inclusive
    // with no gap.
    QVERIFY(!IsUsableScaleFactor(std::nextafter(0.1, 0.0)));
    QVERIFY(!IsUsableScaleFactor(std::nextafter(10.0, 11.0)));
}

void ScaleFactorsTest::unusableScaleIsTakenOut_data()
{
    // Names and types must match the QFETCH calls, and each row streams its cells in this order.
    QTest::addColumn<Value>("scale");
    QTest::addColumn<Value>("screens");
    QTest::addColumn<Value>("scaleAfter");
    QTest::addColumn<Value>("screensAfter");
    QTest::addColumn<QStringList>("lines");

    const Value unset;
    const QString common = QStringLiteral("velmora: ignoring QT_SCALE_FACTOR=");
    // The bounds as a user writes them, and the nearest values beyond.
    QTest::newRow("0.0999") << Value("0.0999") << unset << unset << unset << QStringList{common + "\"0.0999\"" + kWhy};
    QTest::newRow("0.1") << Value("0.1") << unset << Value("0.1") << unset << QStringList();
    QTest::newRow("10") << Value("10") << unset << Value("10") << unset << QStringList();
    QTest::newRow("10.0001") << Value("10.0001") << unset << unset << unset
                             << QStringList{common + "\"10.0001\"" + kWhy};
    // Dropping the only screen factor leaves the variable set but empty, whereas a dropped
    // QT_SCALE_FACTOR is unset.
    QTest::newRow("a screen's 10.0001")
        << unset << Value("10.0001") << unset << Value("")
        << QStringList{"velmora: ignoring \"10.0001\" in QT_SCREEN_SCALE_FACTORS=\"10.0001\"" + kWhy};
    // Qt shows a screen at QT_SCALE_FACTOR times its own factor: the bounds hold for the product.
    QTest::newRow("product 10") << Value("2") << Value("5") << Value("2") << Value("5") << QStringList();
    // 5.0001 alone would fit, but 2 × 5.0001 = 10.0002; the screen's factor goes and the overall
    // one stays.
    QTest::newRow("product beyond 10")
        << Value("2") << Value("5.0001") << Value("2") << Value("")
        << QStringList{"velmora: ignoring \"5.0001\" in QT_SCREEN_SCALE_FACTORS=\"5.0001\" times QT_SCALE_FACTOR=\"2\""
                       + kWhy};
    // Halving is exact in binary, so 0.5 × 0.2 is the very double 0.1 and meets the bound.
    QTest::newRow("product 0.1") << Value("0.5") << Value("0.2") << Value("0.5") << Value("0.2") << QStringList();
    QTest::newRow("product below 0.1")
        << Value("0.5") << Value("0.1999") << Value("0.5") << Value("")
        << QStringList{
               "velmora: ignoring \"0.1999\" in QT_SCREEN_SCALE_FACTORS=\"0.1999\" times QT_SCALE_FACTOR=\"0.5\""
               + kWhy};
    // Only the named screen beyond goes; the other keeps its factor.
    QTest::newRow("named screens")
        << Value("4") << Value("HDMI-1=3;DP-1=2") << Value("4") << Value("DP-1=2")
        << QStringList{"velmora: ignoring \"HDMI-1=3\" in QT_SCREEN_SCALE_FACTORS=\"HDMI-1=3;DP-1=2\" times "
                       "QT_SCALE_FACTOR=\"4\""
                       + kWhy};
    // A QT_SCALE_FACTOR taken out multiplies nothing.
    QTest::newRow("scale taken out, screen kept")
        << Value("150") << Value("5") << unset << Value("5") << QStringList{common + "\"150\"" + kWhy};
}

void ScaleFactorsTest::unusableScaleIsTakenOut()
{
    QFETCH(Value, scale);
    QFETCH(Value, screens);
    QFETCH(Value, scaleAfter);
    QFETCH(Value, screensAfter);
    QFETCH(QStringList, lines);

    Set(kScale, scale);
    Set(kScreens, screens);
    // Must run before the two Get calls, as it edits the environment they read.
    QCOMPARE(IgnoreUnusableScaleFactors(QStringLiteral("velmora")), lines);
    QCOMPARE(Get(kScale), scaleAfter);
    QCOMPARE(Get(kScreens), screensAfter);
}

void ScaleFactorsTest::unusableFontDpiIsTakenOut_data()
{
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<bool>("kept");

    // The bounds and the nearest values beyond, then the values that broke the window.
    QTest::newRow("1") << "1" << false;
    QTest::newRow("23") << "23" << false;
    QTest::newRow("24") << "24" << true;
    QTest::newRow("480") << "480" << true;
    QTest::newRow("481") << "481" << false;
    QTest::newRow("1000") << "1000" << false;
    // Qt reads the value in C's bases, so 0x60 is 96; it passes over 0 and words silently.
    QTest::newRow("hexadecimal 96") << "0x60" << true;
    QTest::newRow("0") << "0" << false;
    // Reading only the leading digits would give 96, which is in range; the trailing letters make
    // the whole value unusable.
    QTest::newRow("not a number") << "96dpi" << false;
    QTest::newRow("a fraction") << "96.5" << false;
}

void ScaleFactorsTest::unusableFontDpiIsTakenOut()
{
    QFETCH(QString, dpi);
    QFETCH(bool, kept);

    Set(kDpi, dpi);
    const QStringList lines = IgnoreUnusableFontDpi(QStringLiteral("velmora"));
    QCOMPARE(lines, kept ? QStringList() : QStringList{"velmora: ignoring QT_FONT_DPI=\"" + dpi + '"' + kDpiWhy});
    // A dropped resolution is expected to be unset, not empty.
    QCOMPARE(Get(kDpi), kept ? Value(dpi) : Value());
}

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(ScaleFactorsTest)
#include "scale_factors_test.moc"
