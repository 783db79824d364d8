// The list of dropped files that another program hands over as "text/uri-list", and the kept
// fuzz inputs of its reader.
#include "platform/win/uriList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/keptInputs.h"
#include "fuzz/uriListTargets.h"

namespace zth::win::test {
namespace {

TEST(UriList, GivesTheLocalPathsInOrder) {
    const std::string list =
        "# dropped from a file manager\r\n"
        "file:///home/designer/%E4%B8%BB%E9%A2%98/icon%201.png\r\n"
        "file://localhost/tmp/a.zth\r\n"
        "file://otherhost/tmp/remote.png\r\n"
        "http://example.invalid/b.png\r\n"
        "not a uri\r\n"
        "\r\n"
        "file:///tmp/last.jpg";
    const std::vector<std::wstring> expected = {L"/home/designer/主题/icon 1.png", L"/tmp/a.zth", L"/tmp/last.jpg"};
    EXPECT_EQ(PathsFromUriList(list), expected);
    EXPECT_TRUE(PathsFromUriList("").empty());
    EXPECT_TRUE(PathsFromUriList("file:relative/path\n").empty());
}

// The URI reader stops at a NUL, so a line holding one would name a file other than the one it
// spells out: such a line is left out. NULs at the end of a line are padding and stay allowed.
TEST(UriList, ALineWithANulInsideIsLeftOut) {
    const std::string list("file:///tmp/a.png\0/../other.png\nfile:///tmp/b.jpg\0\0\n", 52);
    EXPECT_EQ(PathsFromUriList(list), std::vector<std::wstring>{L"/tmp/b.jpg"});
}

TEST(UriList, KeptFuzzInputsKeepTheirInvariants) {
    const std::vector<fuzz::KeptInput> inputs = fuzz::keptInputs("uriList");
    ASSERT_FALSE(inputs.empty());
    for (const fuzz::KeptInput& input : inputs)
        EXPECT_TRUE(fuzz::runUriListInput(fuzz::dataOf(input), input.bytes.size())) << input.name;
}

}  // namespace
}  // namespace zth::win::test
