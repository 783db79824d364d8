// The messaging simple page under its module page on a VEXO9.1 theme: its samples and their
// layers, the layers a colour repaints, its picture groups and import targets, a replaced theme
// background and the capture of its preview.
#include "modules/mms/simpleMmsPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchImporter.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/pictrueArryItem.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "editkit/simple/pictureItem.h"
#include "editkit/simple/pictureSetPage.h"
#include "platform/duilib/editUI.h"
#include "editkit/simple/simplePageFixture.h"
#include "editkit/simple/simpleTableChecks.h"
#include "mmsPageFixture.h"
#include "ui/shellState.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using simpletable::LayerOf;

// Opens the messaging simple page inside its module page and compares what its preview cells draw
// with expected tables, before and after colours and pictures change. A test that needs a theme
// calls openSimplePage first, which leaves it in a member; the helpers then set a colour row, read
// back what the theme stores for it, or list the backgrounds the cells draw. The list below fixes
// the order of the samples, and its positions double as cell indexes: 1 is "MMS", 2 is "smart
// message". A new order would also shift the canvas probes and the picture group table.
const std::vector<std::string> kSamples{"mms list", "MMS", "smart message", "mms settings"};

// What each sample draws, bottom layer first (kinds as simpletable::ExpectedLayer says).
const std::map<std::string, std::vector<simpletable::ExpectedLayer>> kLayers{
    {"mms list",
     {{"background_vexo.9.png", 0, 0, 1080, 2160, 'b'},
      {"zrtoolbar_background", 0, 0, 1080, 215, 's'},
      {"vexo_color_gray_1", 48, 240, 1031, 335, 'c'},
      {"vexo_color_gray_7", 893, 415, 168, 827, 'c'},
      {"secondary icon text", 171, 535, 891, 770, 'c'},
      {"fab_new_message_bg", 790, 1925, 276, 209, 't'},
      {"first level icon text", 10, 80, 1070, 2080, 'c'},
      {"highlight color", 0, 84, 570, 617, 'c'},
      {"", 0, 0, 0, 0, 'S'},
      {"", 0, 0, 0, 0, 'f'},
      {"warning text", 177, 1215, 230, 95, 'c'}}},
    {"MMS",
     {{"background_vexo.9.png", 0, 0, 1080, 2160, 'b'},
      {"zrtoolbar_background", 0, 0, 1080, 215, 's', {0, 1335, 1080, 825}},
      {"vexo_gray_5_adaptation_pyra", 0, 1335, 1080, 825, 't'},
      {"accessory selected background color", 0, 0, 1080, 2160, 'u'},
      {"message_editor_background", 0, 0, 1080, 2160, 't'},
      {"accept bubble information background color", 21, 341, 471, 136, 'c'},
      {"highlight color", 18, 2007, 1017, 148, 'c'},
      {"first level icon text", 41, 41, 1037, 2100, 'c'},
      {"send bubble information background color", 653, 527, 410, 172, 'c'},
      {"send message text", 724, 581, 328, 78, 'c'},
      {"", 0, 0, 0, 0, 'S'},
      {"", 0, 0, 0, 0, 'f'}}},
    {"smart message",
     {{"background_vexo.9.png", 0, 0, 1080, 2160, 'b'},
      {"zrtoolbar_background", 0, 0, 1080, 215, 's'},
      {"duoqu_menu_background_color", 0, 2001, 1080, 159, 't'},
      {"first level icon text", 32, 66, 985, 2045, 'c'},
      {"send bubble information background color", 861, 331, 195, 147, 'c'},
      {"send message text", 919, 379, 78, 58, 'c'},
      {"warning text", 791, 372, 254, 152, 'c'},
      {"", 0, 0, 0, 0, 'f'},
      {"", 0, 0, 0, 0, 'S'}}},
    {"mms settings",
     {{"background_vexo.9.png", 0, 0, 1080, 2160, 'b'},
      {"zrtoolbar_background", 0, 0, 1080, 215, 's'},
      {"first level icon text", 49, 117, 1024, 1813, 'c'},
      {"vexo_icon_tertiary", 990, 1600, 42, 252, 'c'},
      {"switch_track_off_bg_vexo", 873, 1205, 160, 281, 'c'},
      {"divider_horizontal_color_vexo", 28, 1984, 1028, 52, 'c'},
      {"secondary icon text", 19, 1371, 1017, 752, 'c'},
      {"highlight color", 27, 1142, 860, 453, 'c'},
      {"", 0, 0, 0, 0, 'f'},
      {"", 0, 0, 0, 0, 'S'}}},
};

// Adds the opened theme and the colour and background helpers to the messaging page fixture. The
// helpers use both the theme and the simple page, so they are for use after openSimplePage.
class SimpleMmsPageTest : public MmsPageTest {
protected:
    // The batch importer is handed a global result map, so it is emptied before the base fixture
    // goes down; entries from one test could otherwise still be there for the next.
    void TearDown() override {
        g_batchResults.clear();
        MmsPageTest::TearDown();
    }

    // The module page on a wide screen, opened on a big VEXO9.1 theme: the simple page shows.
    void openSimplePage() {
        hostPage({1920, 1080}, {1800, 1000});
        // Big mode has to be on before the module opens: for a small theme of this version the
        // simple page gets no module key, and the last assertion here would fail.
        g_bigThemeMode = true;
        theme = openTheme(kVersionVexo91);
        // Fatal assertions need a function returning void, so the theme reaches the tests through
        // the member and not as a return value.
        ASSERT_NE(theme, nullptr);
        openModule();
        ASSERT_NE(simple(), nullptr);
        ASSERT_EQ(simple()->moduleKey(), "mms");
    }

    // Basic colour `index` taken for the colour row.
    void setColour(const std::string& sample, const std::string& label, int index) {
        // The colour is picked through the page's own row, so the whole way from the control to
        // the theme is exercised. The row is found by sample and label together, since a label
        // such as "first level icon text" occurs in several samples.
        EXPECT_TRUE(simpletable::pickBasicColour(*backend, *simple(), *manager, sample, label, index))
            << sample << " / " << label;
    }
    // The colour the theme keeps for the row, as drawn.
    std::uint32_t storedColour(const std::string& sample, const std::string& label) {
        // The theme keeps the colour as text under module, sample and label; it is turned into a
        // number so that it can be compared directly with a canvas pixel.
        std::string text = theme->getSimpleModeValue({"mms", sample, label});
        return TextToColor(text);
    }

    // The drawn theme-background layer of each sample.
    std::vector<std::wstring> drawnBackgrounds() {
        std::vector<std::wstring> paths;
        for (int i = 0; i < 4; ++i) {
            CCDrawPictureCell* cell = simpletable::cellOf(*simple(), i);
            const SimpleItem* layer =
                cell != nullptr ? cell->picture()->findItemByName("background_vexo.9.png") : nullptr;
            paths.push_back(layer != nullptr ? layer->picturePath : L"<none>");
        }
        return paths;
    }

    // Null until openSimplePage has run; a test that only hosts the page must not use the colour
    // helpers.
    ThemeResource* theme = nullptr;
};

TEST_F(SimpleMmsPageTest, TheSamplesAreTheModelsGroupsEachDrawingItsLayersInOrder) {
    openSimplePage();
    // The order of the samples is checked here alone: kLayers is a map sorted by name, so it can
    // say what a sample draws but not where the sample stands.
    EXPECT_EQ(simple()->previewNames(), kSamples);
    EXPECT_EQ(simple()->previewGrid()->cellCount(), 4);
    simpletable::expectLayers(*simple(), kLayers, programFolder());
}

TEST_F(SimpleMmsPageTest, WithoutAThemeThereAreNoSamples) {
    hostPage();
    // No theme has been opened to choose the module, so its key is given by hand. A valid key
    // without a theme must leave the names, the preview data and the picture data empty.
    simple()->selectModuleKey("mms");
    EXPECT_TRUE(simple()->previewNames().empty());
    EXPECT_TRUE(simple()->previewData().empty());
    EXPECT_TRUE(simple()->pictureData().empty());
}

// Picks one colour per case and compares the exact set of layers whose drawn colour changed, so a
// layer repainted by mistake fails as surely as one left out. A row's label need not be a layer's
// name: "background color" of "mms list" recolours "fab_new_message_bg" there, and one differently
// named layer each in "MMS" and "smart message".
TEST_F(SimpleMmsPageTest, AColourRepaintsEveryLayerThatShowsIt) {
    struct Case {
        const char* sample;
        const char* label;
        int colour;
        std::set<LayerOf> recoloured;
    };
    const Case cases[] = {
        {"mms list",
         "background color",
         3,
         {{"mms list", "fab_new_message_bg"},
          {"MMS", "vexo_gray_5_adaptation_pyra"},
          {"smart message", "duoqu_menu_background_color"}}},
        {"mms list",
         "highlight color",
         9,
         {{"mms list", "highlight color"}, {"MMS", "highlight color"}, {"mms settings", "highlight color"}}},
        {"MMS",
         "input box background color",
         17,
         {{"MMS", "message_editor_background"}, {"mms list", "vexo_color_gray_1"}}},
        {"MMS",
         "first level icon text",
         25,
         {{"MMS", "first level icon text"},
          {"mms list", "first level icon text"},
          {"smart message", "first level icon text"},
          {"mms settings", "first level icon text"}}},
        {"smart message",
         "send message text",
         33,
         {{"smart message", "send message text"}, {"MMS", "send message text"}}},
        {"mms list", "warning text", 41, {{"mms list", "warning text"}, {"smart message", "warning text"}}},
    };
    openSimplePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " / " + c.label);
        // Taken anew for each case, because the colours of earlier cases stay on the page; a
        // single snapshot at the start would count their layers again.
        const auto before = simpletable::drawnColours(*simple());
        setColour(c.sample, c.label, c.colour);
        EXPECT_EQ(simpletable::recoloured(before, simpletable::drawnColours(*simple())), c.recoloured);
    }
}

// Probes of the drawn canvas: a point of a colour layer's shape shows the colour set for it, in
// its own sample and in the linked one; the full-screen attachment layer is drawn only in its shape.
TEST_F(SimpleMmsPageTest, ColourLayersAreDrawnInTheColourSetForThem) {
    openSimplePage();
    // The position of "MMS" in kSamples.
    const int mms = 1;
    // The point lies in the lower panel of "MMS", which kLayers places from y 1335 to 2160 over
    // the full width of 1080. The later probe at y 1400 is in the same panel but above the
    // attachment shape.
    const int panelX = 540;
    const int panelY = 1740;
    // Only printed when the check below fails, to show what the point looked like before the pick.
    const std::uint32_t plainPanel = simpletable::canvasPixel(*simple(), mms, panelX, panelY);
    // The row belongs to "mms list" while the pixel is read from "MMS", so this also proves that
    // the colour reaches the linked sample.
    setColour("mms list", "accessory selected background color", 5);
    // Lets queued work finish before the canvas is read; a pixel taken earlier could still show
    // the old colour.
    backend->pumpUntilIdle();
    EXPECT_EQ(simpletable::canvasPixel(*simple(), mms, panelX, panelY),
              storedColour("mms list", "accessory selected background color"))
        << std::hex << plainPanel;
    // Above its shape the attachment layer leaves the conversation as it was.
    EXPECT_NE(simpletable::canvasPixel(*simple(), mms, panelX, 1400),
              storedColour("mms list", "accessory selected background color"));
    // The sent message text in the bubble of "MMS" and of "smart message".
    setColour("smart message", "send message text", 13);
    backend->pumpUntilIdle();
    const std::uint32_t text = storedColour("smart message", "send message text");
    // The middle of each "send message text" layer in kLayers: the one in "MMS" starts at 724, 581
    // and is 328 by 78, which gives 888, 620; the one in "smart message" starts at 919, 379 and is
    // 78 by 58, which gives 958, 408.
    EXPECT_EQ(simpletable::canvasPixel(*simple(), mms, 724 + 164, 581 + 39), text);
    EXPECT_EQ(simpletable::canvasPixel(*simple(), 2, 919 + 39, 379 + 29), text);
}

TEST_F(SimpleMmsPageTest, PictureGroupsAndTheirImportTargets) {
    openSimplePage();
    struct Group {
        const char* caption;
        std::vector<std::wstring> pictures;
    };
    // One row for each sample in kSamples order; the empty last row says that "mms settings"
    // offers no pictures.
    const std::vector<std::vector<Group>> expected = {
        {{"key_simple_pic_commonbk", {L"background_vexo.9.png"}},
         {"key_simple_pic_zricon", {L"ic_message_noti_quelta.png"}}},
        {{"key_simple_pic_record", {L"mic_st_widget_recording_bar_glow.png", L"mic_st_widget_speeching_glow.png"}}},
        {{"key_simple_pic_menu", {L"duoqu_menu_bg.9.png"}}, {"key_simple_pic_bubble", {L"v_bg_3.9.png", L"v_bg_4.9.png"}}},
        {},
    };
    for (std::size_t i = 0; i < kSamples.size(); ++i) {
        SCOPED_TRACE(kSamples[i]);
        const auto found = simple()->pictureData().find(sys::utf8ToWide(kSamples[i]));
        // A sample without an entry in the map counts as having no groups, so "mms settings" may
        // be absent or hold an empty list.
        const std::size_t groups = found != simple()->pictureData().end() ? found->second.size() : 0;
        // Fatal, because the loop below indexes the expected groups by the number found.
        ASSERT_EQ(groups, expected[i].size());
        for (std::size_t g = 0; g < groups; ++g) {
            const SimplePictureGroup& group = found->second[g];
            EXPECT_EQ(group.caption, GetLanguageText(sys::utf8ToWide(expected[i][g].caption)));
            // If a caption key had no text, both sides of the comparison above could be empty and
            // still agree; this check rules that out.
            EXPECT_FALSE(group.caption.empty()) << expected[i][g].caption;
            std::vector<std::wstring> pictures;
            for (const SimplePictureEntry& entry : group.entries)
                pictures.push_back(entry.pictureName);
            EXPECT_EQ(pictures, expected[i][g].pictures);
        }
    }
    // The notification icon must be exactly 60 x 60.
    struct Case {
        int width;
        int code;
    };
    // Only the width differs: 60 by 60 is accepted and 61 by 60 is refused. Each file gets a
    // folder of its own, in60 or in61, because the file name has to stay that of the icon: results
    // are looked up by it.
    for (const Case c : {Case{60, kImportAccepted}, Case{61, kImportWrongSize}}) {
        const std::string file =
            programFolder() + "in" + std::to_string(c.width) + "/ic_message_noti_quelta.png";
        simplepage::writePng(file, c.width, 60, 0xFF336699);
        const PictureImportMap results =
            PictureBatchImporter().importFiles(g_batchResults, {sys::utf8ToWide(file)});
        const auto result = results.find(L"ic_message_noti_quelta.png");
        ASSERT_NE(result, results.end());
        EXPECT_EQ(result->second.code, c.code) << c.width;
    }
}

TEST_F(SimpleMmsPageTest, ReplacingTheThemeBackgroundRedrawsEverySample) {
    // The packaging tool that crunches a chosen 9-patch: a plain copy.
    fs::permissions(writeProgramFile("tools/aapt", "#!/bin/sh\ncp \"$3\" \"$5\"\n"), fs::perms::owner_all);
    openSimplePage();
    g_mainWindowHandle = nullptr;
    // Switches the first sample to its picture tab, whose import buttons are used below.
    sendFrom(named(L"mms|mms list|picture|option"), DUI_MSGTYPE_CLICK);
    const std::vector<std::wstring> before = drawnBackgrounds();
    const std::string globalBefore = theme->getValue({"mms", "commonSetting", "image"}, "background_vexo.9.png");

    // Another picture changes no sample.
    const std::string icon = programFolder() + "in/ic_message_noti_quelta.png";
    simplepage::writePng(icon, 60, 60, 0xFF336699);
    // The answer has to be waiting before the click, since the click itself asks for the file.
    backend->answerOpenFile({sys::utf8ToWide(icon)});
    const auto iconBoxes = boxesOf([&] { sendFrom(named(L"mms|mms list|ic_message_noti_quelta.png|picture|button"),
                                                  DUI_MSGTYPE_CLICK); }, 0);
    EXPECT_TRUE(iconBoxes.empty());
    EXPECT_EQ(drawnBackgrounds(), before);
    EXPECT_EQ(theme->getValue({"mms", "commonSetting", "image"}, "background_vexo.9.png"), globalBefore);

    const std::string file = programFolder() + "in/background_vexo.9.png";
    simplepage::writePng(file, 40, 80, 0xFF884422);
    backend->answerOpenFile({sys::utf8ToWide(file)});
    sendFrom(named(L"mms|mms list|background_vexo.9.png|picture|button"), DUI_MSGTYPE_CLICK);
    // The theme keeps the background under the module's common settings, not under the sample
    // whose button was clicked, which is why one import must show in all four samples.
    const std::string stored = theme->getValue({"mms", "commonSetting", "image"}, "background_vexo.9.png");
    // Fatal, because file_size throws for a file that does not exist.
    ASSERT_TRUE(fs::exists(stored));
    // Equal sizes show that the chosen file arrived. This holds only because the packaging tool
    // here is a plain copy; one that really processed the picture could change its size.
    EXPECT_EQ(fs::file_size(stored), fs::file_size(file));
    const std::vector<std::wstring> after = drawnBackgrounds();
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(kSamples[i]);
        EXPECT_NE(after[i], before[i]);
        ASSERT_TRUE(fs::exists(fs::path(after[i])));
        EXPECT_EQ(fs::file_size(fs::path(after[i])), fs::file_size(file));
    }
}

TEST_F(SimpleMmsPageTest, TheCaptureIsTheMessagingPreviewPicture) {
    openSimplePage();
    moduleButton->Selected(true);
    const std::string before = theme->getValue({"preview"}, "preview_mms_0.jpg");
    const auto boxes = boxesOf([&] { simple()->captureSimplePreview(); }, 1);
    // Guards the call to front() below, which needs at least one box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front(), GetLanguageText(L"kScreen_Capture_remind"));
    const std::string captured = programFolder() + "screencapture/preview_mms_0.jpg";
    // Asked for after the capture, so the path is the one the theme holds now. Its file must match
    // the captured one in size.
    const std::string stored = theme->getValue({"preview"}, "preview_mms_0.jpg");
    ASSERT_TRUE(fs::exists(captured));
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_EQ(fs::file_size(stored), fs::file_size(captured));
}

TEST_F(SimpleMmsPageTest, PicturesOfThePageInBothLanguages) {
    openSimplePage();
    // Language 0 is saved as "zh" and 1 as "en". The module is opened again after each switch, and
    // the sample names must stay the same, as they are keys and not translated text.
    for (int language : {0, 1}) {
        showLanguage(language);
        openModule();
        EXPECT_EQ(simple()->previewNames(), kSamples);
        const std::string ending = language == 0 ? "zh.png" : "en.png";
        const std::string path = savePicture(hwnd, "simpleMmsPage-" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        EXPECT_TRUE(fs::exists(path));
        // The pictures of the first screen: each cell with its name, format and size.
        CColorAndPictureSetPage* set = simple()->setPages().front();
        click(set->pictureOption());
        backend->pumpUntilIdle();
        savePicture(hwnd, "simpleMmsPagePictures-" + ending);
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        auto* row = dynamic_cast<CPictrueArryItem*>(set->pictureList()->GetItemAt(0));
        ASSERT_NE(row, nullptr);
        auto* cell = dynamic_cast<CPictureItem*>(row->pictureGrid()->grid()->cellAt(0));
        ASSERT_NE(cell, nullptr);
        const RECT box = cell->GetPos();
        for (CControlUI* part : {static_cast<CControlUI*>(cell->nameField()), static_cast<CControlUI*>(cell->firstLabel()),
                                 static_cast<CControlUI*>(cell->secondLabel())}) {
            // Each text must lie between the top and bottom of its cell and have some height; a
            // label squeezed to nothing would otherwise pass as being inside.
            const RECT at = part->GetPos();
            EXPECT_TRUE(part->IsVisible() && !part->GetText().IsEmpty()) << ending;
            EXPECT_TRUE(at.top >= box.top && at.bottom <= box.bottom && at.bottom > at.top) << ending;
        }
        // Back to the colour tab, so that the second language starts from the same view as the
        // first.
        click(set->colorOption());
    }
}

}  // namespace
}  // namespace zth::test
