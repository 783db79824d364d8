// Drawing a sample screen into the off-screen canvas and stretching it into the control.
#include "editkit/simple/drawPictrue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "editkit/simple/keptSampleDrawing.h"
#include "editkit/simple/ninePatchPicture.h"
#include "editkit/simple/shownSampleVersions.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/sys/utf.h"
#include "platform/win/freshSurface.h"
#include "platform/win/gdi.h"
#include "ui/pictureDrawing.h"

using zth::gdiplus::ARGB;
using zth::gdiplus::Bitmap;
using zth::gdiplus::Graphics;

namespace {

constexpr ARGB kCanvasWhite = 0xFFFFFFFF;
// The sample screen; a background of the old screen height is widened to fill it.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2160;
constexpr int kOldScreenHeight = 1920;
constexpr int kWidenedWidth = 1215;
constexpr int kWidenedCropX = 68;
// Any other background is scaled to a square and its middle taken.
constexpr int kSquareCropX = 540;
// The frame of a selected part: dashed red, kept clear of the canvas edges.
constexpr ARGB kFrameColour = 0xFFFF0000;
constexpr float kFrameWidth = 4.0f;
constexpr float kFrameDashes[] = {10.0f, 3.0f};
constexpr int kFrameLeftInset = 12;
constexpr int kFrameFullWidthShrink = 18;
constexpr int kFrameTopInset = 11;
constexpr int kFrameFullHeightShrink = 17;

bool hasSize(const zth::gdiplus::Image& picture) { return picture.GetWidth() > 0 && picture.GetHeight() > 0; }

// The size a picture file's header declares; 0 x 0 for a file that is no whole picture.
zth::sys::PixelSize pictureSize(const std::wstring& path) {
    return zth::gdiplus::PictureCache::instance().pictureSize(zth::sys::wideToUtf8(path));
}

// What a preview draws at drawnWidth x drawnHeight device pixels for a picture: the smallest shown
// version of a sample picture that is that size or shrinks to it by area averaging (its size known
// from the picture's, so that no other version is read), else the picture itself.
std::wstring shownVersion(const std::wstring& path, int drawnWidth, int drawnHeight) {
    const std::wstring folder = GetModuleDir();
    const std::wstring samples = folder + zth::sys::pathToWide(kSampleFolder);
    if (!path.starts_with(samples))
        return path;
    const zth::sys::PixelSize size = pictureSize(path);

    if (size.width == 0 || size.height == 0)
        return path;
    for (const int scale : kShownSampleScales) {
        const int width = ShownSampleWidth(static_cast<int>(size.width), scale);
        const int height = ShownSampleHeight(static_cast<int>(size.height), scale);
        if ((width != drawnWidth || height != drawnHeight) &&
            !zth::gdiplus::ScalesByArea(width, height, drawnWidth, drawnHeight))
            continue;
        std::wstring version = folder + zth::sys::pathToWide(ShownSampleFolder(scale)) + path.substr(samples.size());
        std::error_code error;
        if (std::filesystem::is_regular_file(zth::sys::wideToUtf8(version), error))
            return version;
    }
    return path;
}

std::atomic<std::uint64_t> g_drawings{0};

int halfDown(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

void drawFrame(Graphics& graphics, const zth::gdiplus::Pen& pen, int x, int y, int width, int height) {
    if (y < 0) {
        height += y;
        y = 0;
    }
    if (x == 0) {
        x = kFrameLeftInset;
        width -= width == kScreenWidth ? kFrameFullWidthShrink : kFrameLeftInset;
    }
    if (y == 0) {
        y = kFrameTopInset;
        height -= height == kScreenHeight ? kFrameFullHeightShrink : kFrameTopInset;
    }
    graphics.DrawRectangle(&pen, x, y, width, height);
}

}  // namespace

CDrawPictrue::CDrawPictrue(int canvasWidth, int canvasHeight)
    : _canvasWidth(canvasWidth), _canvasHeight(canvasHeight) {}

CDrawPictrue::~CDrawPictrue() {
    releaseCanvas();
    releaseShown();
}

void CDrawPictrue::releaseCanvas() {
    if (_canvasDC != nullptr)
        zth::win::DeleteDC(_canvasDC);
    if (_canvasBitmap != nullptr)
        zth::win::DeleteObject(_canvasBitmap);
    _canvasDC = nullptr;
    _canvasBitmap = nullptr;
}

void CDrawPictrue::releaseShown() { _shown.reset(); }

std::uint64_t CDrawPictrue::drawingCount() { return g_drawings.load(); }

SimpleItem* CDrawPictrue::findItemByName(const std::string& resourceName) {
    const auto found = std::find_if(_info.items.begin(), _info.items.end(), [&](const SimpleItem& item) {
        return item.resourceName == resourceName && !item.hiddenFromLookup;
    });
    return found == _info.items.end() ? nullptr : &*found;
}

SimplePreviewHotspot* CDrawPictrue::findPoint(const std::string& resourceName) {
    const auto found = std::find_if(_info.hotspots.begin(), _info.hotspots.end(),
                                    [&](const SimplePreviewHotspot& hotspot) { return hotspot.resourceName == resourceName; });
    return found == _info.hotspots.end() ? nullptr : &*found;
}

void CDrawPictrue::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT area;
    if (!IntersectRect(&area, rcPaint, m_rcItem))
        return;
    const int width = m_rcItem.right - m_rcItem.left;
    const int height = m_rcItem.bottom - m_rcItem.top;
    if (_canvasWidth > 0 && _canvasHeight > 0 && width > 0 && height > 0) {
        if (!_drawn)
            startDrawing();
        showCanvas(hDC, width, height);
    }
    CButtonUI::DoPaint(hDC, rcPaint);
}

void CDrawPictrue::startDrawing() {
    releaseCanvas();
    releaseShown();
    for (SimplePreviewHotspot& hotspot : _info.hotspots)
        placeHotspot(hotspot);
    _drawn = true;
}

HBITMAP CDrawPictrue::canvasBitmap() {
    if (_canvasWidth <= 0 || _canvasHeight <= 0)
        return nullptr;
    if (!_drawn)
        startDrawing();
    if (_canvasBitmap == nullptr) {
        _canvasDC = zth::win::CreateCompatibleDC(nullptr);
        _canvasBitmap = zth::win::CreateCompatibleBitmap(_canvasDC, _canvasWidth, _canvasHeight);
        zth::win::SelectObject(_canvasDC, _canvasBitmap);
        // Kept as a picture of the theme: every picture is in it.
        const zth::duilib::PaintPictures::Scope atOnce(nullptr);
        draw(zth::win::GetBitmapSurface(_canvasBitmap), 1, 1, 1, 1);
    }
    return _canvasBitmap;
}

void CDrawPictrue::showCanvas(HDC hDC, int width, int height) {
    cairo_t* target = zth::win::GetDcCairo(hDC);
    if (target == nullptr)
        return;
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(cairo_get_target(target), &scaleX, &scaleY);
    const int pixelsWide = static_cast<int>(std::lround(width * scaleX));
    const int pixelsHigh = static_cast<int>(std::lround(height * scaleY));
    // A drawing that went without a picture on its way is made again once pictures arrived.
    if (_picturesMissed && zth::duilib::PaintPictures::arrivals() != _arrivalsSeen)
        releaseShown();
    if (_shown == nullptr || cairo_image_surface_get_width(_shown.get()) != pixelsWide ||
        cairo_image_surface_get_height(_shown.get()) != pixelsHigh) {
        releaseShown();
        const KeptSampleDrawing kept(_info, _pointTable != nullptr, _canvasWidth, _canvasHeight, pixelsWide, pixelsHigh,
                                     scaleX, scaleY);
        _shown = kept.find();
        _picturesMissed = false;
        if (_shown == nullptr) {
            // Drawing the picture costs far more than copying the result: it is done once per
            // drawing and size of the control, on a surface whose pages are made before it is drawn.
            _shown.reset(zth::win::PopulatedSurface(pixelsWide, pixelsHigh), cairo_surface_destroy);
            cairo_surface_set_device_scale(_shown.get(), scaleX, scaleY);
            _arrivalsSeen = zth::duilib::PaintPictures::arrivals();
            const std::uint64_t misses = zth::duilib::PaintPictures::misses();
            draw(_shown.get(), static_cast<double>(width) / _canvasWidth, static_cast<double>(height) / _canvasHeight,
                 static_cast<double>(pixelsWide) / _canvasWidth, static_cast<double>(pixelsHigh) / _canvasHeight);
            ++g_drawings;
            _picturesMissed = zth::duilib::PaintPictures::misses() != misses;
            if (!_picturesMissed)
                kept.keep(_shown);
        }
    }
    cairo_save(target);
    cairo_rectangle(target, m_rcItem.left, m_rcItem.top, width, height);
    cairo_clip(target);
    cairo_set_source_surface(target, _shown.get(), m_rcItem.left, m_rcItem.top);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_paint(target);
    cairo_restore(target);
    cairo_surface_flush(cairo_get_target(target));
}

void CDrawPictrue::draw(cairo_surface_t* surface, double scaleX, double scaleY, double pixelScaleX,
                        double pixelScaleY) {
    _pixelScaleX = pixelScaleX;
    _pixelScaleY = pixelScaleY;
    Graphics graphics(surface);
    graphics.Clear(zth::gdiplus::Color(kCanvasWhite));
    if (scaleX != 1 || scaleY != 1)
        graphics.ScaleTransform(static_cast<float>(scaleX), static_cast<float>(scaleY));
    for (const SimpleItem& item : _info.items)
        drawItem(graphics, item);
    for (const SimplePreviewHotspot& hotspot : _info.hotspots)
        drawHotspot(graphics, hotspot);
    drawFrames(graphics);
}

Bitmap CDrawPictrue::pictureAt(const std::wstring& path, int width, int height) const {
    if (auto ninePatch = StretchedNinePatch(path, width, height, _pixelScaleX, _pixelScaleY))
        return Bitmap(std::move(ninePatch));
    if (_pixelScaleX == 1 && _pixelScaleY == 1)
        return Bitmap(path);
    // A copy at the size it shows, kept by the picture cache without the whole picture; in a
    // window's paint, none until it arrived.
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * _pixelScaleX)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * _pixelScaleY)));
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    return Bitmap(zth::duilib::PaintPictures::scaled(zth::sys::wideToUtf8(shownVersion(path, pixelsWide, pixelsHigh)),
                                                    pixelsWide, pixelsHigh, status));
}

void CDrawPictrue::drawItem(Graphics& graphics, const SimpleItem& item) {
    if (item.isColourable) {
        if (item.hasColour)
            drawColouredItem(graphics, item);
        return;
    }
    if (!item.isBackground) {
        Bitmap picture = pictureAt(item.picturePath, item.width, item.height);
        graphics.DrawImage(&picture, item.x, item.y, item.width, item.height);
        return;
    }
    if (pictureSize(item.picturePath).height == kOldScreenHeight)
        DrawImageFileScaled(kWidenedWidth, kScreenHeight, kWidenedCropX, 0, &graphics, item.picturePath, kScreenWidth,
                            kScreenHeight, _pixelScaleX, _pixelScaleY);
    else
        DrawImageFileScaled(kScreenHeight, kScreenHeight, kSquareCropX, 0, &graphics, item.picturePath, kScreenWidth,
                            kScreenHeight, _pixelScaleX, _pixelScaleY);
}

void CDrawPictrue::drawColouredItem(Graphics& graphics, const SimpleItem& item) {
    const ARGB colour = item.useAlternateColour ? item.alternateColour : item.colour;
    const zth::gdiplus::SolidBrush brush{zth::gdiplus::Color(colour)};
    // The item's picture recoloured, at the drawing's scale; a filled item has none.
    std::optional<Bitmap> picture;
    int pictureWidth = 0;
    if (item.fillOnly) {
        graphics.FillRectangle(&brush, item.x, item.y, item.width, item.height);
    } else {
        // The picture's size in screen units, one a pixel of its file.
        const zth::sys::PixelSize size = pictureSize(item.picturePath);
        pictureWidth = static_cast<int>(size.width);
        const auto atScale = [](std::uint32_t value, double scale) {
            return scale == 1 ? 0 : std::max(1, static_cast<int>(std::lround(value * scale)));
        };
        const int drawnWidth = atScale(size.width, _pixelScaleX);
        const int drawnHeight = atScale(size.height, _pixelScaleY);
        // Recoloured from the shown version where one is large enough: its points are its own.
        const std::wstring source = drawnWidth > 0 && drawnHeight > 0
                                        ? shownVersion(item.picturePath, drawnWidth, drawnHeight)
                                        : item.picturePath;
        const auto recolouredCopy = [&] {
            return RecolouredPicture(_pointTable, source, colour, drawnWidth, drawnHeight);
        };
        auto recoloured = recolouredCopy();
        // A picture found wholly transparent when it was scanned shows nothing on later paints
        // either: it is not loaded (and scanned) again for that.
        const bool clear = recoloured == nullptr && item.areas.empty() && ScannedClear(source);
        if (recoloured == nullptr && !clear) {
            // A picture that did not load has nothing to recolour; one not yet in the table is
            // scanned (read where the picture cache keeps it, not copied), and then drawn as on
            // every later paint: from its copy recoloured at the size it shows. One that gave no
            // points is drawn as it is, one that has no such copy recoloured in place. The item's
            // region is scanned, in the source's pixels.
            Bitmap& loaded = picture.emplace(source);
            int regionWidth = item.width;
            int regionHeight = item.height;
            if (source == item.picturePath) {
                pictureWidth = static_cast<int>(loaded.GetWidth());
            } else {
                regionWidth =
                    static_cast<int>(std::lround(static_cast<double>(item.width) * loaded.GetWidth() / size.width));
                regionHeight =
                    static_cast<int>(std::lround(static_cast<double>(item.height) * loaded.GetHeight() / size.height));
            }
            const bool recorded = RecordPicturePoints(_pointTable, source, hasSize(loaded) ? &loaded : nullptr,
                                                      regionWidth, regionHeight);
            recoloured = recolouredCopy();
            if (recoloured == nullptr && recorded)
                SetPictureColor(_pointTable, source, &loaded, colour, regionWidth, regionHeight);
        }
        if (recoloured != nullptr)
            picture.emplace(std::move(recoloured));
        if (picture) {
            // The region of the item's size, 1 : 1 with the picture's own pixels.
            const double region = pictureWidth > 0 ? static_cast<double>(picture->GetWidth()) / pictureWidth : 1;
            const auto inRegion = [region](int value) {
                return region == 1 ? value : std::max(1, static_cast<int>(std::lround(value * region)));
            };
            graphics.DrawImage(&*picture, zth::gdiplus::Rect{item.x, item.y, item.width, item.height}, 0, 0,
                               inRegion(item.width), inRegion(item.height));
        }
    }
    for (const SimplePreviewArea& area : item.areas) {
        const zth::gdiplus::Rect rect{area.x, area.y, area.width, area.height};
        graphics.FillRectangle(&brush, rect);
        if (area.fillOnly)
            continue;
        Bitmap areaPicture = pictureAt(area.picturePath, area.width, area.height);
        if (hasSize(areaPicture)) {
            graphics.DrawImage(&areaPicture, rect);
        } else if (picture) {
            graphics.DrawImage(&*picture, rect);
        } else {
            Bitmap itemPicture = pictureAt(item.picturePath, area.width, area.height);
            graphics.DrawImage(&itemPicture, rect);
        }
    }
}

void CDrawPictrue::placeHotspot(SimplePreviewHotspot& hotspot) {
    hotspot.repaint = false;
    const zth::sys::PixelSize size = pictureSize(hotspot.picturePath);
    const int pictureWidth = static_cast<int>(size.width);
    const int pictureHeight = static_cast<int>(size.height);
    if (hotspot.width == 0)
        hotspot.width = pictureWidth;
    if (hotspot.height == 0)
        hotspot.height = pictureHeight;
    if (pictureWidth <= 0 || pictureHeight <= 0 || !hotspot.fitPicture)
        return;
    const float scale = std::min(static_cast<float>(hotspot.height) / static_cast<float>(pictureHeight),
                                 static_cast<float>(hotspot.width) / static_cast<float>(pictureWidth));
    const int drawnWidth = scale > 1.0f ? pictureWidth : static_cast<int>(static_cast<float>(pictureWidth) * scale);
    const int drawnHeight = std::trunc(scale) < 1.0f ? hotspot.height : pictureHeight;
    hotspot.x += halfDown(hotspot.width - drawnWidth);
    hotspot.y += halfDown(hotspot.height - drawnHeight);
    hotspot.width = drawnWidth;
    hotspot.height = drawnHeight;
}

void CDrawPictrue::drawHotspot(Graphics& graphics, const SimplePreviewHotspot& hotspot) {
    if (hotspot.width <= 0 || hotspot.height <= 0)
        return;
    Bitmap picture = pictureAt(hotspot.picturePath, hotspot.width, hotspot.height);
    if (hasSize(picture))
        graphics.DrawImage(&picture, hotspot.x, hotspot.y, hotspot.width, hotspot.height);
}

void CDrawPictrue::drawFrames(Graphics& graphics) {
    zth::gdiplus::Pen pen(zth::gdiplus::Color(kFrameColour), kFrameWidth);
    pen.SetDashPattern(kFrameDashes, static_cast<int>(std::size(kFrameDashes)));
    for (const SimpleItem& item : _info.items)
        if (item.selected)
            drawFrame(graphics, pen, item.x, item.y, item.width, item.height);
    for (const SimplePreviewHotspot& hotspot : _info.hotspots)
        if (hotspot.selected)
            drawFrame(graphics, pen, hotspot.x, hotspot.y, hotspot.width, hotspot.height);
}
