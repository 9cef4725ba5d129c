// Which implementation of Windows runs the tests. A test holds Windows' behaviour as its expectation
// and names each place where Wine's differs.
#pragma once

namespace platform {

// True under Wine, which exports wine_get_version from ntdll; Windows has no such entry.
bool IsWine();

// Prints "Wine: NOTE" on a line of its own when running under Wine, so that the output says which
// expectation a test held; returns IsWine().
bool UnderWine(const char* note);

} // namespace platform
