// The message box in Chinese and in English with the program's own skin, painted on the headless
// backend and saved as PNG in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/duilib/textUI.h"
#include "platform/win/window.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/zMessageBoxDlg.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

using MessageBoxPictureTest = zth::test::PageTest;

// The checks run while the box is open: the handler given to expectModal is set first, then the
// last statement of the loop shows the box, and the handler's click on OK gives that call its
// result.
TEST_F(MessageBoxPictureTest, TheBoxShowsItsIconTextLinkAndButtonsInBothLanguages) {
    struct Case {
        int language;
        const wchar_t* message;
        const char* file;
    };
    const Case cases[] = {
        {0, L"主题包已导出，是否打开帮助页面？ https://example.com/help", "messageBoxChinese.png"},
        {1, L"The theme package was exported. Open the help page? https://example.com/help",
         "messageBoxEnglish.png"},
    };
    for (const Case& c : cases) {
        // The index is chosen before the load, and both are repeated for each case, so the second
        // box does not keep the texts of the first.
        SetLanguageIndex(c.language);
        ASSERT_TRUE(LoadLanguageIni());
        // Beside the test programs of the build folder.
        const std::string png = (std::filesystem::path(zth::test::ProgramFolder()).parent_path() / c.file).string();
        // Capturing by reference is fine because the box is shown within the same turn of the
        // loop, while c and png still exist. An ASSERT that fails in here leaves only the lambda,
        // and the click at its end is then skipped.
        backend->expectModal([&](HWND hwnd) {
            ASSERT_TRUE(backend->saveWindowPng(hwnd, png)) << c.file;
            // The user data is cast to CWindowWnd first, and dynamic_cast then gives null if the
            // window is of another class.
            auto* box = dynamic_cast<ZMessageBoxDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA)));
            ASSERT_NE(box, nullptr);
            CPaintManagerUI& manager = box->paintManager();
            const zth::test::SavedPicture shot(png);
            // Control rectangles are used below as picture coordinates without scaling, so the
            // size is settled first.
            ASSERT_EQ(shot.width(), 300u);
            ASSERT_EQ(shot.height(), 200u);
            const auto rectOf = [&](const wchar_t* name) { return manager.FindControl(name)->GetPos(); };
            const RECT ok = rectOf(L"CButtonUI_OK");
            EXPECT_EQ(shot.color(ok.left + 2, ok.top + 2), 0xFF007DFFu) << c.file << ": OK button";
            EXPECT_GT(shot.inkIn(ok, 0xFF007DFF), 20) << c.file << ": OK text";
            EXPECT_GT(shot.inkIn(rectOf(L"CButtonUI_Cancel"), 0xFF007DFF), 20) << c.file << ": Cancel text";
            // The icon is found by its place, the second item of its row, so an item added before
            // it would shift the check.
            const RECT icon = static_cast<CContainerUI*>(manager.FindControl(L"ui_ctrl_hlayout_messagebox_icon"))
                                  ->GetItemAt(1)
                                  ->GetPos();
            // The bound is 1152 pixels, half of a 48 by 48 square.
            EXPECT_GT(shot.inkIn(icon, 0xFFF0F0F0), 48 * 48 / 2) << c.file << ": warning icon";
            EXPECT_GT(shot.inkIn(rectOf(L"ui_ctrl_label_messagebox_context"), 0xFFF0F0F0), 100) << c.file << ": message";
            auto* link = static_cast<CTextUI*>(manager.FindControl(L"ui_link_messagebox_context"));
            // This stops the handler on an empty list, on which front() below would be undefined.
            ASSERT_EQ(link->GetLinkRects(0).size(), 1u) << c.file;
            EXPECT_GT(shot.inkIn(link->GetLinkRects(0).front(), 0xFFF0F0F0), 100) << c.file << ": link";
            EXPECT_GT(shot.inkIn(rectOf(L"btnClose"), 0xFFFFFFFF), 10) << c.file << ": close cross";
            backend->click(hwnd, (ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
        });
        EXPECT_EQ(ShowMessageBoxByKeys(c.message, L"kDialog_Title_Waning_Info", nullptr, 2 | 8, 0, L"", L""), 1);
    }
}

}  // namespace
}  // namespace zth::duilib::test
