// The messaging colour pages inside the real module page: every sheet's swatches painted from
// {"mms","text"} with their tooltips, picks written before they are shown, the lists fitted to
// small screens, and the rows that only VEXO8.0 and later themes have.
#include "modules/mms/mmsColorSelectPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mmsPageFixture.h"
#include "platform/duilib/containerUI.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

const NodePath kColourNode{"mms", "text"};
constexpr MmsColorPageId kAllPages[] = {
    MmsColorPageId::dialogueA, MmsColorPageId::dialogueB, MmsColorPageId::dialogueC, MmsColorPageId::dialogueD,
    MmsColorPageId::dialogueE, MmsColorPageId::listA,     MmsColorPageId::searchA,   MmsColorPageId::searchB,
    MmsColorPageId::searchC,   MmsColorPageId::settingA,  MmsColorPageId::settingB,  MmsColorPageId::settingC,
    MmsColorPageId::smartA,    MmsColorPageId::smartB,    MmsColorPageId::smartC,
};

std::wstring buttonName(const ColorSelectPageSheet& sheet, std::size_t k) {
    return sys::utf8ToWide(sheet.buttonPrefix + std::to_string(k));
}

// The theme's files that hold the colour resource's line.
std::vector<std::string> filesHolding(const std::string& folder, const std::string& line) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && TempDir::read(entry.path().string()).find(line) != std::string::npos)
            files.push_back(entry.path().string());
    return files;
}

std::string storedLine(const std::string& resource, const std::string& text) {
    return "\"" + resource + "\">" + text + "<";
}

class MmsColorPageTest : public MmsPageTest {
protected:
    void SetUp() override {
        MmsPageTest::SetUp();
        hostPage();
        theme = openTheme(kVersionVexo80);
        openModule();
    }
    std::string stored(const std::string& resource) { return theme->getValue(kColourNode, resource); }
    bool themeHas(const std::string& resource) { return theme->getChildren(kColourNode).contains(resource); }

    ThemeResource* theme = nullptr;
};

TEST_F(MmsColorPageTest, EveryButtonShowsItsStoredColourAndItsTooltip) {
    int painted = 0;
    for (MmsColorPageId id : kAllPages) {
        const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
        for (std::size_t k = 1; k <= sheet.resources.size(); ++k) {
            const std::string resource = sheet.resources[k - 1];
            SCOPED_TRACE(resource);
            CControlUI* button = named(buttonName(sheet, k));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetBkColor(), shownColour(stored(resource)));
            EXPECT_EQ(button->GetToolTip(), GetLanguageText(sys::utf8ToWide(resource) + L"_context"));
            EXPECT_FALSE(button->GetToolTip().IsEmpty());
            painted += themeHas(resource) ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 60);
}

// Stored texts as the theme may hold them: six digits are opaque, nothing is white.
TEST_F(MmsColorPageTest, StoredTextsShowOpaqueOverWhite) {
    struct Case {
        const char* text;
        DWORD shown;
    };
    const Case cases[] = {{"#123456", 0xFF123456u}, {"#80ff0000", shownColour("#80ff0000")}, {"#00123456", 0xFFFFFFFFu}};
    const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(MmsColorPageId::dialogueB);
    const std::string resource = sheet.resources[0];
    for (const Case& c : cases) {
        ASSERT_EQ(theme->setValue(kColourNode, resource, c.text), 0);
        openModule();
        EXPECT_EQ(named(buttonName(sheet, 1))->GetBkColor(), c.shown) << c.text;
    }
    // Without a theme every swatch reads an empty text: white.
    delete g_currentTheme;
    g_currentTheme = theme = nullptr;
    openModule();
    EXPECT_EQ(named(buttonName(sheet, 1))->GetBkColor(), 0xFFFFFFFFu);
}

// The first and the last button of every sheet: a pick is written to the resource's file and then
// shown; a cancel writes and shows nothing; a resource the theme lacks keeps its swatch.
TEST_F(MmsColorPageTest, PicksAreWrittenThenShown) {
    const std::string folder = programFolder() + "res/";
    for (MmsColorPageId id : kAllPages) {
        const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
        for (std::size_t k : {std::size_t{1}, sheet.resources.size()}) {
            const std::string resource = sheet.resources[k - 1];
            SCOPED_TRACE(resource);
            CControlUI* button = named(buttonName(sheet, k));
            const DWORD before = button->GetBkColor();
            const std::string storedBefore = stored(resource);
            pick(button, nullptr);
            EXPECT_EQ(stored(resource), storedBefore);
            EXPECT_EQ(button->GetBkColor(), before);
            pick(button, L"80ff0000");
            if (themeHas(resource)) {
                EXPECT_EQ(stored(resource), "#80ff0000");
                EXPECT_EQ(filesHolding(folder, storedLine(resource, "#80ff0000")).size(), 1u);
                EXPECT_EQ(button->GetBkColor(), shownColour("#80ff0000"));
                EXPECT_EQ(button->GetBkColor() >> 24, 0xFFu);
            } else {
                EXPECT_EQ(button->GetBkColor(), before);
            }
        }
    }
}

TEST_F(MmsColorPageTest, AColourFileThatCannotBeWrittenWarnsAndShowsNothing) {
    const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(MmsColorPageId::dialogueA);
    const std::string resource = sheet.resources[34];
    ASSERT_TRUE(themeHas(resource));
    const std::vector<std::string> files = filesHolding(programFolder() + "res/", storedLine(resource, stored(resource)));
    ASSERT_EQ(files.size(), 1u);
    // A folder in the file's place: the commit cannot rename its new file over it.
    fs::remove(files.front());
    fs::create_directory(files.front());
    CControlUI* button = named(buttonName(sheet, 35));
    const DWORD before = button->GetBkColor();
    // The colour dialog comes first, then the warning.
    backend->expectModal(answerColour(L"80ff0000"));
    const std::vector<std::wstring> boxes = boxesOf([&] { sendFrom(button, DUI_MSGTYPE_CLICK); }, 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(kColorWriteFailedKey)});
    EXPECT_EQ(button->GetBkColor(), before);
}

TEST_F(MmsColorPageTest, ListsFitNarrowAndLowScreens) {
    constexpr int kKept = -1;
    struct Case {
        SIZE screen;
        int dialogueWidth;
        int firstRowWidth;
        int dialogueHeight;
        int listWidth;
        int listHeight;
        int otherWidth;
    };
    const Case cases[] = {
        {{1024, 768}, 500, 520, 520, 520, 520, 520},
        {{1152, 769}, 585, kKept, kKept, 585, kKept, 585},
        {{1280, 1024}, kKept, kKept, kKept, kKept, kKept, kKept},
    };
    const CControlUI untouched;
    const auto expectLimit = [&](const wchar_t* name, int width, int height) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetMaxWidth(), width == kKept ? untouched.GetMaxWidth() : width) << sys::wideToUtf8(name);
        if (height != 0) {
            EXPECT_EQ(control->GetMaxHeight(), height == kKept ? untouched.GetMaxHeight() : height)
                << sys::wideToUtf8(name);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy));
        hostPage(c.screen);
        expectLimit(L"listMms_Dlg_selectItemA_color", c.dialogueWidth, c.dialogueHeight);
        expectLimit(L"Ver_mmslist_frist", c.firstRowWidth, 0);
        expectLimit(L"ResEditSystemuiListColorAColorList", c.listWidth, c.listHeight);
        for (const wchar_t* other : {L"listMms_Dlg_selectItemB_color", L"listMms_Dlg_selectItemE_color"})
            expectLimit(other, c.otherWidth, kKept);
    }
}

// One reload after another, each with the theme then open.
TEST_F(MmsColorPageTest, RowsOfLaterVersionsFollowTheOpenTheme) {
    struct Row {
        MmsColorPageId page;
        std::vector<int> rows;
        std::vector<const wchar_t*> names;
    };
    const std::vector<Row> versionRows = {
        {MmsColorPageId::dialogueA, {18}, {L"systemuiMmsA6", L"systemuiMmsA7", L"systemuiMmsA8"}},
        {MmsColorPageId::dialogueC, {0, 1}, {}},
        {MmsColorPageId::dialogueD, {1, 2, 3}, {}},
        {MmsColorPageId::dialogueE, {1}, {}},
        {MmsColorPageId::listA, {0, 1, 2, 8}, {}},
    };
    const auto rowOf = [&](MmsColorPageId page, int index) -> CControlUI* {
        auto* list = dynamic_cast<CContainerUI*>(named(MmsColorPageSheetOf(page).listName));
        return list != nullptr ? list->GetItemAt(index) : nullptr;
    };
    // Only the page in front of its tabs shows anything: the list's page is tab 0 of the module
    // and of its screen, conversation page X is tab 2 of the module and its own tab of the screen.
    const auto inFront = [&](MmsColorPageId id) {
        const bool list = id == MmsColorPageId::listA;
        page->moduleTab()->SelectItem(list ? 0 : 2);
        const int tabs[] = {0, 2, 3, 4, 5, 0};
        tab(list ? L"ResEditSystemuiMmsList" : L"ResEditMmsDialogueModule")
            ->SelectItem(tabs[static_cast<std::size_t>(id)]);
        backend->pumpUntilIdle();
    };
    // Whether one of the page's swatches in the line edits a resource the open theme holds.
    const auto offersHeld = [&](MmsColorPageId id, CControlUI* line) {
        const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
        const StringMap held = g_currentTheme->getChildren(kColourNode);
        for (std::size_t k = 1; k <= sheet.resources.size(); ++k) {
            for (CControlUI* at = named(buttonName(sheet, k)); at != nullptr; at = at->GetParent())
                if (at == line && held.contains(sheet.resources[k - 1]))
                    return true;
        }
        return false;
    };
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo50, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openTheme(version);
        const bool shown = version != kVersionVexo50;
        // Beside the rule, a line whose resources the version lacks is not offered: a colour
        // picked there used to be refused without a word.
        for (const Row& row : versionRows) {
            inFront(row.page);
            for (int index : row.rows) {
                CControlUI* line = rowOf(row.page, index);
                ASSERT_NE(line, nullptr);
                EXPECT_EQ(line->IsVisible(), shown && offersHeld(row.page, line)) << index;
            }
            for (const wchar_t* name : row.names)
                EXPECT_EQ(named(name)->IsVisible(), shown && offersHeld(row.page, named(name)))
                    << sys::wideToUtf8(name);
        }
        // The neighbours of the rows stay: resources of every version.
        inFront(MmsColorPageId::dialogueA);
        EXPECT_TRUE(rowOf(MmsColorPageId::dialogueA, 17)->IsVisible());
        inFront(MmsColorPageId::listA);
        EXPECT_TRUE(rowOf(MmsColorPageId::listA, 6)->IsVisible());
        // Tips background is of VEXO8.0 alone.
        EXPECT_EQ(rowOf(MmsColorPageId::listA, 3)->IsVisible(), version == kVersionVexo80);
    }
}

}  // namespace
}  // namespace zth::test
