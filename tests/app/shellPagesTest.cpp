// The shell's page table in the control factory: the start pages by their tags, built inside the
// start side's layout as the main window builds it, listening to its paint manager until they
// are destroyed.
#include "app/shellPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/resPreviewEmptyThemePage.h"
#include "app/resPreviewPage.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/buttonGifUI.h"
#include "ui/customMessageHandler.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace zth::test {
namespace {

class ShellPagesTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        InstallShellPages();
    }
};

enum class Made { nothing, listPage, emptyThemePage, gifButton };

TEST_F(ShellPagesTest, TheStartPagesAndTheGifButtonComeFromTheirTagsByTheirComparison) {
    struct Case {
        const wchar_t* tag;
        Made made;
    };
    const Case cases[] = {
        {L"resPreviewPage", Made::listPage},
        {L"ResPreviewPage", Made::nothing},
        {L"respreviewpage", Made::nothing},
        {L"RESPREVIEWPAGE", Made::nothing},
        {L"res_preview_emptytheme_page", Made::emptyThemePage},
        {L"RES_PREVIEW_EMPTYTHEME_PAGE", Made::emptyThemePage},
        {L"Res_Preview_EmptyTheme_Page", Made::emptyThemePage},
        {L"res_preview_emptytheme", Made::nothing},
        {L"ButtonGif", Made::gifButton},
        {L"buttonGif", Made::nothing},
        {L"TopTitle", Made::nothing},
    };
    CDialogBuilderCallbackEx factory;
    factory.setOwner(&pm());
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.tag);
        std::unique_ptr<CControlUI> control(factory.CreateControl(c.tag));
        auto* page = dynamic_cast<ZLayoutPage*>(control.get());
        switch (c.made) {
        case Made::nothing:
            EXPECT_EQ(control, nullptr) << what;
            break;
        case Made::listPage:
            EXPECT_NE(dynamic_cast<CResPreviewPage*>(control.get()), nullptr) << what;
            break;
        case Made::emptyThemePage:
            EXPECT_NE(dynamic_cast<CResPreviewEmptyThemePage*>(control.get()), nullptr) << what;
            break;
        case Made::gifButton:
            EXPECT_NE(dynamic_cast<CButtonGifUI*>(control.get()), nullptr) << what;
            break;
        }
        if (page != nullptr) {
            EXPECT_EQ(page->paintManager(), &pm()) << what;
            EXPECT_EQ(page->GetCount(), 1) << what << ": its layout";
        }
    }
}

TEST_F(ShellPagesTest, BothStartPagesListenToTheMainPaintManagerUntilTheyAreDestroyed) {
    openLayout(L"<TabLayout name=\"MainWelecomeTab\"><res_preview_emptytheme_page name=\"empty\" />"
               L"<resPreviewPage name=\"list\" /></TabLayout>",
               900, 560);
    auto* tabs = static_cast<CContainerUI*>(pm().FindControl(L"MainWelecomeTab"));
    auto* empty = dynamic_cast<CResPreviewEmptyThemePage*>(pm().FindControl(L"empty"));
    auto* list = dynamic_cast<CResPreviewPage*>(pm().FindControl(L"list"));
    ASSERT_TRUE(tabs != nullptr && empty != nullptr && list != nullptr);
    // Their layouts' controls are the main window's.
    for (const wchar_t* name : {L"ThemeResNewBtn", L"ThemeResLoadBtn", L"ResPreviewEmptyThemeTip",
                                L"ResPreviewEmptyThemePic", L"ResPreviewPageTitle"})
        EXPECT_NE(pm().FindControl(name), nullptr) << sys::wideToUtf8(name);
    for (ZLayoutPage* page : {static_cast<ZLayoutPage*>(empty), static_cast<ZLayoutPage*>(list)}) {
        const auto& handlers = CustomMessageHandlers();
        EXPECT_NE(std::find(handlers.begin(), handlers.end(), page), handlers.end());
        // Taking a page off shows it was there; it goes back for the rest of the test.
        EXPECT_TRUE(pm().RemoveNotifier(page));
        pm().AddNotifier(page);
    }

    const std::size_t handlersBefore = CustomMessageHandlers().size();
    ASSERT_TRUE(tabs->Remove(empty));
    backend->pumpUntilIdle();
    EXPECT_EQ(CustomMessageHandlers().size(), handlersBefore - 1);
    EXPECT_EQ(pm().FindControl(L"ThemeResNewBtn"), nullptr);
    // The notification reaches the list page and the recorder, never the destroyed page.
    pm().SendNotify(list, L"Reload_history_themes");
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"Reload_history_themes:list"}));
}

}  // namespace
}  // namespace zth::test
