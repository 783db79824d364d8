// Pendant playback on a canvas in a test window: the ticks come from the canvas's control timer
// as the headless clock moves on, and each repaint advances the animations by 50 ms.
#include "editkit/canvas/drawPreview.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "canvasFixtures.h"
#include "editkit/canvas/drawPendant.h"
#include "platform/sys/utf.h"
#include "support/controlFixture.h"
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
        auto* pendant = new CDrawPendant(1, 100, 100, 200, 200);
        PendantAnimation scale;
        scale.type = 1;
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

// A repeating four-frame pendant sampled at every tick on the canvas shows each of its frames,
// the last one included.
TEST_F(CanvasPlayback, FrameLoopShowsEveryFrame) {
    using namespace zth::test::canvas;
    zth::test::TempDir dir;
    auto* pendant = new CDrawPendant(5, 0, 0, 0, 0);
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
    frames.type = 5;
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

}  // namespace
