// A new pendant's name made unique among the names of the layout's pendants.
#include "lockscreen/pendants/pendantNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockscreen/shared/lockScreenFixture.h"
#include "platform/sys/utf.h"

namespace zth::test {
namespace {

class PendantNamesTest : public LockScreenTest {
protected:
    // A layout with one still pendant of each name.
    void openNames(const std::vector<std::string>& names) {
        std::string body;
        for (const std::string& name : names)
            body += R"(<image name=")" + name + R"(" src="a.png" x="0" y="0" w="10" h="10"/>)" + "\n";
        ASSERT_NE(openLayout(kVersionVexo80, body), nullptr);
    }
};

TEST_F(PendantNamesTest, ATakenNameGetsTheFirstFreeNumber) {
    std::vector<std::string> tenth = {"X"};
    for (int k = 1; k <= 10; ++k)
        tenth.push_back("X " + std::to_string(k));
    struct Case {
        std::vector<std::string> names;
        const wchar_t* asked;
        const wchar_t* given;
    };
    const Case cases[] = {
        {{"X", "X 1", "X 2"}, L"X", L"X 3"},
        {{"X", "X 2"}, L"X", L"X 1"},
        // The first free number, not the last in text order ("X 10" sorts before "X 2").
        {tenth, L"X", L"X 11"},
        {{"X", "X 1"}, L"Y", L"Y"},
        {{"X", "X 1"}, L"X 1", L"X 1 1"},
        {{"default"}, L"default", L"default 1"},
        // Exact comparison: neither case nor blanks are folded.
        {{"X"}, L"x", L"x"},
        {{"X"}, L"X ", L"X "},
        {{"\xe6\x8c\x82\xe4\xbb\xb6"}, L"\u6302\u4ef6", L"\u6302\u4ef6 1"},
    };
    for (const Case& c : cases) {
        openNames(c.names);
        EXPECT_EQ(makeUniquePendantName(c.asked), c.given) << sys::wideToUtf8(c.asked);
    }
}

TEST_F(PendantNamesTest, PendantsWithoutANameNeitherClaimNorBlockAName) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<image src="a.png" x="0" y="0" w="10" h="10"/>)"
                                         "\n"
                                         R"(<image name="X" src="a.png" x="0" y="0" w="10" h="10"/>)"
                                         "\n"),
              nullptr);
    EXPECT_EQ(makeUniquePendantName(L"X"), L"X 1");
    EXPECT_EQ(makeUniquePendantName(L"Z"), L"Z");
}

// A pendant being renamed does not block its own name; the others keep theirs, by display index.
TEST_F(PendantNamesTest, ThePendantBeingRenamedDoesNotCount) {
    struct Case {
        int except;
        const wchar_t* asked;
        const wchar_t* given;
    };
    const Case cases[] = {
        {0, L"X", L"X"},
        {1, L"X", L"X 1"},
        {1, L"X 1", L"X 1"},
        {2, L"Y", L"Y"},
        {0, L"Y", L"Y 1"},
        // An index outside the pendants leaves every name counting.
        {3, L"X", L"X 2"},
        {-1, L"X 1", L"X 1 1"},
    };
    openNames({"X", "X 1", "Y"});
    for (const Case& c : cases)
        EXPECT_EQ(makeUniquePendantName(c.asked, c.except), c.given) << c.except << " " << sys::wideToUtf8(c.asked);
}

TEST_F(PendantNamesTest, WithoutAThemeTheNameIsKept) {
    openNames({"X"});
    delete g_currentTheme;
    g_currentTheme = nullptr;
    EXPECT_EQ(makeUniquePendantName(L"X"), L"X");
}

}  // namespace
}  // namespace zth::test
