// Shared page helpers.
#include "ui/uiHelpers.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>
#include <filesystem>

#include "model/utils/pathUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/controlUI.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/screen.h"
#include "platform/win/shellDrop.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace {

// Small helpers that the pages share: file checks and dropped files, number fields, text splitting
// and the batch-upload message. The number readers accept a field's text only after isNumberText
// and a range check, and otherwise write "0" back into the field. For the upload message, the
// counts choose a language key and a matching list of values, FormatCountedText fetches the text
// and fills it in, and ShowBatchUploadResult displays it over the main window.
constexpr const wchar_t* kWhiteSpace = L" \t\r\n\f\v";

// Digits and minus signs only, and at most `points` decimal points; not empty.
bool isNumberText(const std::wstring& text, int points) {
    if (text.empty())
        return false;
    for (wchar_t c : text) {
        // The count drops only when a point is met: with one allowed, the second point of "1.2.3"
        // falls through to the digit test and is refused.
        if (c == L'.' && points-- > 0)
            continue;
        if ((c < L'0' || c > L'9') && c != L'-')
            return false;
    }
    return true;
}

}  // namespace

bool IsRegularFile(const std::wstring& path) {
    // Passing an error code makes a failed file query return false instead of throwing.
    std::error_code error;
    // Through the bytes: a path built from wide text would be encoded for the C locale, which
    // throws on any character outside ASCII.
    return !path.empty() && std::filesystem::is_regular_file(zth::sys::wideToUtf8(path), error);
}

// A null child is a request to empty the container, not a call without effect.
void AddToContainer(CControlUI* container, CControlUI* child) {
    if (container == nullptr)
        return;
    auto* items = static_cast<IContainerUI*>(container->GetInterface(L"IContainer"));
    if (items == nullptr)
        return;
    if (child != nullptr)
        items->Add(child);
    else
        items->RemoveAll();
}

// Caps the width only on screens narrower than 1280. With margin 20 the cap is 500 up to a width
// of 1024, and at 1200 it is 500 * 1200 / 1024, cut to 585.
void FitControlToScreen(CControlUI* control, int margin) {
    if (control == nullptr)
        return;
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width >= 1280)
        return;
    const int narrowest = 520 - margin;
    control->SetMaxWidth(width <= 1024 ? narrowest : static_cast<int>(narrowest * width / 1024.0));
}

std::vector<std::wstring> GetDroppedFiles(zth::win::HDROP drop) {
    std::vector<std::wstring> paths;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = zth::win::DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
    if (count == 0)
        return paths;
    for (UINT i = 0; i < count; ++i) {
        // Read whole: paths here may be longer than the old 260-character limit, and a cut path
        // would name another file.
        std::wstring path(zth::win::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        // The length query leaves out the terminating null, so an 8-character path gets a
        // 9-character buffer, and this resize cuts it back to the 8 copied.
        path.resize(zth::win::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(std::move(path));
    }
    // Frees the drop handle, so IsDropPointInControl has to be asked before the files are fetched.
    zth::win::DragFinish(drop);
    // Sorted by character code, not by number: "10.png" comes before "2.png".
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool IsDropPointInControl(zth::win::HDROP drop, CControlUI* control) {
    if (control == nullptr || !control->IsVisible())
        return false;
    POINT point;
    zth::win::DragQueryPoint(drop, &point);
    const RECT& rect = control->GetPos();
    // The right and bottom edges are outside, so a point on the border of two adjoining controls
    // belongs to one of them.
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

std::vector<std::wstring> SplitString(const std::wstring& text, const std::wstring& delimiters) {
    std::vector<std::wstring> pieces;
    // Skipping whole runs of delimiters yields no empty pieces: "a, b;;c" split at ",;" gives "a",
    // "b" and "c", with the blank before b trimmed.
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::wstring::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        std::wstring piece = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        const std::size_t first = piece.find_first_not_of(kWhiteSpace);
        if (first == std::wstring::npos)
            break;
        pieces.push_back(piece.substr(first, piece.find_last_not_of(kWhiteSpace) - first + 1));
        start = end == std::wstring::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

// Only the empty text and the exact lower-case "false" are false; "0" and "False" count as true.
bool ParseBoolText(const std::string& text) { return !text.empty() && text != "false"; }

float DuiStringToFloat(CControlUI* control) {
    if (control == nullptr)
        return 0;
    const std::wstring text = control->GetText().GetData();
    if (isNumberText(text, 1)) {
        wchar_t* end = nullptr;
        // The conversion sets errno only on failure, so an older ERANGE would otherwise reject a
        // good number.
        errno = 0;
        const float value = std::wcstof(text.c_str(), &end);
        // A lone "-" passes the character test but converts nothing, which leaves end at the start
        // of the text.
        if (end != text.c_str() && errno != ERANGE)
            return value;
    }
    // Rewrites the field too, so what the user sees agrees with the returned 0.
    control->SetText(L"0");
    return 0;
}

int DuiStringToInt(CControlUI* control) {
    if (control == nullptr)
        return 0;
    const std::wstring text = control->GetText().GetData();
    if (isNumberText(text, 0)) {
        wchar_t* end = nullptr;
        errno = 0;
        const long value = std::wcstol(text.c_str(), &end, 10);
        // Where long has 64 bits, 3000000000 converts without ERANGE, and only the INT_MAX
        // comparison keeps it from being cut to a wrong int.
        if (end != text.c_str() && errno != ERANGE && value >= INT_MIN && value <= INT_MAX)
            return static_cast<int>(value);
    }
    control->SetText(L"0");
    return 0;
}

void SetControlTextFloat(float value, CControlUI* control) {
    if (control == nullptr)
        return;
    wchar_t buffer[64];
    std::swprintf(buffer, std::size(buffer), L"%f", static_cast<double>(value));
    std::wstring text = buffer;
    // The format writes six decimals, so 1.5 arrives as "1.500000" and is shortened to "1.5".
    text.erase(text.find_last_not_of(L'0') + 1);
    control->SetText(text.c_str());
}

void SetControlTextInt(int value, CControlUI* control) {
    if (control != nullptr)
        control->SetText(std::to_wstring(value).c_str());
}

// The width only selects the picture, square or not, and is not applied to the button. A height of
// 0 becomes 80. The caller receives a newly allocated button and must place or delete it.
CButtonUI* CreateAddButton(int height, int width) {
    auto* button = new CButtonUI();
    button->SetBkColor(0xFFEEF0F2u);
    const std::wstring picture = GetModuleDir() + L"skin/ZRThemeDesign/png/" + (height == width ? L"add-new.png" : L"tj@2x.png");
    button->SetBkImage(picture.c_str());
    button->SetFixedHeight(height != 0 ? height : 80);
    return button;
}

std::wstring GetBatchUploadResultKey(const BatchUploadCounts& counts, bool systemIcons) {
    // GetBatchUploadResultValues makes the same comparison; the two must stay alike, or the text
    // would get the wrong number of values.
    if (counts[0] != counts[1])
        return systemIcons ? L"kIcon_systemIcon_BatchUpload_result" : L"kPictrue_BatchUpload_result";
    return systemIcons ? L"kIcon_systemIcon_BatchUpload_SuccessAll_result" : L"kPictrue_BatchUpload_SuccessAll_result";
}

std::vector<int> GetBatchUploadResultValues(const BatchUploadCounts& counts) {
    if (counts[0] != counts[1])
        return {counts.begin(), counts.end()};
    // The text for complete success takes a single number, since both counts are equal.
    return {counts[0]};
}

// Replaces printf for texts from the language tables: a "%d" without a value left is copied as it
// stands instead of reading a missing argument. "%d of %d, 100%%" with 3 and 5 gives "3 of 5,
// 100%".
std::wstring FormatIntegersChecked(const std::wstring& format, std::span<const int> values) {
    std::wstring text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The null stands in after the last character, so a closing "%" is copied literally.
        const wchar_t after = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (format[i] == L'%' && after == L'%') {
            text += L'%';
            ++i;
        } else if (format[i] == L'%' && after == L'd' && next < values.size()) {
            text += std::to_wstring(values[next++]);
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::wstring FormatCountedText(const std::wstring& key, std::span<const int> values) {
    std::wstring format;
    if (!values.empty() && values.front() == 1)
        format = GetLanguageText(key + L"_one");
    // Languages without a separate singular text use the general one, also when the first value is
    // 1.
    if (format.empty())
        format = GetLanguageText(key);
    return FormatIntegersChecked(format, values);
}

void ShowBatchUploadResult(const BatchUploadCounts& counts, bool iconForm) {
    // Nothing is shown when the first count is zero or negative.
    if (counts[0] <= 0)
        return;
    const std::vector<int> values = GetBatchUploadResultValues(counts);
    const std::wstring text = FormatCountedText(GetBatchUploadResultKey(counts, iconForm), values);
    zth::win::MessageBoxW(g_mainWindowHandle, text.c_str(), L"", zth::win::MB_OK);
}

std::string GetAreaWarningKey(int code) {
    switch (code) {
    case 1: return "kWarn_SafeArea_duplication_interaction";
    case 2: return "kWarn_HotArea_duplication";
    // Takes every code other than 1 and 2, zero and negative ones included.
    default: return "kWarn_SafeArea_duplication";
    }
}

bool IsFrameAnimationName(const std::wstring& name) {
    // Matches the Chinese or the English wording anywhere in the name; the English one is
    // case-sensitive, so "frame" alone does not match.
    return name.find(L"帧动画") != std::wstring::npos || name.find(L"Frame") != std::wstring::npos;
}
