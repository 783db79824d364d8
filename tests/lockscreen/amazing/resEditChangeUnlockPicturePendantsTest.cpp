// The wallpaper page's pendants: which are drawn on the preview, a pendant chosen in the panel
// selected on the canvas with its place in the position panel, a dragged pendant written into the
// layout, and the pendant list hidden without pendants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/pendantKey.h"
#include "model/amazing/amazingUnlockNode.h"
#include "ui/notifyTypes.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

class WallpaperPendantsTest : public WallpaperPageTest {
protected:
    void openWithPendants() {
        openPendantTheme(2, 2);
        openPage();
        tellPage(kNotifyCreatePendantInPreViewUnlockWallPaper);
    }
    // A notification the amazing page sends to this page.
    void tellPage(const wchar_t* type) {
        pm().SendNotify(page, type);
        backend->pumpUntilIdle();
    }
    CDrawItem* pendantItem(int displayIndex, const std::string& name) {
        return canvas->findItem(PendantKey(displayIndex, name));
    }
    CResEditPendantShowItem* row(int n) {
        CResEditPendantShowItem* cell = page->pendantPanel()->cellOfRow(n);
        EXPECT_NE(cell, nullptr) << "row " << n;
        return cell;
    }
    StringMap storedPendant(int displayIndex) {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->pendantAt(displayIndex) : StringMap();
    }
};

TEST_F(WallpaperPendantsTest, TheAlwaysVisiblePendantIsDrawnAndOthersWhenShown) {
    openWithPendants();
    EXPECT_TRUE(pm().FindControl(L"ResEditUnlockChangePendantListLayout")->IsVisible());
    ASSERT_NE(pendantItem(0, "P"), nullptr);
    EXPECT_EQ(pendantItem(1, "Q"), nullptr);
    click(row(1)->showBox());
    backend->pumpUntilIdle();
    EXPECT_NE(pendantItem(1, "Q"), nullptr);
}

TEST_F(WallpaperPendantsTest, APanelChoiceSelectsItsItemAloneAndFillsThePositionPanel) {
    openWithPendants();
    click(row(1)->showBox());
    backend->pumpUntilIdle();
    click(row(1)->picture());
    backend->pumpUntilIdle();
    CDrawItem* q = pendantItem(1, "Q");
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isSelected());
    EXPECT_FALSE(pendantItem(0, "P")->isSelected());
    EXPECT_EQ(frame.xEdit->GetText().str(), L"100");
    EXPECT_EQ(frame.yEdit->GetText().str(), L"300");
    EXPECT_EQ(frame.widthEdit->GetText().str(), L"120");
    EXPECT_EQ(frame.heightEdit->GetText().str(), L"90");
    EXPECT_EQ(recorder.of("Nodfiy_SendMsg_Select_Item").size(), 1u);
}

TEST_F(WallpaperPendantsTest, ADragWritesThePendantsPlaceIntoTheLayout) {
    openWithPendants();
    CDrawItem* p = pendantItem(0, "P");
    ASSERT_NE(p, nullptr);
    const RECT moved = dragCanvasItem(*canvas, p);
    EXPECT_EQ(moved.left, 900);
    EXPECT_EQ(storedPendant(0)["x"], "900");
    EXPECT_EQ(storedPendant(0)["y"], "900");
}

// A drag whose save the layout refuses (the layout would grow past the bound it is read back
// with) names the size in its warning and puts the pendant back where the file holds it: the
// preview, the pendant list and the layout agree with the file, which stays as it was.
TEST_F(WallpaperPendantsTest, ADragTheLayoutRefusesPutsThePendantBackAndSaysWhy) {
    ASSERT_NE(openLayout(kVersionVexo80, kActionPendants + chainsPrintedPastTheReadBound()), nullptr);
    for (const char* name : {"p.png", "q.png", "h.png"})
        writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
    set = UnlockPendantSet();
    set.reload();
    openPage();
    tellPage(kNotifyCreatePendantInPreViewUnlockWallPaper);
    CDrawItem* p = pendantItem(0, "P");
    ASSERT_NE(p, nullptr);
    const RECT before = p->getBounds();
    const std::string layout = layoutText();

    const std::vector<std::wstring> boxes = boxesOf([&] { dragCanvasItemAway(*canvas, p); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
    EXPECT_GT(firstNumberIn(boxes[0]), kMaxLayoutFileBytes) << sys::wideToUtf8(boxes[0]);
    // The preview's pendants are drawn anew from the layout read back.
    p = pendantItem(0, "P");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getBounds(), before);
    EXPECT_EQ(pendant(0).x, 800);
    EXPECT_EQ(pendant(0).y, 800);
    EXPECT_EQ(layoutPendant(0)["x"], "800");
    EXPECT_EQ(layoutPendant(0)["y"], "800");
    EXPECT_EQ(layoutText(), layout);
}

TEST_F(WallpaperPendantsTest, AFixedItemDraggedWritesNothing) {
    openWithPendants();
    CDrawItem* p = pendantItem(0, "P");
    ASSERT_NE(p, nullptr);
    p->setFixed(true);
    const std::string layout = layoutText();
    dragCanvasItem(*canvas, p);
    EXPECT_EQ(layoutText(), layout);
}

TEST_F(WallpaperPendantsTest, DeleteThenCreateLeavesOneItemEach) {
    openWithPendants();
    click(row(1)->showBox());
    backend->pumpUntilIdle();
    tellPage(kNotifyDelPendantPreView);
    EXPECT_EQ(pendantItem(0, "P"), nullptr);
    EXPECT_TRUE(page->previewEntries().empty());
    tellPage(kNotifyCreatePendantInPreViewUnlockWallPaper);
    tellPage(kNotifyCreatePendantInPreViewUnlockWallPaper);
    EXPECT_EQ(page->previewEntries().size(), 2u);
    EXPECT_NE(pendantItem(0, "P"), nullptr);
    EXPECT_NE(pendantItem(1, "Q"), nullptr);
}

TEST_F(WallpaperPendantsTest, WithoutPendantsTheListIsHidden) {
    openTheme(kVersionVexo80, 2, 2, 1);
    openPage();
    tellPage(kNotifyRefreshPendantListInfoMsg);
    EXPECT_FALSE(pm().FindControl(L"ResEditUnlockChangePendantListLayout")->IsVisible());
}

}  // namespace
}  // namespace zth::test
