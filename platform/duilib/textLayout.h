// Text laid out with pango in a font of a paint manager, for the controls that need to know where
// each character lies: the edits (caret, clicks) and the text with links (link rectangles).
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/duiTypes.h"

typedef struct _PangoLayout PangoLayout;

namespace zth::duilib {

class CPaintManagerUI;

class TextLayout {
public:
    // `font` is an index of the manager's fonts (-1: its default font); a null manager lays the
    // text out in a 12-pixel default face.
    TextLayout(CPaintManagerUI* pManager, int font, const std::wstring& text);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lines wrap at `width` pixels between words (inside a word that is longer than the line);
    // 0 or less keeps every paragraph on one line.
    void setWrapWidth(int width);
    // DT_CENTER or DT_RIGHT of a text style align the lines within the wrap width.
    void setAlignment(UINT uStyle);
    // The characters [start, end) drawn in `color` (ARGB) and underlined when asked; set before
    // measuring, the text is laid out once.
    void setSpan(int start, int end, DWORD color, bool underline);

    // The size of the laid-out text in pixels; at least one line high when it is empty.
    SIZE size() const;
    // Where the text's top-left corner goes in rc for a text style: DT_VCENTER and DT_BOTTOM
    // place it vertically, DT_CENTER and DT_RIGHT horizontally unless the lines wrap (then the
    // alignment within the wrap width does it).
    POINT originIn(const RECT& rc, UINT uStyle) const;
    // The box of character `index` (the caret's place before it when index is the length),
    // relative to the layout's top-left corner.
    RECT charRect(int index) const;
    // The boxes of the lines that characters [start, end) occupy, one per line, relative to the
    // layout's top-left corner.
    std::vector<RECT> rangeRects(int start, int end) const;
    // The caret position (0 to the length) nearest to a point relative to the top-left corner.
    int indexAt(int x, int y) const;

    // Draws the text with its top-left corner at (x, y) in `color` (ARGB) where no span says
    // otherwise.
    void draw(HDC hDC, int x, int y, DWORD color) const;

private:
    struct Span {
        int start;
        int end;
        DWORD color;
        bool underline;
    };

    int byteOffset(int index) const;
    int charIndex(int byteOffset) const;
    // The underline of an underlined font and the spans, as the layout's attributes.
    void applySpans();

    CPaintManagerUI* _manager;
    int _font;
    std::wstring _text;
    PangoLayout* _layout = nullptr;
    // Byte offset in the UTF-8 text of every character, and of the end.
    std::vector<int> _offsets;
    std::vector<Span> _spans;
    bool _underlined = false;
    bool _wrapped = false;
};

// The window's text caret, which tells an input method where text is typed: placed at a
// rectangle of the window's client area, or removed (nothing once the window system stopped).
void PlaceWindowCaret(HWND hWnd, const RECT& rcCaret);
void RemoveWindowCaret();

}  // namespace zth::duilib
