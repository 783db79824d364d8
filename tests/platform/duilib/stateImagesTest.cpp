// State pictures: which one a clickable control draws for its state, and the attributes that
// set them.
#include "platform/duilib/stateImages.h"

#include <gtest/gtest.h>

#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

TEST(StateImagesTest, PicksThePictureOfTheState) {
    struct Case {
        const char* what;
        bool enabled, pushed, hot, focused;
        bool withDisabled, withPushed;
        const char* expected;
    };
    const Case cases[] = {
        {"resting", true, false, false, false, true, true, "normal"},
        {"pushed over hot and focused", true, true, true, true, true, true, "pushed"},
        {"hot over focused", true, false, true, true, true, true, "hot"},
        {"focused", true, false, false, true, true, true, "focused"},
        {"pushed without its picture", true, true, false, false, true, false, "normal"},
        {"disabled over every state", false, true, true, true, true, true, "disabled"},
        {"disabled without its picture", false, true, true, true, false, true, "normal"},
    };
    for (const Case& c : cases) {
        StateImages images;
        images.normal = L"normal";
        images.hot = L"hot";
        images.focused = L"focused";
        if (c.withPushed)
            images.pushed = L"pushed";
        if (c.withDisabled)
            images.disabled = L"disabled";
        EXPECT_EQ(narrow(images.current(c.enabled, c.pushed, c.hot, c.focused)), c.expected) << c.what;
    }
}

TEST(StateImagesTest, AttributesNameTheirPictures) {
    StateImages images;
    EXPECT_EQ(images.slotFor(L"normalimage"), &images.normal);
    EXPECT_EQ(images.slotFor(L"hotimage"), &images.hot);
    EXPECT_EQ(images.slotFor(L"pushedimage"), &images.pushed);
    EXPECT_EQ(images.slotFor(L"focusedimage"), &images.focused);
    EXPECT_EQ(images.slotFor(L"disabledimage"), &images.disabled);
    EXPECT_EQ(images.slotFor(L"thumbimage"), nullptr);
}

}  // namespace
}  // namespace zth::duilib::test
