// The same window of the control library on a display at 1x and at 2x: the metrics the program
// reads stay in logical pixels and name the scale, the window keeps its logical size while its
// surface holds the device pixels, the pointer reaches the same controls, and lines and text are
// drawn at the device pixels rather than scaled up.
#include <gtest/gtest.h>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/dpi.h"
#include "platform/duilib/labelUI.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "platform/win/screen.h"
#include "platform/win/windowPlacement.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

constexpr DWORD kInk = 0xFF000000;

class WindowScaleTest : public ControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        backend->setScale(scale);
    }

    // A 200 x 120 window: a line of text, a one-pixel black line 10 pixels from the left and a
    // button.
    void openWindow() {
        label = fixed(new CLabelUI, L"text", 0, 40);
        label->SetText(L"Theme 主题 Wg");
        label->SetTextColor(kInk);
        auto* row = fixed(new CHorizontalLayoutUI, nullptr, 0, 20);
        row->Add(fixed(new CControlUI, nullptr, 10, 0));
        line = fixed(new CControlUI, L"line", 1, 0);
        line->SetBkColor(kInk);
        row->Add(line);
        row->Add(new CControlUI);
        button = fixed(new CButtonUI, L"ok", 80, 30);
        openColumnOf({label, row, button}, 200, 120);
    }

    const int scale = GetParam();
    CLabelUI* label = nullptr;
    CControlUI* line = nullptr;
    CButtonUI* button = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "x"; });

TEST_P(WindowScaleTest, ScreenMetricsAreLogicalAndTheResolutionNamesTheScale) {
    struct Case {
        const char* what;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"SM_CXSCREEN", win::GetSystemMetrics(win::SM_CXSCREEN), 1920},
        {"SM_CYSCREEN", win::GetSystemMetrics(win::SM_CYSCREEN), 1080},
        {"SM_CXFULLSCREEN", win::GetSystemMetrics(win::SM_CXFULLSCREEN), 1920},
        {"SM_CYFULLSCREEN", win::GetSystemMetrics(win::SM_CYFULLSCREEN), 1017},
        {"LOGPIXELSX", win::GetDeviceCaps(nullptr, win::LOGPIXELSX), 96 * scale},
        {"LOGPIXELSY", win::GetDeviceCaps(nullptr, win::LOGPIXELSY), 96 * scale},
        {"display scale", win::GetDisplayScale(), scale},
        {"CDPI::GetMainMonitorDPI", CDPI::GetMainMonitorDPI(), 96 * scale},
        {"CDPI::GetScale", CDPI::GetScale(), 100 * scale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST_P(WindowScaleTest, AWindowKeepsItsLogicalSizeOnASurfaceOfDevicePixels) {
    openWindow();
    RECT client;
    win::GetClientRect(hwnd, &client);
    EXPECT_EQ(show(client), show(RECT{0, 0, 200, 120}));
    EXPECT_EQ(show(button->GetPos()), show(RECT{0, 60, 80, 90}));
    cairo_surface_t* surface = win::GetWindowSurface(hwnd);
    EXPECT_EQ(cairo_image_surface_get_width(surface), 200 * scale);
    EXPECT_EQ(cairo_image_surface_get_height(surface), 120 * scale);
    // Saved, the window is a picture of its device pixels.
    const std::string png = backend->windowPng(hwnd);
    ASSERT_GT(png.size(), 24u);
    const auto bigEndian = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 200 * scale);
    EXPECT_EQ(bigEndian(20), 120 * scale);
}

TEST_P(WindowScaleTest, ThePointerReachesTheControlUnderItInLogicalPixels) {
    struct Case {
        POINT at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{40, 75}, {"click:ok"}},
        {{79, 89}, {"click:ok"}},
        {{80, 75}, {}},
        {{40, 90}, {}},
    };
    openWindow();
    for (const Case& c : cases) {
        recorder.seen.clear();
        click(c.at);
        std::vector<std::string> clicks;
        for (const std::string& entry : recorder.log())
            if (entry.rfind("click:", 0) == 0)
                clicks.push_back(entry);
        EXPECT_EQ(clicks, c.expected) << c.at.x << "," << c.at.y;
    }
}

// A one-pixel line covers whole device pixels and nothing beside them: drawn at the device
// pixels, not scaled up with smoothing.
TEST_P(WindowScaleTest, AOnePixelLineCoversItsDevicePixelsExactly) {
    openWindow();
    const int y = (line->GetPos().top + 5) * scale;
    EXPECT_EQ(pixel(10 * scale - 1, y), kWhite);
    for (int x = 10 * scale; x < 11 * scale; ++x)
        EXPECT_EQ(pixel(x, y), kInk) << x;
    EXPECT_EQ(pixel(11 * scale, y), kWhite);
}

// At 2x the glyphs have edges finer than a logical pixel: text scaled up from 1x would come in
// blocks of 2 x 2 equal device pixels.
TEST_P(WindowScaleTest, TextHasDetailFinerThanALogicalPixel) {
    if (scale == 1)
        GTEST_SKIP() << "one device pixel per logical pixel";
    openWindow();
    const RECT area = label->GetPos();
    int inked = 0;
    int finer = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const DWORD corner = pixel(2 * x, 2 * y);
            const DWORD block[] = {corner, pixel(2 * x + 1, 2 * y), pixel(2 * x, 2 * y + 1),
                                   pixel(2 * x + 1, 2 * y + 1)};
            bool blank = true;
            bool uniform = true;
            for (DWORD p : block) {
                blank = blank && p == kWhite;
                uniform = uniform && p == corner;
            }
            inked += blank ? 0 : 1;
            finer += uniform ? 0 : 1;
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_GT(finer, inked / 3) << finer << " of " << inked << " inked blocks";
}

// A picture with a version of twice the size beside it ("@2x", as the skin's pictures drawn from
// vectors have) is drawn from that version at 2x, at the picture's logical size, its source
// rectangle in logical pixels; at 1x from the picture itself.
TEST_P(WindowScaleTest, APictureIsDrawnFromItsTwiceSizeVersionOnAScaledDisplay) {
    constexpr DWORD kRed = 0xFFFF0000;
    constexpr DWORD kBlue = 0xFF0000FF;
    constexpr DWORD kGreen = 0xFF00FF00;
    zth::test::TempDir dir;
    const std::string picture = solidPng(dir, "mark.png", 4, 4, kRed);
    // 8 x 8: blue on the left, green on the right.
    cairo_surface_t* twice = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(twice);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, 4, 0, 4, 8);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(twice, (dir / "mark@2x.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(twice);

    auto* whole = fixed(new CControlUI, L"whole", 20, 0);
    whole->SetBkImage(CDuiString(sys::utf8ToWide(picture)));
    auto* part = fixed(new CControlUI, L"part", 20, 0);
    part->SetBkImage(CDuiString(sys::utf8ToWide("file='" + picture + "' source='2,0,4,4'")));
    openRowOf(20, {whole, part}, 100, 40);

    const auto image = pm().GetImageEx(CDuiString(sys::utf8ToWide(picture)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->nX, 4);
    EXPECT_EQ(image->nY, 4);
    struct Case {
        const char* what;
        POINT at;
        DWORD at1x;
        DWORD at2x;
    };
    const Case cases[] = {
        {"whole picture, left", {2, 10}, kRed, kBlue},
        {"whole picture, right", {17, 10}, kRed, kGreen},
        {"right half, left", {22, 10}, kRed, kGreen},
        {"right half, right", {37, 10}, kRed, kGreen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixel(c.at.x * scale, c.at.y * scale), scale == 1 ? c.at1x : c.at2x) << c.what;
}

}  // namespace
}  // namespace zth::duilib::test
