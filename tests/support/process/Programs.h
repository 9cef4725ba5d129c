// This test program's own file, and the program under test that its command line names.
#pragma once

#include <filesystem>
#include <string>

namespace process {

std::filesystem::path ThisProgram();

// This program's file name without its extension, the name message boxes of this process carry.
std::wstring ThisProgramName();

// The first argument of this test program that is not a test option; empty when there is none.
std::filesystem::path ProgramUnderTest();

} // namespace process
