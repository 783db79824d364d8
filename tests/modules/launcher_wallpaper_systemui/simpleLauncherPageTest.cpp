// The launcher simple page on VEXO9.1 template themes: what each sample draws, which samples a
// big and a small theme show, the pictures the samples name, the folder shadow's repaint and the
// areas marked while the designer points at a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/pictureItem.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

std::wstring wide(const std::string& text) {
    return sys::utf8ToWide(text);
}
std::string narrow(const std::wstring& text) {
    return sys::wideToUtf8(text);
}
// Keeps the last path component only, since the folders differ by language and by theme.
std::string fileName(const std::wstring& path) {
    return fs::path(narrow(path)).filename().string();
}

// Replaces a picture by copying it, as aapt's crunch would.
constexpr const char* kCopyingTool = "#!/bin/sh\ncp \"$3\" \"$5\"\n";

// Holds one page at a time and the box it sits in. The tests open a theme, then the page, then
// call choose(), which builds the samples; cell(), drawn() and samples() read the grid that build
// left behind. Values set in the theme beforehand are picked up by the build.
class SimpleLauncherPageTest : public PageTest {
protected:
    void TearDown() override {
        // The import targets are global and outlive the page, so they are emptied here; otherwise
        // the next test could find targets it never produced.
        g_batchResults.clear();
        PageTest::TearDown();
    }

    // The page in a window beside the launcher's module button, as its module page shows it; a
    // later call puts a new page in the old one's place.
    void openPage(int height = 620) {
        // At this point the member still points at the old page, which has to leave the box before
        // the pointer is overwritten.
        if (root != nullptr)
            root->Remove(page);
        page = new CSimpleLauncherPage(&pm());
        page->setPreviewViewSize(140, 280);
        // When the box already exists, its window is kept and only the page is new; the height
        // argument has no effect on this path.
        if (root != nullptr) {
            root->Add(page);
            backend->pumpUntilIdle();
            return;
        }
        root = new ZVerticalBox;
        root->SetBkColor(0xFFFFFFFF);
        auto* moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditLauncherBtn");
        moduleButton->SetFixedHeight(24);
        moduleButton->Selected(true);
        root->Add(moduleButton);
        root->Add(page);
        // The window gets the finished tree, with the selected module button already beside the
        // page.
        openWith(root, 1400, height);
    }

    // One call is one build of the samples, which matters to the tests that count builds. Preview
    // size and module key go in before the refresh notification. Its last argument posts it
    // instead of delivering it at once, so the pump has to run before the grid is read.
    void choose() {
        page->setPreviewSize(1080, 2160);
        page->selectModuleKey("launcher");
        pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
    }

    // The theme, opened as the shell opens one: its size decides the big-theme flag.
    void openTheme(bool small) {
        // A failed assertion here leaves this helper, not the calling test, and the big-theme flag
        // then keeps its former value.
        ASSERT_NE(openTemplateTheme(kVersionVexo91, small), nullptr);
        g_bigThemeMode = !small;
    }

    // The names come in cell order, so a position in the result is also the index for cell(),
    // drawn() and the page's setPages().
    std::vector<std::string> samples() const {
        std::vector<std::string> names;
        for (int i = 0; i < page->previewGrid()->cellCount(); ++i)
            names.push_back(narrow(cell(i)->sampleName()));
        return names;
    }

    // Gives null for a cell of another type, and the callers use the result unchecked, so the
    // index has to lie within the grid.
    CCDrawPictureCell* cell(int index) const {
        return dynamic_cast<CCDrawPictureCell*>(page->previewGrid()->cellAt(index));
    }
    // Refers to the live data of the cell's picture, not to a copy; read it again after a rebuild.
    const DrawPictureInfo& drawn(int index) const { return cell(index)->picture()->info(); }

    CSimpleLauncherPage* page = nullptr;
    ZVerticalBox* root = nullptr;
};

// One expected layer. The rectangle is in the units of the 1080 by 2160 preview that choose()
// sets, and the three flags are compared with isBackground, isColourable and fillOnly.
struct ItemCase {
    const char* name;
    int x, y, width, height;
    bool background, colourable, solid;
    // The picture's file name; "*" for the status bar, which follows the wallpaper's brightness.
    const char* file;
};

// An expected slot, where a theme picture appears without being a layer of its own. The name
// serves both as resource name and as file name.
struct HotspotCase {
    const char* name;
    int x, y, width, height;
};

struct SampleCase {
    const char* sample;
    std::vector<ItemCase> items;
    std::vector<HotspotCase> hotspots;
};

// The position in this table is the grid index, and layers are compared in the order listed, so
// neither may be sorted. Rectangles can be checked by adding up: in "simple mode"
// vexo_color_gray_1 covers the rows from 0 to 215, and background_vexo.9.png starts at 215 and is
// 1945 high, which ends at 2160.
const std::vector<SampleCase>& sampleCases() {
    static const std::vector<SampleCase> cases = {
        {"launcher",
         {{"home_wallpaper_0.jpg", 0, 0, 1080, 2160, true, false, false, "home_wallpaper_0.jpg"},
          {"launcher_bg1.png", 0, 0, 1080, 2160, false, false, false, "launcher_bg1.png"},
          {"highlight color", 500, 180, 100, 100, false, true, false, "highlight color.png"}},
         {}},
        {"folder",
         {{"home_wallpaper_0.jpg", 0, 0, 1080, 2160, true, false, false, "home_wallpaper_0.jpg"},
          {"folder_bg1.png", 0, 0, 1080, 2160, false, false, false, "folder_bg1.png"},
          {"folder_open_shadow.9.png", 140, 662, 800, 835, false, false, false, "folder_open_shadow.9.png"},
          {"text shadow", 207, 884, 650, 86, false, true, false, "text shadow.png"},
          {"app text", 0, 858, 1080, 167, false, true, false, "app text.png"},
          {"signal_bar_*", 0, 0, 1080, 2160, false, false, false, "*"}},
         {{"folder_add_icon.png", 717, 726, 168, 168},
          {"com.android.gallery3d.png", 210, 726, 160, 160},
          {"com.quelta.camera.png", 460, 726, 160, 160}}},
        {"simple mode",
         {{"background_vexo.9.png", 0, 215, 1080, 1945, false, false, false, "background_vexo.9.png"},
          {"background color", 0, 0, 1080, 2160, false, true, true, "background color.png"},
          {"vexo_color_gray_1", 0, 0, 1080, 215, false, true, true, "vexo_color_gray_1.png"},
          {"vexo_primary", 48, 100, 95, 95, false, true, false, "vexo_primary.png"},
          {"vexo_color_gray_10", 160, 118, 410, 66, false, true, false, "vexo_color_gray_10.png"},
          {"vexo_text_primary", 30, 450, 280, 70, false, true, false, "vexo_text_primary.png"},
          {"vexo_color_gray_10_*", 0, 0, 1080, 2160, false, false, false, "*"}},
         {{"com.tencent.mm.png", 88, 291, 160, 160}}},
    };
    return cases;
}

// "<base>_*" stands for the status bar's "<base>_ss.png" or "<base>_qs.png".
bool nameMatches(const std::string& expected, const std::string& actual) {
    // Names without the wildcard ending must match whole. The length test comes first because
    // size() - 2 would wrap around for a shorter text and make substr throw.
    if (expected.size() < 2 || expected.substr(expected.size() - 2) != "_*")
        return expected == actual;
    // Drops the star and keeps the underscore: "signal_bar_*" becomes "signal_bar_", which accepts
    // "signal_bar_ss.png" and "signal_bar_qs.png" and nothing else.
    const std::string base = expected.substr(0, expected.size() - 1);
    return actual == base + "ss.png" || actual == base + "qs.png";
}

// Takes its own copy, so that the temporary returned by a theme getter is handed on as a named
// string.
std::uint32_t colourOf(std::string text) {
    return TextToColor(text);
}

TEST_F(SimpleLauncherPageTest, EachSampleDrawsItsLayersAndSlotsInOrder) {
    openTheme(false);
    openPage();
    choose();
    // Asserted before the loop, because the loop reaches the cells by table position and a missing
    // cell would be a null pointer.
    ASSERT_EQ(samples(), (std::vector<std::string>{"launcher", "folder", "simple mode"}));
    for (std::size_t s = 0; s < sampleCases().size(); ++s) {
        const SampleCase& expected = sampleCases()[s];
        const DrawPictureInfo& info = drawn(static_cast<int>(s));
        // Stops the test when the counts differ, so that the index below stays inside both lists.
        ASSERT_EQ(info.items.size(), expected.items.size()) << expected.sample;
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const ItemCase& want = expected.items[i];
            const SimpleItem& item = info.items[i];
            // Counts from 1 in the messages: "folder #3" is folder_open_shadow.9.png, which has
            // index 2 in the table.
            const std::string where = std::string(expected.sample) + " #" + std::to_string(i + 1);
            EXPECT_TRUE(nameMatches(want.name, item.resourceName)) << where << ' ' << item.resourceName;
            EXPECT_EQ((std::vector<int>{item.x, item.y, item.width, item.height}),
                      (std::vector<int>{want.x, want.y, want.width, want.height}))
                << where;
            EXPECT_EQ(item.isBackground, want.background) << where;
            EXPECT_EQ(item.isColourable, want.colourable) << where;
            EXPECT_EQ(item.fillOnly, want.solid) << where;
            // For the status bar the table cannot say which of the two files is shown, so the file
            // is compared with the layer's own name: a layer called signal_bar_qs.png must not
            // carry the picture of signal_bar_ss.png.
            const std::string file = fileName(item.picturePath);
            if (std::string(want.file) == "*")
                EXPECT_EQ(file, item.resourceName) << where;
            else
                EXPECT_EQ(file, want.file) << where;
        }
        ASSERT_EQ(info.hotspots.size(), expected.hotspots.size()) << expected.sample;
        for (std::size_t h = 0; h < expected.hotspots.size(); ++h) {
            const HotspotCase& want = expected.hotspots[h];
            const SimplePreviewHotspot& spot = info.hotspots[h];
            EXPECT_EQ(spot.resourceName, want.name) << expected.sample;
            EXPECT_EQ((std::vector<int>{spot.x, spot.y, spot.width, spot.height}),
                      (std::vector<int>{want.x, want.y, want.width, want.height}))
                << want.name;
            EXPECT_FALSE(spot.fitPicture) << want.name;
            EXPECT_EQ(fileName(spot.picturePath), want.name);
            // The comparison before this looks at the last path component only; this one proves
            // that the full path leads to a file.
            EXPECT_TRUE(fs::is_regular_file(narrow(spot.picturePath))) << narrow(spot.picturePath);
        }
    }
}

// Label layers take the launcher's simple-mode colour, the simple style's others the module-global
// text colour of their name; the wallpaper is opaque white and drawn scaled.
TEST_F(SimpleLauncherPageTest, LayersTakeTheirLabelOrModuleGlobalColours) {
    openTheme(false);
    ThemeResource* theme = g_currentTheme;
    // Both values are stored before the page is built, since the layers get their colours during
    // the build. This one lies under the simple-mode path of module, sample and label; the next
    // lies in the module's common settings, where the layer's name is the key.
    theme->setSimpleModeValue({"launcher", "folder", "app text"}, "#ff112233");
    ASSERT_EQ(theme->setValue({"launcher", "commonSetting", "text"}, "vexo_primary", "#ff445566"), 0);
    openPage();
    choose();
    struct Case {
        int sample;
        const char* layer;
        std::uint32_t colour;
    };
    // The two colours stored above are expected as literals, which ties the text form to the
    // number: "#ff112233" has to arrive as 0xFF112233, alpha first. The others are read from the
    // theme under the path the layer should use, so a layer that looks in the wrong place shows up
    // without fixing the template's colours here.
    const Case cases[] = {
        {0, "highlight color", colourOf(theme->getSimpleModeValue({"launcher", "launcher", "highlight color"}))},
        {1, "app text", 0xFF112233u},
        {1, "text shadow", colourOf(theme->getSimpleModeValue({"launcher", "folder", "text shadow"}))},
        {2, "background color", colourOf(theme->getSimpleModeValue({"launcher", "simple mode", "background color"}))},
        {2, "vexo_primary", 0xFF445566u},
        {2, "vexo_color_gray_1",
         colourOf(theme->getValue({"launcher", "commonSetting", "text"}, "vexo_color_gray_1"))},
        {0, "home_wallpaper_0.jpg", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        const SimpleItem* item = cell(c.sample)->picture()->findItemByName(c.layer);
        ASSERT_NE(item, nullptr) << c.layer;
        EXPECT_EQ(item->colour, c.colour) << c.layer;
        // The wallpaper's white is a plain default and not a chosen colour, so it alone of these
        // layers has to report that it has none.
        EXPECT_EQ(item->hasColour, std::string(c.layer) != "home_wallpaper_0.jpg") << c.layer;
    }
}

// The first build of a page takes all three samples whatever the theme's size; from the second
// build on, a small theme leaves two. So {true} gives 3, {true, true} gives 2, and {true, false}
// returns to 3 because the last theme is big.
TEST_F(SimpleLauncherPageTest, SmallThemesShowTwoSamplesOnlyAfterTheFirstBuild) {
    struct Case {
        const char* what;
        std::vector<bool> smallThemes;  // one build each
        std::size_t samples;
    };
    const Case cases[] = {
        {"big", {false}, 3},
        {"big, then small", {false, true}, 2},
        {"small first", {true}, 3},
        {"small twice", {true, true}, 2},
        {"small, then big", {true, false}, 3},
    };
    for (const Case& c : cases) {
        // The page is made with a theme already open, and the loop opens one of the same size
        // again before the first choose(). "small first" still expects 3, so it is builds that
        // count and not opened themes.
        openTheme(c.smallThemes.front());
        // A new page for each case makes the next build a first one again; without it "small
        // first" would carry on from the case before it.
        openPage();
        for (const bool small : c.smallThemes) {
            openTheme(small);
            choose();
        }
        EXPECT_EQ(samples().size(), c.samples) << c.what;
    }
}

TEST_F(SimpleLauncherPageTest, WithoutAThemeNothingIsShownAndTheNextBuildIsStillTheFirst) {
    // No theme has been opened yet, so this build finds nothing to show.
    openPage();
    choose();
    EXPECT_TRUE(samples().empty());
    // A small theme is what tells the two outcomes apart: had the empty build counted as the
    // first, this one would show two samples and not three.
    openTheme(true);
    choose();
    EXPECT_EQ(samples().size(), 3u) << "the first build with a theme takes every sample of the tree";
}

// Every sample picture the samples name exists in both languages and holds its layer's rectangle,
// which recolouring reads.
TEST_F(SimpleLauncherPageTest, SamplePicturesExistAtLeastAtTheirRectangleSize) {
    openTheme(false);
    openPage();
    for (const int language : {0, 1}) {
        // The page stays open across the switch, and the choose() that follows has to replace the
        // paths of the previous language.
        useLanguage(language);
        choose();
        const std::string folder = language == 0 ? "/simplepic/cn/launcher/" : "/simplepic/en/launcher/";
        int checked = 0;
        for (int s = 0; s < 3; ++s) {
            // Takes layers and slots alike. Paths outside the simplepic folder are skipped without
            // being counted, since those pictures belong to the theme and have no language folder.
            auto check = [&](const std::wstring& picture, int width, int height, bool scaled) {
                const std::string path = narrow(picture);
                if (path.find("/simplepic/") == std::string::npos)
                    return;
                EXPECT_NE(path.find(folder), std::string::npos) << path;
                const sys::PixelSize size = sys::readPngSize(path);
                // Asked of scaled pictures as well, whose size is not compared any further.
                EXPECT_GT(size.width, 0u) << path;
                // A layer drawn unscaled needs a picture at least as large as its rectangle: the
                // "text shadow" picture has to be 650 by 86 or more. The wallpaper is stretched to
                // fit, so any size will do.
                if (!scaled) {
                    EXPECT_GE(size.width, static_cast<std::uint32_t>(width)) << path;
                    EXPECT_GE(size.height, static_cast<std::uint32_t>(height)) << path;
                }
                ++checked;
            };
            for (const SimpleItem& item : drawn(s).items)
                check(item.picturePath, item.width, item.height, item.isBackground);
            for (const SimplePreviewHotspot& spot : drawn(s).hotspots)
                check(spot.picturePath, spot.width, spot.height, false);
        }
        // Without a lower limit the test would pass when every path was skipped and nothing had
        // been measured.
        EXPECT_GE(checked, 13) << "two overlays, two status bars and nine coloured or solid layers";
    }
}

TEST_F(SimpleLauncherPageTest, ReplacingTheFolderShadowRepaintsTheFolderPreview) {
    // The script copies its third argument to its fifth, and it needs the execute permission to be
    // started at all.
    fs::permissions(writeProgramFile("tools/aapt", kCopyingTool), fs::perms::owner_all);
    openTheme(false);
    openPage();
    choose();
    // The preview is chosen first, then its picture option, then the second tab; the pump lets the
    // list make its rows before one is looked up by name.
    page->showPreview(L"folder", 1);
    CColorAndPictureSetPage* setPage = page->setPages()[1];
    setPage->pictureOption()->Selected(true);
    setPage->tab()->SelectItem(1);
    backend->pumpUntilIdle();
    // The list makes the rows in view only; the shadow's row stands in the first cell's place.
    CControlUI* button = pm().FindControl(L"launcher|folder|folder_add_icon.png|picture|button");
    ASSERT_NE(button, nullptr);
    // The button's tag holds the address of its row, which is how the test gets from the control
    // to the picture entry.
    auto* row = reinterpret_cast<CPictureItem*>(button->GetTag());
    ASSERT_NE(row, nullptr);
    // Turns the visible add-icon row into the shadow's row: the entry is copied, given the other
    // picture's name and texts, and put back at the same group and index.
    SimplePictureEntry entry = row->entry();
    entry.pictureName = L"folder_open_shadow.9.png";
    entry.sizeText = L"";
    entry.formatText = L"Format: .9.png";
    int group = 0;
    int index = 0;
    row->getIndices(group, index);
    row->setData(group, index, entry);
    // The control name spells out module, sample, picture and kind, so it is changed to agree with
    // the new entry.
    button->SetName(L"launcher|folder|folder_open_shadow.9.png|picture|button");

    CDrawPictrue* folder = cell(1)->picture();
    folder->drawnFlag() = true;
    // Written empty first to obtain a path inside the program folder; the copy below fills it with
    // the theme's own shadow, which is why overwriting has to be allowed. The file keeps the name
    // of the picture it replaces.
    const std::string file = writeProgramFile("in/folder_open_shadow.9.png", "");
    const std::wstring before = folder->findItemByName("folder_open_shadow.9.png")->picturePath;
    fs::copy_file(narrow(before), file,
                  fs::copy_options::overwrite_existing);
    // Queued before the click, because the click is what asks for a file.
    backend->answerOpenFile({wide(file)});
    pm().SendNotify(button, DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    // The drawn layer shows the stored file (the crunched copy), no longer the theme's old one.
    const std::wstring shown = folder->findItemByName("folder_open_shadow.9.png")->picturePath;
    // The name has to stay and the path has to change; either check alone would also accept a
    // wrong result.
    EXPECT_EQ(fileName(shown), "folder_open_shadow.9.png");
    EXPECT_NE(shown, before);
}

TEST_F(SimpleLauncherPageTest, PointingAtAFolderPictureMarksItsSlotOrLayer) {
    openTheme(false);
    openPage();
    choose();
    CDrawPictrue* folder = cell(1)->picture();
    // Makes a row that belongs to no list. It serves as sender of the hint, and its entry names
    // the module, the sample and the picture to mark. The caller owns it and has to keep it alive
    // while notifications that carry its address are sent.
    auto row = [](const char* picture) {
        auto item = std::make_unique<CPictureItem>(85, 85);
        SimplePictureEntry entry;
        entry.moduleName = L"launcher";
        entry.moduleTitle = L"folder";
        entry.pictureName = wide(picture);
        item->setData(0, 0, entry);
        return item;
    };
    const auto addIcon = row("folder_add_icon.png");
    pm().SendNotify(addIcon.get(), kNotifyPicHint);
    // The add icon is a slot and is found with findPoint, while the shadow is a layer and is found
    // with findItemByName; each hint may mark its own kind only.
    EXPECT_TRUE(folder->findPoint("folder_add_icon.png")->selected);
    EXPECT_FALSE(folder->findItemByName("folder_open_shadow.9.png")->selected);
    // The mark is taken away before the second row is tried, so the later check on the add icon
    // cannot see a leftover.
    pm().SendNotify(addIcon.get(), kNotifyPicHintReset);
    EXPECT_FALSE(folder->findPoint("folder_add_icon.png")->selected);

    const auto shadow = row("folder_open_shadow.9.png");
    pm().SendNotify(shadow.get(), kNotifyPicHint);
    EXPECT_TRUE(folder->findItemByName("folder_open_shadow.9.png")->selected);
    EXPECT_FALSE(folder->findPoint("folder_add_icon.png")->selected);
}

// The picture groups of sample 0 (drawer style, student mode, transition effect, widget edit box, right
// arrow, multitasking, share and uninstall) and sample 1 (add button and folder background), and the batch
// targets they add.
TEST_F(SimpleLauncherPageTest, PictureGroupsAndBatchTargetsFollowTheSamplePositions) {
    openTheme(false);
    openPage();
    choose();
    // The targets are there as soon as the samples are built, before any picture tab is opened.
    // They are keyed by file name.
    EXPECT_EQ(g_batchResults.count(L"folder_add_icon.png"), 1u);
    const PictureImportInfo& addIcon = g_batchResults.at(L"folder_add_icon.png");
    // The 168 by 168 target agrees with the rectangle of the same icon's slot in the folder
    // sample.
    EXPECT_EQ((std::vector<int>{addIcon.width, addIcon.height, addIcon.sizeRule}), (std::vector<int>{168, 168, 9}));
    EXPECT_EQ(addIcon.name, L"simple_picpath_launcher_folder_add_background");
    EXPECT_EQ(g_batchResults.at(L"ic_mark.9.png").sizeRule, 0);
    EXPECT_EQ(g_batchResults.at(L"zr_recents_lock.png").width, 96);
    EXPECT_EQ(g_batchResults.at(L"ic_sysbar_docked_quelta.png").width, 36);
    for (int index : {0, 1}) {
        CColorAndPictureSetPage* setPage = page->setPages()[index];
        // Each sample has its own settings page, and its picture list is read after that page was
        // shown, switched to pictures and pumped.
        page->showPreview(wide(samples()[index]), index);
        setPage->pictureOption()->Selected(true);
        setPage->tab()->SelectItem(1);
        backend->pumpUntilIdle();
        ASSERT_NE(setPage->pictureList()->groups(), nullptr);
        EXPECT_EQ(setPage->pictureList()->groups()->size(), index == 0 ? 7u : 1u);
    }
    // The sample's name is part of the control name, so the folder's add icon is found under
    // "folder", and the same picture under "simple mode" has to be absent.
    EXPECT_NE(pm().FindControl(L"launcher|launcher|ic_allapps.png|picture|button"), nullptr);
    EXPECT_NE(pm().FindControl(L"launcher|folder|folder_add_icon.png|picture|button"), nullptr);
    EXPECT_EQ(pm().FindControl(L"launcher|simple mode|folder_add_icon.png|picture|button"), nullptr);
}

// The page as the designer sees it, in each language, saved for a person to look at.
TEST_F(SimpleLauncherPageTest, PicturesOfThePreviewGridInBothLanguages) {
    openTheme(false);
    for (const int language : {0, 1}) {
        showLanguage(language);
        // Each language gets a window of its own, so the fixture's page and window stay unused and
        // the steps of openPage() and choose() are repeated here for this manager.
        duilib::test::HostWindow host;
        auto* simple = new CSimpleLauncherPage(&host.manager());
        simple->setPreviewViewSize(180, 400);
        auto* column = new ZVerticalBox;
        auto* moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditLauncherBtn");
        // The button has to be in the tree but should take up next to nothing in the saved
        // picture.
        moduleButton->SetFixedHeight(1);
        moduleButton->Selected(true);
        column->Add(moduleButton);
        column->Add(simple);
        const HWND shot = open(host, column, 1280, 720);
        ASSERT_NE(shot, nullptr);
        simple->setPreviewSize(1080, 2160);
        simple->selectModuleKey("launcher");
        host.manager().SendNotify(simple, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
        // Shows the folder sample, whose slots and layers fill more of the picture than those of
        // the launcher sample.
        simple->showPreview(L"folder", 1);
        backend->pumpUntilIdle();
        const std::string path =
            savePicture(shot, std::string("simpleLauncherPage-") + (language == 0 ? "zh" : "en") + ".png");
        // Checks the whole tree of this window, in both languages, since texts of different length
        // can upset the layout in one of them.
        EXPECT_LAYOUT_CLEAN(host.manager().GetRoot());
        EXPECT_TRUE(fs::exists(path));
    }
}

}  // namespace
}  // namespace zth::test
