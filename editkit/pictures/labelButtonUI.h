// A button that shows a picture file fitted into its rectangle: the picture of a cell that reacts
// to clicks, and the grid's add picture, which is drawn as the library draws any background.
#pragma once

#include <string>

#include "editkit/pictures/pictureLabelUI.h"
#include "platform/duilib/buttonUI.h"

class CLabelButtonUI : public CPictureLabelUI<CButtonUI> {
public:
    CLabelButtonUI(const std::wstring& path, bool fitByWidth, bool fitByHeight);

    // Shows another file (also as the background image) and repaints: the add picture
    // (".../png/add-new.png") unfitted, any other fitted by height.
    void setPicture(const std::wstring& path) override;

    // The library's background painting without a picture or with both fit flags clear; else the
    // picture fitted.
    void PaintBkImage(HDC hDC) override;
};
