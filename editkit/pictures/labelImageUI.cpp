// The cell picture: the file kept as the background image and painted fitted.
#include "editkit/pictures/labelImageUI.h"

#include "ui/imageFileText.h"
#include "ui/pictureDrawing.h"

namespace {
constexpr DWORD kGreyBackground = 0xFFEEEEEE;
}  // namespace

CLabelImageUI::CLabelImageUI(const std::wstring& path, bool fitByWidth, bool fitByHeight, bool greyBackground)
    : _fitByWidth(fitByWidth), _fitByHeight(fitByHeight), _greyBackground(greyBackground) {
    setPicture(path);
}

void CLabelImageUI::setPicture(const std::wstring& path) {
    _path = path;
    SetBkImage(ImageFileText(path).c_str());
    Invalidate();
}

void CLabelImageUI::PaintBkImage(HDC hDC) {
    if (_greyBackground)
        CRenderEngine::DrawColor(hDC, m_rcPaint, kGreyBackground);
    if (_path.empty()) {
        CControlUI::PaintBkImage(hDC);
        return;
    }
    PaintPictureFitted(_path, m_rcItem, _fitByHeight, _fitByWidth, hDC);
}
