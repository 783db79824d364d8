// The opacity check on windows made for it: a child that leaves its part unpainted over its
// painted parent is found (as the desktop shows it, the child's part replaces the parent's pixels),
// while the corners cut off by a window's rounded shape and a layered window are not.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowSystem.h"
#include "support/headlessFixture.h"
#include "support/opacityCheck.h"

namespace zth::test {
namespace {

using namespace zth::win;
using zth::win::test::Journal;
using zth::win::test::TestWindow;

class OpacityCheckTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        auto owned = std::make_unique<HeadlessBackend>();
        owned->setWindowSurfacesKept(false);
        owned->setScale(GetParam());
        backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        TestWindow::registerClass();
    }
    void TearDown() override {
        windows.reset();
        StopWindowSystem();
    }

    // Windows that paint themselves white, except those titled "bare", which paint nothing.
    void makeWindows() {
        windows = std::make_unique<TestWindow>(journal, [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            if (GetWindowTextString(hwnd) != L"bare") {
                cairo_t* cr = GetDcCairo(dc);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
            }
            EndPaint(hwnd, &ps);
            return 0;
        });
    }

    HeadlessBackend* backend = nullptr;
    Journal journal;
    std::unique_ptr<TestWindow> windows;
};

TEST_P(OpacityCheckTest, AChildThatPaintsNothingOverItsParentIsFound) {
    makeWindows();
    const HWND top = windows->create(L"dialog", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    windows->create(L"bare", WS_CHILD | WS_VISIBLE, {10, 20, 60, 30}, top);
    windows->create(L"label", WS_CHILD | WS_VISIBLE, {10, 40, 60, 50}, top);
    backend->pumpUntilIdle();
    EXPECT_EQ(CheckOpaque(*backend),
              std::vector<std::string>{"ZthTestWindow \"bare\" in ZthTestWindow \"dialog\": pixels of alpha 0 in "
                                       "(10,20,60,30)"});
    // Found once: nothing was painted since.
    EXPECT_TRUE(CheckOpaque(*backend).empty());
}

TEST_P(OpacityCheckTest, AWindowLeftUnpaintedIsFoundButNotOutsideItsShapeNorWhenLayered) {
    makeWindows();
    const HWND bare = windows->create(L"bare", WS_POPUP | WS_VISIBLE, {0, 0, 50, 40});
    // White within its rounded shape, its corners left transparent.
    const HWND rounded = windows->create(L"rounded", WS_POPUP | WS_VISIBLE, {100, 0, 200, 80});
    const HWND layered = windows->create(L"bare", WS_POPUP | WS_VISIBLE, {300, 0, 340, 40}, nullptr, WS_EX_LAYERED);
    ASSERT_NE(layered, nullptr);
    backend->pumpUntilIdle();
    CheckOpaque(*backend);
    // The rounded window paints a white rounded rectangle the size of its shape, and nothing
    // outside; the bare one paints nothing anew.
    SetWindowRgn(rounded, CreateRoundRectRgn(0, 0, 101, 81, 20, 20), false);
    windows->setHandler([](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        if (GetWindowTextString(hwnd) == L"rounded") {
            cairo_t* cr = GetDcCairo(dc);
            const HRGN shape = CreateRectRgn(0, 0, 0, 0);
            GetWindowRgn(hwnd, shape);
            cairo_set_source_rgb(cr, 1, 1, 1);
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 100; ++x)
                    if (PtInRegion(shape, x, y))
                        cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
            DeleteObject(shape);
        }
        EndPaint(hwnd, &ps);
        return 0;
    });
    InvalidateRect(bare, nullptr, true);
    InvalidateRect(rounded, nullptr, true);
    InvalidateRect(layered, nullptr, true);
    backend->pumpUntilIdle();
    EXPECT_EQ(CheckOpaque(*backend),
              std::vector<std::string>{"ZthTestWindow \"bare\": pixels of alpha 0 in (0,0,50,40)"});
}

INSTANTIATE_TEST_SUITE_P(Scales, OpacityCheckTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace zth::test
