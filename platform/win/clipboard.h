// The desktop's clipboard for text, which the edit controls copy to and paste from. UI thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zth::win {

// Puts the text on the clipboard in place of what it held.
void SetClipboardText(std::wstring_view text);
// The clipboard's text; none when it holds no text.
std::optional<std::wstring> GetClipboardText();

}  // namespace zth::win
