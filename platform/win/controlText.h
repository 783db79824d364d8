// Text of the layer's own controls and dialogs: one line in the desktop's sans-serif face,
// laid out with pango so that Chinese and every other script find a font.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/win/winTypes.h"

namespace zth::win {

enum class TextAlign { Left, Centre };

// One line of text centred vertically in `box`, left-aligned 3 pixels in or centred, clipped to
// the box.
void DrawControlText(cairo_t* cr, const RECT& box, const std::wstring& text, TextAlign align,
                     COLORREF colour = RGB(0, 0, 0), bool bold = false);
// Whether DrawControlText shows the whole text in `box`: its advance width within the box across,
// its pixels within it down.
bool ControlTextFits(const RECT& box, const std::wstring& text, TextAlign align, bool bold = false);

}  // namespace zth::win
