// What the controls that show a picture file share (the cell picture, the picture button): the
// file kept as the control's background image and painted fitted into its rectangle, by height,
// by width or stretched.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/imageFileText.h"
#include "ui/pictureDrawing.h"

template <class Control>
class CPictureLabelUI : public Control {
public:
    // Shows another file (also as the background image) and repaints.
    virtual void setPicture(const std::wstring& path) {
        _path = path;
        this->SetBkImage(ImageFileText(path).c_str());
        this->Invalidate();
    }

    const std::wstring& picture() const { return _path; }
    bool fitByWidth() const { return _fitByWidth; }
    bool fitByHeight() const { return _fitByHeight; }

protected:
    CPictureLabelUI(bool fitByWidth, bool fitByHeight) : _fitByWidth(fitByWidth), _fitByHeight(fitByHeight) {}

    void setFit(bool byWidth, bool byHeight) {
        _fitByWidth = byWidth;
        _fitByHeight = byHeight;
    }
    // The picture fitted into the control's rectangle (both flags clear stretch it).
    void paintPicture(HDC hDC) const { PaintPictureFitted(_path, this->m_rcItem, _fitByHeight, _fitByWidth, hDC); }

private:
    std::wstring _path;
    bool _fitByWidth;
    bool _fitByHeight;
};
