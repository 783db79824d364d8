// Drawing for controls over cairo and pango.
#include "platform/duilib/renderEngine.h"

#include <pango/pangocairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/duilib/imageCache.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/gdiplus/font.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"

namespace zth::duilib {

namespace {

// Turns the drawing requests of controls into cairo and pango calls. An image string is parsed
// into TDrawInfo, its name resolved to a path, the picture taken from ImageCache and drawn by
// drawPart, either whole or as a 9-grid; an all-zero rectangle there means "not given". Text is
// shaped by textShapeOf, laid out through a cache kept per thread, placed by textOrigin and moved
// by inkShift, and drawing and the fit test share these steps so that they agree. A layout from
// the cache may be gone after the next request to it.
bool isNull(const RECT& rc) { return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0; }

// The colour is read as 0xAARRGGBB, but its top byte is left out here: the caller decides on the
// opacity and passes it as alpha, 0 to 1.
void setColor(cairo_t* cairo, DWORD color, double alpha) {
    cairo_set_source_rgba(cairo, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          alpha);
}

// Reads name='value' pairs (or name="value") into the draw information; only the names present
// change it. Returns whether any pair was found.
bool applyImageAttributes(const std::wstring& text, TDrawInfo& info) {
    bool found = false;
    std::size_t at = 0;
    // Reading ends at the first malformed pair, and the pairs before it stay applied:
    // "file='a.png' dest=5" sets the name, stops at the missing quote and still returns true.
    while (at < text.size()) {
        const std::size_t equals = text.find(L'=', at);
        if (equals == std::wstring::npos || equals + 1 >= text.size())
            break;
        const wchar_t quote = text[equals + 1];
        if (quote != L'\'' && quote != L'"')
            break;
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        const std::size_t close = text.find(quote, equals + 2);
        if (close == std::wstring::npos)
            break;
        std::wstring name = text.substr(at, equals - at);
        name.erase(0, name.find_first_not_of(L" \t\r\n"));
        // For a name of blanks only, the search finds nothing and npos + 1 wraps to 0, which
        // leaves the name empty instead of failing.
        name.erase(name.find_last_not_of(L" \t\r\n") + 1);
        const std::wstring value = text.substr(equals + 2, close - equals - 2);
        // Unknown names count as well, so a text made of pairs is not mistaken for a bare file
        // name by ParseImageString.
        found = true;
        if (name == L"file" || name == L"res")
            info.sImageName = value.c_str();
        else if (name == L"source")
            info.rcSource = ParseRectAttribute(value.c_str());
        else if (name == L"dest")
            info.rcDest = ParseRectAttribute(value.c_str());
        else if (name == L"corner")
            info.rcCorner = ParseRectAttribute(value.c_str());
        else if (name == L"mask")
            info.dwMask = ParseColorAttribute(value.c_str());
        else if (name == L"fade")
            info.uFade = static_cast<BYTE>(std::clamp(std::wcstol(value.c_str(), nullptr, 10), 0L, 255L));
        else if (name == L"hole")
            info.bHole = ParseBoolAttribute(value.c_str());
        else if (name == L"xtiled")
            info.bTiledX = ParseBoolAttribute(value.c_str());
        else if (name == L"ytiled")
            info.bTiledY = ParseBoolAttribute(value.c_str());
        at = close + 1;
    }
    return found;
}

// Anything that stat can reach counts, a directory too.
bool fileExists(const std::wstring& path) {
    struct stat info {};
    return ::stat(sys::wideToUtf8(path).c_str(), &info) == 0;
}

// One part of a picture (source rectangle) into a target rectangle, stretched or tiled.
void drawPart(cairo_t* cairo, cairo_surface_t* image, const RECT& source, const RECT& target, double alpha,
              bool xtiled, bool ytiled) {
    const int sw = source.right - source.left;
    const int sh = source.bottom - source.top;
    const int tw = target.right - target.left;
    const int th = target.bottom - target.top;
    // Empty and reversed parts end here, before the divisions by sw and sh. The 9-grid relies on
    // it: a corner width of 0 yields a column without width.
    if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0)
        return;
    // The part is a surface of its own, so that repeating tiles only this part and padding
    // continues its own edge pixels, not those of the neighbouring parts of the picture.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(image, source.left, source.top, sw, sh);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    // Repeating applies to both axes, but an axis that is not tiled is scaled to fill the target
    // exactly once, so no second copy shows there.
    cairo_pattern_set_extend(pattern, xtiled || ytiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    const double scaleX = xtiled ? 1.0 : static_cast<double>(tw) / sw;
    const double scaleY = ytiled ? 1.0 : static_cast<double>(th) / sh;
    // Averaging filters cost several times more; they are needed only where much is left out.
    cairo_filter_t filter = CAIRO_FILTER_BILINEAR;
    // At its own size each pixel is taken as it is. Otherwise the stronger reduction decides: 100
    // pixels shown on 40 give 0.4 and the averaging filter, on 60 they give 0.6 and the bilinear
    // one.
    if (scaleX == 1.0 && scaleY == 1.0)
        filter = CAIRO_FILTER_NEAREST;
    else if (scaleX < 0.5 || scaleY < 0.5)
        filter = CAIRO_FILTER_GOOD;
    cairo_pattern_set_filter(pattern, filter);
    cairo_matrix_t matrix;
    // A pattern's matrix leads from the target back to the source, hence the inverse scales. The
    // translation, though added second, acts first: with 20 source pixels over a target from 100
    // to 140, x = 110 becomes 10 and then 5.
    cairo_matrix_init_scale(&matrix, 1.0 / scaleX, 1.0 / scaleY);
    cairo_matrix_translate(&matrix, -target.left, -target.top);
    cairo_pattern_set_matrix(pattern, &matrix);
    // A clip can only be narrowed, so the saved state is what gives the next part its full area
    // back.
    cairo_save(cairo);
    cairo_rectangle(cairo, target.left, target.top, tw, th);
    cairo_clip(cairo);
    cairo_set_source(cairo, pattern);
    if (alpha >= 1.0)
        cairo_paint(cairo);
    else
        cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

// --- Text ---

struct PangoObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};

// How a text is laid out: what DrawText's style and rectangle ask for.
struct TextShape {
    // In pixels; 0 when lines are not limited.
    int width = 0;
    // In pixels; set only for drawing wrapped text that ends in an ellipsis, where it decides on
    // which line the text is cut off.
    int height = 0;
    bool singleLine = false;
    bool wrap = false;
    PangoEllipsizeMode ellipsize = PANGO_ELLIPSIZE_NONE;
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
};

// The text machinery of one thread: a pango context of its own and the layouts of the texts drawn
// last, shaped once and kept for the next paint.
class TextLayouts {
public:
    // One instance per thread, made at its first text and destroyed with the thread, so the maps
    // need no lock. A layout must not be handed to another thread.
    static TextLayouts& current() {
        thread_local TextLayouts layouts;
        return layouts;
    }

    // The layout of the text in the font and shape; it stays valid until the next call.
    PangoLayout* layout(const TFontInfo& font, const std::wstring& text, const TextShape& shape) {
        // The key names everything that shapes the layout. Colour and position are not in it
        // because they are given only when drawing, so the same text in two colours shares one
        // layout. Anything new that affects shaping must be added here, or a stale layout is
        // returned.
        std::wstring key = fontKey(font) + (font.bUnderline ? L"u" : L"") + L'\x1f' + std::to_wstring(shape.width) +
                           L',' + std::to_wstring(shape.height) + L',' + std::to_wstring(shape.singleLine) +
                           std::to_wstring(shape.wrap) + std::to_wstring(shape.ellipsize) +
                           std::to_wstring(shape.alignment) + L'\x1f' + text;
        auto found = _layouts.find(key);
        if (found != _layouts.end()) {
            // Splicing moves the list node itself, so the iterator stored in the entry stays valid
            // while the layout becomes the last in line to be dropped.
            _recent.splice(_recent.begin(), _recent, found->second.recent);
            return found->second.layout.get();
        }
        LayoutPtr layout(pango_layout_new(_context.get()));
        pango_layout_set_font_description(layout.get(), description(font));
        const std::string utf8 = sys::wideToDisplayUtf8(text);
        pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
        if (font.bUnderline) {
            PangoAttrList* attributes = pango_attr_list_new();
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            pango_layout_set_attributes(layout.get(), attributes);
            pango_attr_list_unref(attributes);
        }
        pango_layout_set_single_paragraph_mode(layout.get(), shape.singleLine);
        // Without a width the layout keeps its natural size, and textOrigin does the aligning.
        // Pango counts in units of 1/PANGO_SCALE pixel.
        if (shape.width > 0) {
            pango_layout_set_width(layout.get(), shape.width * PANGO_SCALE);
            pango_layout_set_alignment(layout.get(), shape.alignment);
        }
        if (shape.wrap)
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout.get(), shape.ellipsize);
        if (shape.height > 0)
            pango_layout_set_height(layout.get(), shape.height * PANGO_SCALE);
        // Room is made before the new entry goes in, so the new layout cannot be the one dropped.
        // The map entry goes first, because its key is read from the list node that pop_back
        // destroys.
        if (_layouts.size() >= kMaxLayouts) {
            _layouts.erase(_recent.back());
            _recent.pop_back();
        }
        _recent.push_front(key);
        // The plain pointer is taken before the owner moves into the map; the layout object itself
        // stays where it is.
        PangoLayout* result = layout.get();
        _layouts.emplace(std::move(key), Entry{std::move(layout), _recent.begin()});
        return result;
    }

private:
    // Enough for every text of a busy window.
    static constexpr std::size_t kMaxLayouts = 4096;

    TextLayouts()
        : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        // Gray smoothing does without the coloured edges of subpixel rendering.
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(_context.get(), options);
        cairo_font_options_destroy(options);
    }

    // Covers what the font description is made from: "Arial" at 12 in bold gives "Arial", a line
    // break and "12b". Underlining is missing because it is an attribute of the layout; layout()
    // adds it to its own key.
    static std::wstring fontKey(const TFontInfo& font) {
        return font.sFontName.str() + L'\n' + std::to_wstring(font.iSize) + (font.bBold ? L"b" : L"") +
               (font.bItalic ? L"i" : L"");
    }

    // Descriptions are made once per font and, unlike the layouts, are not dropped while the
    // thread runs. The map owns the result; pango copies it into each layout.
    const PangoFontDescription* description(const TFontInfo& font) {
        const std::wstring key = fontKey(font);
        auto found = _descriptions.find(key);
        if (found == _descriptions.end()) {
            PangoFontDescription* description = pango_font_description_new();
            pango_font_description_set_family(description, gdiplus::WindowTextFamilies(font.sFontName.str()).c_str());
            // The absolute size makes iSize count in pixels rather than points, and sizes below 1
            // are raised to 1.
            pango_font_description_set_absolute_size(description, std::max(1, font.iSize) * PANGO_SCALE);
            pango_font_description_set_weight(description, font.bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_style(description, font.bItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
            found = _descriptions.emplace(key, DescriptionPtr(description)).first;
        }
        return found->second.get();
    }

    // A font description is not a GObject, so it needs its own release function instead of
    // g_object_unref.
    struct DescriptionDeleter {
        void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
    };
    using DescriptionPtr = std::unique_ptr<PangoFontDescription, DescriptionDeleter>;
    using LayoutPtr = std::unique_ptr<PangoLayout, PangoObjectDeleter>;
    struct Entry {
        LayoutPtr layout;
        std::list<std::wstring>::iterator recent;
    };

    std::unique_ptr<PangoContext, PangoObjectDeleter> _context;
    std::unordered_map<std::wstring, DescriptionPtr> _descriptions;
    std::unordered_map<std::wstring, Entry> _layouts;
    // Keys of the layouts, most recently used first.
    std::list<std::wstring> _recent;
};

// Without a manager to look the font up in, text is still drawn, in the generic sans-serif family.
TFontInfo fontOf(CPaintManagerUI* manager, int iFont) {
    if (manager != nullptr)
        return manager->GetFontInfo(iFont);
    TFontInfo font;
    font.sFontName = L"sans-serif";
    return font;
}

}  // namespace

TImageInfo::~TImageInfo() {
    if (surface != nullptr)
        cairo_surface_destroy(surface);
}

bool CRenderEngine::ParseImageString(LPCTSTR pStrImage, TDrawInfo& info) {
    // Everything is reset first, so nothing from an earlier string survives, even when this one is
    // refused.
    info = TDrawInfo{};
    if (pStrImage == nullptr)
        return false;
    std::wstring text = pStrImage;
    // A string without pairs is the file name itself, with the blanks around it removed.
    if (!applyImageAttributes(text, info)) {
        text.erase(0, text.find_first_not_of(L" \t\r\n"));
        text.erase(text.find_last_not_of(L" \t\r\n") + 1);
        info.sImageName = text.c_str();
    }
    return !info.sImageName.IsEmpty();
}

bool CRenderEngine::ParseImageString(CPaintManagerUI* pManager, LPCTSTR pStrImage, TDrawInfo& info) {
    if (!ParseImageString(pStrImage, info))
        return false;
    LPCTSTR declared = pManager != nullptr ? pManager->GetImageString(info.sImageName) : nullptr;
    // A name that the manager does not know is taken as a file name, and the string stands as
    // parsed.
    if (declared == nullptr)
        return true;
    TDrawInfo named;
    if (!ParseImageString(declared, named))
        return false;
    const CDuiString file = named.sImageName;
    // The declared string gives the defaults and the pairs of this string override them. They also
    // overwrite the file with the declared name, so the file is put back afterwards: "file='btn'
    // fade='128'" with btn declared as "file='a.png' corner='4,4,4,4'" gives a.png with that
    // corner and fade 128.
    applyImageAttributes(pStrImage, named);
    named.sImageName = file;
    info = named;
    return true;
}

CDuiString CRenderEngine::ResolveImagePath(LPCTSTR pStrFile) {
    if (pStrFile == nullptr || *pStrFile == L'\0')
        return CDuiString();
    std::wstring path;
    // Backslashes become slashes and runs of them shrink to one, so "png\\a//b.png" turns into
    // "png/a/b.png".
    for (const wchar_t* p = pStrFile; *p != L'\0'; ++p) {
        const wchar_t ch = *p == L'\\' ? L'/' : *p;
        if (ch == L'/' && !path.empty() && path.back() == L'/')
            continue;
        path += ch;
    }
    // Only a path that begins with a slash is absolute; any other is put below the resource path.
    if (path.front() != L'/')
        path = CPaintManagerUI::GetResourcePath().str() + path;
    // A blank written beside a separator ("png// gb.png") is not part of the name, unless a file
    // has it in its name.
    std::wstring trimmed;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == L' ') {
            // Looking past the whole run of blanks lets several blanks before a slash go at once;
            // blanks inside a name are kept.
            const std::size_t next = path.find_first_not_of(L' ', i);
            if ((!trimmed.empty() && trimmed.back() == L'/') || (next != std::wstring::npos && path[next] == L'/'))
                continue;
        }
        trimmed += path[i];
    }
    // The disk is asked only when a blank was dropped. The path as written wins if it exists, then
    // the trimmed one; if neither does, the written one is returned.
    if (trimmed == path || fileExists(path))
        return CDuiString(path);
    return CDuiString(fileExists(trimmed) ? trimmed : path);
}

void CRenderEngine::DrawImage(HDC hDC, cairo_surface_t* image, const RECT& rc, const RECT& rcPaint,
                              const RECT& rcBmpPart, const RECT& rcCorners, bool bAlpha, BYTE uFade, bool hole,
                              bool xtiled, bool ytiled) {
    cairo_t* cairo = win::GetDcCairo(hDC);
    RECT visible;
    if (cairo == nullptr || image == nullptr || !IntersectRect(&visible, rc, rcPaint))
        return;
    cairo_save(cairo);
    // Only the clip shrinks to the area being painted. The picture is still scaled to all of rc,
    // so a partial paint matches a full one.
    cairo_rectangle(cairo, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top);
    cairo_clip(cairo);
    // Pictures without transparency are copied; with it they are blended.
    cairo_set_operator(cairo, bAlpha || uFade < 255 ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    const double alpha = uFade / 255.0;
    const RECT& s = rcBmpPart;
    const RECT& c = rcCorners;
    if (isNull(c)) {
        drawPart(cairo, image, s, rc, alpha, xtiled, ytiled);
    } else {
        // Source and target columns and rows of the 9-grid: corners keep their size.
        const LONG sx[4] = {s.left, s.left + c.left, s.right - c.right, s.right};
        const LONG sy[4] = {s.top, s.top + c.top, s.bottom - c.bottom, s.bottom};
        // With corners of 10 on both sides, a source 30 wide is cut at 0, 10, 20, 30 and a target
        // 100 wide at 0, 10, 90, 100: the corners stay 10 wide and the 10 middle columns stretch
        // over 80.
        const LONG tx[4] = {rc.left, rc.left + c.left, rc.right - c.right, rc.right};
        const LONG ty[4] = {rc.top, rc.top + c.top, rc.bottom - c.bottom, rc.bottom};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The centre is left out, so whatever was drawn below it remains visible. Without
                // corners there is no centre and hole has no effect.
                if (hole && row == 1 && column == 1)
                    continue;
                // Tiling is for the centre alone; the four edges are stretched along their length
                // even when it is asked for.
                const bool middle = row == 1 && column == 1;
                drawPart(cairo, image, RECT{sx[column], sy[row], sx[column + 1], sy[row + 1]},
                         RECT{tx[column], ty[row], tx[column + 1], ty[row + 1]}, alpha, middle && xtiled,
                         middle && ytiled);
            }
        }
    }
    cairo_restore(cairo);
}

void CRenderEngine::DrawImage(HDC hDC, HBITMAP hBitmap, const RECT& rc, const RECT& rcPaint, const RECT& rcBmpPart,
                              const RECT& rcCorners, bool bAlpha, BYTE uFade, bool hole, bool xtiled, bool ytiled) {
    DrawImage(hDC, win::GetBitmapSurface(hBitmap), rc, rcPaint, rcBmpPart, rcCorners, bAlpha, uFade, hole, xtiled,
              ytiled);
}

bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                    LPCTSTR pStrImage, LPCTSTR pStrModify) {
    TDrawInfo info;
    if (!ParseImageString(pManager, pStrImage, info))
        return false;
    // The modifying pairs come last and win over the string's own, so a caller can set another
    // dest or source for a single paint.
    if (pStrModify != nullptr)
        applyImageAttributes(pStrModify, info);
    RECT dest = rcItem;
    if (!isNull(info.rcDest)) {
        // dest counts from the item's corner and is cut at its right and bottom: in an item from
        // 100,50 to 200,80, dest='10,0,150,20' becomes 110,50 to 200,70.
        dest = RECT{rcItem.left + info.rcDest.left, rcItem.top + info.rcDest.top, rcItem.left + info.rcDest.right,
                    rcItem.top + info.rcDest.bottom};
        dest.right = std::min(dest.right, rcItem.right);
        dest.bottom = std::min(dest.bottom, rcItem.bottom);
    }
    // The whole picture stretched over dest is drawn from a copy at that size.
    SIZE shown{0, 0};
    // Source, corners and tiling count in the picture's own pixels, which a copy at another size
    // would no longer match; for them shown stays 0,0.
    if (isNull(info.rcSource) && isNull(info.rcCorner) && !info.bTiledX && !info.bTiledY)
        shown = SIZE{dest.right - dest.left, dest.bottom - dest.top};
    const std::shared_ptr<const TImageInfo> image =
        ImageCache::instance().get(sys::wideToUtf8(ResolveImagePath(info.sImageName).str()), info.dwMask, shown);
    if (image == nullptr)
        return false;
    RECT source{0, 0, image->nX, image->nY};
    if (!isNull(info.rcSource)) {
        source = info.rcSource;
        // A source reaching past the picture is cut to it, and what remains is stretched over the
        // whole target: 64 by 64 asked of a picture of 48 by 48 draws the 48 by 48.
        source.right = std::min(source.right, static_cast<LONG>(image->nX));
        source.bottom = std::min(source.bottom, static_cast<LONG>(image->nY));
    }
    DrawImage(hDC, image->surface, dest, rcPaint, source, info.rcCorner, image->bAlpha, info.uFade, info.bHole,
              info.bTiledX, info.bTiledY);
    return true;
}

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color) {
    cairo_t* cairo = win::GetDcCairo(hDC);
    // A top byte of 0 means fully transparent, so a colour given as plain 0x00RRGGBB draws nothing
    // here, unlike in DrawText.
    if (cairo == nullptr || (color >> 24) == 0 || IsRectEmpty(rc))
        return;
    cairo_save(cairo);
    setColor(cairo, color, (color >> 24) / 255.0);
    cairo_rectangle(cairo, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void CRenderEngine::DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor) {
    cairo_t* cairo = win::GetDcCairo(hDC);
    if (cairo == nullptr || nSize <= 0 || (dwPenColor >> 24) == 0)
        return;
    cairo_save(cairo);
    setColor(cairo, dwPenColor, (dwPenColor >> 24) / 255.0);
    cairo_set_line_width(cairo, nSize);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    // Lines of odd width lie on pixel centres so that they cover whole pixels.
    const double offset = nSize % 2 == 1 ? 0.5 : 0.0;
    // With the half pixel, a level line of width 1 at y = 10 runs along 10.5 and fills the row
    // from 10 to 11; one of width 2 stays on 10 and fills 9 to 11.
    cairo_move_to(cairo, rc.left + offset, rc.top + offset);
    cairo_line_to(cairo, rc.right + offset, rc.bottom + offset);
    cairo_stroke(cairo);
    cairo_restore(cairo);
}

void CRenderEngine::DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor) {
    cairo_t* cairo = win::GetDcCairo(hDC);
    if (cairo == nullptr || nSize <= 0 || (dwPenColor >> 24) == 0 || IsRectEmpty(rc))
        return;
    cairo_save(cairo);
    setColor(cairo, dwPenColor, (dwPenColor >> 24) / 255.0);
    // The frame is the area between two rectangles, filled by the even-odd rule. It therefore lies
    // wholly inside rc, whereas a stroked line would reach half its width beyond it.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cairo, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    // The thickness stops at half the shorter side, so the inner rectangle never turns inside out:
    // 3 on a 10 by 4 rectangle becomes 2, the inner height is 0 and all of it is filled.
    const int inner = std::min(nSize, static_cast<int>(std::min(rc.right - rc.left, rc.bottom - rc.top)) / 2);
    cairo_rectangle(cairo, rc.left + inner, rc.top + inner, rc.right - rc.left - 2 * inner,
                    rc.bottom - rc.top - 2 * inner);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

namespace {

// The lines a text style and rectangle ask for; `drawing` limits the height of wrapped lines that
// end in an ellipsis, which measuring does not.
TextShape textShapeOf(const RECT& rc, UINT uStyle, bool drawing) {
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const bool ellipsis = (uStyle & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
    TextShape shape;
    shape.singleLine = (uStyle & DT_SINGLELINE) != 0;
    // The single line wins when a style asks for both.
    shape.wrap = (uStyle & DT_WORDBREAK) != 0 && !shape.singleLine;
    // Only wrapping and ellipses need the width. For other texts it stays 0, so one cached layout
    // serves rectangles of any width.
    if ((shape.wrap || ellipsis) && width > 0) {
        shape.width = width;
        shape.alignment = (uStyle & DT_CENTER) != 0  ? PANGO_ALIGN_CENTER
                          : (uStyle & DT_RIGHT) != 0 ? PANGO_ALIGN_RIGHT
                                                     : PANGO_ALIGN_LEFT;
        if (ellipsis) {
            // A path is shortened in its middle, which keeps its beginning and its end readable.
            shape.ellipsize = (uStyle & DT_PATH_ELLIPSIS) != 0 ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END;
            if (shape.wrap && height > 0 && drawing)
                shape.height = height;
        }
    }
    return shape;
}

// A single-line style shows line breaks as blanks.
std::wstring shownText(LPCTSTR pstrText, UINT uStyle) {
    std::wstring text = pstrText;
    // Each character is replaced by itself, so a CR LF pair becomes two blanks.
    if ((uStyle & DT_SINGLELINE) != 0)
        std::replace_if(text.begin(), text.end(), [](wchar_t ch) { return ch == L'\r' || ch == L'\n'; }, L' ');
    return text;
}

// Where the layout's origin goes in rc. Lines are placed inside the layout's width when it has
// one; otherwise the block is placed.
std::pair<double, double> textOrigin(const RECT& rc, UINT uStyle, const TextShape& shape,
                                     const PangoRectangle& logical) {
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    double x = rc.left;
    // A layout with a width has its lines aligned by pango already and starts at the left edge.
    // Otherwise the block is moved: 40 pixels centred in 100 start 30 from the left. logical.x is
    // taken off because the extents need not begin at the origin.
    if (shape.width == 0) {
        if ((uStyle & DT_CENTER) != 0)
            x = rc.left + (width - logical.width) / 2 - logical.x;
        else if ((uStyle & DT_RIGHT) != 0)
            x = rc.right - logical.width - logical.x;
        else
            x = rc.left - logical.x;
    }
    double y = rc.top;
    // A text taller than rc gets a start above it: 18 high in 14 begins at -2. inkShift then
    // corrects what would be cut off.
    if ((uStyle & DT_VCENTER) != 0)
        y = rc.top + (height - logical.height) / 2;
    else if ((uStyle & DT_BOTTOM) != 0)
        y = rc.bottom - logical.height;
    return {x, y};
}

// Whether a wrapped layout broke a line inside a word (a word longer than the line).
bool breaksInsideWord(PangoLayout* layout) {
    int count = 0;
    // The attributes belong to the positions between characters, while a line's start_index counts
    // bytes, hence the conversion below; comparing them directly would go wrong after the first
    // non-ASCII letter.
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr; line = line->next) {
        const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
        if (start == 0)
            continue;
        const auto character = static_cast<int>(g_utf8_pointer_to_offset(text, text + start));
        // A line that starts where no break is allowed was cut within a word: "abcdef" shown as
        // "abc" and "def" has its second line start at 3, which is no break position.
        if (character < count && !attributes[character].is_line_break)
            return true;
    }
    return false;
}

// The letters of the Latin script that reach highest and lowest on their line: ascenders of "b",
// "d", "f", "h", "k", "l", descenders of "g", "j", "p", "q", "y".
constexpr const wchar_t* kTallAndDeepLetters = L"bdfhklgjpqy";

// Only unaccented A to Z in either case count; a text of accented letters or digits alone gives
// false.
bool hasLatinLetter(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); });
}

// The pixels a layout inks: every pixel a glyph touches, or to the nearest pixel (leaving out an
// edge that covers less than half a pixel, which is hardly seen).
PangoRectangle inkOf(PangoLayout* layout, bool touched) {
    // Ink from 0.3 to 9.4 pixels becomes 0 to 10 when touched pixels count, and 0 to 9 when the
    // edges are rounded to the nearest one.
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (touched)
        pango_extents_to_pixels(&ink, nullptr);
    else
        pango_extents_to_pixels(nullptr, &ink);
    return ink;
}

// The lines' shift (CRenderEngine::LineShift) in the font: the pixels the glyphs touch kept
// inside where they fit, else those they cover to the nearest pixel.
int inkShift(const TFontInfo& font, const std::wstring& text, PangoLayout* layout, const RECT& rc, int top) {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int height = rc.bottom - rc.top;
    // The whole line height fits, so no correction is needed and the line stays where the style
    // placed it.
    if (logical.height <= height)
        return 0;
    PangoLayout* measured = layout;
    // A single line is measured together with the tall and deep letters, so that the shift does
    // not depend on which letters the text happens to have: "ace" and "gap" keep the same baseline
    // in equal rectangles.
    if (pango_layout_get_line_count(layout) == 1 && hasLatinLetter(text)) {
        TextShape oneLine;
        oneLine.singleLine = true;
        // This request may drop the caller's layout from the cache. From here on only the measured
        // one is used, and callers must ask for theirs again.
        measured = TextLayouts::current().layout(font, text + kTallAndDeepLetters, oneLine);
    }
    PangoRectangle ink = inkOf(measured, true);
    if (ink.height > height)
        ink = inkOf(measured, false);
    // Ink that is taller than rc cannot be fitted by moving it, so the placement stays as it is.
    if (ink.height > height)
        return 0;
    const int inkTop = top + ink.y;
    const int inkBottom = inkTop + ink.height;
    if (inkBottom > rc.bottom)
        return static_cast<int>(rc.bottom) - inkBottom;
    if (inkTop < rc.top)
        return static_cast<int>(rc.top) - inkTop;
    return 0;
}

}  // namespace

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText, DWORD dwTextColor,
                             int iFont, UINT uStyle) {
    if (pstrText == nullptr)
        return;
    // Measuring draws nothing, so it works without a usable device context.
    const bool measure = (uStyle & DT_CALCRECT) != 0;
    cairo_t* cairo = measure ? nullptr : win::GetDcCairo(hDC);
    if (!measure && cairo == nullptr)
        return;
    const TextShape shape = textShapeOf(rc, uStyle, !measure);
    const TFontInfo font = fontOf(pManager, iFont);
    const std::wstring text = shownText(pstrText, uStyle);
    PangoLayout* layout = TextLayouts::current().layout(font, text, shape);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    if (measure) {
        // The measured size is handed back through rc, whose left and top stay. An rc without
        // width lets the text take its natural width.
        rc.right = rc.left + logical.width;
        rc.bottom = rc.top + logical.height;
        return;
    }
    auto [x, y] = textOrigin(rc, uStyle, shape, logical);
    y += inkShift(font, text, layout, rc, static_cast<int>(y));
    // Measuring may have put another layout in the text's place.
    layout = TextLayouts::current().layout(font, text, shape);
    cairo_save(cairo);
    if ((uStyle & DT_NOCLIP) == 0) {
        cairo_rectangle(cairo, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        cairo_clip(cairo);
    }
    // Text is drawn opaque whatever the top byte of the colour says, so 0x00RRGGBB is visible.
    setColor(cairo, dwTextColor, 1.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
    cairo_restore(cairo);
}

bool CRenderEngine::TextFits(CPaintManagerUI* pManager, const RECT& rc, LPCTSTR pstrText, int iFont, UINT uStyle,
                             RECT* pInk) {
    // An empty text fits anywhere; pInk is left untouched then.
    if (pstrText == nullptr || *pstrText == 0)
        return true;
    // The text laid out as DrawText lays it out, but whole: where it would end in an ellipsis, the
    // part the ellipsis stands for shows as lying outside.
    const UINT whole = uStyle & ~(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS | DT_CALCRECT);
    const TextShape shape = textShapeOf(rc, whole, true);
    const TFontInfo font = fontOf(pManager, iFont);
    const std::wstring text = shownText(pstrText, whole);
    PangoLayout* layout = TextLayouts::current().layout(font, text, shape);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    pango_extents_to_pixels(&logical, nullptr);
    pango_extents_to_pixels(nullptr, &ink);
    // Asked before inkShift, which may request another layout and so end the life of this one.
    const bool brokenInsideWord = shape.wrap && breaksInsideWord(layout);
    auto [x, y] = textOrigin(rc, whole, shape, logical);
    y += inkShift(font, text, layout, rc, static_cast<int>(y));
    // Across, the text takes its advance width, the measure by which lines wrap and end in an
    // ellipsis (a glyph may overhang it a little, as italics do); down, the pixels it inks, to
    // the nearest pixel, since a line's height holds spacing that nothing is drawn in.
    const RECT placed{static_cast<LONG>(x) + logical.x, static_cast<LONG>(y) + ink.y,
                      static_cast<LONG>(x) + logical.x + logical.width, static_cast<LONG>(y) + ink.y + ink.height};
    // Set whether the text fits or not, so a caller can see how far it reaches out.
    if (pInk != nullptr)
        *pInk = placed;
    const bool inside =
        placed.left >= rc.left && placed.top >= rc.top && placed.right <= rc.right && placed.bottom <= rc.bottom;
    // A word cut in two counts as not fitting even when all its pieces lie inside rc.
    return inside && !brokenInsideWord;
}

// For callers that place a layout themselves: it gives them the same vertical correction that
// DrawText and TextFits apply, to be added to top.
int CRenderEngine::LineShift(CPaintManagerUI* pManager, int iFont, const std::wstring& text, PangoLayout* layout,
                             const RECT& rc, int top) {
    return inkShift(fontOf(pManager, iFont), text, layout, rc, top);
}

SIZE CRenderEngine::GetTextSize(HDC hDC, CPaintManagerUI* pManager, LPCTSTR pstrText, int iFont, UINT uStyle) {
    RECT rc{0, 0, 0, 0};
    // Wrapping and the end ellipsis are taken out so that the natural size results; line breaks in
    // the text still make lines unless the style is single-line. The colour plays no part in
    // measuring.
    DrawText(hDC, pManager, rc, pstrText, 0, iFont, (uStyle & ~(DT_WORDBREAK | UINT{DT_END_ELLIPSIS})) | DT_CALCRECT);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// Narrows the drawing area to rc, within any clip already set, for as long as the object lives.
// Cairo keeps its saved states as a stack, so clips on one context must end in the reverse order
// of their start.
CRenderClip::CRenderClip(HDC hDC, const RECT& rc) : _cairo(win::GetDcCairo(hDC)) {
    if (_cairo == nullptr)
        return;
    cairo_save(_cairo);
    cairo_rectangle(_cairo, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    cairo_clip(_cairo);
}

CRenderClip::~CRenderClip() {
    // Only a state that the constructor saved is restored; without a cairo context neither of them
    // does anything.
    if (_cairo != nullptr)
        cairo_restore(_cairo);
}

}  // namespace zth::duilib
