// The contacts picture selection pages on the headless backend over template themes, hosted as
// their screen pages host them: what each grid offers, its labels and placeholders, and a replace
// driven as a designer drives it (the cell's replace button, the file dialog, the warning box).
#include "modules/contacts/contactsPictureSelectPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "contactsPageFixture.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"
#include "platform/duilib/buttonUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pictureCells.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/zFlowView.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using duilib::test::solidPng;

// The node holding the contacts module's own pictures; most tests below read, remove or replace
// its children.
const NodePath kContactsImage{"contacts", "image"};

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string rather than an error.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives one name per entry in grid order, so a position in the result is also the cell's index.
// Placeholder entries have no resource name and fall back to their display name.
std::vector<std::wstring> namesOf(const std::vector<PictureItemInfo>& entries) {
    std::vector<std::wstring> names;
    for (const PictureItemInfo& entry : entries)
        names.push_back(entry.resourceName.empty() ? entry.displayName : entry.resourceName);
    return names;
}

// Removes the theme's node of that file name under the path, as a theme that lacks it.
void removeNode(const NodePath& path, const std::string& name) {
    // The assertions here leave only this helper, not the calling test, which goes on with the
    // theme unchanged after the failure is recorded.
    ResNode* parent = g_currentTheme->tree()->findByPath(path);
    ASSERT_NE(parent, nullptr);
    ResNode* child = parent->findChild(name);
    ASSERT_NE(child, nullptr) << name;
    parent->deleteChild(child);
}

// Adds to the hosting fixture the files a designer would choose and a replace driven through the
// window. A test opens a theme, hosts its page and loads the grid before it calls replace, which
// needs the cell to exist.
class ContactsPicturePageTest : public ContactsPageTest {
protected:
    // A PNG of its own colour, so that a copy in the theme can be told by its bytes.
    std::string picture(const std::string& name, int side = 24) {
        // The low 32 bits of the name's hash give the colour, with the top byte forced to full
        // opacity: 0x12345678 becomes 0xFF345678. Tests compare bytes to see which file was
        // written, so each chosen picture should have its own name.
        return solidPng(_files, name, side, side, 0xFF000000 | static_cast<DWORD>(std::hash<std::string>{}(name)));
    }
    std::string fileWith(const std::string& name, const std::string& contents) { return _files.write(name, contents); }

    // The designer replaces the cell's picture with the file; a warning box, when one is
    // expected, is read into `warnings` and closed.
    void replace(ZResPicturePage* grid, int index, const std::string& path, bool warns = false) {
        // The grid must already be loaded, or there is no cell to act on.
        CPictureViewCell* cell = PictureCellAt(grid, index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const POINT over = centre(cell->labelControl());
        // The pointer is moved over the cell and the move is handled before the click, in the
        // order a designer would do it.
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        // The box is modal, so its handler has to be queued before the click that leads to it;
        // code placed after the click would come too late to close it.
        if (warns)
            backend->expectModal([this](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                // The text is kept before OK is pressed, since the box is gone afterwards.
                warnings.push_back(shown.text);
                pressMessageBoxOk(*backend, box);
            });
        // The file dialog's answer is queued before the click for the same reason as the warning's
        // handler.
        backend->answerOpenFile({sys::utf8ToWide(path)});
        click(cell->replaceButton());
        backend->pumpUntilIdle();
        // A handler still waiting means that the expected warning did not appear, so this catches
        // a replace that succeeded where it should have been refused.
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }

    // Texts pile up over all replaces of a test; one that checks several in turn clears this
    // before each.
    std::vector<std::wstring> warnings;

private:
    // Kept by the fixture so that the chosen files stay in place for the whole test, as grid
    // entries point at them after a replace.
    TempDir _files;
};

// Every node present: VEXO5.0 themes have no HD call-log icon, and the page leaves it out even
// when the map it is handed holds one.
TEST_F(ContactsPicturePageTest, DiallerOffersItsPicturesByVersion) {
    // The icon's presence moves everything behind it by one: 29 cells with the first digit at
    // index 4 without it, 30 cells with the first digit at index 5 with it.
    struct Case {
        int version;
        std::size_t cells;
        std::size_t firstDigitAt;
    };
    for (const Case& c : {Case{kVersionVexo50, 29, 4}, Case{kVersionVexo80, 30, 5}}) {
        SCOPED_TRACE(c.version);
        // Each round opens its theme under a name of its own, "v" and the version number.
        openTemplateTheme(c.version, false, true, "v" + std::to_string(c.version));
        // The second round's page is made in a further window, because the fixture's own window is
        // taken by then.
        auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
        reload();
        const std::vector<std::wstring> names = namesOf(page->grid()->items());
        // Fatal, because the lines below index into the names.
        ASSERT_EQ(names.size(), c.cells);
        EXPECT_EQ(names[c.firstDigitAt], L"dial_num_0_blk.png");
        EXPECT_EQ(names.back(), L"xingpress.png");
        for (const PictureItemInfo& entry : page->grid()->items())
            EXPECT_FALSE(entry.fileMissing) << sys::wideToUtf8(entry.resourceName);
        StringMap children = g_currentTheme->getChildren(kContactsImage);
        // emplace leaves an existing key alone, so a map that already holds the icon keeps the
        // theme's path and only a map without it gains this picture. The number of cells has to
        // stay the same in both cases.
        children.emplace("ic_contacts_calllog_hd.png", picture("calllog.png", 36));
        page->LoadPictures(children);
        EXPECT_EQ(page->grid()->items().size(), c.cells);
    }
}

// The tooltip of every picture of every page comes from the language table, in either language.
TEST_F(ContactsPicturePageTest, EveryPictureHasATooltipInBothLanguages) {
    openTemplateTheme(kVersionVexo80);
    const std::vector<CControlUI*> pages =
        host({makerOf<CCResEditContactsAddContactsSelectAPicture>(), makerOf<CResEditContactsCallSettingSelectAPicture>(),
              makerOf<CResEditContactsDetailSelectAPicture>(), makerOf<CResEditContactsListSelectAPicturer>(),
              makerOf<CResEditContactsDialingSelectAPicturer>(), makerOf<CResEditContactsModuleGlobalSelectAPicture>()});
    // Relies on the module-global page being the last maker in the list above.
    auto* moduleGlobal = static_cast<CResEditContactsModuleGlobalSelectAPicture*>(pages.back());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The language is set before the reload, so that the entries compared below are loaded
        // under it.
        useLanguage(language);
        reload();
        // The module-global grid is given its pictures directly, from the contacts module's shared
        // settings node.
        moduleGlobal->LoadPictures(g_currentTheme->getChildren({"contacts", "commonSetting", "image"}));
        std::size_t pictures = 0;
        for (CControlUI* page : pages) {
            for (const PictureItemInfo& entry : static_cast<CPictureSelectPage*>(page)->grid()->items()) {
                // The key is the full file name with a suffix, such as "jing.png_context". The
                // check after it is needed because two empty texts would compare equal.
                EXPECT_EQ(entry.toolTip, GetLanguageText(entry.resourceName + L"_context"));
                EXPECT_FALSE(entry.toolTip.empty()) << sys::wideToUtf8(entry.resourceName);
                ++pictures;
            }
        }
        // The terms follow the order of the makers above and add up to 60. The total shows that no
        // grid was empty, which the loops alone would let pass.
        EXPECT_EQ(pictures, 3u + 3u + 2u + 5u + 30u + 17u);
    }
}

// Size and format lines of the dialler's cells on a VEXO8.0 theme.
TEST_F(ContactsPicturePageTest, DiallerCellsCarryTheirSizeAndFormatLines) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
    reload();
    // The captions in front of the values come from the language table, so the expected lines hold
    // in whichever language is set.
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    struct Case {
        int index;
        const wchar_t* name;
        std::wstring sizeText;
        std::wstring formatText;
    };
    // The format text is compared exactly, dot included: the call-log icon's line ends in "png"
    // and the other three in ".png" or ".9.png". The indexes are those of a complete VEXO8.0 grid,
    // where the icon takes place 4 and the first digit place 5.
    const Case cases[] = {
        {0, L"contact_dial_fun_menu.9.png", size + GetLanguageText(L"kIcon_no_size"), format + L".9.png"},
        {4, L"ic_contacts_calllog_hd.png", size + L"36*36", format + L"png"},
        {5, L"dial_num_0_blk.png", size + L"\u2264" L"360*168", format + L".png"},
        {25, L"dialpad_button_press_state.9.png", size + L"\u2264" L"360*168", format + L".9.png"},
    };
    const std::vector<PictureItemInfo>& items = page->grid()->items();
    for (const Case& c : cases) {
        ASSERT_LT(static_cast<std::size_t>(c.index), items.size());
        EXPECT_EQ(items[c.index].resourceName, c.name);
        EXPECT_EQ(items[c.index].sizeText, c.sizeText) << sys::wideToUtf8(c.name);
        EXPECT_EQ(items[c.index].formatText, c.formatText) << sys::wideToUtf8(c.name);
    }
}

TEST_F(ContactsPicturePageTest, PressedThreeIsOfferedAndWrittenWithoutItsUnderscore) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
    reload();
    const std::vector<std::wstring> names = namesOf(page->grid()->items());
    // The name offered has to be the one without the second underscore, and the spelling with it
    // must not appear beside it.
    EXPECT_EQ(std::count(names.begin(), names.end(), L"dial_num_3_blkpress.png"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"dial_num_3_blk_press.png"), 0);
    // The distance from the start is the cell's index, as namesOf gives one name per cell.
    const int cell = static_cast<int>(std::find(names.begin(), names.end(), L"dial_num_3_blkpress.png") - names.begin());
    const std::string chosen = picture("three.png");
    replace(page->grid(), cell, chosen);
    // The theme holds a copy of the chosen file under its own resource name, so bytes are compared
    // here and not paths.
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kContactsImage, "dial_num_3_blkpress.png")), contentsOf(chosen));
    // After a replace the cell points at the file the designer chose, not at the copy in the
    // theme.
    EXPECT_EQ(page->grid()->items()[static_cast<std::size_t>(cell)].filePath, sys::utf8ToWide(chosen));
}

// The theme lacks the dial pad: the header moves up to its place, and a replace there writes
// the header into the theme and changes no other cell.
TEST_F(ContactsPicturePageTest, AMissingNodeLetsTheLaterEntriesMoveUp) {
    openTemplateTheme(kVersionVexo80);
    // The node goes before the page loads, so the grid is built without it. Removing only the
    // picture's file would keep the cell, as AMissingFileShowsTheDefaultMarkedUntilReplaced shows.
    removeNode(kContactsImage, "contact_dialpad.9.png");
    auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
    reload();
    // A copy, because the replace below changes the live entries.
    const std::vector<PictureItemInfo> before = page->grid()->items();
    // One fewer than the 30 of a complete VEXO8.0 theme.
    ASSERT_EQ(before.size(), 29u);
    EXPECT_EQ(before[2].resourceName, L"header_background4.9.png");
    const std::string chosen = picture("header.png");
    replace(page->grid(), 2, chosen);
    // A write that went by the fixed place in the full list, and not by the entry now shown there,
    // would miss the header's node and fail here.
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kContactsImage, "header_background4.9.png")), contentsOf(chosen));
    const std::vector<PictureItemInfo>& after = page->grid()->items();
    ASSERT_EQ(after.size(), before.size());
    // Only the path at index 2 may differ from the copy.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].filePath, i == 2 ? sys::utf8ToWide(chosen) : before[i].filePath) << i;
}

TEST_F(ContactsPicturePageTest, AMissingFileShowsTheDefaultMarkedUntilReplaced) {
    openTemplateTheme(kVersionVexo80);
    // Only the file is deleted and its node stays in the theme, so the cell keeps its place and
    // shows the default picture.
    fs::remove(g_currentTheme->getValue(kContactsImage, "jing.png"));
    auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
    reload();
    const std::vector<std::wstring> names = namesOf(page->grid()->items());
    const auto cell = static_cast<std::size_t>(std::find(names.begin(), names.end(), L"jing.png") - names.begin());
    // A name that is not found gives the position past the end, which this stops before it is used
    // as an index.
    ASSERT_LT(cell, names.size());
    const PictureItemInfo& missing = page->grid()->items()[cell];
    EXPECT_TRUE(missing.fileMissing);
    // The default is stored relative to the program folder, so that folder is put in front to get
    // the path the cell shows.
    EXPECT_EQ(missing.filePath,
              sys::utf8ToWide(programFolder() + g_currentTheme->getDefaultValue(kContactsImage, "jing.png")));
    EXPECT_TRUE(fs::exists(sys::wideToUtf8(missing.filePath)));
    const std::string chosen = picture("jing.png");
    replace(page->grid(), static_cast<int>(cell), chosen);
    // The entry is read again by index, as the replace may have changed the grid's entries since
    // the reference above was taken.
    EXPECT_FALSE(page->grid()->items()[cell].fileMissing);
    EXPECT_EQ(page->grid()->items()[cell].filePath, sys::utf8ToWide(chosen));
}

// Each refusal warns once with its own text and leaves the cell and the theme as they were.
TEST_F(ContactsPicturePageTest, RefusedReplacesWarnOnceAndChangeNothing) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsDialingSelectAPicturer>();
    reload();
    // The key names the language text expected in the warning box. removeNode asks for the cell's
    // node to be deleted after the grid has loaded, so that the cell is still there but the theme
    // has nowhere to write.
    struct Case {
        const char* what;
        std::string file;
        const wchar_t* key;
        bool removeNode;
    };
    // Each row is refused for a different reason: no bytes at all, bytes that are no picture, a
    // sound picture with the extension in capitals, and a sound picture whose node is gone.
    const Case cases[] = {
        {"empty file (-20)", fileWith("empty.png", ""), L"kWarn_upload_lessthenoneM_png_pic", false},
        {"unreadable size (-23)", fileWith("noise.png", "not a picture"), L"KWarn_upload_JPGPNG", false},
        {"upper-case extension", picture("upper.PNG"), L"kWarn_upload_pic_lower", false},
        {"node gone (-14)", picture("gone.png"), L"kWarn_upload_systemui_pic", true},
    };
    // Each case works on the next cell, 0 to 3, so that the node removed by the last one plays no
    // part in the others.
    int cell = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Name, shown path and stored bytes are all read before the node is removed, since
        // afterwards the theme could not supply them.
        const std::string name = sys::wideToUtf8(page->grid()->items()[static_cast<std::size_t>(cell)].resourceName);
        const std::wstring shown = page->grid()->items()[static_cast<std::size_t>(cell)].filePath;
        const std::string stored = contentsOf(g_currentTheme->getValue(kContactsImage, name));
        if (c.removeNode)
            removeNode(kContactsImage, name);
        // Emptied for each case, so that the comparison with a one-element vector checks the
        // number of warnings as well as the text.
        warnings.clear();
        replace(page->grid(), cell, c.file, true);
        EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(c.key)});
        EXPECT_EQ(page->grid()->items()[static_cast<std::size_t>(cell)].filePath, shown);
        // With its node gone the theme has no stored picture to compare, so that case checks the
        // shown path only.
        if (!c.removeNode) {
            EXPECT_EQ(contentsOf(g_currentTheme->getValue(kContactsImage, name)), stored);
        }
        ++cell;
    }
}

TEST_F(ContactsPicturePageTest, DetailsShowTheSecondProfileCardAndWriteBoth) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsDetailSelectAPicture>();
    reload();
    const NodePath card{"contacts", "image", "profile_simple_card_background.9.png"};
    // The card's node holds two values, numbered 1 and 2, and the page's second cell shows number
    // 2.
    const std::string second = g_currentTheme->getValueByPathString(card, 2);
    // If both values were the same path, the check on the shown file could not tell which of them
    // the page took.
    ASSERT_NE(second, g_currentTheme->getValueByPathString(card, 1));
    ASSERT_EQ(page->grid()->items().size(), 2u);
    EXPECT_EQ(page->grid()->items()[1].filePath, sys::utf8ToWide(second));
    const std::string chosen = picture("card.png");
    replace(page->grid(), 1, chosen);
    // A single replace has to reach both values, although the cell shows only the second.
    EXPECT_EQ(contentsOf(g_currentTheme->getValueByPathString(card, 1)), contentsOf(chosen));
    EXPECT_EQ(contentsOf(g_currentTheme->getValueByPathString(card, 2)), contentsOf(chosen));
    // Without a theme a load changes nothing.
    closeTheme();
    // The map holds just one picture, so a load that went ahead without a theme could leave the
    // grid with a different number of entries than the two it had.
    page->LoadPictures({{"contact_detail_list_background.9.png", chosen}});
    EXPECT_EQ(page->grid()->items().size(), 2u);
}

// The screen page's three loads over a theme without the divider: the arrows take the first two
// places, and the first of them still writes the "drawable-hdpi" arrow.
TEST_F(ContactsPicturePageTest, CallSettingsArrowsKeepTheirFoldersWithoutTheDivider) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsCallSettingSelectAPicture>();
    const NodePath hdpi{"telecom", "telecom_image", "drawable-hdpi"};
    const NodePath ldrtl{"telecom", "telecom_image", "drawable-ldrtl-hdpi"};
    StringMap phone = g_currentTheme->getChildren({"phone", "image"});
    // The divider is taken out of this copy of the map; the theme itself keeps it.
    phone.erase("list_section_divider_vexo.9.png");
    page->LoadPicture(phone, "list_section_divider_vexo.9.png", true);
    // The stage is set before each arrow load, as both arrows have the same file name: 0 goes with
    // "drawable-hdpi" and 1 with "drawable-ldrtl-hdpi".
    page->setArrowFolderStage(0);
    page->LoadPicture(g_currentTheme->getChildren(hdpi), "ic_arrow.png", false);
    page->setArrowFolderStage(1);
    page->LoadPicture(g_currentTheme->getChildren(ldrtl), "ic_arrow.png", false);
    backend->pumpUntilIdle();
    // With the divider the arrows sit at 1 and 2; without it they sit at 0 and 1. Their names are
    // equal, so only the folder written by a replace tells them apart.
    ASSERT_EQ(namesOf(page->grid()->items()), (std::vector<std::wstring>{L"ic_arrow.png", L"ic_arrow.png"}));
    // Read before the replace, to show afterwards that the other folder's arrow was left alone.
    const std::string ldrtlBefore = contentsOf(g_currentTheme->getValue(ldrtl, "ic_arrow.png"));
    const std::string chosen = picture("arrow.png", 48);
    replace(page->grid(), 0, chosen);
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(hdpi, "ic_arrow.png")), contentsOf(chosen));
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(ldrtl, "ic_arrow.png")), ldrtlBefore);
}

TEST_F(ContactsPicturePageTest, CallSettingsMissingArrowsTakeTheDefaultsOfTheirOwnFolders) {
    openTemplateTheme(kVersionVexo80);
    const NodePath hdpi{"telecom", "telecom_image", "drawable-hdpi"};
    const NodePath ldrtl{"telecom", "telecom_image", "drawable-ldrtl-hdpi"};
    // The files go but their nodes stay, so both arrows keep their cells and fall back to
    // defaults.
    fs::remove(g_currentTheme->getValue(hdpi, "ic_arrow.png"));
    fs::remove(g_currentTheme->getValue(ldrtl, "ic_arrow.png"));
    auto* page = hostOne<CResEditContactsCallSettingSelectAPicture>();
    reload();
    const std::vector<PictureItemInfo>& items = page->grid()->items();
    ASSERT_EQ(namesOf(items), (std::vector<std::wstring>{L"list_section_divider_vexo.9.png", L"ic_arrow.png",
                                                         L"ic_arrow.png"}));
    // The divider's file is still there, so the missing mark must not spread from the arrows to
    // it.
    EXPECT_FALSE(items[0].fileMissing);
    const std::string hdpiDefault = g_currentTheme->getDefaultValue(hdpi, "ic_arrow.png");
    const std::string ldrtlDefault = g_currentTheme->getDefaultValue(ldrtl, "ic_arrow.png");
    // The two defaults have to differ, or a page that mixed up the folders would pass the checks
    // below.
    ASSERT_NE(hdpiDefault, ldrtlDefault);
    EXPECT_TRUE(items[1].fileMissing);
    EXPECT_EQ(items[1].filePath, sys::utf8ToWide(programFolder() + hdpiDefault));
    EXPECT_TRUE(items[2].fileMissing);
    EXPECT_EQ(items[2].filePath, sys::utf8ToWide(programFolder() + ldrtlDefault));
}

// The telecom module has lost the node: the first three modules hold the file, the designer is
// told it failed.
TEST_F(ContactsPicturePageTest, ModuleGlobalWritesEveryModuleAndReportsTelecom) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CResEditContactsModuleGlobalSelectAPicture>();
    // The grid is filled from the contacts module alone, while a replace writes to the same node
    // in several modules.
    page->LoadPictures(g_currentTheme->getChildren({"contacts", "commonSetting", "image"}));
    backend->pumpUntilIdle();
    const std::vector<std::wstring> names = namesOf(page->grid()->items());
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names[0], L"background_vexo.9.png");
    // Removed after the load and in another module, so the cell at 0 is still offered and only the
    // write to telecom can fail.
    removeNode({"telecom", "commonSetting", "image"}, "background_vexo.9.png");
    const std::string chosen = picture("background.png");
    replace(page->grid(), 0, chosen, true);
    // One failing module gives one warning for the whole replace, not one for each module.
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_systemui_pic")});
    // The modules written successfully keep the new picture; the failure in telecom does not undo
    // them.
    for (const char* module : {"contacts", "phone", "recorder"})
        EXPECT_EQ(contentsOf(g_currentTheme->getValue({module, "commonSetting", "image"}, "background_vexo.9.png")),
                  contentsOf(chosen))
            << module;
}

// A small theme's contacts node applies to none of its pictures, so the first load finds nothing.
TEST_F(ContactsPicturePageTest, FirstReloadWithoutPicturesKeepsOrShowsThePlaceholders) {
    openTemplateTheme(kVersionVexo80, true);
    // The test only means something if the contacts node has no pictures to offer, so this is
    // checked before any page is made.
    ASSERT_TRUE(g_currentTheme->getChildren(kContactsImage).empty());
    const std::vector<CControlUI*> pages = host(
        {makerOf<CResEditContactsDetailSelectAPicture>(), makerOf<CResEditContactsDialingSelectAPicturer>(),
         makerOf<CResEditContactsListSelectAPicturer>(), makerOf<CCResEditContactsAddContactsSelectAPicture>()});
    // Takes the place of a page in the list of makers above, which the cases below use as well: 0
    // details, 1 dialler, 2 contacts list, 3 add contacts.
    const auto gridOf = [&](std::size_t i) { return static_cast<CPictureSelectPage*>(pages[i])->grid(); };
    EXPECT_TRUE(gridOf(2)->items().empty()) << "the list page builds its placeholders without showing them";
    reload();
    // Every placeholder shows this one picture from the program folder.
    const std::wstring missing = sys::utf8ToWide(programFolder()) + L"missdefault.png";
    struct Case {
        std::size_t page;
        std::size_t cells;
        std::wstring formatText;
        std::wstring sizeText;
    };
    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    // The first three pages show as many placeholders as they hold pictures on a complete VEXO8.0
    // theme: 2, 30 and 5. The add-contacts page shows none. Pages 0 and 1 are expected to carry a
    // fixed format text, while page 2 takes its caption from the language table.
    const Case cases[] = {
        {0, 2, L"格式：png", L"192*192"},
        {1, 30, L"格式：png", L""},
        {2, 5, format + L"png", L"192*192"},
        {3, 0, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const std::vector<PictureItemInfo>& items = gridOf(c.page)->items();
        ASSERT_EQ(items.size(), c.cells);
        for (const PictureItemInfo& entry : items) {
            EXPECT_EQ(entry.filePath, missing);
            // The empty resource name is what sets a placeholder apart from a real entry, and
            // namesOf depends on it.
            EXPECT_TRUE(entry.resourceName.empty());
            EXPECT_EQ(entry.formatText, c.formatText);
            EXPECT_EQ(entry.sizeText, c.sizeText);
        }
    }
}

TEST_F(ContactsPicturePageTest, ReloadWithoutThemeRewritesFormatLinesAndKeepsTheEntries) {
    openTemplateTheme(kVersionVexo80);
    const std::vector<CControlUI*> pages =
        host({makerOf<CCResEditContactsAddContactsSelectAPicture>(), makerOf<CResEditContactsListSelectAPicturer>()});
    reload();
    // The theme is closed only after a full load, so that there are entries for the next reload to
    // keep.
    closeTheme();
    const std::wstring png = GetLanguageText(L"kIcon_systemIcon_static_format") + L"png";
    for (CControlUI* control : pages) {
        auto* page = static_cast<CPictureSelectPage*>(control);
        // A copy, because the reload rewrites the live entries it is compared with. The check
        // below it keeps the comparison from passing on an empty grid.
        const std::vector<PictureItemInfo> loaded = page->grid()->items();
        ASSERT_FALSE(loaded.empty());
        reload();
        const std::vector<PictureItemInfo>& after = page->grid()->items();
        ASSERT_EQ(namesOf(after), namesOf(loaded));
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Every entry ends up with the same line, caption and "png" without a dot, whatever
            // its file name ends with.
            EXPECT_EQ(after[i].formatText, png) << i;
            EXPECT_EQ(after[i].filePath, loaded[i].filePath) << i;
        }
    }
}

// A replace with no theme open: the page's write answers 1, which warns like any other failure.
TEST_F(ContactsPicturePageTest, ReplaceWithoutThemeWarns) {
    openTemplateTheme(kVersionVexo80);
    auto* page = hostOne<CCResEditContactsAddContactsSelectAPicture>();
    reload();
    // The grid is loaded first, so that its cells are still there to act on when the theme is
    // gone.
    closeTheme();
    const std::wstring shown = page->grid()->items()[0].filePath;
    replace(page->grid(), 0, picture("edit.png"), true);
    EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_systemui_pic")});
    // The refused file must not show in the cell, which keeps the path it had before.
    EXPECT_EQ(page->grid()->items()[0].filePath, shown);
}

// For a person to look at: the dialler's pictures of a VEXO8.0 template theme, in English.
TEST_F(ContactsPicturePageTest, DiallerPicturePageScreenshot) {
    openTemplateTheme(kVersionVexo80);
    // The language is chosen before the page is made and loaded.
    showLanguage(1);
    hostOne<CResEditContactsDialingSelectAPicturer>({1024, 768});
    reload();
    savePicture(hwnd, "contactsDialingPicturePage.png");
    // Besides leaving a picture to look at, the test fails by itself when the layout check finds a
    // problem anywhere below the root.
    EXPECT_LAYOUT_CLEAN(pm().GetRoot());
}

}  // namespace
}  // namespace zth::test
