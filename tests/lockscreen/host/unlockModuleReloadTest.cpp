// The lock-screen module's reload as the main window sends it, with the window's queue run after
// it: a reload that finds the theme as it was leaves nothing to repaint, whichever style tab
// shows; one after a change on disk shows the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/canvas/canvasFixtures.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "model/theme/themeResource.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/win/gdi.h"
#include "support/pictureFixtures.h"
#include "unlockHostFixture.h"

namespace zth::test {
namespace {

class UnlockModuleReloadTest : public UnlockHostTest {
protected:
    // Sends the main window's reload and runs the queue; true when anything of the window was
    // left to repaint on the way.
    bool reloadLeavesRepaint() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        bool repaint = win::GetUpdateRect(hwnd, nullptr, false);
        while (!repaint && backend->pumpOne())
            repaint = win::GetUpdateRect(hwnd, nullptr, false);
        backend->pumpUntilIdle();
        return repaint;
    }

    // The canvas as its page shows it.
    static std::vector<std::uint32_t> shown(CDrawPreview* canvas) {
        canvas::RenderTarget target(285, 506);
        canvas->paintBuffer(target.dc(), {0, 0, 285, 506});
        return pixelsOf(*target.picture());
    }
};

struct StyleTab {
    const char* name;
    int version;
    const wchar_t* button;
    // The tab's preview canvas.
    CDrawPreview* (*canvas)(const CResEditUnlockPage& host);
};

const StyleTab kTabs[] = {
    {"Slide", kVersionVexo80, L"ResEditUnlockSlideBtn",
     [](const CResEditUnlockPage& host) { return host.slidePage()->canvas(); }},
    {"Magazine", kVersionVexo80, L"ResEditUnlockMagazineBtn",
     [](const CResEditUnlockPage& host) { return host.magazinePage()->canvas(); }},
    {"Video", kVersionVexo91, L"ResEditUnlockVideoBtn",
     [](const CResEditUnlockPage& host) { return host.videoPage()->preview(); }},
    {"Amazing", kVersionVexo91, L"ResEditUnlockChangeBtn",
     [](const CResEditUnlockPage& host) { return host.amazingPage()->preview(); }},
};

class UnlockModuleReloadPerTab : public UnlockModuleReloadTest, public ::testing::WithParamInterface<StyleTab> {};

// The pages read the theme again and find it as they show it: no control lays itself out or
// repaints, so the window paints nothing after the reload.
TEST_P(UnlockModuleReloadPerTab, AReloadThatFindsTheThemeAsItWasLeavesNothingToRepaint) {
    openHost(GetParam().version);
    clickNamed(GetParam().button);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_FALSE(reloadLeavesRepaint());
}

// The canvas of the style tab shown: painted again after a reload that finds the theme as it was,
// it shows what it showed, and no picture is decoded again on the way (the reload, its pump's
// repaint, the paint).
TEST_P(UnlockModuleReloadPerTab, AReloadThatFindsTheThemeAsItWasDecodesNothing) {
    openHost(GetParam().version);
    clickNamed(GetParam().button);
    CDrawPreview* canvas = GetParam().canvas(*host);
    ASSERT_NE(canvas, nullptr);
    const std::vector<std::uint32_t> before = shown(canvas);
    const gdiplus::PictureCache& cache = gdiplus::PictureCache::instance();
    const std::uint64_t decodes = cache.decodeCount();
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(shown(canvas), before);
    EXPECT_EQ(cache.decodeCount(), decodes);
}

// Where the page's room draws the preview smaller, a reload that finds the theme as it was keeps
// it at that size. The amazing and video previews used to take their full width back on the
// reload at their smaller height, drawn stretched sideways and their pictures decoded again.
TEST_P(UnlockModuleReloadPerTab, AReloadKeepsThePreviewAtTheSizeThePageGaveIt) {
    openHost(GetParam().version);
    clickNamed(GetParam().button);
    CDrawPreview* canvas = GetParam().canvas(*host);
    ASSERT_NE(canvas, nullptr);
    const RECT before = canvas->GetPos();
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(duilib::test::show(canvas->GetPos()), duilib::test::show(before));
}

INSTANTIATE_TEST_SUITE_P(Tabs, UnlockModuleReloadPerTab, ::testing::ValuesIn(kTabs),
                         [](const ::testing::TestParamInfo<StyleTab>& info) { return std::string(info.param.name); });

// The lock wallpaper replaced on disk under its name: the reload repaints, and the slide preview
// shows the new picture.
TEST_F(UnlockModuleReloadTest, AWallpaperReplacedUnderItsNameShowsAfterTheReload) {
    openHost(kVersionVexo80);
    const std::string stored = g_currentTheme->getValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg");
    ASSERT_FALSE(stored.empty());
    const std::string file =
        std::filesystem::path(stored).is_absolute() ? stored : programFolder() + "/" + stored;
    writePictureAsProgram(file, 1080, 1920, 0xFFFF0000, L"image/jpeg");
    broadcast(kNotifyReloadDataMsg);
    CDrawPreview* canvas = host->slidePage()->canvas();
    ASSERT_NE(canvas, nullptr);
    const std::vector<std::uint32_t> red = shown(canvas);
    writePictureAsProgram(file, 1080, 1920, 0xFF0000FF, L"image/jpeg");
    EXPECT_TRUE(reloadLeavesRepaint());
    EXPECT_NE(shown(canvas), red);
}

}  // namespace
}  // namespace zth::test
