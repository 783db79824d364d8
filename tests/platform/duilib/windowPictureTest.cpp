// A window built from an XML layout with pictures and Chinese and Latin text, painted on the
// headless backend and saved as a PNG in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

// A line of text in a font and colour of the layout's, vertically centred.
class CaptionUI : public CControlUI {
public:
    LPCTSTR GetClass() const override { return L"CaptionUI"; }
    // Keeps font and color for itself and passes everything else on, since name, text and the
    // sizes are the base class's to store. A font value that does not start with a number becomes
    // 0, as wcstol gives 0 for it.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override {
        if (CDuiString(pstrName) == L"font")
            _font = static_cast<int>(std::wcstol(pstrValue, nullptr, 10));
        else if (CDuiString(pstrName) == L"color")
            _color = ParseColorAttribute(pstrValue);
        else
            CControlUI::SetAttribute(pstrName, pstrValue);
    }
    void PaintText(HDC hDC) override {
        // DrawText gets a copy, so the control's own rectangle stays as the layout set it.
        RECT rc = m_rcItem;
        // DT_VCENTER takes effect only together with DT_SINGLELINE.
        CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText, _color, _font, DT_SINGLELINE | DT_VCENTER);
    }

private:
    // Stays -1, which is no index of a layout font, until a font attribute is read.
    int _font = -1;
    // Opaque dark grey, used by the captions that give no color, such as line1 and line2.
    DWORD _color = 0xFF333333;
};

// Asks the callback for each pixel as 0xAARRGGBB and saves the result. It returns void because
// ASSERT_EQ leaves the function with a plain return.
void writePng(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    gdiplus::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, gdiplus::Color(pixel(x, y)));
    ASSERT_EQ(bitmap.Save(path, gdiplus::makeEncoderClassId(5)), gdiplus::Ok);
}

// The three picture paths use a double backslash, a double slash and a single slash, and two of
// them stand in a file='...' form, so the test also covers these spellings. The second tab page is
// black and would show at once if it were painted over the first.
constexpr const char* kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="480,320" caption="0,0,0,40">
  <Font name="sans-serif" size="14"/>
  <Font name="sans-serif" size="18" bold="true"/>
  <VerticalLayout bkcolor="#FFF4F6F8" inset="1,1,1,1" bordercolor="#FF3C7DDC" bordersize="1">
    <HorizontalLayout height="40" bkcolor="#FF3C7DDC" inset="12,0,8,0">
      <Caption name="title" text="主题设计工具 Theme Designer" font="1" color="#FFFFFFFF" width="320"/>
      <Control/>
      <Control name="close" width="24" height="24" padding="0,8,0,0" bkimage="file='png\\close.png'"/>
    </HorizontalLayout>
    <HorizontalLayout childpadding="12" inset="12,12,12,12" height="136">
      <Control name="icon" width="112" height="112" bkimage="png//icon.png"/>
      <VerticalLayout childpadding="6">
        <Caption name="line1" text="壁纸 Wallpaper" font="0" height="24"/>
        <Caption name="line2" text="锁屏样式 Lock screen styles" font="0" height="24"/>
        <Control name="frame" height="48" bkimage="file='png/frame.png' corner='6,6,6,6'"/>
      </VerticalLayout>
    </HorizontalLayout>
    <TabLayout name="tabs" inset="12,0,12,12">
      <HorizontalLayout bkcolor="#FFFFE3B3" childpadding="8" inset="8,8,8,8">
        <Control width="60" bkcolor="#FFE8590C"/>
        <Control width="60" bkcolor="#FF2B8A3E"/>
        <Caption text="第一页 First page" font="0"/>
      </HorizontalLayout>
      <Control bkcolor="#FF000000"/>
    </TabLayout>
  </VerticalLayout>
</Window>)";

using WindowPictureTest = DuiTest;

TEST_F(WindowPictureTest, ALayoutWindowPaintsItsPicturesAndText) {
    zth::test::TempDir skin;
    skin.write("window.xml", kLayout);
    // Writing a file into png makes the folder exist, which the bitmaps saved below need.
    skin.write("png/.folder", "");
    // A close cross, a round icon with a gradient, and a frame with dark 6-pixel borders.
    writePng(skin / "png/close.png", 24, 24, [](int x, int y) -> std::uint32_t {
        // The two diagonals are x = y and x + y = 23, as the last index of 24 pixels is 23. Pixel
        // (2, 2) lies on the first and is white; the rest is fully transparent.
        return std::abs(x - y) < 2 || std::abs(x + y - 23) < 2 ? 0xFFFFFFFF : 0x00000000;
    });
    writePng(skin / "png/icon.png", 64, 64, [](int x, int y) -> std::uint32_t {
        const int dx = x - 32;
        const int dy = y - 32;
        // A circle of radius 30 around (32, 32). Pixel (1, 1) gives 31 * 31 * 2 = 1922, more than
        // 900, and is transparent.
        if (dx * dx + dy * dy > 30 * 30)
            return 0x00000000;
        // x and y end at 63, so a channel reaches at most 252 and never spills into the one above
        // it.
        return 0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0xC0;
    });
    writePng(skin / "png/frame.png", 20, 20, [](int x, int y) -> std::uint32_t {
        // Columns 0-5 and 14-19 are dark, and rows likewise, which leaves a light middle of 8 x 8
        // pixels. The layout's corner='6,6,6,6' matches these borders.
        return x < 6 || y < 6 || x >= 14 || y >= 14 ? 0xFF1F3A5F : 0xFFDDE7F3;
    });
    // Has to come before Create, which reads the layout from this folder.
    CPaintManagerUI::SetResourcePath(sys::utf8ToWide(skin.path()).c_str());

    HostWindow window(L"window.xml");
    // Maps the layout's Caption tag to the class above and answers null for other tags.
    window.createControl = [](LPCTSTR tag) -> CControlUI* {
        return CDuiString(tag) == L"Caption" ? new CaptionUI : nullptr;
    };
    // No size is passed: the 480 x 320 checked below come from the layout's size attribute.
    const HWND hwnd = window.Create(nullptr, L"picture", win::WS_POPUP | win::WS_VISIBLE, 0);
    ASSERT_NE(hwnd, nullptr);
    backend->pumpUntilIdle();
    // Beside the test programs of the build folder.
    const std::string png = (std::filesystem::path(zth::test::ProgramFolder()).parent_path() / "tests" / "duilibWindow.png").string();
    ASSERT_TRUE(backend->saveWindowPng(hwnd, png));
    // The path is static and outlasts this window, so it is cleared for the tests that follow.
    CPaintManagerUI::SetResourcePath(L"");

    // The checks read the saved file back, so they cover the painting and the saving together.
    gdiplus::Bitmap shot(png);
    ASSERT_EQ(shot.GetWidth(), 480u);
    ASSERT_EQ(shot.GetHeight(), 320u);
    const auto color = [&](int x, int y) {
        gdiplus::Color c;
        shot.GetPixel(x, y, &c);
        return c.GetValue();
    };
    // Count the pixels of a control's rectangle that differ from a colour.
    const auto inkIn = [&](const char* name, std::uint32_t background) {
        const RECT rc = window.manager().FindControl(sys::utf8ToWide(name).c_str())->GetPos();
        int ink = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                ink += color(x, y) != background ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(color(0, 100), 0xFF3C7DDCu) << "border";
    // Between the title, which ends at 1 + 12 + 320 = 333, and the close picture, which starts at
    // 479 - 8 - 24 = 447, only the band's colour shows.
    EXPECT_EQ(color(400, 20), 0xFF3C7DDCu) << "title bar";
    EXPECT_GT(inkIn("title", 0xFF3C7DDC), 200) << "title text";
    EXPECT_GT(inkIn("line1", 0xFFF4F6F8), 100) << "Chinese and Latin text";
    EXPECT_GT(inkIn("line2", 0xFFF4F6F8), 100);
    const RECT close = window.manager().FindControl(L"close")->GetPos();
    EXPECT_EQ(color(close.left + 2, close.top + 2), 0xFFFFFFFFu) << "cross of the close picture";
    const RECT icon = window.manager().FindControl(L"icon")->GetPos();
    EXPECT_EQ(color(icon.left + 1, icon.top + 1), 0xFFF4F6F8u) << "transparent corner of the icon";
    // The icon is stretched from 64 to 112 pixels, so its centre is only required to differ from
    // the background.
    EXPECT_NE(color((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2), 0xFFF4F6F8u) << "icon";
    const RECT frame = window.manager().FindControl(L"frame")->GetPos();
    EXPECT_EQ(color(frame.left + 2, frame.top + 24), 0xFF1F3A5Fu) << "frame border keeps 6 pixels";
    // The frame is about 330 pixels wide. Stretched as a whole, its 6 of 20 dark columns would
    // cover about 99 pixels, and x = 8 would still be dark; light here means the border kept its
    // width.
    EXPECT_EQ(color(frame.left + 8, frame.top + 24), 0xFFDDE7F3u) << "frame middle";
    // The page starts at x = 13 and its inset of 8 puts the first block at 21 to 81, so x = 40
    // lies inside it.
    EXPECT_EQ(color(40, 250), 0xFFE8590Cu) << "first tab page";
}

}  // namespace
}  // namespace zth::duilib::test
