// What the transform pages' animations look like when played as the edit page plays them: a
// pendant of the page's picture (100 x 100 at (100, 100), the left half red, the right half blue)
// with the record that ParseAnimationAttribute makes of the collected map, on the preview canvas;
// each tick of the headless clock (20 ms) paints once and moves the animation on by 50 ms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "lockscreen/pendants/pendantAnimationAttributes.h"
#include "platform/duilib/progressUI.h"
#include "transformPageFixture.h"

namespace zth::test {
namespace {

using enum TransformKind;

constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kBlue = 0xFF0000FF;

class TransformPlaybackTest : public TransformPageTest {
protected:
    void SetUp() override {
        TransformPageTest::SetUp();
        info.interval = L"-1";
        info.delay = L"0";
        openHost();
        origin = canvas->GetPos();
        background = pixel(origin.left + 5, origin.top + 5);
    }

    // Builds and collects the page as the edit page does before it plays, and starts the
    // playback of a pendant made of both.
    CDrawPendant* play(CPendantTransformPage* page) {
        CDrawPendant* built = page->buildPreviewItem();
        EXPECT_NE(built, nullptr);
        if (built == nullptr)
            return nullptr;
        PendantAnimation animation;
        for (const auto& [key, value] : page->collectAnimationAttributes())
            ParseAnimationAttribute(animation, key, value);
        int x, y, w, h;
        built->getGeometry(x, y, w, h);
        int duration, interval, delay, interpolator;
        built->getAllTiming(duration, interval, delay, interpolator);
        auto* pendant = new CDrawPendant(animation.type, 0, 0, 0, 0);
        pendant->setGeometry(x, y, w, h);
        pendant->setImagePath(built->getImagePath());
        pendant->setTiming(interval, delay, 0);
        pendant->addAnimation(animation);
        canvas->addChildItem(pendant);
        canvas->startPlayback(canvas);
        return pendant;
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            backend->advanceClock(20);
    }

    // The canvas pixel at design coordinates.
    DWORD at(int x, int y) { return pixel(origin.left + x, origin.top + y); }
    // The box of everything drawn over the canvas background, in design coordinates.
    RECT drawn() {
        RECT box = ink(origin, background);
        if (box.right > box.left)
            box = RECT{box.left - origin.left, box.top - origin.top, box.right - origin.left, box.bottom - origin.top};
        return box;
    }

    RECT origin{};
    DWORD background = 0;
};

TEST_F(TransformPlaybackTest, EachPagesAnimationPlaysAsTyped) {
    struct Case {
        TransformKind kind;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> typed;
        std::function<void(CDrawPendant*)> afterTen;
        std::function<void(CDrawPendant*)> afterTwenty;
    };
    const Case cases[] = {
        {Translate,
         {{L"StPosXEdt", L"0"}, {L"StPosYEdt", L"0"}, {L"EndPosXEdt", L"100"}, {L"EndPosYEdt", L"0"}},
         [&](CDrawPendant*) {
             EXPECT_EQ(drawn().left, 150);
             EXPECT_EQ(at(152, 150), kRed);
             EXPECT_EQ(at(248, 150), kBlue);
         },
         [&](CDrawPendant*) {
             EXPECT_EQ(drawn().left, 200);
             EXPECT_EQ(drawn().right, 300);
         }},
        {Rotate,
         {{L"StPosEdt", L"0"}, {L"EndPosEdt", L"180"}, {L"CenterPosXEdt", L"50"}, {L"CenterPosYEdt", L"50"}},
         [&](CDrawPendant* p) { EXPECT_FLOAT_EQ(p->getAnimations()[0].progress, 0.5f); },
         [&](CDrawPendant*) {
             EXPECT_EQ(at(110, 150), kBlue) << "the right half turned to the left";
             EXPECT_EQ(at(190, 150), kRed);
         }},
        {Scale,
         {{L"StPosXEdt", L"1"}, {L"StPosYEdt", L"1"}, {L"EndPosXEdt", L"2"}, {L"EndPosYEdt", L"2"}},
         [&](CDrawPendant*) {
             const RECT box = drawn();
             EXPECT_NEAR(box.right - box.left, 150, 1);
             EXPECT_NEAR((box.left + box.right) / 2, 150, 1) << "about the centre";
         },
         [&](CDrawPendant*) {
             const RECT box = drawn();
             EXPECT_NEAR(box.right - box.left, 200, 1);
             EXPECT_NEAR(box.left, 50, 1);
         }},
        {Fade,
         {},
         [&](CDrawPendant* p) {
             EXPECT_FLOAT_EQ(p->getAnimations()[0].progress, 0.5f);
             EXPECT_FLOAT_EQ(p->getAnimations()[0].colorMatrix[3][3], 0.5f) << "half transparent";
             EXPECT_NE(at(120, 150), kRed);
             EXPECT_NE(at(120, 150), background);
         },
         [&](CDrawPendant*) { EXPECT_EQ(drawn().right, 0) << "nothing drawn"; }},
    };
    int index = 1;
    for (const Case& c : cases) {
        CPendantTransformPage* page = addPage(c.kind, index++);
        for (const auto& [suffix, text] : c.typed)
            typeInto(control(page, suffix), text);
        if (c.kind == Fade) {
            dynamic_cast<CProgressUI*>(control(page, L"StSlider"))->SetValue(0);
            dynamic_cast<CProgressUI*>(control(page, L"EndSlider"))->SetValue(100);
        }
        typeInto(control(page, L"ContinueEdt"), L"1000");
        CDrawPendant* pendant = play(page);
        ASSERT_NE(pendant, nullptr);
        ticks(10);
        SCOPED_TRACE(kindName(c.kind));
        c.afterTen(pendant);
        ticks(10);
        c.afterTwenty(pendant);
        canvas->stopPlayback();
        canvas->deleteItem(pendant);
    }
}

// The angle typed with a decimal point plays as typed: 45.5 degrees, not 0 and not 45.
TEST_F(TransformPlaybackTest, ADecimalAnglePlaysAsTyped) {
    CPendantTransformPage* page = addPage(Rotate);
    typeInto(control(page, L"StPosEdt"), L"0");
    typeInto(control(page, L"EndPosEdt"), L"45.5");
    typeInto(control(page, L"CenterPosXEdt"), L"50");
    typeInto(control(page, L"CenterPosYEdt"), L"50");
    typeInto(control(page, L"ContinueEdt"), L"1000");
    CDrawPendant* pendant = play(page);
    ASSERT_NE(pendant, nullptr);
    EXPECT_FLOAT_EQ(pendant->getAnimations()[0].toValue, 45.5f);
    ticks(20);
    const RECT box = drawn();
    const double turned = 100 * (std::cos(45.5 * M_PI / 180) + std::sin(45.5 * M_PI / 180));
    EXPECT_NEAR(box.right - box.left, turned, 2);
}

}  // namespace
}  // namespace zth::test
