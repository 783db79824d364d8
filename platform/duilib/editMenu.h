// The context menu of the edit controls: Cut, Copy, Paste, Delete and Select All on the text
// through the clipboard, each item enabled as the edit's state allows, with the texts of the
// program's language.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/textEdits.h"
#include "platform/win/popupMenu.h"

namespace zth::duilib {

// The items' ids, in the menu's order.
enum EditMenuCommand : UINT { kEditMenuCut = 1, kEditMenuCopy, kEditMenuPaste, kEditMenuDelete, kEditMenuSelectAll };

// The language keys of the items' texts, in the menu's order.
inline constexpr const wchar_t* kEditMenuTextKeys[] = {L"kEditMenu_cut", L"kEditMenu_copy", L"kEditMenu_paste",
                                                        L"kEditMenu_delete", L"kEditMenu_selectAll"};

// The program's texts by language key. The library does not know the language files: the UI kit
// installs its lookup when it loads a language; until then the items show their keys.
using MenuTextLookup = std::wstring (*)(const std::wstring& key);
void SetMenuTextLookup(MenuTextLookup lookup);

// The items for an edit's state; undoing is Ctrl+Z's alone. Cut and Delete need a
// selection and an editable text, Copy a selection, Paste an editable text and text on the
// clipboard, Select All a text that is not wholly selected yet.
std::vector<win::PopupMenuItem> EditMenuItems(const TextEditor& editor, const CDuiString& text, bool editable);

// An edit control's right click (UIEVENT_CONTEXTMENU at a client point of its window): shows the
// menu there and does the chosen item to the text (pasting within the limits). What it did;
// Nothing when the menu was dismissed; NotMine, with no menu, for a disabled edit, one outside a
// window, and one whose page shows its own menu (the "menu" attribute).
TextEditor::Outcome RunEditMenu(CControlUI& edit, POINT client, TextEditor& editor, CDuiString& text, bool editable,
                                const TextLimits& limits);

}  // namespace zth::duilib
