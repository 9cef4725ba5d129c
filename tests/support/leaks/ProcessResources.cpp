/*
 * Takes the figures that a leak check can compare before and after some work: GUI object counts
 * and committed private memory. The counts come from the system when it reports any, and otherwise
 * from trying handle values one by one. Memory is summed by walking the address space region by
 * region.
 */
#include "ProcessResources.h"

#include <windows.h>

namespace leaks {

namespace {

// Wine takes a handle's table index alone for its full value, so every live object can be found by
// trying each index.
constexpr ULONG_PTR kHandleIndexLimit = 0x10000;

unsigned long ScanGdiObjects() {
    unsigned long count = 0;
    for (ULONG_PTR index = 1; index < kHandleIndexLimit; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0)
            ++count;
    }
    return count;
}

unsigned long ScanUserObjects() {
    const DWORD self = GetCurrentProcessId();
    unsigned long count = 0;
    for (ULONG_PTR index = 2; index < kHandleIndexLimit; index += 2) {
        const auto window = reinterpret_cast<HWND>(index);
        DWORD owner = 0;
        if (IsWindow(window)) {
            // IsWindow also accepts windows of other processes, so the owner's process id decides
            // whether this one counts.
            if (GetWindowThreadProcessId(window, &owner) != 0 && owner == self)
                ++count;
        } else if (IsMenu(reinterpret_cast<HMENU>(index))) {
            ++count;
        }
    }
    return count;
}

} // namespace

GuiObjects CountGuiObjects() {
    GuiObjects objects;
    objects.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    objects.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // The scans replace both counts or neither, so the two figures come from the same method.
    objects.counted = objects.user != 0 || objects.gdi != 0;
    if (!objects.counted) {
        objects.user = ScanUserObjects();
        objects.gdi = ScanGdiObjects();
    }
    return objects;
}

std::size_t PrivateBytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    ULONG_PTR at = 0;
    // VirtualQuery returns 0 once the address lies beyond the process's range, which ends the
    // walk.
    while (VirtualQuery(reinterpret_cast<LPCVOID>(at), &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        const ULONG_PTR next = reinterpret_cast<ULONG_PTR>(region.BaseAddress) + region.RegionSize;
        // An address sum that wraps round would otherwise start the walk again from the bottom.
        if (next <= at)
            break;
        at = next;
    }
    return total;
}

} // namespace leaks
