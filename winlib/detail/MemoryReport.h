// The memory message for a failure that ran out of memory before it could be told of otherwise.
#pragma once

namespace winlib::detail {

// Shows "Out of memory." system-modal without allocating; returns the button pressed, or 0 when the
// box could not be shown.
int ReportOutOfMemory() noexcept;

// Inside a handler of any error: whether the error being handled is exhausted memory.
bool HandlingMemoryError() noexcept;

} // namespace winlib::detail
