// The edit controls' context menu.
#include "platform/duilib/editMenu.h"

#include "platform/duilib/paintManagerUI.h"
#include "platform/win/clipboard.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/winTypes.h"

namespace zth::duilib {

namespace {

// Installed on the UI thread.
MenuTextLookup g_lookup = nullptr;

// An empty answer from the lookup counts as a missing text, so the item shows its key instead of a
// blank line.
std::wstring itemText(const wchar_t* key) {
    const std::wstring text = g_lookup != nullptr ? g_lookup(key) : std::wstring();
    return text.empty() ? std::wstring(key) : text;
}

}  // namespace

void SetMenuTextLookup(MenuTextLookup lookup) { g_lookup = lookup; }

std::vector<win::PopupMenuItem> EditMenuItems(const TextEditor& editor, const CDuiString& text, bool editable) {
    const TextRange selected = editor.selection();
    const bool hasSelection = !selected.empty();
    const std::optional<std::wstring> clip = win::GetClipboardText();
    const bool clipboardHasText = clip.has_value() && !clip->empty();
    const bool allSelected = selected.start == 0 && selected.end == text.GetLength();
    // The entries stand in the order of the command ids, which start at 1, so id - 1 picks both
    // the text key and the state: Paste, id 3, reads entry 2. A new command needs its place in all
    // three lists.
    const bool enabled[] = {
        hasSelection && editable, hasSelection, editable && clipboardHasText, hasSelection && editable,
        !text.IsEmpty() && !allSelected,
    };
    std::vector<win::PopupMenuItem> items;
    for (UINT id = kEditMenuCut; id <= kEditMenuSelectAll; ++id)
        items.push_back(win::PopupMenuItem{itemText(kEditMenuTextKeys[id - 1]), id, enabled[id - 1]});
    return items;
}

TextEditor::Outcome RunEditMenu(CControlUI& edit, POINT client, TextEditor& editor, CDuiString& text, bool editable,
                                const TextLimits& limits) {
    CPaintManagerUI* manager = edit.GetManager();
    // The manager is tested before its window is asked for, and both are needed below to place the
    // menu.
    if (edit.IsContextMenuUsed() || !edit.IsEnabled() || manager == nullptr || manager->GetPaintWindow() == nullptr)
        return TextEditor::Outcome::NotMine;
    const HWND owner = manager->GetPaintWindow();
    POINT screen = client;
    win::ClientToScreen(owner, &screen);
    // The items' states are worked out once, as the menu opens. Delete and Select All go through
    // the editor's key handling, while the other commands have calls of their own. A result that
    // is no known id changes nothing in the text.
    switch (win::ShowPopupMenu(EditMenuItems(editor, text, editable), screen, owner)) {
    case kEditMenuCut: return editor.cut(text, editable);
    case kEditMenuCopy: return editor.copy(text);
    case kEditMenuPaste: return editor.paste(text, editable, limits);
    case kEditMenuDelete: return editor.key(text, static_cast<TCHAR>(win::VK_DELETE), false, false, editable, limits);
    case kEditMenuSelectAll: return editor.key(text, L'A', false, true, editable, limits);
    default: return TextEditor::Outcome::Nothing;
    }
}

}  // namespace zth::duilib
