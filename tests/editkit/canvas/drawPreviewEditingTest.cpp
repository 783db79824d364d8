// Mouse editing on the preview canvas in a test window: a 540 x 960 view of a 1080 x 1920 design
// (one window pixel is two design pixels), items pressed, dragged and released like a user does,
// the warnings read from the message box, the notifications from the window's notifiers, and the
// charge pictures from the open theme.
#include "editkit/canvas/chargePictureAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "canvasFixtures.h"
#include "editkit/canvas/drawItem.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/uiEvents.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

using zth::test::canvas::show;

constexpr const char* kSelect = "Nodfiy_SendMsg_Select_Item";
constexpr const char* kMoved = "Nodfiy_SendMsg_MouseMove_Item";
constexpr const char* kSized = "Nodfiy_SendMsg_MouseSize_Item";

class CanvasEditing : public zth::test::PageTest {
protected:
    // The canvas fills a 540 x 960 window, editing and notifying.
    void openCanvas() {
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->setMouseEditing(true);
        canvas->setNotifyEnabled(true);
        openWith(canvas, 540, 960);
        backend->pumpUntilIdle();
    }

    CDrawItem* addItem(const RECT& r) {
        auto* item = new CDrawItem(r.left, r.top, r.right, r.bottom);
        canvas->addChildItem(item);
        return item;
    }

    // Press, one move, release, in window pixels.
    void drag(POINT from, POINT to) {
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
        backend->pumpUntilIdle();
    }

    // The next message box is read into `warnings` by the key whose text it shows, and closed.
    void expectWarning() {
        backend->expectModal([this](HWND box) {
            zth::test::ShownMessageBox shown;
            ASSERT_TRUE(zth::test::readMessageBox(box, shown));
            EXPECT_EQ(shown.title, GetLanguageText(L"kDialog_Title_Waning_Info"));
            warnings.push_back(keyOf(shown.text));
            zth::test::pressMessageBoxOk(*backend, box);
        });
    }

    static std::string keyOf(const std::wstring& text) {
        for (const char* key : {"kWarn_SafeArea_duplication_text", "kWarn_SafeArea_duplication", "kUpUnlock_Area",
                                "kWarn_Time_duplication_interaction", "kTransformation_pendant_apply",
                                "kWarn_SafeArea_duplication_interaction", "kWarn_HotArea_duplication"})
            if (GetLanguageText(zth::sys::utf8ToWide(key)) == text)
                return key;
        return "unknown text " + zth::sys::wideToUtf8(text);
    }

    // The canvas's notifications, "type" each, in order.
    std::vector<std::string> sent() const {
        std::vector<std::string> result;
        for (const zth::duilib::test::Seen& s : recorder.seen)
            if (s.sender == canvas && s.type.rfind("Nodfiy_SendMsg_", 0) == 0)
                result.push_back(s.type);
        return result;
    }

    CDrawPreview* canvas = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(CanvasEditing, MapsWindowPointsAndMovementsToDesignPixels) {
    openCanvas();
    CDrawItem* dot = addItem({200, 400, 210, 410});
    EXPECT_EQ(canvas->hitTest(100, 200), dot);
    EXPECT_EQ(canvas->hitTest(99, 199), nullptr);
    CDrawItem* item = addItem({150, 350, 350, 550});
    drag({100, 200}, {103, 200});
    EXPECT_EQ(show(item->getBounds()), show({156, 350, 356, 550}));
}

// A press closer than 40 design pixels to both coordinates of a corner resizes by that corner.
TEST_F(CanvasEditing, PressNearACornerResizesElsewhereMoves) {
    struct Case {
        RECT item;
        RECT after;
        const char* released;
    };
    // The press lands on design (240, 440); the move is 20 design pixels right and down.
    const Case cases[] = {
        {{201, 401, 401, 601}, {221, 421, 401, 601}, kSized},
        {{200, 400, 400, 600}, {220, 420, 420, 620}, kMoved},
    };
    openCanvas();
    for (const Case& c : cases) {
        CDrawItem* item = addItem(c.item);
        recorder.seen.clear();
        drag({120, 220}, {130, 230});
        EXPECT_EQ(show(item->getBounds()), show(c.after)) << show(c.item);
        EXPECT_EQ(sent(), (std::vector<std::string>{kSelect, c.released})) << show(c.item);
        canvas->deleteItem(item);
    }
}

TEST_F(CanvasEditing, ReleaseChecksTheNewPlace) {
    enum Check { Zone, Area, Vertical };
    struct Case {
        const char* what;
        int version;
        Check check;
        RECT item;
        POINT by;
        RECT after;
        std::string warning;
    };
    const Case cases[] = {
        {"safe zone of the tall screen", kVersionVexo91, Zone, {500, 1600, 600, 1700}, {0, 100},
         {500, 1600, 600, 1700}, "kWarn_SafeArea_duplication_text"},
        {"no safe zone on VEXO8.0", kVersionVexo80, Zone, {500, 1600, 600, 1700}, {0, 100}, {500, 1800, 600, 1900}, ""},
        {"hot zone", kVersionVexo80, Zone, {430, 800, 650, 900}, {0, 100}, {430, 800, 650, 900},
         "kWarn_SafeArea_duplication_text"},
        {"left of the hot zone", kVersionVexo80, Zone, {100, 800, 420, 900}, {0, 100}, {100, 1000, 420, 1100}, ""},
        {"right edge 1081", kVersionVexo80, Area, {901, 100, 1001, 200}, {40, 0}, {901, 100, 1001, 200},
         "kWarn_SafeArea_duplication"},
        {"vertical only, top 79", kVersionVexo80, Vertical, {100, 101, 200, 201}, {20, -11}, {100, 101, 200, 201},
         "kUpUnlock_Area"},
        {"vertical only keeps its x", kVersionVexo80, Vertical, {100, 101, 200, 201}, {20, 10},
         {100, 121, 200, 221}, ""},
    };
    openCanvas();
    int themes = 0;
    for (const Case& c : cases) {
        ASSERT_NE(openTemplateTheme(c.version, false, true, "t" + std::to_string(++themes)), nullptr);
        CDrawItem* item = addItem(c.item);
        item->setZoneChecked(c.check == Zone);
        item->setAreaChecked(c.check == Area);
        item->setVerticalOnly(c.check == Vertical);
        warnings.clear();
        recorder.seen.clear();
        if (!c.warning.empty())
            expectWarning();
        const POINT from{(c.item.left + c.item.right) / 4, (c.item.top + c.item.bottom) / 4};
        drag(from, {from.x + c.by.x, from.y + c.by.y});
        EXPECT_EQ(show(item->getBounds()), show(c.after)) << c.what;
        EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning})
            << c.what;
        // A refused place is not reported to the page.
        EXPECT_EQ(sent().back(), c.warning.empty() ? kMoved : kSelect) << c.what;
        canvas->deleteItem(item);
    }
}

TEST_F(CanvasEditing, ResizeKeepsTheMinimumAndTheProportions) {
    struct Case {
        bool constrain;
        RECT item;
        POINT press;
        POINT by;
        RECT after;
    };
    const Case cases[] = {
        {false, {200, 200, 300, 300}, {145, 145}, {-45, -45}, {200, 200, 225, 225}},
        {true, {200, 200, 400, 300}, {195, 145}, {0, 25}, {200, 200, 500, 350}},
    };
    openCanvas();
    for (const Case& c : cases) {
        canvas->setConstrainProportions(c.constrain ? 1 : 0);
        CDrawItem* item = addItem(c.item);
        drag(c.press, {c.press.x + c.by.x, c.press.y + c.by.y});
        EXPECT_EQ(show(item->getBounds()), show(c.after)) << show(c.item);
        canvas->deleteItem(item);
    }
}

// A fixed item (the tint over the whole screen) is no element: a press on it is a press on an
// empty part of the screen and ends the selection, as a press on nothing does.
TEST_F(CanvasEditing, PressOnNothingOrOnAFixedItemEndsTheSelection) {
    openCanvas();
    CDrawItem* item = addItem({100, 100, 300, 300});
    CDrawItem* fixed = addItem({600, 100, 800, 300});
    fixed->setFixed(true);
    struct Case {
        const char* what;
        POINT press;
        CDrawItem* selection;
    };
    const Case cases[] = {{"nothing", {250, 600}, nullptr}, {"fixed item", {350, 100}, nullptr}};
    for (const Case& c : cases) {
        backend->click(hwnd, 100, 100);
        backend->pumpUntilIdle();
        ASSERT_EQ(canvas->getSelection(), item);
        recorder.seen.clear();
        backend->click(hwnd, c.press.x, c.press.y);
        backend->pumpUntilIdle();
        EXPECT_EQ(canvas->getSelection(), c.selection) << c.what;
        EXPECT_EQ(item->isSelected(), c.selection == item) << c.what;
        EXPECT_FALSE(fixed->isSelected()) << c.what;
        EXPECT_EQ(sent(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(CanvasEditing, LockedItemIsNotDragged) {
    openCanvas();
    CDrawItem* item = addItem({100, 100, 300, 300});
    item->setLocked();
    expectWarning();
    drag({100, 100}, {150, 150});
    EXPECT_EQ(warnings, std::vector<std::string>{"kTransformation_pendant_apply"});
    EXPECT_EQ(show(item->getBounds()), show({100, 100, 300, 300}));
    EXPECT_EQ(canvas->getSelection(), nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{kSelect});
}

// Only a drag warns about a locked item: the pointer passing over the canvas after a click on it,
// no button held, warns of nothing and leaves it selected. (Any move of the pointer after the
// click showed the warning and dropped the selection.)
TEST_F(CanvasEditing, ALockedItemWarnsOnlyWhenDragged) {
    openCanvas();
    CDrawItem* item = addItem({100, 100, 300, 300});
    item->setLocked();
    backend->click(hwnd, 100, 100);
    backend->mouseMove(hwnd, 110, 110);
    backend->mouseMove(hwnd, 400, 700);
    backend->pumpUntilIdle();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(canvas->getSelection(), item);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(show(item->getBounds()), show({100, 100, 300, 300}));
}

// Both notifications of a click are queued: the page hears them after the events are handled.
// A click that moves nothing reports no move: a move report writes the item's place to the theme.
TEST_F(CanvasEditing, ClickWithoutMoveSelectsAndReportsNoMove) {
    openCanvas();
    CDrawItem* item = addItem({100, 100, 300, 300});
    for (int type : {zth::duilib::UIEVENT_BUTTONDOWN, zth::duilib::UIEVENT_BUTTONUP}) {
        TEventUI event;
        event.Type = type;
        event.pSender = canvas;
        event.ptMouse = {100, 100};
        canvas->DoEvent(event);
    }
    EXPECT_EQ(sent(), std::vector<std::string>{});
    backend->pumpUntilIdle();
    EXPECT_EQ(sent(), (std::vector<std::string>{kSelect}));
    for (const zth::duilib::test::Seen& s : recorder.seen) {
        if (s.sender == canvas) {
            EXPECT_EQ(s.wParam, reinterpret_cast<WPARAM>(item)) << s.type;
        }
    }
}

// Without a view nothing can be mapped: the events are dropped rather than divided by zero.
TEST(CanvasEditingUnshown, EventsBeforeTheFirstPaintAreIgnored) {
    CDrawPreview canvas(1080, 1920, false);
    canvas.setMouseEditing(true);
    canvas.addChildItem(new CDrawItem(0, 0, 1080, 1920));
    for (int type : {zth::duilib::UIEVENT_BUTTONDOWN, zth::duilib::UIEVENT_MOUSEMOVE, zth::duilib::UIEVENT_BUTTONUP}) {
        TEventUI event;
        event.Type = type;
        event.pSender = &canvas;
        event.ptMouse = {10, 10};
        canvas.DoEvent(event);
    }
    EXPECT_EQ(canvas.getSelection(), nullptr);
}

// An item deleted in the middle of a drag takes the drag with it: the rest of the gesture reaches
// no item.
TEST_F(CanvasEditing, ItemDeletedWhileDraggedLeavesNoDrag) {
    openCanvas();
    canvas->registerItemName("a");
    auto* item = new CDrawItem(100, 100, 300, 300);
    ASSERT_TRUE(canvas->addItem({{100, 100, 300, 300}, "a", item}));
    CDrawItem* other = addItem({400, 400, 600, 600});
    backend->mouseMove(hwnd, 100, 100);
    backend->mouseDown(hwnd, 100, 100);
    backend->mouseMove(hwnd, 110, 110);
    canvas->removeItem("a");
    EXPECT_EQ(canvas->getSelection(), nullptr);
    recorder.seen.clear();
    backend->mouseMove(hwnd, 150, 150);
    backend->mouseUp(hwnd, 150, 150);
    backend->pumpUntilIdle();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_EQ(show(other->getBounds()), show({400, 400, 600, 600}));
}

// The ten charge pictures as a layout keeps them: a write merges its non-empty values.
class PictureSlots : public ChargePictureAccess {
public:
    StringMap chargePicture(int n) const override { return slots.at(static_cast<size_t>(n)); }
    void setChargePicture(int n, const StringMap& attrs) override {
        for (const auto& [key, value] : attrs)
            if (!value.empty())
                slots.at(static_cast<size_t>(n))[key] = value;
    }

    std::array<StringMap, CDrawPreview::kChargeImageCount> slots;
};

class ChargePictures : public CanvasEditing {
protected:
    // Picture n at (100 + 10n, 100 + 20n), 100 wide and 50 + 10n high; `empty` left without a map.
    void setPictures(int empty = -1) {
        for (int n = 0; n < CDrawPreview::kChargeImageCount; ++n) {
            pictures.slots[n].clear();
            if (n != empty) {
                pictures.setChargePicture(n, {{"x", std::to_string(100 + 10 * n)},
                                              {"y", std::to_string(100 + 20 * n)},
                                              {"w", "100"},
                                              {"h", std::to_string(50 + 10 * n)}});
            }
        }
    }

    int number(int n, const char* key) const { return CDrawPreview::getEntryNumber(pictures.chargePicture(n), key); }

    // The item bound to the group, zone-checked, with the pictures lent to the canvas as the
    // binding page lends them.
    CDrawItem* addGroupItem(const RECT& r) {
        CDrawItem* item = addItem(r);
        item->setGroupIndex(0);
        item->setZoneChecked(true);
        canvas->setChargePictures(&pictures);
        return item;
    }

    PictureSlots pictures;
};

TEST_F(ChargePictures, MoveShiftsAllTenAndARefusedDragLeavesThem) {
    struct Case {
        const char* what;
        POINT by;
        int dx;
        int dy;
        RECT pictureRect;
    };
    const Case cases[] = {
        {"accepted", {20, 40}, 40, 80, {140, 180, 340, 380}},
        // Left open by the design: a refused drag also puts the group back where the press found it.
        {"into the hot zone", {150, 450}, 0, 0, {100, 100, 300, 300}},
    };
    openCanvas();
    for (const Case& c : cases) {
        setPictures();
        CDrawItem* item = addGroupItem({100, 100, 300, 300});
        if (c.dx == 0)
            expectWarning();
        drag({100, 100}, {100 + c.by.x, 100 + c.by.y});
        EXPECT_EQ(show(item->getPictureRect()), show(c.pictureRect)) << c.what;
        for (int n = 0; n < CDrawPreview::kChargeImageCount; ++n) {
            EXPECT_EQ(number(n, "x"), 100 + 10 * n + c.dx) << c.what << " picture " << n;
            EXPECT_EQ(number(n, "y"), 100 + 20 * n + c.dy) << c.what << " picture " << n;
        }
        canvas->deleteItem(item);
    }
}

// Each picture keeps its own proportions (not those of the next one with a map after the empty
// slot), and the last one is resized too.
TEST_F(ChargePictures, ConstrainedResizeUsesEachPicturesOwnRatio) {
    setPictures(4);
    openCanvas();
    canvas->setConstrainProportions(1);
    CDrawItem* item = addGroupItem({100, 100, 600, 600});
    // Bottom-right corner down by 50: the item becomes 550 x 550 with its centre at (375, 375).
    drag({295, 295}, {295, 320});
    ASSERT_EQ(show(item->getBounds()), show({100, 100, 650, 650}));
    EXPECT_TRUE(pictures.chargePicture(4).empty());
    for (int n = 0; n < CDrawPreview::kChargeImageCount; ++n) {
        if (n == 4)
            continue;
        const int h = 50 + 10 * n;
        const int w = number(n, "w");
        EXPECT_EQ(number(n, "h"), h + 50) << n;
        EXPECT_LE(std::abs(w * h - (h + 50) * 100), h) << n << ": " << w << " x " << h + 50;
        EXPECT_EQ(number(n, "x"), 375 - w / 2) << n;
        EXPECT_EQ(number(n, "y"), 375 - (h + 50) / 2) << n;
    }
}

}  // namespace

namespace {

// The placement tests the pages call themselves, on a 1920-high screen with no theme open: A
// (100, 100, 300, 300) of element 5 and the selection S (600, 100, 800, 300) of element 6, both
// area-checked.
TEST(CanvasPlacement, ChecksScreenZonesAndOtherAreas) {
    CDrawPreview canvas(1080, 1920, false);
    auto* a = new CDrawItem(100, 100, 300, 300);
    auto* s = new CDrawItem(600, 100, 800, 300);
    a->elementId = 5;
    s->elementId = 6;
    for (CDrawItem* item : {a, s}) {
        item->setAreaChecked(true);
        canvas.addChildItem(item);
    }
    canvas.setSelection(s);
    struct Case {
        const char* what;
        RECT rect;
        int exceptId;  // -1: checkItemPlacement
        bool accepted;
        int code;
    };
    const Case cases[] = {
        {"over A", {200, 200, 400, 400}, -1, false, 2},
        {"over the selection only", {650, 150, 700, 200}, -1, true, 0},
        {"touching A", {300, 100, 400, 200}, -1, true, 0},
        {"beyond the right edge", {1000, 100, 1100, 200}, -1, false, 3},
        {"hot zone", {450, 1000, 600, 1100}, -1, false, 1},
        {"over A, A's own element", {200, 200, 400, 400}, 5, true, 0},
        {"over the selection, another element", {650, 150, 700, 200}, 5, false, 2},
    };
    for (const Case& c : cases) {
        int code = 0;
        const bool accepted = c.exceptId == -1 ? canvas.checkItemPlacement(c.rect, code)
                                               : canvas.checkItemPlacementExcept(c.rect, code, c.exceptId);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
}

TEST(CanvasPlacement, ItemMayMoveWhereItsCanvasAllows) {
    CDrawPreview canvas(1080, 1920, false);
    auto* checked = new CDrawItem(100, 100, 300, 300);
    checked->setAreaChecked(true);
    canvas.addChildItem(checked);
    auto* free = new CDrawItem(100, 100, 300, 300);
    canvas.addChildItem(free);
    CDrawItem unowned(100, 100, 300, 300);
    unowned.setAreaChecked(true);
    struct Case {
        const char* what;
        const CDrawItem* item;
        RECT to;
        bool allowed;
    };
    const Case cases[] = {
        {"checked, on screen", checked, {100, 400, 300, 600}, true},
        {"checked, off screen", checked, {1000, 100, 1200, 300}, false},
        {"checked, hot zone", checked, {400, 1000, 600, 1200}, false},
        {"unchecked, off screen", free, {1000, 100, 1200, 300}, true},
        {"without canvas, its own bounds", &unowned, {100, 100, 300, 300}, true},
        {"without canvas, elsewhere", &unowned, {100, 400, 300, 600}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item->canMoveTo(c.to.left, c.to.top, c.to.right, c.to.bottom), c.allowed) << c.what;
}

}  // namespace
