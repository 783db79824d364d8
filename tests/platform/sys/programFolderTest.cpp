// The program folder: the executable's folder, or the folder a test put in its place for a scope.
#include "platform/sys/programFolder.h"

#include <gtest/gtest.h>

#include "support/tempDir.h"

namespace {

using zth::test::ScopedProgramFolder;

TEST(ProgramFolder, ScopesPutTheFolderBeforeThemBackSoTheyNest) {
    const std::string executableFolder = zth::sys::programFolder();
    ASSERT_FALSE(executableFolder.empty());
    EXPECT_EQ(executableFolder.back(), '/');
    {
        ScopedProgramFolder outer("/tmp/outer");
        EXPECT_EQ(zth::sys::programFolder(), "/tmp/outer/");
        {
            ScopedProgramFolder inner("/tmp/inner/");
            EXPECT_EQ(zth::sys::programFolder(), "/tmp/inner/");
        }
        EXPECT_EQ(zth::sys::programFolder(), "/tmp/outer/");
    }
    EXPECT_EQ(zth::sys::programFolder(), executableFolder);
}

}  // namespace
