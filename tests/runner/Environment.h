// The environment the runner gives its test programs: its own without GoogleTest's variables, which
// would shard, filter or repeat the tests of every program whatever its line of the list says.
#pragma once

#include <string>
#include <vector>

namespace runner {

struct ProgramEnvironment {
    std::wstring block;                // for CreateProcessW with CREATE_UNICODE_ENVIRONMENT
    std::vector<std::wstring> removed; // the names of the variables left out
};

ProgramEnvironment WithoutGoogleTestVariables();

} // namespace runner
