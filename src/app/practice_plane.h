#pragma once

#include "argand_plane.h"
#include "practice/plane_figure.h"

namespace velmora {

// Shows a Practice exercise's figure on `plane`, labelled as the Practice window writes and
// says it: each point's and arc's mathematics; the typed answer's name for a typed point and
// for the arrow towards a far-off one; "result" for an answer the figure leaves unlabelled.
void ShowPracticeFigure(ArgandPlane& plane, const practice::PlaneFigure& figure);

} // namespace velmora
