// Text of the layer's own controls and dialogs: one line in the desktop's sans-serif face,
// laid out with pango so that Chinese and every other script find a font.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>

#include "platform/win/winTypes.h"

namespace zth::win {

enum class TextAlign { Left, Centre };

// Characters [start, end) of a text shown selected.
struct TextSelection {
    std::size_t start = 0;
    std::size_t end = 0;
};

// One line of text centred vertically in `box`, left-aligned 3 pixels in or centred, clipped to
// the box, its `selected` characters on the selection's background.
void DrawControlText(cairo_t* cr, const RECT& box, const std::wstring& text, TextAlign align,
                     COLORREF colour = RGB(0, 0, 0), bool bold = false, TextSelection selected = {});
// Whether DrawControlText shows the whole text in `box`: its advance width within the box across,
// its pixels within it down.
bool ControlTextFits(const RECT& box, const std::wstring& text, TextAlign align, bool bold = false);

}  // namespace zth::win
