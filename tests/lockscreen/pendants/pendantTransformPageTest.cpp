// The fade, rotate, scale and translate pages of a pendant, driven in a window standing in for the
// pendant edit page: what a new, a stored and a preview item's animation show, what the pages
// collect and build for the preview, the interpolator shared by every page, the picture
// replacement, help, the explanation panel and the width caps.
#include "lockscreen/pendants/pendantTransformPage.h"

#include <gtest/gtest.h>

#include <string>

#include "editkit/canvas/drawPendant.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/progressUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/pictureCells.h"
#include "transformPageFixture.h"
#include "ui/buttonGifUI.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/ruleExplainDlg.h"

namespace zth::test {
namespace {

using enum TransformKind;

// Pages added to one host window are filled in through their controls and judged by three results:
// the texts they show, the map they collect and the CDrawPendant they build for the preview. All
// pages of a test share the fixture's edit info, so the picture and the interpolator chosen on one
// page reach the others, while the duration and the transform values stay with their page. Choices
// travel as notifications, so the tests pump the window system before they read other pages.
constexpr TransformKind kKinds[] = {Fade, Rotate, Scale, Translate};

// What a new animation of each page shows and collects when nothing is changed.
struct NewAnimation {
    TransformKind kind;
    // Pairs of a control name's suffix and the text expected in that control.
    std::vector<std::pair<const wchar_t*, const wchar_t*>> shown;
    // Holds the transform attributes alone; withTiming adds the timing and the type.
    StringMap collected;
};

// The fade page shows transparency but collects opacity: 90% becomes 1 - 0.90 = 0.100000 and 0%
// becomes 1.000000. The other pages hand on the text of their inputs as it stands, so 0.1 stays
// "0.1".
const NewAnimation kNewAnimations[] = {
    {Fade,
     {{L"StPosMsLab", L"90%"}, {L"EndPosMsLab", L"0%"}},
     {{"fromAlpha", "0.100000"}, {"toAlpha", "1.000000"}}},
    {Rotate,
     {{L"StPosEdt", L"0"}, {L"EndPosEdt", L"360"}, {L"CenterPosXEdt", L"200"}, {L"CenterPosYEdt", L"300"}},
     {{"fromDegrees", "0"}, {"toDegrees", "360"}, {"pivotX", "200"}, {"pivotY", "300"}}},
    // The pivot is half the pendant's picture, 100 x 100.
    {Scale,
     {{L"StPosXEdt", L"0.1"}, {L"StPosYEdt", L"0.1"}, {L"EndPosXEdt", L"1.5"}, {L"EndPosYEdt", L"1.5"}},
     {{"fromX", "0.1"}, {"fromY", "0.1"}, {"toX", "1.5"}, {"toY", "1.5"}, {"pivotX", "50"}, {"pivotY", "50"}}},
    {Translate,
     {{L"StPosXEdt", L"10"}, {L"StPosYEdt", L"10"}, {L"EndPosXEdt", L"200"}, {L"EndPosYEdt", L"360"}},
     {{"fromX", "10"}, {"fromY", "10"}, {"toX", "200"}, {"toY", "360"}}},
};

// Adds what an untouched page collects besides its transform: its own duration of 3000, and the
// interval, delay and interpolator the fixture put in the edit info. The map is taken by value, so
// the constant tables stay as they are.
StringMap withTiming(StringMap values, const char* type) {
    values["duration"] = "3000";
    values["interval"] = "200";
    values["delay"] = "100";
    values["interpolator"] = "linear";
    values["type"] = type;
    return values;
}

// Gives -1 for a control that is missing or no slider, which is none of the positions the tests
// expect.
int sliderValue(CControlUI* control) {
    auto* slider = dynamic_cast<CProgressUI*>(control);
    return slider != nullptr ? slider->GetValue() : -1;
}

class PendantTransformPageTest : public TransformPageTest {};

TEST_F(PendantTransformPageTest, NewAnimationsShowTheDefaultsAndCollectThemUnchanged) {
    openHost();
    int index = 1;
    for (const NewAnimation& c : kNewAnimations) {
        CPendantTransformPage* page = addPage(c.kind, index++);
        for (const auto& [suffix, text] : c.shown)
            EXPECT_EQ(textOf(page, suffix), text) << kindName(c.kind) << " " << sys::wideToUtf8(suffix);
        EXPECT_EQ(textOf(page, L"ContinueEdt"), L"3000") << kindName(c.kind);
        EXPECT_EQ(textOf(page, L"IntervalEdt"), L"200") << kindName(c.kind);
        EXPECT_EQ(textOf(page, L"ShowDelayEdt"), L"100") << kindName(c.kind);
        EXPECT_EQ(textOf(page, L"AccelerateTypeCom"), L"linear") << kindName(c.kind);
        if (c.kind == Fade) {
            EXPECT_EQ(sliderValue(control(page, L"StSlider")), 90);
            EXPECT_EQ(sliderValue(control(page, L"EndSlider")), 0);
        }
        // The type name comes from the page's own sheet, so a page that was set up for the wrong
        // effect still fails on its transform keys.
        EXPECT_EQ(page->collectAnimationAttributes(), withTiming(c.collected, PendantEffectTypeOf(page->sheet().effect).typeName))
            << kindName(c.kind);
    }
}

TEST_F(PendantTransformPageTest, EachPageSetsItselfUpOnceAndThenTellsTheEditPageItsIndex) {
    openHost();
    addPage(Rotate, 7);
    const std::vector<duilib::test::Seen> inits = recorder.of("Init_ResEditChangeUnlockPendantRotate");
    // Exactly one set-up notification may arrive, and one success after it; the edit page reads
    // the index from the success's wParam, here the 7 given to addPage. The equal senders tie both
    // to the same control.
    ASSERT_EQ(inits.size(), 1u);
    const std::vector<duilib::test::Seen> done = recorder.of("Init_ResEditChangeUnlockPendant_Success");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].wParam, 7u);
    EXPECT_EQ(done[0].sender, inits[0].sender);
}

// What the designer types on each page, and the attributes that come of it.
struct Typed {
    TransformKind kind;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> inputs;
    // Fade: the two slider positions.
    int sliders[2];
    // The transform attributes expected from the inputs, without timing or type.
    StringMap values;
};

// Slider positions are percentages of transparency, so 75 and 20 come out as alphas 0.25 and 0.8.
// The tests pick rows by number, with row 1 as the rotate case, so the order Fade, Rotate, Scale,
// Translate has to stay.
const Typed kTyped[] = {
    {Fade, {}, {75, 20}, {{"fromAlpha", "0.250000"}, {"toAlpha", "0.800000"}}},
    {Rotate,
     {{L"StPosEdt", L"-30"}, {L"EndPosEdt", L"45.5"}, {L"CenterPosXEdt", L"12"}, {L"CenterPosYEdt", L"34"}},
     {},
     {{"fromDegrees", "-30"}, {"toDegrees", "45.5"}, {"pivotX", "12"}, {"pivotY", "34"}}},
    {Scale,
     {{L"StPosXEdt", L"0.5"}, {L"StPosYEdt", L"0.25"}, {L"EndPosXEdt", L"2"}, {L"EndPosYEdt", L"3.5"}},
     {},
     {{"fromX", "0.5"}, {"fromY", "0.25"}, {"toX", "2"}, {"toY", "3.5"}, {"pivotX", "50"}, {"pivotY", "50"}}},
    {Translate,
     {{L"StPosXEdt", L"-120"}, {L"StPosYEdt", L"0"}, {L"EndPosXEdt", L"64"}, {L"EndPosYEdt", L"8"}},
     {},
     {{"fromX", "-120"}, {"fromY", "0"}, {"toX", "64"}, {"toY", "8"}}},
};

class TypedPageTest : public PendantTransformPageTest {
protected:
    // The inputs of the case typed in, the duration 1500.
    void typeCase(CPendantTransformPage* page, const Typed& c) {
        for (const auto& [suffix, text] : c.inputs)
            typeInto(control(page, suffix), text);
        // The fade page takes its values from sliders, not inputs, so they are set directly.
        if (c.kind == Fade)
            for (int i = 0; i < 2; ++i)
                dynamic_cast<CProgressUI*>(control(page, i == 0 ? L"StSlider" : L"EndSlider"))->SetValue(c.sliders[i]);
        // Differs from the default of 3000, so a duration that was not read from the input would
        // be noticed.
        typeInto(control(page, L"ContinueEdt"), L"1500");
    }
    // The timing of an untouched page with the duration replaced by the one typeCase enters.
    static StringMap expected(const Typed& c, const char* type) {
        StringMap map = withTiming(c.values, type);
        map["duration"] = "1500";
        return map;
    }
};

// Typed, collected, stored on a still pendant through the accessor and read back from the file:
// the stored animation is the map, and a page opened on it shows and collects the same.
TEST_F(TypedPageTest, TypedValuesSurviveTheLayoutFileAndComeBackOnAPage) {
    std::string body;
    // One still pendant for each row of kTyped, so that d serves as the display index and as the
    // row number.
    for (int i = 0; i < 4; ++i)
        body += "<image name=\"still" + std::to_string(i) +
                "\" src=\"still.png\" x=\"10\" y=\"20\" w=\"100\" h=\"100\"/>\n";
    ASSERT_NE(openLayout(kVersionVexo80, body), nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/still.png", "still");
    openHost();
    AmazingLayoutAccess access;
    std::vector<StringMap> typed;
    for (int d = 0; d < 4; ++d) {
        const Typed& c = kTyped[d];
        CPendantTransformPage* page = addPage(c.kind, d + 1);
        typeCase(page, c);
        typed.push_back(page->collectAnimationAttributes());
        EXPECT_EQ(typed.back(), expected(c, PendantEffectTypeOf(page->sheet().effect).typeName)) << kindName(c.kind);
        EXPECT_EQ(access.addPendantAnimation(d, typed.back()), 0);
        // The interval and delay are stored apart from the animation. They get the values of the
        // edit info, which the collected map also holds, so that the map read back can equal it.
        access.setPendantAnimationSet(d, {{"interval", "200"}, {"delay", "100"}});
    }
    // The changes must be committed before the theme is deleted; opening it again makes the checks
    // below see what reached the file and not what was in memory.
    access.commit();
    delete g_currentTheme;
    // Ownership passes to the raw global pointer, hence the release.
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);
    for (int d = 0; d < 4; ++d) {
        const Typed& c = kTyped[d];
        StringMap stored;
        std::uint32_t bit = 0;
        access.getPendantAnimation(d, 0, stored, bit);
        EXPECT_EQ(stored, typed[static_cast<std::size_t>(d)]) << kindName(c.kind);
        // The indices 11 to 14 stay clear of 1 to 4, whose pages are still in the window.
        CPendantTransformPage* page = addPage(c.kind, d + 11, &stored);
        for (const auto& [suffix, text] : c.inputs)
            EXPECT_EQ(textOf(page, suffix), text) << kindName(c.kind);
        if (c.kind == Fade) {
            // The way back from the stored opacity: (1 - 0.25) * 100 = 75 and (1 - 0.8) * 100 =
            // 20.
            EXPECT_EQ(sliderValue(control(page, L"StSlider")), 75);
            EXPECT_EQ(sliderValue(control(page, L"EndSlider")), 20);
            EXPECT_EQ(textOf(page, L"StPosMsLab"), L"75%");
        }
        EXPECT_EQ(textOf(page, L"ContinueEdt"), L"1500");
        EXPECT_EQ(page->collectAnimationAttributes(), typed[static_cast<std::size_t>(d)]) << kindName(c.kind);
    }
}

// A rotate angle with a decimal point keeps it when the save builds the preview item right before
// collecting: the integer reading would turn 45.5 into "0" and save the angle as 0.
TEST_F(TypedPageTest, DecimalRotateAnglesKeepTheirFractionThroughThePreviewItem) {
    openHost();
    CPendantTransformPage* page = addPage(Rotate);
    typeCase(page, kTyped[1]);
    // Built before the collecting on purpose, as in a save; the other order would not show a
    // fraction lost while building.
    CDrawPendant* item = page->buildPreviewItem();
    ASSERT_NE(item, nullptr);
    float from = 0;
    float to = 0;
    item->getTransformValues5to6(from, to);
    EXPECT_FLOAT_EQ(from, -30);
    EXPECT_FLOAT_EQ(to, 45.5f);
    // The input itself is checked because collecting reads the angle from it.
    EXPECT_EQ(textOf(page, L"EndPosEdt"), L"45.5");
    EXPECT_EQ(page->collectAnimationAttributes().at("toDegrees"), "45.5");
}

TEST_F(TypedPageTest, PreviewItemsCarryThePicturesValuesAndTiming) {
    openHost();
    struct Case {
        TransformKind kind;
        // The item's eight transform values in the order of its getters: 1 to 4, 5 to 6, 7 to 8.
        float values[8];
    };
    // Scale and translate use the first four for the start and end pairs, fade and rotate use 5
    // and 6 for from and to, and rotate and scale keep the pivot in 7 and 8. Unused places are 0,
    // except that a fade item carries 400 and 500 in the last two.
    const Case cases[] = {
        {Fade, {0, 0, 0, 0, 0.25f, 0.8f, 400, 500}},
        {Rotate, {0, 0, 0, 0, -30, 45.5f, 12, 34}},
        {Scale, {0.5f, 0.25f, 2, 3.5f, 0, 0, 50, 50}},
        {Translate, {-120, 0, 64, 8, 0, 0, 0, 0}},
    };
    // The index picks a row here and in kTyped, so both tables must keep the same order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CPendantTransformPage* page = addPage(c.kind, static_cast<int>(i) + 1);
        typeCase(page, kTyped[i]);
        CDrawPendant* item = page->buildPreviewItem();
        ASSERT_NE(item, nullptr) << kindName(c.kind);
        EXPECT_EQ(item->getAnimationType(), page->sheet().effect);
        EXPECT_EQ(item->getImagePath(), info.picturePath);
        float v[8];
        item->getTransformValues1to4(v[0], v[1], v[2], v[3]);
        item->getTransformValues5to6(v[4], v[5]);
        item->getTransformValues7to8(v[6], v[7]);
        for (int n = 0; n < 8; ++n)
            EXPECT_FLOAT_EQ(v[n], c.values[n]) << kindName(c.kind) << " value " << n + 1;
        int timing[4];
        item->getAllTiming(timing[0], timing[1], timing[2], timing[3]);
        // Duration, interval, delay and the number of the interpolator, which is 7 for the linear
        // one set by the fixture.
        EXPECT_EQ(std::vector<int>(timing, timing + 4), (std::vector<int>{1500, 200, 100, 7})) << kindName(c.kind);
        // The geometry comes from the edit info, where the fixture sets all four numbers to 100.
        int x, y, w, h;
        item->getGeometry(x, y, w, h);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{100, 100, 100, 100})) << kindName(c.kind);
    }
}

TEST_F(PendantTransformPageTest, TheScalePivotIsHalfThePendantSizeOfTheEditPageOrOfThePicture) {
    openHost();
    CPendantTransformPage* page = addPage(Scale);
    typeInto(pm().FindControl(L"Pendantpositionw"), L"300");
    EXPECT_EQ(page->collectAnimationAttributes().at("pivotX"), "50") << "one side alone: the picture's half";
    // With both sides given, their halves replace those of the picture: 300 / 2 = 150 and 121 / 2
    // = 60, the odd half dropped.
    typeInto(pm().FindControl(L"Pendantpositionh"), L"121");
    const StringMap& map = page->collectAnimationAttributes();
    EXPECT_EQ(map.at("pivotX"), "150");
    EXPECT_EQ(map.at("pivotY"), "60");
    float x = 0;
    float y = 0;
    // The preview item must turn about the same pivot as the saved animation.
    page->buildPreviewItem()->getTransformValues7to8(x, y);
    EXPECT_FLOAT_EQ(x, 150);
    EXPECT_FLOAT_EQ(y, 60);
}

TEST_F(PendantTransformPageTest, AStoredAlphaOfAQuarterPutsTheStartSliderAt75) {
    openHost();
    // Leaves out the interval, delay and interpolator. An alpha of 1 is fully opaque and puts the
    // end slider at 0.
    const StringMap stored{{"type", "alpha"}, {"fromAlpha", "0.25"}, {"toAlpha", "1"}, {"duration", "800"}};
    CPendantTransformPage* page = addPage(Fade, 1, &stored);
    EXPECT_EQ(sliderValue(control(page, L"StSlider")), 75);
    EXPECT_EQ(textOf(page, L"StPosMsLab"), L"75%");
    EXPECT_EQ(sliderValue(control(page, L"EndSlider")), 0);
    EXPECT_EQ(textOf(page, L"ContinueEdt"), L"800");
}

TEST_F(PendantTransformPageTest, LettersInTheDurationBecomeZeroWhenThePreviewIsBuilt) {
    openHost();
    CPendantTransformPage* page = addPage(Translate);
    // The leading digits do not count: a text with a letter in it is read as 0, not as 12.
    typeInto(control(page, L"ContinueEdt"), L"12s");
    CDrawPendant* item = page->buildPreviewItem();
    ASSERT_NE(item, nullptr);
    int timing[4];
    item->getAllTiming(timing[0], timing[1], timing[2], timing[3]);
    EXPECT_EQ(timing[0], 0);
    // Building writes the 0 back into the input, so the collected duration agrees with what the
    // preview plays.
    EXPECT_EQ(textOf(page, L"ContinueEdt"), L"0");
    EXPECT_EQ(page->collectAnimationAttributes().at("duration"), "0");
}

TEST_F(PendantTransformPageTest, OneInterpolatorChosenOnAPageShowsOnEveryPageAndEachCollectWritesIt) {
    openHost();
    std::vector<CPendantTransformPage*> pages;
    for (TransformKind kind : kKinds)
        pages.push_back(addPage(kind, static_cast<int>(pages.size()) + 1));
    // Item 4 of the list is "bounce". It is chosen on the rotate page alone; the other three pages
    // have to follow through the edit info and the notification.
    dynamic_cast<CComboUI*>(control(pages[1], L"AccelerateTypeCom"))->SelectItem(4);
    backend->pumpUntilIdle();
    EXPECT_EQ(info.interpolator, L"bounce");
    for (CPendantTransformPage* page : pages) {
        EXPECT_EQ(textOf(page, L"AccelerateTypeCom"), L"bounce") << PendantEffectTypeOf(page->sheet().effect).typeName;
        EXPECT_EQ(textOf(page, L"TypeExplain"), GetLanguageText(L"K_Animationtype_Bounce"));
        auto* gif = dynamic_cast<CButtonGifUI*>(control(page, L"TypeGif"));
        ASSERT_NE(gif, nullptr);
        // Each kind of page has its own set of GIFs, told apart by the prefix in its sheet.
        EXPECT_EQ(gif->gifImage(), std::wstring(L"interpolators/") + page->sheet().gifPrefix + L"bounce.gif");
        EXPECT_GT(gif->frameCount(), 1u) << "the skin holds the GIF";
        EXPECT_EQ(page->collectAnimationAttributes().at("interpolator"), "bounce");
    }
    // A name that is none of the nine leaves every combo box as it is.
    info.interpolator = L"wobble";
    // Sent by hand, because writing to the edit info alone tells the open pages nothing.
    pm().SendNotify(nullptr, kSelComBoxGifType, 0, 0, false);
    backend->pumpUntilIdle();
    for (CPendantTransformPage* page : pages)
        EXPECT_EQ(textOf(page, L"AccelerateTypeCom"), L"bounce") << PendantEffectTypeOf(page->sheet().effect).typeName;
    // A page set up after the change has no earlier choice to keep, so its combo box stays empty.
    CPendantTransformPage* later = addPage(Rotate, 9);
    EXPECT_EQ(textOf(later, L"AccelerateTypeCom"), L"");
}

// Pages opened from a preview item show its timing and values; all but the fade page select
// "linear", which then spreads to every page; the fade page keeps the edit info's interpolator.
TEST_F(PendantTransformPageTest, PagesFromAPreviewItemShowItsValuesAndLinearSpreads) {
    openHost();
    info.interpolator = L"bounce";
    // Opened without a preview item and kept open, to watch when the interpolator of the others
    // reaches it.
    CPendantTransformPage* fade = addPage(Fade, 1);
    struct Case {
        TransformKind kind;
        float values[8];
        std::vector<std::pair<const wchar_t*, const wchar_t*>> shown;
        const wchar_t* interpolator;
    };
    // Whole-number inputs cut the fraction off, so 30.7 shows as 30 and 5.7 as 5. Scale inputs
    // keep decimals and leave a bare point after a whole number, as in "2.". The end alpha 0.8f
    // leaves a transparency just under 20 percent, which is cut to 19.
    const Case cases[] = {
        {Fade, {0, 0, 0, 0, 0.25f, 0.8f, 400, 500}, {{L"StPosMsLab", L"75%"}, {L"EndPosMsLab", L"19%"}}, L"bounce"},
        {Rotate, {0, 0, 0, 0, 30.7f, -90, 12.9f, 34}, {{L"StPosEdt", L"30"}, {L"EndPosEdt", L"-90"},
                                                      {L"CenterPosXEdt", L"12"}, {L"CenterPosYEdt", L"34"}}, L"linear"},
        {Scale, {0.5f, 2, 1.25f, 3, 0, 0, 0, 0}, {{L"StPosXEdt", L"0.5"}, {L"StPosYEdt", L"2."},
                                                  {L"EndPosXEdt", L"1.25"}, {L"EndPosYEdt", L"3."}}, L"linear"},
        {Translate, {5.7f, 6, -300, 400, 0, 0, 0, 0}, {{L"StPosXEdt", L"5"}, {L"StPosYEdt", L"6"},
                                                      {L"EndPosXEdt", L"-300"}, {L"EndPosYEdt", L"400"}}, L"linear"},
    };
    std::vector<std::unique_ptr<CDrawPendant>> items;
    int index = 2;
    for (const Case& c : cases) {
        // The item starts as a still one without a size; the kind of page comes from addPage, not
        // from the item.
        auto item = std::make_unique<CDrawPendant>(PendantEffect::Still, 0, 0, 0, 0);
        item->setTransformValues1to4(c.values[0], c.values[1], c.values[2], c.values[3]);
        item->setTransformValues5to6(c.values[4], c.values[5]);
        item->setTransformValues7to8(c.values[6], c.values[7]);
        // Differs from the fixture's 200 and 100 and from the default of 3000, so the texts below
        // can only come from the item.
        item->setAllTiming(2000, 50, 60, 4);
        item->setImagePath(info.picturePath);
        CPendantTransformPage* page = addPage(c.kind, index++, nullptr, item.get());
        // The page goes on using the item, as the end of the test shows, so the vector keeps it
        // alive. Moving the pointer leaves the item at its address.
        items.push_back(std::move(item));
        for (const auto& [suffix, text] : c.shown)
            EXPECT_EQ(textOf(page, suffix), text) << kindName(c.kind) << " " << sys::wideToUtf8(suffix);
        EXPECT_EQ(textOf(page, L"ContinueEdt"), L"2000");
        EXPECT_EQ(textOf(page, L"IntervalEdt"), L"50");
        EXPECT_EQ(textOf(page, L"ShowDelayEdt"), L"60");
        EXPECT_EQ(textOf(page, L"AccelerateTypeCom"), c.interpolator) << kindName(c.kind);
        // The fade case runs first, so up to here no page has selected "linear" and the first page
        // still shows "bounce".
        if (c.kind == Fade) {
            EXPECT_EQ(textOf(fade, L"AccelerateTypeCom"), L"bounce");
        }
    }
    EXPECT_EQ(info.interpolator, L"linear");
    EXPECT_EQ(textOf(fade, L"AccelerateTypeCom"), L"linear");
    // The picture's own size becomes the pendant's.
    info.w = info.h = 0;
    // Position 4 in the row is the translate page: the first fade page stands at 0 and the four
    // cases at 1 to 4.
    CPendantTransformPage* last = static_cast<CPendantTransformPage*>(
        static_cast<CContainerUI*>(pm().FindControl(L"pages"))->GetItemAt(4));
    CDrawPendant* built = last->buildPreviewItem();
    // A page opened from an item fills that item again and makes no new one.
    ASSERT_EQ(built, items.back().get());
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{100, 100}));
}

TEST_F(PendantTransformPageTest, WidthsAreCappedBelow1280AndScaledAbove1024) {
    struct Case {
        int screen;
        int row;
        int duration;
        int centre;
        int root;
    };
    // The caps are made for 1024 and grow with the screen, fractions dropped: at 1100 the row is
    // 300 * 1100 / 1024 = 322 and the duration 120 * 1100 / 1024 = 128. Narrower screens keep the
    // base values, and -1 stands for no cap.
    const Case cases[] = {{1280, -1, -1, -1, -1}, {1100, 322, 128, 53, 558}, {1024, 300, 120, 50, 520},
                          {800, 300, 120, 50, 520}};
    openHost();
    int index = 1;
    for (const Case& c : cases) {
        // Set before the pages are added, since they take their caps while setting themselves up;
        // hence new pages for each case.
        backend->setFullScreenClientSize(SIZE{c.screen, 700});
        CPendantTransformPage* rotate = addPage(Rotate, index++);
        CPendantTransformPage* translate = addPage(Translate, index++);
        // The maximum width of a fresh control is the measure for one that was left without a cap.
        const int untouched = CControlUI().GetMaxWidth();
        const auto expect = [&](int expected) { return expected < 0 ? untouched : expected; };
        EXPECT_EQ(rotate->findControl(L"Hor_Continu_1")->GetMaxWidth(), expect(c.row)) << c.screen;
        // This row's cap is two thirds of the other's: 200 * 322 / 300 = 214 at 1100.
        EXPECT_EQ(rotate->findControl(L"Hor_Res_1")->GetMaxWidth(), expect(c.row < 0 ? -1 : 200 * c.row / 300))
            << c.screen;
        EXPECT_EQ(control(rotate, L"ContinueEdt")->GetMaxWidth(), expect(c.duration)) << c.screen;
        EXPECT_EQ(control(rotate, L"CenterPosXEdt")->GetMaxWidth(), expect(c.centre)) << c.screen;
        EXPECT_EQ(translate->findControl(L"ver_unlock_translate")->GetMaxWidth(), expect(c.root)) << c.screen;
    }
}

TEST_F(PendantTransformPageTest, TwoRotatePagesInOneWindowKeepTheirOwnValues) {
    openHost();
    CPendantTransformPage* first = addPage(Rotate, 1);
    CPendantTransformPage* second = addPage(Rotate, 2);
    typeInto(control(first, L"StPosEdt"), L"11");
    typeInto(control(second, L"StPosEdt"), L"22");
    // Typing writes the interval to the shared edit info at once, but the first page's input keeps
    // its 200 and that page goes on collecting it.
    typeInto(control(second, L"IntervalEdt"), L"900");
    EXPECT_EQ(first->collectAnimationAttributes().at("fromDegrees"), "11");
    EXPECT_EQ(second->collectAnimationAttributes().at("fromDegrees"), "22");
    EXPECT_EQ(second->collectAnimationAttributes().at("interval"), "900");
    EXPECT_EQ(first->collectAnimationAttributes().at("interval"), "200");
    EXPECT_EQ(info.interval, L"900") << "the interval belongs to the pendant";
}

TEST_F(PendantTransformPageTest, TheQuestionBoxShowsTheExplanationExactlyWhileChecked) {
    openHost();
    CPendantTransformPage* page = addPage(Scale);
    CControlUI* panel = control(page, L"TypeLayout");
    auto* box = dynamic_cast<COptionUI*>(control(page, L"AccelerateTypeQBtn"));
    ASSERT_NE(box, nullptr);
    // One click for each value: the box starts unchecked, and the third click shows that the panel
    // opens again after closing.
    for (bool checked : {true, false, true}) {
        click(box);
        EXPECT_EQ(box->IsSelected(), checked);
        EXPECT_EQ(panel->IsVisible(), checked);
    }
}

// The help text of the button's own name, its "<n>" tags as line breaks; an empty text shows
// no dialog at all.
TEST_F(PendantTransformPageTest, HelpButtonsExplainTheirInput) {
    const std::string chinese = "skin/ZRThemeDesign/Chinese.ini";
    std::string texts = TempDir::read(programFolder() + chinese);
    // The line break in front makes the search match the key only at the start of a line.
    const std::string key = "\nResEditUnlockChangeRotateCenterPosMsBtn=";
    const std::size_t at = texts.find(key);
    ASSERT_NE(at, std::string::npos);
    // Removes the value but keeps the key and the line end. The search for the end starts at at +
    // 1, because at itself is the line break before the key.
    texts.erase(at + key.size(), texts.find('\n', at + 1) - at - key.size());
    writeProgramFile(chinese, texts);
    // Loaded after the file is rewritten, so the table holds the emptied text.
    useLanguage(0);
    openHost();
    CPendantTransformPage* page = addPage(Rotate);
    std::wstring shown;
    int height = 0;
    // Registered before the click, because the dialog is modal and the click returns only once it
    // has closed.
    backend->expectModal([&](HWND dialog) {
        // The window object is found through the pointer kept in the window's user data; the cast
        // then proves it is the explanation dialog.
        auto* rule = dynamic_cast<CRuleExplainDlg*>(
            reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(dialog, win::GWLP_USERDATA)));
        ASSERT_NE(rule, nullptr);
        shown = rule->textArea()->GetText().str();
        RECT rc;
        win::GetWindowRect(dialog, &rc);
        height = rc.bottom - rc.top;
        // Without this the modal dialog would stay open and the test would hang in the click.
        rule->Close(2);
    });
    click(page->findControl(L"ResEditUnlockChangeRotateStPosMsBtn"));
    std::wstring expected = GetLanguageText(L"ResEditUnlockChangeRotateStPosMsBtn");
    ASSERT_NE(expected.find(L"<n>"), std::wstring::npos);
    // Replaces the first tag only, so the text used here must hold just one.
    expected.replace(expected.find(L"<n>"), 3, L"\r\n");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(height, 100);
    ASSERT_EQ(GetLanguageText(L"ResEditUnlockChangeRotateCenterPosMsBtn"), L"");
    // No action is registered for this click, as no dialog is to open.
    click(page->findControl(L"ResEditUnlockChangeRotateCenterPosMsBtn"));
    EXPECT_EQ(backend->pendingModalActions(), 0u);
}

TEST_F(PendantTransformPageTest, ALanguageChangeRelabelsThePageAndItsExplanation) {
    openHost();
    CPendantTransformPage* page = addPage(Translate);
    EXPECT_EQ(page->findControl(L"ResEditUnlockChangeTranslateStLab")->GetText().str(),
              GetLanguageText(L"kTransformation_lock_pendant_move_start_coordinate"));
    useLanguage(1);
    // Sent after the new table is loaded, so that the pages fetch their texts from it.
    pm().SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0, false);
    EXPECT_EQ(page->findControl(L"ResEditUnlockChangeTranslateStLab")->GetText().str(), L"Start offset (x, y)");
    // The fixture's interpolator is linear, so this is the explanation the page must show in the
    // new language.
    EXPECT_EQ(textOf(page, L"TypeExplain"), L"Moves at one steady speed.");
}

class PictureReplaceTest : public PendantTransformPageTest {
protected:
    // Replaces the picture of the page's cell through its replace button and the open dialog.
    void replaceWith(CPendantTransformPage* page, const std::string& file) {
        CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), 0);
        ASSERT_NE(cell, nullptr);
        // The answer has to wait before the clicks, since the file dialog opens during the second
        // one.
        backend->answerOpenFile({sys::utf8ToWide(file)});
        // The first click goes to the cell itself, the second to its replace button.
        click(cell);
        click(cell->replaceButton());
        backend->pumpUntilIdle();
    }
};

TEST_F(PictureReplaceTest, ANumberPictureIsRefusedAndAnAcceptedOneShowsOnEveryPage) {
    openHost();
    CPendantTransformPage* rotate = addPage(Rotate, 1);
    CPendantTransformPage* fade = addPage(Fade, 2);
    const std::wstring before = info.picturePath;
    ShownMessageBox box;
    // Must be in place before the replacement, which stays in the message box until it is
    // confirmed.
    backend->expectModal([&](HWND hwnd) {
        readMessageBox(hwnd, box);
        pressMessageBoxOk(*backend, hwnd);
    });
    // 60 x 40 differs from the fixture's 100 x 100, so a changed size is visible. The same bitmap
    // is used for both files, so only the file name can be what gets the first one refused.
    auto wide = makeBitmap(60, 40, [](int, int) { return 0xFF00FF00u; });
    replaceWith(rotate, writeProgramFile("designer/number_3.png", encodedBytes(*wide, L"image/png")));
    EXPECT_EQ(box.text, GetLanguageText(L"kWarn_without_music_number"));
    // A refusal leaves both the edit info and the cell on the old picture.
    EXPECT_EQ(info.picturePath, before);
    EXPECT_EQ(rotate->pictureGrid()->items()[0].filePath, before);

    const std::string star = writeProgramFile("designer/star.png", encodedBytes(*wide, L"image/png"));
    replaceWith(rotate, star);
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(star));
    // The pendant takes over the size of the new picture.
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{60, 40}));
    EXPECT_EQ(rotate->pictureGrid()->items()[0].filePath, info.picturePath);
    EXPECT_EQ(rotate->pictureGrid()->items()[0].displayName, info.picturePath);
    // The fade page did nothing itself; its cell follows the shared picture path.
    EXPECT_EQ(fade->pictureGrid()->items()[0].filePath, info.picturePath);
    // One notification for two attempts: the refused picture sent none.
    EXPECT_EQ(recorder.of("Replace_ResEditChangeUnlockPendantFrame").size(), 1u);
    EXPECT_EQ(rotate->collectAnimationAttributes().at("type"), "rotate");
    EXPECT_EQ(rotate->buildPreviewItem()->getImagePath(), info.picturePath);
}

}  // namespace
}  // namespace zth::test
