/*
 * Hands out the paths the build defines as macros, each kept in its function's own string.
 */
#include "support/buildFolders.h"

namespace zth::test {

const std::string& SourceFolder() {
    // Made at the first call, so static initialisers elsewhere can use it.
    static const std::string folder = ZTH_SOURCE_DIR;
    return folder;
}

const std::string& ProgramFolder() {
    static const std::string folder = ZTH_PROGRAM_DIR;
    return folder;
}

const std::string& FakeAdbProgram() {
    static const std::string program = ZTH_FAKE_ADB;
    return program;
}

}  // namespace zth::test
