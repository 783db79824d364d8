// The colour dialog's painted parts.
#include "platform/win/colorDialogParts.h"

#include <algorithm>
#include <cstdint>

#include "platform/win/controlText.h"
#include "platform/win/standardControls.h"

namespace zth::win {

namespace {

// Holds the geometry of the drawn parts, paints them and turns points back into colour values.
// ColorDialogPartRect gives the painting code and the dialog's click tests the same rectangles, so
// what is seen and what is hit agree. stepAt maps a pixel to a step of a colour scale and offsetOf
// maps a step back to a pixel; gradients and clicks use the first, markers the second.
// PaintColorDialogParts takes all it shows from the ColorDialogLook and keeps nothing between
// calls.
constexpr int kCaptionHeight = 30;
constexpr int kBasicColumns = 8;
constexpr POINT kBasicOrigin{12, 58};
constexpr POINT kCustomOrigin{12, 224};
// From one box's corner to the next one's; the box itself is smaller.
constexpr SIZE kBoxPitch{28, 24};
// Leaves a gap of 6 pixels both ways, room for the mark that reaches 3 pixels out of a custom box
// without touching its neighbour.
constexpr SIZE kBoxSize{22, 18};
constexpr RECT kSpectrum{250, 38, 450, 188};
constexpr RECT kLumBar{458, 38, 470, 188};
constexpr RECT kSample{250, 198, 310, 242};

// The basic colours: eight hues, each in five lightnesses from light to dark, then a row of
// greys from white to black.
constexpr int kBasicHues[kBasicColumns] = {0, 20, 40, 80, 120, 160, 190, 220};
// The number of entries also decides which row of the basic colours is the grey one.
constexpr int kBasicLums[] = {200, 160, 120, 80, 40};

// Boxes are numbered row by row. Index 10 from the basic origin is column 2, row 1, which gives
// {68, 82, 90, 100}.
RECT boxRect(POINT origin, int index) {
    const LONG left = origin.x + (index % kBasicColumns) * kBoxPitch.cx;
    const LONG top = origin.y + (index / kBasicColumns) * kBoxPitch.cy;
    return {left, top, left + kBoxSize.cx, top + kBoxSize.cy};
}

int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

// The step of a scale at position `offset` of `span` pixels, the far end at the last pixel.
int stepAt(int offset, int span, int steps) {
    // Points beyond the ends count as the end pixels, which a drag outside the part relies on.
    offset = std::clamp(offset, 0, span - 1);
    // Adding half the divisor rounds to the nearest step, and dividing by span - 1 makes the last
    // pixel reach the full scale. With a span of 150 and 100 steps, offset 75 gives (7500 + 74) /
    // 149 = 50 and offset 149 gives 100. The span must be at least 2.
    return (offset * steps + (span - 1) / 2) / (span - 1);
}

// Where a step of the scale lies, the inverse of stepAt.
double offsetOf(int step, int span, int steps) { return static_cast<double>(step) * (span - 1) / steps; }

void setColour(cairo_t* cr, COLORREF colour) {
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

void fillRect(cairo_t* cr, const RECT& r, COLORREF colour) {
    setColour(cr, colour);
    cairo_rectangle(cr, r.left, r.top, width(r), height(r));
    cairo_fill(cr);
}

void frameRect(cairo_t* cr, const RECT& r, COLORREF colour, double lineWidth = 1.0) {
    setColour(cr, colour);
    cairo_set_line_width(cr, lineWidth);
    // Cairo centres a stroke on its path, so moving the path out by half the line width puts the
    // whole line outside `r`. For a left edge at 10 and a width of 1 the path runs at 9.5 and
    // fills exactly pixel 9, leaving the contents uncovered.
    const double inset = lineWidth / 2;
    cairo_rectangle(cr, r.left - inset, r.top - inset, width(r) + lineWidth, height(r) + lineWidth);
    cairo_stroke(cr);
}

void paintBox(cairo_t* cr, const RECT& r, COLORREF colour) {
    fillRect(cr, r, colour);
    frameRect(cr, r, RGB(0x80, 0x80, 0x80));
}

// Pixels of the given colours, row by row, drawn into `r`.
template <class ColourAt>
void paintPixels(cairo_t* cr, const RECT& r, ColourAt colourAt) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width(r), height(r));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height(r); ++y) {
            // The stride counts bytes and may be larger than the row's pixels need, so rows are
            // stepped in bytes before the cast.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width(r); ++x) {
                const COLORREF c = colourAt(x, y);
                // Cairo's RGB24 pixel has red in bits 16 to 23 and blue in the lowest byte, the
                // reverse of a COLORREF, so the channels are repacked.
                row[x] = std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
            }
        }
        // Cairo has to be told of pixels written behind its back before the surface is used as a
        // source.
        cairo_surface_mark_dirty(surface);
        cairo_set_source_surface(cr, surface, r.left, r.top);
        cairo_paint(cr);
    }
    // Needed after a failed creation too; `cr` holds its own reference to a surface set as its
    // source.
    cairo_surface_destroy(surface);
}

void paintSpectrum(cairo_t* cr, const HueSatLum& value) {
    const RECT& r = kSpectrum;
    // The field shows every hue and saturation at middle lightness, as the dialog has always done.
    paintPixels(cr, r, [&](int x, int y) {
        return RgbFromHueSatLum({stepAt(x, width(r), kHueSatLumMax - 1),
                                 stepAt(height(r) - 1 - y, height(r), kHueSatLumMax), kHueSatLumMax / 2});
    });
    frameRect(cr, r, RGB(0x80, 0x80, 0x80));
    const double x = r.left + offsetOf(value.hue, width(r), kHueSatLumMax - 1) + 0.5;
    // The half pixel aims at the pixel's centre. In a field from 38 to 188, saturation 0 lies at
    // 187.5 and full saturation at 38.5.
    const double y = r.bottom - 1 - offsetOf(value.sat, height(r), kHueSatLumMax) + 0.5;
    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, width(r), height(r));
    // Near an edge the cross would stick out of the field: at hue 0 its left arm runs from 247.5
    // to 241.5. The dialog invalidates only one pixel around the field, so anything drawn further
    // out would stay behind when the cross moves.
    cairo_clip(cr);
    setColour(cr, RGB(0, 0, 0));
    cairo_set_line_width(cr, 2);
    // Four arms from 3 to 9 pixels off the centre leave the chosen spot itself visible.
    for (const int sign : {-1, 1}) {
        cairo_move_to(cr, x + sign * 3, y);
        cairo_line_to(cr, x + sign * 9, y);
        cairo_move_to(cr, x, y + sign * 3);
        cairo_line_to(cr, x, y + sign * 9);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintLumBar(cairo_t* cr, const HueSatLum& value) {
    const RECT& r = kLumBar;
    paintPixels(cr, r, [&](int, int y) {
        // The bar runs through the luminosities of the current hue and saturation, so it has to be
        // repainted when either changes, not only when the arrow moves.
        return RgbFromHueSatLum({value.hue, value.sat, stepAt(height(r) - 1 - y, height(r), kHueSatLumMax)});
    });
    frameRect(cr, r, RGB(0x80, 0x80, 0x80));
    const double y = r.bottom - 1 - offsetOf(value.lum, height(r), kHueSatLumMax) + 0.5;
    setColour(cr, RGB(0, 0, 0));
    // The arrow lies from 472 to 480, outside the bar, with its tip pointing at the chosen row; at
    // the ends it reaches 5 pixels beyond the tip's height.
    cairo_move_to(cr, r.right + 2, y);
    cairo_line_to(cr, r.right + 10, y - 5);
    cairo_line_to(cr, r.right + 10, y + 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void paintCaption(cairo_t* cr, const std::wstring& title) {
    fillRect(cr, ColorDialogPartRect(ColorDialogPart::Caption), RGB(0xDD, 0xE3, 0xEA));
    const RECT caption = ColorDialogPartRect(ColorDialogPart::Caption);
    // The title stops where the close box begins, which is a square as wide as the caption is
    // high.
    DrawControlText(cr, RECT{caption.left + 7, caption.top, caption.right - kCaptionHeight, caption.bottom}, title,
                    TextAlign::Left, RGB(0x20, 0x20, 0x20), true);
    const RECT close = ColorDialogPartRect(ColorDialogPart::CloseBox);
    setColour(cr, RGB(0x40, 0x40, 0x40));
    cairo_set_line_width(cr, 1.5);
    const double cx = (close.left + close.right) / 2.0;
    const double cy = (close.top + close.bottom) / 2.0;
    cairo_move_to(cr, cx - 5, cy - 5);
    cairo_line_to(cr, cx + 5, cy + 5);
    cairo_move_to(cr, cx + 5, cy - 5);
    cairo_line_to(cr, cx - 5, cy + 5);
    cairo_stroke(cr);
}

}  // namespace

// `index` matters only for the two kinds of boxes. One out of range is moved to the nearest box,
// so -1 gives the first, and callers never get an empty rectangle for a box.
RECT ColorDialogPartRect(ColorDialogPart part, int index) {
    switch (part) {
    case ColorDialogPart::Caption: return {0, 0, kColorDialogWidth, kCaptionHeight};
    case ColorDialogPart::CloseBox:
        return {kColorDialogWidth - kCaptionHeight, 0, kColorDialogWidth, kCaptionHeight};
    case ColorDialogPart::BasicColour: return boxRect(kBasicOrigin, std::clamp(index, 0, kBasicColourCount - 1));
    case ColorDialogPart::CustomColour: return boxRect(kCustomOrigin, std::clamp(index, 0, kCustomColourCount - 1));
    case ColorDialogPart::Spectrum: return kSpectrum;
    case ColorDialogPart::LumBar: return kLumBar;
    case ColorDialogPart::Sample: return kSample;
    }
    return {};
}

COLORREF BasicColour(int index) {
    index = std::clamp(index, 0, kBasicColourCount - 1);
    const int row = index / kBasicColumns;
    const int column = index % kBasicColumns;
    if (row < static_cast<int>(std::size(kBasicLums)))
        return RgbFromHueSatLum({kBasicHues[column], kHueSatLumMax, kBasicLums[row]});
    // Multiplying before dividing makes the row end exactly at black: column 0 gives 255, column 1
    // gives 255 - 36 = 219 and column 7 gives 0.
    const int grey = 255 - column * 255 / (kBasicColumns - 1);
    return RGB(grey, grey, grey);
}

// The inverse of the painted field, with `lum` passed through unchanged. The point (250, 38) gives
// hue 0 at full saturation, (449, 187) the last hue at saturation 0.
HueSatLum SpectrumValueAt(POINT point, int lum) {
    const RECT& r = kSpectrum;
    return {stepAt(point.x - r.left, width(r), kHueSatLumMax - 1),
            stepAt(r.bottom - 1 - point.y, height(r), kHueSatLumMax), lum};
}

// Only the height counts, so a press beside the bar on the arrow's side works like one on it.
int LumBarValueAt(POINT point) {
    const RECT& r = kLumBar;
    return stepAt(r.bottom - 1 - point.y, height(r), kHueSatLumMax);
}

void PaintColorDialogParts(cairo_t* cr, const ColorDialogLook& look) {
    cairo_save(cr);
    // The face colour fills the whole clip first and everything else goes on top of it.
    setColour(cr, kDialogFaceColour);
    cairo_paint(cr);
    paintCaption(cr, look.title);
    for (int i = 0; i < kBasicColourCount; ++i)
        paintBox(cr, ColorDialogPartRect(ColorDialogPart::BasicColour, i), BasicColour(i));
    for (int i = 0; i < kCustomColourCount; ++i)
        paintBox(cr, ColorDialogPartRect(ColorDialogPart::CustomColour, i),
                 look.customColours != nullptr ? look.customColours[i] : RGB(255, 255, 255));
    RECT next = ColorDialogPartRect(ColorDialogPart::CustomColour, look.nextCustom);
    next = {next.left - 2, next.top - 2, next.right + 2, next.bottom + 2};
    frameRect(cr, next, RGB(0, 0, 0));
    paintSpectrum(cr, look.value);
    paintLumBar(cr, look.value);
    paintBox(cr, kSample, look.colour);
    // The rectangle is drawn in by one because frameRect draws outside it, which puts the border
    // on the window's outermost pixels.
    frameRect(cr, RECT{look.client.left + 1, look.client.top + 1, look.client.right - 1, look.client.bottom - 1},
              RGB(0x90, 0x90, 0x90));
    cairo_restore(cr);
}

}  // namespace zth::win
