// The picture button: painted fitted unless it is the add picture.
#include "editkit/pictures/labelButtonUI.h"

#include <string_view>

namespace {
constexpr std::wstring_view kAddPicture = L"png/add-new.png";
}  // namespace

CLabelButtonUI::CLabelButtonUI(const std::wstring& path, bool fitByWidth, bool fitByHeight)
    : CPictureLabelUI(fitByWidth, fitByHeight) {
    // The qualified call bypasses this class's override, which would replace the fit flags just
    // passed in.
    CPictureLabelUI::setPicture(path);
}

void CLabelButtonUI::setPicture(const std::wstring& path) {
    CPictureLabelUI::setPicture(path);
    const bool addPicture = std::wstring_view(path).ends_with(kAddPicture);
    // A path ending in "png/add-new.png" clears both flags, which sends PaintBkImage to the
    // library's painting; any other path sets only the height flag.
    setFit(false, !addPicture);
}

void CLabelButtonUI::PaintBkImage(HDC hDC) {
    if (picture().empty() || (!fitByWidth() && !fitByHeight())) {
        CButtonUI::PaintBkImage(hDC);
        return;
    }
    paintPicture(hDC);
}
