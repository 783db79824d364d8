// The caret of a control typed into: the bar drawn at a character, and the window caret placed
// there for the input method and given up when the control no longer takes typing.
#pragma once

#include "platform/duilib/duiTypes.h"

namespace zth::duilib {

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

    // Places the window's caret on that bar and holds it.
    void place(HWND window, POINT origin, const RECT& charBox);
    // Gives up the window's caret when it holds it.
    void release();

private:
    bool m_bOwned = false;
};

}  // namespace zth::duilib
