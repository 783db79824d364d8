// Fonts and text measurement of the canvas items.
#include "editkit/canvas/drawItemText.h"

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"

#include <algorithm>

using zth::gdiplus::Font;
using zth::gdiplus::RectF;

namespace {

constexpr const wchar_t* kCjkFace = L"黑体";
constexpr const wchar_t* kLatinFace = L"Arial";
// The CJK faces a Linux system offers in place of the one the theme previews name (the font packages
// fonts-noto-cjk and fonts-wqy-microhei; scripts/install-deps.sh installs the second), tried in this order.
constexpr const wchar_t* kInstalledCjkFaces[] = {L"Noto Sans CJK SC", L"WenQuanYi Micro Hei"};

// The largest size a text is drawn and measured at, in millimetres: an em of about 7,600 pixels,
// more than twice the height of the tallest phone screen, past which a text shows nothing more
// of itself on the preview. A size box takes any digits; the size typed stays the item's.
constexpr int kLargestDrawnSize = 2000;

ItemTextMeasurer& measurer() {
    static ItemTextMeasurer instance;
    return instance;
}

unsigned& measurerGeneration() {
    static unsigned generation = 0;
    return generation;
}

RectF measureWithFont(const std::wstring& text, const Font& font, const RectF& layout) {
    // Measuring needs a surface; a one-pixel picture is enough.
    zth::gdiplus::Bitmap scratch(1, 1);
    zth::gdiplus::Graphics graphics(&scratch);
    RectF bounds;
    graphics.MeasureString(text, &font, layout, &bounds);
    return bounds;
}

}  // namespace

Font MakeItemFont(int face, int size) {
    const auto make = [drawn = std::min(size, kLargestDrawnSize)](const wchar_t* name) {
        return Font(name, static_cast<float>(drawn), zth::gdiplus::FontStyleRegular, zth::gdiplus::UnitMillimeter);
    };
    if (face != 0)
        return make(kLatinFace);
    Font font = make(kCjkFace);
    for (const wchar_t* name : kInstalledCjkFaces) {
        if (font.family() != zth::gdiplus::kFallbackFontFamily)
            break;
        font = make(name);
    }
    return font;
}

void SetItemTextMeasurer(ItemTextMeasurer replacement) {
    measurer() = std::move(replacement);
    ++measurerGeneration();
}

unsigned ItemTextMeasurerGeneration() { return measurerGeneration(); }

RectF MeasureItemText(const std::wstring& text, const Font& font, const RectF& layout) {
    return measurer() ? measurer()(text, font, layout) : measureWithFont(text, font, layout);
}
