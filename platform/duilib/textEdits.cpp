// Inserting and erasing single characters at the caret, and the editing keys.
#include "platform/duilib/textEdits.h"

#include <cstddef>
#include <string>
#include <utility>

namespace zth::duilib {

void InsertCharAt(CDuiString& text, int& caret, wchar_t ch) {
    std::wstring changed = text.str();
    changed.insert(static_cast<std::size_t>(caret), 1, ch);
    text = CDuiString(std::move(changed));
    ++caret;
}

bool EraseCharAt(CDuiString& text, int& caret, int index) {
    if (index < 0 || index >= text.GetLength())
        return false;
    std::wstring changed = text.str();
    changed.erase(static_cast<std::size_t>(index), 1);
    text = CDuiString(std::move(changed));
    caret = index;
    return true;
}

KeyEdit EditForKey(TCHAR key, int caret, int length, bool editable) {
    const auto is = [key](WPARAM virtualKey) { return key == static_cast<TCHAR>(virtualKey); };
    if (is(win::VK_BACK) || is(win::VK_DELETE)) {
        if (!editable || (is(win::VK_BACK) && caret <= 0))
            return KeyEdit{KeyEdit::Kind::Ignored, 0};
        return KeyEdit{KeyEdit::Kind::Erase, is(win::VK_BACK) ? caret - 1 : caret};
    }
    if (is(win::VK_LEFT))
        return KeyEdit{KeyEdit::Kind::MoveCaret, caret - 1};
    if (is(win::VK_RIGHT))
        return KeyEdit{KeyEdit::Kind::MoveCaret, caret + 1};
    if (is(win::VK_HOME))
        return KeyEdit{KeyEdit::Kind::MoveCaret, 0};
    if (is(win::VK_END))
        return KeyEdit{KeyEdit::Kind::MoveCaret, length};
    return KeyEdit{};
}

}  // namespace zth::duilib
