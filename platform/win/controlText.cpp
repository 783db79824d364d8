// Control text over pango.
#include "platform/win/controlText.h"

#include <pango/pangocairo.h>

#include "platform/sys/utf.h"

namespace zth::win {

namespace {

constexpr int kTextPixels = 12;

}  // namespace

void DrawControlText(cairo_t* cr, const RECT& box, const std::wstring& text, TextAlign align, COLORREF colour,
                     bool bold) {
    if (cr == nullptr || text.empty())
        return;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "sans-serif");
    pango_font_description_set_absolute_size(font, kTextPixels * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    const std::string utf8 = sys::wideToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    pango_layout_set_single_paragraph_mode(layout, true);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int width = box.right - box.left;
    const double x = align == TextAlign::Centre ? box.left + (width - logical.width) / 2.0 - logical.x : box.left + 3;
    const double y = box.top + (box.bottom - box.top - logical.height) / 2.0;
    cairo_save(cr);
    cairo_rectangle(cr, box.left, box.top, width, box.bottom - box.top);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace zth::win
