// The edit controls' caret: its bar and the window caret it holds.
#include "platform/duilib/editCaret.h"

#include "platform/duilib/textLayout.h"

namespace zth::duilib {

EditCaret::~EditCaret() { release(); }

RECT EditCaret::barAt(POINT origin, const RECT& charBox) {
    return RECT{origin.x + charBox.left, origin.y + charBox.top, origin.x + charBox.left + kWidth,
                origin.y + charBox.bottom};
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
