#pragma once

// What the complex plane shows for an exercise, as data the window draws the same way for
// every family: points, segments from the origin, arcs for arguments, circles about the
// origin, polygons, and an arrow at the edge for a typed answer too far off to show.

#include "complex.h"
#include "expression.h"

#include <optional>
#include <span>
#include <vector>

namespace velmora::practice {

// Whose a mark is: the window gives each role its colour in either palette.
enum class PlaneRole { Given, Answer, Typed };

struct PlanePoint {
    Complex at;
    PlaneRole role = PlaneRole::Given;
    Expr label;
};

struct PlaneSegment {
    Complex from;
    Complex to;
    PlaneRole role = PlaneRole::Given;
};

// An arc about the origin at `radius` from the angle `from` to `to` (radians), counter-
// clockwise where to > from; `label` is the angle it shows.
struct PlaneArc {
    double radius = 1.0;
    double from = 0.0;
    double to = 0.0;
    PlaneRole role = PlaneRole::Given;
    Expr label;
};

// A circle about the origin; radius 1 is the unit circle.
struct PlaneCircle {
    double radius = 1.0;
    PlaneRole role = PlaneRole::Given;
};

struct PlanePolygon {
    std::vector<Complex> vertices; // in order around it
    PlaneRole role = PlaneRole::Answer;
};

// A typed answer beyond the axes: drawn at the edge, pointing at `direction` (radians).
struct PlaneEdgeArrow {
    double direction = 0.0;
    Complex towards;
};

struct PlaneFigure {
    // Both axes run from −extent to extent: fitted to the exercise's own marks only.
    double extent = 1.0;
    std::vector<PlanePoint> points;
    std::vector<PlaneSegment> segments;
    std::vector<PlaneArc> arcs;
    std::vector<PlaneCircle> circles;
    std::vector<PlanePolygon> polygons;
    std::optional<PlaneEdgeArrow> edgeArrow;
};

// The smallest of 1, 2, 5, 10, 20, 50, ... that leaves a tenth of a margin around every
// part of every point and every circle's radius.
double FittedExtent(std::span<const Complex> points, std::span<const double> radii = {});

// The figure with a typed answer: a Typed point within the extent, else the edge arrow.
// The extent stays as it was, so a far-off answer never squeezes the exercise's marks.
PlaneFigure WithTypedAnswer(PlaneFigure figure, const Complex& typed);

} // namespace velmora::practice
