// The shell's page table in the control factory: every page by its tag, the start pages built
// inside the start side's layout as the main window builds it, listening to its paint manager until
// they are destroyed.
#include "app/shellPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "app/mainTittleBarUI.h"
#include "app/resEditPage.h"
#include "app/resPreviewEmptyThemePage.h"
#include "app/resPreviewHistoryList.h"
#include "app/resPreviewPage.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "modules/contacts/resEditContactsPage.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "modules/global_icons/resEditIconPage.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"
#include "modules/mms/resEditMmsPage.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/buttonGifUI.h"
#include "ui/customMessageHandler.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace zth::test {
namespace {

// Both tests run on the page fixture with the shell's page table installed. The first asks the
// control factory for single tags and compares the exact class of what comes back, then the child
// count of four pages. The second lets the builder make the two start pages inside a tab and
// follows their registrations, as message handlers and as notifiers, from the opened layout to the
// removal of one page.
class ShellPagesTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Runs before each test body, so the table is filled before a factory is asked for a
        // page's tag.
        InstallShellPages();
    }
};

TEST_F(ShellPagesTest, EveryPageAndTheGifButtonComeFromTheirTagsByTheirComparison) {
    struct Case {
        const wchar_t* tag;
        const std::type_info* made;  // null: nothing
    };
    // The mixed spellings pin how each tag is compared. L"resPreviewPage" and L"ButtonGif" must
    // match letter for letter, while L"RES_EDIT_MMS_PAGE" makes the same page as its lower-case
    // form. L"res_edit_mms" makes nothing, so the beginning of a tag is not enough.
    const Case cases[] = {
        {L"toptitle", &typeid(MainTittleBarUI)},
        {L"TopTitle", nullptr},
        {L"resPreviewPage", &typeid(CResPreviewPage)},
        {L"ResPreviewPage", nullptr},
        {L"respreviewpage", nullptr},
        {L"RESPREVIEWPAGE", nullptr},
        {L"resEditPage", &typeid(CResEditPage)},
        {L"reseditpage", nullptr},
        {L"history_theme_res_list", &typeid(CResPreviewHistoryList)},
        {L"History_Theme_Res_List", &typeid(CResPreviewHistoryList)},
        {L"res_edit_unlock_page", &typeid(CResEditUnlockPage)},
        {L"res_edit_wallpaper_page", &typeid(CResEditWallpaperPage)},
        {L"RES_EDIT_ICON_PAGE", &typeid(CResEditIconPage)},
        {L"res_edit_launcher_page", &typeid(CResEditLauncherPage)},
        {L"Res_Edit_Goble_Page", &typeid(CResEditGoblePage)},
        {L"res_edit_mms_page", &typeid(CResEditMmsPage)},
        {L"RES_EDIT_MMS_PAGE", &typeid(CResEditMmsPage)},
        {L"res_edit_contacts_page", &typeid(CResEditContactsPage)},
        {L"res_edit_systemui_page", &typeid(CResEditSystemuiPage)},
        {L"res_edit_mms", nullptr},
        {L"res_preview_emptytheme_page", &typeid(CResPreviewEmptyThemePage)},
        {L"RES_PREVIEW_EMPTYTHEME_PAGE", &typeid(CResPreviewEmptyThemePage)},
        {L"Res_Preview_EmptyTheme_Page", &typeid(CResPreviewEmptyThemePage)},
        {L"res_preview_emptytheme", nullptr},
        {L"ButtonGif", &typeid(CButtonGifUI)},
        {L"buttonGif", nullptr},
    };
    CDialogBuilderCallbackEx factory;
    factory.setOwner(&pm());
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.tag);
        // The test owns each control and destroys it at the end of its round, before the next tag
        // is tried.
        std::unique_ptr<CControlUI> control(factory.CreateControl(c.tag));
        if (c.made == nullptr) {
            EXPECT_EQ(control, nullptr) << what;
            continue;
        }
        // Has to be an ASSERT: typeid of a dereferenced null pointer throws std::bad_typeid.
        ASSERT_NE(control, nullptr) << what;
        // typeid compares the exact class, so a base or a derived page in the right one's place
        // fails here, where a dynamic_cast could let the derived one through.
        EXPECT_EQ(typeid(*control), *c.made) << what;
        if (auto* page = dynamic_cast<ZLayoutPage*>(control.get())) {
            EXPECT_EQ(page->paintManager(), &pm()) << what;
        }
    }
    // The pages whose layouts the skin has so far hold them.
    for (const wchar_t* tag : {L"toptitle", L"resPreviewPage", L"resEditPage", L"res_preview_emptytheme_page"}) {
        // A failed ASSERT above leaves the test, so this loop runs only once these four tags have
        // each made a control and the cast below has an object to work on.
        std::unique_ptr<CControlUI> page(factory.CreateControl(tag));
        EXPECT_EQ(static_cast<CContainerUI*>(page.get())->GetCount(), 1) << sys::wideToUtf8(tag) << ": its layout";
    }
}

TEST_F(ShellPagesTest, BothStartPagesListenToTheMainPaintManagerUntilTheyAreDestroyed) {
    openLayout(L"<TabLayout name=\"MainWelecomeTab\"><res_preview_emptytheme_page name=\"empty\" />"
               L"<resPreviewPage name=\"list\" /></TabLayout>",
               900, 560);
    auto* tabs = static_cast<CContainerUI*>(pm().FindControl(L"MainWelecomeTab"));
    auto* empty = dynamic_cast<CResPreviewEmptyThemePage*>(pm().FindControl(L"empty"));
    auto* list = dynamic_cast<CResPreviewPage*>(pm().FindControl(L"list"));
    // Stops here when a name or a class is wrong, since the rest of the test uses all three
    // pointers.
    ASSERT_TRUE(tabs != nullptr && empty != nullptr && list != nullptr);
    // Their layouts' controls are the main window's.
    for (const wchar_t* name : {L"ThemeResNewBtn", L"ThemeResLoadBtn", L"ResPreviewEmptyThemeTip",
                                L"ResPreviewEmptyThemePic", L"ResPreviewPageTitle"})
        EXPECT_NE(pm().FindControl(name), nullptr) << sys::wideToUtf8(name);
    // Both casts go to the common base, because the braced list needs a single element type.
    for (ZLayoutPage* page : {static_cast<ZLayoutPage*>(empty), static_cast<ZLayoutPage*>(list)}) {
        const auto& handlers = CustomMessageHandlers();
        EXPECT_NE(std::find(handlers.begin(), handlers.end(), page), handlers.end());
        // Taking a page off shows it was there; it goes back for the rest of the test.
        EXPECT_TRUE(pm().RemoveNotifier(page));
        pm().AddNotifier(page);
    }

    // Taken as a starting count, so the check after the removal does not depend on how many other
    // handlers are registered.
    const std::size_t handlersBefore = CustomMessageHandlers().size();
    ASSERT_TRUE(tabs->Remove(empty));
    // The queue is drained before the checks, so a destruction put off to a later message is done
    // by then. From here on the test must not use the pointer to the removed page.
    backend->pumpUntilIdle();
    // Exactly one fewer: the removed page has gone from the list, and the list page is still in
    // it.
    EXPECT_EQ(CustomMessageHandlers().size(), handlersBefore - 1);
    EXPECT_EQ(pm().FindControl(L"ResPreviewEmptyThemeTip"), nullptr);
    // The notification reaches the list page and the recorder, never the destroyed page (the tab
    // told first that it shows the list page in the removed one's place).
    pm().SendNotify(list, L"Reload_history_themes");
    // The whole log is compared, so an extra, missing or reordered notification fails as well.
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"tabselect:MainWelecomeTab", "Reload_history_themes:list"}));
}

}  // namespace
}  // namespace zth::test
