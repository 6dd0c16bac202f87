// Draws the README's pictures of the complex plane as Practice shows it: the plane of a De Moivre
// power, (1 + i)³ with both arguments as arcs and the unit circle, or of the cube roots of 8i, the
// triangle of the roots on their circle. The exercises are built from fixed numbers, so every run
// draws the same picture; offscreen is enough, the plane is drawn on its own:
//   QT_QPA_PLATFORM=offscreen plane_screenshot power docs/plane-de-moivre.png
//   QT_QPA_PLATFORM=offscreen plane_screenshot roots docs/plane-cube-roots.png

#include "argand_plane.h"
#include "practice/practice_families.h"
#include "practice/practice_skill.h"
#include "practice_plane.h"

#include <QApplication>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    using namespace velmora;
    using namespace velmora::practice;
    const bool power = argc == 3 && std::strcmp(argv[1], "power") == 0;
    const bool roots = argc == 3 && std::strcmp(argv[1], "roots") == 0;
    if (!power && !roots) {
        std::fputs("usage: plane_screenshot power|roots OUTPUT.png\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const PracticeSkill& skill = *FindPracticeSkill(power ? "polar.power" : "polar.roots");
    const PracticeExercise exercise = power ? skill.Build(2, {{1, 1}, {3, 0}}) : skill.Build(3, {{0, 8}, {3, 0}});
    ArgandPlane plane;
    plane.resize(360, 360);
    ShowPracticeFigure(plane, skill.Plane(exercise));
    if (!plane.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
