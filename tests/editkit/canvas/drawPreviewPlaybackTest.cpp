// Pendant playback on a canvas in a test window: the ticks come from the canvas's control timer
// as the headless clock moves on, and each repaint advances the animations by 50 ms.
#include "editkit/canvas/drawPreview.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "canvasFixtures.h"
#include "editkit/canvas/drawPendant.h"
#include "platform/duilib/paintPictures.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/timers.h"
#include "support/controlFixture.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/notifyTypes.h"

namespace {

constexpr const char* kStopped = "Notify_Pendatn_Play_Stop_Msg";

class CanvasPlayback : public zth::duilib::test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        canvas = new CDrawPreview(1080, 1920, false);
        openWith(canvas, 540, 960);
        backend->pumpUntilIdle();
    }

    // A pendant with one scale animation of 200 ms and the repeat interval.
    CDrawPendant* addPendant(int repeatInterval) {
        auto* pendant = new CDrawPendant(PendantEffect::Scale, 100, 100, 200, 200);
        PendantAnimation scale;
        scale.type = PendantEffect::Scale;
        scale.fromX = scale.fromY = 1;
        scale.toX = scale.toY = 2;
        scale.duration = 200;
        pendant->addAnimation(scale);
        pendant->setTiming(repeatInterval, 0, 0);
        canvas->addChildItem(pendant);
        return pendant;
    }

    std::vector<zth::duilib::test::Seen> stops() const { return recorder.of(kStopped); }

    CDrawPreview* canvas = nullptr;
};

TEST_F(CanvasPlayback, PlayingOnceEndsByItselfAndTellsTheTargetOnce) {
    CDrawPendant* pendant = addPendant(-1);
    canvas->startPlayback(canvas);
    EXPECT_TRUE(pendant->isPlaying());
    backend->advanceClock(2000);
    ASSERT_EQ(stops().size(), 1u);
    EXPECT_EQ(stops()[0].sender, canvas);
    EXPECT_EQ(stops()[0].wParam, reinterpret_cast<WPARAM>(canvas));
    EXPECT_FALSE(canvas->isPlaybackRunning());
    EXPECT_FALSE(pendant->isPlaying());
    backend->advanceClock(1000);
    EXPECT_EQ(stops().size(), 1u);
}

// Each render while pendants play moves them on: their pictures, at a new size on every tick of a
// scale animation, are drawn in the paint that shows them, with none left to arrive later and
// repaint the canvas, which would move them on a second time.
TEST_F(CanvasPlayback, WhilePendantsPlayTheirPicturesAreDrawnInThePaintThatShowsThem) {
    zth::test::TempDir dir;
    const std::string path = dir / "moon.png";
    ASSERT_EQ(zth::test::makeBitmap(64, 64, [](int, int) { return 0xFF2060A0u; })
                  ->Save(path, zth::test::encoderFor(L"image/png")),
              zth::gdiplus::Ok);
    zth::gdiplus::PictureCache::instance().clear();
    CDrawPendant* pendant = addPendant(0);
    pendant->setImagePath(zth::sys::utf8ToWide(path));
    canvas->startPlayback(canvas);
    const std::uint64_t misses = zth::duilib::PaintPictures::misses();
    backend->advanceClock(200);
    EXPECT_EQ(zth::duilib::PaintPictures::misses(), misses);
    canvas->stopPlayback();
}

// How a run ends: by itself never for a repeating pendant, at once by stopPlayback, at the next
// tick by a false flag; the last two silently, and no tick follows.
TEST_F(CanvasPlayback, RepeatingPlaybackEndsOnlyWhenStopped) {
    enum Stop { ByStop, ByFlag };
    for (Stop stop : {ByStop, ByFlag}) {
        CDrawPendant* pendant = addPendant(0);
        recorder.seen.clear();
        canvas->startPlayback(canvas);
        backend->advanceClock(3000);
        EXPECT_TRUE(canvas->isPlaybackRunning()) << stop;
        EXPECT_TRUE(pendant->isPlaying()) << stop;
        if (stop == ByStop) {
            canvas->stopPlayback();
        } else {
            canvas->setStoredTextAndFlag(L"text", false);
            EXPECT_TRUE(pendant->isPlaying()) << stop;
            backend->advanceClock(20);
        }
        EXPECT_FALSE(canvas->isPlaybackRunning()) << stop;
        EXPECT_FALSE(pendant->isPlaying()) << stop;
        const PendantAnimation before = pendant->getAnimations()[0];
        backend->advanceClock(1000);
        EXPECT_EQ(pendant->getAnimations()[0].elapsed, before.elapsed) << stop;
        EXPECT_TRUE(stops().empty()) << stop;
        canvas->deleteItem(pendant);
    }
}

TEST_F(CanvasPlayback, StopWhileIdleDoesNothing) {
    CDrawPendant* pendant = addPendant(-1);
    canvas->stopPlayback();
    EXPECT_FALSE(canvas->isPlaybackRunning());
    EXPECT_FALSE(pendant->isPlaying());
    backend->advanceClock(100);
    EXPECT_TRUE(stops().empty());
}

// The end is complete before the target hears of it, so its handler can start the next run; a
// start while playing begins anew with one run.
TEST_F(CanvasPlayback, StopHandlerMayStartTheNextRun) {
    CDrawPendant* pendant = addPendant(-1);
    int restarts = 0;
    recorder.onNotify = [&](zth::duilib::TNotifyUI& msg) {
        if (msg.sType.str() == L"Notify_Pendatn_Play_Stop_Msg" && restarts++ == 0)
            canvas->startPlayback(canvas);
    };
    canvas->startPlayback(canvas);
    canvas->startPlayback(canvas);
    backend->advanceClock(3000);
    EXPECT_EQ(stops().size(), 2u);
    EXPECT_FALSE(canvas->isPlaybackRunning());
    EXPECT_FALSE(pendant->isPlaying());
}

// A pendant deleted while playing leaves the run: no tick reaches it.
TEST_F(CanvasPlayback, DeletedPendantLeavesThePlayback) {
    CDrawPendant* stays = addPendant(0);
    CDrawPendant* goes = addPendant(0);
    canvas->registerItemName("goes");
    canvas->removeEntryOfItem(goes);
    ASSERT_TRUE(canvas->addItem({{100, 100, 200, 200}, "goes", goes}));
    canvas->startPlayback(canvas);
    backend->advanceClock(100);
    canvas->removeItem("goes");
    backend->advanceClock(500);
    EXPECT_TRUE(stays->isPlaying());
    canvas->stopPlayback();
}

// An item that counts its paints over a fill of its own.
class CountingItem : public CDrawItem {
public:
    CountingItem(int left, int top, int right, int bottom, int& paints)
        : CDrawItem(left, top, right, bottom), _paints(paints) {
        setFillColor(0xFF336699);
    }
    void paint(zth::gdiplus::Graphics& graphics) override {
        ++_paints;
        CDrawItem::paint(graphics);
    }

private:
    int& _paints;
};

// A tick repaints only the part of the picture that the moving pendants left and reached, with
// the items that cross it; the window then shows what it shows when every tick repaints the whole
// picture of the same state.
TEST_F(CanvasPlayback, APartRepaintShowsWhatAWholeRepaintShows) {
    zth::test::TempDir dir;
    const std::string background = dir / "background.png";
    ASSERT_EQ(zth::test::makeBitmap(1080, 1920, [](int x, int y) {
                  return 0xFF000000u | static_cast<std::uint32_t>(x * 255 / 1080) << 16 |
                         static_cast<std::uint32_t>(y * 255 / 1920) << 8 | static_cast<std::uint32_t>((x ^ y) & 0x3F);
              })->Save(background, zth::test::encoderFor(L"image/png")),
              zth::gdiplus::Ok);
    const std::string disc = dir / "disc.png";
    ASSERT_EQ(zth::test::makeBitmap(160, 160, [](int x, int y) {
                  const int dx = x - 80;
                  const int dy = y - 80;
                  const std::uint32_t alpha = dx * dx + dy * dy < 70 * 70 ? 0xFF : dx * dx + dy * dy < 80 * 80 ? 0x80 : 0;
                  return alpha << 24 | static_cast<std::uint32_t>(x * 255 / 160) << 16 |
                         static_cast<std::uint32_t>(y * 255 / 160);
              })->Save(disc, zth::test::encoderFor(L"image/png")),
              zth::gdiplus::Ok);
    const auto animation = [](PendantEffect type, float from, float to, int duration) {
        PendantAnimation a;
        a.type = type;
        a.fromX = a.fromY = a.fromValue = from;
        a.toX = a.toY = a.toValue = to;
        a.pivotX = a.pivotY = 80;
        a.duration = duration;
        return a;
    };
    int farPaints = 0;
    const auto play = [&](bool whole) {
        canvas->removeAllItems();
        canvas->setBackgroundPicture(zth::sys::utf8ToWide(background));
        auto* moving = new CDrawPendant(PendantEffect::Translate, 100, 300, 260, 460);
        moving->setGeometry(100, 300, 160, 160);
        moving->addAnimation(animation(PendantEffect::Translate, 0, 300, 1000));
        auto* turning = new CDrawPendant(PendantEffect::Rotate, 600, 900, 760, 1060);
        turning->setGeometry(600, 900, 160, 160);
        turning->addAnimation(animation(PendantEffect::Rotate, 0, 90, 600));
        turning->addAnimation(animation(PendantEffect::Scale, 1, 1.5f, 600));
        turning->addAnimation(animation(PendantEffect::Alpha, 1, 0.3f, 600));
        turning->setTiming(0, 0, 0);
        auto* waiting = new CDrawPendant(PendantEffect::Translate, 300, 1300, 460, 1460);
        waiting->setGeometry(300, 1300, 160, 160);
        waiting->addAnimation(animation(PendantEffect::Translate, 0, -200, 400));
        waiting->setTiming(-1, 300, 0);
        auto* still = new CDrawPendant(PendantEffect::Still, 700, 100, 860, 260);
        for (CDrawPendant* pendant : {moving, turning, waiting, still})
            pendant->setImagePath(zth::sys::utf8ToWide(disc));
        // Crossed by the moving pendant, and far from every pendant.
        auto* crossed = new CDrawItem(200, 250, 600, 600);
        crossed->setFillColor(0x80FFFFFF);
        crossed->setFontSize(40);
        crossed->setText(L"12:45");
        canvas->addChildItem(crossed);
        for (CDrawPendant* pendant : {moving, turning, waiting, still})
            canvas->addChildItem(pendant);
        canvas->addChildItem(new CountingItem(800, 1700, 1000, 1850, farPaints));
        backend->pumpUntilIdle();
        farPaints = 0;
        canvas->startPlayback(canvas);
        for (int tick = 0; tick < 25; ++tick) {
            // The canvas asked to repaint as a whole: the tick repaints the whole picture.
            if (whole)
                canvas->Invalidate();
            backend->advanceClock(20);
        }
        std::vector<DWORD> shown;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                shown.push_back(pixel(x, y));
        canvas->stopPlayback();
        return shown;
    };
    const std::vector<DWORD> wholes = play(true);
    EXPECT_GE(farPaints, 25);
    const std::vector<DWORD> parts = play(false);
    EXPECT_EQ(farPaints, 0) << "an item no moving pendant crosses is not painted again";
    ASSERT_EQ(parts.size(), wholes.size());
    int differing = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        differing += parts[i] != wholes[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// A repeating four-frame pendant sampled at every tick on the canvas shows each of its frames,
// the last one included.
TEST_F(CanvasPlayback, FrameLoopShowsEveryFrame) {
    using namespace zth::test::canvas;
    zth::test::TempDir dir;
    auto* pendant = new CDrawPendant(PendantEffect::Frames, 0, 0, 0, 0);
    pendant->setGeometry(100, 100, 200, 200);
    const std::vector<zth::gdiplus::ARGB> colours = {kRed, kGreen, kBlue, 0xFFFFFF00};
    for (zth::gdiplus::ARGB colour : colours) {
        const std::string path = dir / (std::to_string(colour) + ".png");
        writeSolidPng(path, 200, 200, colour);
        PictureItemInfo frame;
        frame.filePath = zth::sys::utf8ToWide(path);
        frame.value = 100;
        pendant->addFramePicture(frame);
    }
    PendantAnimation frames;
    frames.type = PendantEffect::Frames;
    pendant->addAnimation(frames);
    pendant->setTiming(0, 0, 0);
    canvas->addChildItem(pendant);
    canvas->startPlayback(canvas);
    std::set<DWORD> seen;
    for (int sample = 0; sample < 60; ++sample) {
        backend->advanceClock(20);
        seen.insert(pixel(100, 100));
    }
    canvas->stopPlayback();
    for (zth::gdiplus::ARGB colour : colours)
        EXPECT_TRUE(seen.count(colour)) << std::hex << colour;
}

// A canvas on a page of the window, as the pendant pages hold theirs.
class PagedCanvasPlayback : public zth::duilib::test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        page = new zth::duilib::CVerticalLayoutUI;
        canvas = new CDrawPreview(1080, 1920, false);
        page->Add(canvas);
        root = new zth::duilib::CVerticalLayoutUI;
        root->Add(page);
        openWith(root, 540, 960);
        backend->pumpUntilIdle();
        pendant = new CDrawPendant(PendantEffect::Scale, 100, 100, 200, 200);
        PendantAnimation scale;
        scale.type = PendantEffect::Scale;
        scale.toX = scale.toY = 2;
        scale.duration = 200;
        pendant->addAnimation(scale);
        // It repeats: only a stop, or the page going, ends its run.
        pendant->setTiming(0, 0, 0);
        canvas->addChildItem(pendant);
    }

    zth::duilib::CVerticalLayoutUI* root = nullptr;
    zth::duilib::CVerticalLayoutUI* page = nullptr;
    CDrawPreview* canvas = nullptr;
    CDrawPendant* pendant = nullptr;
};

// The playback's timer lives as long as the canvas shows: hiding its page (a tab left) or the
// canvas ends the run, stills the pendants and tells the target as the run's own end does; no
// tick comes any more. A canvas that does not show does not start.
TEST_F(PagedCanvasPlayback, APlaybackEndsWhenItsPageIsHiddenAndDoesNotStartHidden) {
    struct Case {
        const char* what;
        std::function<void()> hide;
        bool startHidden;
    };
    const Case cases[] = {
        {"its page hidden", [&] { page->SetVisible(false); }, false},
        {"the canvas hidden", [&] { canvas->SetVisible(false); }, false},
        {"its page's parent hidden", [&] { root->SetVisible(false); }, false},
        {"started on a hidden page", [&] { page->SetVisible(false); }, true},
    };
    for (const Case& c : cases) {
        recorder.seen.clear();
        if (c.startHidden)
            c.hide();
        canvas->startPlayback(canvas);
        backend->advanceClock(100);
        if (!c.startHidden) {
            ASSERT_TRUE(canvas->isPlaybackRunning()) << c.what;
            c.hide();
        }
        backend->advanceClock(1000);
        EXPECT_FALSE(canvas->isPlaybackRunning()) << c.what;
        EXPECT_FALSE(pendant->isPlaying()) << c.what;
        EXPECT_FALSE(zth::win::NextTimerDue().has_value()) << c.what << ": the playback's timer outlived its page";
        const std::vector<zth::duilib::test::Seen> stops = recorder.of(kStopped);
        EXPECT_EQ(stops.size(), c.startHidden ? 0u : 1u) << c.what;
        // Shown again, the page plays again when asked.
        for (zth::duilib::CControlUI* control : {static_cast<zth::duilib::CControlUI*>(root),
                                                 static_cast<zth::duilib::CControlUI*>(page),
                                                 static_cast<zth::duilib::CControlUI*>(canvas)})
            control->SetVisible(true);
        canvas->startPlayback(canvas);
        backend->advanceClock(100);
        EXPECT_TRUE(pendant->isPlaying()) << c.what;
        canvas->stopPlayback();
    }
}

}  // namespace
