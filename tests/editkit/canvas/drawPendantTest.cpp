// A pendant's animated paint: each paint advances its animations by 50 ms; the picture is a
// 100 x 100 square of one colour at (200, 300), painted into a 600 x 600 bitmap and found there
// by its colour.
#include "editkit/canvas/drawPendant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "canvasFixtures.h"
#include "platform/sys/utf.h"
#include "support/tempDir.h"

namespace {

using namespace zth::test::canvas;
using zth::gdiplus::Bitmap;

// One value serves both axes and the plain value, so a single helper builds scale, translation and
// alpha animations; a test that needs x and y to differ overwrites toX and toY afterwards.
PendantAnimation animation(int type, float from, float to, int duration) {
    PendantAnimation a;
    a.type = type;
    a.fromX = a.fromY = a.fromValue = from;
    a.toX = a.toY = a.toValue = to;
    a.duration = duration;
    return a;
}

// Time in these tests is counted in calls of paint(), not read from a clock, so a test reaches a
// moment by painting the right number of times. A paint added merely to look at the picture would
// shift each later expectation.
class PendantPaint : public ::testing::Test {
protected:
    // A playing pendant showing the red square.
    std::unique_ptr<CDrawPendant> pendant(const PendantAnimation& a, int startDelay = 0) {
        auto p = std::make_unique<CDrawPendant>(a.type, 0, 0, 0, 0);
        p->setGeometry(200, 300, 100, 100);
        p->setImagePath(zth::sys::utf8ToWide(picture(kRed)));
        p->setPlaybackOptions(false, startDelay);
        p->addAnimation(a);
        p->setPlaying(true);
        return p;
    }

    // The file is named after the colour's number, so asking for the same colour again rewrites
    // the same path and different colours never collide.
    std::string picture(zth::gdiplus::ARGB colour) {
        const std::string path = dir / (std::to_string(colour) + ".png");
        writeSolidPng(path, 100, 100, colour);
        return path;
    }

    // Each call draws into a new bitmap, so no pixel of an earlier paint can be mistaken for the
    // current one.
    static std::unique_ptr<Bitmap> paint(CDrawPendant& p) {
        auto target = std::make_unique<Bitmap>(600, 600);
        zth::gdiplus::Graphics graphics(target.get());
        p.paint(graphics);
        return target;
    }

    // As a fixture member it outlives the pendants, which are locals of the test bodies and refer
    // to files in it.
    zth::test::TempDir dir;
};

TEST_F(PendantPaint, ScaleReachesHalfwayAfterTenPaintsAndFinishesAfterTwenty) {
    auto p = pendant(animation(1, 1, 2, 1000));
    struct Case {
        int paints;
        float progress;
        bool finished;
    };
    // With 1000 ms at 50 ms a paint, 10 paints give 500 / 1000 = 0.5 and 19 give 0.95; the 20th
    // reaches the full duration and is the first to report the end.
    const Case cases[] = {{10, 0.5f, false}, {19, 0.95f, false}, {20, 1.0f, true}};
    // Carried over from case to case: the counts are totals, so the second case adds nine paints
    // and the third adds one.
    int painted = 0;
    for (const Case& c : cases) {
        for (; painted < c.paints; ++painted)
            paint(*p);
        EXPECT_FLOAT_EQ(p->getAnimations()[0].progress, c.progress) << c.paints;
        EXPECT_EQ(p->getAnimations()[0].finished, c.finished) << c.paints;
        EXPECT_EQ(p->allAnimationsFinished(), c.finished) << c.paints;
    }
}

// A scale from 2 to 3 about the square's centre: the first paint falls in the delay and shows the
// square unscaled; the second shows it doubled.
TEST_F(PendantPaint, StartDelayHoldsTheFirstRunBack) {
    auto p = pendant(animation(1, 2, 3, 1000), 100);
    struct Case {
        RECT drawn;
        float progress;
    };
    // The centre is (250, 350). Scale 2 puts the edges 100 away from it; the third paint is at 2 +
    // 0.05 = 2.05, so 102.5 away, which gives 147.5 to 352.5 across, rounded here.
    const Case cases[] = {
        {{200, 300, 300, 400}, 0.0f},
        {{150, 250, 350, 450}, 0.0f},
        {{148, 248, 353, 453}, 0.05f},
    };
    int paintNumber = 0;
    for (const Case& c : cases) {
        const auto picture = paint(*p);
        ++paintNumber;
        const RECT box = boxOf(*picture, kRed);
        // The four edge errors are summed, leaving about a pixel per edge for fractional edges.
        // The second and third boxes differ by 10 in this sum, so the limit of 4 still tells them
        // apart.
        EXPECT_LE(std::abs(box.left - c.drawn.left) + std::abs(box.top - c.drawn.top) +
                      std::abs(box.right - c.drawn.right) + std::abs(box.bottom - c.drawn.bottom),
                  4)
            << "paint " << paintNumber << ": " << show(box);
        // Progress is 0 on both of the first two paints; only the box shows that the delay has
        // ended.
        EXPECT_FLOAT_EQ(p->getAnimations()[0].progress, c.progress) << "paint " << paintNumber;
    }
}

TEST_F(PendantPaint, TranslateDrawsAtTheOffsetOfItsProgress) {
    PendantAnimation a = animation(2, 0, 0, 1000);
    // Unequal distances, so that swapped axes would show.
    a.toX = 100;
    a.toY = 50;
    auto p = pendant(a);
    std::unique_ptr<Bitmap> picture;
    for (int i = 0; i < 10; ++i)
        picture = paint(*p);
    // Ten paints are half the way: (200 + 50, 300 + 25).
    EXPECT_EQ(show(boxOf(*picture, kRed)), show({250, 325, 350, 425}));
}

// Alpha 1 -> 0 at a quarter: every channel times 0.75.
TEST_F(PendantPaint, AlphaMultipliesAllFourChannels) {
    auto p = pendant(animation(3, 1, 0, 1000));
    std::unique_ptr<Bitmap> picture;
    for (int i = 0; i < 5; ++i)
        picture = paint(*p);
    // Stops here if the progress is off, since the channel values below hold only for a quarter.
    ASSERT_FLOAT_EQ(p->getAnimations()[0].progress, 0.25f);
    const zth::gdiplus::ARGB pixel = pixelOf(*picture, 250, 350);
    const int alpha = static_cast<int>(pixel >> 24);
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    // 0.75 x 255 = 191; a matrix on alpha only would leave the straight red at 255.
    EXPECT_NEAR(alpha, 191, 1);
    EXPECT_NEAR(red, 191, 1);
    EXPECT_EQ(pixel & 0xFFFF, 0u);
}

// Every frame shows for its display time, the last one included (it used to be skipped).
TEST_F(PendantPaint, FramesShowEachForTheirTimeTheLastIncluded) {
    // The duration is 0 because the frames bring their own times.
    auto p = pendant(animation(5, 0, 0, 0));
    for (zth::gdiplus::ARGB colour : {kRed, kGreen, kBlue}) {
        PictureItemInfo frame;
        frame.filePath = zth::sys::utf8ToWide(picture(colour));
        frame.value = 100;
        p->addFramePicture(frame);
    }
    struct Case {
        zth::gdiplus::ARGB shown;
        bool finished;
    };
    // 100 ms is two paints per frame. The sixth paint still shows blue while reporting the end.
    const Case cases[] = {{kRed, false},   {kRed, false},  {kGreen, false},
                          {kGreen, false}, {kBlue, false}, {kBlue, true}};
    int paintNumber = 0;
    for (const Case& c : cases) {
        const auto picture = paint(*p);
        ++paintNumber;
        EXPECT_EQ(pixelOf(*picture, 250, 350), c.shown) << "paint " << paintNumber;
        EXPECT_EQ(p->allAnimationsFinished(), c.finished) << "paint " << paintNumber;
    }
}

// Pages hand the frames over before every play: a second hand-over replaces the first, so the
// frames are neither kept twice nor played twice.
TEST_F(PendantPaint, FramesSetAgainReplaceTheFormerOnes) {
    auto p = pendant(animation(5, 0, 0, 0));
    std::vector<PictureItemInfo> frames;
    for (zth::gdiplus::ARGB colour : {kRed, kGreen, kBlue}) {
        PictureItemInfo frame;
        frame.filePath = zth::sys::utf8ToWide(picture(colour));
        frame.value = 100;
        frames.push_back(frame);
    }
    // Starts with the blue frame alone: were it kept, it would come first and the count would
    // exceed three.
    p->setFramePictures({frames[2]});
    p->setFramePictures(frames);
    p->setFramePictures(frames);
    // Must hold before the first element is read.
    ASSERT_EQ(p->framePictures().size(), 3u);
    EXPECT_EQ(p->framePictures()[0].filePath, frames[0].filePath);
    const zth::gdiplus::ARGB shown[] = {kRed, kRed, kGreen, kGreen, kBlue, kBlue};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(pixelOf(*paint(*p), 250, 350), shown[n]) << "paint " << n + 1;
    EXPECT_TRUE(p->allAnimationsFinished()) << "after the third frame, as with three frames";
}

TEST(PendantAnimations, TranslationAndRotationAreOrderedFirst) {
    struct Case {
        std::vector<int> types;
        std::vector<int> ordered;
    };
    // Type 2 goes before 4, and both before the others; equal types are all kept, and 1 and 3
    // given in that order stay so.
    const Case cases[] = {
        {{1, 4, 2}, {2, 4, 1}},
        {{4, 1, 2}, {2, 4, 1}},
        {{3, 4}, {4, 3}},
        {{2, 3, 4, 4}, {2, 4, 4, 3}},
        {{1, 3}, {1, 3}},
    };
    for (const Case& c : cases) {
        // A new pendant for each case, so animations do not pile up.
        CDrawPendant p(1, 0, 0, 10, 10);
        for (int type : c.types)
            p.addAnimation(animation(type, 0, 1, 100));
        p.orderAnimations();
        std::vector<int> ordered;
        for (const PendantAnimation& a : p.getAnimations())
            ordered.push_back(a.type);
        EXPECT_EQ(ordered, c.ordered) << ::testing::PrintToString(c.types);
    }
}

}  // namespace
