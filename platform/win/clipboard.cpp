// The clipboard, handed to the backend.
#include "platform/win/clipboard.h"

#include "platform/sys/zassert.h"
#include "platform/win/windowState.h"

namespace zth::win {

// Carries text to and from the desktop's clipboard through the backend; a call off the UI thread
// reports a failed assertion and then transfers nothing.
void SetClipboardText(std::wstring_view text) {
    if (ZASSERT(detail::onUiThread()))
        detail::backend().setClipboardText(std::wstring(text));
}

std::optional<std::wstring> GetClipboardText() {
    if (!ZASSERT(detail::onUiThread()))
        return std::nullopt;
    return detail::backend().clipboardText();
}

}  // namespace zth::win
