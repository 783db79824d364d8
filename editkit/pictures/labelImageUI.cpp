// The cell picture: painted fitted, over grey when asked.
#include "editkit/pictures/labelImageUI.h"

namespace {
constexpr DWORD kGreyBackground = 0xFFEEEEEE;
}  // namespace

CLabelImageUI::CLabelImageUI(const std::wstring& path, bool fitByWidth, bool fitByHeight, bool greyBackground)
    : CPictureLabelUI(fitByWidth, fitByHeight), _greyBackground(greyBackground) {
    setPicture(path);
}

void CLabelImageUI::PaintBkImage(HDC hDC) {
    // Grey goes down first so that the picture covers it; it is painted even when there is no
    // picture.
    if (_greyBackground)
        CRenderEngine::DrawColor(hDC, m_rcPaint, kGreyBackground);
    // Clear fit flags are not tested here, so such a picture still reaches paintPicture.
    if (picture().empty()) {
        CControlUI::PaintBkImage(hDC);
        return;
    }
    paintPicture(hDC);
}
