// Message boxes by language key.
#include "ui/messageBoxByKeys.h"

#include <optional>

#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Handed to the box on every call, also when autoClose is 0.
constexpr int kAutoCloseMs = 1500;

// The key's text, or the key itself when it has none; nothing for an empty key without a text.
std::optional<std::wstring> messageOf(const std::wstring& textKey) {
    std::wstring text = GetLanguageText(textKey);
    // GetLanguageText returns an empty string both for an unknown key and for a key whose text is
    // empty, so either case falls through to the key itself.
    if (!text.empty())
        return text;
    if (!textKey.empty())
        return textKey;
    return std::nullopt;
}

// The message arrives ready made, while the title is still a key and, unlike the message, has no
// fallback to the key's own name.
int show(const std::wstring& message, const std::wstring& titleKey, HWND owner, int style, int autoClose,
         const std::wstring& okText, const std::wstring& cancelText) {
    ZMessageBoxDlg box;
    return box.showModal(owner, GetLanguageText(titleKey), message, style, autoClose, okText, cancelText,
                         kAutoCloseMs);
}

}  // namespace

int ShowMessageBoxByKeys(const std::wstring& textKey, const std::wstring& titleKey, HWND owner, int style,
                         int autoClose, const std::wstring& okText, const std::wstring& cancelText) {
    const std::optional<std::wstring> message = messageOf(textKey);
    if (!message)
        return 0;
    return show(*message, titleKey, owner, style, autoClose, okText, cancelText);
}

int ShowMessageBoxByKeysWithDetail(const std::wstring& textKey, const std::wstring& detail,
                                   const std::wstring& titleKey, HWND owner, int style, int autoClose,
                                   const std::wstring& okText, const std::wstring& cancelText) {
    const std::optional<std::wstring> message = messageOf(textKey);
    // Tested before the detail is joined on, so a detail without a message opens no box.
    if (!message)
        return 0;
    // Detail "a.png" with message "is missing" gives "a.png is missing"; an empty detail still
    // leaves the leading blank.
    return show(detail + L" " + *message, titleKey, owner, style, autoClose, okText, cancelText);
}

void WarnByKey(const std::wstring& key) {
    constexpr int kOkButtonOnly = 1;
    // The owner is read at the time of the call, and the box's result is dropped.
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}
