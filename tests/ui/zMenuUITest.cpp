// The context menu on the headless backend: its items and size, placement at the point, the
// highlight under the mouse, the choice posted to the owner, the ways it closes without one, and
// a picture of it.
#include "ui/zMenuUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/optionUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

// fill() uses this id unless a test passes another; it comes back as the wParam of the choice
// message.
constexpr int kGridMenuId = 4026;

// Writes down the choice messages that reach the owner through its paint manager.
class ChoiceFilter : public IMessageFilterUI {
public:
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override {
        // wParam carries the menu id and lParam the id of the chosen item, so a click on item 1 of
        // the grid menu is kept as {4026, 1}. Marking the message handled keeps it from going
        // further through the paint manager; all other messages pass untouched.
        if (uMsg == win::WM_MENU_CHOICE) {
            choices.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
            bHandled = true;
        }
        return 0;
    }
    std::vector<std::pair<int, int>> choices;
};

// Each test opens an empty owner window with the filter on its paint manager, then runs menus
// against it through show().
class ZMenuUITest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        _ownerWindow = open(_owner, new CVerticalLayoutUI, 1000, 800);
        ASSERT_NE(_ownerWindow, nullptr);
        // The window must be open before the filter goes in. The paint manager is handed the
        // address of a member, so _filter has to stay alive for as long as it is registered.
        _owner.manager().AddMessageFilter(&_filter);
    }

    void TearDown() override {
        // Unhook the filter before the base class tears down. _filter is declared after _owner and
        // therefore destroyed first, so a registration left in place would point at a dead object.
        _owner.manager().RemoveMessageFilter(&_filter);
        PageTest::TearDown();
    }

    // A menu as the picture grid page builds it: width 100, items 35 high with 16 x 16 icons.
    static void fill(ZMenuUI& menu, const std::vector<std::wstring>& texts, const std::vector<int>& ids,
                     int menuId = kGridMenuId, const std::wstring& icon = L"") {
        // The width and the menu id are set together, before the first item is added. ids must
        // hold at least as many entries as texts, since ids[i] is read without a check.
        menu.setWidth(100, menuId);
        for (std::size_t i = 0; i < texts.size(); ++i)
            menu.addItem(texts[i], icon, ids[i], 35, 16, 16);
    }

    // Shows the menu at a screen point below it and runs `script` in its modal loop.
    UINT show(ZMenuUI& menu, int x, int y, const std::function<void(HWND)>& script, int placement = 1,
              HWND parent = nullptr) {
        // The script has to be registered before showAt(), which runs the modal loop and returns
        // only when the menu has ended. That is why each script finishes with something that
        // closes the menu, such as a click on an item, a press outside or deactivateApp().
        backend->expectModal(script);
        return menu.showAt(_ownerWindow, x, y, placement, parent);
    }

    static RECT windowRect(HWND hwnd) {
        RECT rc{};
        win::GetWindowRect(hwnd, &rc);
        return rc;
    }

    // Every item answers to two names: its plain text finds the overlay that takes the mouse, and
    // the text plus "_ZMenuItem" finds the row that carries the background colour. A missing name
    // fails the test but does not stop it, and null is returned.
    static CControlUI* find(ZMenuUI& menu, const std::wstring& name) {
        CControlUI* control = menu.paintManager().FindControl(name.c_str());
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }

    // Integer division rounds down: the first row {1, 1, 99, 36} gives (50, 18).
    static POINT centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

    // Control positions are relative to the menu's client area, the same coordinates mouseMove()
    // is given, so no conversion to screen points is needed.
    void moveOnto(HWND menu, CControlUI* control) {
        const POINT at = centre(control->GetPos());
        backend->mouseMove(menu, at.x, at.y);
    }

    // A press of the owner window's client area, which the menu's capture takes.
    void pressOwner(int x, int y, win::MouseButton button) {
        backend->mouseDown(_ownerWindow, x, y, button);
        // The release is sent only if the owner window still exists after the press.
        if (win::IsWindow(_ownerWindow))
            backend->mouseUp(_ownerWindow, x, y, button);
    }

    HostWindow _owner;
    HWND _ownerWindow = nullptr;
    ChoiceFilter _filter;
};

TEST_F(ZMenuUITest, ListsItsItemsInAToolWindowAsWideAsSetAndAsHighAsTheItemsAndBorder) {
    ZMenuUI menu(0);
    // Far too long for a menu 100 wide: the width stays as set, and the full text is available
    // through the tooltip instead.
    const std::wstring longText = L"Replace with a picture from the phone's own gallery folder";
    fill(menu, {L"Add", L"Replace", longText}, {0, 1, 2});
    const UINT code = show(menu, 300, 200, [&](HWND hwnd) {
        // Three rows of 35 make 105, and a border of 1 at the top and bottom makes 107, so the
        // window runs from 200 to 307.
        EXPECT_EQ(windowRect(hwnd), (RECT{300, 200, 400, 307}));
        EXPECT_EQ(win::GetWindowTextString(hwnd), L"");
        // WS_EX_APPWINDOW is part of the mask though not of the expected value, so the check also
        // proves that this style is absent.
        const auto exStyle = static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_EXSTYLE));
        EXPECT_EQ(exStyle & (win::WS_EX_TOOLWINDOW | win::WS_EX_APPWINDOW | win::WS_EX_TOPMOST),
                  win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST);
        EXPECT_EQ(win::GetCapture(), hwnd);
        // An empty caption rectangle leaves no part of the menu that could be used to drag it.
        EXPECT_EQ(menu.paintManager().GetCaptionRect(), (RECT{0, 0, 0, 0}));
        EXPECT_EQ(menu.paintManager().GetDefaultFontInfo().iSize, 13);

        auto* box = static_cast<CContainerUI*>(menu.paintManager().GetRoot());
        ASSERT_EQ(box->GetCount(), 3);
        const wchar_t* texts[] = {L"Add", L"Replace", longText.c_str()};
        for (int i = 0; i < 3; ++i) {
            CControlUI* item = box->GetItemAt(i);
            EXPECT_EQ(item, find(menu, std::wstring(texts[i]) + L"_ZMenuItem")) << i;
            // Rows sit inside the border, from 1 to 99 across. Row 2 runs from 71 to 106, which
            // leaves the last pixel line of the 107 for the border.
            EXPECT_EQ(item->GetPos(), (RECT{1, 1 + 35 * i, 99, 36 + 35 * i})) << i;
            EXPECT_EQ(item->GetTag(), static_cast<UINT_PTR>(i));
            auto* overlay = static_cast<COptionUI*>(find(menu, texts[i]));
            EXPECT_EQ(overlay->GetTag(), static_cast<UINT_PTR>(i));
            EXPECT_EQ(overlay->GetToolTip(), texts[i]) << "the whole text shows as tooltip";
            EXPECT_EQ(overlay->GetPos(), item->GetPos()) << "the overlay covers the row";
        }
        // The hit test at the centre of a row must return the overlay and not the row beneath it,
        // because the overlay is what receives the click.
        EXPECT_EQ(menu.paintManager().FindControl(centre(box->GetItemAt(1)->GetPos())), find(menu, L"Replace"));
        // Switching to another application ends the menu and with it the modal loop, so show() can
        // return.
        backend->deactivateApp();
    });
    // The code is 1 even though nothing was chosen. Only selectedIndex() tells a choice from a
    // plain close.
    EXPECT_EQ(code, 1u);
}

TEST_F(ZMenuUITest, OpensBelowThePointUnlessItWouldPassTheScreenBottomAndNeverMovesSideways) {
    struct Case { int placement; int x; int y; int top; };
    // Three items of 35 make the menu 107 high on a screen 1080 high.
    const Case cases[] = {
        {1, 300, 500, 500}, {1, 300, 1030, 923}, {1, 300, 973, 973}, {1, 300, 974, 867},
        {1, 1900, 100, 100}, {0, 300, 500, 393},  {0, 300, 108, 1},   {0, 300, 107, 107},
    };
    for (const Case& c : cases) {
        ZMenuUI menu(0);
        fill(menu, {L"A", L"B", L"C"}, {0, 1, 2});
        show(menu, c.x, c.y, [&](HWND hwnd) {
            EXPECT_EQ(windowRect(hwnd), (RECT{c.x, c.top, c.x + 100, c.top + 107}))
                << "placement " << c.placement << " at " << c.x << "," << c.y;
            backend->deactivateApp();
        }, c.placement);
        // Undo the deactivation from the script, so the next menu opens in an active application.
        backend->activateApp();
    }
}

TEST_F(ZMenuUITest, TheItemUnderTheMouseLightsUp) {
    ZMenuUI menu(0);
    fill(menu, {L"A", L"B", L"C"}, {0, 1, 2});
    show(menu, 300, 200, [&](HWND hwnd) {
        CControlUI* items[] = {find(menu, L"A_ZMenuItem"), find(menu, L"B_ZMenuItem"), find(menu, L"C_ZMenuItem")};
        // Reads all rows at once, so a row that stays lit after the mouse has moved on is caught
        // too. 0 means no background colour of its own.
        const auto lit = [&] {
            std::vector<DWORD> colours;
            for (CControlUI* item : items)
                colours.push_back(item->GetBkColor());
            return colours;
        };
        EXPECT_EQ(lit(), (std::vector<DWORD>{0, 0, 0}));
        moveOnto(hwnd, items[1]);
        EXPECT_EQ(lit(), (std::vector<DWORD>{0, 0xFFAAAAAA, 0}));
        moveOnto(hwnd, items[2]);
        EXPECT_EQ(lit(), (std::vector<DWORD>{0, 0, 0xFFAAAAAA}));
        // x 150 is past the menu's width of 100, while y 50 is still level with the second row.
        backend->mouseMove(hwnd, 150, 50);
        EXPECT_EQ(lit(), (std::vector<DWORD>{0, 0, 0})) << "the pointer left the menu";
        backend->deactivateApp();
    });
}

TEST_F(ZMenuUITest, AClickPostsTheMenuIdAndTheItemIdToTheOwnerAndTheCallerReadsTheId) {
    struct Case { int menuId; std::vector<int> ids; int clicked; };
    // The last case has ids that differ from the row numbers: a click on row 2 must report 30, not
    // 2.
    const Case cases[] = {
        {kGridMenuId, {0, 1, 2}, 1},
        {kGridMenuId, {0, 1, 2}, 0},
        {4024, {7, 12, 30}, 2},
    };
    for (const Case& c : cases) {
        // The filter and the backend's message record both outlive a single menu, so each case
        // starts by emptying them.
        _filter.choices.clear();
        backend->clearMessages();
        ZMenuUI menu(0);
        fill(menu, {L"A", L"B", L"C"}, c.ids, c.menuId);
        // The item texts are consecutive letters, so row 2 gives L'A' + 2, which is "C".
        const std::wstring clicked(1, static_cast<wchar_t>(L'A' + c.clicked));
        const UINT code = show(menu, 300, 200, [&](HWND hwnd) {
            const POINT at = centre(find(menu, clicked)->GetPos());
            backend->click(hwnd, at.x, at.y);
        });
        const int id = c.ids[static_cast<std::size_t>(c.clicked)];
        EXPECT_EQ(code, 1u) << id;
        // Despite its name, selectedIndex() returns the id given to addItem(), not the position in
        // the list.
        EXPECT_EQ(menu.selectedIndex(), id);
        const auto posted = backend->messages(win::WM_MENU_CHOICE);
        ASSERT_EQ(posted.size(), 1u) << id;
        EXPECT_EQ(posted[0].hwnd, _ownerWindow);
        EXPECT_TRUE(posted[0].posted) << "posted, not sent";
        EXPECT_EQ(posted[0].wParam, static_cast<WPARAM>(c.menuId));
        EXPECT_EQ(posted[0].lParam, static_cast<LPARAM>(id));
        // A posted message waits in the queue until it is pumped, so the filter's list can be read
        // only after this.
        backend->pumpUntilIdle();
        EXPECT_EQ(_filter.choices, (std::vector<std::pair<int, int>>{{c.menuId, id}})) << "the owner's filter";
    }
}

TEST_F(ZMenuUITest, APressOutsideOrTheSwitchToAnotherApplicationClosesItWithoutAChoice) {
    struct Case { const char* what; std::function<void(HWND)> act; };
    // The menu covers x 0 to 99 and y 0 to 106, so the presses at x 100 and y 107 hit the first
    // pixel outside it. They go to the menu's own window, as they would under mouse capture.
    const Case cases[] = {
        {"left press on the owner", [&](HWND) { pressOwner(50, 50, win::MouseButton::Left); }},
        {"right press on the owner", [&](HWND) { pressOwner(50, 50, win::MouseButton::Right); }},
        {"left press just right of the menu", [&](HWND hwnd) { backend->mouseDown(hwnd, 100, 10); }},
        {"right press just below the menu",
         [&](HWND hwnd) { backend->mouseDown(hwnd, 50, 107, win::MouseButton::Right); }},
        {"another application", [&](HWND) { backend->deactivateApp(); }},
    };
    for (const Case& c : cases) {
        backend->clearMessages();
        ZMenuUI menu(0);
        fill(menu, {L"A", L"B", L"C"}, {0, 1, 2});
        HWND shown = nullptr;
        const UINT code = show(menu, 300, 200, [&](HWND hwnd) {
            // Keep the handle, because the script's argument is gone by the time the test checks
            // that the window was destroyed.
            shown = hwnd;
            c.act(hwnd);
        });
        EXPECT_EQ(code, 1u) << c.what;
        EXPECT_EQ(menu.selectedIndex(), -1) << c.what;
        EXPECT_FALSE(win::IsWindow(shown)) << c.what;
        EXPECT_TRUE(backend->messages(win::WM_MENU_CHOICE).empty()) << c.what;
        backend->activateApp();
    }
}

TEST_F(ZMenuUITest, PressesInsideAndTheLossOfTheFocusLeaveItOpen) {
    ZMenuUI menu(0);
    fill(menu, {L"A", L"B", L"C"}, {0, 1, 2});
    const UINT code = show(menu, 300, 200, [&](HWND hwnd) {
        // The point (50, 50) lies in the second row, 36 to 71, so this shows that a right click on
        // an item neither chooses it nor closes the menu.
        backend->click(hwnd, 50, 50, win::MouseButton::Right);
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "right click on an item";
        win::SetFocus(_ownerWindow);
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "focus on the owner";
        backend->activateApp();
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "the application activated";
        // y 0 is the border line above the first row, which starts at 1. The click is inside the
        // window but on no item.
        backend->click(hwnd, 50, 0);
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "left click on the border";
        // The menu learns of presses on other windows through the capture. If a release inside
        // gave it up, the press on the owner at the end of this script would no longer close the
        // menu.
        EXPECT_EQ(win::GetCapture(), hwnd) << "the menu keeps the capture after a release inside";
        moveOnto(hwnd, find(menu, L"C"));
        EXPECT_EQ(win::GetCapture(), hwnd);
        pressOwner(50, 50, win::MouseButton::Left);
    });
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(menu.selectedIndex(), -1);
    EXPECT_TRUE(backend->messages(win::WM_MENU_CHOICE).empty());
}

TEST_F(ZMenuUITest, APressOutsideStillClosesItAfterAPressInsideThatChoseNothing) {
    struct Case { const char* what; std::function<void(ZMenuUI&, HWND)> act; };
    // Each case ends a press without a choice and leaves the menu open. A choice needs press and
    // release on the same item, and the capture has to survive all three sequences for the later
    // press on the owner to be noticed.
    const Case cases[] = {
        {"released on the border", [&](ZMenuUI&, HWND hwnd) { backend->click(hwnd, 50, 0); }},
        {"pressed on an item, released outside the menu",
         [&](ZMenuUI& menu, HWND hwnd) {
             const POINT at = centre(find(menu, L"A")->GetPos());
             backend->mouseMove(hwnd, at.x, at.y);
             backend->mouseDown(hwnd, at.x, at.y);
             backend->mouseUp(hwnd, 150, at.y);
         }},
        {"pressed on an item, released on another one",
         [&](ZMenuUI& menu, HWND hwnd) {
             const POINT a = centre(find(menu, L"A")->GetPos());
             const POINT b = centre(find(menu, L"B")->GetPos());
             backend->mouseMove(hwnd, a.x, a.y);
             backend->mouseDown(hwnd, a.x, a.y);
             backend->mouseMove(hwnd, b.x, b.y);
             backend->mouseUp(hwnd, b.x, b.y);
             // Leave the menu after the release, so that the press on the owner follows with the
             // pointer already outside.
             backend->mouseMove(hwnd, 150, b.y);
         }},
    };
    for (const Case& c : cases) {
        backend->clearMessages();
        ZMenuUI menu(0);
        fill(menu, {L"A", L"B", L"C"}, {0, 1, 2});
        HWND shown = nullptr;
        const UINT code = show(menu, 300, 200, [&](HWND hwnd) {
            shown = hwnd;
            c.act(menu, hwnd);
            // Checked before the owner is pressed, to prove that this press closes the menu and
            // not the sequence before it.
            EXPECT_TRUE(win::IsWindowVisible(hwnd)) << c.what;
            pressOwner(50, 50, win::MouseButton::Left);
        });
        EXPECT_EQ(code, 1u) << c.what;
        EXPECT_EQ(menu.selectedIndex(), -1) << c.what;
        EXPECT_FALSE(win::IsWindow(shown)) << c.what;
        EXPECT_TRUE(backend->messages(win::WM_MENU_CHOICE).empty()) << c.what;
    }
}

TEST_F(ZMenuUITest, TheEndedMenuHandsCaptureAndFocusToItsParentWindow) {
    // Declared outside both blocks, so the parent window outlives the menus that hand over to it.
    HostWindow parent;
    const HWND parentWindow = parent.Create(nullptr, L"parent", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 0, 200, 200);
    {
        ZMenuUI menu(0);
        fill(menu, {L"A"}, {0});
        show(menu, 300, 200, [&](HWND) { backend->deactivateApp(); }, 1, parentWindow);
        backend->activateApp();
    }
    EXPECT_EQ(win::GetCapture(), parentWindow);
    EXPECT_EQ(win::GetFocus(), parentWindow);
    // Drop the capture the parent has just received. Left in place, it would spoil the check for
    // no capture after the second menu.
    win::ReleaseCapture();

    {
        ZMenuUI menu(0);
        fill(menu, {L"A"}, {0});
        // Without a parent argument show() passes null, so there is no window to hand over to.
        show(menu, 300, 200, [&](HWND) { backend->deactivateApp(); });
        backend->activateApp();
    }
    EXPECT_EQ(win::GetCapture(), nullptr);
    // The first half left the focus on parentWindow, so null here shows that the second run moved
    // it rather than leaving it untouched.
    EXPECT_EQ(win::GetFocus(), nullptr);
}

TEST_F(ZMenuUITest, AMenuThatIsNeverShownFreesItsItems) {
    // The leak checker of the sanitizer build sees items left behind.
    ZMenuUI menu(0);
    fill(menu, {L"A", L"B"}, {0, 1});
    // -1 is also the value before any show, the same as after a close without a choice.
    EXPECT_EQ(menu.selectedIndex(), -1);
}

TEST_F(ZMenuUITest, PictureOfTheMenuWithIconsAndTheSecondItemLit) {
    const std::string png = (std::filesystem::path(zth::test::ProgramFolder()).parent_path() / "zMenu.png").string();
    ZMenuUI menu(0);
    fill(menu, {L"Add picture", L"Replace picture", L"Delete this picture from the theme"}, {0, 1, 2}, kGridMenuId,
         L"msgbox/icon_right.png");
    show(menu, 300, 200, [&](HWND hwnd) {
        CControlUI* second = find(menu, L"Replace picture_ZMenuItem");
        // The highlight has to be on before the picture is saved, since the colour checks below
        // read the second row as lit.
        moveOnto(hwnd, second);
        ASSERT_TRUE(backend->saveWindowPng(hwnd, png));
        const zth::test::SavedPicture shot(png);
        ASSERT_EQ(shot.width(), 100u);
        ASSERT_EQ(shot.height(), 107u);
        // The two opposite corners, (0, 0) and (99, 106), stand for the border of the 100 x 107
        // picture.
        EXPECT_EQ(shot.color(0, 0), 0xFFAAAAAAu) << "border";
        EXPECT_EQ(shot.color(99, 106), 0xFFAAAAAAu) << "border";
        // x 5 lies left of the text, which is looked for from x 11 on, so these two points read
        // the plain row background. y 40 falls in the second row, 36 to 71.
        EXPECT_EQ(shot.color(5, 5), 0xFFFFFFFFu) << "first row";
        EXPECT_EQ(shot.color(5, 40), 0xFFAAAAAAu) << "lit second row";
        const RECT first = find(menu, L"Add picture_ZMenuItem")->GetPos();
        // Text at the left, the icon in the 16 pixels left of the right inset.
        EXPECT_GT(shot.inkIn(RECT{first.left + 10, first.top, first.right - 36, first.bottom}, 0xFFFFFFFF), 30) << "text";
        // With the first row at {1, 1, 99, 36} this is x 73 to 89 and y 10 to 27. Asking for more
        // than 85 pixels, a third of 16 x 16, leaves room for transparent parts of the icon.
        EXPECT_GT(shot.inkIn(RECT{first.right - 26, first.top + 9, first.right - 10, first.bottom - 9}, 0xFFFFFFFF),
                  16 * 16 / 3)
            << "icon";
        const RECT third = find(menu, L"Delete this picture from the theme_ZMenuItem")->GetPos();
        // The strip from x 63 to 73, just left of the icon, must stay white. Text running on
        // towards the icon would leave ink there.
        EXPECT_EQ(shot.inkIn(RECT{third.right - 36, third.top, third.right - 26, third.bottom}, 0xFFFFFFFF), 0)
            << "the long text ends before the icon's spacing";
        backend->deactivateApp();
    });
}

}  // namespace
}  // namespace zth::duilib::test
