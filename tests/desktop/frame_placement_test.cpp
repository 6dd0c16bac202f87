/*
 * Checks where a window frame is put on a screen, using plain rectangles and no real window.
 * FramePositionInside gets a frame and the available area and returns the top left corner after
 * the smallest move that brings the frame inside. FramePositionBeside gets a neighbouring
 * rectangle and a size, picks a side and keeps the result inside the area.
 */
#include "frame_placement.h"

#include <QTest>

using namespace velmora;

class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: each _data slot fills a table, and its partner runs once
    // per row. The column names and types there must match the QFETCH lines.
    void frameMovesTheLeastDistanceInside_data();
    void frameMovesTheLeastDistanceInside();
    void framePlacedBesideInsideTheScreen_data();
    void framePlacedBesideInsideTheScreen();
};

void FramePlacementTest::frameMovesTheLeastDistanceInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    const QRect laptop(0, 0, 1280, 800);
    // 1280 x 800 at twice the scale, with a panel of 16 along the top.
    const QRect scaled(0, 16, 640, 384);
    QTest::newRow("fits: stays") << QRect(238, 149, 582, 297) << laptop << QPoint(238, 149);
    QTest::newRow("fits exactly at the far corner") << QRect(698, 503, 582, 297) << laptop << QPoint(698, 503);
    // The area ends at x 640 and at y 16 + 384 = 400, so the corner goes to 640 - 582 = 58 and 400
    // - 297 = 103.
    QTest::newRow("out at the right and bottom: in at both") << QRect(238, 149, 582, 297) << scaled << QPoint(58, 103);
    QTest::newRow("out at the bottom only: up") << QRect(20, 149, 582, 297) << scaled << QPoint(20, 103);
    QTest::newRow("above the panel: down") << QRect(20, 0, 582, 297) << scaled << QPoint(20, 16);
    QTest::newRow("left of the screen: right") << QRect(-40, 20, 582, 297) << scaled << QPoint(0, 20);
    // Lining up the right edges would give 640 - 700 = -60, so the left edge wins and x is 0.
    QTest::newRow("wider than the area: left edge to its left") << QRect(238, 20, 700, 297) << scaled << QPoint(0, 20);
    QTest::newRow("larger than the area: top left corner") << QRect(238, 149, 700, 500) << scaled << QPoint(0, 16);
    QTest::newRow("exactly as large: top left corner") << QRect(5, 5, 640, 384) << scaled << QPoint(0, 16);
    // A second screen left of the primary one.
    QTest::newRow("on a screen at negative x")
        << QRect(-300, 149, 582, 297) << QRect(-1024, 0, 1024, 768) << QPoint(-582, 149);
    // What Qt makes of a 1024 x 768 screen at the scale -1, and at the scale 0.
    QTest::newRow("inside-out area: stays")
        << QRect(238, 149, 582, 297) << QRect(0, 0, -1024, -768) << QPoint(238, 149);
    // An area without a positive size offers nothing to fit into, so the frame keeps its position.
    QTest::newRow("empty area: stays") << QRect(238, 149, 582, 297) << QRect(0, 0, 0, 0) << QPoint(238, 149);
}

void FramePlacementTest::frameMovesTheLeastDistanceInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);

    QCOMPARE(FramePositionInside(frame, available), position);
}

void FramePlacementTest::framePlacedBesideInsideTheScreen_data()
{
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    const QRect wide(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1280, 800);
    // The neighbour ends at 238 + 592 = 830, and that is the new x; the top edges line up at 149.
    QTest::newRow("room on the right") << QRect(238, 149, 592, 327) << QSize(450, 670) << wide << QPoint(830, 149);
    QTest::newRow("room on the left only")
        << QRect(1000, 100, 592, 327) << QSize(450, 600) << laptop << QPoint(550, 100);
    QTest::newRow("room on the right, up to stay inside")
        << QRect(238, 149, 592, 327) << QSize(450, 670) << laptop << QPoint(830, 130);
    // Neither side holds it: the side with more room, then inside, over the drill window.
    QTest::newRow("no room either side") << QRect(300, 149, 592, 327) << QSize(450, 600) << laptop << QPoint(830, 149);
    QTest::newRow("taller than the screen: top")
        << QRect(10, 149, 592, 327) << QSize(450, 900) << laptop << QPoint(602, 0);
}

void FramePlacementTest::framePlacedBesideInsideTheScreen()
{
    QFETCH(QRect, beside);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);

    QCOMPARE(FramePositionBeside(beside, size, available), position);
}

// The functions under test only compute with geometry values, so no application object is created.
QTEST_APPLESS_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
