// A popup menu of text items, as the edit controls show it on a right click: a small top-level
// window at the pointer that runs modally until an item is chosen or the menu is dismissed.
#pragma once

#include <string>
#include <vector>

#include "platform/win/winTypes.h"

namespace zth::win {

inline constexpr const wchar_t* POPUPMENU_CLASS = L"PopupMenu";

struct PopupMenuItem {
    std::wstring text;
    // Not 0.
    UINT id = 0;
    // A disabled item shows greyed and cannot be chosen.
    bool enabled = true;
};

// Shows the items under one another with their top-left corner at the screen point (moved left
// and up as far as needed to stay inside the work area of the point's monitor), takes the mouse
// and the keyboard and runs modally for `owner`. A click (left or right button) on an enabled
// item, or Return on the highlighted one, chooses it; Up and Down move the highlight over the
// enabled items. A press outside the menu, Escape and the program losing the user's attention
// dismiss it. Returns the chosen item's id, 0 when dismissed; the activation and the keyboard
// focus go back to where they were.
UINT ShowPopupMenu(const std::vector<PopupMenuItem>& items, POINT screen, HWND owner);

// For the tests: the items of a shown menu window (empty for another window) and the client
// rectangle of one of them.
std::vector<PopupMenuItem> PopupMenuItems(HWND menu);
RECT PopupMenuItemRect(HWND menu, int index);

// Registers the class; the window system does it when it starts.
void RegisterPopupMenuClass();

}  // namespace zth::win
