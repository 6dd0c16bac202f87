/*
 * Compares the icon that the application sets on its windows with the PNG files in
 * VELMORA_ICON_DIR. Initialize runs once, then one test pins the set of sizes and the other
 * compares the images, a row for each size.
 */
#include "application_test_main.h"
#include "tapplication.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

using namespace velmora;

// The window's icon, stored decoded, against the PNGs it is made from.
class IconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void iconHasTheTitleBarSizes();
    void imagesAreThePngs_data();
    void imagesAreThePngs();
};

void IconTest::initTestCase() { Application->Initialize(); }

void IconTest::iconHasTheTitleBarSizes()
{
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    // The order in which an icon lists its sizes is not promised, so they are sorted before
    // comparing.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

void IconTest::imagesAreThePngs_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 32, 48, 64})
        QTest::addRow("%d", side) << side;
}

void IconTest::imagesAreThePngs()
{
    QFETCH(int, side);

    // A pixmap made from the decoded PNG, as a title bar would have been given it.
    QImageReader reader(QStringLiteral(VELMORA_ICON_DIR "/velmora-%1.png").arg(side), "png");
    const QImage png = reader.read();
    QVERIFY2(!png.isNull(), qPrintable(reader.errorString()));
    // Going through a pixmap gives the PNG the pixel format that the icon's pixmap has too.
    const QImage expected = QPixmap::fromImage(png).toImage();

    const QImage shown = QApplication::windowIcon().pixmap(QSize(side, side)).toImage();
    // An icon can hand back another size than the one asked for.
    QCOMPARE(shown.size(), QSize(side, side));
    QCOMPARE(shown.format(), expected.format());
    QCOMPARE(shown, expected);
}

VELMORA_TEST_MAIN(IconTest)
#include "icon_test.moc"
