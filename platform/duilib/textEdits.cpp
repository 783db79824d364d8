// Inserting and erasing single characters at the caret.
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

}  // namespace zth::duilib
