// The contacts module page on the headless backend: its tabs and sub-pages, the version switch and
// module button, the simple page's size and refresh, the swatches it serves and the More page's
// own, the example pictures and the screen capture.
#include "modules/contacts/resEditContactsPage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contactsModulePageFixture.h"
#include "editkit/simple/cDrawPictureCell.h"
#include "modules/contacts/contactsElementButtons.h"
#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/contactsMoreColorPages.h"
#include "ui/shellState.h"
#include "support/moduleLayoutSweep.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// A swatch the page or a More colour page serves, with the node of its resource.
struct Swatch {
    std::string button;
    std::string resource;
    NodePath node;
};

std::vector<Swatch> everySwatch() {
    std::vector<Swatch> swatches;
    for (const ContactsElementButton& button : ContactsElementButtons())
        swatches.push_back({button.button, button.resource, ContactsResourcePath(button.resource)});
    for (auto id : {ContactsMoreColorPageId::itemA, ContactsMoreColorPageId::itemB, ContactsMoreColorPageId::itemC,
                    ContactsMoreColorPageId::itemD}) {
        const ColorSelectPageSheet& sheet = ContactsMoreColorPageSheetOf(id);
        for (std::size_t k = 1; k <= sheet.resources.size(); ++k)
            swatches.push_back({sheet.buttonPrefix + std::to_string(k), sheet.resources[k - 1], {"contacts", "text"}});
    }
    return swatches;
}

std::string colourText(std::size_t index) {
    char text[10];
    std::snprintf(text, sizeof text, "#%08x", 0x80a0b0c0u + static_cast<unsigned>(index) * 0x010305u);
    return text;
}

TEST_F(ContactsModulePageTest, OneWindowInitMakesEveryPageOnce) {
    hostPage();
    ASSERT_NE(page->moduleTab(), nullptr);
    EXPECT_EQ(page->moduleTab()->GetCount(), 8);
    EXPECT_EQ(page->moduleTab()->GetItemAt(kContactsSimpleTab), page->simplePage());
    EXPECT_EQ(page->moduleTab()->GetItemAt(kContactsGlobalTab), page->globalPage());
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
    EXPECT_EQ(page->previewPictures().size(), 35u);
    EXPECT_EQ(page->elementButtonMap().size(), 71u);
}

// One table over every swatch of the module: OK writes the colour under the resource's node, a
// fresh open of the theme reads it back and the swatch shows it; the nodes are told apart by the
// phone and recorder names.
TEST_F(ContactsModulePageTest, EverySwatchWritesItsNodeAndShowsThePick) {
    hostPage();
    openTheme(kVersionVexo80);
    const std::vector<Swatch> swatches = everySwatch();
    ASSERT_EQ(swatches.size(), 71u + 12u);
    int phone = 0;
    int recorder = 0;
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const Swatch& swatch = swatches[i];
        SCOPED_TRACE(swatch.button);
        phone += swatch.node == NodePath{"phone", "text"};
        recorder += swatch.node == NodePath{"recorder", "text"};
        CControlUI* control = named(sys::utf8ToWide(swatch.button));
        ASSERT_NE(control, nullptr);
        const std::string text = colourText(i);
        pick(control, sys::utf8ToWide(text.substr(1)).c_str());
        EXPECT_EQ(g_currentTheme->getValue(swatch.node, swatch.resource), text);
        EXPECT_EQ(control->GetBkColor(), shownColour(text));
    }
    EXPECT_EQ(phone, 4);
    EXPECT_EQ(recorder, 4);
    auto reopened = ThemeResource::open("t", true, "");
    ASSERT_NE(reopened, nullptr);
    for (std::size_t i = 0; i < swatches.size(); ++i)
        EXPECT_EQ(reopened->getValue(swatches[i].node, swatches[i].resource), colourText(i)) << swatches[i].button;
}

TEST_F(ContactsModulePageTest, CancelWritesNothingAndOtherNamesOpenNoDialog) {
    hostPage();
    openTheme(kVersionVexo80);
    for (const Swatch& swatch : {everySwatch().front(), everySwatch().back()}) {
        CControlUI* control = named(sys::utf8ToWide(swatch.button));
        const std::string before = g_currentTheme->getValue(swatch.node, swatch.resource);
        const DWORD look = control->GetBkColor();
        pick(control, nullptr);
        EXPECT_EQ(g_currentTheme->getValue(swatch.node, swatch.resource), before) << swatch.button;
        EXPECT_EQ(control->GetBkColor(), look) << swatch.button;
    }
    // An unexpected dialog fails the test.
    for (const wchar_t* name : {L"ResEditContactsDialBtn", L"ResEditContactsMoreBtn", L"ResEditContactsBtn",
                                L"ResContacts_DialingPreviewSelectItemB", L"listContacts_Dialing_selectItemA_color"})
        sendFrom(named(name), DUI_MSGTYPE_CLICK);
}

// Written first, shown after: a colour file that cannot be written warns and keeps the old look;
// without a theme nothing is written or shown.
TEST_F(ContactsModulePageTest, AFailedCommitWarnsAndNoThemeShowsNothing) {
    hostPage();
    openTheme(kVersionVexo80);
    CControlUI* swatch = named(L"listContacts_Dialing_selectItemA_element_line_4_btn_2");
    const DWORD look = swatch->GetBkColor();
    const std::string file = programFolder() + "res/t/com.android.contacts/theme.xml";
    ASSERT_TRUE(fs::remove(file));
    fs::create_directories(file);
    const std::vector<std::wstring> boxes = pick(swatch, L"ffff0000", 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(kColorWriteFailedKey)});
    EXPECT_EQ(swatch->GetBkColor(), look);

    fs::remove(file);
    delete g_currentTheme;
    g_currentTheme = nullptr;
    pick(swatch, L"ff00ff00");
    EXPECT_EQ(swatch->GetBkColor(), look);
    EXPECT_FALSE(fs::exists(file));
}

// A reload paints every swatch whose resource the theme holds, from the node of its resource.
TEST_F(ContactsModulePageTest, ReloadPaintsEveryStoredColour) {
    hostPage();
    ThemeResource* theme = openTemplateTheme(kVersionVexo80);
    ASSERT_EQ(theme->setValue({"phone", "text"}, "incall_button_text_color_selected", "#ff010203"), 0);
    ASSERT_EQ(theme->setValue({"recorder", "text"}, "autorecord_list_item_number_text", "#ff040506"), 0);
    reload();
    int painted = 0;
    for (const ContactsElementButton& element : ContactsElementButtons()) {
        const std::string value = theme->getValue(ContactsResourcePath(element.resource), element.resource);
        if (value.empty())
            continue;
        EXPECT_EQ(named(sys::utf8ToWide(element.button))->GetBkColor(), shownColour(value)) << element.button;
        ++painted;
    }
    EXPECT_GT(painted, 60);
    EXPECT_EQ(named(L"listContactsCallSetting_selectItemC_element_line_1_btn_1")->GetBkColor(), shownColour("#ff010203"));
    EXPECT_EQ(named(L"listContactsCallSetting_selectItemE_element_line_4_btn_1")->GetBkColor(), shownColour("#ff040506"));
}

TEST_F(ContactsModulePageTest, ModuleButtonChoosesThePagesByVersion) {
    struct Case {
        int version;
        int tab;
        bool barShown;
        bool dialSelected;
    };
    const Case cases[] = {{kVersionVexo80, 0, true, true}, {kVersionVexo50, 0, true, true},
                          {kVersionVexo91, kContactsSimpleTab, false, false}};
    hostPage();
    g_bigThemeMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTemplateTheme(c.version);
        click(named(L"ResEditContactsMoreBtn"));
        option(L"ResEditContactsMoreBtn")->Selected(true);
        backend->pumpUntilIdle();
        ASSERT_EQ(page->moduleTab()->GetCurSel(), kContactsMoreTab);
        // The stored colours are painted by the module button's reload.
        CControlUI* swatch = named(L"listContacts_Dialing_selectItemA_element_line_1_btn_1");
        swatch->SetBkColor(0xFF123456);
        sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
        EXPECT_EQ(page->moduleTab()->GetCurSel(), c.tab);
        EXPECT_EQ(named(L"Hor_editpage_Contacts")->IsVisible(), c.barShown);
        EXPECT_EQ(option(L"ResEditContactsDialBtn")->IsSelected(), c.dialSelected);
        const std::string stored = g_currentTheme->getValue({"contacts", "text"}, "menu_state_default_dark_icon");
        EXPECT_EQ(swatch->GetBkColor() != 0xFF123456, c.dialSelected && !stored.empty());
    }
}

// The switch to the simple page sets it up whatever the theme's size; the reload of a big theme
// once more.
TEST_F(ContactsModulePageTest, ReloadOfAVexo91ThemeSetsUpTheSimplePage) {
    struct Case {
        bool big;
        std::size_t refreshes;
    };
    const Case cases[] = {{false, 1}, {true, 2}};
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big ? "big" : "small");
        g_bigThemeMode = c.big;
        openTemplateTheme(kVersionVexo91, !c.big);
        recorder.seen.clear();
        reload();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), kContactsSimpleTab);
        EXPECT_FALSE(named(L"Hor_editpage_Contacts")->IsVisible());
        EXPECT_EQ(simple()->moduleKey(), "contacts");
        const auto repaints = recorder.of("Refulsh_Preview_Picture_Msg");
        EXPECT_EQ(repaints.size(), c.refreshes);
        for (const auto& repaint : repaints)
            EXPECT_EQ(repaint.sender, page->simplePage());
    }
}

TEST_F(ContactsModulePageTest, SimplePreviewViewShrinksFromItsWideSize) {
    struct Case {
        int width;
        SIZE view;
    };
    const Case cases[] = {{800, {144, 320}},  {1024, {144, 320}}, {1025, {179, 399}},
                          {1100, {167, 372}}, {1280, {180, 400}}, {1920, {180, 400}}};
    hostPage();
    g_bigThemeMode = true;
    openTheme(kVersionVexo91);
    for (const Case& c : cases) {
        backend->setFullScreenClientSize({c.width, 900});
        reload();
        // A preview cell is the view's size with its caption below.
        EXPECT_EQ(simple()->cellSize().cx, c.view.cx) << c.width;
        EXPECT_EQ(simple()->cellSize().cy - CCDrawPictureCell::captionSpace(), c.view.cy) << c.width;
    }
}

TEST_F(ContactsModulePageTest, ButtonsChooseTheirTabsAndTheGlobalPageIsToldAfter) {
    hostPage();
    openTheme(kVersionVexo80);
    struct Case {
        const wchar_t* button;
        int tab;
    };
    const Case cases[] = {{L"ResEditContactsCallSetingBtn", 1},   {L"ResEditContactsListsBtn", 2},
                          {L"ResEditContactsAddContacterBtn", 3}, {L"ResEditContactsParticularsBtn", 4},
                          {L"ResEditContactsMoreBtn", 5},         {L"ResEditContactsDialBtn", 0}};
    for (const Case& c : cases) {
        click(named(c.button));
        backend->pumpUntilIdle();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), c.tab) << sys::wideToUtf8(c.button);
    }
    int tabWhenTold = -1;
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == kNotifySelectInitItemMsg)
            tabWhenTold = page->moduleTab()->GetCurSel();
    };
    click(named(L"ResEditContactsGobletBtn"));
    backend->pumpUntilIdle();
    const auto told = recorder.of("Notify_Select_initItem_Msg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().sender, page->globalPage());
    EXPECT_EQ(tabWhenTold, kContactsGlobalTab);
}

// The reload gives the previews their example pictures in the UI's language, the module-global
// page's large preview among them.
TEST_F(ContactsModulePageTest, ReloadSetsTheExamplePictures) {
    hostPage();
    openTheme(kVersionVexo80);
    for (const std::wstring control : {L"ResEditContacts_DialingPreviewPic", L"ResEditContactsGlobalModulePreviewPic",
                                       L"ResContactsMorePreviewSelectItemC"})
        EXPECT_NE(bkImage(control).find(L"_ch"), std::wstring::npos) << sys::wideToUtf8(control);
    for (const auto& [control, pictures] : page->previewPictures())
        for (const auto& [chinese, english] : pictures)
            for (const std::wstring& picture : {chinese, english})
                EXPECT_TRUE(fs::is_regular_file(programFolder() + sys::wideToUtf8(picture))) << sys::wideToUtf8(picture);
}

// The capture request reaches every module page; only the selected contacts button makes it this
// page's. The stand-in adb lists no phone.
TEST_F(ContactsModulePageTest, CaptureTakesAPhoneScreenshotOnlyForTheSelectedModule) {
    const std::string adb = programFolder() + "tools/adb";
    fs::create_directories(programFolder() + "tools");
    fs::copy_file(zth::test::FakeAdbProgram(), adb);
    chmod(adb.c_str(), 0755);
    writeProgramFile("tools/adb.sh", "case \"$1\" in\n  devices) printf 'List of devices attached\\n\\n';;\nesac\n"
                                      "exit 0\n");
    hostPage();
    openTheme(kVersionVexo80);
    moduleButton->Selected(false);
    sendFrom(moduleButton, kNotifyScreenCaptureMsg);
    EXPECT_EQ(RunningShellWorkers(), 0u);
    moduleButton->Selected(true);
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            sendFrom(moduleButton, kNotifyScreenCaptureMsg);
            backend->pumpUntil([] { return RunningShellWorkers() == 0; });
        },
        1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_connect_phone")});
}

// For a person to look at: the dialler tab and the More page in both languages.
TEST_F(ContactsModulePageTest, DiallerAndMoreScreenshots) {
    hostPage();
    for (const auto& [language, suffix] : {std::pair{0, "ch"}, std::pair{1, "en"}}) {
        openTemplateTheme(kVersionVexo80);
        showLanguage(language);
        sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
        reload();
        savePicture(hwnd, std::string("contactsDialler_") + suffix + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        click(named(L"ResEditContactsMoreBtn"));
        sendFrom(named(L"ResContactsMorePreviewSelectItemD"), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        savePicture(hwnd, std::string("contactsMore_") + suffix + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
