// A button that shows a picture file fitted into its rectangle: the picture of a cell that reacts
// to clicks, and the grid's add picture, which is drawn as the library draws any background.
#pragma once

#include <string>

#include "platform/duilib/buttonUI.h"
#include "ui/duiNames.h"

class CLabelButtonUI : public CButtonUI {
public:
    CLabelButtonUI(const std::wstring& path, bool fitByWidth, bool fitByHeight);

    // Shows another file (also as the background image) and repaints: the add picture
    // (".../png/add-new.png") unfitted, any other fitted by height.
    virtual void setPicture(const std::wstring& path);

    const std::wstring& picture() const { return _path; }
    bool fitByWidth() const { return _fitByWidth; }
    bool fitByHeight() const { return _fitByHeight; }

    // The library's background painting without a picture or with both fit flags clear; else the
    // picture fitted.
    void PaintBkImage(HDC hDC) override;

private:
    std::wstring _path;
    bool _fitByWidth;
    bool _fitByHeight;
};
