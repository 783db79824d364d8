// An existing pendant's animation read into the preview record of its kind.
#include "lockscreen/pendants/sourcePendantAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockscreen/shared/lockScreenFixture.h"
#include "model/utils/textUtils.h"

namespace zth::test {
namespace {

// The record's values in order: fromX, fromY, toX, toY, fromValue, toValue, pivotX, pivotY.
struct Values {
    // The array sits in a struct so that it can be returned by value and written as a braced list
    // in the table of cases.
    float v[8];
};

// Puts the named fields into one fixed order, so a single loop can compare them and a failure can
// name the value by its index.
Values valuesOf(const PendantAnimation& a) {
    return {{a.fromX, a.fromY, a.toX, a.toY, a.fromValue, a.toValue, a.pivotX, a.pivotY}};
}

TEST(SourcePendantAnimationTest, EachKindReadsItsOwnAttributes) {
    // Every attribute any kind reads, so each kind shows which ones it takes.
    const StringMap all = {{"fromX", "0.5"},     {"fromY", "0.25"},  {"toX", "2.5"},          {"toY", "3"},
                           {"fromAlpha", "0.2"}, {"toAlpha", "0.9"}, {"fromDegrees", "30.7"}, {"toDegrees", "180"},
                           {"pivotX", "64.9"},   {"pivotY", "32"},   {"duration", "1500"},    {"interval", "-1"},
                           {"delay", "200"}};
    struct Case {
        int kind;
        Values values;
    };
    // The map is the same for each kind, so a value that differs from it shows what the kind
    // ignores or fixes. Kind 2 leaves the pivot at 0, kind 3 has the pivot 400, 500 whatever the
    // map says, and kind 4 always scales from 0.1 to 1.5. Pivots and degrees lose their fraction:
    // 64.9 becomes 64 and 30.7 becomes 30.
    const Case cases[] = {
        {1, {{0.5f, 0.25f, 2.5f, 3, 0, 0, 64, 32}}},
        {2, {{0.5f, 0.25f, 2.5f, 3, 0, 0, 0, 0}}},
        {3, {{0, 0, 0, 0, 0.2f, 0.9f, 400, 500}}},
        {4, {{0.1f, 0.1f, 1.5f, 1.5f, 30, 180, 64, 32}}},
    };
    for (const Case& c : cases) {
        const std::optional<SourcePendantAnimation> read = ReadSourcePendantAnimation(static_cast<PendantEffect>(c.kind), all);
        ASSERT_TRUE(read) << c.kind;
        // The record's type has to lead back to the same number the reading was asked for.
        EXPECT_EQ(PendantPageCode(read->record.type), c.kind);
        const Values got = valuesOf(read->record);
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(got.v[i], c.values.v[i]) << "kind " << c.kind << " value " << i;
        EXPECT_EQ(read->record.duration, 1500) << c.kind;
        EXPECT_EQ(read->interval, -1) << c.kind;
        EXPECT_EQ(read->delay, 200) << c.kind;
    }
}

TEST(SourcePendantAnimationTest, MissingAttributesReadAsZero) {
    // A single attribute is enough to get a record; only a completely empty map gives none, as the
    // next test shows.
    const std::optional<SourcePendantAnimation> read = ReadSourcePendantAnimation(PendantEffect::Scale, {{"toX", "2"}});
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->record.toX, 2);
    EXPECT_FLOAT_EQ(read->record.fromX, 0);
    EXPECT_EQ(read->record.duration, 0);
    EXPECT_EQ(read->interval, 0);
    EXPECT_EQ(read->delay, 0);
}

TEST(SourcePendantAnimationTest, NoRecordForAnEmptyMapOrAKindWithoutOne) {
    const StringMap some = {{"duration", "100"}};
    EXPECT_FALSE(ReadSourcePendantAnimation(PendantEffect::Alpha, {}));
    // The numbers lie on both sides of the kinds 1 to 4, and the map is not empty, so the refusal
    // can only come from the kind.
    for (int kind : {-1, 0, 5, 6})
        EXPECT_FALSE(ReadSourcePendantAnimation(static_cast<PendantEffect>(kind), some)) << kind;
}

class SourcePendantFramesTest : public LockScreenTest {};

TEST_F(SourcePendantFramesTest, TheFramesOfAPendantAtAnyDisplayIndexTheFirstToo) {
    // Frames are read for the first pendant as well as for later ones.
    const std::string firstFrames = R"(<image name="a" x="1" y="2" w="3" h="4"><frameAnimation repeat="1">)"
                                    R"(<frame src="a1.png" duration="100"/><frame src="a2.png" duration="250"/>)"
                                    R"(<frame src="a3.png"/></frameAnimation></image>)"
                                    "\n";
    const std::string still = R"(<image name="s" src="s.png" x="0" y="0" w="10" h="10"/>)"
                              "\n";
    const std::string laterFrames = R"(<image name="b" x="1" y="2" w="3" h="4"><frameAnimation repeat="1">)"
                                    R"(<frame src="b1.png" duration="40"/></frameAnimation></image>)"
                                    "\n";
    // The order in the layout gives the display indexes: 0 has three frames, 1 is a still picture
    // without any, and 2 has one frame.
    ASSERT_NE(openLayout(kVersionVexo80, firstFrames + still + laterFrames), nullptr);
    const std::string folder = "./res/t/unlock/drawable-hdpi/";
    struct Frame {
        const char* picture;
        std::uint32_t duration;
    };
    struct Case {
        int d;
        std::vector<Frame> frames;
    };
    // The third frame of the first pendant has no duration and reads as 0. Index 3 is one past the
    // last pendant and -1 lies before the first; both give an empty list and no failure.
    const Case cases[] = {
        {0, {{"a1.png", 100}, {"a2.png", 250}, {"a3.png", 0}}}, {1, {}}, {2, {{"b1.png", 40}}}, {3, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        const std::vector<PictureItemInfo> frames = ReadSourcePendantFrames(c.d);
        // The sizes must agree before the loop, which indexes the expected frames by the position
        // in the list that was read.
        ASSERT_EQ(frames.size(), c.frames.size()) << c.d;
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].index, static_cast<int>(i)) << c.d;
            // The entry's value field carries the frame's duration.
            EXPECT_EQ(frames[i].value, c.frames[i].duration) << c.d << " frame " << i;
            // The layout names only the file, so the reader has to put the theme's drawable folder
            // in front of it.
            EXPECT_EQ(frames[i].filePath, Utf8ToWstring(folder + c.frames[i].picture)) << c.d << " frame " << i;
        }
    }
    // The global pointer is cleared together with the delete, because the call below, and whatever
    // looks at the theme after this test, would otherwise follow a pointer to freed memory.
    delete g_currentTheme;
    g_currentTheme = nullptr;
    EXPECT_TRUE(ReadSourcePendantFrames(0).empty()) << "without a theme";
}

}  // namespace
}  // namespace zth::test
