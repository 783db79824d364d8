// The GIF button on the headless backend: loading, the frame timer on the test's clock, hiding and
// showing, a new GIF while one plays, the layout attribute and the frames written as JPEG.
#include "ui/buttonGifUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/utils/imageEncoderLookup.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"
#include "platform/win/timers.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

namespace fs = std::filesystem;
using zth::test::TempDir;

// Builds small GIFs in memory, writes them to a temporary folder and loads them into a
// CButtonGifUI. Playback is judged by the centre pixel of the rendered window while the test moves
// the backend's clock in steps of the 20 ms frame interval. Saving is judged by the JPEG files and
// the button's list of time stamps. The colours are opaque ARGB values, so they compare directly
// with what GetPixel returns.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGrey = 0xFF808080;
// Palette indexes of the generated GIFs.
enum GifColour : std::uint8_t { kGifRed = 0, kGifGreen = 1, kGifBlue = 2, kGifWhite = 3 };

// A GIF of solid width x height frames in the palette's colours, one second apart, or without
// any graphic control block (so without delays) when `withDelays` is false.
std::string solidGif(int width, int height, const std::vector<std::uint8_t>& colours, bool withDelays = true) {
    std::vector<zth::test::GifFrame> frames;
    for (std::uint8_t colour : colours) {
        zth::test::GifFrame frame;
        frame.width = width;
        frame.height = height;
        frame.delayHundredths = 100;
        // Each pixel of a frame has the same palette index, so one sampled pixel is enough to tell
        // which frame is showing.
        frame.indexes.assign(static_cast<std::size_t>(width * height), colour);
        frame.controlBlock = withDelays;
        frames.push_back(std::move(frame));
    }
    return zth::test::gifBytes(width, height, frames);
}

std::wstring wide(const std::string& text) {
    return sys::utf8ToWide(text);
}

// A small animation whose logical screen claims 65535 x 65535 pixels.
std::string hugeScreenGif() {
    std::string bytes = solidGif(4, 4, {kGifRed, kGifBlue});
    // Bytes 6 to 9 of a GIF hold the logical screen's width and height, two bytes each. The frames
    // themselves stay 4 x 4, so the file remains small while its declared canvas is enormous.
    bytes.replace(6, 4, "\xFF\xFF\xFF\xFF");
    return bytes;
}

std::string pngBytes() {
    TempDir dir;
    gdiplus::Bitmap bitmap(4, 4);
    // The picture is solid red, so a button that drew it by mistake would not pass for the grey
    // background.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap.SetPixel(x, y, gdiplus::Color(static_cast<gdiplus::ARGB>(kRed)));
    gdiplus::ClassId png;
    EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
    EXPECT_EQ(bitmap.Save(dir / "p.png", png), gdiplus::Ok);
    return TempDir::read(dir / "p.png");
}

class ButtonGifTest : public zth::test::PageTest {
protected:
    // The button alone fills a 40 x 40 window, grey where no GIF covers it.
    HWND show(HostWindow& window, CButtonGifUI* button) {
        // Grey is in none of the generated GIFs, so a grey centre means that no frame was drawn.
        button->SetBkColor(kGrey);
        return open(window, button, 40, 40);
    }

    // Renders the window to PNG, decodes it from memory and reads the middle of the 40 x 40 area.
    // It goes through real painting, so it shows what a user would see and not the button's
    // internal frame index.
    std::uint32_t centre(HWND hwnd) {
        const std::string png = backend->windowPng(hwnd);
        gdiplus::Bitmap picture(png.data(), png.size());
        gdiplus::Color colour;
        EXPECT_EQ(picture.GetPixel(20, 20, &colour), gdiplus::Ok);
        return colour.GetValue();
    }

    // Holds the GIFs a test writes. The saving tests also use it as the program folder, so their
    // output lands here too.
    TempDir dir;
};

TEST_F(ButtonGifTest, PlaysEveryFrameAtTwentyMillisecondsAndWrapsAround) {
    auto* button = new CButtonGifUI;
    button->setGifImage(wide(dir.write("wait.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    EXPECT_EQ(button->frameCount(), 3u);
    HostWindow window;
    const HWND hwnd = show(window, button);

    // The file's one-second delays are not used: each 20 ms shows the next frame. Before the
    // first tick the button stands before the first frame and shows it; the tick moves it there.
    const std::uint32_t expected[] = {kRed, kRed, kGreen, kBlue, kRed, kGreen};
    // The samples are taken at 0, 20, 40, 60, 80 and 100 ms. After n ticks the frame is (n - 1)
    // modulo 3, so the fifth tick gives 4 modulo 3 = 1, which is green. The clock is moved after
    // the check, so the first sample is the state before any tick.
    for (std::uint32_t colour : expected) {
        EXPECT_EQ(centre(hwnd), colour);
        backend->advanceClock(CButtonGifUI::kFrameIntervalMs);
    }
}

TEST_F(ButtonGifTest, PicturesThatAreNoAnimatedGifLeaveAPlainButton) {
    struct Case {
        const char* what;
        std::string file;
        bool write;
        std::string bytes;
    };
    const Case cases[] = {
        {"png without frame delays", "still.png", true, pngBytes()},
        {"gif without frame delays", "nodelay.gif", true, solidGif(4, 4, {kGifRed, kGifBlue}, false)},
        {"text", "text.gif", true, "GIF89a is what this is not"},
        {"gif declaring 65535 x 65535", "huge.gif", true, hugeScreenGif()},
        {"cut-off gif", "cut.gif", true, solidGif(4, 4, {kGifRed, kGifBlue}).substr(0, 40)},
        {"empty file", "empty.gif", true, ""},
        {"missing file", "missing.gif", false, ""},
        {"folder", "folder.gif", false, ""},
    };
    // A folder bearing a .gif name: the path exists, yet there is no file to read.
    fs::create_directories(dir / "folder.gif");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostWindow window;
        auto* button = new CButtonGifUI;
        // With write false the path is put together but nothing is created, which leaves the
        // missing file and the folder as they are.
        const std::string path = c.write ? dir.write(c.file, c.bytes) : dir / c.file;
        button->setGifImage(wide(path).c_str());
        EXPECT_EQ(button->frameCount(), 0u);
        // The path is kept even when loading fails, so gifImage() does not tell whether there is
        // an animation; frameCount() does.
        EXPECT_EQ(button->gifImage(), wide(path));
        const HWND hwnd = show(window, button);
        EXPECT_EQ(centre(hwnd), kGrey);
        // 100 ms is five frame intervals, enough for a wrongly started timer to show itself.
        backend->advanceClock(100);
        EXPECT_EQ(centre(hwnd), kGrey);
    }
}

TEST_F(ButtonGifTest, HidingStopsTheAnimationAndShowingRestartsIt) {
    auto* button = new CButtonGifUI;
    button->setGifImage(wide(dir.write("wait.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    HostWindow window;
    const HWND hwnd = show(window, button);
    // Two ticks: the first lands on red, the second on green.
    backend->advanceClock(40);
    EXPECT_EQ(centre(hwnd), kGreen);

    button->SetVisible(false);
    // 200 ms would be ten ticks, and ten steps through three frames would end on blue. Green after
    // showing again proves that the hidden button did not advance.
    backend->advanceClock(200);
    button->SetVisible(true);
    EXPECT_EQ(centre(hwnd), kGreen);
    backend->advanceClock(20);
    EXPECT_EQ(centre(hwnd), kBlue);

    // Stopping directly must hold the frame as hiding does. One tick after the restart wraps from
    // blue to red; had the five stopped intervals counted as well, six steps would have led back
    // to blue.
    button->stopAnimation();
    backend->advanceClock(100);
    button->startAnimation();
    backend->advanceClock(20);
    EXPECT_EQ(centre(hwnd), kRed);
}

TEST_F(ButtonGifTest, ANewGifStartsAtItsFirstFrame) {
    auto* button = new CButtonGifUI;
    button->setGifImage(wide(dir.write("long.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    HostWindow window;
    const HWND hwnd = show(window, button);
    // The old GIF is left on index 1 on purpose. In the new GIF that index is white, so a blue
    // first sample proves that the position was reset.
    backend->advanceClock(40);
    EXPECT_EQ(centre(hwnd), kGreen);

    // The new GIF shows its first frame, not the one at the old GIF's place, and steps through
    // its own two frames.
    button->setGifImage(wide(dir.write("short.gif", solidGif(4, 4, {kGifBlue, kGifWhite}))).c_str());
    EXPECT_EQ(button->frameCount(), 2u);
    const std::uint32_t expected[] = {kBlue, kBlue, 0xFFFFFFFF, kBlue};
    // As with a first load, the first tick stays on frame 0: blue at 0 and 20 ms, white at 40 ms,
    // then blue again after the wrap.
    for (std::uint32_t colour : expected) {
        EXPECT_EQ(centre(hwnd), colour);
        backend->advanceClock(CButtonGifUI::kFrameIntervalMs);
    }

    // A picture that fails to load stops the animation and leaves the plain button.
    button->setGifImage(wide(dir / "missing.gif").c_str());
    EXPECT_EQ(button->frameCount(), 0u);
    EXPECT_EQ(centre(hwnd), kGrey);
    // A null path is ignored: the name from the failed load before it stays in place.
    button->setGifImage(nullptr);
    EXPECT_EQ(button->gifImage(), wide(dir / "missing.gif"));
}

TEST_F(ButtonGifTest, APlayingButtonTakenOutOfItsContainerGetsNoMoreTicks) {
    auto* box = new CVerticalLayoutUI;
    box->SetBkColor(kGrey);
    auto* button = new CButtonGifUI;
    ASSERT_TRUE(box->Add(button));
    button->setGifImage(wide(dir.write("wait.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    HostWindow window;
    const HWND hwnd = open(window, box, 40, 40);
    backend->advanceClock(40);
    EXPECT_EQ(centre(hwnd), kGreen);

    // A page may still start it between the removal and the delayed deletion.
    ASSERT_TRUE(box->Remove(button));
    button->startAnimation();
    // Pumping carries out the delayed deletion. A timer still running after this would tick a
    // button that no longer exists, which the next 200 ms would bring out.
    backend->pumpUntilIdle();
    backend->advanceClock(200);
    // The grey now comes from the box, since the button is no longer among its children.
    EXPECT_EQ(centre(hwnd), kGrey);
}

// The button's page hidden (a tab left): no frame timer keeps ticking for nobody; the page shown
// again plays on from where it stopped.
TEST_F(ButtonGifTest, APlayingButtonOnAHiddenPageLeavesNoTimer) {
    auto* box = new CVerticalLayoutUI;
    box->SetBkColor(kGrey);
    // The extra layout between box and button lets the test hide a parent. The button's own
    // SetVisible is not called, so it has to react to its parent's change.
    auto* page = new CVerticalLayoutUI;
    auto* button = new CButtonGifUI;
    ASSERT_TRUE(page->Add(button));
    ASSERT_TRUE(box->Add(page));
    button->setGifImage(wide(dir.write("wait.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    HostWindow window;
    const HWND hwnd = open(window, box, 40, 40);
    backend->advanceClock(40);
    EXPECT_EQ(centre(hwnd), kGreen);

    page->SetVisible(false);
    backend->advanceClock(200);
    // The pixel cannot show this, because a hidden button looks the same with or without a running
    // timer. The timer queue itself is asked, and it must be empty.
    EXPECT_FALSE(win::NextTimerDue().has_value());
    page->SetVisible(true);
    EXPECT_EQ(centre(hwnd), kGreen);
    backend->advanceClock(20);
    EXPECT_EQ(centre(hwnd), kBlue);
}

// The resource path is static and shared by the whole process, so the destructor clears it even
// when a test ends early. It sets an empty path and does not bring back an earlier one, so guards
// must not be nested.
struct ResourcePathGuard {
    explicit ResourcePathGuard(const std::string& path) { CPaintManagerUI::SetResourcePath(wide(path).c_str()); }
    ~ResourcePathGuard() { CPaintManagerUI::SetResourcePath(L""); }
};

TEST_F(ButtonGifTest, APathThatNamesNoFileIsTakenFromTheResourceFolder) {
    ResourcePathGuard guard(dir / "skin/");
    // The file lies under skin/, so the relative name used below is found through the resource
    // path.
    dir.write("skin/anim/wait.gif", solidGif(2, 2, {kGifRed, kGifGreen, kGifBlue, kGifWhite}));
    CButtonGifUI button;
    button.setGifImage(L"anim/wait.gif");
    EXPECT_EQ(button.frameCount(), 4u);
    // A failed load also drops the four frames of the GIF before it.
    button.setGifImage(L"anim/none.gif");
    EXPECT_EQ(button.frameCount(), 0u);
}

// What the program's control factory does for the tag.
class GifTagCallback : public IDialogBuilderCallback {
public:
    // Matches the tag as written in the layout, ButtonGif. The control's GetClass() returns
    // ButtonGifUI, so the two names are not interchangeable.
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        return std::wstring(pstrClass) == L"ButtonGif" ? new CButtonGifUI : nullptr;
    }
};

TEST_F(ButtonGifTest, TheLayoutAttributeLoadsTheGifAndReachesTheButton) {
    const std::string gif = dir.write("wait.gif", solidGif(4, 4, {kGifRed, kGifBlue}));
    const std::wstring xml = L"<Window><ButtonGif name=\"wait\" gifImage=\"" + wide(gif) +
                             L"\" bkcolor=\"#FF808080\" width=\"40\" /></Window>";
    GifTagCallback callback;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(xml.c_str(), nullptr, &callback);
    ASSERT_NE(root, nullptr);
    auto* button = static_cast<CButtonGifUI*>(root->GetInterface(L"ButtonGif"));
    // The button is the sole child of the Window tag and comes back as the root itself. An ASSERT,
    // as everything below uses this pointer.
    ASSERT_EQ(button, root);
    EXPECT_STREQ(button->GetClass(), L"ButtonGifUI");
    EXPECT_EQ(button->GetInterface(L"Label"), nullptr);
    EXPECT_EQ(button->GetInterface(L"Control"), root);
    EXPECT_EQ(button->frameCount(), 2u);
    EXPECT_EQ(button->gifImage(), wide(gif));
    EXPECT_EQ(button->GetBkColor(), kGrey);
    EXPECT_EQ(button->GetFixedWidth(), 40);

    HostWindow window;
    const HWND hwnd = open(window, root, 40, 40);
    EXPECT_EQ(centre(hwnd), kRed);
    backend->advanceClock(40);
    EXPECT_EQ(centre(hwnd), kBlue);
}

// Reads pixel 2,2, which lies inside the 4 x 4 frames that the saving tests use.
std::uint32_t jpegCentre(const std::string& path) {
    gdiplus::Bitmap picture(path);
    gdiplus::Color colour;
    EXPECT_EQ(picture.GetPixel(2, 2, &colour), gdiplus::Ok) << path;
    return colour.GetValue();
}

// JPEG is lossy: a solid colour comes back close to what it was.
bool near(std::uint32_t got, std::uint32_t want) {
    // Shifts 0, 8 and 16 compare blue, green and red; alpha is left out. A channel may be off by
    // up to 24, so 0xE7 still passes for 0xFF and 0xE6 does not.
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(got >> shift & 0xFF);
        const int b = static_cast<int>(want >> shift & 0xFF);
        if (a - b > 24 || b - a > 24)
            return false;
    }
    return true;
}

TEST_F(ButtonGifTest, SavesEachFrameAsAJpegNamedByTimeAndIndex) {
    // Saving writes below the program folder, so that is pointed at the temporary folder for the
    // length of the test.
    zth::test::ScopedProgramFolder programFolder(dir.path());
    // The fixed time makes the file names predictable. The fourth value, 2, does not appear in
    // them; the hour is the fifth.
    backend->clock().setLocalTime(sys::CalendarTime{2019, 10, 15, 2, 9, 30, 5, 0});
    CButtonGifUI button;
    button.setGifImage(wide(dir.write("in.gif", solidGif(4, 4, {kGifRed, kGifGreen, kGifBlue}))).c_str());
    ASSERT_TRUE(button.saveFramesAsJpeg());

    const std::uint32_t colours[] = {kRed, kGreen, kBlue};
    ASSERT_EQ(button.frameFileTimes().size(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(button.frameFileTimes()[i], L"2019_10_15_09_30_05");
        // The index follows the seconds with no separator or padding, so frame 0 ends in 050.jpg.
        // The button's list holds the time stamp alone, the same text for each frame of a run.
        const std::string file = dir / ("GifToImage/GifToPic2019_10_15_09_30_05" + std::to_string(i) + ".jpg");
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(TempDir::read(file).substr(0, 3), "\xFF\xD8\xFF") << file;
        EXPECT_TRUE(near(jpegCentre(file), colours[i])) << file << " " << std::hex << jpegCentre(file);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "GifToImage"), fs::directory_iterator()), 3);

    // A second run empties the list first.
    backend->clock().advance(1000);
    ASSERT_TRUE(button.saveFramesAsJpeg());
    EXPECT_EQ(button.frameFileTimes(), std::vector<std::wstring>(3, L"2019_10_15_09_30_06"));
}

TEST_F(ButtonGifTest, SavesAtMostTheFirstHundredFrames) {
    zth::test::ScopedProgramFolder programFolder(dir.path());
    std::vector<std::uint8_t> frames;
    // The palette indexes repeat as red, green, blue, so a frame's colour follows from its number.
    for (int i = 0; i < 150; ++i)
        frames.push_back(static_cast<std::uint8_t>(i % 3));
    CButtonGifUI button;
    button.setGifImage(wide(dir.write("long.gif", solidGif(4, 4, frames))).c_str());
    EXPECT_EQ(button.frameCount(), 150u);
    ASSERT_TRUE(button.saveFramesAsJpeg());
    EXPECT_EQ(button.frameFileTimes().size(), 100u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "GifToImage"), fs::directory_iterator()), 100);
    // This test leaves the clock unset, so the stamp is the start of 1970.
    const std::string prefix = dir / "GifToImage/GifToPic1970_01_01_00_00_00";
    EXPECT_TRUE(fs::exists(prefix + "99.jpg"));
    EXPECT_FALSE(fs::exists(prefix + "100.jpg"));
    // 98 modulo 3 is 2, blue, so the saved files follow the order of the frames.
    EXPECT_TRUE(near(jpegCentre(prefix + "98.jpg"), kBlue));
}

TEST_F(ButtonGifTest, SavingFailsWithoutAGifOrAFolderToWriteTo) {
    zth::test::ScopedProgramFolder programFolder(dir.path());
    CButtonGifUI button;
    // Without frames the call fails before it creates the output folder.
    EXPECT_FALSE(button.saveFramesAsJpeg());
    EXPECT_FALSE(fs::exists(dir / "GifToImage"));

    button.setGifImage(wide(dir.write("in.gif", solidGif(4, 4, {kGifRed, kGifGreen}))).c_str());
    // A plain file takes the folder's name, so the folder cannot be created. No stamp may be
    // listed for a frame that was not written.
    dir.write("GifToImage", "a file where the folder goes");
    EXPECT_FALSE(button.saveFramesAsJpeg());
    EXPECT_TRUE(button.frameFileTimes().empty());
}

}  // namespace
}  // namespace zth::duilib::test
