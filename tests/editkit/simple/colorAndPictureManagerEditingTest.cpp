// Editing on the simple pages' base, driven through the tests' simple page over a VEXO9.1 theme:
// the set pages' controls routed by name, a picked colour repainting its layers and the linked
// previews, the hover highlight of a colour row, a picture replaced by hand against its size and
// format rules, and the batch upload with 9-patch files crunched by a packaging tool that the
// test writes into its program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/labelUI.h"
#include "platform/win/colorDialogParts.h"
#include "simplePageFixture.h"
#include "support/messageBoxScript.h"
#include "support/pictureHeaderBytes.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/checkUploadImage.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

using namespace simplepage;

// Page texts are wide strings, while the recorded changes and the failure messages are narrow
// ones, so the tests convert through UTF-8 before they search or print.
std::string narrow(const std::wstring& text) {
    return sys::wideToUtf8(text);
}

// A picture of the systemui module that the template theme holds, and one it does not: the
// theme refuses to store the latter (-14), which leaves the storing to the module.
const std::string kSystemuiPicture = "zr_recents_close_all.png";
const std::string kModulePicture = "module_only.png";
// The packaging tool that the file dialog crunches a chosen 9-patch with: a plain copy.
constexpr const char* kCopyingTool = "#!/bin/sh\ncp \"$3\" \"$5\"\n";

// Base of the colour and picture fixtures below. It adds a lookup of drawn layers, so a test can
// check what a preview really paints and not only what was stored.
class EditingTest : public ManagerPageTest {
protected:
    // The batch results are a global that outlives the page, so they are emptied before the base
    // takes the window down. Otherwise one test's targets would be there when the next one starts.
    void TearDown() override {
        g_batchResults.clear();
        ManagerPageTest::TearDown();
    }

    // The drawn layer of that name in the preview's cell (fixed layers included).
    SimpleItem* drawnLayer(int preview, const std::string& name) {
        // A preview without a cell and a cell without a picture both end as null, so a caller can
        // assert on the layer alone.
        CDrawPictrue* picture = cell(preview) != nullptr ? cell(preview)->picture() : nullptr;
        if (picture == nullptr)
            return nullptr;
        // The first layer of that name wins. The result points into the picture's own list, so
        // fetch it again after anything that may rebuild the layers.
        for (SimpleItem& layer : picture->info().items)
            if (layer.resourceName == name)
                return &layer;
        return nullptr;
    }
};

// A bar cuts only when it is not the first character of what is left. "mms||chat" is cut at the
// first bar, and the rest, "|chat", starts with a bar and stays whole. A name that starts with a
// bar gives no pieces at all, and a bar at the end gives an empty last piece.
TEST(SplitControlName, CutsAtEveryBarAfterTheStart) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    const Case cases[] = {
        {L"mms|chat|color|option", {L"mms", L"chat", L"color", L"option"}},
        {L"mms|chat|bubble|picture|button", {L"mms", L"chat", L"bubble", L"picture", L"button"}},
        {L"plain", {}},
        {L"|mms|chat|color|option", {}},
        {L"mms||chat", {L"mms", L"|chat"}},
        {L"mms|", {L"mms", L""}},
    };
    for (const Case& c : cases) {
        // The list starts with a leftover, so the cases that expect no pieces also prove that the
        // old content is dropped.
        std::vector<std::wstring> pieces{L"old"};
        CColorAndPictureManagerPage::splitControlName(c.text, pieces);
        EXPECT_EQ(pieces, c.pieces) << narrow(c.text);
    }
    std::vector<std::wstring> kept{L"old"};
    CColorAndPictureManagerPage::splitControlName(L"", kept);
    EXPECT_EQ(kept, std::vector<std::wstring>{L"old"}) << "an empty name leaves the pieces";
}

TEST_F(EditingTest, OptionsSelectTheirTabPageAndPreviewButtonsTheirPreview) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    CColorAndPictureSetPage* setPage = page->setPages()[0];
    // Starting on the second page makes the click on the colour option change something; on page 0
    // the check would pass even if the click did nothing.
    setPage->tab()->SelectItem(1);
    click(setPage->colorOption());
    EXPECT_EQ(setPage->tab()->GetCurSel(), 0) << "\"color\" selects the first page";
    click(setPage->pictureOption());
    EXPECT_EQ(setPage->tab()->GetCurSel(), 1) << "\"picture\" the second";

    struct Case {
        const wchar_t* name;
        int shownPreview;
    };
    // Only four pieces ending in "preview" and "button", with a preview name the page knows,
    // switch the preview. Each other row breaks one part of that: an unknown name, a leading bar
    // that leaves no pieces, a missing last piece, or "color" as the third piece.
    const Case cases[] = {
        {L"systemui|switch sort|preview|button", 2},
        {L"systemui|no such preview|preview|button", 0},
        {L"|systemui|switch sort|preview|button", 0},
        {L"systemui|switch sort|preview", 0},
        {L"systemui|switch sort|color|button", 0},
    };
    for (const Case& c : cases) {
        // Back to the first preview before each case, so that 0 means the click was ignored.
        // Without this the second case would still show preview 2 from the first.
        page->showPreview(L"drop down notification", 0);
        // This button belongs to no page, so its name is all that can route the click. The preview
        // is read right after SendNotify, without pumping, while the button still exists.
        CButtonUI button;
        button.SetName(c.name);
        pm().SendNotify(&button, DUI_MSGTYPE_CLICK);
        EXPECT_EQ(page->currentPreview(), c.shownPreview) << narrow(c.name);
    }
}

// The colour the theme's text stands for.
gdiplus::ARGB colourOf(std::string text) {
    return TextToColor(text);
}

// The colour tests share one entry, "app text", which starts as half-transparent red. The green
// picked later differs from it in the colour digits, so a lost alpha value would show.
class ColourEditingTest : public EditingTest {
protected:
    // A launcher page whose previews show "app text", preview 0 ("folder") linking it to preview 1.
    void openFolderPage(bool fixed) {
        theme = openTemplateTheme(kVersionVexo91);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(theme, nullptr);
        theme->setSimpleModeValue({"launcher", "folder", "app text"}, "#80ff0000");
        openPage("launcher", {"folder", "second", "third"});
        // The entry, its link and the fixed flag are set before choose() brings up the module, so
        // the previews and the rows come up with them.
        page->colourEntry = "app text";
        page->linked = true;
        page->fixedEntry = fixed;
        choose("launcher");
    }

    // Picks the basic colour green in the colour dialog of the entry's colour button.
    void pickGreen() {
        CControlUI* swatch = pm().FindControl(L"launcher|folder|app text|color|button");
        ASSERT_NE(swatch, nullptr);
        // The dialog runs its own modal loop inside the click below, so its answer must be queued
        // first. The offset of 3 lands inside the colour field and the OK button instead of on
        // their edges.
        backend->expectModal([&](HWND dialog) {
            const RECT green = win::ColorDialogPartRect(win::ColorDialogPart::BasicColour, 19);
            backend->click(dialog, green.left + 3, green.top + 3);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        click(swatch);
        backend->pumpUntilIdle();
    }

    ThemeResource* theme = nullptr;
};

TEST_F(ColourEditingTest, APickedColourIsStoredAndRepaintsTheLayerAndTheLinkedPreview) {
    openFolderPage(false);
    pickGreen();
    // The dialog supplies only the colour; the alpha of the old value stays. "#80ff0000" with
    // green picked becomes "#8000ff00".
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "app text"}), "#8000ff00");
    EXPECT_EQ(page->changes, std::vector<std::string>{"colour folder app text"});
    for (int preview : {0, 1}) {
        SimpleItem* layer = drawnLayer(preview, "app text");
        ASSERT_NE(layer, nullptr) << preview;
        EXPECT_EQ(layer->colour, colourOf("#8000ff00")) << preview;
        // The layer has to paint with its own colour again, not with the second one that hovering
        // uses.
        EXPECT_FALSE(layer->useAlternateColour) << preview;
    }
    // Preview 2 has a layer of the same name but no link, so it keeps the colour it was built
    // with. A match by name alone would have repainted it too.
    EXPECT_EQ(drawnLayer(2, "app text")->colour, 0xFF3366CCu) << "not linked";
}

// Being fixed concerns only the layer in the entry's own preview: the theme still takes the new
// value, and the linked preview 1 still turns green.
TEST_F(ColourEditingTest, AFixedLayerKeepsItsColourWhileItsLinksRepaint) {
    openFolderPage(true);
    pickGreen();
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "app text"}), "#8000ff00");
    EXPECT_EQ(drawnLayer(0, "app text")->colour, 0xFF3366CCu);
    EXPECT_EQ(drawnLayer(1, "app text")->colour, colourOf("#8000ff00"));
}

// Hovering works through a second colour on the layer and a switch that selects it, so the
// highlight can come and go without losing the real colour. Entering sets both in the entry's
// preview and in the linked one.
TEST_F(ColourEditingTest, HoveringAColourRowHighlightsItsEntryInTheSecondColour) {
    openFolderPage(false);
    CControlUI* row = pm().FindControl(L"color|launcher|folder|app text|color list name");
    ASSERT_NE(row, nullptr);
    const gdiplus::ARGB stored = colourOf("#80ff0000");

    pm().SendNotify(row, kListItemMouseEnter);
    EXPECT_EQ(row->GetBkColor(), 0xFFF4F4F4u);
    EXPECT_EQ(page->hoveredEntry(), L"launcher|folder|app text");
    for (int preview : {0, 1}) {
        SimpleItem* layer = drawnLayer(preview, "app text");
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->useAlternateColour) << preview;
        EXPECT_EQ(layer->alternateColour, 0xFF9FCEFFu) << preview;
        EXPECT_NE(layer->colour, 0xFF9FCEFFu) << "the stored colour is not touched";
    }

    // Leaving puts the stored theme colour into the second colour, so the layer looks as before
    // even where the switch stays on.
    pm().SendNotify(row, kListItemMouseLeave);
    EXPECT_EQ(row->GetBkColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(page->hoveredEntry().empty());
    for (int preview : {0, 1})
        EXPECT_EQ(drawnLayer(preview, "app text")->alternateColour, stored) << preview;

    // Leaving with nothing hovered only resets the row.
    row->SetBkColor(0xFF123456);
    // The value 1 is a marker no theme colour here equals. If leaving without a hovered entry
    // still repainted layers, it would be overwritten.
    drawnLayer(0, "app text")->alternateColour = 1;
    pm().SendNotify(row, kListItemMouseLeave);
    EXPECT_EQ(row->GetBkColor(), 0xFFFFFFFFu);
    EXPECT_EQ(drawnLayer(0, "app text")->alternateColour, 1u);
}

// These tests replace one listed picture through its button. The rules come from the texts of the
// row's entry, so each case rewrites that entry instead of opening a new page.
class PictureEditingTest : public EditingTest {
protected:
    // A systemui page whose first preview lists one picture of the theme.
    void openPicturePage(const std::string& module = "systemui", const std::string& picture = kModulePicture) {
        // The script needs the execute permission, or the program could not start it as its
        // packaging tool.
        fs::permissions(writeProgramFile("tools/aapt", kCopyingTool), fs::perms::owner_all);
        theme = openTemplateTheme(kVersionVexo91);
        ASSERT_NE(theme, nullptr);
        g_mainWindowHandle = nullptr;
        SimplePictureEntry entry;
        entry.pictureName = wide(picture);
        entry.formatText = L"Format: .png";
        page = nullptr;
        openPage(module, kSystemuiPreviews);
        page->pictureEntries = {entry};
        choose(module);
        // The picture tab is shown before the button is looked up by its full name, for example
        // "systemui|drop down notification|module_only.png|picture|button".
        showPictureTab(page->setPages()[0]);
        button = pm().FindControl(wide(module + "|drop down notification|" + picture + "|picture|button").c_str());
        ASSERT_NE(button, nullptr);
    }

    // The row of the listed picture, through its replace button.
    CPictureItem* row() const { return button != nullptr ? reinterpret_cast<CPictureItem*>(button->GetTag()) : nullptr; }

    // Gives the row's entry these texts and replaces its picture with the file; the warning
    // shown, empty when none was.
    std::wstring replaceWith(const std::string& file, const std::wstring& sizeText, const std::wstring& format,
                             bool warned, const std::string& name = {}) {
        CPictureItem* item = row();
        // No expected warning reads "no row", so a missing row fails the comparison instead of
        // crashing the test.
        if (item == nullptr)
            return L"no row";
        // The entry is changed as a copy and handed back with the row's own group and index, so
        // the row keeps its place in the list. An empty name keeps the listed one.
        SimplePictureEntry entry = item->entry();
        if (!name.empty())
            entry.pictureName = wide(name);
        entry.sizeText = sizeText;
        entry.formatText = L"Format: " + format;
        int group = 0;
        int index = 0;
        item->getIndices(group, index);
        item->setData(group, index, entry);
        // Clears the last box, so that an empty return value really means no warning came this
        // time.
        shown = {};
        if (warned)
            answerBox(true);
        // The file and, where one is expected, the answer to the warning are queued before the
        // click, because both dialogs open while it is handled.
        backend->answerOpenFile({wide(file)});
        pm().SendNotify(button, DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        return shown.text;
    }

    std::string picture(const std::string& name, int width, int height) {
        const std::string path = programFolder() + "in/" + name;
        writePng(path, width, height, 0xFF336699);
        return path;
    }

    ThemeResource* theme = nullptr;
    CControlUI* button = nullptr;
};

TEST_F(PictureEditingTest, SizeAndFormatRulesDecideWhichFileReplacesAPicture) {
    openPicturePage();
    struct Case {
        const char* file;
        int width, height;
        const wchar_t* sizeText;
        const wchar_t* format;
        const wchar_t* warning;  // null: taken
    };
    // "≤96*96" limits each side, so 96 x 80 passes and 97 x 80 does not. A bare "168*168" must
    // match exactly, so 167 x 168 fails. A suggested size binds nobody, and "12345*6" does not
    // hold back a 3 x 3 file. The format works one way: a 9-patch is refused for a plain picture,
    // but a plain file is taken for a 9-patch.
    const Case cases[] = {
        {"a.png", 96, 80, L"≤96*96", L".png", nullptr},
        {"b.png", 97, 80, L"≤96*96", L".png", L"kWarn_replace_right_size_picture"},
        {"c.png", 167, 168, L"168*168", L".png", L"kWarn_replace_right_size_picture"},
        {"d.png", 168, 168, L"168*168", L".png", nullptr},
        {"e.png", 500, 20, L"Suggest 168*168", L".png", nullptr},
        {"f.png", 3, 3, L"12345*6", L".png", nullptr},
        {"x.9.png", 10, 10, L"", L".png", L"kWarn_replace_right_format_picture"},
        {"g.png", 10, 10, L"", L".9.png", nullptr},
    };
    for (const Case& c : cases) {
        const std::string file = picture(c.file, c.width, c.height);
        // The same page serves every case, so the recorded changes are emptied to count only this
        // one.
        page->changes.clear();
        const std::wstring warning = replaceWith(file, c.sizeText, c.format, c.warning != nullptr);
        if (c.warning != nullptr) {
            EXPECT_EQ(warning, GetLanguageText(c.warning)) << c.file;
            // A refused file must stop before the storing, so the module hears nothing of it.
            EXPECT_TRUE(page->changes.empty()) << c.file;
            continue;
        }
        EXPECT_EQ(warning, L"") << c.file;
        EXPECT_EQ(page->changes.size(), 1u) << c.file;
        EXPECT_NE(page->changes.front().find(c.file), std::string::npos) << c.file;
        // The row is fetched anew through the button, and its entry must now point to the file
        // that was taken.
        ASSERT_NE(row(), nullptr);
        EXPECT_NE(narrow(row()->entry().filePath).find(c.file), std::string::npos) << c.file;
    }
}

// A file that holds no whole picture is refused with its own cause before any size rule: it was
// refused as of the wrong size, since a picture that cannot be read measures 0 x 0.
TEST_F(PictureEditingTest, AFileWithoutAWholePictureIsRefusedWithItsCauseBeforeTheSize) {
    openPicturePage();
    // A complete header: width and height 168, 8 bits per channel, colour type 6 (RGB with alpha),
    // then the default compression, filter and interlace bytes. The file claims the right size, so
    // only its missing picture data can get it refused.
    const std::string header = bigEndian32(168) + bigEndian32(168) + std::string{8, 6, 0, 0, 0};
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const wchar_t* cause;
    };
    const Case cases[] = {
        {"a PNG with no picture data", "nodata.png", kPngSignature + pngChunk("IHDR", header) + pngChunk("IEND", ""),
         L"kWarn_upload_damaged_pic"},
        {"a PNG cut in its picture data", "cut.png", damagedPicture(Damage::PngCutInImageData, 168, 168),
         L"kWarn_upload_damaged_pic"},
        {"an empty file", "empty.png", "", L"kWarn_upload_empty_cause"},
        {"a text named .png", "text.png", "not a picture at all", L"kWarn_upload_kind_png_jpg"},
    };
    for (const Case& c : cases) {
        // The claimed 168 x 168 meets the first rule, breaks the second, and the third sets none.
        // The same cause must appear each time, which shows that the content is judged before the
        // size.
        for (const wchar_t* size : {L"168*168", L"≤96*96", L""}) {
            const std::string file = writeProgramFile("in/" + std::string(c.file), c.bytes);
            page->changes.clear();
            const std::wstring warning = replaceWith(file, size, L".png", true);
            EXPECT_EQ(warning, FileRefusalText(wide(file), GetLanguageText(c.cause))) << c.what << " " << narrow(size);
            EXPECT_TRUE(page->changes.empty()) << c.what;
        }
    }
}

TEST_F(PictureEditingTest, StoreResultsShowTheirMessageAndTheModuleIsAlwaysAsked) {
    struct Case {
        std::string picture;
        int moduleResult;
        const wchar_t* warning;  // null: none
    };
    // The module's result code selects the warning, and 0 shows none. In the last case the module
    // would answer 0 as well, so the warning there can only come from the theme's own refusal.
    const Case cases[] = {
        {kModulePicture, -20, L"kWarn_upload_lessthenoneM_png_pic"},
        {kModulePicture, -23, L"KWarn_upload_JPGPNG"},
        {kModulePicture, -7, L"kWarn_upload_systemui_pic"},
        {kModulePicture, 0, nullptr},
        // The theme refuses a 10 x 10 picture for its own resource: the module is not asked.
        {kSystemuiPicture, 0, L"kWarn_upload_systemui_pic"},
    };
    // One page serves all cases; the picture's name is swapped in the row's entry. The empty size
    // text keeps the size rules out, so each file gets as far as the storing.
    openPicturePage();
    const std::string file = picture("r.png", 10, 10);
    for (const Case& c : cases) {
        page->pictureResult = c.moduleResult;
        page->changes.clear();
        const std::wstring warning = replaceWith(file, L"", L".png", c.warning != nullptr, c.picture);
        EXPECT_EQ(warning, c.warning != nullptr ? GetLanguageText(c.warning) : L"") << c.moduleResult;
        // The page records a request as kind, preview index, picture name and file. For the
        // theme's own picture the list must stay empty.
        const std::vector<std::string> asked{"picture 0 " + c.picture + " " + file};
        EXPECT_EQ(page->changes, c.picture == kModulePicture ? asked : std::vector<std::string>{}) << c.moduleResult;
    }
}

TEST_F(PictureEditingTest, TheGlobalSettingsPageStoresOnlyThroughItsModule) {
    openPicturePage("commonSetting", "contact_dial_fun_menu.9.png");
    // A snapshot of the module's pictures in the theme: comparing it after the replacement shows
    // that the theme itself was not written, although the module was asked.
    const StringMap before = theme->getChildren({"commonSetting", "image"});
    const std::string file = picture("s.9.png", 10, 10);
    EXPECT_EQ(replaceWith(file, L"", L".9.png", false), L"");
    EXPECT_EQ(theme->getChildren({"commonSetting", "image"}), before);
    // The file dialog hands over the crunched copy.
    EXPECT_EQ(page->changes,
              std::vector<std::string>{"picture 0 contact_dial_fun_menu.9.png " + programFolder() + "Temp9Png/s.9.png"});
}

TEST_F(PictureEditingTest, AThemePictureMissingOnDiskIsListedWithItsDefaultAndMarked) {
    openPicturePage();
    const std::wstring missing = GetThemeResourceFilePath({"systemui", "image"}, kSystemuiPicture);
    // Asserting the removal proves that the file was there, so the default path expected below
    // comes from its absence and not from a wrong path.
    ASSERT_TRUE(fs::remove(fs::path(missing)));
    // The theme's pictures are collected before the group is filled. Of the three names passed
    // next, "not_listed.png" is dropped, which leaves two entries in the order of the names.
    page->collectThemePictures("image", false);
    std::vector<SimplePictureEntry> entries;
    page->addPictureToGroup(entries, {kSystemuiPicture, "volume_popup.9.png", "not_listed.png"}, L"≤96*96", L".png");
    ASSERT_EQ(entries.size(), 2u);
    std::wstring fallback;
    GetThemePicturePath("systemui", "image", fallback, wide(kSystemuiPicture));
    // The entry shows the default picture's path in place of the missing one, and its highlight
    // marks it. The second picture exists on disk and stays unmarked.
    EXPECT_EQ(entries[0].filePath, fallback);
    EXPECT_TRUE(entries[0].highlighted);
    EXPECT_EQ(entries[0].formatText, GetLanguageText(L"kIcon_systemIcon_static_format") + L".png");
    EXPECT_TRUE(fs::exists(fs::path(entries[1].filePath)));
    EXPECT_FALSE(entries[1].highlighted);
}

}  // namespace
}  // namespace zth::test
