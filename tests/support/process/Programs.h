// This test program's own file and those of loaded modules, the files beside it, and the program
// under test that its command line names.
#pragma once

#include <filesystem>
#include <string>

#include <windows.h>

namespace process {

// The file a loaded module came from; null: this program's. Written apart from the class library's
// own, which the tests check, and which the programs that do not link the class library lack.
std::filesystem::path ModulePath(HMODULE module);
std::filesystem::path ThisProgram();

// This program's file name without its extension, the name message boxes of this process carry.
std::wstring ThisProgramName();

// A file that the build puts beside this test program, found there at run time.
std::filesystem::path BesideThisProgram(const std::filesystem::path& name);

// The first argument of this test program that is not a test option, taken relative to this
// program's folder; empty when there is none.
std::filesystem::path ProgramUnderTest();

} // namespace process
