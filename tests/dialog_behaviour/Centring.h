// Where the minimised dialog's icon is drawn in its client area, checked on each axis by its own
// arithmetic.
#pragma once

#include <gtest/gtest.h>

// An icon of `iconSize` drawn from `origin` on one axis of a client area of `clientSize` stands
// centred: the room before it is the room after it, or a pixel more when the room left over is odd.
// An icon larger than the area hangs out on both sides, and the halving, which truncates toward
// zero, leaves it half a pixel further on: the room before it is then one or two pixels more.
inline void ExpectIconCentredOnAxis(const char* axis, int origin, int iconSize, int clientSize) {
    SCOPED_TRACE(axis);
    const int roomBefore = origin;
    const int roomAfter = clientSize - (origin + iconSize);
    const int leastExcess = iconSize <= clientSize ? 0 : 1;
    EXPECT_GE(roomBefore - roomAfter, leastExcess)
        << "an icon of " << iconSize << " drawn at " << origin << " in " << clientSize << " is not centred";
    EXPECT_LE(roomBefore - roomAfter, leastExcess + 1)
        << "an icon of " << iconSize << " drawn at " << origin << " in " << clientSize << " is not centred";
}
