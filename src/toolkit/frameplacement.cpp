/*
 * Places a frame inside an area, each axis on its own.
 */
#include "frameplacement.h"

#include <algorithm>

namespace velmora {

namespace {

int StartInside(int start, int length, int availableStart, int availableLength)
{
    // Without this, clamp's upper bound could fall below its lower one, which is undefined.
    if (length >= availableLength)
        return availableStart;
    // Length 800 at 1500, in 1920 from 0, goes to 1120.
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

} // namespace velmora
