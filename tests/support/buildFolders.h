// Where the tests and benchmarks find the source tree, the program folder the build fills and the
// fake phone bridge. The build sets them in one translation unit only: every other one compiles
// the same in any clone, so a compiler cache filled by one clone serves the next.
#pragma once

#include <string>

namespace zth::test {

// The source tree's root, without a trailing '/'.
const std::string& SourceFolder();
// The build's program folder (bin/: the skin, the theme templates, the tools), without a trailing '/'.
const std::string& ProgramFolder();
// The stand-in for tools/adb that the phone tests copy into their program folder.
const std::string& FakeAdbProgram();

}  // namespace zth::test
