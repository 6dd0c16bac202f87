#pragma once

#include <QPoint>
#include <QRect>

namespace velmora {

// Where a window's frame goes so that it lies inside `available`, a screen's available area:
// its own top-left corner while it fits there, otherwise the corner that moves it the least
// distance that brings it inside. Along a side where the frame is larger than the area, its
// left or top edge goes to the area's, so that the title bar and the controls at the top left
// stay reachable.
QPoint FramePositionInside(const QRect& frame, const QRect& available);

} // namespace velmora
