// The parts of the colour dialog that it paints itself: where each lies in the dialog, which
// colour or value a point of it stands for, and how they look. The labels, fields and buttons
// are child controls of the dialog (colorDialog.cpp).
#pragma once

#include <cairo.h>

#include <string>

#include "platform/win/hueSatLum.h"
#include "platform/win/winTypes.h"

namespace zth::win {

enum class ColorDialogPart {
    // The bar along the top by which the dialog is dragged, and the close box at its right end.
    Caption,
    CloseBox,
    // One of the 48 basic colours (index 0 to 47, row by row).
    BasicColour,
    // One of the 16 custom colours (index 0 to 15, row by row).
    CustomColour,
    // The hue-saturation field: hue from left to right, saturation from the bottom up.
    Spectrum,
    // The lightness bar: luminosity from the bottom up; its arrow lies to its right.
    LumBar,
    // The colour as it is now.
    Sample,
};

constexpr int kColorDialogWidth = 500;
constexpr int kColorDialogHeight = 310;
constexpr int kBasicColourCount = 48;
constexpr int kCustomColourCount = 16;

// In client coordinates of the dialog; `index` for the colour boxes.
RECT ColorDialogPartRect(ColorDialogPart part, int index = 0);
COLORREF BasicColour(int index);

// The hue and saturation at a point of the field (taken at its nearest edge outside it), with
// the luminosity given.
HueSatLum SpectrumValueAt(POINT point, int lum);
// The luminosity at a point of the bar, likewise.
int LumBarValueAt(POINT point);

// What the painted parts show.
struct ColorDialogLook {
    // The dialog's client area, framed all round.
    RECT client;
    std::wstring title;
    HueSatLum value;
    COLORREF colour = 0;
    // The 16 custom colours; null shows them white.
    const COLORREF* customColours = nullptr;
    // The custom box that "add to custom colours" fills next.
    int nextCustom = 0;
};

// Paints the dialog's background and every painted part.
void PaintColorDialogParts(cairo_t* cr, const ColorDialogLook& look);

}  // namespace zth::win
