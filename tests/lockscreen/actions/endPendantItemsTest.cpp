// The action pages' end pendants: their names and rectangles, their canvas items and records,
// the placement check, and what marking, releasing and following leave in the layout file.
#include "lockscreen/actions/endPendantItems.h"

#include <gtest/gtest.h>

#include "actionPageFixture.h"
#include "editkit/canvas/drawItem.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/textUtils.h"

namespace zth::test {
namespace {

// Fixture for the end pendant tests: each test starts from the action layout, an empty 1080 by
// 1920 canvas and the pendant set that the layout's pendants are read from. A test that needs
// canvas items builds its own EndPendantItems on the canvas, calls show first, and then checks
// placement, marks, releases or follows. The results are read in up to four places that have to
// agree: the canvas item, the record kept for it, the pendant in the set and the layout file.
class EndPendantItemsTest : public ActionPageTest {
protected:
    void SetUp() override {
        ActionPageTest::SetUp();
        openActionLayout();
        canvas = std::make_unique<CDrawPreview>(1080, 1920, false);
        items.setPendantSet(&set);
    }

    // Owned here so that it outlives the EndPendantItems local to a test, which gets only the raw
    // pointer.
    std::unique_ptr<CDrawPreview> canvas;
    // Has no canvas, so it serves only queries that compare pendants with an area.
    EndPendantItems items{nullptr};
};

// Zero is a valid position but not a valid size. The first case gives right 10 + 30 = 40 and
// bottom 20 + 40 = 60; a negative x or y, or a zero width or height, gives the all-zero rectangle.
TEST(EndPendantRect, TakesOnlyAPlacedPendantWithASize) {
    struct Case { int x, y, w, h; RECT expected; };
    const Case cases[] = {
        {10, 20, 30, 40, {10, 20, 40, 60}}, {0, 0, 5, 5, {0, 0, 5, 5}},     {-1, 20, 30, 40, {0, 0, 0, 0}},
        {10, -1, 30, 40, {0, 0, 0, 0}},     {10, 20, 0, 40, {0, 0, 0, 0}},  {10, 20, 30, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PendantRecord pendant;
        pendant.x = c.x;
        pendant.y = c.y;
        pendant.width = c.w;
        pendant.height = c.h;
        const RECT r = EndPendantItems::rectOf(pendant);
        EXPECT_TRUE(r.left == c.expected.left && r.top == c.expected.top && r.right == c.expected.right &&
                    r.bottom == c.expected.bottom)
            << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
}

// Two pendants whose names and indexes run together still get names of their own.
TEST(EndPendantName, KeysPendantAndTargetApart) {
    // Joined without a separator, "A1" with 2 and "A" with 12 would both read "A12", and one
    // pendant's item would take the other's place.
    PendantRecord a;
    a.name = L"A1";
    a.displayIndex = 2;
    PendantRecord b;
    b.name = L"A";
    b.displayIndex = 12;
    EXPECT_NE(EndPendantItems::itemName(a, "camera"), EndPendantItems::itemName(b, "camera"));
    EXPECT_NE(EndPendantItems::itemName(a, "camera"), EndPendantItems::itemName(a, "message"));
}

TEST_F(EndPendantItemsTest, ShowsThePendantAsAnAreaCheckedPendantItemOnce) {
    EndPendantItems shown(canvas.get());
    shown.setPendantSet(&set);
    const PendantRecord& p = pendant(0);
    EXPECT_TRUE(shown.show(p, "camera", EndPendantItems::rectOf(p), true));
    const std::string name = EndPendantItems::itemName(p, "camera");
    CDrawItem* item = canvas->findItem(name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pageValue, kLockElementPendant);
    EXPECT_EQ(item->pageMark, CDrawItem::PageMark::UnlockerPendant);
    EXPECT_EQ(item->elementId, 0);
    EXPECT_EQ(item->getGroupIndex(), -1) << "a group index would drag the charge pictures along";
    EXPECT_TRUE(item->isAreaChecked());
    // Left and top 800 plus the size of 80 give 880.
    EXPECT_EQ(duilib::test::show(item->getBounds()), "(800,800,880,880)");
    const LockElementRecord* record = shown.recordOfItem(item);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->target, "camera");
    EXPECT_EQ(record->elementId, 0);

    // Shown again: the item of the name is replaced, never doubled.
    EXPECT_TRUE(shown.show(p, "camera", EndPendantItems::rectOf(p), false));
    EXPECT_NE(canvas->findItem(name), nullptr);
    EXPECT_EQ(shown.records().size(), 1u);
    // The item is looked up again because the second show replaced the one found earlier.
    EXPECT_EQ(shown.recordOfItem(canvas->findItem(name))->name, name);
}

TEST_F(EndPendantItemsTest, RefusesAReservedPlaceWithTheCanvasReason) {
    EndPendantItems shown(canvas.get());
    shown.setPendantSet(&set);
    const PendantRecord& p = pendant(0);
    shown.show(p, "camera", EndPendantItems::rectOf(p), true);
    bool allowed = true;
    // The call has to put up exactly one message box, whose text is compared below.
    const auto boxes = boxesOf([&] { allowed = shown.placementAllowed(EndPendantItems::rectOf(pendant(2)), "camera"); },
                               1);
    EXPECT_FALSE(allowed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_SafeArea_duplication_interaction"));

    // The target's own end pendant makes way for its replacement; another target's does not.
    EXPECT_TRUE(shown.placementAllowed(EndPendantItems::rectOf(p), "camera"));
    // Leaving the target's own item out of the check must not last: its area still has to block
    // others, as the "message" call next shows.
    EXPECT_TRUE(canvas->findItem(EndPendantItems::itemName(p, "camera"))->isAreaChecked());
    EXPECT_EQ(boxesOf([&] { allowed = shown.placementAllowed(EndPendantItems::rectOf(p), "message"); }, 1).size(), 1u);
    EXPECT_FALSE(allowed);
}

TEST_F(EndPendantItemsTest, MarkShowsThePendantAndReleaseHidesItAndTakesItsItem) {
    EndPendantItems shown(canvas.get());
    shown.setPendantSet(&set);
    const PendantRecord& q = pendant(1);
    shown.show(q, "message", EndPendantItems::rectOf(q), true);
    shown.mark(1, true);
    // The expression holds whether or not the owner info is shown, so the pendant is visible in
    // both cases.
    EXPECT_EQ(visibleOf(layoutText(), "Q"), "system.ownerinfo.show or !system.ownerinfo.show");
    EXPECT_TRUE(pendant(1).inUse);

    // Only the target is passed, so the pendant to hide is found through the record that show
    // made.
    shown.releaseTarget("message");
    EXPECT_EQ(visibleOf(layoutText(), "Q"), "false");
    EXPECT_FALSE(pendant(1).inUse);
    EXPECT_EQ(canvas->findItem(EndPendantItems::itemName(q, "message")), nullptr);
    EXPECT_TRUE(shown.records().empty());
}

TEST_F(EndPendantItemsTest, FollowWritesThePendantsNewGeometryAndKeepsItMarked) {
    EndPendantItems shown(canvas.get());
    shown.setPendantSet(&set);
    const PendantRecord& p = pendant(0);
    shown.show(p, "camera", EndPendantItems::rectOf(p), false);
    // The rectangle holds edges, not sizes: the width becomes 330 - 200 = 130 and the height 400 -
    // 250 = 150.
    shown.follow(Utf8ToWstring(EndPendantItems::itemName(p, "camera")), RECT{200, 250, 330, 400});
    EXPECT_EQ(pendant(0).x, 200);
    EXPECT_EQ(pendant(0).height, 150);
    // The set was checked above; a theme opened anew proves that the geometry reached the file
    // too.
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    const StringMap attrs = theme->amazing()->pendantAt(0);
    EXPECT_EQ(attrs.at("x"), "200");
    EXPECT_EQ(attrs.at("w"), "130");
    EXPECT_EQ(visibleOf(layoutText(), "P"), "system.ownerinfo.show or !system.ownerinfo.show");
}

TEST_F(EndPendantItemsTest, PendantsOnAnAreaAreThoseLyingExactlyOnIt) {
    EXPECT_EQ(items.pendantsOnArea({{"x", "800"}, {"y", "800"}, {"w", "80"}, {"h", "80"}}), std::vector<int>{0});
    // One pixel more in width is enough for no match; overlapping does not count.
    EXPECT_TRUE(items.pendantsOnArea({{"x", "800"}, {"y", "800"}, {"w", "81"}, {"h", "80"}}).empty());
}

}  // namespace
}  // namespace zth::test
