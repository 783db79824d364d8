// Program folder texts and length-limited conversions.
#include "editkit/pictures/pathTexts.h"

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"

namespace {

// The strict comparison leaves room for a terminating zero: limit 260 accepts 259. Testing the
// sign first keeps a negative limit from becoming a huge size_t.
bool fitsLimit(std::size_t length, int limit) { return limit > 0 && length < static_cast<std::size_t>(limit); }

}  // namespace

std::wstring GetProgramFolderPath() { return GetModuleDir(); }

std::string GetModuleFilePathAnsi() { return WstringToAnsi(GetModuleDir()); }

std::wstring Utf8ToWstringLimited(const std::string& text, int limit) {
    return fitsLimit(text.size(), limit) ? Utf8ToWstring(text) : std::wstring();
}

std::wstring AnsiToWstringLimited(const std::string& text, int limit) {
    return fitsLimit(text.size(), limit) ? AnsiToWstring(text) : std::wstring();
}

// The limit counts input characters, so the UTF-8 result can hold more bytes than `limit`.
std::string WstringToUtf8Limited(const std::wstring& text, int limit) {
    return fitsLimit(text.size(), limit) ? WstringToUtf8(text) : std::string();
}
