// The theme card's cover button.
#include "app/myButtonUI.h"

#include <algorithm>

#include "platform/duilib/renderEngine.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/win/screen.h"

void CMyButtonUI::setImagePath(const std::string& path) {
    _imagePath = path;
    Invalidate();
}

void CMyButtonUI::PaintBkImage(HDC hDC) {
    if (_imagePath.empty()) {
        CButtonUI::PaintBkImage(hDC);
        return;
    }
    // The cache's copy at the size the button shows, the display's scale included: a phone-screen
    // cover is decoded reduced, not kept whole.
    const int scale = std::max(1, zth::win::GetDisplayScale());
    const int width = static_cast<int>(m_rcItem.right - m_rcItem.left) * scale;
    const int height = static_cast<int>(m_rcItem.bottom - m_rcItem.top) * scale;
    if (width < 1 || height < 1)
        return;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const auto picture = zth::gdiplus::PictureCache::instance().scaled(_imagePath, width, height, status);
    if (picture == nullptr)
        return;
    cairo_surface_t* surface = picture->surfaceForThisThread();
    const RECT source = {0, 0, width, height};
    const RECT corners = {0, 0, 0, 0};
    CRenderEngine::DrawImage(hDC, surface, m_rcItem, m_rcPaint, source, corners, !picture->opaque());
    cairo_surface_destroy(surface);
}
