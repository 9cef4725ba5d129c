// Which implementation of Windows the tests run on, for the tests that meet a real difference.
#pragma once

namespace process {

// Wine announces itself through an export of its ntdll that Windows does not have.
bool RunsUnderWine();

} // namespace process
