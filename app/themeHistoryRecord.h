// One theme of the start side's theme list as its card shows it, and the pure rules the list
// follows: the age text of a theme, the cards per page for a screen width, and paging.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ThemeHistoryRecord {
    // A preview picture of the theme; empty when it has none.
    std::string coverPick;
    // The theme's folder name.
    std::string name;
    std::string ageText;
    std::string updateText;
    // "version" of the theme's description; empty when there is none.
    std::string version;
};

// The age of a theme's newest file: the first of years (of 510 days), months (of 30 days), days,
// hours and minutes that is above 0, else the seconds (negative for a time still to come), each
// followed by its language text.
std::string historyAgeText(double seconds);

// The preview picture a card shows: the first holding "preview_unlock_0.jpg", else the first,
// else none.
std::string pickHistoryCover(const std::vector<std::string>& previewPictures);

// "ThemeTitle"'s version prefix for the first character of a version text.
std::wstring historyVersionPrefix(const std::wstring& version);

// Cards per page and the card row's maximum width (0: as the layout gives it) for a full-screen
// width.
struct HistoryColumns {
    int columns;
    int maxWidth;
};
HistoryColumns historyColumnsForScreen(int screenWidth);

// The page offset after the left or right arrow; none when the list cannot move that way.
std::optional<int> historyPreviousPage(int records, int columns, int offset);
std::optional<int> historyNextPage(int records, int columns, int offset);
