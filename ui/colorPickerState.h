// The colour picker's process-wide state and the rules of its hexadecimal field: which text the
// field starts with, what typing into it keeps, how it and the dialog's red, green and blue fields
// follow each other, and which colour a run gives. UI thread only; one run at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/duiNames.h"

// Start texts, loaded by a page right before PickColor and emptied when the dialog closes.
extern std::wstring g_colorPickerRgbText;   // six digits: red, green, blue
extern std::wstring g_colorPickerArgbText;  // the field's start text when it takes alpha
// True: the field takes eight digits with alpha; false: six. Back to true after every run.
extern bool g_colorPickerArgbMode;
// True: the dialog shows no hexadecimal field. Back to false after every run.
extern bool g_colorPickerPlain;
// The digits of the colour being picked, without prefix.
extern std::wstring g_pickedColorText;
// The dialog's custom colours, white at start; the first is the start colour of the last run.
extern std::array<COLORREF, 16> g_customColors;

// The state of one run of the dialog and the reactions of its fields.
class ColorPickerRun {
public:
    enum Component { Red = 0, Green = 1, Blue = 2 };

    // What a change of the hexadecimal field leads to.
    struct HexFieldChange {
        // The field's text when typing had to be cut back; nothing when it stays as typed.
        std::optional<std::wstring> fieldText;
        // Decimal texts for the red, green and blue fields.
        std::wstring red, green, blue;
    };

    // The dialog was created: a new run, nothing typed yet.
    void begin();
    // The label over the field and the field's start text, by the alpha mode.
    static std::wstring modeLabel();
    static std::wstring hexFieldStartText();

    // An edit field of the dialog got the focus; true when it is the hexadecimal field.
    void focusChanged(bool hexField) { _hexFieldFocused = hexField; }
    // A click in the dialog's colour area takes the focus mark off the field.
    void colourAreaClicked() { _hexFieldFocused = false; }
    bool hexFieldFocused() const { return _hexFieldFocused; }
    bool alphaTyped() const { return _alphaTyped; }

    // The hexadecimal field's text changed; nothing happens while it does not have the focus.
    std::optional<HexFieldChange> hexFieldChanged(const std::wstring& text);
    // One of the red, green and blue fields changed; gives the hexadecimal field's new text, or
    // nothing while the hexadecimal field has the focus.
    std::optional<std::wstring> componentChanged(Component component, const std::wstring& decimalText);

    // The dialog was destroyed: the start state of the next run is the process's default one.
    void end();

    // The colour of the run: the picked digits as a number, opaque unless alpha was typed.
    std::uint32_t pickedColour() const;

private:
    bool _hexFieldFocused = false;
    bool _alphaTyped = false;
    std::array<std::wstring, 3> _components;
};
