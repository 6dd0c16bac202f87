#include "argand_plane.h"
#include "contrast.h"
#include "practice/practice_families.h"
#include "practice/practice_skill.h"
#include "practice_plane.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace velmora;
using namespace velmora::practice;

namespace {

const PracticeSkill& Skill(const char* id) { return *FindPracticeSkill(id); }

// A dark Fusion palette as desktops ship it: light text on dark grounds.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The labels as the Practice window gives them.
void Show(ArgandPlane& plane, const PlaneFigure& figure) { ShowPracticeFigure(plane, figure); }

PracticeExercise Generated(const char* id, int level, unsigned seed)
{
    std::mt19937 random(seed);
    return Skill(id).Generate(level, random);
}

bool Near(const QColor& pixel, const QColor& wanted)
{
    return std::abs(pixel.red() - wanted.red()) <= 48 && std::abs(pixel.green() - wanted.green()) <= 48
        && std::abs(pixel.blue() - wanted.blue()) <= 48;
}

// Whether a pixel within `reach` of `at` has the colour `wanted`: a line of 1.5 pixels falls
// between pixels, antialiased.
bool PaintedNear(const QImage& image, QPointF at, const QColor& wanted, int reach = 1)
{
    const QPoint centre = at.toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint pixel = centre + QPoint(dx, dy);
            if (image.rect().contains(pixel) && Near(image.pixelColor(pixel), wanted))
                return true;
        }
    return false;
}

QPointF OnArc(const ArgandPlane& plane, const PlaneArc& arc, double along)
{
    const double angle = arc.from + (arc.to - arc.from) * along;
    return plane.PositionOf({arc.radius * std::cos(angle), arc.radius * std::sin(angle)});
}

} // namespace

class ArgandPlaneTest : public QObject {
    Q_OBJECT

private slots:
    void marksLieWhereTheNumbersSay_data();
    void marksLieWhereTheNumbersSay();
    void farOffAnswerIsAnArrowAtTheEdge_data();
    void farOffAnswerIsAnArrowAtTheEdge();
    void labelsKeepApart_data();
    void labelsKeepApart();
    void darkPaletteKeepsTheFigureReadable();
    void descriptionSaysEveryMark();
    void growsWithTheFont();
};

void ArgandPlaneTest::marksLieWhereTheNumbersSay_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("level");
    QTest::addColumn<std::vector<ExactComplex>>("given");

    // The cube roots of 8: a triangle on the circle of radius 2, one vertex on the real axis.
    QTest::newRow("cube roots of 8") << "polar.roots" << 1 << std::vector<ExactComplex>{{8, 0}, {3, 0}};
    // Fourth roots of -16: a square turned by π/4, no vertex on an axis.
    QTest::newRow("fourth roots of -16") << "polar.roots" << 2 << std::vector<ExactComplex>{{-16, 0}, {4, 0}};
    // (1+i)⁴ = -4: the argument π/4 as an arc, the power far out on the negative real axis.
    QTest::newRow("power of 1+i") << "polar.power" << 2 << std::vector<ExactComplex>{{1, 1}, {4, 0}};
}

void ArgandPlaneTest::marksLieWhereTheNumbersSay()
{
    QFETCH(QString, skill);
    QFETCH(int, level);
    QFETCH(std::vector<ExactComplex>, given);
    const QByteArray id = skill.toLatin1();
    const PracticeExercise exercise = Skill(id.constData()).Build(level, given);
    const PlaneFigure figure = exercise.skill->Plane(exercise);

    ArgandPlane plane;
    plane.resize(300, 300);
    Show(plane, figure);
    QCOMPARE(plane.Reach(), figure.extent);
    const QImage image = plane.grab().toImage();
    const QColor highlight = plane.palette().color(QPalette::Highlight);
    const QColor ink = plane.palette().color(QPalette::Text);

    for (const practice::PlanePoint& point : figure.points) {
        const QPointF at = plane.PositionOf(point.at);
        if (point.role == PlaneRole::Answer)
            QVERIFY2(PaintedNear(image, at, highlight, 0), qPrintable(QString::fromStdString(TextOf(point.label))));
        else
            QVERIFY(PaintedNear(image, at + QPointF(4, 0), ink));
    }
    for (const PlanePolygon& polygon : figure.polygons)
        for (std::size_t k = 0; k < polygon.vertices.size(); ++k) {
            const Complex& from = polygon.vertices[k];
            const Complex& to = polygon.vertices[(k + 1) % polygon.vertices.size()];
            const Complex third{from.re + (to.re - from.re) / 3.0, from.im + (to.im - from.im) / 3.0};
            QVERIFY(PaintedNear(image, plane.PositionOf(third), highlight));
        }
    for (const PlaneArc& arc : figure.arcs) {
        const QColor color = arc.role == PlaneRole::Answer ? highlight : ink;
        QVERIFY(PaintedNear(image, OnArc(plane, arc, 0.25), color));
        QVERIFY(PaintedNear(image, OnArc(plane, arc, 0.75), color));
    }
    for (const PlaneCircle& circle : figure.circles) {
        // A dashed circle: some of the pixels around it carry its colour.
        int painted = 0;
        for (int step = 0; step < 72; ++step) {
            const double angle = step * std::numbers::pi / 36.0;
            painted += PaintedNear(image,
                                   plane.PositionOf({circle.radius * std::cos(angle), circle.radius * std::sin(angle)}),
                                   circle.role == PlaneRole::Answer ? highlight : ink);
        }
        QVERIFY2(painted > 12, qPrintable(QString::number(painted)));
    }
}

void ArgandPlaneTest::farOffAnswerIsAnArrowAtTheEdge_data()
{
    QTest::addColumn<Complex>("typed");

    // Ten times out along the real axis, as a slip of a factor of ten gives.
    QTest::newRow("east") << Complex{0x1.f4p+8, 0x1p+2};
    // Up and to the left, the direction no mark of the exercise lies in.
    QTest::newRow("north-west") << Complex{-0x1.9p+6, 0x1.9p+6};
    // Straight down, along the imaginary axis.
    QTest::newRow("south") << Complex{0.0, -0x1.388p+13};
}

void ArgandPlaneTest::farOffAnswerIsAnArrowAtTheEdge()
{
    QFETCH(Complex, typed);
    const PracticeExercise exercise = Skill("cartesian.multiply").Build(1, {{2, 1}, {1, -1}});
    const PlaneFigure figure = exercise.skill->Plane(exercise);
    ArgandPlane plane;
    plane.resize(300, 300);
    Show(plane, WithTypedAnswer(figure, typed));

    // The exercise keeps its scale; the answer is an arrow on the edge, pointing its way.
    QCOMPARE(plane.Reach(), figure.extent);
    QCOMPARE(plane.Beyond().size(), 1);
    const QPointF origin = plane.PositionOf({0.0, 0.0});
    const QPointF tip = plane.ArrowTips().front();
    QVERIFY(std::fabs(std::atan2(origin.y() - tip.y(), tip.x() - origin.x()) - std::atan2(typed.im, typed.re)) < 1e-9);
    const QRectF area(plane.PositionOf({-figure.extent, figure.extent}),
                      plane.PositionOf({figure.extent, -figure.extent}));
    QVERIFY(std::fabs(tip.x() - area.left()) < 1 || std::fabs(tip.x() - area.right()) < 1
            || std::fabs(tip.y() - area.top()) < 1 || std::fabs(tip.y() - area.bottom()) < 1);
    const QImage image = plane.grab().toImage();
    const QColor ink = plane.palette().color(QPalette::Text);
    const QPointF inwards = (origin - tip) / std::hypot(origin.x() - tip.x(), origin.y() - tip.y());
    QVERIFY(PaintedNear(image, tip, ink));
    QVERIFY(PaintedNear(image, tip + inwards * 10.0, ink));
}

void ArgandPlaneTest::labelsKeepApart_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("points");

    for (const int points : {9, 16}) {
        const QByteArray font = QByteArray::number(points) + " pt";
        // A product: both factors and the result, their segments and the turning arc.
        QTest::addRow("polar product, %s", font.constData()) << "polar.multiply" << 2 << 3u << points;
        // The sixth roots: six labels close together round a small circle.
        QTest::addRow("roots, %s", font.constData()) << "polar.roots" << 3 << 5u << points;
        // A power: the base's arc and the power's, labelled with their angles.
        QTest::addRow("power, %s", font.constData()) << "polar.power" << 2 << 7u << points;
        // The argument, its arc labelled with the angle.
        QTest::addRow("argument, %s", font.constData()) << "polar.argument" << 2 << 11u << points;
        // A Cartesian product: the factors and the product as points.
        QTest::addRow("cartesian product, %s", font.constData()) << "cartesian.multiply" << 2 << 13u << points;
    }
}

void ArgandPlaneTest::labelsKeepApart()
{
    QFETCH(QString, skill);
    QFETCH(int, level);
    QFETCH(unsigned, seed);
    QFETCH(int, points);
    const QByteArray id = skill.toLatin1();
    QVERIFY(FindPracticeSkill(id.constData()));
    const PracticeExercise exercise = Generated(id.constData(), level, seed);
    ArgandPlane plane;
    QFont font = plane.font();
    font.setPointSize(points);
    plane.setFont(font);
    // Twenty lines of the font a side, as the Practice window gives it: at its smallest a long
    // label such as 1/2 − (√3/2)i has no room clear of the axes.
    const int side = 20 * QFontMetrics(font).height();
    plane.resize(side, side);
    Show(plane, exercise.skill->Plane(exercise));

    const QList<QRectF> labels = plane.LabelBoxes();
    for (qsizetype at = 0; at < labels.size(); ++at) {
        if (labels[at].width() == 0)
            continue;
        QVERIFY(plane.rect().contains(labels[at].toRect()));
        QVERIFY2(!labels[at].intersects(plane.RealAxis()), qPrintable(QString::number(at)));
        QVERIFY2(!labels[at].intersects(plane.ImaginaryAxis()), qPrintable(QString::number(at)));
        for (qsizetype other = at + 1; other < labels.size(); ++other)
            QVERIFY2(!labels[at].intersects(labels[other]), qPrintable(QStringLiteral("%1 %2").arg(at).arg(other)));
    }
}

void ArgandPlaneTest::darkPaletteKeepsTheFigureReadable()
{
    const PracticeExercise exercise = Skill("polar.roots").Build(1, {{8, 0}, {3, 0}});
    const PlaneFigure figure = exercise.skill->Plane(exercise);
    ArgandPlane plane;
    plane.setPalette(DarkPalette());
    plane.resize(300, 300);
    Show(plane, figure);
    const QImage image = plane.grab().toImage();
    const QColor base = DarkPalette().color(QPalette::Base);
    QCOMPARE(image.pixelColor(2, 2), base);

    // The roots' marks and the triangle through them, and the axes, stand out from the base.
    for (const practice::PlanePoint& point : figure.points)
        if (point.role == PlaneRole::Answer)
            QVERIFY(ContrastRatio(image.pixelColor(plane.PositionOf(point.at).toPoint()), base) >= 3.0);
    const PlanePolygon& triangle = figure.polygons.front();
    const Complex& a = triangle.vertices[1];
    const Complex& b = triangle.vertices[2];
    double strongest = 1.0;
    const QPointF onEdge = plane.PositionOf({(a.re + b.re) / 2.0, (a.im + b.im) / 2.0});
    for (int dx = -1; dx <= 1; ++dx)
        strongest = std::max(strongest, ContrastRatio(image.pixelColor(onEdge.toPoint() + QPoint(dx, 0)), base));
    QVERIFY(strongest >= 3.0);
    const QPointF onAxis = plane.PositionOf({-figure.extent / 3.0, 0.0});
    QVERIFY(ContrastRatio(image.pixelColor(onAxis.toPoint()), base) >= 4.5);

    // A highlight too close to the base gives way to the text colour for the figure's lines.
    QPalette faint = DarkPalette();
    faint.setColor(QPalette::Highlight, QColor(0x3a, 0x3a, 0x3a));
    plane.setPalette(faint);
    const QImage faintImage = plane.grab().toImage();
    QVERIFY(PaintedNear(faintImage, onEdge, Qt::white));
}

void ArgandPlaneTest::descriptionSaysEveryMark()
{
    const PracticeExercise exercise = Skill("polar.roots").Build(1, {{8, 0}, {3, 0}});
    ArgandPlane plane;
    Show(plane, exercise.skill->Plane(exercise));
    const QString said = plane.accessibleDescription();
    // Each root at three decimals, in words, the polygon with its vertices, the circles; no signs.
    for (const char* words :
         {"z 2 is minus 1 plus 1 point 7 3 2 i, real part minus 1, imaginary part 1 point 7 3 2.",
          "z 3 is minus 1 minus 1 point 7 3 2 i",
          "A polygon of 3 vertices, 2, minus 1 plus 1 point 7 3 2 i, minus 1 minus 1 point 7 3 2 i.",
          "A circle about the origin of radius 2.", "The unit circle."})
        QVERIFY2(said.contains(QLatin1String(words)), qPrintable(said));
    for (const QChar sign : {QChar('+'), QChar('-'), QChar(0x2212), QChar(':')})
        QVERIFY2(!said.contains(sign), qPrintable(said));

    const PracticeExercise power = Skill("polar.power").Build(2, {{1, 1}, {4, 0}});
    Show(plane, power.skill->Plane(power));
    QVERIFY2(plane.accessibleDescription().contains(QLatin1String("result is minus 4, real part minus 4")),
             qPrintable(plane.accessibleDescription()));
    QVERIFY2(plane.accessibleDescription().contains(QLatin1String("An arc of pi over 4 from 0 to 45 degrees")),
             qPrintable(plane.accessibleDescription()));
    QVERIFY2(plane.accessibleDescription().contains(QLatin1String("from 0 to 45 degrees")),
             qPrintable(plane.accessibleDescription()));
}

void ArgandPlaneTest::growsWithTheFont()
{
    ArgandPlane plane;
    const QSize small = plane.sizeHint();
    QFont font = plane.font();
    font.setPointSize(font.pointSize() * 2);
    plane.setFont(font);
    QVERIFY(plane.sizeHint().width() > small.width() * 3 / 2);

    // The plot grows with the widget: the same point lies twice as far out on a twice larger plane.
    const PracticeExercise exercise = Skill("polar.roots").Build(1, {{8, 0}, {3, 0}});
    Show(plane, exercise.skill->Plane(exercise));
    plane.resize(300, 300);
    const qreal near = plane.PositionOf({2.0, 0.0}).x() - plane.PositionOf({0.0, 0.0}).x();
    plane.resize(600, 600);
    const qreal far = plane.PositionOf({2.0, 0.0}).x() - plane.PositionOf({0.0, 0.0}).x();
    QVERIFY(far > near * 1.8);
}

QTEST_MAIN(ArgandPlaneTest)
#include "argand_plane_test.moc"
