// The amazing layout accessor over layouts the test writes into template themes: what it reads
// of pendants and the clock, and what its writes leave in the layout file once committed.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockscreen/shared/lockScreenFixture.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

// The still pendant has no animation, so its type bits come out as 1 with a count of 0. It stands
// first in the layout, so display index 0 means this pendant in the tests below.
const std::string kStill = R"(<image name="still" src="still.png" x="10" y="20" w="100" h="200"/>)"
                           "\n";
// Two animations share one set: scale gives type bit 2 and rotate bit 16, so the summary reports
// 18 and a count of 2. The y expression takes 240 off a screen height of 1920, which the accessor
// answers as 1680.
const std::string kSpin = R"(<image name="spin" src="spin.png" x="30" y="system.screen_height-240" w="50" h="60">)"
                          R"(<animationset interval="0" delay="0"><animation type="scale" fromX="1" toX="2"/>)"
                          R"(<animation type="rotate" fromDegrees="0" toDegrees="90"/></animationset></image>)"
                          "\n";
// This image has neither a name nor a src of its own, so its summary falls back to an empty name
// and the first frame's picture. Only the first frame carries a duration. Its three frames count
// as one animation.
const std::string kFrames = R"(<image x="1" y="2" w="3" h="4"><frameAnimation repeat="1"><frame src="f1.png" )"
                            R"(duration="100"/><frame src="f2.png"/><frame src="f3.png"/></frameAnimation></image>)"
                            "\n";
// The text repeats the y expression of the spinning pendant, and its centre alignment is read back
// as the number 1.
const std::string kDateText = R"(<text src="system.date" x="100" y="system.screen_height-240" w="300" h="50" )"
                              R"(size="36" align="center" color="#ff112233"/>)"
                              "\n";

class AmazingLayoutAccessTest : public LockScreenTest {
protected:
    // The three pendants, a text and the clock, with their pictures in the theme.
    void openPendants(int version = kVersionVexo80) {
        // ASSERT_NE returns from this helper only, not from the test that called it, so after a
        // failed open the test goes on and fails again further down.
        ASSERT_NE(openLayout(version, kStill + kSpin + kFrames + kDateText + clockXml()), nullptr);
        for (const char* name : {"still.png", "spin.png", "f1.png", "f2.png", "f3.png", "colon.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, name);
    }

    // The open theme read again from its files.
    void reopen() {
        // The global owns the theme through a raw pointer, so the old one is deleted here and the
        // new one released from its smart pointer. Whatever was changed in memory but not
        // committed is lost with the old theme, which is why a value read after this call must
        // have come from the layout file.
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open("t", true, "").release();
        ASSERT_NE(g_currentTheme, nullptr);
    }

    // The accessor answers picture paths relative to the program folder with a leading "./", while
    // the layout itself holds the bare file name.
    std::string pictureInTheme(const std::string& name) const {
        return "./res/t/unlock/drawable-hdpi/" + name;
    }

    // Only the summary is handed back. An index without a pendant gives an empty map, and the
    // at("name") of the callers then throws and fails the test.
    StringMap summaryAt(int d) {
        StringMap summary;
        StringMap attrs;
        uint32_t bits = 0;
        int32_t count = 0;
        access.getPendantSummaryAt(d, summary, attrs, bits, count);
        return summary;
    }

    // One accessor serves a whole test, also across reopen(): it works on whichever theme
    // g_currentTheme points to at the time of the call, so it needs no renewal when the theme is
    // replaced.
    AmazingLayoutAccess access;
};

TEST_F(AmazingLayoutAccessTest, SummariesOfAStillAnAnimatedAndAFramedPendant) {
    openPendants();
    // Kinds 0 and 4 are outside the selectable range: they answer 0 and leave the stored kind
    // alone. Kind 1 is stored and answers the number of pendants, here 3.
    EXPECT_EQ(access.selectLayer(0), 0);
    EXPECT_EQ(access.selectLayer(4), 0);
    EXPECT_EQ(access.listKind(), 0) << "no kind stored";
    EXPECT_EQ(access.selectLayer(1), 3);
    EXPECT_EQ(access.listKind(), 1);

    struct Case {
        int d;
        const char* name;
        const char* firstPicture;
        uint32_t bits;
        int count;
        const char* y;
    };
    // The bits are sums of animation types: 18 is scale 2 plus rotate 16, and 32 is a frame
    // animation. A pendant with none of them gets 1 for a still picture. The y of the second case
    // is the computed 1920 - 240, not the expression in the file.
    const Case cases[] = {{0, "still", "still.png", 1, 0, "20"}, {1, "spin", "spin.png", 18, 2, "1680"},
                          {2, "", "f1.png", 32, 1, "2"}};
    for (const Case& c : cases) {
        StringMap summary;
        StringMap attrs;
        uint32_t bits = 0;
        // Starting at -1 shows that the count of 0 for the still pendant is really written by the
        // call.
        int32_t count = -1;
        ASSERT_TRUE(access.getPendantSummaryAt(c.d, summary, attrs, bits, count)) << c.d;
        EXPECT_EQ(summary.at("name"), c.name);
        EXPECT_EQ(summary.at("src"), pictureInTheme(c.firstPicture));
        EXPECT_EQ(bits, c.bits) << c.d;
        EXPECT_EQ(count, c.count) << c.d;
        EXPECT_EQ(attrs.at("y"), c.y) << c.d;
        EXPECT_EQ(access.getPendantAnimationCount(c.d), c.count);
    }

    // The outputs start with leftovers, because a summary that fails must clear both maps and the
    // bits rather than leave the values of the pendant read before.
    StringMap summary{{"stale", "1"}};
    StringMap attrs{{"stale", "1"}};
    uint32_t bits = 7;
    int32_t count = 0;
    // With three pendants the valid indexes are 0 to 2, so 3 is the first one past the end and -1
    // the first one below.
    for (int outside : {3, -1}) {
        EXPECT_FALSE(access.getPendantSummaryAt(outside, summary, attrs, bits, count));
        EXPECT_TRUE(summary.empty());
        EXPECT_TRUE(attrs.empty());
        EXPECT_EQ(bits, 0u);
    }
}

TEST_F(AmazingLayoutAccessTest, AnimationsAndFramesComeWithTheirModelBits) {
    openPendants();
    struct Case {
        int d;
        int n;
        uint32_t type;
        const char* key;
        const char* value;
    };
    // The second number picks an animation within the pendant: pendant 1 has scale at 0 and rotate
    // at 1. The frame animation of pendant 2 is addressed the same way, at 0.
    const Case cases[] = {{1, 0, 2, "type", "scale"}, {1, 1, 16, "toDegrees", "90"}, {2, 0, 32, "repeat", "1"}};
    for (const Case& c : cases) {
        StringMap animation;
        uint32_t type = 99;
        access.getPendantAnimation(c.d, c.n, animation, type);
        EXPECT_EQ(type, c.type) << c.d << "/" << c.n;
        // The subscript gives an empty string for a missing key, so the expectation reports a
        // mismatch where at() would throw.
        EXPECT_EQ(animation[c.key], c.value) << c.d << "/" << c.n;
    }
    StringMap untouched{{"kept", "1"}};
    uint32_t type = 99;
    // A pendant that exists but has no such animation sets the type to 0 and leaves the map as it
    // was. Without a theme the type is left alone too, as the test further down shows.
    access.getPendantAnimation(0, 0, untouched, type);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(untouched, (StringMap{{"kept", "1"}}));

    EXPECT_EQ(access.getPendantFrameCount(2), 3);
    StringMap frame;
    access.getPendantFrame(2, 0, frame);
    EXPECT_EQ(frame.at("src"), pictureInTheme("f1.png"));
    EXPECT_EQ(frame.at("duration"), "100");
    StringMap set;
    access.getPendantAnimationSet(1, set);
    // The whole map is compared, so attributes of the animations inside the set must not leak into
    // those of the set.
    EXPECT_EQ(set, (StringMap{{"delay", "0"}, {"interval", "0"}}));
}

TEST_F(AmazingLayoutAccessTest, WritesReachTheFileOnceCommitted) {
    openPendants();
    const std::string star = designerPicture("star.png");
    // The answer is the display index of the new pendant: three exist at 0 to 2, so it becomes 3.
    EXPECT_EQ(access.addPendant({{"src", star}, {"name", "new"}, {"x", "5"}, {"y", "1700"}}), 3);
    EXPECT_EQ(layoutText().find("\"new\""), std::string::npos) << "not written before the commit";
    access.commit();
    reopen();
    EXPECT_EQ(access.selectLayer(1), 4);
    EXPECT_EQ(summaryAt(3).at("name"), "new");

    // These five edits are gathered in memory and written by one commit. Pendant 3 is replaced and
    // pendant 0 gets the rest: a new x, an alpha animation and a frame animation with one frame.
    EXPECT_TRUE(access.replacePendant(3, {{"src", star}, {"name", "replaced"}}));
    EXPECT_TRUE(access.setPendantAttributes(0, {{"x", "77"}}));
    EXPECT_EQ(access.addPendantAnimation(0, {{"type", "alpha"}, {"fromAlpha", "0"}}), 0);
    EXPECT_EQ(access.setPendantFrameAnimation(0, {{"repeat", "2"}}), 0);
    EXPECT_EQ(access.addPendantFrame(0, {{"src", star}}), 0);
    access.commit();
    reopen();
    EXPECT_EQ(summaryAt(3).at("name"), "replaced");
    StringMap summary;
    StringMap attrs;
    uint32_t bits = 0;
    int32_t count = 0;
    ASSERT_TRUE(access.getPendantSummaryAt(0, summary, attrs, bits, count));
    EXPECT_EQ(attrs.at("x"), "77");
    // Alpha is 8 and the frame animation 32, together 40. The bit 1 that this pendant had as a
    // still picture is gone, and the count of 2 takes the frame animation as one, whatever its
    // number of frames.
    EXPECT_EQ(bits, 8u | 32u) << "an animated pendant is no still picture";
    EXPECT_EQ(count, 2);

    // No commit stands between the move and the reopen, so the move has to write the file by
    // itself. The deletes below do the same.
    access.movePendantLayer(0, 1);
    reopen();
    EXPECT_EQ(summaryAt(0).at("name"), "spin");
    EXPECT_EQ(summaryAt(1).at("name"), "still");

    // The second argument is the list kind. Only kind 1 means the pendants here, so these two
    // calls must leave all four in the file.
    access.deletePendant(0, 0);
    access.deletePendant(0, 4);
    reopen();
    EXPECT_EQ(access.selectLayer(1), 4) << "kinds 0 and 4 delete nothing";
    access.deletePendant(0, 1);
    reopen();
    EXPECT_EQ(access.selectLayer(1), 3);
    // The order before the delete was spin, still, the framed one and the replaced one. With index
    // 0 removed the others move up, which puts the still pendant first.
    EXPECT_EQ(summaryAt(0).at("name"), "still");
}

// The model's refusal reaches the caller; a pendant that is not there takes no attributes.
TEST_F(AmazingLayoutAccessTest, RefusedAttributesAnswerFalse) {
    openPendants();
    EXPECT_FALSE(access.setPendantAttributes(9, {{"x", "1"}}));
    EXPECT_FALSE(access.replacePendant(9, {{"name", "x"}}));
}

// The names alone come by display index, as the summaries name the pendants, and follow an
// exchange of two pendants; a pendant without a name gives an empty one.
TEST_F(AmazingLayoutAccessTest, PendantNamesComeByDisplayIndex) {
    openPendants();
    EXPECT_EQ(access.pendantNames(), (std::vector<std::string>{"still", "spin", ""}));
    for (int d = 0; d < access.pendantCount(); ++d)
        EXPECT_EQ(access.pendantNames()[static_cast<std::size_t>(d)], summaryAt(d).at("name")) << d;
    // The two pendants change places and the one between them stays: still, spin, unnamed becomes
    // unnamed, spin, still. Taking the first out and inserting it at the end would have given
    // spin, unnamed, still.
    ASSERT_EQ(access.movePendantLayer(0, 2), 0);
    EXPECT_EQ(access.pendantNames(), (std::vector<std::string>{"", "spin", "still"}));
}

// A delete or exchange the model refuses answers its code and commits nothing; a done one
// answers 0.
TEST_F(AmazingLayoutAccessTest, DeleteAndExchangeAnswerTheModelsCode) {
    openPendants();
    const std::string before = layoutText();
    // Index 9 fails for want of such a pendant, while kind 4 in the third call fails although
    // pendant 0 exists. All three refusals come before the file is compared, so one comparison
    // covers them.
    EXPECT_LT(access.deletePendant(9, 1), 0);
    EXPECT_LT(access.movePendantLayer(0, 9), 0);
    EXPECT_EQ(access.deletePendant(0, 4), kResultNotDone);
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(access.movePendantLayer(0, 1), 0);
    EXPECT_EQ(access.deletePendant(0, 1), 0);
    EXPECT_NE(layoutText(), before);
}

TEST_F(AmazingLayoutAccessTest, ClockShowsTensAsZeroUnitsAsEightAndItsColon) {
    openPendants(kVersionVexo91);
    struct Case {
        uint32_t bit;
        const char* picture;
    };
    // Each clock part is asked for by its own bit. Tens of hours and minutes show 0, units show 8,
    // so the preview reads 08:08.
    const Case cases[] = {{kClockHour1, "number_0.png"}, {kClockHour2, "number_8.png"}, {kClockMinute1, "number_0.png"},
                          {kClockMinute2, "number_8.png"}, {kClockColon, "colon.png"}};
    for (const Case& c : cases) {
        int x = -1, y = -1, w = -1, h = -1;
        std::wstring src;
        access.getClockImageFiles(c.bit, x, y, w, h, src);
        EXPECT_EQ(src, Utf8ToWstring(pictureInTheme(c.picture))) << c.bit;
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({10, 20, 100, 200})) << c.bit;
    }
}

// Pictures are taken by number: a clock whose colon is no picture of the theme's folder shows no
// digit in the colon's place (it showed the 9) and still an 8 in the units (it showed the 7).
TEST_F(AmazingLayoutAccessTest, ClockWithoutColonPictureShowsNoDigitForIt) {
    ASSERT_NE(openLayout(kVersionVexo80, imageXml(digitSrc("hour1")) + imageXml(digitSrc("hour2")) +
                                             imageXml("dots/colon.png") + imageXml(digitSrc("min1")) +
                                             imageXml(digitSrc("min2"))),
              nullptr);
    // The ten entries are the digits alone; the colon would be an eleventh. With that entry
    // absent, a picture chosen by its place in the list could slip by one, which the two reads
    // below rule out.
    ASSERT_EQ(g_currentTheme->amazing()->clockImageFiles().size(), 10u);
    std::wstring src = L"kept";
    int x = 0, y = 0, w = 0, h = 0;
    access.getClockImageFiles(kClockMinute2, x, y, w, h, src);
    EXPECT_EQ(src, Utf8ToWstring(pictureInTheme("number_8.png")));
    // The same variable still holds the 8 from the call before, so the empty result shows that a
    // missing colon clears the path instead of leaving the old one.
    access.getClockImageFiles(kClockColon, x, y, w, h, src);
    EXPECT_EQ(src, L"");
}

TEST_F(AmazingLayoutAccessTest, TextLayoutForThePreview) {
    openPendants();
    int x = -1, y = -1, w = -1, h = -1, size = -1, align = -1;
    uint32_t colour = 0;
    ReadTextPendantLayout(access, "system.date", x, y, w, h, size, align, colour);
    // The values come in the order of the variables: y is 1920 - 240 = 1680 and align 1 stands for
    // center. The colour keeps the digit order of the file, with ff as the highest byte.
    EXPECT_EQ(std::vector<int>({x, y, w, h, size, align}), std::vector<int>({100, 1680, 300, 50, 36, 1}));
    EXPECT_EQ(colour, 0xff112233u);

    x = y = w = h = size = align = -1;
    colour = 5;
    // A text that the layout does not have leaves all outputs as they were, so a caller must set
    // its defaults before the call.
    ReadTextPendantLayout(access, "system.no.such.text", x, y, w, h, size, align, colour);
    EXPECT_EQ(std::vector<int>({x, y, w, h, size, align}), std::vector<int>({-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(colour, 5u);
}

TEST_F(AmazingLayoutAccessTest, SmartIconRectangleIsFixed) {
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        openPendants(version);
        int x = 0, y = -1, w = 0, h = 0;
        uint32_t colour = 1;
        access.getSmartIconColor(x, y, w, h, colour);
        EXPECT_EQ(std::vector<int>({x, w, h}), std::vector<int>({462, 155, 38})) << version;
        // The y is checked for this layout version only; x, width and height are the same for
        // both.
        if (version == kVersionVexo80) {
            EXPECT_EQ(y, 0);
        }
    }
}

TEST_F(AmazingLayoutAccessTest, UnlockerCountsAndMode) {
    openPendants();
    int32_t count = -5;
    // The call answers two things: the unlock mode as its return value and the number of unlockers
    // of the given kind through the reference. Kind 3 leaves that number unwritten, hence the -5
    // that survives.
    EXPECT_EQ(access.getUnlockerCount(1, count), g_currentTheme->amazing()->getUnlockMode());
    EXPECT_EQ(count, g_currentTheme->amazing()->unlockerCount(1));
    count = -5;
    access.getUnlockerCount(3, count);
    EXPECT_EQ(count, -5);
}

// Without a theme every operation does nothing and says so one way: a code is kResultNotDone (no
// index is valid, no animation was added), a yes or no is false, a commit is no success, and no
// output changes.
TEST_F(AmazingLayoutAccessTest, WithoutThemeNothingHappens) {
    // The list kind belongs to the accessor, not to the theme, so it can be set without one. The
    // selectLayer(1) that follows answers 0 and must not replace the stored 2.
    access.setListKind(2);
    EXPECT_EQ(access.selectLayer(1), 0);
    EXPECT_EQ(access.listKind(), 2);
    EXPECT_EQ(access.addPendant({{"name", "a"}}), kResultNotDone);
    EXPECT_FALSE(access.replacePendant(0, {}));
    EXPECT_FALSE(access.setPendantAttributes(0, {{"x", "1"}}));
    EXPECT_EQ(access.deletePendant(0, 1), kResultNotDone);
    EXPECT_EQ(access.movePendantLayer(0, 1), kResultNotDone);
    EXPECT_EQ(access.copyPendant(0), nullptr);
    EXPECT_EQ(access.addPendantAnimation(0, {}), kResultNotDone);
    EXPECT_EQ(access.setPendantAnimationSet(0, {}), kResultNotDone);
    EXPECT_EQ(access.setPendantFrameAnimation(0, {}), kResultNotDone);
    EXPECT_EQ(access.addPendantFrame(0, {}), kResultNotDone);
    EXPECT_EQ(access.getPendantAnimationCount(0), 0);
    EXPECT_EQ(access.getPendantFrameCount(0), 0);
    EXPECT_TRUE(access.pendantNames().empty());
    const StringMap kept{{"kept", "1"}};
    // One map runs through all five reads below and is compared once at the end, so a write or a
    // clearing by one of them shows up there.
    StringMap out = kept;
    uint32_t type = 9;
    access.getPendantAnimation(0, 0, out, type);
    access.getPendantAnimationSet(0, out);
    access.getPendantFrame(0, 0, out);
    access.getTextElementAttributes("system.date", out);
    access.getClockElementAttributes(kClockHour1, out);
    EXPECT_EQ(out, kept);
    EXPECT_EQ(type, 9u);
    int32_t count = 4;
    EXPECT_EQ(access.getUnlockerCount(1, count), kResultNotDone);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(access.setUnlockMode(1), kResultNotDone);
    int x = 1, y = 2, w = 3, h = 4;
    std::wstring src = L"kept";
    uint32_t colour = 6;
    access.getClockImageFiles(kClockHour1, x, y, w, h, src);
    access.getMusicButtons(true, x, y, w, h, src);
    access.getMusicButtonImage(0, x, y, w, h, src);
    access.getSmartIconColor(x, y, w, h, colour);
    // The four calls above share these variables, so this single check fails if one of them
    // touches the rectangle.
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(src, L"kept");
    EXPECT_EQ(colour, 6u);
    EXPECT_FALSE(access.commit()) << "nothing was written";

    EXPECT_EQ(access.pendantCount(), 0);
    EXPECT_EQ(access.setPendantVisibility(0, "false"), kResultNotDone);
    EXPECT_EQ(access.clearPendantVisibility(0), kResultNotDone);
    EXPECT_EQ(access.bindPendantMove(0, true, true, "unlocker1"), kResultNotDone);
    EXPECT_TRUE(access.pendantsVisibleWhen("true").empty());
    EXPECT_TRUE(access.pendantsMovedBy("unlocker1").empty());
    EXPECT_TRUE(access.pendantsMatching({{"x", "1"}}).empty());
    EXPECT_EQ(access.getPendantAnimationType(0, 0), 0u);

    EXPECT_EQ(access.unlockMode(), kResultNotDone);
    EXPECT_EQ(access.checkUnlockerGroup(1), kResultNotDone);
    EXPECT_EQ(access.clickUnlockerCount(), 0);
    EXPECT_EQ(access.clickUnlockerFor("camera"), "");
    std::string name = "kept";
    EXPECT_EQ(access.addClickUnlocker("camera", name), kResultNotDone);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(access.setClickUnlockerArea("unlocker1", {{"x", "1"}}), kResultNotDone);
    StringMap area = kept;
    EXPECT_EQ(access.clickUnlockerArea("camera", area), kResultNotDone);
    EXPECT_EQ(access.slideEndPointArea("camera", area), kResultNotDone);
    EXPECT_EQ(area, kept);
    EXPECT_EQ(access.removeClickUnlocker("unlocker1"), kResultNotDone);
    EXPECT_EQ(access.slideUnlockerName(), "");
    EXPECT_EQ(access.setSlideStartArea({{"x", "1"}}), kResultNotDone);
    EXPECT_EQ(access.placeSlideEndPoint("camera", {{"x", "1"}}), kResultNotDone);
    EXPECT_EQ(access.removeSlideEndPoint("camera"), kResultNotDone);
    EXPECT_EQ(access.slideEndTarget(0), "");
    EXPECT_EQ(access.slideEndPointCount(), 0);

    EXPECT_TRUE(access.clockPictureFiles().empty());
    EXPECT_EQ(access.setClockPicture(0, "p.png"), kResultNotDone);
    EXPECT_EQ(access.setClockElementAttributes(kClockHour1, {{"x", "1"}}), kResultNotDone);
    EXPECT_EQ(access.setTextAttribute("system.date", "size", "9"), kResultNotDone);
    EXPECT_EQ(access.setTextAttributes("system.date", {{"size", "9"}}), kResultNotDone);
    EXPECT_TRUE(access.chargePicture(0).empty());
    EXPECT_EQ(access.setChargePicture(0, {{"x", "1"}}), kResultNotDone);
    EXPECT_EQ(access.smartIconAttribute("y"), "");
    EXPECT_EQ(access.setSmartIconAttribute("y", "1"), kResultNotDone);
    EXPECT_EQ(access.setScreenHeight(2160), kResultNotDone);

    EXPECT_FALSE(access.lockWallpaperEnabled());
    // This setter returns nothing, so the test can only show that the call passes without a theme.
    // The same holds for the change period and the removal of the last picture below.
    access.setLockWallpaperEnabled(true);
    EXPECT_EQ(access.wallpaperChangePeriod(), kResultNotDone);
    access.setWallpaperChangePeriod(10);
    std::vector<std::string> list1920{"kept"};
    std::vector<std::string> list2160;
    access.wallpaperPictures(list1920, list2160);
    EXPECT_EQ(list1920, std::vector<std::string>{"kept"});
    EXPECT_EQ(access.storeWallpaperPicture(0, "p.jpg", true), "");
    access.removeLastWallpaperPicture(true);
}

// A commit of a change refused as larger than the layout is read back with names the size the
// layout would have grown to and the bound, in both languages; the file stays as it was.
TEST_F(AmazingLayoutAccessTest, ACommitRefusedAsTooLargeNamesTheSizeItWouldHave) {
    ASSERT_NE(openLayout(kVersionVexo80, kStill), nullptr);
    // The file is now 4194303 bytes long. Turning x="10" into x="1000" adds two bytes and gives
    // 4194305, one more than the bound of 4194304.
    padLayoutToOneByteUnderTheBound();
    const std::string before = layoutText();
    for (const int language : {0, 1}) {
        useLanguage(language);
        // A refused change is read back with the layout: each language's commit makes it anew.
        ASSERT_TRUE(access.setPendantAttributes(0, {{"x", "1000"}}));
        std::wstring shown;
        // The answer to the message box must be queued before the commit, because the commit opens
        // the box and does not return until it is closed.
        backend->expectModal([this, &shown](HWND box) {
            ShownMessageBox read;
            // EXPECT rather than ASSERT matters here: an ASSERT would leave the lambda at once,
            // and the OK button below would not be pressed.
            EXPECT_TRUE(readMessageBox(box, read));
            shown = read.text;
            pressMessageBoxOk(*backend, box);
        });
        EXPECT_FALSE(access.commit());
        // An action that no box used up is dropped, so that it cannot answer a box of the next
        // round.
        backend->clearModalActions();
        const uint64_t bytes = g_currentTheme->amazing()->refusedLayoutBytes();
        EXPECT_EQ(bytes, kMaxLayoutFileBytes + 1) << "two bytes more than the file";
        // The order of the figures follows the text of the warning: first the size the layout
        // would have, then the bound.
        const std::vector<int> figures{static_cast<int>(bytes), static_cast<int>(kMaxLayoutFileBytes)};
        EXPECT_EQ(shown, FormatIntegersChecked(GetLanguageText(L"kWarn_LockLayout_TooLarge"), figures)) << language;
        EXPECT_NE(shown.find(std::to_wstring(bytes)), std::wstring::npos) << language;
        EXPECT_NE(shown.find(L"4194304"), std::wstring::npos) << language;
        // A percent sign left in the text would mean a placeholder that was not filled in.
        EXPECT_EQ(shown.find(L'%'), std::wstring::npos) << language;
    }
    EXPECT_EQ(layoutText(), before);
}

// A layout that the writer alone takes past the bound (deep chains indented, apostrophes written
// as entities) is refused once it is changed: the warning says that the layout was past the bound
// as it was opened, never "with this change", in both languages. With no change made the commit
// writes nothing and so is not refused (it used to be, which made merely opening a page warn).
TEST_F(AmazingLayoutAccessTest, ARefusalOfALayoutPastTheBoundAsOpenedSaysSo) {
    // Both elements are small enough to be read but grow when written. Each of the 800000
    // apostrophes becomes a six-byte entity, which makes 4800000 bytes against the bound of
    // 4194304.
    const std::pair<const char*, std::string> grown[] = {
        {"deep chains", chainsPrintedPastTheReadBound()},
        {"apostrophes", "<g note=\"" + std::string(800000, '\'') + "\"/>\n"},
    };
    // Commits once, expects the refusal and returns the text of the warning box. The pending
    // change must be made before the call, since an unchanged layout commits successfully and
    // opens no box.
    const auto shown = [this] {
        std::wstring text;
        backend->expectModal([this, &text](HWND box) {
            ShownMessageBox read;
            EXPECT_TRUE(readMessageBox(box, read));
            text = read.text;
            pressMessageBoxOk(*backend, box);
        });
        EXPECT_FALSE(access.commit());
        backend->clearModalActions();
        return text;
    };
    // Builds the expected warning from the size that the model noted at its last refusal, so it is
    // meaningful only after a refused commit.
    const auto expected = [] {
        const auto bytes = static_cast<int>(g_currentTheme->amazing()->refusedLayoutBytes());
        return FormatIntegersChecked(GetLanguageText(L"kWarn_LockLayout_TooLargeAsRead"),
                                     std::vector<int>{bytes, int{kMaxLayoutFileBytes}});
    };
    for (const auto& [what, elements] : grown) {
        SCOPED_TRACE(what);
        ASSERT_NE(openLayout(kVersionVexo80, kStill + elements), nullptr);
        // The file as opened has to be under the bound; otherwise the reading would already refuse
        // it and the case would not test the writer.
        ASSERT_LT(layoutText().size(), kMaxLayoutFileBytes);
        const std::string before = layoutText();
        EXPECT_TRUE(access.commit()) << "unchanged, nothing to write";
        EXPECT_EQ(layoutText(), before);
        for (const int language : {0, 1}) {
            useLanguage(language);
            // The new x is as long as the old "10", so the change itself adds no bytes and the
            // excess comes from the writer alone. The change is made again for each language
            // because a refusal reads the layout back without it.
            ASSERT_TRUE(access.setPendantAttributes(0, {{"x", "11"}}));
            // The commit runs in a statement of its own because expected() needs the size it
            // leaves behind, and the order in which the arguments of one call are evaluated is not
            // fixed.
            const std::wstring text = shown();
            EXPECT_EQ(text, expected()) << language;
            EXPECT_GT(g_currentTheme->amazing()->refusedLayoutBytes(), kMaxLayoutFileBytes);
        }
        EXPECT_EQ(layoutText(), before);
    }
}

// A layout refused on reading is never overwritten; the designer learns that nothing was saved,
// once per action however many commits the action makes.
TEST_F(AmazingLayoutAccessTest, AFailedCommitWarnsOncePerAction) {
    // The unfinished tag at the end makes the layout malformed, yet the theme still opens; only
    // the commits are refused.
    ASSERT_NE(openLayout(kVersionVexo80, kStill + "<image"), nullptr);
    const std::string before = layoutText();
    const auto boxes = [this](auto action) {
        int shown = 0;
        // Three answers are queued although at most two boxes are expected, so that one box too
        // many is counted and fails the comparison instead of staying open.
        for (int i = 0; i < 3; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                // The warning names why the file was refused.
                EXPECT_EQ(read.text, notSavedBecause(kResultXmlMalformed));
                ++shown;
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->clearModalActions();
        return shown;
    };
    EXPECT_EQ(boxes([this] {
                  LayoutEditAction action;
                  EXPECT_FALSE(access.commit());
                  // The inner action starts while the outer one is still alive, so it counts as
                  // part of it and the second failed commit stays silent. The warning is due again
                  // only once the outer action has ended.
                  LayoutEditAction nested;
                  EXPECT_FALSE(access.commit());
              }),
              1);
    EXPECT_EQ(boxes([this] {
                  LayoutEditAction action;
                  access.commit();
              }),
              1)
        << "the next action warns again";
    EXPECT_EQ(boxes([this] {
                  access.commit();
                  access.commit();
              }),
              2)
        << "outside an action every commit is its own";
    EXPECT_EQ(layoutText(), before);
}

}  // namespace
}  // namespace zth::test
