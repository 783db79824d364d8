// The pendant edit page's position panel, its width cap on narrow screens, its preview on a
// VEXO9.1 theme and a still pendant's one effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lockscreen/pendants/resDynamicPendant.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingChild.h"
#include "pendantEditFixture.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

using duilib::test::show;

// A still pendant, 100 x 100 at (100, 100).
const std::string kStillPendant = R"(<image name="still" src="still.png" x="100" y="100" w="100" h="100"/>)"
                           "\n";

class PendantEditPanelTest : public PendantEditTest {
protected:
    // The still pendant opened and selected on the preview, beside the rest of the layout.
    void openSelected(const std::string& rest = "") {
        openEdit(kVersionVexo80, kStillPendant + rest);
        themePng("still.png", kRed, kBlue);
        openStored(0);
        ASSERT_NE(edit->previewItem(), nullptr);
        click(canvasPoint(150, 150));
        backend->pumpUntilIdle();
        ASSERT_EQ(edit->selectedItem(), edit->previewItem());
    }
    CControlUI* field(const wchar_t* side) { return named((std::wstring(L"Pendantposition") + side).c_str()); }
    std::wstring fieldText(const wchar_t* side) { return field(side)->GetText().str(); }
};

TEST_F(PendantEditPanelTest, AStillPendantOpensWithOneStaticEffectAndNoPlay) {
    openSelected();
    ASSERT_EQ(edit->effectTabs()->GetCount(), 1);
    ASSERT_EQ(edit->effectList()->entries().size(), 2u) << "the effect and the add entry";
    EXPECT_EQ(edit->effectList()->entries()[0].effect, PendantEffect::Still);
    EXPECT_FALSE(named(L"ResEditUnlockChangePendantEditPreviewBtn")->IsEnabled());
    // The selection shows the pendant's place.
    EXPECT_EQ(fieldText(L"x"), L"100");
    EXPECT_EQ(fieldText(L"h"), L"100");
}

// The pendant opened, stored or new from the add page, stands selected on the preview with its
// numbers in the panel, so that it can be placed by number without a click on it first. (The panel
// stayed empty until the pendant was clicked.)
TEST_F(PendantEditPanelTest, AnOpenedPendantShowsItsNumbersAtOnce) {
    openEdit(kVersionVexo80, kStillPendant);
    themePng("still.png", kRed, kBlue);
    struct Case {
        const char* what;
        std::function<void()> open;
        std::vector<std::wstring> numbers;
    };
    const Case cases[] = {
        {"stored", [this] { openStored(0); }, {L"100", L"100", L"100", L"100"}},
        {"new", [this] { openNew({effect(4, designerPng("turn.png", kGreen))}); }, {L"0", L"0", L"100", L"100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_NE(edit->previewItem(), nullptr);
        EXPECT_EQ(edit->selectedItem(), edit->previewItem());
        EXPECT_EQ(edit->canvas()->getSelection(), edit->previewItem());
        EXPECT_TRUE(edit->previewItem()->isSelected());
        EXPECT_EQ((std::vector<std::wstring>{fieldText(L"x"), fieldText(L"y"), fieldText(L"w"), fieldText(L"h")}),
                  c.numbers);
        for (const wchar_t* side : {L"x", L"y", L"w", L"h"})
            EXPECT_TRUE(field(side)->IsEnabled()) << static_cast<char>(*side);
        typeInto(field(L"y"), L"600");
        backend->pumpUntilIdle();
        EXPECT_EQ(edit->previewItem()->getBounds().top, 600);
    }
}

// The page empties its own fields on close, with no notice that only it would answer.
TEST_F(PendantEditPanelTest, ClosingEmptiesThePositionFieldsWithoutANotice) {
    openSelected();
    ASSERT_EQ(fieldText(L"x"), L"100");
    recorder.seen.clear();
    clickNamed(L"ResEditUnlockChangePendantEditCloseBtn");
    for (const wchar_t* side : {L"x", L"y", L"w", L"h"})
        EXPECT_TRUE(fieldText(side).empty()) << static_cast<char>(*side);
    EXPECT_TRUE(recorder.of("Reload_change_unlock_pendant_ratio").empty());
}

TEST_F(PendantEditPanelTest, AWidthOf0WithFixedProportionsGivesAHeightOf1) {
    openSelected();
    typeInto(field(L"w"), L"0");
    EXPECT_EQ(fieldText(L"h"), L"1");
}

TEST_F(PendantEditPanelTest, EnterAppliesAFieldOnceAndLeavingItAppliesNothingMore) {
    openSelected();
    recorder.seen.clear();
    click(field(L"w"));
    key(win::VK_END);
    for (int i = 0; i < 3; ++i)
        key(win::VK_BACK);
    type(L"50");
    key(win::VK_RETURN);
    click(POINT{2, 2});
    backend->pumpUntilIdle();
    int applied = 0;
    for (const auto& seen : recorder.of("Nodfiy_SendMsg_MouseSize_Item"))
        applied += seen.sender == edit;
    EXPECT_EQ(applied, 1);
    const RECT bounds = edit->previewItem()->getBounds();
    EXPECT_EQ(bounds.right - bounds.left, 50);
    EXPECT_EQ(bounds.bottom - bounds.top, 50) << "the height followed";
}

TEST_F(PendantEditPanelTest, ARefusedPositionRestoresItsFieldOnly) {
    openSelected();
    edit->previewItem()->setAreaChecked(true);
    typeInto(field(L"y"), L"300");
    backend->pumpUntilIdle();
    EXPECT_EQ(edit->previewItem()->getBounds().top, 300);
    typeInto(field(L"x"), L"2000");
    backend->pumpUntilIdle();
    EXPECT_EQ(fieldText(L"x"), L"100") << "outside the screen";
    EXPECT_EQ(fieldText(L"y"), L"300");
    EXPECT_EQ(fieldText(L"w"), L"100");
    EXPECT_EQ(edit->previewItem()->getBounds().left, 100);
}

TEST_F(PendantEditPanelTest, AStoredPendantsNewPlaceIsWrittenAtOnce) {
    openSelected();
    typeInto(field(L"x"), L"240");
    backend->pumpUntilIdle();
    EXPECT_NE(layoutText().find(R"(x="240")"), std::string::npos);
}

// A new place the layout refuses to save (it would grow past the bound it is read back with) is
// named with the size under a warning that says the change is not in the file; the layout keeps
// what its file holds, and the page shows it there again (it used to keep the refused place shown,
// which a later Save then called saved).
TEST_F(PendantEditPanelTest, APlaceTheLayoutRefusesToSaveIsNamedAndPutBackWhereTheFileHoldsIt) {
    openSelected(chainsPrintedPastTheReadBound());
    const std::string before = layoutText();
    const std::vector<std::wstring> boxes = boxesOf([&] { typeInto(field(L"x"), L"240"); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
    EXPECT_GT(firstNumberIn(boxes[0]), kMaxLayoutFileBytes) << sys::wideToUtf8(boxes[0]);
    EXPECT_EQ(edit->previewItem()->getBounds().left, 100);
    EXPECT_EQ(fieldText(L"x"), L"100");
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(layoutPendant(0)["x"], "100");
}

// One byte under the bound the layout is read back with, a typed x of 1000 for 10 would take it
// two bytes past: the warning names both sizes, in either language, and the place goes back where
// the file holds it in the field, on the preview and in the layout. The theme's Save that follows
// writes the layout again and succeeds, with the file holding what the page shows. (The page used
// to keep 1000 shown while Save called the theme saved with 10 in the file.)
TEST_F(PendantEditPanelTest, ATypedPlaceRefusedOneByteUnderTheBoundGoesBackAndSaveAgrees) {
    const std::string pendant = R"(<image name="near" src="near.png" x="10" y="100" w="100" h="100"/>)"
                                "\n";
    openEdit(kVersionVexo80, pendant);
    themePng("near.png", kRed, kBlue);
    openStored(0);
    padLayoutToOneByteUnderTheBound();
    openStored(0);
    ASSERT_TRUE(AmazingLayoutAccess().commit());
    ASSERT_EQ(layoutText().size(), kMaxLayoutFileBytes - 1);
    click(canvasPoint(60, 150));
    backend->pumpUntilIdle();
    ASSERT_EQ(edit->selectedItem(), edit->previewItem());
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const std::string before = layoutText();
        const std::vector<std::wstring> boxes = boxesOf(
            [&] {
                click(field(L"x"));
                key(win::VK_END);
                for (std::size_t i = fieldText(L"x").size(); i > 0; --i)
                    key(win::VK_BACK);
                type(L"1000");
                key(win::VK_RETURN);
            },
            1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], FormatIntegersChecked(GetLanguageText(L"kWarn_LockLayout_TooLarge"),
                                                  std::vector<int>{4194305, 4194304}));
        EXPECT_EQ(fieldText(L"x"), L"10");
        EXPECT_EQ(edit->previewItem()->getBounds().left, 10);
        EXPECT_EQ(edit->editInfo().x, 10);
        EXPECT_EQ(layoutPendant(0)["x"], "10");
        EXPECT_EQ(layoutText(), before);
        // What the theme's Save does: every part whose write failed is written once more.
        EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
        EXPECT_NE(layoutText().find(R"( x="10")"), std::string::npos);
        EXPECT_EQ(layoutText().find(R"( x="1000")"), std::string::npos);
        click(POINT{2, 2});
        backend->pumpUntilIdle();
    }
}

// A place or size beyond what any phone screen shows is refused with its cause and leaves the
// pendant, its fields and the layout as they were; with fixed proportions the other side goes back
// too. (A 100,000-pixel width froze every repaint; INT_MAX overflowed the sum of place and size.)
TEST_F(PendantEditPanelTest, APlaceOrSizeBeyondAnyScreenIsNamedAndPutBack) {
    openSelected();
    const std::string before = layoutText();
    const std::pair<const wchar_t*, const wchar_t*> typed[] = {
        {L"w", L"100000"}, {L"h", L"4321"}, {L"x", L"2147483647"}, {L"y", L"-4321"}};
    for (const auto& [side, text] : typed) {
        SCOPED_TRACE(sys::wideToUtf8(side) + "=" + sys::wideToUtf8(text));
        EXPECT_EQ(boxesOf([&] { typeInto(field(side), text); }, 1),
                  std::vector<std::wstring>{GetLanguageText(L"-53")});
        EXPECT_EQ(show(edit->previewItem()->getBounds()), show({100, 100, 200, 200}));
        for (const wchar_t* shown : {L"x", L"y", L"w", L"h"})
            EXPECT_EQ(fieldText(shown), L"100") << sys::wideToUtf8(shown);
    }
    EXPECT_EQ(layoutText(), before);
    // The bound itself is a size a layout may hold.
    typeInto(field(L"w"), L"4320");
    backend->pumpUntilIdle();
    EXPECT_EQ(show(edit->previewItem()->getBounds()), show({100, 100, 4420, 4420}));
}

// Fixed proportions switch off freely, and on again only with a pendant selected.
TEST_F(PendantEditPanelTest, ProportionsSwitchOnOnlyWithASelection) {
    openEdit(kVersionVexo80, "");
    auto* toggle = dynamic_cast<CLabelUI*>(named(L"Pendantbtnupfloor"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetBkColor(), 0xFFBADAFBu);
    EXPECT_TRUE(named(L"Res_Unlock_picture_Pendant")->IsVisible());
    clickNamed(L"Pendantbtnupfloor");
    EXPECT_EQ(toggle->GetBkColor(), 0xFFD0D0D2u);
    EXPECT_FALSE(named(L"Res_Unlock_picture_Pendant")->IsVisible());
    EXPECT_EQ(boxesOf([this] { clickNamed(L"Pendantbtnupfloor"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_open_Constrain_Proportions")});
    EXPECT_EQ(toggle->GetBkColor(), 0xFFD0D0D2u);
}

// A frame page's new picture rebuilds the preview, whose old item the canvas deletes: the page
// keeps no pointer to it, and the next position edit waits for the next selection.
TEST_F(PendantEditPanelTest, APreviewRebuiltDropsTheSelection) {
    openEdit(kVersionVexo80, R"(<image name="frames" x="100" y="100" w="100" h="100"><frameAnimation )"
                             R"(oneShot="true"><frame src="a.png" duration="100"/></frameAnimation></image>)");
    themePng("a.png", kRed);
    openStored(0);
    click(canvasPoint(150, 150));
    backend->pumpUntilIdle();
    ASSERT_NE(edit->selectedItem(), nullptr);
    pm().SendNotify(edit->effectTabs()->GetItemAt(0), L"Replace_ResEditChangeUnlockPendantFrame");
    backend->pumpUntilIdle();
    EXPECT_EQ(edit->selectedItem(), nullptr);
    ASSERT_NE(edit->previewItem(), nullptr);
    typeInto(field(L"x"), L"300");
    backend->pumpUntilIdle();
    EXPECT_EQ(edit->previewItem()->getBounds().left, 100);
}

class PendantEditWidthCapTest : public PendantEditTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Below 1280 pixels the effect column is at most 537 wide at 1024, and wider in proportion.
TEST_P(PendantEditWidthCapTest, TheEffectColumnIsCappedBelow1280) {
    const auto [screen, expected] = GetParam();
    backend->setFullScreenClientSize({screen, 1000});
    openEdit(kVersionVexo80, "");
    const int unchanged = CVerticalLayoutUI().GetMaxWidth();
    EXPECT_EQ(named(L"Ver_unlock_change_edit")->GetMaxWidth(), expected < 0 ? unchanged : expected) << screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, PendantEditWidthCapTest,
                         ::testing::Values(std::pair{1024, 537}, std::pair{1025, 537}, std::pair{1100, 576},
                                           std::pair{1279, 670}, std::pair{1280, -1}));

TEST_F(PendantEditTest, AReloadPlacesThePreviewByVersion) {
    struct Case {
        int version;
        SIZE panel;
        int height;
        int width;
    };
    for (const Case& c : {Case{kVersionVexo91, {284, 420}, 2160, 252}, Case{kVersionVexo80, {316, 420}, 1920, 285}}) {
        ASSERT_NE(openTemplateTheme(c.version), nullptr);
        if (edit == nullptr)
            openEdit(c.version, "");
        broadcast(L"Notify_ReloadDataMsg");
        const SIZE at = named(L"UnlockChangePendantPreviewPosition")->GetFixedXY();
        EXPECT_EQ(at.cx, c.panel.cx) << c.version;
        EXPECT_EQ(at.cy, c.panel.cy) << c.version;
        EXPECT_EQ(edit->canvas()->designRect().bottom, c.height) << c.version;
        EXPECT_EQ(edit->canvas()->GetFixedWidth(), c.width) << c.version;
    }
}

}  // namespace
}  // namespace zth::test
