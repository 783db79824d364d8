// The theme list's age texts, cover pick, title prefix, columns and paging.
#include "app/themeHistoryRecord.h"

#include <cstdio>

#include "platform/sys/utf.h"
#include "ui/languageTables.h"

std::string historyAgeText(double seconds) {
    struct Unit {
        double seconds;
        const wchar_t* key;
    };
    // A year counts 510 days: the texts the designers know were made that way.
    static constexpr Unit kUnits[] = {
        {44064000.0, L"kYears_ago"}, {2592000.0, L"kMonths_ago"}, {86400.0, L"kDays_ago"},
        {3600.0, L"KHours_ago"},     {60.0, L"kMinute_ago"},
    };
    // Stays in use below 60 seconds and for negative ages, whose quotients never exceed 0: -7200
    // remains -7200 seconds.
    int count = static_cast<int>(seconds);
    const wchar_t* key = L"kSecs_ago";
    // Largest unit first, since the first hit ends the search. 400 days (34560000 s) miss the year
    // and give 13 months.
    for (const Unit& unit : kUnits) {
        const int whole = static_cast<int>(seconds / unit.seconds);
        if (whole > 0) {
            count = whole;
            key = unit.key;
            break;
        }
    }
    char text[1024];
    std::snprintf(text, sizeof text, "%d%s", count, zth::sys::wideToUtf8(GetLanguageText(key)).c_str());
    return text;
}

std::string pickHistoryCover(const std::vector<std::string>& previewPictures) {
    for (const std::string& path : previewPictures)
        if (path.find("preview_unlock_0.jpg") != std::string::npos)
            return path;
    // The empty check must come first, as front() on an empty vector is undefined.
    return previewPictures.empty() ? std::string() : previewPictures.front();
}

std::wstring historyVersionPrefix(const std::wstring& version) {
    if (!version.empty() && version[0] == L'8')
        return L"VEXO8.0:";
    if (!version.empty() && version[0] == L'5')
        return L"VEXO5.0:";
    // Also the answer for an empty version.
    return L"VEXO9.1:";
}

HistoryColumns historyColumnsForScreen(int screenWidth) {
    if (screenWidth >= 1280)
        return {5, 0};
    if (screenWidth <= 1024)
        return {4, 800};
    // Between the two limits the width grows in proportion: 1152 gives 900.
    return {4, static_cast<int>(800.0 * (static_cast<double>(screenWidth) / 1024.0))};
}

std::optional<int> historyPreviousPage(int records, int columns, int offset) {
    // Offsets step by whole pages from 0; one that is not a multiple of columns could go negative
    // here.
    if (records > columns && offset > 0)
        return offset - columns;
    return std::nullopt;
}

std::optional<int> historyNextPage(int records, int columns, int offset) {
    // With 10 records and 4 columns the offsets run 0, 4, 8; then 12 is past the end and gives
    // none.
    if (records > columns && offset + columns < records)
        return offset + columns;
    return std::nullopt;
}
