/*
 * Fits a frame into an area one axis at a time; the placement beside a window picks a side, then
 * goes through the same fit.
 */
#include "frame_placement.h"

#include <algorithm>

namespace velmora {

namespace {

int StartInside(int start, int length, int availableStart, int availableLength)
{
    // Has to come first: std::clamp needs an upper bound no lower than its lower one.
    if (length >= availableLength)
        return availableStart;
    return std::clamp(start, availableStart, availableStart + availableLength - length);
}

} // namespace

QPoint FramePositionInside(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame.topLeft();
    return {StartInside(frame.x(), frame.width(), available.x(), available.width()),
            StartInside(frame.y(), frame.height(), available.y(), available.height())};
}

QPoint FramePositionBeside(const QRect& beside, const QSize& size, const QRect& available)
{
    // QRect::right() is the last column inside, hence the 1.
    const int right = beside.right() + 1;
    const int left = beside.left() - size.width();
    const int roomRight = available.right() + 1 - right;
    const int roomLeft = beside.left() - available.left();
    // A width of 300 with 200 free right and 250 left goes left; equal room too small stays right.
    int x = right;
    if (roomRight < size.width() && (roomLeft >= size.width() || roomLeft > roomRight))
        x = left;
    return FramePositionInside(QRect(QPoint(x, beside.top()), size), available);
}

} // namespace velmora
