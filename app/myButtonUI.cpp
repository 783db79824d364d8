// The theme card's cover button.
#include "app/myButtonUI.h"

#include "platform/duilib/imageCache.h"
#include "platform/duilib/renderEngine.h"

void CMyButtonUI::setImagePath(const std::string& path) {
    _imagePath = path;
    Invalidate();
}

void CMyButtonUI::PaintBkImage(HDC hDC) {
    if (_imagePath.empty()) {
        CButtonUI::PaintBkImage(hDC);
        return;
    }
    const auto picture = ImageCache::instance().get(_imagePath, 0);
    if (picture == nullptr || picture->surface == nullptr)
        return;
    const RECT source = {0, 0, picture->nX, picture->nY};
    const RECT corners = {0, 0, 0, 0};
    CRenderEngine::DrawImage(hDC, picture->surface, m_rcItem, m_rcPaint, source, corners, picture->bAlpha);
}
