// Where a window stands relative to the window it is centred on and to the work area, checked
// on each axis by its own arithmetic on the rectangles the system reports.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

// Centred: the window's centre is within half a pixel of the other's (the halving may truncate);
// AtLowEdge, AtHighEdge: pushed against the work area's left or top, right or bottom edge.
enum class Stand { Centred, AtLowEdge, AtHighEdge };

inline RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

inline RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

inline void ExpectStandsOnAxis(const char* axis, LONG low, LONG high, LONG onLow, LONG onHigh, LONG workLow,
                               LONG workHigh, Stand stand) {
    SCOPED_TRACE(axis);
    EXPECT_GE(low, workLow) << "outside the work area";
    EXPECT_LE(high, workHigh) << "outside the work area";
    switch (stand) {
    case Stand::Centred:
        EXPECT_LE(std::abs((low + high) - (onLow + onHigh)), 1)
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
