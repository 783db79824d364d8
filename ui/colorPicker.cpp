// The colour dialog's hook: adds the hexadecimal field and keeps it and the red, green and blue
// fields in step through the picker state's rules.
#include "ui/colorPicker.h"

#include <cstdlib>

#include "model/utils/textUtils.h"
#include "platform/win/colorDialog.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"

using namespace zth::win;

namespace {

// Runs the colour dialog and passes its messages to the run's rules. PickColor sets the start
// colour and the words, then the hook starts the run, adds the hexadecimal field, forwards focus
// and text changes, and ends the run on destruction. The dialog's fields and the hexadecimal field
// write to each other, and the focus mark in g_run decides which side leads. The result is read
// after the dialog has closed, from the digits that the end of the run leaves in place.
ColorPickerRun g_run;
// Null outside a run, in a plain run, and until addHexField has finished creating the field; the
// handlers test it for that reason.
HWND g_hexField = nullptr;

// The dialog's words from the language table; a key without a text keeps the dialog's own word.
ColorDialogTexts dialogTexts() {
    struct KeyedText {
        const wchar_t* key;
        std::wstring ColorDialogTexts::*text;
    };
    static constexpr KeyedText kKeys[] = {
        {L"kColorDialog_Title", &ColorDialogTexts::title},
        {L"kColorDialog_BasicColors", &ColorDialogTexts::basicColours},
        {L"kColorDialog_CustomColors", &ColorDialogTexts::customColours},
        {L"kColorDialog_Hue", &ColorDialogTexts::hue},
        {L"kColorDialog_Sat", &ColorDialogTexts::sat},
        {L"kColorDialog_Lum", &ColorDialogTexts::lum},
        {L"kColorDialog_Red", &ColorDialogTexts::red},
        {L"kColorDialog_Green", &ColorDialogTexts::green},
        {L"kColorDialog_Blue", &ColorDialogTexts::blue},
        {L"kColorDialog_Sample", &ColorDialogTexts::sample},
        {L"kColorDialog_AddCustom", &ColorDialogTexts::addToCustom},
        {L"kWarn_OK_btn", &ColorDialogTexts::ok},
        {L"kWarn_Cancel_btn", &ColorDialogTexts::cancel},
    };
    ColorDialogTexts texts;
    for (const KeyedText& k : kKeys) {
        std::wstring text = GetLanguageText(k.key);
        // An empty lookup must not overwrite the default word already in texts.
        if (!text.empty())
            texts.*k.text = std::move(text);
    }
    return texts;
}

// Blue in the high byte, as the dialog takes colours.
COLORREF startColour() {
    const std::string rgb = WstringToUtf8(g_colorPickerRgbText);
    // "ff8000" reads as 0xFF8000 and becomes RGB(255, 128, 0), which is 0x000080FF. An empty start
    // text reads as 0, black.
    const unsigned long value = std::strtoul(rgb.c_str(), nullptr, 16);
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

POINT childOrigin(HWND dialog, HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    POINT origin{rect.left, rect.top};
    // GetWindowRect answers in screen coordinates, while child windows are placed in the dialog's
    // client coordinates.
    ScreenToClient(dialog, &origin);
    return origin;
}

HWND addChild(HWND dialog, const wchar_t* className, const wchar_t* text, int id, int x, int y, int width,
              int height) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE, x, y, width, height, dialog,
                           reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

void moveBy(HWND dialog, int id, int dx, int dy) {
    const HWND control = GetDlgItem(dialog, id);
    const POINT origin = childOrigin(dialog, control);
    SetWindowPos(control, nullptr, origin.x + dx, origin.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Makes room below the dialog's buttons for the mode label, "#" and the field.
void addHexField(HWND dialog) {
    RECT frame;
    GetWindowRect(dialog, &frame);
    // The dialog grows first, by 35, to hold the buttons that move 37 down.
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + 35,
                 SWP_NOMOVE | SWP_NOZORDER);
    moveBy(dialog, IDOK, 260, 37);
    // Cancel moves 15 further right than OK, which widens the gap between them by 15.
    moveBy(dialog, IDCANCEL, 275, 37);
    // Read after the move, because the offsets below count from OK's new place. The "#" starts at
    // x - 254 and is 14 wide, so it ends at x - 240, where the field begins.
    const POINT ok = childOrigin(dialog, GetDlgItem(dialog, IDOK));
    addChild(dialog, L"STATIC", ColorPickerRun::modeLabel().c_str(), -1, ok.x - 250, ok.y - 25, 150, 20);
    addChild(dialog, L"STATIC", L"#", -1, ok.x - 254, ok.y - 5, 14, 25);
    g_hexField = addChild(dialog, L"EDIT", ColorPickerRun::hexFieldStartText().c_str(), kColorPickerHexFieldId, ok.x - 240,
                          ok.y - 5, 100, 25);
}

void onCommand(HWND dialog, int id, WORD code) {
    if (code == EN_SETFOCUS) {
        // Focus on another edit field clears the mark, and from then on the red, green and blue
        // fields lead.
        g_run.focusChanged(g_hexField != nullptr && id == kColorPickerHexFieldId);
        return;
    }
    if (id == kColorPickerHexFieldId && code == EN_CHANGE && g_hexField != nullptr) {
        const std::optional<ColorPickerRun::HexFieldChange> change = g_run.hexFieldChanged(GetWindowTextString(g_hexField));
        if (!change)
            return;
        // Setting the cut text may report another change. That text is already within the rules,
        // so the second pass has nothing to cut and the exchange stops.
        if (change->fieldText)
            SetWindowTextW(g_hexField, change->fieldText->c_str());
        // The hexadecimal field still has the focus mark here, so componentChanged ignores changes
        // these three calls cause.
        SetWindowTextW(GetDlgItem(dialog, COLOR_RED), change->red.c_str());
        SetWindowTextW(GetDlgItem(dialog, COLOR_GREEN), change->green.c_str());
        SetWindowTextW(GetDlgItem(dialog, COLOR_BLUE), change->blue.c_str());
        return;
    }
    if (id >= COLOR_RED && id <= COLOR_BLUE && (code == EN_CHANGE || code == EN_UPDATE)) {
        // Relies on the three ids being consecutive in the order red, green, blue, matching
        // Component's 0, 1, 2.
        const auto component = static_cast<ColorPickerRun::Component>(id - COLOR_RED);
        const std::optional<std::wstring> hexText =
            g_run.componentChanged(component, GetWindowTextString(GetDlgItem(dialog, id)));
        if (hexText && g_hexField != nullptr)
            SetWindowTextW(g_hexField, hexText->c_str());
    }
}

UINT_PTR pickerHook(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        g_run.begin();
        // In a plain run g_hexField stays null, and the component fields alone supply the digits.
        if (!g_colorPickerPlain)
            addHexField(dialog);
        break;
    case WM_COMMAND: onCommand(dialog, LOWORD(wParam), HIWORD(wParam)); break;
    case WM_LBUTTONDOWN: g_run.colourAreaClicked(); break;
    case WM_DESTROY:
        g_run.end();
        g_hexField = nullptr;
        break;
    default: break;
    }
    // Zero leaves the message to the dialog's own handling as well.
    return 0;
}

}  // namespace

// Start texts, mode and plain flag must be set before each call, since the end of a run resets
// them all.
std::uint32_t PickColor(bool& ok, std::string& digits, HWND owner) {
    CHOOSECOLORW choose;
    choose.hwndOwner = owner;
    choose.rgbResult = startColour();
    // Each run overwrites the first custom colour with its start colour.
    g_customColors[0] = choose.rgbResult;
    choose.lpCustColors = g_customColors.data();
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_ANYCOLOR;
    choose.lpfnHook = pickerHook;
    const ColorDialogTexts texts = dialogTexts();
    // The dialog gets only a pointer, so texts has to live until ChooseColorW returns.
    choose.lpTexts = &texts;
    ok = ChooseColorW(&choose);
    digits = WstringToUtf8(g_pickedColorText);
    return g_run.pickedColour();
}
