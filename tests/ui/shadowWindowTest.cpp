// The shadow window on the headless backend: where it lies, what it shows, and how it follows
// its owner through moves, size changes, minimising, hiding and destruction.
//
// CShadowWindow::Initialize works once per process, while every test starts its own window
// system. Each test therefore calls Initialize and ignores what it answers (true only the first
// time, in whatever test runs first); Create puts the window class into the running window system
// itself, so no test depends on the order the tests run in.
#include "ui/shadowWindow.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "ui/shadowBitmap.h"

namespace zth::win::test {
namespace {

using OrbisLib::CShadowWindow;

// A copy would share the shadow window while the owner map knows only the original.
static_assert(!std::is_copy_constructible_v<CShadowWindow> && !std::is_copy_assignable_v<CShadowWindow>);

constexpr std::uint8_t kAllVisible =
    CShadowWindow::StatusEnabled | CShadowWindow::StatusVisible | CShadowWindow::StatusOwnerVisible;
constexpr COLORREF kGrey = RGB(100, 100, 100);

RECT rectOf(HWND hwnd) {
    RECT rect;
    EXPECT_TRUE(GetWindowRect(hwnd, &rect));
    return rect;
}

::testing::AssertionResult hasRect(HWND hwnd, RECT expected) {
    const RECT actual = rectOf(hwnd);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect " << actual.left << ',' << actual.top << ',' << actual.right << ','
                                         << actual.bottom << " expected " << expected.left << ',' << expected.top
                                         << ',' << expected.right << ',' << expected.bottom;
}

// A pixel of a window's surface as 0xAARRGGBB.
std::uint32_t pixelAt(HWND hwnd, int x, int y) {
    cairo_surface_t* surface = GetWindowSurface(hwnd);
    if (surface == nullptr)
        return 0xDEADBEEF;
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

class ShadowWindowTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        CShadowWindow::Initialize(nullptr);
        owner = windows.create(L"owner", WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
        ASSERT_NE(owner, nullptr);
    }

    // The settings the dialogs use, then the shadow for the owner.
    void createDialogShadow(CShadowWindow& target) {
        target.SetSize(5);
        target.SetColor(kGrey);
        target.SetPosition(0, 0);
        target.Create(owner);
    }

    void resizeOwner(int width, int height) {
        SetWindowPos(owner, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    TestWindow windows{journal};
    HWND owner = nullptr;
    // Destroyed after TearDown has destroyed the owner window, as the dialogs do it.
    CShadowWindow shadow;
};

TEST_F(ShadowWindowTest, SettingsOutsideTheirRangesAreRefusedAndKeepTheOldValues) {
    struct Case { int size, offsetX, offsetY; bool sizeOk, positionOk; };
    const Case cases[] = {
        {41, 0, 21, false, false}, {-41, -21, 0, false, false}, {-40, 20, -20, true, true},
        {40, 0, 0, true, true},    {0, 21, 21, true, false},    {7, -20, 20, true, true},
    };
    for (const Case& c : cases) {
        const int oldSize = shadow.size();
        const int oldX = shadow.offsetX();
        const int oldY = shadow.offsetY();
        EXPECT_EQ(shadow.SetSize(c.size), c.sizeOk) << c.size;
        EXPECT_EQ(shadow.size(), c.sizeOk ? c.size : oldSize) << c.size;
        EXPECT_EQ(shadow.SetPosition(c.offsetX, c.offsetY), c.positionOk) << c.offsetX << ',' << c.offsetY;
        EXPECT_EQ(shadow.offsetX(), c.positionOk ? c.offsetX : oldX) << c.offsetX << ',' << c.offsetY;
        EXPECT_EQ(shadow.offsetY(), c.positionOk ? c.offsetY : oldY) << c.offsetX << ',' << c.offsetY;
    }
    EXPECT_TRUE(shadow.SetColor(kGrey));
    EXPECT_EQ(shadow.color(), kGrey);
    EXPECT_EQ(shadow.shadowWindow(), nullptr);  // settings alone create nothing
}

TEST_F(ShadowWindowTest, DialogGetsASoftFrameWithATransparentInside) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shadow.status(), kAllVisible);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetParent(window), owner);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), WS_EX_LAYERED | WS_EX_TRANSPARENT);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    EXPECT_STREQ(className, L"Tovarel.ShadowWindow.Class");

    EXPECT_TRUE(hasRect(window, {95, 95, 405, 305}));
    for (int y = 5; y < 205; ++y)
        for (int x = 5; x < 305; ++x)
            ASSERT_EQ(pixelAt(window, x, y), 0u) << x << ',' << y;
    struct Case { int x, y, alpha; };
    const Case cases[] = {{4, 100, 125}, {0, 100, 24}, {309, 100, 24}, {150, 0, 24}, {150, 209, 24}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(pixelAt(window, c.x, c.y), OrbisLib::shadowPixel(c.alpha, kGrey)) << c.x << ',' << c.y;
}

// The shadow lies above its owner but takes no mouse input: a click on the dialog reaches it.
TEST_F(ShadowWindowTest, ClicksGoThroughTheShadowToTheOwner) {
    createDialogShadow(shadow);
    journal.clear();
    backend->click(owner, 1, 1);
    const std::vector<JournalEntry> downs = entries(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, owner);
}

TEST_F(ShadowWindowTest, FollowsAMoveOfTheOwner) {
    createDialogShadow(shadow);
    SetWindowPos(owner, nullptr, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(hasRect(shadow.shadowWindow(), {295, 245, 605, 455}));
}

TEST_F(ShadowWindowTest, SettingsRepaintAVisibleShadowAndAreOnlyStoredWhileHidden) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    ASSERT_TRUE(shadow.SetSize(10));
    EXPECT_TRUE(hasRect(window, {90, 90, 410, 310}));
    ASSERT_TRUE(shadow.SetPosition(3, -4));
    EXPECT_TRUE(hasRect(window, {93, 86, 413, 306}));
    ASSERT_TRUE(shadow.SetColor(RGB(255, 0, 0)));
    EXPECT_EQ(pixelAt(window, 319, 150), OrbisLib::shadowPixel(24, RGB(255, 0, 0)));

    ShowWindow(owner, SW_HIDE);
    ASSERT_TRUE(shadow.SetSize(2));
    EXPECT_TRUE(hasRect(window, {93, 86, 413, 306}));
    ShowWindow(owner, SW_SHOWNA);
    EXPECT_TRUE(hasRect(window, {101, 94, 405, 298}));
}

TEST_F(ShadowWindowTest, MinimisingAndMaximisingHideTheShadowAndRestoringShowsIt) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    struct Step { int command; bool shown; };
    const Step steps[] = {{SW_MINIMIZE, false}, {SW_RESTORE, true}, {SW_MAXIMIZE, false}, {SW_RESTORE, true}};
    for (const Step& step : steps) {
        ShowWindow(owner, step.command);
        EXPECT_EQ(IsWindowVisible(window), step.shown) << step.command;
        EXPECT_EQ((shadow.status() & CShadowWindow::StatusVisible) != 0, step.shown) << step.command;
    }
    EXPECT_TRUE(hasRect(window, {95, 95, 405, 305}));
}

// Hiding clears the bits; showing the owner again brings the shadow back with it.
TEST_F(ShadowWindowTest, HidingTheOwnerHidesTheShadowAndShowingBringsItBack) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    ShowWindow(owner, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(shadow.status(), CShadowWindow::StatusEnabled);
    SetWindowPos(owner, nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(owner, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(shadow.status(), kAllVisible);
    EXPECT_TRUE(hasRect(window, {195, 195, 505, 405}));
}

// A change of the desktop's composition weighs the owner's state again: the shadow is shown
// again over a shown owner and stays hidden for a minimised one.
TEST_F(ShadowWindowTest, CompositionChangeShowsTheShadowAgainForAShownOwner) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    struct Case { int ownerCommand; bool shown; };
    const Case cases[] = {{SW_SHOWNA, true}, {SW_MINIMIZE, false}, {SW_RESTORE, true}};
    for (const Case& c : cases) {
        ShowWindow(owner, c.ownerCommand);
        ShowWindow(window, SW_HIDE);
        SendMessageW(owner, WM_DWMCOMPOSITIONCHANGED, 0, 0);
        EXPECT_EQ(IsWindowVisible(window), c.shown) << c.ownerCommand;
        EXPECT_EQ((shadow.status() & CShadowWindow::StatusVisible) != 0, c.shown) << c.ownerCommand;
    }
    EXPECT_TRUE(hasRect(window, {95, 95, 405, 305}));
}

TEST_F(ShadowWindowTest, GrowingWaitsForThePaintAndShrinkingRepaintsAtOnce) {
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();

    resizeOwner(400, 300);
    EXPECT_TRUE(shadow.updatePending());
    EXPECT_TRUE(hasRect(window, {95, 95, 405, 305}));
    InvalidateRect(owner, nullptr, false);
    UpdateWindow(owner);
    EXPECT_FALSE(shadow.updatePending());
    EXPECT_TRUE(hasRect(window, {95, 95, 505, 405}));

    // The end of a drag repaints even when no paint came in between.
    resizeOwner(450, 300);
    SendMessageW(owner, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_TRUE(hasRect(window, {95, 95, 555, 405}));

    resizeOwner(200, 150);
    EXPECT_TRUE(hasRect(window, {95, 95, 305, 255}));
    EXPECT_EQ(pixelAt(window, 100, 100), 0u);
    EXPECT_EQ(pixelAt(window, 209, 100), OrbisLib::shadowPixel(24, kGrey));
}

// A window region with round corners: the shadow follows the outline into the cut corners.
TEST_F(ShadowWindowTest, RoundedOwnerShadesItsCutCorners) {
    SetWindowRgn(owner, CreateRoundRectRgn(0, 0, 301, 201, 30, 30), false);
    createDialogShadow(shadow);
    const HWND window = shadow.shadowWindow();
    EXPECT_NE(pixelAt(window, 7, 7), 0u);       // the owner's pixel (2, 2) lies outside its region
    EXPECT_EQ(pixelAt(window, 155, 105), 0u);   // the middle is transparent
}

TEST_F(ShadowWindowTest, SecondInitializeIsRefusedAndShadowsStillWork) {
    EXPECT_FALSE(CShadowWindow::Initialize(nullptr));
    createDialogShadow(shadow);
    EXPECT_NE(shadow.shadowWindow(), nullptr);
}

TEST_F(ShadowWindowTest, DestroyingTheOwnerDestroysTheShadowWindow) {
    auto own = std::make_unique<CShadowWindow>();
    createDialogShadow(*own);
    const HWND window = own->shadowWindow();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(CShadowWindow::isHooked(owner));
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(CShadowWindow::isHooked(owner));
    EXPECT_EQ(own->shadowWindow(), nullptr);
    EXPECT_EQ(own->status(), 0);
    // With the owner gone the object touches no window and no owner entry.
    EXPECT_TRUE(own->SetSize(8));
    own.reset();

    // A new owner gets a shadow of its own.
    owner = windows.create(L"second", WS_POPUP | WS_VISIBLE, {10, 10, 110, 60});
    createDialogShadow(shadow);
    EXPECT_TRUE(hasRect(shadow.shadowWindow(), {5, 5, 115, 65}));
}

// The owner outlives the object: it goes on with its own procedure, and no message reaches the
// object that is gone.
TEST_F(ShadowWindowTest, OwnerOutlivingTheObjectKeepsWorking) {
    auto own = std::make_unique<CShadowWindow>();
    createDialogShadow(*own);
    const HWND window = own->shadowWindow();
    own.reset();
    EXPECT_FALSE(IsWindow(window));
    journal.clear();
    resizeOwner(320, 220);
    ShowWindow(owner, SW_HIDE);
    EXPECT_FALSE(windows.messagesOf(owner).empty());
    EXPECT_TRUE(CShadowWindow::isHooked(owner));
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(CShadowWindow::isHooked(owner));
}

// The owner's own handling of WM_SHOWWINDOW runs before the shadow's and may end the dialog: it
// may delete the shadow object or destroy the owner window. The shadow then touches neither.
TEST_F(ShadowWindowTest, OwnerEndingTheDialogWhileShownOrHiddenLeavesTheShadowAlone) {
    enum class Ending { DeleteObject, DestroyOwner };
    struct Case { int command; Ending ending; };
    const Case cases[] = {
        {SW_HIDE, Ending::DeleteObject}, {SW_HIDE, Ending::DestroyOwner},
        {SW_SHOW, Ending::DeleteObject}, {SW_SHOW, Ending::DestroyOwner},
    };
    for (const Case& c : cases) {
        const bool destroyOwner = c.ending == Ending::DestroyOwner;
        owner = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
        auto own = std::make_unique<CShadowWindow>();
        createDialogShadow(*own);
        const HWND window = own->shadowWindow();
        ASSERT_NE(window, nullptr);
        if (c.command == SW_SHOW)
            ShowWindow(owner, SW_HIDE);
        bool armed = true;
        windows.setHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (!armed || hwnd != owner || message != WM_SHOWWINDOW)
                return std::nullopt;
            armed = false;
            if (destroyOwner)
                DestroyWindow(hwnd);
            else
                own.reset();
            return 0;
        });
        ShowWindow(owner, c.command);
        windows.setHandler({});
        EXPECT_FALSE(armed) << c.command;
        EXPECT_FALSE(IsWindow(window)) << c.command << ' ' << destroyOwner;
        EXPECT_EQ(IsWindow(owner), !destroyOwner) << c.command;
        EXPECT_EQ(CShadowWindow::isHooked(owner), !destroyOwner) << c.command;
        if (destroyOwner) {
            EXPECT_EQ(own->shadowWindow(), nullptr) << c.command;
            EXPECT_EQ(own->status(), 0) << c.command;
        } else {
            DestroyWindow(owner);
        }
    }
}

TEST_F(ShadowWindowTest, OneOwnerGetsOneShadow) {
    createDialogShadow(shadow);
    CShadowWindow second;
    createDialogShadow(second);
    EXPECT_EQ(second.shadowWindow(), nullptr);
    // The owner's procedure is not hooked twice: messages still arrive once.
    journal.clear();
    SendMessageW(owner, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(entries(WM_EXITSIZEMOVE).size(), 1u);
}

TEST_F(ShadowWindowTest, NothingIsCreatedWithoutLayeredWindows) {
    backend->setLayeredWindowsSupported(false);
    EXPECT_FALSE(CShadowWindow::Initialize(nullptr));
    const LONG_PTR ownerProc = GetWindowLongPtrW(owner, GWLP_WNDPROC);
    createDialogShadow(shadow);
    EXPECT_EQ(shadow.shadowWindow(), nullptr);
    EXPECT_EQ(shadow.status(), 0);
    EXPECT_EQ(GetWindowLongPtrW(owner, GWLP_WNDPROC), ownerProc);
    EXPECT_FALSE(CShadowWindow::isHooked(owner));
}

}  // namespace
}  // namespace zth::win::test
