// The picture of a grid cell: a control that shows a picture file fitted into its rectangle with
// the picture's aspect kept (or stretched), over light grey when asked.
#pragma once

#include <string>

#include "ui/duiNames.h"

class CLabelImageUI : public CControlUI {
public:
    // greyBackground paints 0xFFEEEEEE behind the picture.
    CLabelImageUI(const std::wstring& path, bool fitByWidth, bool fitByHeight, bool greyBackground);

    // Shows another file (also as the control's background image) and repaints.
    virtual void setPicture(const std::wstring& path);

    const std::wstring& picture() const { return _path; }
    bool fitByWidth() const { return _fitByWidth; }
    bool fitByHeight() const { return _fitByHeight; }

    // Without a picture the library's own background painting; else the picture fitted (both
    // flags clear stretch it).
    void PaintBkImage(HDC hDC) override;

private:
    std::wstring _path;
    bool _fitByWidth;
    bool _fitByHeight;
    bool _greyBackground;
};
