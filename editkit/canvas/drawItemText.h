// The fonts of the preview canvas's text items and how their texts are measured. Sizes are in
// millimetres at 96 dots per inch. Tests put a fixed measurer in place, so that text geometry
// does not depend on the fonts installed.
#pragma once

#include <functional>
#include <string>

#include "platform/gdiplus/font.h"
#include "platform/gdiplus/geometry.h"

// Face 0 "黑体" (the installed CJK face where that one is missing), face 1 "Arial" (the sans
// family where it is missing); regular style, the size in millimetres, a size past several phone
// screens taken at the largest one a text is drawn at.
zth::gdiplus::Font MakeItemFont(int face, int size);

// The box of the text laid out in `layout` with the font, as pixels (x, y, width, height).
using ItemTextMeasurer = std::function<zth::gdiplus::RectF(const std::wstring& text, const zth::gdiplus::Font& font,
                                                           const zth::gdiplus::RectF& layout)>;
// Replaces the measurer of every item; an empty one brings back the fonts' own measurement.
void SetItemTextMeasurer(ItemTextMeasurer measurer);
// Changes with every `SetItemTextMeasurer`: items measured under another number measure again.
unsigned ItemTextMeasurerGeneration();
zth::gdiplus::RectF MeasureItemText(const std::wstring& text, const zth::gdiplus::Font& font,
                                    const zth::gdiplus::RectF& layout);
