// The window classes: modal runs that end with Close's code, the program's paths, windows built
// from skin files, the frameless hit test, centring and round corners.
#include "platform/duilib/windowImplBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/sys/programFolder.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

using WindowTest = DuiTest;

// Every code gets a new window, because the modal run destroys the one it had. The codes include
// 0, which has to come back like the others.
TEST_F(WindowTest, ShowModalReturnsTheCodeGivenToClose) {
    for (const UINT code : {1u, 2u, 3u, 0u}) {
        HostWindow window;
        const HWND hwnd = window.Create(nullptr, L"dialog", win::WS_POPUP, 0, 0, 0, 100, 80);
        ASSERT_NE(hwnd, nullptr);
        // Registered before ShowModal, which does not return until the window has been closed from
        // within this callback.
        backend->expectModal([&](HWND modal) {
            EXPECT_EQ(modal, hwnd);
            window.Close(code);
        });
        EXPECT_EQ(window.ShowModal(), code);
        EXPECT_FALSE(win::IsWindow(hwnd));
        // Besides the window being gone, the object must have dropped its handle, or later calls
        // would go to a dead window.
        EXPECT_EQ(window.GetHWND(), nullptr);
    }
}

TEST_F(WindowTest, TheMessageLoopDispatchesUntilQuit) {
    HostWindow window;
    const HWND hwnd = window.Create(nullptr, L"loop", win::WS_POPUP, 0);
    ASSERT_NE(hwnd, nullptr);
    std::vector<WPARAM> seen;
    struct Filter : IMessageFilterUI {
        std::vector<WPARAM>* seen;
        LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) override {
            // Records only the test's own message, so whatever else the loop delivers leaves the
            // list alone.
            if (uMsg == win::WM_USER + 1) {
                seen->push_back(wParam);
                bHandled = true;
            }
            return 0;
        }
    } filter;
    filter.seen = &seen;
    window.manager().AddMessageFilter(&filter);
    window.PostMessage(win::WM_USER + 1, 1);
    window.PostMessage(win::WM_USER + 1, 2);
    // The quit is posted before the loop even starts. The loop must still deliver the two messages
    // queued ahead of it and then return, which is why both values are expected.
    win::PostQuitMessage(0);
    CPaintManagerUI::MessageLoop();
    EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2}));
    // The filter is declared after the window and so is destroyed first. Removing it here keeps
    // the manager from holding a pointer to a dead filter while the window is torn down.
    window.manager().RemoveMessageFilter(&filter);
}

// A plain window object that deletes itself with its window, as a drop-down list does, and logs
// what it hears. Its handler of WM_USER runs what the test gives it, then reads itself.
class SelfEndingWindow : public CWindowWnd {
public:
    // The log is held by reference and must outlive the window, which writes its last entry just
    // before it deletes itself.
    SelfEndingWindow(std::vector<std::string>& log, std::function<void()> handler)
        : _log(log), _handler(std::move(handler)) {}

protected:
    LPCTSTR GetWindowClassName() const override { return L"SelfEndingWindow"; }
    // After the handler has run, GetHWND and the log are read from this object, so it must still
    // exist then even if the handler ended the window. WM_NCDESTROY is logged and still goes on to
    // the base class, which needs it to finish the window's end.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
        if (uMsg == win::WM_USER) {
            _handler();
            _log.push_back(GetHWND() == nullptr ? "handler done, window gone" : "handler done, window there");
            return 0;
        }
        if (uMsg == win::WM_NCDESTROY)
            _log.push_back("ncdestroy");
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }
    // The object must come from new, and nothing may touch a member after the delete, so the log
    // entry is written first.
    void OnFinalMessage(HWND) override {
        _log.push_back("final");
        delete this;
    }

private:
    std::vector<std::string>& _log;
    std::function<void()> _handler;
};

// Deleting the object at WM_NCDESTROY, under the handler that is still running, would free it
// under that handler (a use after free the sanitizers report): the end waits for the handler.
TEST_F(WindowTest, AWindowEndedUnderItsOwnHandlerHearsOfItsEndOnceTheHandlerReturns) {
    struct Case {
        const char* what;
        std::function<void(HWND)> end;
    };
    // The first case ends the window directly inside its handler. In the second the handler runs a
    // modal box; from there WM_CLOSE is posted to the outer window and pumped, so that window
    // closes while its handler is still waiting in ShowModal. Destroying the box then lets
    // ShowModal, and with it the handler, return.
    const Case cases[] = {
        {"destroyed at once", [](HWND hwnd) { win::DestroyWindow(hwnd); }},
        {"closed in a modal loop it ran",
         [&](HWND hwnd) {
             HostWindow box;
             ASSERT_NE(box.Create(nullptr, L"box", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 0, 50, 50), nullptr);
             backend->expectModal([&](HWND modal) {
                 win::PostMessageW(hwnd, win::WM_CLOSE, 0, 0);
                 backend->pumpUntilIdle();
                 win::DestroyWindow(modal);
             });
             box.ShowModal();
         }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        HWND hwnd = nullptr;
        // The lambda takes hwnd by reference because the handle is known only once Create returns;
        // the message that runs it is sent after that. The test never deletes the window itself,
        // as OnFinalMessage does so.
        auto* window = new SelfEndingWindow(log, [&] { c.end(hwnd); });
        hwnd = window->Create(nullptr, L"self", win::WS_POPUP, 0, 0, 0, 40, 40);
        ASSERT_NE(hwnd, nullptr) << c.what;
        // Sent and not posted, so the handler and the end that follows it are over when the call
        // returns and the log is complete.
        win::SendMessageW(hwnd, win::WM_USER, 0, 0);
        // The window goes first, the handler then finds its handle already null, and "final", with
        // the deletion, comes after the handler.
        EXPECT_EQ(log, (std::vector<std::string>{"ncdestroy", "handler done, window gone", "final"})) << c.what;
        EXPECT_FALSE(win::IsWindow(hwnd)) << c.what;
    }
}

TEST(WindowPathsTest, InstanceAndResourcePathsEndWithASeparator) {
    const CDuiString instance = CPaintManagerUI::GetInstancePath();
    EXPECT_EQ(narrow(instance), sys::programFolder());
    EXPECT_EQ(instance[instance.GetLength() - 1], L'/');
    EXPECT_EQ(CPaintManagerUI::GetResourcePath(), instance + L"skin/ZRThemeDesign/");
    // Mixes both separators and leaves out the last one: the backslash turns into a slash and a
    // slash is added at the end, giving /opt/skin/.
    CPaintManagerUI::SetResourcePath(L"/opt\\skin");
    EXPECT_EQ(CPaintManagerUI::GetResourcePath(), L"/opt/skin/");
    // An empty path brings back the default folder below the instance path, and leaves the static
    // setting clean for other tests.
    CPaintManagerUI::SetResourcePath(L"");
    EXPECT_EQ(CPaintManagerUI::GetResourcePath(), instance + L"skin/ZRThemeDesign/");
}

TEST_F(WindowTest, AWindowBuildsItsSkinFileOrLeavesTheContentToCode) {
    zth::test::TempDir skin;
    skin.write("skin/host.xml",
               "<Window size='320,240' caption='0,0,0,30'>"
               "<VerticalLayout name='root'><Control name='okbtn' height='20'/></VerticalLayout></Window>");
    {
        HostWindow window(L"host.xml", sys::utf8ToWide(skin.path() + "skin").c_str());
        // Asks for WS_CAPTION on purpose: the window draws its own title, so the style has to be
        // gone afterwards. The size is left out and comes from the skin file.
        const HWND hwnd = window.Create(nullptr, L"skinned", win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION, 0);
        ASSERT_NE(hwnd, nullptr);
        RECT rect;
        win::GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.right - rect.left, 320);
        EXPECT_EQ(rect.bottom - rect.top, 240);
        EXPECT_EQ(win::GetWindowLongPtrW(hwnd, win::GWL_STYLE) & win::WS_CAPTION, 0);
        EXPECT_EQ(window.initWindowCount, 1);
        CControlUI* ok = window.manager().FindControl(L"okbtn");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(window.manager().GetRoot()->GetName(), L"root");
        // The window is its own notifier: "click" goes to OnClick.
        window.manager().SendNotify(ok, DUI_MSGTYPE_CLICK);
        // A notification of another type must not reach OnClick, so the list holds a single entry.
        window.manager().SendNotify(ok, L"other");
        EXPECT_EQ(window.clicks, (std::vector<std::string>{"okbtn"}));
    }
    {
        // Without a skin file Create still succeeds and InitWindow still runs once, but there is
        // no root until code attaches one.
        HostWindow window;
        ASSERT_NE(window.Create(nullptr, L"in code", win::WS_POPUP, 0), nullptr);
        EXPECT_EQ(window.manager().GetRoot(), nullptr);
        EXPECT_EQ(window.initWindowCount, 1);
    }
    {
        // A skin file that is named but cannot be found makes Create fail, unlike no file at all.
        HostWindow window(L"missing.xml", sys::utf8ToWide(skin.path()).c_str());
        EXPECT_EQ(window.Create(nullptr, L"missing", win::WS_POPUP, 0), nullptr);
    }
}

TEST_F(WindowTest, TheCaptionDragsExceptOverClickableControlsAndTheSizeBoxResizes) {
    HostWindow window;
    auto* root = new CVerticalLayoutUI;
    auto* band = new CHorizontalLayoutUI;
    band->SetFixedHeight(30);
    // Both controls in the band are ProbeUI and differ in the class name they report, which is
    // what makes one clickable and the other part of the caption.
    auto* button = new ProbeUI(L"buttonui");
    button->SetFixedWidth(50);
    auto* label = new ProbeUI(L"LabelUI");
    band->Add(button);
    band->Add(label);
    root->Add(band);
    const HWND hwnd = open(window, root, 300, 200);
    // The bottom value is the caption's height: y = 29 still drags and y = 30 no longer does.
    window.manager().SetCaptionRect(RECT{0, 0, 0, 30});
    window.manager().SetSizeBox(RECT{4, 4, 4, 4});
    struct Case {
        int x;
        int y;
        LRESULT hit;
    };
    // The button covers x from 0 to 50, so (20, 10) belongs to it although it lies in the caption.
    // With a size box of 4 the right border starts at 296 and the bottom one at 196, which catches
    // 298 and 198. At (1, 1) border and caption overlap, and the border wins.
    const Case cases[] = {
        {100, 10, win::HTCAPTION}, {20, 10, win::HTCLIENT},      {100, 29, win::HTCAPTION},
        {100, 30, win::HTCLIENT},  {1, 100, win::HTLEFT},        {298, 100, win::HTRIGHT},
        {1, 1, win::HTTOPLEFT},    {299, 199, win::HTBOTTOMRIGHT}, {150, 198, win::HTBOTTOM},
    };
    for (const Case& c : cases) {
        // WM_NCHITTEST carries screen coordinates; they equal the window's own here because the
        // window stands at the screen's origin.
        const LRESULT hit = window.SendMessage(win::WM_NCHITTEST, 0, win::MAKELPARAM(c.x, c.y));
        EXPECT_EQ(hit, c.hit) << c.x << "," << c.y;
    }
    // Maximised, the borders no longer resize.
    win::ShowWindow(hwnd, win::SW_MAXIMIZE);
    // The same point gave HTLEFT before the window was maximised.
    EXPECT_EQ(window.SendMessage(win::WM_NCHITTEST, 0, win::MAKELPARAM(1, 100)), win::HTCLIENT);
}

TEST_F(WindowTest, CentringAndRoundCorners) {
    HostWindow window;
    const HWND hwnd = open(window, new CControlUI, 200, 100);
    window.CenterWindow();
    RECT rect;
    win::GetWindowRect(hwnd, &rect);
    // The default screen's work area is 1920 x 1040.
    EXPECT_EQ(rect, (RECT{860, 470, 1060, 570}));
    // GetWindowRgn answers 0 for a window without a region, so the corners start out square.
    EXPECT_EQ(win::GetWindowRgn(hwnd, win::CreateRectRgn(0, 0, 0, 0)), 0);
    window.manager().SetRoundCorner(8, 8);
    // The region is checked after a change of size, so it has to fit the new 210 x 110: its centre
    // (105, 55) is inside and the corner (0, 0) is cut off.
    win::SetWindowPos(hwnd, nullptr, 0, 0, 210, 110, win::SWP_NOMOVE | win::SWP_NOZORDER);
    const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(win::GetWindowRgn(hwnd, region), 0);
    EXPECT_FALSE(win::PtInRegion(region, 0, 0));
    EXPECT_TRUE(win::PtInRegion(region, 105, 55));
    // GetWindowRgn copies into the caller's region, which therefore stays the test's to delete.
    win::DeleteObject(region);
}

}  // namespace
}  // namespace zth::duilib::test
