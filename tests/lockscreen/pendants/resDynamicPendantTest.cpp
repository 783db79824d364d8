// The pendant's effect strip on the headless backend, driven with the mouse through its message
// filter: its cells and delete buttons, the press, the drag that exchanges two effects, the
// removal and renumbering of entries, the names of a translate followed by a frame animation, the
// relabelling after a language switch, and its picture in both languages.
#include "lockscreen/pendants/resDynamicPendant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockscreen/pendants/resDynamicControl.h"
#include "model/amazing/pendantEffects.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "support/layoutSweep.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

// Page codes.
constexpr int kStatic = 0;
// These numbers are cast to PendantEffect in openStrip and index kPendantEffects in effectText, so
// a changed value would test another effect and expect another name.
constexpr int kScale = 1;
constexpr int kTranslate = 2;
constexpr int kAlpha = 3;
constexpr int kRotate = 4;
constexpr int kFrame = 5;

// The mouse-driven tests call openStrip first, since it sets owner and opens the window that the
// mouse events go to. The naming test needs neither and makes its strips without an owner.
class EffectStripTest : public PageTest {
protected:
    // A strip of the effects and the add entry under an owner control, laid out in a window.
    // Wide enough for five cells: the add entry takes a place in the rows without a cell.
    CResDynamicPendant* openStrip(const std::vector<int>& codes) {
        // Five cells and the place of the add entry, at 80 each, come to 480. The window is 120
        // high and the strip 40, which leaves y = 100 free as a point off the strip.
        constexpr int width = 480;
        owner = fixed(new CControlUI, L"owner", 0, 1);
        auto* strip = new CResDynamicPendant(owner);
        strip->SetFixedHeight(40);
        strip->setCellSize(80, 30);
        strip->setName(L"PendantList");
        for (int code : codes)
            strip->appendEntry(static_cast<PendantEffect>(code));
        // The add entry comes last and is counted in entries(), so three codes give four entries
        // but three cells.
        strip->appendAddEntry();
        openColumnOf({owner, fixed(strip, nullptr, width, 40)}, width + 40, 120);
        strip->reload();
        backend->pumpUntilIdle();
        // Notifications from setting up the strip are dropped here, so the exact counts in the
        // tests cover just what follows.
        recorder.seen.clear();
        return strip;
    }

    // Finds a cell by the index it carries, not by its place on screen, walking the rows and then
    // the cells of each row. The result is null when no cell has that index. Tests ask again after
    // a change instead of keeping a pointer, as the strip may have rebuilt its cells.
    static CResDynamicControl* cell(CResDynamicPendant* strip, int index) {
        for (int i = 0; i < strip->GetCount(); ++i) {
            auto* view = dynamic_cast<ZFlowView*>(strip->GetItemAt(i));
            for (int n = 0; view != nullptr && n < view->cellCount(); ++n) {
                auto* found = dynamic_cast<CResDynamicControl*>(view->cellAt(n));
                if (found != nullptr && found->index() == index)
                    return found;
            }
        }
        return nullptr;
    }

    // Counts up from index 0 and stops at the first one missing, so cells 0, 1 and 3 would count
    // as 2. A gap in the numbering therefore shows up as a wrong count.
    static int cellCount(CResDynamicPendant* strip) {
        int count = 0;
        while (cell(strip, count) != nullptr)
            ++count;
        return count;
    }

    // Press on one point, move to the other and release there.
    void drag(POINT from, POINT to) {
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        // The halfway point gives the strip a move with the button held before the pointer reaches
        // the target.
        backend->mouseMove(hwnd, (from.x + to.x) / 2, (from.y + to.y) / 2);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
        backend->pumpUntilIdle();
    }

    // The add entry is listed too and reads as 0, the same number as kStatic. The 0 that ends the
    // expected lists is that entry, not a static effect.
    static std::vector<std::uint32_t> codesOf(CResDynamicPendant* strip) {
        std::vector<std::uint32_t> codes;
        for (const PendantEffectEntry& entry : strip->entries())
            codes.push_back(static_cast<std::uint32_t>(PendantPageCode(entry.effect)));
        return codes;
    }

    // Reads the index stored in each entry, in list order. A result of 0, 1, 2 and so on means
    // that the stored numbers still match the places.
    static std::vector<int> positionsOf(CResDynamicPendant* strip) {
        std::vector<int> positions;
        for (const PendantEffectEntry& entry : strip->entries())
            positions.push_back(entry.index);
        return positions;
    }

    // Looks the text up in the language current at the time of the call, so the same code gives a
    // new expected text after a switch. The code must be a valid index of kPendantEffects.
    static std::wstring effectText(int code) { return GetLanguageText(kPendantEffects[code].labelKey); }

    void expectCells(const std::vector<int>& codes, bool deleteButtons);
    void expectPressTold(bool dragged);

    // Null until openStrip sets it. The strip's notifications are expected to carry it as their
    // sender.
    CControlUI* owner = nullptr;
};

// One cell per effect, the first highlighted; each with a delete button, shown while the pointer
// is over the cell, when there are two effects or more.
void EffectStripTest::expectCells(const std::vector<int>& codes, bool deleteButtons) {
    CResDynamicPendant* strip = openStrip(codes);
    ASSERT_EQ(cellCount(strip), static_cast<int>(codes.size())) << "no cell for the add entry";
    for (int i = 0; i < cellCount(strip); ++i) {
        CResDynamicControl* shown = cell(strip, i);
        EXPECT_EQ(shown->label()->GetText().str(), effectText(codes[static_cast<std::size_t>(i)]));
        EXPECT_EQ(shown->label()->GetBkColor(), i == 0 ? 0xFFFFFFFFu : 0xFFF8F8F8u) << "the first highlighted";
        // This has to stop the helper on failure, because the lines below use the button without a
        // null check.
        ASSERT_EQ(shown->deleteButton() != nullptr, deleteButtons) << i;
        if (!deleteButtons)
            continue;
        EXPECT_FALSE(shown->deleteButton()->IsVisible());
        const POINT at = centre(shown);
        backend->mouseMove(hwnd, at.x, at.y);
        backend->pumpUntilIdle();
        EXPECT_TRUE(shown->deleteButton()->IsVisible()) << "hovered cell " << i;
        backend->mouseMove(hwnd, at.x, 100);
        backend->pumpUntilIdle();
        EXPECT_FALSE(shown->deleteButton()->IsVisible()) << "left cell " << i;
    }
}

TEST_F(EffectStripTest, OneEffectShowsOneCellWithoutDeleteButton) { expectCells({kTranslate}, false); }

TEST_F(EffectStripTest, TwoEffectsShowTheirDeleteButtonsWhileHovered) { expectCells({kTranslate, kAlpha}, true); }

TEST_F(EffectStripTest, TheDeleteButtonTellsTheOwnerWhichCell) {
    CResDynamicPendant* strip = openStrip({kScale, kAlpha, kRotate});
    CResDynamicControl* second = cell(strip, 1);
    // The button is hidden until the pointer is over its cell, so the hover has to come before the
    // click.
    const POINT at = centre(second);
    backend->mouseMove(hwnd, at.x, at.y);
    backend->pumpUntilIdle();
    ASSERT_TRUE(second->deleteButton()->IsVisible());
    click(second->deleteButton());
    backend->pumpUntilIdle();
    const std::vector<duilib::test::Seen> deleted = recorder.of("DEL_PENDANT_ITEM");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].sender, owner);
    EXPECT_EQ(deleted[0].wParam, reinterpret_cast<WPARAM>(strip));
    EXPECT_EQ(deleted[0].lParam, 1);
    EXPECT_EQ(strip->entries().size(), 4u) << "the owner removes the effect, not the strip";
}

// The press on cell 1 is told to the owner, whether a drag follows or not.
void EffectStripTest::expectPressTold(bool dragged) {
    CResDynamicPendant* strip = openStrip({kScale, kAlpha, kRotate});
    const POINT at = centre(cell(strip, 1));
    // The cell is 80 wide and the press is at its centre, 40 from either side, so a drop 10 to the
    // right is still on cell 1.
    if (dragged)
        drag(at, POINT{at.x + 10, at.y});
    else
        click(at);
    backend->pumpUntilIdle();
    const std::vector<duilib::test::Seen> clicks = recorder.of("CLICK_PENDANT_ITEM");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, owner);
    EXPECT_EQ(clicks[0].wParam, reinterpret_cast<WPARAM>(strip));
    EXPECT_EQ(clicks[0].lParam, 1);
    EXPECT_TRUE(recorder.of("SOWP_PENDANT_ITEM").empty()) << "a drop on the pressed cell exchanges nothing";
}

TEST_F(EffectStripTest, APressOnACellTellsTheOwner) { expectPressTold(false); }

TEST_F(EffectStripTest, APressThatStartsADragTellsTheOwner) { expectPressTold(true); }

TEST_F(EffectStripTest, DraggingATransformOntoAnotherExchangesThem) {
    CResDynamicPendant* strip = openStrip({kScale, kTranslate, kAlpha});
    drag(centre(cell(strip, 2)), centre(cell(strip, 0)));
    // The two ends trade places and the translate stays in the middle. Moving the alpha to the
    // front instead would give alpha, scale, translate.
    EXPECT_EQ(codesOf(strip), (std::vector<std::uint32_t>{kAlpha, kTranslate, kScale, 0}));
    EXPECT_EQ(positionsOf(strip), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(cell(strip, 0)->label()->GetText().str(), effectText(kAlpha));
    EXPECT_EQ(cell(strip, 2)->label()->GetText().str(), effectText(kScale));
    const std::vector<duilib::test::Seen> swaps = recorder.of("SOWP_PENDANT_ITEM");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].sender, owner);
    // wParam holds the index the drag began on and lParam the one it was dropped on.
    EXPECT_EQ(swaps[0].wParam, 2u);
    EXPECT_EQ(swaps[0].lParam, 0);
}

TEST_F(EffectStripTest, TheStaticEffectIsNeverMoved) {
    CResDynamicPendant* strip = openStrip({kStatic, kScale, kAlpha});
    // Both directions are tried: the static effect dragged onto another, then another dropped on
    // the static one.
    drag(centre(cell(strip, 0)), centre(cell(strip, 2)));
    drag(centre(cell(strip, 1)), centre(cell(strip, 0)));
    EXPECT_EQ(codesOf(strip), (std::vector<std::uint32_t>{kStatic, kScale, kAlpha, 0}));
    EXPECT_TRUE(recorder.of("SOWP_PENDANT_ITEM").empty());
}

// A release away from the strip ends the drag: no later press and release exchanges effects
// that nobody dragged.
TEST_F(EffectStripTest, AReleaseOutsideTheStripEndsTheDrag) {
    CResDynamicPendant* strip = openStrip({kScale, kTranslate, kAlpha});
    const POINT outside{centre(cell(strip, 2)).x, 100};
    drag(centre(cell(strip, 2)), outside);
    // This press hits no cell. If the first drag were still alive, the release on cell 1 would
    // exchange effects 2 and 1.
    drag(outside, centre(cell(strip, 1)));
    EXPECT_EQ(codesOf(strip), (std::vector<std::uint32_t>{kScale, kTranslate, kAlpha, 0}));
    EXPECT_TRUE(recorder.of("SOWP_PENDANT_ITEM").empty());
    EXPECT_EQ(recorder.of("CLICK_PENDANT_ITEM").size(), 1u) << "only the press on cell 2";
}

TEST_F(EffectStripTest, RemovingAnEntryRenumbersTheRestAndRebuildsTheCells) {
    CResDynamicPendant* strip = openStrip({kScale, kTranslate, kAlpha});
    strip->removeEntry(1);
    EXPECT_EQ(codesOf(strip), (std::vector<std::uint32_t>{kScale, kAlpha, 0}));
    // With entry 1 gone, the alpha goes from 2 to 1 and the add entry from 3 to 2.
    EXPECT_EQ(positionsOf(strip), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cellCount(strip), 2);
    EXPECT_EQ(cell(strip, 1)->label()->GetText().str(), effectText(kAlpha));
    strip->removeEntry(7);
    EXPECT_EQ(strip->entries().size(), 3u);
    EXPECT_EQ(recorder.of("NOTIFY_RELOAD_PENDANTS").size(), 2u) << "a reload even for an index outside";
    // Three entries are left, so 3 is the first index past the end.
    EXPECT_EQ(strip->entryAt(3), nullptr);
    EXPECT_EQ(strip->entryAt(-1), nullptr);

    strip->clearEntries();
    EXPECT_TRUE(strip->entries().empty());
    EXPECT_EQ(cellCount(strip), 0);
    strip->appendAddEntry();
    EXPECT_TRUE(strip->entries().empty()) << "the add entry is appended once";
    // Clearing the entries leaves the flag set, which is why the append above did nothing. Once
    // the flag is reset, the add entry can be appended again.
    strip->setAddEntryFlag(false);
    strip->appendAddEntry();
    EXPECT_EQ(strip->entries().size(), 1u);
}

// The pair's name is made of the two effects' names in the language files.
TEST_F(EffectStripTest, ATranslateFollowedByAFrameIsNamedAsAPair) {
    struct Case {
        int language;
        const wchar_t* translate;
        const wchar_t* frame;
        const wchar_t* pair;
    };
    const Case cases[] = {
        {0, L"位移", L"帧动画", L"位移                         帧动画"},
        {1, L"Displace", L"Frame", L"Displace               Frame"},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        EXPECT_EQ(effectText(kTranslate), c.translate);
        EXPECT_EQ(effectText(kFrame), c.frame);
        CResDynamicPendant strip(nullptr);
        strip.appendEntry(PendantEffect::Translate);
        strip.appendEntry(PendantEffect::Frames);
        strip.appendAddEntry();
        // The frame keeps its own entry beside the add entry at index 2; the pair's name is put on
        // the translate at index 0.
        ASSERT_NE(strip.entryAt(2), nullptr);
        EXPECT_EQ(strip.entries()[0].name, c.pair);
        EXPECT_TRUE(IsFrameAnimationName(strip.entries()[0].name));
        strip.removeEntry(1);
        ASSERT_NE(strip.entryAt(0), nullptr);
        EXPECT_EQ(strip.entryAt(0)->name, c.translate) << "the frame removed";

        CResDynamicPendant other(nullptr);
        other.appendEntry(PendantEffect::Frames);
        other.appendEntry(PendantEffect::Translate);
        other.appendAddEntry();
        EXPECT_EQ(other.entryAt(0)->name, c.frame) << "a frame before a translate stays apart";
    }
}

TEST_F(EffectStripTest, AReloadAfterALanguageSwitchRelabelsEveryCell) {
    // The frame follows the alpha, not the translate, so no pair name is formed and each entry can
    // be compared with its own effect's text.
    const std::vector<int> codes{kScale, kTranslate, kAlpha, kFrame};
    CResDynamicPendant* strip = openStrip(codes);
    showLanguage(1);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        ASSERT_NE(cell(strip, static_cast<int>(i)), nullptr);
        EXPECT_EQ(cell(strip, static_cast<int>(i))->label()->GetText().str(), effectText(codes[i])) << i;
        EXPECT_EQ(strip->entries()[i].name, effectText(codes[i]));
    }
    // The loop compares with the same language tables and would also pass if nothing had switched.
    // This fixed text proves that the second language is in use.
    EXPECT_EQ(effectText(kScale), L"Zoom");
}

// Four effects at 1x and 2x in both languages.
class EffectStripLayoutTest : public LayoutSweepTest<EffectStripTest> {};

TEST_P(EffectStripLayoutTest, ShowsFourEffects) {
    CResDynamicPendant* strip = openStrip({kScale, kTranslate, kAlpha, kFrame});
    strip->selectCell(2);
    backend->pumpUntilIdle();
    // Scale 2 with language 1 gives pendant_effects_x2_en, so no configuration overwrites the
    // picture of another.
    const std::string shot = "pendant_effects_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en");
    savePicture(hwnd, shot + ".png");
    EXPECT_EQ(cell(strip, 2)->label()->GetBkColor(), 0xFFFFFFFFu);
    EXPECT_EQ(cell(strip, 0)->label()->GetBkColor(), 0xFFF8F8F8u);
    add("strip", CheckLayout(pm().GetRoot()));
    // The delete button shows just while its cell is hovered, so the layout is checked a second
    // time with it visible.
    const POINT at = centre(cell(strip, 3));
    backend->mouseMove(hwnd, at.x, at.y);
    backend->pumpUntilIdle();
    savePicture(hwnd, shot + "_hovered.png");
    add("strip, hovered", CheckLayout(pm().GetRoot()));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, EffectStripLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
