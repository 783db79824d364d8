// Pango layouts in the paint manager's fonts.
#include "platform/duilib/textLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/gdiplus/font.h"
#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/windowSystem.h"

namespace zth::duilib {

namespace {

// Lays out a text with Pango in a paint manager's font, then measures it, finds characters under
// points and draws it. Callers count in wide characters while Pango counts in UTF-8 bytes, so the
// constructor builds an offset table that the index conversions go through. Wrapping, alignment
// and coloured spans alter the same layout, so they have to be set before the measurements or the
// drawing that should reflect them. Positions are in pixels relative to the layout's corner, and
// originIn says where that corner belongs in a rectangle.
constexpr int kFallbackPixelSize = 12;

// Multiplying by 257 repeats the byte in both halves, which maps the 8-bit range exactly onto 16
// bits: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
guint16 channel16(DWORD color, int shift) { return static_cast<guint16>(((color >> shift) & 0xFF) * 257); }

// The face as the render engine describes it, so that both measure text alike.
PangoFontDescription* describe(CPaintManagerUI* pManager, int font, bool& underline) {
    TFontInfo info;
    info.sFontName = L"sans-serif";
    info.iSize = kFallbackPixelSize;
    if (pManager != nullptr)
        info = pManager->GetFontInfo(font);
    underline = info.bUnderline;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, gdiplus::WindowTextFamilies(info.sFontName.str()).c_str());
    // An absolute size is in device units, not points, so the font does not depend on the
    // resolution. Sizes below 1 are raised to one pixel.
    pango_font_description_set_absolute_size(description, std::max(1, info.iSize) * PANGO_SCALE);
    pango_font_description_set_weight(description, info.bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, info.bItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// One context for the layouts of a thread: the fonts it found serve the next layout.
PangoContext* sharedContext() {
    struct Context {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        ~Context() { g_object_unref(context); }
    };
    // Each thread has its own context, released when the thread ends. A layout holds its own
    // reference to the context it was made with.
    thread_local Context shared;
    return shared.context;
}

}  // namespace

TextLayout::TextLayout(CPaintManagerUI* pManager, int font, const std::wstring& text)
    : _manager(pManager), _font(font), _text(text) {
    _layout = pango_layout_new(sharedContext());
    // This call also sets _underlined, which is read further down. The layout copies the
    // description, so it is freed here.
    PangoFontDescription* description = describe(pManager, font, _underlined);
    pango_layout_set_font_description(_layout, description);
    pango_font_description_free(description);

    std::string utf8;
    _offsets.reserve(text.size() + 1);
    // Converting one character at a time records where each starts in the UTF-8 text. "aéb" takes
    // 1, 2 and 1 bytes, giving the offsets 0, 1, 3 and, from the entry added after the loop, 4 for
    // the end.
    for (wchar_t c : text) {
        _offsets.push_back(static_cast<int>(utf8.size()));
        utf8 += sys::wideToDisplayUtf8(std::wstring_view(&c, 1));
    }
    _offsets.push_back(static_cast<int>(utf8.size()));
    pango_layout_set_text(_layout, utf8.c_str(), static_cast<int>(utf8.size()));
    if (_underlined)
        applySpans();
}

TextLayout::~TextLayout() { g_object_unref(_layout); }

void TextLayout::setWrapWidth(int width) {
    // A width of 0 or less turns wrapping off, which Pango expresses as -1. The flag is kept
    // because originIn aligns wrapped and unwrapped text differently.
    _wrapped = width > 0;
    pango_layout_set_width(_layout, _wrapped ? width * PANGO_SCALE : -1);
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
}

void TextLayout::setAlignment(UINT uStyle) {
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if ((uStyle & DT_CENTER) != 0)
        alignment = PANGO_ALIGN_CENTER;
    else if ((uStyle & DT_RIGHT) != 0)
        alignment = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(_layout, alignment);
}

void TextLayout::setSpan(int start, int end, DWORD color, bool underline) {
    const int length = static_cast<int>(_offsets.size()) - 1;
    // The end is held at or after the start, so a reversed range becomes an empty one. Spans add
    // up over calls, and the attributes are rebuilt from the whole list.
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    _spans.push_back(Span{start, end, color, underline});
    applySpans();
}

int TextLayout::byteOffset(int index) const {
    const int last = static_cast<int>(_offsets.size()) - 1;
    return _offsets[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int TextLayout::charIndex(int offset) const {
    // Finds the first character starting at or after the offset. With the offsets 0, 1, 3, 4, byte
    // 3 gives character 2, and byte 2, inside the second character, also gives 2.
    const auto it = std::lower_bound(_offsets.begin(), _offsets.end(), offset);
    return static_cast<int>(it - _offsets.begin());
}

SIZE TextLayout::size() const {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(_layout, nullptr, &logical);
    return SIZE{logical.width, logical.height};
}

POINT TextLayout::originIn(const RECT& rc, UINT uStyle) const {
    const SIZE extent = size();
    POINT origin{rc.left, rc.top};
    // Wrapped text is left alone because Pango already aligns its lines within the wrap width;
    // shifting here would align it twice. An unwrapped text 40 wide, centred in 100, moves right
    // by 30.
    if (!_wrapped && (uStyle & DT_CENTER) != 0)
        origin.x += (rc.right - rc.left - extent.cx) / 2;
    else if (!_wrapped && (uStyle & DT_RIGHT) != 0)
        origin.x = rc.right - extent.cx;
    if ((uStyle & DT_VCENTER) != 0)
        origin.y += (rc.bottom - rc.top - extent.cy) / 2;
    else if ((uStyle & DT_BOTTOM) != 0)
        origin.y = rc.bottom - extent.cy;
    // Comes last because the shift is worked out from the vertical position already aligned.
    origin.y += CRenderEngine::LineShift(_manager, _font, _text, _layout, rc, origin.y);
    return origin;
}

RECT TextLayout::charRect(int index) const {
    PangoRectangle pos;
    pango_layout_index_to_pos(_layout, byteOffset(index), &pos);
    // Pango reports a negative width for right-to-left characters, so the edges are sorted to keep
    // left at or before right.
    const int left = PANGO_PIXELS(std::min(pos.x, pos.x + pos.width));
    const int right = PANGO_PIXELS(std::max(pos.x, pos.x + pos.width));
    return RECT{left, PANGO_PIXELS(pos.y), right, PANGO_PIXELS(pos.y + pos.height)};
}

std::vector<RECT> TextLayout::rangeRects(int start, int end) const {
    std::vector<RECT> rects;
    const int startByte = byteOffset(start);
    const int endByte = byteOffset(end);
    if (endByte <= startByte)
        return rects;
    PangoLayoutIter* iter = pango_layout_get_iter(_layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        const int lineStart = line->start_index;
        const int lineEnd = line->start_index + line->length;
        // Cuts the range down to the part on this line: bytes 5 to 20 on a line covering 0 to 12
        // leave 5 to 12.
        const int from = std::max(startByte, lineStart);
        const int to = std::min(endByte, lineEnd);
        // In a do-while loop, continue jumps to the condition, so the iterator still advances to
        // the next line.
        if (from >= to)
            continue;
        int top = 0;
        int bottom = 0;
        pango_layout_iter_get_line_yrange(iter, &top, &bottom);
        int* ranges = nullptr;
        int count = 0;
        // The array holds a start and an end for each range, in Pango units, and has to be freed
        // with g_free. Text of mixed direction can give several ranges on one line.
        pango_layout_line_get_x_ranges(line, from, to, &ranges, &count);
        if (count > 0) {
            // The ranges of one line form one box: links are underlined from end to end.
            const int left = ranges[0];
            const int right = ranges[2 * count - 1];
            rects.push_back(RECT{PANGO_PIXELS(left), PANGO_PIXELS(top), PANGO_PIXELS(right), PANGO_PIXELS(bottom)});
        }
        g_free(ranges);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return rects;
}

int TextLayout::indexAt(int x, int y) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_layout, x * PANGO_SCALE, y * PANGO_SCALE, &index, &trailing);
    const int length = static_cast<int>(_offsets.size()) - 1;
    // The trailing count is above 0 when the point lies in the trailing half of a character, which
    // puts the caret behind it: the right half of left-to-right character 2 gives 3.
    return std::clamp(charIndex(index) + trailing, 0, length);
}

void TextLayout::applySpans() {
    PangoAttrList* attributes = pango_attr_list_new();
    const auto add = [attributes](PangoAttribute* attribute, int startByte, int endByte) {
        attribute->start_index = static_cast<guint>(startByte);
        attribute->end_index = static_cast<guint>(endByte);
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes, attribute);
    };
    // Setting the attributes replaces the previous list, so the font's own underline has to be
    // added again on each rebuild.
    if (_underlined)
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, _offsets.back());
    for (const Span& span : _spans) {
        const int from = byteOffset(span.start);
        const int to = byteOffset(span.end);
        add(pango_attr_foreground_new(channel16(span.color, 16), channel16(span.color, 8), channel16(span.color, 0)),
            from, to);
        add(pango_attr_foreground_alpha_new(channel16(span.color, 24)), from, to);
        if (span.underline)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), from, to);
    }
    // The layout keeps its own reference to the list, so the local one is released.
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);
}

void TextLayout::draw(HDC hDC, int x, int y, DWORD color) const {
    cairo_t* cairo = win::GetDcCairo(hDC);
    if (cairo == nullptr)
        return;
    // Saving and restoring keeps the text colour from leaking into later drawing on the same
    // context.
    cairo_save(cairo);
    // Outside the spans the text takes the source's colour, so that the layout is not laid out
    // again for it; as pango takes a colour's alpha, none is opaque.
    const unsigned alpha = (color >> 24) & 0xFF;
    // 0x80FF0000 draws red at 128/255, about half opaque, while 0x00FF0000 draws solid red.
    cairo_set_source_rgba(cairo, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          alpha == 0 ? 1.0 : alpha / 255.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, _layout);
    cairo_restore(cairo);
}

void PlaceWindowCaret(HWND hWnd, const RECT& rcCaret) {
    win::CreateCaret(hWnd, nullptr, rcCaret.right - rcCaret.left, rcCaret.bottom - rcCaret.top);
    win::SetCaretPos(rcCaret.left, rcCaret.top);
}

void RemoveWindowCaret() {
    // A control may outlive the window system (destroyed with its window object after the stop).
    if (win::IsWindowSystemRunning())
        win::DestroyCaret();
}

}  // namespace zth::duilib
