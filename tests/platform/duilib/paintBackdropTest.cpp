// A plain child painted on its container's fill of the same colour leaves its own fill out: what
// the window shows stays what every fill drawn would show, wherever something else lies between
// the two fills (an earlier child, a picture, a border, a container that paints its own way, a
// translucent colour) and for floating children.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "support/controlFixture.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr DWORD kRed = 0xFFFF0000;
constexpr int kSide = 40;

// A layout that draws a red square over its own fill, before its children.
class MarkedLayout : public CVerticalLayoutUI {
public:
    void PaintStatusImage(HDC hDC) override { CRenderEngine::DrawColor(hDC, m_rcItem, kRed); }
};

CControlUI* filled(CControlUI* control, DWORD colour) {
    control->SetBkColor(colour);
    return control;
}

class PaintBackdropTest : public DuiTest {
protected:
    // The colour of the window's pixel once all of it is painted again.
    DWORD shown(HWND hwnd, int x, int y) {
        win::InvalidateRect(hwnd, nullptr, true);
        const std::string png = backend->windowPng(hwnd);
        gdiplus::Bitmap shot(png.data(), png.size());
        gdiplus::Color colour;
        shot.GetPixel(x, y, &colour);
        return colour.GetValue();
    }
};

struct BackdropCase {
    const char* name;
    // The root of a kSide x kSide window.
    std::function<CControlUI*(const zth::test::TempDir&)> build;
    POINT at;
    DWORD expected;
};

TEST_F(PaintBackdropTest, AChildOfTheBackdropsColourStillCoversWhatLiesBetween) {
    const BackdropCase cases[] = {
        {"nested layouts of one colour",
         [](const zth::test::TempDir&) {
             auto* root = filled(new CVerticalLayoutUI, kWhite);
             auto* middle = new CHorizontalLayoutUI;
             static_cast<CContainerUI*>(root)->Add(middle);
             middle->Add(filled(new CControlUI, kWhite));
             return root;
         },
         {20, 20},
         kWhite},
        {"an earlier child under a later one",
         [](const zth::test::TempDir&) {
             auto* root = static_cast<CContainerUI*>(filled(new CContainerUI, kWhite));
             root->Add(filled(new CControlUI, kRed));
             root->Add(filled(new CControlUI, kWhite));
             return root;
         },
         {20, 20},
         kWhite},
        {"the container's picture",
         [](const zth::test::TempDir& skin) {
             solidPng(skin, "red.png", 4, 4, kRed);
             auto* root = static_cast<CContainerUI*>(filled(new CVerticalLayoutUI, kWhite));
             root->SetBkImage(L"red.png");
             root->Add(filled(new CControlUI, kWhite));
             return root;
         },
         {20, 20},
         kWhite},
        {"the container's border",
         [](const zth::test::TempDir&) {
             auto* root = static_cast<CContainerUI*>(filled(new CVerticalLayoutUI, kWhite));
             root->SetBorderColor(kRed);
             root->SetBorderSize(3);
             root->Add(filled(new CControlUI, kWhite));
             return root;
         },
         {1, 20},
         kWhite},
        {"a container that paints its own way",
         [](const zth::test::TempDir&) {
             auto* root = static_cast<CContainerUI*>(filled(new CVerticalLayoutUI, kWhite));
             auto* marked = static_cast<CContainerUI*>(filled(new MarkedLayout, kWhite));
             root->Add(marked);
             marked->Add(filled(new CControlUI, kWhite));
             return root;
         },
         {20, 20},
         kWhite},
        {"a floating child over an earlier one",
         [](const zth::test::TempDir&) {
             auto* root = static_cast<CContainerUI*>(filled(new CVerticalLayoutUI, kWhite));
             root->Add(filled(new CControlUI, kRed));
             CControlUI* floating = filled(new CControlUI, kWhite);
             floating->SetFloat(true);
             floating->SetFixedXY(SIZE{10, 10});
             floating->SetFixedWidth(20);
             floating->SetFixedHeight(20);
             root->Add(floating);
             return root;
         },
         {20, 20},
         kWhite},
    };
    for (const BackdropCase& c : cases) {
        zth::test::TempDir skin;
        CPaintManagerUI::SetResourcePath(sys::utf8ToWide(skin.path()).c_str());
        HostWindow window;
        const HWND hwnd = open(window, c.build(skin), kSide, kSide);
        ASSERT_NE(hwnd, nullptr) << c.name;
        EXPECT_EQ(shown(hwnd, c.at.x, c.at.y), c.expected) << c.name;
        win::DestroyWindow(hwnd);
        backend->pumpUntilIdle();
        CPaintManagerUI::SetResourcePath(L"");
    }
}

// A translucent colour blends once more on each fill: the child's fill is not left out.
TEST_F(PaintBackdropTest, ATranslucentFillIsPaintedOnAFillOfTheSameColour) {
    constexpr DWORD kHalfRed = 0x80FF0000;
    auto* root = static_cast<CContainerUI*>(filled(new CVerticalLayoutUI, kHalfRed));
    root->Add(filled(new CControlUI, kHalfRed));
    HostWindow window;
    const HWND hwnd = open(window, root, kSide, kSide);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_GT(shown(hwnd, 20, 20) >> 24, 0xB0u);
}

// A root whose opaque fill covers the window leaves nothing to clear; one that stops filling
// leaves the window clear again, not the colour it had.
TEST_F(PaintBackdropTest, TheWindowIsClearedWhereTheRootNoLongerFills) {
    CControlUI* root = filled(new CVerticalLayoutUI, kRed);
    HostWindow window;
    const HWND hwnd = open(window, root, kSide, kSide);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(shown(hwnd, 20, 20), kRed);
    root->SetBkColor(0);
    EXPECT_EQ(shown(hwnd, 20, 20) >> 24, 0u);
}

}  // namespace
}  // namespace zth::duilib::test
