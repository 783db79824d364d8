// Display texts of picture resources and of the preview clock.
#include "ui/resourceDisplayNames.h"

#include <cwchar>

#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"

namespace {

// Names longer than 12 characters are shown by their first 13.
constexpr std::size_t kLongestWholeName = 12;
constexpr std::size_t kCutNameLength = 13;

// A name of exactly 13 characters passes the test but keeps its full length, so 14 is the first
// length that loses anything. Because resize runs only on 13 or more characters, it never pads a
// name.
std::wstring cutLongName(std::wstring name) {
    if (name.size() > kLongestWholeName)
        name.resize(kCutNameLength);
    return name;
}

// Position of the last ".png" when it does not start the name; npos otherwise.
std::size_t pngSuffixAt(const std::wstring& name) {
    // The last ".png" counts wherever it stands, not just at the end: "a.png.bak" gives 1, and
    // both callers drop everything from there on.
    const std::size_t png = name.rfind(L".png");
    return png != std::wstring::npos && png > 0 ? png : std::wstring::npos;
}

}  // namespace

std::wstring GetResourceDisplayName(const std::string& fileName) {
    if (std::wstring text = GetKeyMapText(fileName); !text.empty())
        return text;
    std::wstring name = zth::sys::utf8ToWide(fileName);
    if (const std::size_t png = pngSuffixAt(name); png != std::wstring::npos) {
        // png is above 0 here, so png - 1 cannot wrap. For "icon.lock.png" png is 9 and dot is 4,
        // which leaves the 4 characters "lock".
        const std::size_t dot = name.rfind(L'.', png - 1);
        name = dot == std::wstring::npos ? name.substr(0, png) : name.substr(dot + 1, png - dot - 1);
    } else {
        // A closing dot goes first, otherwise the erase below would leave nothing: "a.b." becomes
        // "a.b" and then "b".
        if (!name.empty() && name.back() == L'.')
            name.pop_back();
        if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
            name.erase(0, dot + 1);
    }
    return cutLongName(std::move(name));
}

std::wstring GetResourceDisplayNameShort(const std::string& fileName) {
    if (std::wstring text = GetKeyMapText(fileName); !text.empty())
        return text;
    std::wstring name = zth::sys::utf8ToWide(fileName);
    // Earlier dots stay, unlike in GetResourceDisplayName: "icon.lock.png" gives "icon.lock...".
    // The dots are added even when nothing was cut.
    if (const std::size_t png = pngSuffixAt(name); png != std::wstring::npos)
        name.resize(png);
    return cutLongName(std::move(name)) + L"...";
}

void FormatPreviewClockTexts(std::wstring& date, std::wstring& weekday, std::wstring& time) {
    // One reading of the clock serves all three texts, so they cannot disagree around midnight.
    const zth::sys::CalendarTime now = zth::sys::timeSource().localTime();
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), L"%02d:%02d", now.hour, now.minute);
    time = buffer;
    std::swprintf(buffer, std::size(buffer), L"%02d", now.month);
    date = buffer + GetLanguageText(L"monthname");
    std::swprintf(buffer, std::size(buffer), L"%02d", now.day);
    date += buffer + GetLanguageText(L"datename");
    std::swprintf(buffer, std::size(buffer), L"week%d", now.dayOfWeek);
    if (std::wstring day = GetLanguageText(buffer); !day.empty())
        weekday = std::move(day);
}
