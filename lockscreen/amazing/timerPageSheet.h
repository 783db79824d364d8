// What tells a text-and-clock page of a lock-screen style apart from its twin of the other style:
// its layout and control names, its text rows, the register of its preview items, its clock
// metrics, its selection notification and its explanation label. The page, its text list and
// the rows are one implementation that reads these tables.
#pragma once

#include <span>

class PreviewItemRegistry;

// One text element of the list: its layout key and the language key of its name.
struct TimerTextRow {
    const char* key;
    const wchar_t* nameKey;
};

// The process-wide clock metrics of a page, in design pixels: the preview rebuild fills them from
// the layout and the clock's geometry write-back lays the five parts out with them.
struct ClockMetrics {
    int* digitWidth;
    int* digitHeight;
    int* colonWidth;
};

struct TimerPageSheet {
    const wchar_t* layoutFile;
    // Receives the clock picture grid; files dropped inside it go to the grid.
    const wchar_t* pictureListName;
    // Receives the text list; without it the page builds neither list nor grid.
    const wchar_t* upListName;
    const wchar_t* downListName;
    const wchar_t* batchUploadName;
    // The grid's name, from which its cell buttons are named.
    const wchar_t* gridName;
    // The language keys applied to the layout's labels on every reload.
    std::span<const wchar_t* const> labelKeys;
    // The clock group's name on the canvas and in the register.
    const char* clockGroupName;
    std::span<const TimerTextRow> rows;
    // The name of every row of the text list.
    const wchar_t* rowName;
    PreviewItemRegistry* registry;
    ClockMetrics metrics;
    // Sent when a row or the clock is selected, with the item as wParam.
    const wchar_t* selectNotify;
    // Sent by the lock-screen module when it shows the style's page: the page reloads.
    const wchar_t* refreshNotify;
    // The video style's page: the explanation goes to the video page's label rather than the
    // amazing page's, and its canvas items are marked as the video's, so that selecting one sends
    // the video selection.
    bool video;
};

// The amazing style's clock metrics; 100, 200 and 100 until a preview rebuild reads the layout.
extern int g_clockDigitWidth;
extern int g_clockDigitHeight;
extern int g_clockColonWidth;

// The video style's clock metrics, kept apart from the amazing ones.
extern int g_videoClockDigitWidth;
extern int g_videoClockDigitHeight;
extern int g_videoClockColonWidth;

// The amazing lock screen's text and clock page.
const TimerPageSheet& AmazingTimerSheet();
// The video lock screen's text and clock page: the date and the AM/PM mark only.
const TimerPageSheet& VideoTimerSheet();
