/*
 * Turns a figure's mathematics into pairs of texts, one to write and one to say, and hands them to
 * the plane with the figure. The labels stand in the order of the figure's points and arcs, one
 * for each. The two fixed names are looked up among the working window's translations, so both
 * windows use the same words.
 */
#include "practice_plane.h"

#include "practice/expression.h"
#include "practice_text.h"

#include <QCoreApplication>

namespace velmora {

void ShowPracticeFigure(ArgandPlane& plane, const practice::PlaneFigure& figure)
{
    const QString typed = QCoreApplication::translate("velmora::WorkingWindow", "your answer");
    const QString result = QCoreApplication::translate("velmora::WorkingWindow", "result");
    const auto label = [](const practice::Expr& expr) {
        return PlaneLabel{QString::fromStdString(TextOf(expr)), PracticeText::Words(SpokenOf(expr))};
    };
    // A point the figure leaves without mathematics is named by its role, as the Working window names it.
    QList<PlaneLabel> points;
    for (const practice::PlanePoint& point : figure.points)
        points << (point.role == practice::PlaneRole::Typed ? PlaneLabel{typed, typed}
                       : point.label == practice::Expr{} && point.role == practice::PlaneRole::Answer
                       ? PlaneLabel{result, result}
                       : label(point.label));
    // The arrow is no point of the figure, so its label is an extra one and comes last.
    if (figure.edgeArrow)
        points << PlaneLabel{typed, typed};
    QList<PlaneLabel> arcs;
    for (const practice::PlaneArc& arc : figure.arcs)
        arcs << label(arc.label);
    plane.SetFigure(figure, points, arcs);
}

} // namespace velmora
