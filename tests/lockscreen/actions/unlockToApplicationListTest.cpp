// The unlock action target list: its rows before and after a reload, with and without a theme, for
// the click and the slide list names, and its rows' targets across a language switch.
#include "lockscreen/actions/unlockToApplicationList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "clickPageFixture.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/utf.h"

namespace zth::test {
namespace {

class UnlockToApplicationListTest : public ClickPageTest {
protected:
    // The list alone in a window over the canvas.
    CUnlockToApplicationList* openList(const std::wstring& name) {
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->SetFixedHeight(40);
        auto* list = new CUnlockToApplicationList(canvas, name);
        list->SetFixedHeight(405);
        openColumnOf({canvas, list}, 400, 500);
        backend->pumpUntilIdle();
        return list;
    }
    CCheckBoxUI* box(const std::wstring& name, int row) {
        return dynamic_cast<CCheckBoxUI*>(pm().FindControl((L"listcheck_" + name + L"_" + std::to_wstring(row)).c_str()));
    }
};

TEST_F(UnlockToApplicationListTest, HasNoRowsBeforeTheFirstReloadNorWithoutACanvas) {
    CUnlockToApplicationList list(nullptr, L"UnlockToApp");
    EXPECT_EQ(list.numberOfRows(0), 0);
    list.reload();
    EXPECT_EQ(list.numberOfRows(0), 0);
    CUnlockToApplicationList other(nullptr, L"SomethingElse");
    EXPECT_EQ(other.numberOfRows(0), 0);
}

TEST_F(UnlockToApplicationListTest, WithoutAThemeRowsShowTheirRememberedStates) {
    CUnlockToApplicationList* list = openList(L"UnlockToApp");
    ASSERT_EQ(list->numberOfRows(0), 4);
    list->setRowChecked(1, true);
    list->setRowChecked(4, true);
    list->setRowChecked(-1, true);
    list->setApp("message", L"somewhere.png");
    list->reload();
    backend->pumpUntilIdle();
    for (int row = 0; row < 4; ++row) {
        ASSERT_NE(box(L"UnlockToApp", row), nullptr) << row;
        EXPECT_EQ(box(L"UnlockToApp", row)->GetCheck(), row == 1) << row;
    }
    auto* picture = dynamic_cast<CLabelButtonUI*>(pm().FindControl(L"PicSampleLeftUnlockToApp_1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture(), kAddPendantPicture);
}

// A slide end area without a width or a height is no area the phone can reach.
TEST_F(UnlockToApplicationListTest, ASlideEndAreaWithoutSizeLeavesItsRowUnchecked) {
    const std::string slide = R"(<unlocker name="unlocker2" visible="true">)" + areaXml("StartPoint", 300, 600, 100, 100) +
                              endPointXml(300, 200, 100, 100, "default") + endPointXml(700, 200, 0, 100, "calllog") +
                              endPointXml(500, 200, 100, 100, "message") + "</unlocker>\n";
    ASSERT_NE(openLayout(kVersionVexo80, kActionPendants + slide), nullptr);
    openList(L"ListUnlock_SlideToApply_EndPendant");
    const bool expected[] = {true, true, false, false};
    for (int row = 0; row < 4; ++row) {
        ASSERT_NE(box(L"ListUnlock_SlideToApply_EndPendant", row), nullptr) << row;
        EXPECT_EQ(box(L"ListUnlock_SlideToApply_EndPendant", row)->GetCheck(), expected[row]) << row;
    }
}

TEST_F(UnlockToApplicationListTest, RowsKeepTheirTargetsAfterALanguageSwitch) {
    openActionLayout();
    openPage(false);
    const std::wstring chinese = checkBox(2)->GetText().str();
    showLanguage(1);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_NE(checkBox(2)->GetText().str(), chinese);
    EXPECT_EQ(checkBox(2)->GetText().str(), GetLanguageText(L"kTransformation_lock_unlock_SlideToApp_endpendant_camera"));
    clickRowBox(2);
    EXPECT_TRUE(storedClickArea("camera").empty()) << "row 2 switches the camera off";
    EXPECT_FALSE(storedClickArea("com.example.notes").empty());
}

// Rows are told apart by their place, not their text: two targets named alike keep their own.
TEST_F(UnlockToApplicationListTest, RowsOfEqualLabelsKeepTheirOwnTargets) {
    const std::string key = "kTransformation_lock_unlock_SlideToApp_endpendant_camera=";
    std::string ini = TempDir::read(programFolder() + "skin/ZRThemeDesign/English.ini");
    const size_t line = ini.find(key);
    ASSERT_NE(line, std::string::npos);
    ini.replace(line + key.size(), ini.find('\n', line) - line - key.size(), "Messages");
    writeProgramFile("skin/ZRThemeDesign/English.ini", ini);
    openActionLayout();
    openPage(false, 1);
    ASSERT_EQ(checkBox(1)->GetText().str(), checkBox(2)->GetText().str());
    clickRowBox(2);
    EXPECT_TRUE(storedClickArea("camera").empty()) << "row 2 switches the camera off";
    EXPECT_EQ(visibleOf(layoutText(), "P"), "false");
}

class TargetNamesTest : public UnlockToApplicationListTest,
                        public ::testing::WithParamInterface<std::tuple<int, const wchar_t*>> {};

// The four targets' names start at one x in both languages, as a column of names does (they were
// centred in their column, each at its own x).
TEST_P(TargetNamesTest, TheTargetsNamesLineUp) {
    const auto [language, name] = GetParam();
    useLanguage(language);
    openList(name);
    std::vector<long> starts;
    for (int row = 0; row < 4; ++row) {
        ASSERT_NE(box(name, row), nullptr) << row;
        duilib::TPaintedText text;
        ASSERT_TRUE(box(name, row)->GetPaintedText(text));
        RECT ink{};
        duilib::CRenderEngine::TextFits(&pm(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
        starts.push_back(ink.left);
    }
    EXPECT_EQ(std::count(starts.begin(), starts.end(), starts[0]), 4)
        << starts[0] << " " << starts[1] << " " << starts[2] << " " << starts[3];
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndLists, TargetNamesTest,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(L"UnlockToApp", L"ListUnlock_SlideToApply_EndPendant")));

}  // namespace
}  // namespace zth::test
