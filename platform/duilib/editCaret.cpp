// The edit controls' caret: its bar and the window caret it holds.
#include "platform/duilib/editCaret.h"

#include "platform/duilib/renderEngine.h"
#include "platform/duilib/textLayout.h"

namespace zth::duilib {

// Turns a character's box into a one-pixel bar, paints selected characters' backgrounds, and
// tracks whether this object has placed the window caret. place sets that flag and release clears
// it, so destruction after a release removes nothing twice.
EditCaret::~EditCaret() { release(); }

RECT EditCaret::barAt(POINT origin, const RECT& charBox) {
    return RECT{origin.x + charBox.left, origin.y + charBox.top, origin.x + charBox.left + kWidth,
                origin.y + charBox.bottom};
}

void EditCaret::paintSelection(HDC hDC, const TextLayout& layout, POINT origin, TextRange selection) {
    // The end is exclusive: a selection from 2 to 5 paints characters 2, 3 and 4.
    for (int i = selection.start; i < selection.end; ++i) {
        const RECT box = layout.charRect(i);
        CRenderEngine::DrawColor(
            hDC, RECT{origin.x + box.left, origin.y + box.top, origin.x + box.right, origin.y + box.bottom},
            kSelectionColor);
    }
}

void EditCaret::place(HWND window, POINT origin, const RECT& charBox) {
    PlaceWindowCaret(window, barAt(origin, charBox));
    m_bOwned = true;
}

void EditCaret::release() {
    if (m_bOwned)
        RemoveWindowCaret();
    m_bOwned = false;
}

}  // namespace zth::duilib
