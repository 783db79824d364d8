// The picture button: the file kept as the background image, painted fitted unless it is the add
// picture.
#include "editkit/pictures/labelButtonUI.h"

#include <string_view>

#include "ui/imageFileText.h"
#include "ui/pictureDrawing.h"

namespace {
constexpr std::wstring_view kAddPicture = L"png/add-new.png";
}  // namespace

CLabelButtonUI::CLabelButtonUI(const std::wstring& path, bool fitByWidth, bool fitByHeight)
    : _path(path), _fitByWidth(fitByWidth), _fitByHeight(fitByHeight) {
    SetBkImage(ImageFileText(path).c_str());
}

void CLabelButtonUI::setPicture(const std::wstring& path) {
    _path = path;
    SetBkImage(ImageFileText(path).c_str());
    Invalidate();
    const bool addPicture = std::wstring_view(path).ends_with(kAddPicture);
    _fitByWidth = false;
    _fitByHeight = !addPicture;
}

void CLabelButtonUI::PaintBkImage(HDC hDC) {
    if (_path.empty() || (!_fitByWidth && !_fitByHeight)) {
        CButtonUI::PaintBkImage(hDC);
        return;
    }
    PaintPictureFitted(_path, m_rcItem, _fitByHeight, _fitByWidth, hDC);
}
