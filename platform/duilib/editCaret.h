// The caret of a control typed into: the bar drawn at a character, the selection's highlight, and
// the window caret placed there for the input method and given up when the control no longer
// takes typing.
#pragma once

#include "platform/duilib/duiTypes.h"
#include "platform/duilib/textEdits.h"

namespace zth::duilib {

class TextLayout;

class EditCaret {
public:
    EditCaret() = default;
    EditCaret(const EditCaret&) = delete;
    EditCaret& operator=(const EditCaret&) = delete;
    // Gives up the window's caret when it holds it.
    ~EditCaret();

    // How wide the bar is; text scrolled to keep the caret in view leaves room for it.
    static constexpr int kWidth = 1;

    // The bar before the character whose box (in layout coordinates) is `charBox`, for a layout
    // whose top-left corner lies at `origin`.
    static RECT barAt(POINT origin, const RECT& charBox);
    // The selection's background, under the selected characters of a layout whose top-left
    // corner lies at `origin`; nothing for an empty one.
    static constexpr DWORD kSelectionColor = 0xFF99C9FF;
    static void paintSelection(HDC hDC, const TextLayout& layout, POINT origin, TextRange selection);

    // Places the window's caret on that bar and holds it.
    void place(HWND window, POINT origin, const RECT& charBox);
    // Gives up the window's caret when it holds it.
    void release();

private:
    bool m_bOwned = false;
};

}  // namespace zth::duilib
