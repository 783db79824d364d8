// The kind cells' choice rule of the pendant add page, click by click.
#include "lockscreen/pendants/pendantKindChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/sys/utf.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

// Clicks are applied to an array holding one optional state for each kind cell, and the result is
// compared as a six-letter string. The constants are indexes into that array, so they also give a
// letter's place in the string. Further tests cover the state a single click asks for and the skin
// picture of each state.
constexpr int kStatic = 0;
constexpr int kZoom = 1;
constexpr int kFade = 3;
constexpr int kRotate = 4;
constexpr int kFrame = 5;

// The states as one letter a cell: u unchecked, c checked, b blocked, - not made.
std::string letters(const KindCellStates& states) {
    // The cast indexes "ucb", so the enum's order must stay Unchecked, Checked, Blocked.
    std::string text;
    for (const std::optional<KindCellState>& state : states)
        text += !state ? '-' : "ucb"[static_cast<int>(*state)];
    return text;
}

KindCellStates allUnchecked() {
    KindCellStates states;
    states.fill(KindCellState::Unchecked);
    return states;
}

TEST(PendantKindChoiceTest, ClicksChooseOneKindAndFreeThemAgain) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        const char* after;
    };
    // The clicks of a case run in order on one array: zoom gives "bcbbbb", fade then hits a
    // blocked cell, and zoom again frees all six. The last case uses the indexes just below and
    // just past the array.
    const Case cases[] = {
        {"one kind chosen blocks the other five", {kZoom}, "bcbbbb"},
        {"a second kind is ignored", {kZoom, kFade}, "bcbbbb"},
        {"the chosen kind again frees all", {kZoom, kFade, kZoom}, "uuuuuu"},
        {"then another kind can be chosen", {kZoom, kZoom, kFade}, "bbbcbb"},
        {"static and frame like the others", {kStatic, kStatic, kFrame}, "bbbbbc"},
        {"a kind outside the six changes nothing", {-1, kPendantKindCount}, "uuuuuu"},
    };
    for (const Case& c : cases) {
        KindCellStates states = allUnchecked();
        for (int k : c.clicks)
            ApplyKindClick(states, k);
        EXPECT_EQ(letters(states), c.after) << c.name;
    }
}

// With two cells checked, clicks on the checked cells are ignored as well as those on the free
// ones. The states carry over from click to click, so a change by an earlier one would show in
// later checks.
TEST(PendantKindChoiceTest, TwoKindsOfASourcePendantIgnoreEveryClick) {
    KindCellStates states = allUnchecked();
    states[kZoom] = KindCellState::Checked;
    states[kRotate] = KindCellState::Checked;
    for (int k = 0; k < kPendantKindCount; ++k) {
        ApplyKindClick(states, k);
        EXPECT_EQ(letters(states), "ucuucu") << k;
    }
}

TEST(PendantKindChoiceTest, CellsNotMadeAreSkipped) {
    KindCellStates states = allUnchecked();
    states[kStatic].reset();
    states[kFrame].reset();
    // Blocking and freeing pass over the empty cells, which must not gain a state.
    ApplyKindClick(states, kFade);
    EXPECT_EQ(letters(states), "-bbcb-");
    ApplyKindClick(states, kStatic);
    EXPECT_EQ(letters(states), "-bbcb-") << "a click on a cell not made";
    ApplyKindClick(states, kFade);
    EXPECT_EQ(letters(states), "-uuuu-");
}

TEST(PendantKindChoiceTest, TheStateAClickAsksFor) {
    EXPECT_EQ(ClickedKindState(KindCellState::Unchecked), KindCellState::Checked);
    EXPECT_EQ(ClickedKindState(KindCellState::Checked), KindCellState::Unchecked);
    EXPECT_EQ(ClickedKindState(KindCellState::Blocked), KindCellState::Blocked);
}

TEST(PendantKindChoiceTest, EachStateShowsItsOwnPictureOfTheSkin) {
    std::set<std::string> pictures;
    for (KindCellState state : {KindCellState::Unchecked, KindCellState::Checked, KindCellState::Blocked}) {
        const std::string image = sys::wideToUtf8(KindCellStateImage(state));
        const std::string prefix = "file='png\\";
        ASSERT_EQ(image.rfind(prefix, 0), 0u) << image;
        // The name runs from the end of the prefix to the next quote, hence the assert on the
        // prefix first.
        const std::string picture = image.substr(prefix.size(), image.find('\'', prefix.size()) - prefix.size());
        EXPECT_TRUE(std::filesystem::is_regular_file(ProgramFolder() + "/skin/ZRThemeDesign/png/" + picture)) << image;
        pictures.insert(picture);
    }
    // The set drops duplicates, so three entries mean that no two states share a picture.
    EXPECT_EQ(pictures.size(), 3u);
}

}  // namespace
}  // namespace zth::test
