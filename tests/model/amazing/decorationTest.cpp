// Pendants: animation set and frame animation operations, animation indexing and kinds.
#include "model/amazing/decoration.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>

namespace {

// The parsed document is local and is destroyed on return, so each test relies on the Decoration
// having taken its own copy of the names and attributes it reads. The text must be well formed and
// have a root element, which becomes the pendant.
std::unique_ptr<Decoration> pendantFrom(const std::string& xml) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
    return std::make_unique<Decoration>(doc.FirstChildElement());
}

// Sequence positions 0 to 2 are the children of the set and position 3 is the frame animation.
// "spin" is a type without a kind bit: it keeps its position but adds nothing to the kinds or the
// count. Each "n" equals the child's place in the set, which lets a test see which element an
// index reached.
const char* const kSetThenFrames =
    "<image name=\"p\"><animationset interval=\"5\"><animation type=\"scale\" n=\"0\"/>"
    "<animation type=\"spin\" n=\"1\"/><animation type=\"alpha\" n=\"2\"/></animationset>"
    "<frameAnimation condition=\"c\"><frame src=\"f0.png\"/><frame src=\"f1.png\"/></frameAnimation></image>";

// Here the frame animation holds position 0, so set children sit one further along than their "n":
// position 1 carries "0" and position 2 carries "1".
const char* const kFramesThenSet =
    "<image name=\"p\"><frameAnimation condition=\"c\"><frame src=\"f0.png\"/></frameAnimation>"
    "<animationset><animation type=\"rotate\" n=\"0\"/><animation type=\"translate\" n=\"1\"/>"
    "</animationset></image>";

}  // namespace

// The kind is a union of bits, one for each known animation type and one for the frame animation.
// The still bit appears only for a childless pendant whose src ends in ".png" or ".jpg". The match
// is case-sensitive and needs the dot, so "image.PNG" and "png" give 0, and a.png with a frame
// animation gives the frame bit alone.
TEST(Decoration, KindComesFromTheChildrenOrTheStillPicture) {
    struct Case { const char* xml; uint32_t kind; };
    const Case cases[] = {
        {"<image src=\"a.png\"/>", kPendantStill},
        {"<image src=\"a.jpg\"/>", kPendantStill},
        {"<image src=\"image.PNG\"/>", 0},
        {"<image src=\"a.gif\"/>", 0},
        {"<image src=\"png\"/>", 0},
        {"<image/>", 0},
        {kSetThenFrames, kAnimationScale | kAnimationAlpha | kAnimationFrames},
        {kFramesThenSet, kAnimationFrames | kAnimationRotate | kAnimationTranslate},
        {"<image src=\"a.png\"><frameAnimation/></image>", kAnimationFrames},
        // Another child clears the bits gathered so far; later children add again.
        {"<image><frameAnimation/><other/></image>", 0},
        {"<image><frameAnimation/><other/><animationset><animation type=\"alpha\"/></animationset></image>",
         kAnimationAlpha},
        {"<image><animationset/><animationset><animation type=\"scale\"/></animationset></image>", kAnimationScale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pendantFrom(c.xml)->kindBits(), c.kind) << c.xml;
}

TEST(Decoration, AnimationCountSkipsUnknownTypes) {
    // Scale, alpha and the whole frame animation make 3: "spin" is skipped, and the two frames
    // count as one entry. Several sets are added together, as the last case shows.
    EXPECT_EQ(pendantFrom(kSetThenFrames)->animationCount(), 3);
    EXPECT_EQ(pendantFrom(kFramesThenSet)->animationCount(), 3);
    EXPECT_EQ(pendantFrom("<image src=\"a.png\"/>")->animationCount(), 0);
    EXPECT_EQ(pendantFrom("<image><animationset><animation type=\"alpha\"/></animationset>"
                          "<animationset><animation type=\"scale\"/></animationset></image>")
                  ->animationCount(),
              2);
}

// The sequence lists every child of the set (any type) and the frame animation as one entry;
// attribute access looks into the set only, shifted by one when the frames come first.
TEST(Decoration, AnimationIndexesAgreeInBothChildOrders) {
    const auto setFirst = pendantFrom(kSetThenFrames);
    // The 0 at position 1 is the unknown type, while the 0 at position 4 is one past the end. The
    // type alone cannot tell the two apart.
    const uint32_t setFirstTypes[] = {kAnimationScale, 0, kAnimationAlpha, kAnimationFrames, 0};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(setFirst->animationType(n), setFirstTypes[n]) << n;
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(setFirst->animationAttrsAt(n).at("n"), std::to_string(n)) << n;
    // Position 3 exists in the sequence but is the frame animation, so it has no set attributes to
    // return. It gives an empty map, just as an index out of range does.
    EXPECT_TRUE(setFirst->animationAttrsAt(3).empty());
    EXPECT_TRUE(setFirst->animationAttrsAt(-1).empty());

    const auto framesFirst = pendantFrom(kFramesThenSet);
    const uint32_t framesFirstTypes[] = {kAnimationFrames, kAnimationRotate, kAnimationTranslate, 0};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(framesFirst->animationType(n), framesFirstTypes[n]) << n;
    EXPECT_TRUE(framesFirst->animationAttrsAt(0).empty());
    EXPECT_EQ(framesFirst->animationAttrsAt(1).at("n"), "0");
    EXPECT_EQ(framesFirst->animationAttrsAt(2).at("n"), "1");
    // Position 2 less the one leading frame animation is set child 1. The empty "n" leaves the
    // stored "1" untouched, while the non-empty type replaces "translate".
    EXPECT_EQ(framesFirst->setAnimationAt(2, {{"type", "alpha"}, {"n", ""}}), 0);
    EXPECT_EQ(framesFirst->animationType(2), kAnimationAlpha);
    EXPECT_EQ(framesFirst->animationAttrsAt(2).at("n"), "1");
    // Position 3 is past the end and position 0 is the frame animation, which cannot be changed
    // through this call. Both are refused with the same code.
    EXPECT_EQ(framesFirst->setAnimationAt(3, {{"type", "alpha"}}), -14);
    EXPECT_EQ(framesFirst->setAnimationAt(0, {{"type", "alpha"}}), -14);
}

TEST(Decoration, RemoveAnimationDeletesOneSequenceEntry) {
    auto pendant = pendantFrom(kSetThenFrames);
    // Positions close up after each removal. Taking out "spin" at 1 leaves scale, alpha, frames,
    // so the frame animation is now at 2; removing that drops both of its frames together, and a
    // second removal at 2 is then out of range.
    EXPECT_EQ(pendant->removeAnimation(1), 0);
    EXPECT_EQ(pendant->animationType(1), kAnimationAlpha);
    EXPECT_EQ(pendant->removeAnimation(2), 0);
    EXPECT_EQ(pendant->frameCount(), 0);
    EXPECT_EQ(pendant->kindBits(), kAnimationScale | kAnimationAlpha);
    EXPECT_EQ(pendant->removeAnimation(2), -14);
    EXPECT_EQ(pendant->removeAnimation(-1), -14);
    EXPECT_EQ(pendant->animationCount(), 2);
}

TEST(Decoration, AddAnimationCreatesTheSetOnFirstUse) {
    Decoration pendant("image", {{"src", "a.png"}});
    EXPECT_TRUE(pendant.animationSetAttrs().empty());
    // The first add creates the set with zero delay and interval and returns the new animation's
    // index. An empty value is stored here, unlike in setAnimationAt, where it means "keep the old
    // one".
    EXPECT_EQ(pendant.addAnimation({{"type", "scale"}, {"from", ""}}), 0);
    EXPECT_EQ(pendant.animationSetAttrs(), (StringMap{{"delay", "0"}, {"interval", "0"}}));
    EXPECT_EQ(pendant.animationAttrsAt(0), (StringMap{{"from", ""}, {"type", "scale"}}));
    EXPECT_EQ(pendant.addAnimation({{"type", "rotate"}}), 1);
    // The second add reuses the same set. Having a child also ends the still kind, although src is
    // still a.png.
    EXPECT_EQ(pendant.children().size(), 1u);
    EXPECT_EQ(pendant.kindBits(), kAnimationScale | kAnimationRotate);
}

TEST(Decoration, FrameOperationsNeedTheFrameAnimation) {
    Decoration pendant("image", {});
    // Without a frame animation the frame calls answer -6 and the update answers -14. None of them
    // creates the element as a side effect, which the empty child list confirms.
    EXPECT_EQ(pendant.addFrame({{"src", "f0.png"}}), -6);
    EXPECT_EQ(pendant.setFrameAt(0, {{"src", "x.png"}}), -6);
    EXPECT_EQ(pendant.updateFrameAnimation({{"oneShot", "true"}}), -14);
    EXPECT_EQ(pendant.frameCount(), 0);
    EXPECT_TRUE(pendant.children().empty());

    EXPECT_EQ(pendant.setFrameAnimation({{"condition", "c"}, {"oneShot", ""}}), 0);
    EXPECT_EQ(pendant.frameAnimationAttrs(), (StringMap{{"condition", "c"}, {"oneShot", ""}}));
    // The first call created the element and stored even the empty oneShot. On the existing
    // element an empty value keeps what is there, so condition stays "c" while oneShot goes from
    // "" to "false" and then "true", all on a single child.
    EXPECT_EQ(pendant.setFrameAnimation({{"condition", ""}, {"oneShot", "false"}}), 0);
    EXPECT_EQ(pendant.updateFrameAnimation({{"oneShot", "true"}}), 0);
    EXPECT_EQ(pendant.frameAnimationAttrs(), (StringMap{{"condition", "c"}, {"oneShot", "true"}}));
    EXPECT_EQ(pendant.children().size(), 1u);

    // addFrame returns the index of the new frame. With two frames, index 1 is the last one that
    // can be set; index 2 is refused and does not append.
    EXPECT_EQ(pendant.addFrame({{"src", "f0.png"}}), 0);
    EXPECT_EQ(pendant.addFrame({{"src", "f1.png"}}), 1);
    EXPECT_EQ(pendant.frameCount(), 2);
    EXPECT_EQ(pendant.setFrameAt(1, {{"src", "g1.png"}}), 0);
    EXPECT_EQ(pendant.setFrameAt(2, {{"src", "g2.png"}}), -14);
    EXPECT_EQ(pendant.frameAttrsAt(1).at("src"), "g1.png");
    EXPECT_TRUE(pendant.frameAttrsAt(2).empty());
}

TEST(Decoration, FirstPictureFallsBackToTheFirstFrame) {
    // The pendant's own src wins even when frames exist. Without it the first frame's src is used,
    // and a frame animation that has no frames gives an empty string.
    EXPECT_EQ(pendantFrom("<image src=\"a.png\"><frameAnimation><frame src=\"f.png\"/></frameAnimation></image>")
                  ->firstPicture(),
              "a.png");
    EXPECT_EQ(pendantFrom(kSetThenFrames)->firstPicture(), "f0.png");
    EXPECT_EQ(pendantFrom("<image><frameAnimation/></image>")->firstPicture(), "");
    EXPECT_EQ(pendantFrom("<image/>")->firstPicture(), "");
}
