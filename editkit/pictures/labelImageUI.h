// The picture of a grid cell: a control that shows a picture file fitted into its rectangle with
// the picture's aspect kept (or stretched), over light grey when asked.
#pragma once

#include <string>

#include "editkit/pictures/pictureLabelUI.h"

class CLabelImageUI : public CPictureLabelUI<CControlUI> {
public:
    // greyBackground paints 0xFFEEEEEE behind the picture.
    CLabelImageUI(const std::wstring& path, bool fitByWidth, bool fitByHeight, bool greyBackground);

    // Without a picture the library's own background painting; else the picture fitted (both
    // flags clear stretch it).
    void PaintBkImage(HDC hDC) override;

private:
    bool _greyBackground;
};
