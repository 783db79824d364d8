// Control text over pango.
#include "platform/win/controlText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

#include "platform/sys/utf.h"

namespace zth::win {

namespace {

// Lays out one line of text with pango, then paints it or tells whether it would fit.
// DrawControlText and ControlTextFits both build the layout with setUpLayout and place it with
// originIn, so a change in either helper reaches drawing and measuring alike. A layout lives for
// one call only, and nothing is kept between calls.
constexpr int kTextPixels = 12;

// The text on one line in the controls' face.
void setUpLayout(PangoLayout* layout, const std::wstring& text, bool bold) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "sans-serif");
    // An absolute size is in device units, not points, so the font resolution does not scale it:
    // 12 * 1024 = 12288 pango units.
    pango_font_description_set_absolute_size(font, kTextPixels * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    const std::string utf8 = sys::wideToDisplayUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    // Line breaks in the text then stay within the one line instead of starting new paragraphs.
    pango_layout_set_single_paragraph_mode(layout, true);
}

// Where the layout's origin goes in the box.
std::pair<double, double> originIn(const RECT& box, const PangoRectangle& logical, TextAlign align) {
    const int width = box.right - box.left;
    // With logical.x at 0, a box from 10 to 110 and a text 40 wide give 10 + (100 - 40) / 2 = 40.
    // A centred text wider than the box sticks out equally on both sides.
    const double x = align == TextAlign::Centre ? box.left + (width - logical.width) / 2.0 - logical.x : box.left + 3;
    const double y = box.top + (box.bottom - box.top - logical.height) / 2.0;
    return {x, y};
}

// Puts the selected characters on the selection's background.
void highlight(PangoLayout* layout, const std::wstring& text, TextSelection selected) {
    // A selection past the end shrinks to nothing: 5 to 9 in a text of 3 characters becomes 3 to
    // 3.
    const std::size_t start = std::min(selected.start, text.size());
    const std::size_t end = std::min(selected.end, text.size());
    if (start >= end)
        return;
    // Pango counts in bytes of UTF-8.
    PangoAttribute* background = pango_attr_background_new(0x9999, 0xC9C9, 0xFFFF);
    background->start_index = static_cast<guint>(sys::wideToUtf8(text.substr(0, start)).size());
    background->end_index = static_cast<guint>(sys::wideToUtf8(text.substr(0, end)).size());
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over the attribute and the layout holds its own reference to the list, so
    // only the list is released here.
    pango_attr_list_insert(attributes, background);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

}  // namespace

void DrawControlText(cairo_t* cr, const RECT& box, const std::wstring& text, TextAlign align, COLORREF colour,
                     bool bold, TextSelection selected) {
    if (cr == nullptr || text.empty())
        return;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    setUpLayout(layout, text, bold);
    highlight(layout, text, selected);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const auto [x, y] = originIn(box, logical, align);
    cairo_save(cr);
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

bool ControlTextFits(const RECT& box, const std::wstring& text, TextAlign align, bool bold) {
    if (text.empty())
        return true;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    setUpLayout(layout, text, bold);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // Rounds outwards, as pango_layout_get_pixel_extents does for drawing, so that originIn works
    // from the same numbers in both.
    pango_extents_to_pixels(&logical, nullptr);
    pango_extents_to_pixels(nullptr, &ink);
    const auto [x, y] = originIn(box, logical, align);
    g_object_unref(layout);
    g_object_unref(context);
    // Across, the advance width counts; down, the pixels inked (to the nearest pixel).
    return x + logical.x >= box.left && x + logical.x + logical.width <= box.right && y + ink.y >= box.top &&
           y + ink.y + ink.height <= box.bottom;
}

}  // namespace zth::win
