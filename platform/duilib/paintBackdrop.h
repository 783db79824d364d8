// The colour a control is painted on, when everything under it is known to be that one opaque
// colour (a plain container's own fill): a fill of that very colour would change no pixel and is
// left out. CContainerUI::DoPaint sets it around each child it paints; it is 0 (unknown) elsewhere.
#pragma once

#include "platform/duilib/duiTypes.h"

namespace zth::duilib {

class CControlUI;

class PaintBackdrop {
public:
    // The backdrop while the scope lives; 0 for none known.
    explicit PaintBackdrop(DWORD colour);
    ~PaintBackdrop();
    PaintBackdrop(const PaintBackdrop&) = delete;
    PaintBackdrop& operator=(const PaintBackdrop&) = delete;

    // The colour under the control being painted now; 0 when unknown.
    static DWORD current();

private:
    DWORD _previous;
};

// Whether the control paints as the library's own plain controls and layouts do: its background
// colour first, over its whole paint area, then only what its attributes ask for (no class of its
// own paints another way).
bool PaintsPlainly(const CControlUI& control);

}  // namespace zth::duilib
