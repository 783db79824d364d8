// Proportional resizing from the position panel, with the charge pictures that follow a selection
// bound to them.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include <gtest/gtest.h>

#include "lockscreen/pendants/pendantResize.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "platform/duilib/editUI.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

// The panel's edit pointers are aimed at four edits owned by the fixture, so a test types a size,
// calls ResizePendantProportionally and reads the other side back from the same edits. The old
// size gives the ratio. When the canvas selection is bound to a charge picture through its group
// index, the charge pictures in the theme and the selected item are resized as well, which the
// second test reads through AmazingLayoutAccess.
class PendantResizeTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        panel.xEdit = &x;
        panel.yEdit = &y;
        panel.widthEdit = &w;
        panel.heightEdit = &h;
    }

    void type(const wchar_t* xText, const wchar_t* yText, const wchar_t* wText, const wchar_t* hText) {
        x.SetText(xText);
        y.SetText(yText);
        w.SetText(wText);
        h.SetText(hText);
    }

    CEditUI x, y, w, h;
    CPositionFrame panel;
};

TEST_F(PendantResizeTest, OtherSideFollowsTheEditedOne) {
    struct Case {
        int oldW, oldH;
        bool heightEdited;
        const wchar_t* typedW;
        const wchar_t* typedH;
        const wchar_t* w;
        const wchar_t* h;
    };
    // The other side is the typed side times the old ratio: 50 * 100 / 200 = 25, or 30 * 200 / 100
    // = 60 when the height is edited. Results below 1 become 1, as for a width of 1 or an empty
    // one. An old width of 0 gives no ratio and leaves the 7 alone, and the last case stops at the
    // largest int.
    const Case cases[] = {
        {200, 100, false, L"50", L"7", L"50", L"25"},
        {200, 100, false, L"1", L"7", L"1", L"1"},
        {200, 100, true, L"7", L"30", L"60", L"30"},
        {200, 100, false, L"", L"7", L"", L"1"},
        {0, 100, false, L"50", L"7", L"50", L"7"},
        // 2160 x 9999999 does not fit in 32 bits; the result does.
        {1080, 2160, false, L"9999999", L"7", L"9999999", L"19999998"},
        {1, 2160, false, L"2147483647", L"7", L"2147483647", L"2147483647"},
    };
    for (const Case& c : cases) {
        type(L"10", L"20", c.typedW, c.typedH);
        ResizePendantProportionally(&panel, c.oldW, c.oldH, c.heightEdited, nullptr);
        EXPECT_EQ(w.GetText().str(), c.w) << c.typedW << " " << c.typedH;
        EXPECT_EQ(h.GetText().str(), c.h) << c.typedW << " " << c.typedH;
        EXPECT_EQ(x.GetText().str(), L"10");
    }
    ResizePendantProportionally(nullptr, 200, 100, false, nullptr);
}

TEST_F(PendantResizeTest, ChargePicturesZoomAboutTheNewCentre) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80), nullptr);
    ASSERT_EQ(AmazingLayoutAccess().setChargePicture(0, {{"x", "400"}, {"y", "600"}, {"w", "80"}, {"h", "40"}}), 0);
    // A second picture far from the first and of another size, to show that the zoom reaches more
    // than the bound one.
    ASSERT_EQ(AmazingLayoutAccess().setChargePicture(1, {{"x", "0"}, {"y", "0"}, {"w", "1"}, {"h", "1"}}), 0);
    CDrawPreview canvas(1080, 1920, false);
    auto* item = new CDrawItem(400, 600, 480, 640);
    // Binds the item to charge picture 0; the zoom depends on this index.
    item->setGroupIndex(0);
    canvas.addChildItem(item);
    canvas.setSelection(item);

    // Width 80 to 160 at x 400, y 600: twice the size about the new centre (480, 640).
    type(L"400", L"600", L"160", L"");
    ResizePendantProportionally(&panel, 80, 40, false, &canvas);
    EXPECT_EQ(h.GetText().str(), L"80");
    const StringMap first = AmazingLayoutAccess().chargePicture(0);
    // Only the four geometry keys are compared, so other attributes of the stored picture do not
    // matter.
    EXPECT_EQ((StringMap{{"x", first.at("x")}, {"y", first.at("y")}, {"w", first.at("w")}, {"h", first.at("h")}}),
              (StringMap{{"x", "400"}, {"y", "600"}, {"w", "160"}, {"h", "80"}}));
    const RECT picture = item->getPictureRect();
    EXPECT_EQ(std::vector<long>({picture.left, picture.top, picture.right, picture.bottom}),
              std::vector<long>({400, 600, 560, 680}));
    // The 1 x 1 picture doubles to 2 x 2 and is centred on (480, 640), which puts its corner at
    // 480 - 1 = 479 and 640 - 1 = 639, wherever it stood before.
    const StringMap second = AmazingLayoutAccess().chargePicture(1);
    EXPECT_EQ((std::vector<std::string>{second.at("x"), second.at("y"), second.at("w"), second.at("h")}),
              (std::vector<std::string>{"479", "639", "2", "2"}));

    // An item bound to no charge picture moves none.
    item->setGroupIndex(-1);
    type(L"400", L"600", L"320", L"");
    // The width typed is four times the old one, so a picture that still followed would no longer
    // be 160 wide.
    ResizePendantProportionally(&panel, 80, 40, false, &canvas);
    EXPECT_EQ(AmazingLayoutAccess().chargePicture(0).at("w"), "160");
}

}  // namespace
}  // namespace zth::test
