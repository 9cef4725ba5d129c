// Where a window stands relative to the window it is centred on and to the work area, checked
// on each axis by its own arithmetic on the rectangles the system reports.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

namespace harness {

// Centred: the window's centre is within half a pixel of the other's (the halving may truncate);
// AtLowEdge, AtHighEdge: pushed against the work area's left or top, right or bottom edge.
enum class Stand { Centred, AtLowEdge, AtHighEdge };

inline bool IsCentredOnAxis(LONG low, LONG high, LONG onLow, LONG onHigh) {
    return std::abs((low + high) - (onLow + onHigh)) <= 1;
}

inline bool IsCentredOn(const RECT& window, const RECT& centredOn) {
    return IsCentredOnAxis(window.left, window.right, centredOn.left, centredOn.right) &&
           IsCentredOnAxis(window.top, window.bottom, centredOn.top, centredOn.bottom);
}

inline void ExpectStandsOnAxis(const char* axis, LONG low, LONG high, LONG onLow, LONG onHigh, LONG workLow,
                               LONG workHigh, Stand stand) {
    SCOPED_TRACE(axis);
    EXPECT_GE(low, workLow) << "outside the work area";
    EXPECT_LE(high, workHigh) << "outside the work area";
    switch (stand) {
    case Stand::Centred:
        EXPECT_TRUE(IsCentredOnAxis(low, high, onLow, onHigh))
            << "not centred: " << low << ".." << high << " on " << onLow << ".." << onHigh;
        break;
    case Stand::AtLowEdge:
        EXPECT_EQ(low, workLow);
        break;
    case Stand::AtHighEdge:
        EXPECT_EQ(high, workHigh);
        break;
    }
}

inline void ExpectStands(const RECT& window, const RECT& centredOn, const RECT& work, Stand horizontal,
                         Stand vertical) {
    ExpectStandsOnAxis("horizontal", window.left, window.right, centredOn.left, centredOn.right, work.left,
                       work.right, horizontal);
    ExpectStandsOnAxis("vertical", window.top, window.bottom, centredOn.top, centredOn.bottom, work.top,
                       work.bottom, vertical);
}

} // namespace harness
