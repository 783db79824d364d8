// Shared page helpers: splitting, number fields, fitting to the screen, containers and drops.
#include "ui/uiHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "model/utils/pathUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/controlUI.h"
#include "platform/sys/utf.h"
#include "platform/win/shellDrop.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::win::test {
namespace {

using duilib::CContainerUI;
using duilib::CControlUI;
using Pieces = std::vector<std::wstring>;

TEST(UiHelpers, SplitStringGivesTrimmedPiecesUpToTheFirstEmptyOne) {
    struct Case {
        const wchar_t* text;
        const wchar_t* delimiters;
        Pieces pieces;
    };
    // The delimiters are a set of single characters, and a run of them counts as one: "  a  ;;; b
    // ;c" still gives three pieces. A piece that is empty only after trimming ends the split
    // instead, so "a. .b" gives just "a" and " " gives nothing. Without delimiters the whole text
    // is one piece.
    const Case cases[] = {
        {L"\\a\\b\\", L"\\", {L"a", L"b"}},
        {L"a. .b", L".", {L"a"}},
        {L"C:\\themes\\blue", L"\\", {L"C:", L"themes", L"blue"}},
        {L"C:", L":", {L"C"}},
        {L"icon.9.png", L".", {L"icon", L"9", L"png"}},
        {L"  a  ;;; b ;c", L";", {L"a", L"b", L"c"}},
        {L"a,b;c", L",;", {L"a", L"b", L"c"}},
        {L"a\t\n/b", L"/", {L"a", L"b"}},
        {L"", L"\\", {}},
        {L"\\\\\\", L"\\", {}},
        {L" ", L"\\", {}},
        {L"abc", L"", {L"abc"}},
        {L"one", L"\\", {L"one"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitString(c.text, c.delimiters), c.pieces) << c.pieces.size();
}

// The comparison is exact, with regard to case and spaces: "FALSE", "false " and even "0" count as
// true.
TEST(UiHelpers, ParseBoolTextIsFalseOnlyForEmptyAndExactlyFalse) {
    struct Case {
        const char* text;
        bool value;
    };
    const Case cases[] = {{"", false},     {"false", false}, {"FALSE", true}, {"False", true}, {"0", true},
                          {"true", true},  {"false ", true}, {" false", true}, {"no", true}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseBoolText(c.text), c.value) << '"' << c.text << '"';
}

TEST(UiHelpers, DuiStringToIntReadsDecimalsAndResetsAnythingElse) {
    struct Case {
        const wchar_t* text;
        int value;
        const wchar_t* textAfter;
    };
    // The call also changes the control: a refused text is replaced by "0", so the user sees the
    // number that was used. An accepted text stays as typed, which is why "007" gives 7 but keeps
    // its zeros, and "5-3" gives 5 and keeps its tail. One past either end of the int range, such
    // as 2147483648, is refused and not clamped.
    const Case cases[] = {
        {L"12", 12, L"12"},           {L"-5", -5, L"-5"},          {L"0", 0, L"0"},
        {L"007", 7, L"007"},          {L"12a", 0, L"0"},           {L"-", 0, L"0"},
        {L"", 0, L"0"},               {L"1.5", 0, L"0"},           {L" 3", 0, L"0"},
        {L"--5", 0, L"0"},            {L"5-3", 5, L"5-3"},         {L"2147483647", 2147483647, L"2147483647"},
        {L"2147483648", 0, L"0"},     {L"-2147483649", 0, L"0"},   {L"99999999999999999999", 0, L"0"},
    };
    for (const Case& c : cases) {
        CControlUI edit;
        edit.SetText(c.text);
        EXPECT_EQ(DuiStringToInt(&edit), c.value) << c.value;
        EXPECT_STREQ(edit.GetText().GetData(), c.textAfter) << c.value;
    }
    EXPECT_EQ(DuiStringToInt(nullptr), 0);
}

TEST(UiHelpers, DuiStringToFloatReadsOnePointAndResetsAnythingElse) {
    struct Case {
        const wchar_t* text;
        float value;
        const wchar_t* textAfter;
    };
    // Only digits, a minus sign and one point are taken. The exponent form is refused, so "1e5"
    // becomes 0, though a usual float parser would read it. A missing leading zero is fine: ".5"
    // gives 0.5 and stays as typed.
    const Case cases[] = {
        {L"1.5", 1.5f, L"1.5"}, {L"-0.25", -0.25f, L"-0.25"}, {L"3", 3.0f, L"3"},    {L".5", 0.5f, L".5"},
        {L"1.2.3", 0, L"0"},    {L"-", 0, L"0"},              {L".", 0, L"0"},       {L"", 0, L"0"},
        {L"1e5", 0, L"0"},      {L"1,5", 0, L"0"},            {L"1e99", 0, L"0"},    {L"-9", -9, L"-9"},
    };
    for (const Case& c : cases) {
        CControlUI edit;
        edit.SetText(c.text);
        EXPECT_FLOAT_EQ(DuiStringToFloat(&edit), c.value) << c.value;
        EXPECT_STREQ(edit.GetText().GetData(), c.textAfter) << c.value;
    }
    // These 61 characters are all digits, so each passes as a character, but the value 10^60 is
    // far above the largest float, about 3.4 * 10^38. It is reset to 0 like any other refused
    // text.
    const std::wstring huge = L"1" + std::wstring(60, L'0');
    CControlUI edit;
    edit.SetText(huge.c_str());
    EXPECT_EQ(DuiStringToFloat(&edit), 0.0f);
    EXPECT_STREQ(edit.GetText().GetData(), L"0");
    EXPECT_EQ(DuiStringToFloat(nullptr), 0.0f);
}

TEST(UiHelpers, NumbersAreWrittenWithoutTrailingZeros) {
    struct Case {
        float value;
        const wchar_t* text;
    };
    // Only the zeros are cut and the point stays, so 2.0 is written "2." and 0.0 is written "0.".
    // The last row shows that the rounding error of 0.1f does not reach the text.
    const Case cases[] = {{1.5f, L"1.5"}, {2.0f, L"2."}, {0.0f, L"0."}, {100.0f, L"100."}, {-0.25f, L"-0.25"},
                          {0.1f, L"0.1"}};
    for (const Case& c : cases) {
        CControlUI edit;
        SetControlTextFloat(c.value, &edit);
        EXPECT_STREQ(edit.GetText().GetData(), c.text) << c.value;
    }
    CControlUI edit;
    SetControlTextInt(-42, &edit);
    EXPECT_STREQ(edit.GetText().GetData(), L"-42");
    // A null control is accepted and ignored; these two calls pass if they return.
    SetControlTextFloat(1.0f, nullptr);
    SetControlTextInt(1, nullptr);
}

TEST(UiHelpers, AreaWarningKeysAndFrameAnimationNames) {
    EXPECT_EQ(GetAreaWarningKey(1), "kWarn_SafeArea_duplication_interaction");
    EXPECT_EQ(GetAreaWarningKey(2), "kWarn_HotArea_duplication");
    EXPECT_EQ(GetAreaWarningKey(3), "kWarn_SafeArea_duplication");
    // Only 1 and 2 have keys of their own. Any other number tried here, 0 and -1 included, gets
    // the same key as 3.
    EXPECT_EQ(GetAreaWarningKey(0), "kWarn_SafeArea_duplication");
    EXPECT_EQ(GetAreaWarningKey(-1), "kWarn_SafeArea_duplication");

    struct Case {
        const wchar_t* name;
        bool frame;
    };
    // The match depends on case and may lie inside the name: "pendant Frame 2" counts, "frame"
    // does not. The Chinese word needs its first character, so "动画" alone is refused.
    const Case cases[] = {{L"帧动画1", true}, {L"pendant Frame 2", true}, {L"frame", false}, {L"动画", false},
                          {L"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsFrameAnimationName(c.name), c.frame) << c.frame;
}

TEST(UiHelpers, BatchUploadResultsChooseTheirKeyAndValues) {
    struct Case {
        BatchUploadCounts counts;
        bool systemIcons;
        const wchar_t* key;
        std::vector<int> values;
    };
    // The first two counts decide: when they are equal, the key is the one for complete success
    // and only the first count is passed on, so {4, 4, ...} gives {4}. Otherwise all seven counts
    // go to the text. An empty batch has 0 and 0 and so counts as complete success. The icon flag
    // changes the key but never the values.
    const Case cases[] = {
        {{5, 3, 1, 1, 0, 0, 0}, false, L"kPictrue_BatchUpload_result", {5, 3, 1, 1, 0, 0, 0}},
        {{5, 3, 1, 1, 0, 0, 0}, true, L"kIcon_systemIcon_BatchUpload_result", {5, 3, 1, 1, 0, 0, 0}},
        {{4, 4, 0, 0, 0, 0, 0}, false, L"kPictrue_BatchUpload_SuccessAll_result", {4}},
        {{4, 4, 0, 0, 0, 0, 0}, true, L"kIcon_systemIcon_BatchUpload_SuccessAll_result", {4}},
        {{0, 0, 0, 0, 0, 0, 0}, false, L"kPictrue_BatchUpload_SuccessAll_result", {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetBatchUploadResultKey(c.counts, c.systemIcons), c.key) << c.counts[0] << c.systemIcons;
        EXPECT_EQ(GetBatchUploadResultValues(c.counts), c.values) << c.counts[0] << c.systemIcons;
    }
}

// A language text is filled with the values given and can never make the formatter read more.
TEST(UiHelpers, FormatIntegersCheckedFillsOnlyDecimalConversions) {
    struct Case {
        const wchar_t* format;
        std::vector<int> values;
        const wchar_t* text;
    };
    // Values are used from left to right, and only a plain %d takes one. "%5d|%d" with -4
    // therefore leaves "%5d" as it is and writes -4 in the second place. When the values run out,
    // the remaining %d stays in the text, and surplus values are ignored. %% becomes one percent
    // sign, and a lone % at the end is kept.
    const Case cases[] = {
        {L"共%d个，成功%d个", {5, 3}, L"共5个，成功3个"},
        {L"%d of %d done", {7}, L"7 of %d done"},
        {L"100%% ok: %d", {2}, L"100% ok: 2"},
        {L"%s %n %x %ls", {1, 2}, L"%s %n %x %ls"},
        {L"%5d|%d", {-4}, L"%5d|-4"},
        {L"ends with %", {1}, L"ends with %"},
        {L"", {1}, L""},
        {L"%d%d%d%d%d%d%d%d", {1, 2, 3, 4, 5, 6, 7}, L"1234567%d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatIntegersChecked(c.format, c.values), c.text) << c.values.size();
}

using CountedTextTest = zth::test::PageTest;

// A text that counts things names one thing in the singular ("1 files were not added" read
// wrongly); a Chinese text without a form for one counts one as any number.
TEST_F(CountedTextTest, CountedTextsNameOneThingInTheSingular) {
    struct Case {
        int language;
        const wchar_t* key;
        std::vector<int> values;
        const wchar_t* text;
    };
    // The first value alone chooses the form: {1, 0, 1} begins with "1 picture was added", while 0
    // takes the plural. In language 0 the key used here reads the same for 1 and 3, with only the
    // number changed.
    const Case cases[] = {
        {1, L"kTransformation_lock_picture_wallpapers_batch_not_added", {1}, L"1 file was not added:"},
        {1, L"kTransformation_lock_picture_wallpapers_batch_not_added", {2}, L"2 files were not added:"},
        {1, L"kTransformation_lock_picture_wallpapers_batch_added", {0, 0, 0},
         L"0 pictures were added: 0 to the 1080 x 1920 list and 0 to the 1080 x 2160 list."},
        {1, L"kTransformation_lock_picture_wallpapers_batch_added", {1, 0, 1},
         L"1 picture was added: 0 to the 1080 x 1920 list and 1 to the 1080 x 2160 list."},
        {1, L"kIcon_thirdIcon_Upload_Situation", {1, 1, 0}, L"1 icon uploaded: 1 succeeded, 0 failed."},
        {0, L"kTransformation_lock_picture_wallpapers_batch_not_added", {1}, L"有 1 个文件未添加："},
        {0, L"kTransformation_lock_picture_wallpapers_batch_not_added", {3}, L"有 3 个文件未添加："},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        EXPECT_EQ(FormatCountedText(c.key, c.values), c.text) << sys::wideToUtf8(c.key) << " " << c.values[0];
    }
}

// Every English text that begins with a count has its form for one, so that no count of one
// reads in the plural.
TEST_F(CountedTextTest, EveryEnglishTextThatBeginsWithACountHasItsFormForOne) {
    useLanguage(1);
    std::ifstream in(std::filesystem::path(programFolder()) / "skin/ZRThemeDesign/English.ini");
    ASSERT_TRUE(in.good());
    int counted = 0;
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        // The test for npos must come first, because npos + 1 would wrap to 0 and compare the
        // line's start. When the equals sign is the last character, the comparison starts exactly
        // at the end, which is allowed and simply does not match.
        if (equals == std::string::npos || line.compare(equals + 1, 3, "%d ") != 0)
            continue;
        const std::string key = line.substr(0, equals);
        // The singular forms may begin with a count too. Without this skip the loop would look for
        // a key ending in "_one_one".
        if (key.ends_with("_one"))
            continue;
        ++counted;
        EXPECT_FALSE(GetLanguageText(sys::utf8ToWide(key + "_one")).empty()) << key;
    }
    EXPECT_GT(counted, 0) << "no counted text found: the file was not read";
}

TEST(UiHelpers, AddButtonsTakeTheirPictureByShapeAndDefaultTo80PixelsHigh) {
    struct Case {
        int height, width;
        const wchar_t* picture;
        int fixedHeight;
    };
    const Case cases[] = {{0, 0, L"add-new.png", 80}, {120, 120, L"add-new.png", 120}, {100, 50, L"tj@2x.png", 100},
                          {0, 50, L"tj@2x.png", 80}};
    for (const Case& c : cases) {
        // The caller owns the new button; no container takes it here, so the pointer has to free
        // it.
        const std::unique_ptr<duilib::CButtonUI> button(CreateAddButton(c.height, c.width));
        EXPECT_EQ(button->GetBkColor(), 0xFFEEF0F2u);
        EXPECT_EQ(std::wstring(button->GetBkImage()), GetModuleDir() + L"skin/ZRThemeDesign/png/" + c.picture)
            << c.height << "x" << c.width;
        EXPECT_EQ(button->GetFixedHeight(), c.fixedHeight) << c.height << "x" << c.width;
    }
}

TEST(UiHelpers, AddToContainerAddsOrEmpties) {
    CContainerUI container;
    auto* first = new CControlUI();
    AddToContainer(&container, first);
    AddToContainer(&container, new CControlUI());
    ASSERT_EQ(container.GetCount(), 2);
    EXPECT_EQ(container.GetItemAt(0), first);
    // A null child is a request to empty the container, not a call without effect. The pointer in
    // first must not be used after this.
    AddToContainer(&container, nullptr);
    EXPECT_EQ(container.GetCount(), 0);

    CControlUI notAContainer;
    CControlUI child;
    // When the target is no container or is null, the child is not taken and its parent stays
    // null. That is why a child on the stack can be used here, unlike the ones added above.
    AddToContainer(&notAContainer, &child);
    AddToContainer(nullptr, &child);
    AddToContainer(nullptr, nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
}

using UiHelpersScreenTest = zth::test::PageTest;

TEST_F(UiHelpersScreenTest, FitControlToScreenNarrowsPanelsBelow1280Pixels) {
    struct Case {
        int screenWidth;
        int margin;
        int maxWidth;  // -1: left as it was
    };
    // The expected widths fit (520 - margin) * screen width / 1024, cut to whole pixels, with the
    // screen counted as at least 1024 wide. For 1152 and 20 this is 500 * 1.125 = 562.5, so 562;
    // for 800 and 0 it stays 520. From 1280 pixels on, the panel keeps the width it had.
    const Case cases[] = {
        {1024, 20, 500}, {1152, 20, 562}, {1280, 20, -1}, {1920, 0, -1},  {800, 0, 520},
        {1025, 0, 520},  {1279, 0, 649},  {1152, 0, 585},
    };
    for (const Case& c : cases) {
        backend->setFullScreenClientSize({c.screenWidth, 700});
        CControlUI panel;
        // 9999 is a mark that no row expects as a computed width, so it shows whether the panel
        // was left alone.
        panel.SetMaxWidth(9999);
        FitControlToScreen(&panel, c.margin);
        EXPECT_EQ(panel.GetMaxWidth(), c.maxWidth == -1 ? 9999 : c.maxWidth) << c.screenWidth << " " << c.margin;
    }
    FitControlToScreen(nullptr, 0);
}

TEST_F(UiHelpersScreenTest, DroppedFilesAreSortedAndTheDropPointIsTestedAgainstTheControl) {
    CControlUI target;
    // The right and bottom edges do not belong to the control: a drop at 49,39 is inside, but
    // 50,20 and 20,40 are outside. The left and top edges do belong to it, so 10,10 is inside.
    target.SetPos({10, 10, 50, 40}, false);
    std::vector<std::wstring> files;
    std::optional<bool> inside;
    // The handler writes into the locals by reference, so they are declared before the window and
    // outlive it. Other messages return no value, which leaves them to the window's usual
    // handling.
    TestWindow window(journal, [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_DROPFILES)
            return std::nullopt;
        const auto drop = reinterpret_cast<HDROP>(wParam);
        inside = IsDropPointInControl(drop, &target);
        files = GetDroppedFiles(drop);
        return 0;
    });
    // The window stands at 100,100 on the screen, yet a drop at 10,10 must hit the control, so the
    // drop points count from the window and not from the screen.
    const HWND hwnd = window.create(L"drop", WS_POPUP | WS_VISIBLE, {100, 100, 300, 300}, nullptr, WS_EX_ACCEPTFILES);
    // The path is 309 characters long, more than the 260 of MAX_PATH, so a reader with a fixed
    // buffer of that size would cut it.
    const std::wstring longPath = L"/tmp/" + std::wstring(300, L'x') + L".png";

    struct Case {
        std::vector<std::wstring> dropped;
        POINT at;
        std::vector<std::wstring> sorted;
        bool inside;
    };
    // The order goes by character code and not by alphabet: capitals come before small letters, so
    // "B.png" is sorted before "a.png".
    const Case cases[] = {
        {{L"/t/b.png", L"/t/A.png"}, {10, 10}, {L"/t/A.png", L"/t/b.png"}, true},
        {{L"/t/c.png", L"/t/a.png", L"/t/B.png"}, {49, 39}, {L"/t/B.png", L"/t/a.png", L"/t/c.png"}, true},
        {{L"/t/a.png"}, {50, 20}, {L"/t/a.png"}, false},
        {{L"/t/a.png"}, {20, 40}, {L"/t/a.png"}, false},
        {{L"/t/a.png"}, {9, 20}, {L"/t/a.png"}, false},
        {{longPath}, {20, 20}, {longPath}, true},
    };
    for (const Case& c : cases) {
        // Clearing the answer keeps the previous row's result from passing for this one if the
        // message never reaches the handler.
        inside.reset();
        ASSERT_TRUE(backend->dropFiles(hwnd, c.dropped, c.at.x, c.at.y));
        EXPECT_EQ(files, c.sorted) << c.at.x << "," << c.at.y;
        EXPECT_EQ(inside, std::optional<bool>(c.inside)) << c.at.x << "," << c.at.y;
    }

    // The same point was inside in the last row, which left the answer at true. A false now shows
    // both that the handler ran again and that a hidden control accepts no drop.
    target.SetVisible(false);
    backend->dropFiles(hwnd, {L"/t/a.png"}, 20, 20);
    EXPECT_EQ(inside, std::optional<bool>(false));
}

}  // namespace
}  // namespace zth::win::test
