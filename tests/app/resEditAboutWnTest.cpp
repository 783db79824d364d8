// The about window on the headless backend: its content and texts in both languages, the close
// button, the caption drag band, placement, and its picture with the program's own skin.
#include "app/resEditAboutWn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/textUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/savedPicture.h"
#include "support/tempDir.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

// Helpers for driving a modal window: showModalAbout blocks until the window closes, so whatever a
// test wants to check in the open window runs as a script from inside the loop, and show itself
// closes the window afterwards. Checks placed after show see only the result and the closed
// window.
class ResEditAboutWnTest : public zth::test::PageTest {
protected:
    // Shows `about` modally, runs `script` in its loop, then presses the close button.
    UINT show(CResEditAboutWn& about, const std::function<void(HWND)>& script, HWND owner = nullptr) {
        // Queued before showModalAbout is called, because that call returns only once the window
        // is gone. Capturing by reference works since about and script outlive the loop.
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(hwnd, about.GetHWND());
            script(hwnd);
            // This click ends the loop, so a script must leave the window open. An ASSERT that
            // fails in a script leaves only the script, and control still comes here.
            clickControl(about, L"btnClose");
        });
        return about.showModalAbout(owner, nullptr);
    }

    // Clicks the middle of the control's current rectangle. For the close button at {580, 5, 593,
    // 18} that is (1173 / 2, 23 / 2) = (586, 11), the point the hit test and the picture test use
    // too.
    void clickControl(CResEditAboutWn& about, const wchar_t* name) {
        CControlUI* control = about.paintManager().FindControl(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        const RECT rc = control->GetPos();
        backend->click(about.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // WM_NCHITTEST carries screen coordinates, so the client point is converted first; without
    // that the answer would depend on where the window stands.
    static LRESULT hitTest(HWND hwnd, int x, int y) {
        POINT pt{x, y};
        win::ClientToScreen(hwnd, &pt);
        return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
    }

    // The text control of a centred column: the middle item of a row of the root.
    static CLabelUI* rowText(CResEditAboutWn& about, int row) {
        // The casts are unchecked: row must be a row whose middle item is a container with the
        // text as its first child. The tests pass 3, 4 and 6; the logo row, 2, has the picture
        // itself in the middle.
        auto* root = static_cast<CContainerUI*>(about.paintManager().GetRoot());
        auto* column = static_cast<CContainerUI*>(static_cast<CContainerUI*>(root->GetItemAt(row))->GetItemAt(1));
        return static_cast<CLabelUI*>(column->GetItemAt(0));
    }
};

TEST_F(ResEditAboutWnTest, BuildsItsContentWithTheTextsOfTheCurrentLanguage) {
    struct Case {
        int language;
        const wchar_t* about;
        const wchar_t* title;
        const wchar_t* version;
        const wchar_t* last;
    };
    const Case cases[] = {
        {0, L"关于", L"zthTool 主题设计工具", L"版本 1.0.0", L"为手机主题设计者打造的桌面工具。"},
        {1, L"About", L"zthTool Theme Designer", L"Version 1.0.0", L"A desktop tool for designing phone themes."},
    };
    // The language is set before the window exists and each turn has its own window, so no text of
    // the previous language can remain.
    for (const Case& c : cases) {
        useLanguage(c.language);
        CResEditAboutWn about;
        const UINT result = show(about, [&](HWND hwnd) {
            RECT window;
            win::GetWindowRect(hwnd, &window);
            EXPECT_EQ(window.right - window.left, 610);
            EXPECT_EQ(window.bottom - window.top, 385);
            const auto style = static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_STYLE));
            // WS_CAPTION is made of two style bits; comparing the masked value with 0 shows that
            // neither is set.
            EXPECT_EQ(style & win::WS_CAPTION, 0u);
            // Compared with the whole mask, since a mere non-zero test would pass with one of the
            // two bits.
            EXPECT_EQ(style & (win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN),
                      win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN);
            CPaintManagerUI& manager = about.paintManager();
            // The right value 0 is a distance from the window's edge, not a coordinate, so the
            // band spans the full width. Its height of 55 covers y = 0 to 54.
            EXPECT_EQ(manager.GetCaptionRect(), (RECT{0, 0, 0, 55}));
            EXPECT_EQ(manager.GetMinInfo().cx, 610);
            EXPECT_EQ(manager.GetMinInfo().cy, 385);
            EXPECT_EQ(std::wstring(manager.GetRoot()->GetBkImage()), L"aboutbk.png");

            auto* label = static_cast<CLabelUI*>(manager.FindControl(L"ResEditAboutTheme"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText().str(), c.about);
            EXPECT_EQ(label->GetPos(), (RECT{10, 5, 80, 35}));
            EXPECT_EQ(label->GetFont(), 5);

            auto* close = static_cast<CButtonUI*>(manager.FindControl(L"btnClose"));
            ASSERT_NE(close, nullptr);
            const std::wstring picture = CPaintManagerUI::GetInstancePath().str() + L"skin/ZRThemeDesign/png/off@2x.png";
            EXPECT_EQ(std::wstring(close->GetNormalImage()), picture);
            EXPECT_EQ(std::wstring(close->GetHotImage()), picture);
            EXPECT_EQ(std::wstring(close->GetPushedImage()), picture);
            EXPECT_EQ(close->GetPos(), (RECT{580, 5, 593, 18}));

            // Rows: caption, free, logo, title, version, free, last line, free.
            auto* root = static_cast<CContainerUI*>(manager.GetRoot());
            // An ASSERT, because the fixed row numbers used below are meaningless with another
            // count.
            ASSERT_EQ(root->GetCount(), 8);
            auto* logo = static_cast<CContainerUI*>(root->GetItemAt(2))->GetItemAt(1);
            EXPECT_EQ(std::wstring(logo->GetBkImage()), L"aboutLogo.png");
            const RECT logoRect = logo->GetPos();
            EXPECT_EQ(logoRect.right - logoRect.left, 70);
            EXPECT_EQ(logoRect.bottom - logoRect.top, 70);

            struct Text { int row; const wchar_t* text; int font; DWORD color; };
            // Font -1 marks a control without a font of its own, which DuiLib draws in the default
            // font.
            const Text texts[] = {
                {3, c.title, 10, 0x262626},
                {4, c.version, 2, 0x8F8F8F},
                {6, c.last, -1, 0x8F8F8F},
            };
            for (const Text& t : texts) {
                CLabelUI* text = rowText(about, t.row);
                // rowText casts without checking, so the class name is what proves that the
                // control is a text.
                EXPECT_EQ(std::wstring(text->GetClass()), L"TextUI") << t.row;
                EXPECT_EQ(text->GetText().str(), t.text) << t.row;
                EXPECT_EQ(text->GetFont(), t.font) << t.row;
                EXPECT_EQ(text->GetTextColor(), t.color) << t.row;
            }
        });
        EXPECT_EQ(result, 2u) << c.language;
    }
}

TEST_F(ResEditAboutWnTest, AKeyMissingFromTheLanguageTableGivesAnEmptyText) {
    zth::test::TempDir folder;
    // The table holds only the keys of the caption label and the version row, so the title and the
    // last line have nothing to find.
    folder.write("skin/ZRThemeDesign/Chinese.ini", "kAbout=关于\nkVersion_about=版本 2\n");
    zth::test::ScopedProgramFolder program(folder.path());
    // Called after the program folder is switched, so that the texts come from the table written
    // above.
    useLanguage(0);
    CResEditAboutWn about;
    show(about, [&](HWND) {
        EXPECT_EQ(about.paintManager().FindControl(L"ResEditAboutTheme")->GetText().str(), L"关于");
        EXPECT_EQ(rowText(about, 3)->GetText().str(), L"");
        EXPECT_EQ(rowText(about, 4)->GetText().str(), L"版本 2");
        EXPECT_EQ(rowText(about, 6)->GetText().str(), L"");
    });
}

TEST_F(ResEditAboutWnTest, TheCloseButtonEndsTheModalLoopWithTwoAndOtherClicksDoNot) {
    CResEditAboutWn about;
    // Kept outside the script because about.GetHWND() is null once the window has closed.
    HWND window = nullptr;
    const UINT result = show(about, [&](HWND hwnd) {
        window = hwnd;
        // The label's centre, (45, 20), lies in the drag band, so this is a press on the caption;
        // the next click hits the plain body.
        clickControl(about, L"ResEditAboutTheme");
        backend->click(hwnd, 300, 200);
        // Lets messages queued by the clicks run first; otherwise a close still waiting in the
        // queue would go unnoticed.
        backend->pumpUntilIdle();
        EXPECT_TRUE(win::IsWindow(hwnd)) << "only the close button closes the window";
    });
    EXPECT_EQ(result, 2u);
    EXPECT_FALSE(win::IsWindow(window));
    EXPECT_EQ(about.GetHWND(), nullptr);
}

TEST_F(ResEditAboutWnTest, OnlyTheTopBandOutsideTheCloseButtonDragsTheWindow) {
    struct Case { int x; int y; LRESULT expected; const char* what; };
    // The pairs at y = 54 and y = 55 pin the lower edge of the band, and (600, 10) against (586,
    // 11) shows that only the button is cut out of it, not the space beside it.
    const Case cases[] = {
        {45, 20, win::HTCAPTION, "caption label"},
        {300, 17, win::HTCAPTION, "free space of the caption row"},
        {600, 10, win::HTCAPTION, "margin right of the close button"},
        {0, 0, win::HTCAPTION, "top-left corner"},
        {300, 54, win::HTCAPTION, "last row of the band"},
        {586, 11, win::HTCLIENT, "close button"},
        {300, 55, win::HTCLIENT, "first row below the band"},
        {305, 130, win::HTCLIENT, "logo"},
        {300, 370, win::HTCLIENT, "bottom"},
    };
    CResEditAboutWn about;
    show(about, [&](HWND hwnd) {
        for (const Case& c : cases)
            EXPECT_EQ(hitTest(hwnd, c.x, c.y), c.expected) << c.what;

        RECT before;
        win::GetWindowRect(hwnd, &before);
        // Starts on a point found to be caption above. The window must follow by the pointer's
        // way: 340 - 300 = 40 across and 37 - 17 = 20 down.
        backend->mouseDown(hwnd, 300, 17);
        backend->mouseMove(hwnd, 340, 37);
        backend->mouseUp(hwnd, 340, 37);
        RECT after;
        win::GetWindowRect(hwnd, &after);
        EXPECT_EQ(after.left - before.left, 40) << "a press on the caption drags the window";
        EXPECT_EQ(after.top - before.top, 20);
    });
}

TEST_F(ResEditAboutWnTest, MaximisesOnRequest) {
    CResEditAboutWn about;
    show(about, [&](HWND hwnd) {
        // Sent rather than posted, so the command has been handled when the next line asks for the
        // state.
        win::SendMessageW(hwnd, win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
        EXPECT_TRUE(win::IsZoomed(hwnd));
        win::SendMessageW(hwnd, win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
        EXPECT_FALSE(win::IsZoomed(hwnd));
    });
}

TEST_F(ResEditAboutWnTest, ShowsCentredAboveTheOtherWindowsWithoutStayingTopmost) {
    // A window created before it is shown starts below a window opened meanwhile.
    struct EarlyAbout : CResEditAboutWn {
        using CResEditAboutWn::Create;
    } about;
    // Created with size 0 and without WS_VISIBLE, so the rectangle checked later cannot come from
    // these arguments.
    const HWND early = about.Create(nullptr, nullptr, win::WS_POPUP, 0, 0, 0, 0, 0);
    ASSERT_NE(early, nullptr);
    HostWindow other;
    const HWND otherWindow = open(other, nullptr, 200, 100);
    // The precondition of the test: the later window lies directly above the early one. Without it
    // the order checks below could pass although nothing was raised.
    ASSERT_EQ(win::GetWindow(early, win::GW_HWNDPREV), otherWindow);

    show(about, [&](HWND hwnd) {
        EXPECT_EQ(hwnd, early) << "the existing window is shown";
        RECT rc;
        // The halves are rounded separately: left is 960 - 305 = 655, and top is 520 - 192 = 328,
        // where (1040 - 385) / 2 would give 327.
        win::GetWindowRect(hwnd, &rc);
        // The work area is 1920 x 1040.
        EXPECT_EQ(rc, (RECT{655, 328, 655 + 610, 328 + 385}));
        EXPECT_EQ(win::GetWindow(hwnd, win::GW_HWNDPREV), nullptr) << "first of the top-level windows";
        EXPECT_EQ(win::GetWindow(hwnd, win::GW_HWNDNEXT), otherWindow);
        // A topmost window would come first as well, so the order alone does not show that the
        // window is an ordinary one.
        EXPECT_EQ(win::GetWindowLongPtrW(hwnd, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST, 0);
    });
}

TEST_F(ResEditAboutWnTest, TheClosePictureIsNamedWhateverQuotesTheProgramFolderHolds) {
    struct Case { const char* folder; bool named; };
    // The last folder joins what two earlier ones have singly: a quoted part after the equals sign
    // and a double quote. Only this combination is expected to give no picture name.
    const Case cases[] = {
        {"plain", true},
        {"o'brien", true},
        {"a='b", true},
        {"a=\"b", true},
        {"a='b'", true},
        {"a='b\"", true},
        {"a='b'\"", false},
    };
    zth::test::TempDir root;
    for (const Case& c : cases) {
        const std::string folder = (std::filesystem::path(root.path()) / c.folder).string();
        // Set before the window is built, because the button's picture path begins with the
        // program folder.
        zth::test::ScopedProgramFolder program(folder);
        CResEditAboutWn about;
        show(about, [&](HWND) {
            auto* close = static_cast<CButtonUI*>(about.paintManager().FindControl(L"btnClose"));
            TDrawInfo info;
            // The button holds an image string, not a bare path, so the engine's own parser
            // decides which file name comes out of it.
            const bool named = CRenderEngine::ParseImageString(close->GetNormalImage(), info);
            EXPECT_EQ(named, c.named) << c.folder;
            // When parsing is refused, only the refusal is checked and info is not read.
            if (named) {
                EXPECT_EQ(info.sImageName.str(), sys::utf8ToWide(folder) + L"/skin/ZRThemeDesign/png/off@2x.png")
                    << c.folder;
            }
        });
    }
}

TEST_F(ResEditAboutWnTest, PaintsItsPicturesAndTextsInBothLanguages) {
    struct Case { int language; const char* file; };
    const Case cases[] = {{0, "aboutChinese.png"}, {1, "aboutEnglish.png"}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        // Beside the test programs of the build folder, for a person to look at.
        const std::string png = (std::filesystem::path(zth::test::ProgramFolder()).parent_path() / c.file).string();
        CResEditAboutWn about;
        show(about, [&](HWND hwnd) {
            ASSERT_TRUE(backend->saveWindowPng(hwnd, png)) << c.file;
            const zth::test::SavedPicture shot(png);
            ASSERT_EQ(shot.width(), 610u);
            ASSERT_EQ(shot.height(), 385u);
            // Sum of the three colour bytes, 0 to 765, leaving out the top byte. A limit of 3 *
            // 0x60 = 288 thus means an average below 0x60 per channel.
            const auto brightness = [&](int x, int y) {
                const std::uint32_t v = shot.color(x, y);
                return ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
            };
            // Pixels of a rectangle that differ from the colour at its top-left corner.
            const auto inkIn = [&](const RECT& rc) { return shot.inkIn(rc, shot.color(rc.left, rc.top)); };
            EXPECT_LT(brightness(300, 10), 3 * 0x60) << c.file << ": dark caption band";
            // Compares all four bytes, including the top one that brightness leaves out.
            EXPECT_EQ(shot.color(100, 200), 0xFFFFFFFFu) << c.file << ": white body";
            // This is the rectangle of the whole row, not of the logo. The logo is 70 wide and
            // centred in it, so a point 8 right of the middle stays within its half width of 35.
            const RECT logo = static_cast<CContainerUI*>(about.paintManager().GetRoot())
                                  ->GetItemAt(2)->GetPos();
            EXPECT_LT(brightness((logo.left + logo.right) / 2 + 8, logo.top + 4), 3 * 0xC0) << c.file << ": logo";
            // The centre of the close button: light here, while the band around it is dark, shows
            // that the picture was really drawn.
            EXPECT_GT(brightness(586, 11), 3 * 0xC0) << c.file << ": light close cross on the band";
            // Counts pixels unlike the rectangle's top-left one, so that corner must be
            // background. The limit of 20 asks only that some text is there, whatever its language
            // or glyphs.
            EXPECT_GT(inkIn(about.paintManager().FindControl(L"ResEditAboutTheme")->GetPos()), 20) << c.file;
            for (const int row : {3, 4, 6})
                EXPECT_GT(inkIn(rowText(about, row)->GetPos()), 20) << c.file << ": text of row " << row;
        });
    }
}

}  // namespace
}  // namespace zth::duilib::test
