// The picture list of the simple pages, driven in a window: the groups' heights, the rows that
// exist for a scroll position, the entries' tooltips, a cell's texts and hover buttons, and saving
// a copy of a picture through the save dialog. Also a picture of a list and a sample-screen cell
// for a person to look at.
#include "editkit/simple/pictrueArrySetPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editkit/pictures/labelImageUI.h"
#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/pictrueArryItem.h"
#include "editkit/simple/pictureItem.h"
#include "editkit/simple/pictureSetPage.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/sys/utf.h"
#include "support/faceSet.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace fs = std::filesystem;

namespace zth::test {
namespace {

// A list 315 wide shows its content 295 wide next to its scroll bar: two pictures a row.
constexpr int kListWidth = 315;
// Lower than a group of five pictures two a row (608), so such a list scrolls, and higher than a
// group of one picture (189 + 41 = 230), which fits without a scroll bar.
constexpr int kListHeight = 300;

// Leaves the module name, module title and tooltip unset, because setGroups fills those in.
SimplePictureEntry entry(const std::wstring& name, const std::wstring& path = L"") {
    SimplePictureEntry e;
    e.pictureName = name;
    e.sizeText = L"96*96";
    e.formatText = L"PNG";
    e.filePath = path;
    return e;
}

// Makes one group per count. {5, 2} gives "Group 0" with pic_0.png to pic_4.png and "Group 1" with
// pic_0.png and pic_1.png, so picture names repeat between groups. The groups share one key and
// the entries one path; a count of 0 gives a group without entries.
std::vector<SimplePictureGroup> groupsOf(std::initializer_list<int> counts, const std::wstring& path = L"") {
    std::vector<SimplePictureGroup> groups;
    int group = 0;
    for (int count : counts) {
        SimplePictureGroup g{L"key", L"Group " + std::to_wstring(group++), {}};
        for (int i = 0; i < count; ++i)
            g.entries.push_back(entry(L"pic_" + std::to_wstring(i) + L".png", path));
        groups.push_back(g);
    }
    return groups;
}

class PictureListTest : public PageTest {
protected:
    // Puts the list into the window first, then hands it the groups and lays it out, and pumps
    // until nothing is pending so that callers see settled rows. The list keeps the address of the
    // vector and writes into its entries, so the vector must stay alive and in place for as long
    // as the list uses it.
    CPictrueArrySetPage* openList(std::vector<SimplePictureGroup>& groups) {
        auto* list = new CPictrueArrySetPage(L"mms", L"MMS", L"third");
        openWith(list, kListWidth, kListHeight);
        list->setGroups(&groups);
        list->relayout();
        backend->pumpUntilIdle();
        return list;
    }

    // The pointers are good only until the list makes its rows anew, which a scroll does, so call
    // this again after each scroll. An item of another type shows up as a null pointer.
    static std::vector<CPictrueArryItem*> rowsOf(CPictrueArrySetPage* list) {
        std::vector<CPictrueArryItem*> rows;
        for (int i = 0; i < list->GetCount(); ++i)
            rows.push_back(dynamic_cast<CPictrueArryItem*>(list->GetItemAt(i)));
        return rows;
    }

    // "group:top" of every row, tops relative to the list.
    static std::vector<std::string> rowPlaces(CPictrueArrySetPage* list) {
        std::vector<std::string> places;
        for (CPictrueArryItem* row : rowsOf(list))
            places.push_back(std::to_string(row->groupIndex()) + ":" + std::to_string(row->GetPos().top));
        return places;
    }

    // `row` counts the rows that exist at the moment, not the groups: scrolled down to the last
    // group, row 0 may belong to group 3. A row that does not exist makes at() throw, while a cell
    // of another type comes back as null, which is why tests check the result.
    static CPictureItem* cellOf(CPictrueArrySetPage* list, int row, int index) {
        ZFlowView* grid = rowsOf(list).at(static_cast<std::size_t>(row))->pictureGrid()->grid();
        return dynamic_cast<CPictureItem*>(grid->cellAt(index));
    }

    // The pump lets the window handle the move before the caller looks at the buttons or the
    // recorded notifications.
    void hover(CPictureItem* cell) {
        const POINT at = centre(cell->pictureControl());
        backend->mouseMove(hwnd, at.x, at.y);
        backend->pumpUntilIdle();
    }

    // The save button is hidden until the pointer is over the cell, so the hover must come before
    // the click. A failed ASSERT leaves only this helper; the calling test goes on.
    void pressSave(CPictureItem* cell) {
        hover(cell);
        ASSERT_TRUE(cell->saveButton()->IsVisible());
        click(cell->saveButton());
        backend->pumpUntilIdle();
    }
};

TEST_F(PictureListTest, AGroupIsAsHighAsItsRowsOfPictures) {
    struct Case {
        int count;
        int contentWidth;
        int cellHeight;
        int height;
    };
    // The height is rows * (cellHeight + 10) + 41. Five pictures at two a row need 3 rows: 3 * 189
    // + 41 = 608; at one a row, 5 * 189 + 41 = 986. A width of 0 still counts as one a row, and a
    // group without pictures keeps its 41.
    const Case cases[] = {
        {5, 295, 179, 608},  // 2 a row: 3 rows of 189 and 41
        {5, 159, 179, 986},  // narrower than two pictures: 1 a row
        {5, 0, 179, 986},
        {4, 295, 179, 419},
        {0, 295, 179, 41},
        {5, 295, 188, 635},  // cells of a face with taller lines: 3 rows of 198
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPictrueArrySetPage::groupHeight(c.count, c.contentWidth, c.cellHeight), c.height)
            << c.count << " in " << c.contentWidth << " of " << c.cellHeight;
}

TEST_F(PictureListTest, OnlyTheGroupsInViewHaveRows) {
    std::vector<SimplePictureGroup> groups = groupsOf({5, 5, 5, 5});
    CPictrueArrySetPage* list = openList(groups);
    CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    // Each group of five pictures is 608 high (see AGroupIsAsHighAsItsRowsOfPictures).
    EXPECT_EQ(bar->GetScrollRange(), 4 * 608 - kListHeight + 20);
    EXPECT_EQ(list->contentRect().right - list->contentRect().left, 295);
    EXPECT_EQ(rowPlaces(list), std::vector<std::string>{"0:0"});
    const RECT row = rowsOf(list).front()->GetPos();
    EXPECT_EQ(duilib::test::show(row), duilib::test::show(RECT{30, 0, 250, 608}));
    EXPECT_EQ(rowsOf(list).front()->pictureGrid()->grid()->cellCount(), 5);

    // Group 0 now reaches from -400 to 208 and group 1 starts at 208, inside the 300 visible
    // pixels. Group 2 would start at 816 and gets no row.
    list->SetScrollPos(SIZE{0, 400});
    EXPECT_EQ(rowPlaces(list), (std::vector<std::string>{"0:-400", "1:208"}));
    // Group 3 starts at 3 * 608 = 1824, so its top is 1824 - 1830 = -6. Group 2 ends at that same
    // place, above the view, and has no row any more.
    list->SetScrollPos(SIZE{0, 1830});
    EXPECT_EQ(rowPlaces(list), (std::vector<std::string>{"3:-6"}));
}

TEST_F(PictureListTest, ScrollingLessThanARowMakesTheSameRowsAnew) {
    std::vector<SimplePictureGroup> groups = groupsOf({5, 5});
    CPictrueArrySetPage* list = openList(groups);
    // Marks the row so that a replacement can be told from it. Comparing addresses would not do,
    // because a new row may be given the memory of the old one.
    rowsOf(list).front()->SetUserData(L"before");
    list->SetScrollPos(SIZE{0, 100});
    ASSERT_EQ(rowPlaces(list), std::vector<std::string>{"0:-100"});
    EXPECT_EQ(rowsOf(list).front()->GetUserData().str(), L"") << "a new row";
}

TEST_F(PictureListTest, GroupsThatFitHideTheScrollBarAtTheTop) {
    std::vector<SimplePictureGroup> many = groupsOf({5, 5, 5});
    CPictrueArrySetPage* list = openList(many);
    // Leaves a scroll position behind that the shorter content below cannot have. Were it kept,
    // the only row would sit at -300, out of view, with no bar to bring it back.
    list->SetScrollPos(SIZE{0, 300});
    std::vector<SimplePictureGroup> few = groupsOf({1});
    list->setGroups(&few);
    list->relayout();
    EXPECT_FALSE(list->GetVerticalScrollBar()->IsVisible());
    EXPECT_EQ(list->GetVerticalScrollBar()->GetScrollPos(), 0);
    EXPECT_EQ(rowPlaces(list), std::vector<std::string>{"0:0"});
}

TEST_F(PictureListTest, NoGroupsOrAnEmptyListChangeNothing) {
    std::vector<SimplePictureGroup> groups = groupsOf({2});
    CPictrueArrySetPage* list = openList(groups);
    std::vector<SimplePictureGroup> empty;
    // Neither a null pointer nor an empty vector replaces the groups the list already has; the
    // relayout below shows that it still builds its row from them.
    list->setGroups(nullptr);
    list->setGroups(&empty);
    EXPECT_EQ(list->groups(), &groups);
    list->relayout();
    EXPECT_EQ(rowPlaces(list), std::vector<std::string>{"0:0"});
    // A list with no groups yet, outside any window, has cells of the designed height.
    EXPECT_EQ(CPictrueArrySetPage(L"mms", L"MMS", L"").cellHeight(), 179);
}

// The recorder's glow picture of the messaging module has a tooltip of its own on VEXO9.1.
TEST_F(PictureListTest, EntriesGetTheModuleAndTheirTooltip) {
    // The old text is read while the argument for writeProgramFile is built, so before the file is
    // overwritten.
    const std::string languageFile = programFolder() + "skin/ZRThemeDesign/Chinese.ini";
    // In front of the file's own lines, which hold a text of the glow picture too: the first wins.
    writeProgramFile("skin/ZRThemeDesign/Chinese.ini",
                     "mic_st_widget_recording_bar_glow.png_context=glow\n"
                     "mic_st_widget_recording_bar_glow.png_context_9=glow 9\n"
                     "other.png_context=other\n" +
                         TempDir::read(languageFile));
    // Comes after the write, so that the added lines are in the file by the time the language is
    // chosen.
    useLanguage(0);
    struct Case {
        int version;  // -1: no theme open
        const wchar_t* module;
        const wchar_t* title;
        const wchar_t* picture;
        const wchar_t* toolTip;
    };
    // The "_context_9" text needs all four at once: VEXO9.1, the module mms, the title MMS in
    // capitals and the glow picture. The next four cases each break one of the first three
    // conditions and fall back to the plain text. A picture without a line in the file gets an
    // empty tooltip.
    const Case cases[] = {
        {kVersionVexo91, L"mms", L"MMS", L"mic_st_widget_recording_bar_glow.png", L"glow 9"},
        {kVersionVexo91, L"mms", L"Mms", L"mic_st_widget_recording_bar_glow.png", L"glow"},
        {kVersionVexo91, L"contacts", L"MMS", L"mic_st_widget_recording_bar_glow.png", L"glow"},
        {kVersionVexo80, L"mms", L"MMS", L"mic_st_widget_recording_bar_glow.png", L"glow"},
        {-1, L"mms", L"MMS", L"mic_st_widget_recording_bar_glow.png", L"glow"},
        {kVersionVexo91, L"mms", L"MMS", L"other.png", L"other"},
        {kVersionVexo91, L"mms", L"MMS", L"unknown.png", L""},
    };
    for (const Case& c : cases) {
        if (c.version >= 0) {
            ASSERT_NE(openTemplateTheme(c.version), nullptr);
        } else {
            // An earlier case left its theme open. The pointer is cleared as well as deleted,
            // since the global would otherwise point at freed memory.
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
        // Built anew for each case, so that no module name or tooltip from the case before can
        // satisfy the checks.
        std::vector<SimplePictureGroup> groups{{L"k", L"G", {entry(c.picture)}}};
        CPictrueArrySetPage list(c.module, c.title, L"");
        list.setGroups(&groups);
        // Read from the vector and not from the list: setGroups fills in the caller's own entries,
        // and does so without a window or a layout.
        const SimplePictureEntry& e = groups[0].entries[0];
        EXPECT_EQ(e.moduleName, c.module);
        EXPECT_EQ(e.moduleTitle, c.title);
        EXPECT_EQ(e.toolTip, c.toolTip) << c.version << " " << sys::wideToUtf8(c.module) << " "
                                        << sys::wideToUtf8(c.title) << " " << sys::wideToUtf8(c.picture);
    }
}

class PictureListLanguageTest : public PictureListTest, public ::testing::WithParamInterface<int> {};

// The longest size text shows whole under the picture, in either language, in the cell of the
// designed height: the test run's faces (the project's own) fit it.
TEST_P(PictureListLanguageTest, ALongSizeShowsWhole) {
    useLanguage(GetParam());
    std::vector<SimplePictureGroup> groups = groupsOf({1});
    // Looked up after useLanguage, so that the text is the one of the language under test, and
    // before openList, so that the cell is built with it.
    groups[0].entries[0].sizeText = GetLanguageText(L"key_simple_pic_suggestsize");
    CPictrueArrySetPage* list = openList(groups);
    CPictureItem* cell = cellOf(list, 0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_LAYOUT_CLEAN(cell);
    EXPECT_EQ(list->cellHeight(), 179);
    EXPECT_EQ(cell->GetPos().bottom - cell->GetPos().top, 179);
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureListLanguageTest, ::testing::Values(0, 1));

// Face set, scale, language.
using FacesCase = std::tuple<const char*, int, int>;
class PictureListFacesTest : public PictureListTest, public ::testing::WithParamInterface<FacesCase> {};

// In the faces of other desktops, whose lines are taller than the 15 pixels the cell gives each
// of the size's three lines, the cells grow so that the longest size shows whole (in GNOME's
// faces "Size: Suggested size 182*130" lost its third line).
TEST_P(PictureListFacesTest, ALongSizeShowsWholeInATallerCell) {
    const auto [set, scale, language] = GetParam();
    RUN_UNDER_FACE_SET(set);
    // Scale and language are set before the list exists, so that its cells are made and measured
    // under them.
    backend->setScale(scale);
    useLanguage(language);
    std::vector<SimplePictureGroup> groups = groupsOf({3});
    // Only the middle entry gets the long text, yet the loop checks all three cells, so the
    // neighbours with short sizes must come out clean in the taller layout too.
    groups[0].entries[1].sizeText = GetLanguageText(L"key_simple_pic_suggestsize");
    CPictrueArrySetPage* list = openList(groups);
    for (int index = 0; index < 3; ++index) {
        CPictureItem* cell = cellOf(list, 0, index);
        ASSERT_NE(cell, nullptr);
        EXPECT_LAYOUT_CLEAN(cell);
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, PictureListFacesTest,
                         ::testing::Combine(::testing::Values("gnome"), ::testing::Values(1, 2),
                                            ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<FacesCase>& info) {
                             // Builds names such as "gnomex1Chinese" and "gnomex2English".
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so a new face set must keep to that.
                             return std::string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) == 0 ? "Chinese" : "English");
                         });

TEST_F(PictureListTest, ACellShowsItsEntry) {
    std::vector<SimplePictureGroup> groups = groupsOf({2});
    // Set before the list is opened, so the cell starts out highlighted; the later
    // setHighlighted(false) covers the change on a cell that already exists.
    groups[0].entries[1].highlighted = true;
    CPictrueArrySetPage* list = openList(groups);
    CPictureItem* cell = cellOf(list, 0, 1);
    ASSERT_NE(cell, nullptr);
    // Start at -1, a value no index has, so that a getIndices which wrote nothing could not pass
    // for group 0.
    int group = -1, index = -1;
    cell->getIndices(group, index);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(index, 1);
    // The name joins module, title, picture name and two fixed words with bars. The tag holds the
    // cell's address, which leads from the button back to its cell.
    EXPECT_EQ(cell->replaceButton()->GetName().str(), L"mms|MMS|pic_1.png|picture|button");
    EXPECT_EQ(cell->replaceButton()->GetTag(), reinterpret_cast<UINT_PTR>(cell));
    EXPECT_EQ(cell->nameField()->GetText().str(), L"pic_1.png");
    EXPECT_EQ(cell->firstLabel()->GetText().str(), L"PNG");
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size") + L"96*96";
    EXPECT_EQ(cell->secondLabel()->GetText().str(), size);
    // The size shows whole; no tooltip repeats it over the Replace button.
    EXPECT_EQ(cell->secondLabel()->GetToolTip().str(), L"");
    // The border carries the highlight: opaque red while it is on, light grey once it is off.
    EXPECT_EQ(cell->pictureControl()->GetBorderColor(), 0xFFFF0000u);
    cell->setHighlighted(false);
    EXPECT_EQ(cell->pictureControl()->GetBorderColor(), 0xFFDFDFDFu);
    cell->setImagePath(L"");
    EXPECT_EQ(cell->entry().filePath, L"");
    cell->setImagePath(L"/x/new.png");
    EXPECT_EQ(cell->pictureControl()->picture(), L"/x/new.png");
}

TEST_F(PictureListTest, ThePointerOverACellShowsItsButtonsAndTellsThePage) {
    std::vector<SimplePictureGroup> groups = groupsOf({2});
    CPictrueArrySetPage* list = openList(groups);
    CPictureItem* cell = cellOf(list, 0, 0);
    // Drops what was recorded while the list opened, so that the counts below cover the pointer's
    // moves alone.
    recorder.seen.clear();
    hover(cell);
    EXPECT_TRUE(cell->saveButton()->IsVisible());
    EXPECT_TRUE(cell->replaceButton()->IsVisible());
    ASSERT_EQ(recorder.of("Notify_Pic_Hint").size(), 1u);
    EXPECT_EQ(recorder.of("Notify_Pic_Hint")[0].sender, cell);
    // Goes straight to the neighbouring cell instead of off the list. The cell that was left must
    // still hide its buttons, and the reset must name it, not the cell just entered, as sender.
    const POINT away = centre(cellOf(list, 0, 1)->pictureControl());
    backend->mouseMove(hwnd, away.x, away.y);
    backend->pumpUntilIdle();
    EXPECT_FALSE(cell->saveButton()->IsVisible());
    EXPECT_FALSE(cell->replaceButton()->IsVisible());
    ASSERT_EQ(recorder.of("Notify_Pic_Hint_Reset").size(), 1u);
    EXPECT_EQ(recorder.of("Notify_Pic_Hint_Reset")[0].sender, cell);
}

TEST(PictureListSaveName, OffersTheNameWithoutItsEnding) {
    struct Case {
        const wchar_t* picture;
        SaveCopySuggestion suggestion;
    };
    // A plain ".png" is cut off and offered as the extension, and ".9.png" moves into the
    // extension whole. In "a.png.png" the name ends at the first ".png". A name without a ".png"
    // ending, or an empty one, gives an empty suggestion that still has the extension png.
    const Case cases[] = {
        {L"dial_num_0_blk.png", {L"dial_num_0_blk", L"png"}},
        {L"contact_dial_fun_menu.9.png", {L"contact_dial_fun_menu", L"9.png"}},
        {L"a.png.png", {L"a", L"png"}},
        {L"wallpaper.jpg", {L"", L"png"}},
        {L"", {L"", L"png"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestSaveCopy(c.picture), c.suggestion) << sys::wideToUtf8(c.picture);
}

// Opens a list of one picture whose file really exists, in a folder with a space in its name. The
// copies go to a second folder, so whatever appears there was put there by the save.
class SaveCopyTest : public PictureListTest {
protected:
    void SetUp() override {
        PictureListTest::SetUp();
        _source = _files.write("source dir/pic.png", "the picture's bytes");
        _groups = groupsOf({1}, sys::utf8ToWide(_source));
        _list = openList(_groups);
    }

    // The next message box is read into `warnings` and closed with OK.
    void expectWarning() {
        // Call this before the press that brings up the box: the box is modal, so the test does
        // not get past the press until the box is closed.
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            warnings.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    TempDir _files;
    TempDir _target;
    std::string _source;
    // A member and not a local of SetUp, because the list goes on using its address during the
    // test.
    std::vector<SimplePictureGroup> _groups;
    CPictrueArrySetPage* _list = nullptr;
    std::vector<std::wstring> warnings;
};

TEST_F(SaveCopyTest, TheCopyHoldsThePicturesBytes) {
    // Remembered because a save dialog can change the working directory of the process, which
    // would make relative paths used afterwards point elsewhere.
    const fs::path before = fs::current_path();
    const std::string path = _target / "copy.png";
    // The answer has to be ready before the press, since the dialog is opened and answered within
    // it.
    backend->answerSaveFile(sys::utf8ToWide(path));
    pressSave(cellOf(_list, 0, 0));
    EXPECT_EQ(TempDir::read(path), "the picture's bytes");
    EXPECT_EQ(fs::current_path(), before);
    ASSERT_EQ(backend->dialogs().size(), 1u);
    const auto& dialog = backend->dialogs().front();
    EXPECT_EQ(dialog.title, L"下载");
    EXPECT_EQ(dialog.defaultExtension, L"png");
    EXPECT_TRUE(dialog.filters.empty());
    EXPECT_EQ(dialog.owner, hwnd);
}

// The save dialog is titled in the program's language. (It was titled in Chinese in both.)
TEST_F(SaveCopyTest, TheDialogIsTitledInTheProgramsLanguage) {
    const std::pair<int, const wchar_t*> cases[] = {{0, L"下载"}, {1, L"Save a copy"}};
    for (const auto& [language, title] : cases) {
        useLanguage(language);
        // An empty path stands for a cancelled dialog; only the title matters here, so nothing
        // needs to be copied.
        backend->answerSaveFile(L"");
        // Both rounds press the same cell, made in SetUp before the language was switched, so the
        // title has to be looked up when the dialog opens.
        pressSave(cellOf(_list, 0, 0));
        ASSERT_FALSE(backend->dialogs().empty()) << language;
        EXPECT_EQ(backend->dialogs().back().title, title) << language;
    }
}

TEST_F(SaveCopyTest, ACancelledDialogCopiesNothing) {
    const fs::path before = fs::current_path();
    backend->answerSaveFile(L"");
    pressSave(cellOf(_list, 0, 0));
    EXPECT_TRUE(fs::is_empty(_target.path()));
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(SaveCopyTest, ACopyThatFailsIsReported) {
    const fs::path blocked = fs::path(_target.path()) / "copy.png";
    // A folder in the place of the target file makes the copy fail whatever rights the test runs
    // with, which a write-protected folder would not do for an administrator.
    fs::create_directory(blocked);
    backend->answerSaveFile(sys::utf8ToWide(blocked.string()));
    // Agrees to overwriting, so that the warning comes from the failed copy and not from a
    // refusal.
    backend->answerOverwrite(true);
    expectWarning();
    pressSave(cellOf(_list, 0, 0));
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_save_picture_fail")});
    // The failed save must leave what stood at the target alone.
    EXPECT_TRUE(fs::is_directory(blocked));
}

// A sample-screen cell next to a picture list, saved for a person to look at.
TEST_F(PictureListTest, PictureOfAListAndASampleScreenCell) {
    TempDir pictures;
    // Stays empty, and lives in the test itself because the cell is given its address and needs it
    // while it draws.
    ImagePointTable table;
    const std::wstring icon = sys::utf8ToWide(duilib::test::solidPng(pictures, "icon.png", 96, 96, 0xFF3A7BD5));
    const std::wstring bar = sys::utf8ToWide(duilib::test::solidPng(pictures, "bar.png", 1080, 150, 0xFF000000));
    const std::wstring back = sys::utf8ToWide(duilib::test::solidPng(pictures, "back.png", 1080, 1920, 0xFFE8ECEF));
    std::vector<SimplePictureGroup> groups = groupsOf({3, 2}, icon);
    groups[0].entries[1].highlighted = true;

    auto* root = new CHorizontalLayoutUI;
    root->SetBkColor(0xFFFFFFFF);
    auto* cell = new CCDrawPictureCell(0, L"contacts", L"users", 1080, 2160, 180, 360);
    cell->SetFixedWidth(200);
    cell->SetPadding(RECT{10, 10, 0, 0});
    DrawPictureInfo& info = cell->picture()->info();
    info.items.emplace_back("bg", back, 0, 0, 1080, 2160, false, 0, false, true);
    // The bar ends at 2010 + 150 = 2160, the lower edge of the screen. The reference is used up
    // before anything else is added to items, as growing the container could invalidate it.
    SimpleItem& bottom = info.items.emplace_back("bar", bar, 0, 2010, 1080, 150, true, 0xFF2D8CFF, false, false);
    bottom.hasColour = true;
    bottom.selected = true;
    // Two rows of three icons: x runs over 90, 410 and 730, and y is 400 or 730. For i = 4 that
    // gives 90 + 1 * 320 = 410 and 400 + 1 * 330 = 730.
    for (int i = 0; i < 6; ++i)
        info.hotspots.emplace_back("icon", icon, 90 + (i % 3) * 320, 400 + (i / 3) * 330, 0, 0, true);
    cell->picture()->pointTableSlot() = &table;
    cell->caption()->SetText(L"Contacts");
    root->Add(cell);
    auto* list = new CPictrueArrySetPage(L"contacts", L"Contacts", L"");
    list->SetFixedWidth(kListWidth);
    root->Add(list);
    // The cell and the list have fixed widths, so this empty control takes up what is left of the
    // window's width.
    root->Add(new CControlUI);
    openWith(root, 540, 420);
    list->setGroups(&groups);
    list->relayout();
    backend->pumpUntilIdle();
    // Brings up the first cell's hover buttons so that they are in the saved picture.
    hover(cellOf(list, 0, 0));
    // Checks only that a picture was saved; how it looks is left to the person who opens it.
    EXPECT_FALSE(savePicture(hwnd, "pictureListAndSampleCell.png").empty());
}

}  // namespace
}  // namespace zth::test
