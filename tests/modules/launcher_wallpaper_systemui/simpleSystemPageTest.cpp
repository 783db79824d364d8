// The notification-panel simple page in a window beside the main window's notification-panel
// button, as its module page shows it on a VEXO9.1 theme: the sample-key rule, the samples and
// their layers, the layers a colour repaints, the picture groups and import targets, a replaced
// picture and the capture.
#include "modules/launcher_wallpaper_systemui/simpleSystemPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchImporter.h"
#include "editkit/simple/simplePageFixture.h"
#include "editkit/simple/simpleTableChecks.h"
#include "modules/launcher_wallpaper_systemui/simpleSystemTables.h"
#include "platform/duilib/uiEvents.h"
#include "platform/win/standardControls.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using simpletable::LayerOf;

// The order is the grid order, which the tests use as cell index: 0 is the panel and 2 the switch
// order. "users" stands in the middle by the rule for two model groups that the key test below
// spells out.
const std::vector<std::string> kSamples{"drop down notification", "users", "switch sort"};

// What each sample draws, bottom layer first (kinds as simpletable::ExpectedLayer says); no sample
// has a status bar, and the frame, where there is one, is drawn first.
const std::map<std::string, std::vector<simpletable::ExpectedLayer>> kLayers{
    {"drop down notification",
     {{"", 0, 0, 0, 0, 'f'},
      {"background color", 9, 81, 1059, 1068, 's'},
      {"icon text color", 0, 128, 1080, 1121, 'c'},
      {"highlight color", 0, 290, 1080, 1052, 'c'},
      {"signal.png", 0, 0, 1080, 2160, 'p'}}},
    {"users",
     {{"", 0, 0, 0, 0, 'f'},
      {"background color", 9, 72, 1059, 486, 's'},
      {"vexo_color_gray_10", 25, 85, 870, 476, 'c'},
      {"vexo_accent", 35, 217, 665, 313, 'c'},
      {"image.png", 0, 0, 1080, 2160, 'p'}}},
    {"switch sort",
     {{"background color", 0, 0, 1080, 2160, 's'},
      {"separator color", 0, 926, 1080, 54, 'c'},
      {"icon text color", 0, 258, 1080, 1269, 'c'},
      {"highlight color", 0, 257, 1080, 867, 'c'},
      {"vexo_primary", 32, 86, 1011, 990, 'c'}}},
};

// "users" goes to the end first, and the last two change places only if that makes exactly three:
// "a", "b" becomes "a", "b", "users" and then "a", "users", "b". With three model groups the
// result has four names and "users" stays last.
TEST(SystemuiSampleKeys, UsersIsAppendedAndOfThreeTheLastTwoChangePlaces) {
    struct Case {
        std::vector<std::string> model;
        std::vector<std::string> samples;
    };
    const Case cases[] = {
        {{}, {"users"}},
        {{"a"}, {"a", "users"}},
        {{"a", "b"}, {"a", "users", "b"}},
        {{"a", "b", "c"}, {"a", "b", "c", "users"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemuiSampleKeys(c.model), c.samples) << c.model.size() << " groups";
}

// openSimplePage() does all the preparation, from the theme to the built samples, and leaves
// theme, page and moduleButton set for the test body. A second call replaces these pointers with
// those of the new page.
class SimpleSystemPageTest : public PageTest {
protected:
    void TearDown() override {
        // The page's import targets live in a global map, which has to be empty again before
        // another test builds a page.
        g_batchResults.clear();
        PageTest::TearDown();
    }

    // The page beside the selected notification-panel button, chosen as the module page chooses
    // it for a big VEXO9.1 theme (or with no theme open): in the fixture's window, or in `host`
    // when given. The window.
    HWND openSimplePage(duilib::test::HostWindow* host = nullptr, bool withTheme = true) {
        // Set by hand and before the page exists, so it also holds for the run without a theme.
        g_bigThemeMode = true;
        if (withTheme) {
            theme = openTemplateTheme(kVersionVexo91);
            // An expectation and not an assertion, because a fatal assertion cannot be used in a
            // function that returns a value.
            EXPECT_NE(theme, nullptr);
        }
        // The page has to be built for the manager of the very window that will host it, since its
        // controls and notifications go through that manager.
        CPaintManagerUI& manager = host != nullptr ? host->manager() : pm();
        auto* root = new ZHorizontalBox;
        root->SetBkColor(0xFFFFFFFF);
        moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditSystemuiBtn");
        moduleButton->SetFixedWidth(40);
        moduleButton->Selected(true);
        root->Add(moduleButton);
        page = new CSimpleSystemPage(&manager);
        page->setPreviewViewSize(180, 400);
        root->Add(page);
        HWND window = nullptr;
        if (host != nullptr) {
            window = open(*host, root, 1500, 900);
        } else {
            openWith(root, 1500, 900);
            window = hwnd;
        }
        // Size and module key come before the refresh, which is posted; the samples exist once the
        // pump has run.
        page->setPreviewSize(1080, 2160);
        page->selectModuleKey("systemui");
        manager.SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
        return window;
    }

    // Basic colour `index` taken for the colour row.
    void setColour(const std::string& sample, const std::string& label, int index) {
        // Works through the fixture's own manager, so it suits a page opened without a host
        // argument.
        EXPECT_TRUE(simpletable::pickBasicColour(*backend, *page, pm(), sample, label, index))
            << sample << " / " << label;
    }

    ThemeResource* theme = nullptr;
    CSimpleSystemPage* page = nullptr;
    COptionUI* moduleButton = nullptr;
};

TEST_F(SimpleSystemPageTest, WithoutAThemeThereAreNoSamples) {
    openSimplePage(nullptr, false);
    // All three collections have to be empty, so that no part of the page offers a sample the
    // others lack.
    EXPECT_TRUE(page->previewNames().empty());
    EXPECT_TRUE(page->previewData().empty());
    EXPECT_TRUE(page->pictureData().empty());
}

TEST_F(SimpleSystemPageTest, TheSamplesAreTheModelsGroupsWithUsersEachDrawingItsLayersInOrder) {
    openSimplePage();
    EXPECT_EQ(page->previewNames(), kSamples);
    simpletable::expectLayers(*page, kLayers, programFolder());
    const DrawPictureInfo& panel = page->previewData().at(L"drop down notification");
    // Asserted before front(), which must not be called on an empty list.
    ASSERT_EQ(panel.hotspots.size(), 1u);
    const SimplePreviewHotspot& scrubber = panel.hotspots.front();
    EXPECT_EQ(scrubber.resourceName, "scrubber_control_normal_vexo.png");
    // The slot shows the theme's own picture, so the path is compared with the theme's lookup, and
    // the next check proves that the file is there.
    EXPECT_EQ(scrubber.picturePath,
              GetThemeResourceFilePath({"systemui", "commonSetting", "image"}, "scrubber_control_normal_vexo.png"));
    EXPECT_TRUE(fs::exists(fs::path(scrubber.picturePath)));
    EXPECT_EQ((std::vector<int>{scrubber.x, scrubber.y, scrubber.width, scrubber.height}),
              (std::vector<int>{481, 958, 120, 120}));
    EXPECT_FALSE(scrubber.fitPicture);
    for (const char* other : {"users", "switch sort"})
        EXPECT_TRUE(page->previewData().at(sys::utf8ToWide(other)).hotspots.empty()) << other;
}

TEST_F(SimpleSystemPageTest, AColourRepaintsEveryLayerThatShowsIt) {
    struct Case {
        const char* sample;
        const char* label;
        int colour;
        std::set<LayerOf> recoloured;
    };
    // Layers in other samples follow a panel colour even under another name: "icon text color"
    // also repaints vexo_color_gray_10 in "users" and vexo_primary in "switch sort". The separator
    // colour is the counterexample, with one layer and no followers.
    const Case cases[] = {
        {"drop down notification",
         "icon text color",
         3,
         {{"drop down notification", "icon text color"},
          {"switch sort", "icon text color"},
          {"users", "vexo_color_gray_10"},
          {"switch sort", "vexo_primary"}}},
        {"drop down notification",
         "background color",
         9,
         {{"drop down notification", "background color"},
          {"users", "background color"},
          {"switch sort", "background color"}}},
        {"drop down notification",
         "highlight color",
         17,
         {{"drop down notification", "highlight color"}, {"switch sort", "highlight color"}, {"users", "vexo_accent"}}},
        {"switch sort", "separator color", 25, {{"switch sort", "separator color"}}},
    };
    // One page serves all the cases, so the colours add up; each case picks a different basic
    // colour.
    openSimplePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " / " + c.label);
        // Taken afresh for each case, so that the comparison shows this change alone. Comparing
        // whole sets reports a layer that was missed as well as one that was repainted by mistake.
        const auto before = simpletable::drawnColours(*page);
        setColour(c.sample, c.label, c.colour);
        EXPECT_EQ(simpletable::recoloured(before, simpletable::drawnColours(*page)), c.recoloured);
    }
    // The solid background of the switch order is filled with the panel's background colour.
    setColour("drop down notification", "background color", 33);
    backend->pumpUntilIdle();
    // Read under the panel's path and not the switch order's, since the point is that the other
    // sample uses this stored value.
    std::string stored = theme->getSimpleModeValue({"systemui", "drop down notification", "background color"});
    // The pixel is chosen where nothing covers the background: in "switch sort" the lowest other
    // layer is "icon text color", which starts at 258 and is 1269 high and so ends at 1527, well
    // above 2100. The background fills all 2160 rows.
    EXPECT_EQ(simpletable::canvasPixel(*page, 2, 540, 2100), TextToColor(stored)) << stored;
}

TEST_F(SimpleSystemPageTest, ThePanelSampleListsTheThreePictureGroupsAndTheirImportTargets) {
    openSimplePage();
    // Of the three samples, the panel is the only one that offers pictures.
    ASSERT_EQ(page->pictureData().size(), 1u);
    const auto found = page->pictureData().find(L"drop down notification");
    ASSERT_NE(found, page->pictureData().end());
    struct Group {
        const wchar_t* caption;
        std::vector<std::wstring> pictures;
    };
    const Group expected[] = {
        {L"key_simple_pic_clear", {L"zr_recents_close_all.png", L"zr_recents_close_all_press.png"}},
        {L"Leftmune_Notific_Other_itemA", {L"volume_popup.9.png"}},
        {L"key_simple_pic_lock", {L"ic_onekey_widget_preview.png", L"ic_onekey_widget_shortcut.png"}},
    };
    // Keeps the index in the loop within both lists; groups and their pictures are compared in
    // order.
    ASSERT_EQ(found->second.size(), std::size(expected));
    for (std::size_t g = 0; g < std::size(expected); ++g) {
        const SimplePictureGroup& group = found->second[g];
        EXPECT_EQ(group.caption, GetLanguageText(expected[g].caption));
        // Two empty texts would be equal too, so the caption is also required to say something.
        EXPECT_FALSE(group.caption.empty());
        std::vector<std::wstring> pictures;
        for (const SimplePictureEntry& entry : group.entries)
            pictures.push_back(entry.pictureName);
        EXPECT_EQ(pictures, expected[g].pictures);
    }
    struct Case {
        int width;
        int code;
    };
    // The height stays 192, so the width alone decides: 192 is accepted and 191, one pixel less,
    // is refused for its size.
    for (const Case c : {Case{192, kImportAccepted}, Case{191, kImportWrongSize}}) {
        // Each width has its own folder because the file name has to stay the same; it is the key
        // by which the importer's result is looked up.
        const std::string file = programFolder() + "in" + std::to_string(c.width) + "/ic_onekey_widget_preview.png";
        simplepage::writePng(file, c.width, 192, 0xFF336699);
        const PictureImportMap results = PictureBatchImporter().importFiles(g_batchResults, {sys::utf8ToWide(file)});
        const auto result = results.find(L"ic_onekey_widget_preview.png");
        ASSERT_NE(result, results.end());
        EXPECT_EQ(result->second.code, c.code) << c.width;
    }
}

TEST_F(SimpleSystemPageTest, AReplacedPictureChangesNoSample) {
    openSimplePage();
    g_mainWindowHandle = nullptr;
    // Opening the picture option comes first, so that the button looked up further down has been
    // made.
    pm().SendNotify(pm().FindControl(L"systemui|drop down notification|picture|option"), DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    const auto before = simpletable::drawnColours(*page);
    // A copy on purpose: info() refers to live data, and the comparison at the end needs the state
    // before the replacement.
    const DrawPictureInfo drawn = simpletable::cellOf(*page, 0)->picture()->info();
    const std::string file = programFolder() + "in/zr_recents_close_all.png";
    simplepage::writePng(file, 160, 160, 0xFF336699);
    // The answer has to be waiting before the click that asks for a file.
    backend->answerOpenFile({sys::utf8ToWide(file)});
    CControlUI* button = pm().FindControl(L"systemui|drop down notification|zr_recents_close_all.png|picture|button");
    ASSERT_NE(button, nullptr);
    pm().SendNotify(button, DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    // No dialog may be left over, so the replacement went through without a question or a message
    // that nobody answered.
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    const std::string stored = theme->getValue({"systemui", "image"}, "zr_recents_close_all.png");
    ASSERT_TRUE(fs::exists(stored));
    // Equal sizes show that the picked file was stored, and not that an older picture of the same
    // name was left in place.
    EXPECT_EQ(fs::file_size(stored), fs::file_size(file));
    EXPECT_TRUE(simpletable::recoloured(before, simpletable::drawnColours(*page)).empty());
    const DrawPictureInfo& after = simpletable::cellOf(*page, 0)->picture()->info();
    ASSERT_EQ(after.items.size(), drawn.items.size());
    // The colours were compared above; this adds the layer pictures of the panel, the sample whose
    // list the replaced picture belongs to.
    for (std::size_t i = 0; i < drawn.items.size(); ++i)
        EXPECT_EQ(after.items[i].picturePath, drawn.items[i].picturePath) << drawn.items[i].resourceName;
}

TEST_F(SimpleSystemPageTest, TheCaptureIsTheNotificationPanelsPreviewPicture) {
    openSimplePage();
    std::wstring shown;
    // Registered before the capture, because the capture reports with a message box that has to be
    // answered for the test to go on. The handler refers to a local variable, so the box has to
    // appear before the test ends.
    backend->expectModal([&](HWND box) {
        ShownMessageBox message;
        if (readMessageBox(box, message))
            shown = message.text;
        // Pressed even when the text could not be read: the box then closes, and the empty text
        // fails the comparison below.
        pressMessageBoxOk(*backend, box);
    });
    page->captureSimplePreview();
    backend->pumpUntilIdle();
    EXPECT_EQ(shown, GetLanguageText(L"kScreen_Capture_remind"));
    const std::string captured = programFolder() + "screencapture/preview_systemui_0.jpg";
    const std::string stored = theme->getValue({"preview"}, "preview_systemui_0.jpg");
    ASSERT_TRUE(fs::exists(captured));
    // The capture leaves two files, one in the program's capture folder and one stored in the
    // theme as its preview; equal sizes tie them together.
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_EQ(fs::file_size(stored), fs::file_size(captured));
}

TEST_F(SimpleSystemPageTest, PicturesOfThePageInBothLanguages) {
    for (int language : {0, 1}) {
        useLanguage(language);
        duilib::test::HostWindow host;
        // Passing the host puts the page in this pass's own window, and a theme is opened anew for
        // each language.
        const HWND shot = openSimplePage(&host);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(page->previewNames(), kSamples);
        // The language is part of the file name, so the second picture does not overwrite the
        // first.
        const std::string path = savePicture(shot, std::string("simpleSystemPage-") + (language == 0 ? "zh" : "en") + ".png");
        EXPECT_LAYOUT_CLEAN(host.manager().GetRoot());
        EXPECT_TRUE(fs::exists(path));
    }
}

}  // namespace
}  // namespace zth::test
