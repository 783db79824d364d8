// The pendant list panel driven as the designer drives it: clicks on the rows' boxes and buttons,
// names typed into the rows, rows dragged onto others and the play button, with every write read
// back from the theme opened anew and the preview canvas checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/canvas/canvasGeometry.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantKey.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/textUtils.h"
#include "lockscreen/pendants/pendantPlayButton.h"
#include "pendantShowListFixture.h"
#include "ui/languageTables.h"
#include "ui/zListBody.h"

namespace zth::test {
namespace {

constexpr const char* kAlways = "system.ownerinfo.show or !system.ownerinfo.show";

class PendantShowListPanelTest : public PendantShowListTest {
protected:
    void SetUp() override {
        PendantShowListTest::SetUp();
        openPendants();
    }

    // The visibility text of pendant d in the open theme's layout.
    static std::string openVisible(int d) {
        StringMap summary;
        StringMap attributes;
        std::uint32_t kindBits = 0;
        std::int32_t animationCount = 0;
        AmazingLayoutAccess().getPendantSummaryAt(d, summary, attributes, kindBits, animationCount);
        return attributes["visible"];
    }
    std::string storedVisible(const std::string& name) {
        auto theme = stored();
        if (theme == nullptr)
            return {};
        const AmazingUnlockNode& layout = *theme->amazing();
        for (int d = 0; d < layout.pendantCount(); ++d)
            if (layout.pendantSummary(d)["name"] == name)
                return layout.pendantAt(d)["visible"];
        return "(none)";
    }
    // Presses the left button at one point, moves over and releases it at another.
    void dragFromTo(POINT from, POINT to) {
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, (from.x + to.x) / 2, (from.y + to.y) / 2);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
        backend->pumpUntilIdle();
    }
    // A point of the row away from its controls: its kind column.
    POINT rowPoint(int n) { return centre(row(n)->kindLabel()); }
    std::wstring playText() { return playButton()->GetText().str(); }
};

TEST_F(PendantShowListPanelTest, AnEmptyRecordListShowsTheHeaderOnly) {
    openPanel();
    std::vector<PendantRecord> none;
    panel->setData(&none, &entries);
    panel->reload();
    backend->pumpUntilIdle();
    EXPECT_EQ(panel->listView()->body()->GetCount(), 0);
    EXPECT_NE(pm().FindControl(L"ResEditPendantShowList_VerticalLayout"), nullptr);
    const PendantRecord* current = panel->currentItem();
    EXPECT_EQ(current->id, -1);
    EXPECT_TRUE(current->name.empty());
}

// The header's captions stand over the rows' columns, and the 495-wide panel holds them on a
// wide screen too: the main window is 1280 wide there unless maximised (the columns were 700
// wide from a 1280-wide desktop on, ran out of the window and did not line up with the header).
TEST_F(PendantShowListPanelTest, TheHeaderLinesUpWithTheRowsInsideThePanel) {
    openPanel(1, 1920);
    backend->pumpUntilIdle();
    auto* layout = static_cast<CContainerUI*>(panel->listView()->GetItemAt(0));
    auto* header = static_cast<CContainerUI*>(static_cast<CContainerUI*>(layout->GetItemAt(0))->GetItemAt(0));
    auto* captions = static_cast<CContainerUI*>(header->GetItemAt(0));
    auto* columns = static_cast<CContainerUI*>(row(0)->rowBox());
    ASSERT_EQ(captions->GetCount(), columns->GetCount());
    for (int i = 0; i < columns->GetCount(); ++i) {
        EXPECT_EQ(captions->GetItemAt(i)->GetPos().left, columns->GetItemAt(i)->GetPos().left) << "column " << i;
        EXPECT_EQ(captions->GetItemAt(i)->GetPos().right, columns->GetItemAt(i)->GetPos().right) << "column " << i;
    }
    EXPECT_LE(columns->GetItemAt(columns->GetCount() - 1)->GetPos().right, panel->GetPos().right);
}

// The apply box of a pendant that another option claims shows that option's picture and, while
// the pendant serves it, its tooltip and no click; option 7 shows the music picture.
TEST_F(PendantShowListPanelTest, TheApplyBoxShowsTheOptionThatClaimsThePendant) {
    struct Case {
        int option;
        bool inUse;
        const wchar_t* picture;
        const wchar_t* tooltipKey;
    };
    const Case cases[] = {
        {3, true, L"pnd_msg.png", L"kTransformation_lock_picture_msg_apply"},
        {5, false, L"pnd_msg.png", nullptr},
        {7, true, L"pnd_music.png", L"kTransformation_lock_picture_music_apply"},
        {9, true, L"pnd_unlock.png", L"kTransformation_lock_picture_lock_apply"},
        {13, true, L"pnd_unlock.png", L"kTransformation_lock_picture_lock_apply"},
        {0, false, L"ryx-n.png", nullptr},
        {1, true, L"ryx-n.png", nullptr},
    };
    for (const Case& c : cases) {
        PendantRecord record = set.items()[0];
        record.visibilityOption = c.option;
        record.inUse = c.inUse;
        CResEditPendantShowItem cell;
        cell.setData(0, record, L"");
        SCOPED_TRACE(c.option);
        EXPECT_NE(std::wstring(cell.applyBox()->GetBkImage()).find(c.picture), std::wstring::npos);
        EXPECT_EQ(cell.applyBox()->GetToolTip().str(), c.tooltipKey != nullptr ? GetLanguageText(c.tooltipKey) : L"");
        EXPECT_EQ(cell.applyBox()->IsEnabled(), !c.inUse);
        EXPECT_FALSE(cell.applyBox()->GetCheck());
    }
    // Applied to the wallpaper: checked, its tooltip, and the show box checked and disabled.
    PendantRecord applied = set.items()[0];
    applied.visibilityOption = 2;
    applied.inUse = true;
    CResEditPendantShowItem cell;
    cell.setData(0, applied, L"");
    EXPECT_TRUE(cell.applyBox()->GetCheck());
    EXPECT_TRUE(cell.applyBox()->IsEnabled());
    EXPECT_EQ(cell.applyBox()->GetToolTip().str(), GetLanguageText(L"kTransformation_lock_picture_apply"));
    EXPECT_TRUE(cell.showBox()->GetCheck());
    EXPECT_FALSE(cell.showBox()->IsEnabled());
}

TEST_F(PendantShowListPanelTest, ApplyingToTheWallpaperWritesTheVisibilityAndDraws) {
    openPanel();
    clickIn(1, applyBox);
    EXPECT_EQ(storedVisible("Star 1"), kAlways);
    EXPECT_TRUE(row(1)->showBox()->GetCheck());
    EXPECT_FALSE(row(1)->showBox()->IsEnabled());
    EXPECT_TRUE(row(1)->applyBox()->GetCheck());
    EXPECT_NE(itemOf("Star 1", 1), nullptr);
    EXPECT_EQ(set.items()[1].visibilityOption, 2);

    // The applied row's show box is disabled: a click changes nothing.
    const std::string layout = layoutText();
    clickIn(1, showBox);
    EXPECT_TRUE(row(1)->showBox()->GetCheck());
    EXPECT_NE(itemOf("Star 1", 1), nullptr);
    EXPECT_EQ(layoutText(), layout);

    clickIn(1, applyBox);
    EXPECT_EQ(storedVisible("Star 1"), "false");
    EXPECT_FALSE(row(1)->applyBox()->GetCheck());
    EXPECT_FALSE(row(1)->showBox()->GetCheck());
    EXPECT_TRUE(row(1)->showBox()->IsEnabled());
    EXPECT_EQ(itemOf("Star 1", 1), nullptr);
    EXPECT_TRUE(entries.empty());
}

TEST_F(PendantShowListPanelTest, ShowingAndHidingChangesOnlyTheCanvas) {
    openPanel();
    const std::string layout = layoutText();
    clickIn(0, showBox);
    ASSERT_NE(itemOf("Star", 0), nullptr);
    EXPECT_TRUE(set.items()[0].previewed);
    // Drawn again by the picture page: no second item.
    CDrawPendant* drawn = itemOf("Star", 0);
    panel->addPendantToPreview(0, set.items()[0]);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(itemOf("Star", 0), drawn);
    clickIn(0, showBox);
    EXPECT_EQ(itemOf("Star", 0), nullptr);
    EXPECT_FALSE(set.items()[0].previewed);
    EXPECT_EQ(layoutText(), layout);
}

// The clash check leaves the renamed pendant out and takes the smallest free number, so a name
// list out of order gives no second "Star 2".
TEST_F(PendantShowListPanelTest, ARenameClashStoresTheSmallestFreeNumber) {
    struct Case {
        std::vector<std::string> names;
        int row;
        const wchar_t* typed;
        std::vector<std::string> stored;
        int warnings;
    };
    const Case cases[] = {
        {{"Star", "Star 1", "Star 2", "X"}, 3, L"Star", {"Star", "Star 1", "Star 2", "Star 3"}, 1},
        {{"Star", "Star 2", "Star 1", "X"}, 3, L"Star", {"Star", "Star 2", "Star 1", "Star 3"}, 1},
        {{"Star", "Star 2", "Star 1"}, 2, L"Star", {"Star", "Star 2", "Star 1"}, 1},
        {{"Star", "X"}, 0, L"Star", {"Star", "X"}, 0},
        {{"Star", "X"}, 1, L"Y", {"Star", "Y"}, 0},
    };
    openPanel();
    for (const Case& c : cases) {
        std::string body;
        for (size_t i = 0; i < c.names.size(); ++i)
            body += pendantXml(c.names[i], 40 + 200 * static_cast<int>(i));
        openPendants(body);
        panel->setData(&set.items(), &entries);
        panel->reload();
        backend->pumpUntilIdle();
        SCOPED_TRACE(c.names.size() * 10 + c.row);
        const std::vector<std::wstring> boxes =
            boxesOf([&] { typeInto(row(c.row)->nameEdit(), c.typed); }, c.warnings);
        EXPECT_EQ(boxes.size(), static_cast<size_t>(c.warnings));
        EXPECT_EQ(storedNames(), c.stored);
        EXPECT_EQ(WstringToUtf8(row(c.row)->nameEdit()->GetText().str()), c.stored[c.row]);
        EXPECT_EQ(WstringToUtf8(set.items()[c.row].name), c.stored[c.row]);
    }
}

// The picture page selects the pendant of a row whose picture is clicked or which is selected;
// the module page opens the one whose modify button is clicked.
TEST_F(PendantShowListPanelTest, PictureSelectionAndModifyClicksTellThePages) {
    openPanel();
    click(row(2)->picture());
    backend->pumpUntilIdle();
    std::vector<duilib::test::Seen> selected = recorder.of("Notify_Picture_Show_Pendant_List_Info");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].sender, panel);
    EXPECT_EQ(selected[0].wParam, 2u);
    click(rowPoint(4));
    backend->pumpUntilIdle();
    selected = recorder.of("Notify_Picture_Show_Pendant_List_Info");
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].wParam, 4u);
    EXPECT_EQ(panel->currentRow(), 4);
    clickIn(3, modifyButton);
    const std::vector<duilib::test::Seen> modify = recorder.of("Notify_Modify_Show_Pendant_List_Info");
    ASSERT_EQ(modify.size(), 1u);
    EXPECT_EQ(modify[0].sender, panel);
    EXPECT_EQ(modify[0].wParam, 3u);
    EXPECT_EQ(panel->currentItem()->name, L"Moon");
    EXPECT_TRUE(panel->modifying());
}

TEST_F(PendantShowListPanelTest, AnInUsePendantIsNotDeleted) {
    openPanel();
    clickIn(1, applyBox);
    const std::string layout = layoutText();
    const std::vector<std::wstring> boxes = boxesOf([&] { clickIn(1, deleteButton); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kUnlock_Del_Pendant_Info"));
    EXPECT_EQ(layoutText(), layout);
    EXPECT_EQ(set.items().size(), 5u);
}

TEST_F(PendantShowListPanelTest, DeletingARowRemovesOnlyItsPendantAndRenumbers) {
    openPanel();
    clickIn(2, deleteButton);
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Star", "Star 1", "Moon", "Sun"}));
    ASSERT_EQ(set.items().size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(set.items()[n].id, n);
        EXPECT_EQ(set.items()[n].displayIndex, n);
    }
    EXPECT_EQ(row(2)->nameEdit()->GetText().str(), L"Moon");
    EXPECT_EQ(panel->listView()->body()->GetCount(), 4);
    EXPECT_NE(storedVisible("Moon"), "(none)");

    // The current row was the last one: after its delete there is no current record.
    clickIn(3, [](CResEditPendantShowItem& cell) -> CControlUI* { return cell.picture(); });
    EXPECT_EQ(panel->currentRow(), 3);
    clickIn(3, deleteButton);
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Star", "Star 1", "Moon"}));
    EXPECT_EQ(panel->currentItem()->id, -1);
}

// After a delete the later pendants are drawn under their new keys and indexes: applying and
// modifying a shown, renumbered pendant leaves one item.
TEST_F(PendantShowListPanelTest, ARenumberedShownPendantKeepsOneItem) {
    openPanel();
    clickIn(3, showBox);
    ASSERT_NE(itemOf("Moon", 3), nullptr);
    clickIn(2, deleteButton);
    EXPECT_EQ(itemOf("Moon", 3), nullptr);
    EXPECT_NE(itemOf("Moon", 2), nullptr);
    clickIn(2, applyBox);
    clickIn(2, modifyButton);
    EXPECT_TRUE(panel->modifying());
    set.items()[2].picturePath = L"changed.png";
    panel->refreshModifiedPendant();
    EXPECT_FALSE(panel->modifying());
    EXPECT_EQ(entries.size(), 1u);
    ASSERT_NE(itemOf("Moon", 2), nullptr);
    EXPECT_EQ(itemOf("Moon", 2)->getImagePath(), L"changed.png");
}

TEST_F(PendantShowListPanelTest, DraggingARowOntoAnotherSwapsTheTwoPendants) {
    openPanel();
    clickIn(0, showBox);
    clickIn(2, showBox);
    dragFromTo(rowPoint(0), rowPoint(2));
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Star 2", "Star 1", "Star", "Moon", "Sun"}));
    EXPECT_EQ(row(0)->nameEdit()->GetText().str(), L"Star 2");
    EXPECT_EQ(row(1)->nameEdit()->GetText().str(), L"Star 1");
    EXPECT_EQ(row(2)->nameEdit()->GetText().str(), L"Star");
    // Redrawn in row order: each item under its row's key and index.
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_NE(itemOf("Star 2", 0), nullptr);
    ASSERT_NE(itemOf("Star", 2), nullptr);
    EXPECT_EQ(itemOf("Star 2", 0)->elementId, 0);
    EXPECT_EQ(itemOf("Star", 2)->elementId, 2);
    EXPECT_EQ(itemOf("Star", 2)->getBounds().left, 40) << "each keeps its place on the screen";
}

// Presses and releases that do not both fall on rows reorder nothing, and none leaves a drag
// for later: a release outside the list clears it.
TEST_F(PendantShowListPanelTest, OnlyADragFromRowToRowReorders) {
    openPanel();
    const std::string layout = layoutText();
    const POINT outside{5, 5};
    dragFromTo(rowPoint(0), outside);
    dragFromTo(outside, rowPoint(2));
    auto* header = static_cast<CContainerUI*>(panel->listView()->GetItemAt(0));
    dragFromTo(centre(header), rowPoint(2));
    dragFromTo(rowPoint(1), rowPoint(1));
    EXPECT_EQ(layoutText(), layout);
    EXPECT_EQ(row(0)->nameEdit()->GetText().str(), L"Star");
}

// A write the layout refuses is warned about and changes neither the record nor the row.
TEST_F(PendantShowListPanelTest, ARefusedWriteLeavesRecordAndRow) {
    openPanel();
    ThemeResource* const theme = g_currentTheme;
    ASSERT_EQ(theme->amazing()->deletePendant(1), 0);
    const std::string layout = layoutText();
    const std::vector<std::wstring> boxes = boxesOf([&] { clickIn(1, applyBox); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kUnlock_pendant_write_failed"));
    EXPECT_EQ(layoutText(), layout);
    EXPECT_FALSE(row(1)->applyBox()->GetCheck());
    EXPECT_FALSE(set.items()[1].inUse);
    EXPECT_EQ(itemOf("Star 1", 1), nullptr);
}

// A layout that cannot be written (a folder stands where the file was): the commit warns once and
// the row, the record, the canvas and the model keep what the file holds.
TEST_F(PendantShowListPanelTest, AnApplyTheLayoutCannotTakeWarnsAndLeavesTheRow) {
    openPanel();
    const std::string before = openVisible(1);
    std::filesystem::remove(programFolder() + kLayoutFile);
    std::filesystem::create_directory(programFolder() + kLayoutFile);
    const std::vector<std::wstring> boxes = boxesOf([&] { clickIn(1, applyBox); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_LockLayout_NotSaved"));
    EXPECT_FALSE(row(1)->applyBox()->GetCheck());
    EXPECT_FALSE(row(1)->showBox()->GetCheck());
    EXPECT_TRUE(row(1)->showBox()->IsEnabled());
    EXPECT_FALSE(set.items()[1].inUse);
    EXPECT_EQ(openVisible(1), before);
    EXPECT_TRUE(entries.empty());
}

TEST_F(PendantShowListPanelTest, PendantsWhoseNameAndIndexRunTogetherAreBothDrawn) {
    std::string body;
    for (int d = 0; d < 13; ++d)
        body += pendantXml(d == 2 ? "A1" : d == 12 ? "A" : "X" + std::to_string(d), 40);
    openPendants(body);
    openPanel();
    panel->addPendantToPreview(2, set.items()[2]);
    panel->addPendantToPreview(12, set.items()[12]);
    EXPECT_NE(itemOf("A1", 2), nullptr);
    EXPECT_NE(itemOf("A", 12), nullptr);
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(PendantShowListPanelTest, PlayWithoutADrawnShownPendantStartsNothing) {
    openPanel();
    set.items()[0].previewed = true;
    click(playButton());
    backend->pumpUntilIdle();
    EXPECT_FALSE(panel->playing());
    EXPECT_FALSE(canvas->isPlaybackRunning());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
}

TEST_F(PendantShowListPanelTest, PlayRunsTheFirstAnimationOnTheCanvasTimer) {
    openPanel();
    clickIn(3, showBox);
    click(playButton());
    EXPECT_TRUE(panel->playing());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_stop_pendant"));
    CDrawPendant* moon = itemOf("Moon", 3);
    ASSERT_NE(moon, nullptr);
    ASSERT_EQ(moon->getAnimations().size(), 1u) << "only the first of two";
    EXPECT_EQ(set.items()[3].animations.size(), 2u);
    for (int tick = 0; tick < 10; ++tick)
        backend->advanceClock(20);
    const PendantAnimation& scale = moon->getAnimations()[0];
    EXPECT_EQ(scale.type, PendantEffect::Scale);
    EXPECT_FLOAT_EQ(scale.fromX + (scale.toX - scale.fromX) * scale.progress, 1.5f);
    for (int tick = 0; tick < 12; ++tick)
        backend->advanceClock(20);
    backend->pumpUntilIdle();
    EXPECT_FALSE(panel->playing());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
}

// The layout keeps the repeat interval and the delay on the animation set: the played pendant
// takes them from there.
TEST_F(PendantShowListPanelTest, PlayTakesTheTimingOfTheAnimationSet) {
    ASSERT_EQ(AmazingLayoutAccess().setPendantAnimationSet(3, {{"interval", "300"}, {"delay", "40"}}), 0);
    openPanel();
    clickIn(3, showBox);
    click(playButton());
    CDrawPendant* moon = itemOf("Moon", 3);
    ASSERT_NE(moon, nullptr);
    int first = 0, interval = 0, delay = 0, last = 0;
    moon->getAllTiming(first, interval, delay, last);
    EXPECT_EQ(interval, 300);
    EXPECT_EQ(delay, 40);
}

TEST_F(PendantShowListPanelTest, AFrameAnimationShowsItsFramesThenThePendant) {
    openPanel();
    clickIn(4, showBox);
    click(playButton());
    CDrawPendant* sun = itemOf("Sun", 4);
    ASSERT_NE(sun, nullptr);
    const std::vector<PictureItemInfo>& frames = sun->framePictures();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames.back().filePath, set.items()[4].picturePath) << "the list ends with the pendant";
    std::vector<std::wstring> shown;
    for (int tick = 0; tick < 4; ++tick) {
        backend->advanceClock(20);
        const std::wstring path = sun->getImagePath();
        shown.push_back(path.substr(path.rfind(L'/') + 1));
    }
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"A.png", L"A.png", L"B.png", L"B.png"}));
}

TEST_F(PendantShowListPanelTest, HidingARowWhilePlayingStopsTheRun) {
    openPanel();
    clickIn(3, showBox);
    click(playButton());
    ASSERT_TRUE(canvas->isPlaybackRunning());
    backend->advanceClock(20);
    clickIn(3, showBox);
    EXPECT_FALSE(canvas->isPlaybackRunning());
    EXPECT_FALSE(panel->playing());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
}

// The run the panel started ends with the panel: the canvas never tells a panel that is gone.
TEST_F(PendantShowListPanelTest, ThePanelGoneStopsItsPlayback) {
    openPanel();
    clickIn(3, showBox);
    click(playButton());
    ASSERT_TRUE(canvas->isPlaybackRunning());
    auto* holder = dynamic_cast<CContainerUI*>(panel->GetParent());
    ASSERT_NE(holder, nullptr);
    holder->Remove(panel);
    panel = nullptr;
    backend->pumpUntilIdle();
    EXPECT_FALSE(canvas->isPlaybackRunning());
    for (int tick = 0; tick < 30; ++tick)
        backend->advanceClock(20);
    backend->pumpUntilIdle();
}

// The canvas gone first while the panel plays: the panel forgets it and touches it no more.
TEST_F(PendantShowListPanelTest, ACanvasGoneFirstIsForgottenByThePanel) {
    openPanel();
    clickIn(3, showBox);
    click(playButton());
    ASSERT_TRUE(canvas->isPlaybackRunning());
    auto* holder = dynamic_cast<CContainerUI*>(canvas->GetParent());
    ASSERT_NE(holder, nullptr);
    holder->Remove(canvas);
    canvas = nullptr;
    backend->pumpUntilIdle();
    EXPECT_FALSE(panel->playing());
    auto* panelHolder = dynamic_cast<CContainerUI*>(panel->GetParent());
    ASSERT_NE(panelHolder, nullptr);
    panelHolder->Remove(panel);
    panel = nullptr;
    backend->pumpUntilIdle();
}

// A hostile layout's pendants at the ends of an int, with an animation of the longest duration:
// shown on the preview and played without an arithmetic overflow, where the canvas keeps them in
// its range.
TEST_F(PendantShowListTest, PendantsAtTheEndsOfAnIntAreShownAndPlayed) {
    const std::string longScale = R"(<animationset interval="2147483647" delay="2147483647"><animation type="scale" )"
                                  R"(fromX="1" toX="2" fromY="1" toY="2" duration="2147483647"/></animationset>)";
    openPendants(R"(<image name="X" src="X.png" x="2147483647" y="2147483647" w="2147483647" h="2147483647" )"
                 R"(visible="false">)" + longScale + "</image>\n" +
                 R"(<image name="Y" src="Y.png" x="-2147483648" y="-2147483648" w="2147483647" h="2147483647" )"
                 R"(visible="false">)" + longScale + "</image>\n");
    openPanel();
    ASSERT_EQ(set.items().size(), 2u);
    clickIn(0, showBox);
    clickIn(1, showBox);
    click(playButton());
    for (int tick = 0; tick < 4; ++tick)
        backend->advanceClock(20);
    backend->pumpUntilIdle();
    for (CDrawPendant* pendant : pendantItems()) {
        const RECT bounds = pendant->getBounds();
        for (const LONG v : {bounds.left, bounds.top, bounds.right, bounds.bottom})
            EXPECT_LE(std::abs(v), 2 * kCanvasCoordinateLimit);
    }
}

}  // namespace
}  // namespace zth::test
