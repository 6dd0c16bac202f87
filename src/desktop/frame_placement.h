#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora {

// Where a window's frame goes so that it lies inside `available`, a screen's available area:
// its own top-left corner while it fits there, otherwise the corner that moves it the least
// distance that brings it inside. Along a side where the frame is larger than the area, its
// left or top edge goes to the area's, so that the title bar and the controls at the top left
// stay reachable. An area without a pixel in it, which Qt reports for a screen under a negative
// scale factor, has no place for the frame: it keeps its corner. (Moved there, a window comes
// back from X11 at that scale minus one pixel a side, a size Qt 6.4 crashes painting.)
QPoint FramePositionInside(const QRect& frame, const QRect& available);

// Where a companion window's frame of `size` goes beside the frame `beside` of the window it
// accompanies, top edges level: to its right where it fits inside `available`, else to its left
// where it fits there, else on the side with more room; then moved inside `available` as
// FramePositionInside does, over the other window where the screen is too small for both.
QPoint FramePositionBeside(const QRect& beside, const QSize& size, const QRect& available);

} // namespace velmora
