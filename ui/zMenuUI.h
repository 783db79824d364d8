// The context menu: a small topmost popup listing items (text and optional icon) that runs modally
// under the mouse and tells the window that opened it which item was clicked.
#pragma once

#include <string>

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

class ZVerticalBox;

// What the caller gives for one entry of the menu.
struct ZMenuItemRecord {
    std::wstring text;
    // An image text of the control library; empty for none.
    std::wstring icon;
    int iconWidth = 0;
    int iconHeight = 0;
    int id = 0;
    int height = 0;
};

// One row of the menu: the text with the icon to its right, under a transparent option that takes
// the clicks and shows the text as tooltip. The row lights up while the mouse is over it.
class ZMenuItem : public CContainerUI {
public:
    explicit ZMenuItem(const ZMenuItemRecord& record);
    ~ZMenuItem() override;

    void DoInit() override;
    void setHotColor(DWORD color) { _hotColor = color; }
    // The option over the row; its "click" is the menu's choice.
    COptionUI* clickOverlay() const { return _overlay; }

private:
    bool onOverlayEvent(void* param);

    COptionUI* _overlay = nullptr;
    DWORD _hotColor;
    // The window that shows the item, known once the item is in its tree.
    HWND _window = nullptr;
};

// Built as a local object: setWidth, addItem for each entry, showAt, then selectedIndex; the
// choice is also posted to the owner window as WM_MENU_CHOICE (2824) with wParam the menu id and
// lParam the item id. A press outside the menu or the switch to another application closes it
// without a choice. A menu is shown once.
class ZMenuUI : public ZBaseDialog {
public:
    // The value serves nested menus, which the program never opens; it is not used.
    explicit ZMenuUI(int ownerValue);
    // Hands the mouse capture and the keyboard focus to the parent window given to showAt.
    ~ZMenuUI() override;

    // The window width, and the id that travels with the choice message.
    void setWidth(int width, int menuId);
    // Appends an item; before showAt.
    void addItem(const std::wstring& text, const std::wstring& icon, int id, int height, int iconWidth,
                 int iconHeight);
    // Creates the popup at the screen point: with `placement` not 0 below the point unless it
    // would pass the bottom of the screen, then above it; with 0 above the point when there is
    // room, else below it. Runs it modally and returns the loop's code (1 for every way the menu
    // closes; -1 when the window cannot be created).
    UINT showAt(HWND owner, int x, int y, int placement, HWND parent);
    // The id of the clicked item, -1 when the menu closed without a choice.
    int selectedIndex() const { return _chosenId; }

    void Notify(TNotifyUI& msg) override;
    // Losing the keyboard focus does not close the menu.
    LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // A press outside the menu closes it without a choice.
    LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    LPCTSTR GetWindowClassName() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;
    void InitWindow() override;
    CControlUI* createContent() override;
    void setupWindowSize() override;

private:
    // Whether the point of the message being handled lies outside the menu's window.
    bool messageOutside() const;

    HWND _owner = nullptr;
    HWND _parent = nullptr;
    bool _shown = false;
    int _width = 0;
    int _totalHeight = 0;
    int _menuId = 0;
    int _chosenId = -1;
    // Owned by the menu until it becomes the root of the window's tree.
    ZVerticalBox* _itemBox;
};
