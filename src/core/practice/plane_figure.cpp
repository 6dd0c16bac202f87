/*
 * Sizes the plane's square axes to an exercise's own marks, then places a typed answer against
 * that fixed extent.
 */
#include "plane_figure.h"

#include <cmath>

namespace velmora::practice {

double FittedExtent(std::span<const Complex> points, std::span<const double> radii)
{
    double largest = 0.0;
    for (const Complex& point : points)
        largest = std::fmax(largest, std::fmax(std::fabs(point.re), std::fabs(point.im)));
    for (const double radius : radii)
        largest = std::fmax(largest, radius);
    const double needed = largest * 1.1;
    double extent = 1.0;
    // Multiplying by 2, 2.5 and 2 in turn walks 1, 2, 5, 10, 20; a largest part of 5 needs 5.5 and
    // so gets 10.
    for (int step = 0; extent < needed; ++step)
        extent *= step % 3 == 1 ? 2.5 : 2.0;
    return extent;
}

PlaneFigure WithTypedAnswer(PlaneFigure figure, const Complex& typed)
{
    if (std::fabs(typed.re) <= figure.extent && std::fabs(typed.im) <= figure.extent)
        figure.points.push_back({typed, PlaneRole::Typed, {}});
    else
        figure.edgeArrow = PlaneEdgeArrow{std::atan2(typed.im, typed.re), typed};
    return figure;
}

} // namespace velmora::practice
