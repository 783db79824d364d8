// Layout and painting of a canvas item.
#include "editkit/canvas/drawItem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "editkit/canvas/canvasGeometry.h"
#include "editkit/canvas/drawItemText.h"
#include "editkit/canvas/drawPreview.h"
#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/gdiplus/pen.h"
#include "platform/sys/utf.h"
#include "ui/pictureDrawing.h"

using zth::gdiplus::ARGB;
using zth::gdiplus::Bitmap;
using zth::gdiplus::Color;
using zth::gdiplus::Graphics;

namespace {

// Icon tiles are composed at this size before they are drawn into their picture rectangle.
constexpr int kTileSide = 192;
// A pixel of the mask layer with one of these values makes the tile's picture transparent there.
constexpr ARGB kClearPixel = 0x00FFFFFF;
constexpr ARGB kOpaqueWhite = 0xFFFFFFFF;
// An icon caption keeps this many characters and gets "." after them.
constexpr std::size_t kCaptionLength = 11;
// A caption this long starts this far left of where it was.
constexpr int kLongCaptionShift = 16;
// Tint recolouring looks at this many rows from the foot of a picture.
constexpr int kTintRows = 48;
// The tint bar of an underlay: inset from the sides and raised above the foot.
constexpr int kTintBarInset = 30;
constexpr int kTintBarRaise = 15;
constexpr int kLeftTextMargin = 5;
constexpr int kRightTextMargin = 12;
constexpr int kShadowOffset = 5;

// Edges that came through CanvasRect are at most 2^21 in size, so the difference stays within
// 4194304 and cannot overflow. A rectangle whose right edge lies left of its left edge gives a
// negative width.
int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

zth::gdiplus::Rect toRect(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), width(r), height(r)};
}

bool loaded(const zth::gdiplus::Image& picture) {
    return picture.GetLastStatus() == zth::gdiplus::Ok && picture.GetWidth() > 0 && picture.GetHeight() > 0;
}

// Recolour mode: the visible pixels of the rows at the foot become the tint. Bar mode: a bar of
// the tint across the foot, inset from the sides. Both stop once 3 rows' worth of pixels changed.
enum class TintMode { Recolour, Bar };

// Walks upwards from the foot and changes the bitmap in place. For a 192 x 192 tile in bar mode, a
// row covers x 30 to 161, which is 132 pixels; the limit is 3 * 192 = 576, so five rows are drawn,
// y 177 up to 173.
void tint(Bitmap& bitmap, ARGB colour, TintMode mode) {
    const int w = static_cast<int>(bitmap.GetWidth());
    const int h = static_cast<int>(bitmap.GetHeight());
    int changed = 0;
    // The first row, y = h, lies below the picture and changes nothing.
    for (int y = h; y > h - kTintRows; --y) {
        if (mode == TintMode::Recolour) {
            for (int x = 0; x < w; ++x) {
                Color pixel;
                if (bitmap.GetPixel(x, y, &pixel) != zth::gdiplus::Ok)
                    continue;
                const ARGB value = pixel.GetValue();
                // Wholly transparent pixels and black ones of whatever alpha keep their value and
                // do not count towards the limit. A pixel that passes is replaced outright, alpha
                // included, rather than blended with the tint.
                if (value != kClearPixel && (value & 0x00FFFFFF) != 0 && (value >> 24) != 0 &&
                    bitmap.SetPixel(x, y, Color(colour)) == zth::gdiplus::Ok)
                    ++changed;
            }
        } else {
            for (int x = 0; x + kTintBarInset < w - kTintBarInset; ++x)
                if (bitmap.SetPixel(x + kTintBarInset, y - kTintBarRaise, Color(colour)) == zth::gdiplus::Ok)
                    ++changed;
        }
        // Tested after a whole row, so the last row is finished even when the limit is passed in
        // the middle of it.
        if (changed >= 3 * w)
            break;
    }
}

// A layer of an icon tile: the file scaled to the tile size, or a transparent tile when it cannot
// be read.
std::unique_ptr<Bitmap> tileLayer(const std::wstring& path) {
    // The result is not null and is meant to measure kTileSide each way whether or not the file
    // could be read, which lets paintLayered walk the layers pixel by pixel with fixed limits and
    // no test for failure.
    auto layer = std::make_unique<Bitmap>(zth::sys::wideToUtf8(path), kTileSide, kTileSide);
    if (!loaded(*layer))
        layer = std::make_unique<Bitmap>(kTileSide, kTileSide);
    return layer;
}

// What `make` makes of the file's picture, kept by the picture cache under `name` while the file
// stays as it was; null when nothing could be made.
std::shared_ptr<const zth::gdiplus::SharedPixels> keptCopy(
    const std::string& path, const std::string& name,
    const std::function<std::shared_ptr<const zth::gdiplus::SharedPixels>()>& make) {
    // Wraps `make` in the form the picture cache takes: a null result becomes an error status with
    // no value, so a picture that could not be made is told apart from a kept one.
    const auto made = [&] {
        zth::gdiplus::PictureCache::Made kept;
        std::shared_ptr<const zth::gdiplus::SharedPixels> pixels = make();
        if (pixels == nullptr) {
            kept.status = zth::gdiplus::UnknownImageFormat;
            return kept;
        }
        // The byte count has to be read before the next line moves the pointer away and leaves
        // `pixels` null.
        kept.bytes = pixels->bytes();
        kept.value = std::move(pixels);
        return kept;
    };
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    // The cast is unchecked, so a name passed to keptCopy must not also be used for a value of
    // another type kept for the same file. The status is dropped; callers learn of a failure from
    // the null pointer.
    return std::static_pointer_cast<const zth::gdiplus::SharedPixels>(
        zth::gdiplus::PictureCache::instance().derived(path, name, made, status));
}

// A picture's pixels, row after row.
zth::gdiplus::PixelVector pixelsOf(const Bitmap& picture) {
    const int pictureWidth = static_cast<int>(picture.GetWidth());
    const int pictureHeight = static_cast<int>(picture.GetHeight());
    // The width is widened to size_t before the multiplication, so the count is not computed in
    // int. Pixel (3, 2) of a picture 10 wide lands at index 2 * 10 + 3 = 23.
    zth::gdiplus::PixelVector pixels(static_cast<std::size_t>(pictureWidth) * pictureHeight);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            Color pixel;
            picture.GetPixel(x, y, &pixel);
            pixels[static_cast<std::size_t>(y) * pictureWidth + x] = pixel.GetValue();
        }
    return pixels;
}

// The name a tinted copy is kept under in the picture cache.
std::string tintName(const char* what, ARGB colour, int width, int height) {
    // Everything that changes the pixels of a copy has to be part of the name, or one copy would
    // be handed out for another. Opaque blue at 100 x 50 gives "recoloured 4278190335 100x50".
    return std::string(what) + ' ' + std::to_string(colour) + ' ' + std::to_string(width) + 'x' +
           std::to_string(height);
}

// The file's picture recoloured at its foot in `colour`, at width x height: at the picture's own
// size the recoloured pixels themselves, otherwise scaled as the cache scales its copies. Kept by
// the picture cache, so a repaint in the same colour neither copies nor tints again.
std::shared_ptr<const zth::gdiplus::SharedPixels> recolouredCopy(const std::string& path, ARGB colour, int width,
                                                                 int height) {
    return keptCopy(path, tintName("recoloured", colour, width, height),
                    [&]() -> std::shared_ptr<const zth::gdiplus::SharedPixels> {
                        Bitmap picture(path);
                        if (!loaded(picture))
                            return nullptr;
                        // Tinting comes before scaling, so the rows and the pixel limit are
                        // counted in the picture's own pixels, whatever size is shown. Done after
                        // scaling, the recoloured strip would take up a different share of the
                        // picture at each size.
                        tint(picture, colour, TintMode::Recolour);
                        const int pictureWidth = static_cast<int>(picture.GetWidth());
                        const int pictureHeight = static_cast<int>(picture.GetHeight());
                        zth::gdiplus::PixelVector pixels = pixelsOf(picture);
                        if (pictureWidth == width && pictureHeight == height)
                            return std::make_shared<const zth::gdiplus::SharedPixels>(width, height, std::move(pixels));
                        return zth::gdiplus::ScalePixels(pixels.data(), pictureWidth, pictureHeight, width, height);
                    });
}

// An icon tile's underlay with a bar of `colour` across its foot, kept by the picture cache like
// the recoloured copies.
std::shared_ptr<const zth::gdiplus::SharedPixels> barredUnderlay(const std::wstring& path, ARGB colour) {
    // The path goes to tileLayer as it is and to the cache as UTF-8. The copy is made at the tile
    // size, so one entry per file and colour serves icons of different sizes on the canvas.
    return keptCopy(zth::sys::wideToUtf8(path), tintName("barred", colour, kTileSide, kTileSide), [&] {
        const std::unique_ptr<Bitmap> underlay = tileLayer(path);
        tint(*underlay, colour, TintMode::Bar);
        return std::make_shared<const zth::gdiplus::SharedPixels>(kTileSide, kTileSide, pixelsOf(*underlay));
    });
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// `_textRect` is declared first, which is what lets the other two rectangles copy the clamped
// result from it.
CDrawItem::CDrawItem(int left, int top, int right, int bottom, bool resizeLocked)
    : _textRect(CanvasRect(left, top, right, bottom)),
      _pictureRect(_textRect),
      _resizeLocked(resizeLocked),
      _bounds(_textRect) {}

void CDrawItem::invalidate() {
    if (_owner != nullptr)
        _owner->Invalidate();
}

// The bounds are stored before the layout, because layoutText both measures and places the text
// against them. alignName passes the current alignment back in, so a move keeps it.
void CDrawItem::setPos(int left, int top, int right, int bottom, int, int) {
    _bounds = CanvasRect(left, top, right, bottom);
    layoutText(alignName());
    invalidate();
}

bool CDrawItem::canMoveTo(int left, int top, int right, int bottom) const {
    // The present bounds pass without asking the canvas, so an item already standing where the
    // zone check would refuse it can still be put back there.
    if (!_areaChecked || (left == _bounds.left && top == _bounds.top && right == _bounds.right && bottom == _bounds.bottom))
        return true;
    int code = 0;
    return _owner != nullptr && _owner->checkZones({left, top, right, bottom}, code);
}

// Compares contents, not pointers. The text rectangle is left alone: it follows at the next setPos
// or setAlign, or at a paint that lays the text out again.
void CDrawItem::setText(const wchar_t* text) {
    if (text == nullptr || _text == text)
        return;
    _text = text;
    invalidate();
}

void CDrawItem::setTextColor(ARGB argb) {
    if (_textColor == argb)
        return;
    _textColor = argb;
    invalidate();
}

void CDrawItem::setTextRect(int left, int top, int right, int bottom) {
    const RECT rect = CanvasRect(left, top, right, bottom);
    if (_textRect == rect)
        return;
    _textRect = rect;
    invalidate();
}

// Set the text before the alignment: layoutText returns before it stores the alignment when the
// text is empty or the item is fixed, and the name given here is then forgotten.
void CDrawItem::setAlign(const std::string& name) {
    layoutText(name);
    invalidate();
}

// The new layout is put off until paintText finds the flag, so several changes before a paint cost
// one layout. Going from 14 to 16 and back to 14 still leaves the flag set.
void CDrawItem::setFontSize(int size) {
    if (size != _fontSize)
        _fontDirty = true;
    _fontSize = size;
    invalidate();
}

void CDrawItem::setFillColor(ARGB argb) {
    if (_fillColor == argb)
        return;
    _fillColor = argb;
    invalidate();
}

void CDrawItem::setBounds(int left, int top, int right, int bottom) { _bounds = CanvasRect(left, top, right, bottom); }

void CDrawItem::setPictureRect(int left, int top, int right, int bottom) {
    const RECT rect = CanvasRect(left, top, right, bottom);
    if (_pictureRect == rect)
        return;
    _pictureRect = rect;
    invalidate();
}

// The flag is stored before the canvas is told, so code run from setSelection already sees the
// item as selected. The canvas is told even when the item was selected before, while the item's
// own repaint request needs a change; deselecting does not tell the canvas.
void CDrawItem::setSelected(bool on) {
    const bool changed = _selected != on;
    _selected = on;
    if (on && _owner != nullptr)
        _owner->setSelection(this);
    if (changed)
        invalidate();
}

// Turns the stored number back into the name layoutText takes; the numbers here must match the
// ones it stores: 0 left, 1 center, 2 right.
const char* CDrawItem::alignName() const {
    switch (_alignment) {
    case 1:
        return "center";
    case 2:
        return "right";
    default:
        return "left";
    }
}

bool CDrawItem::ownerReshaping() const { return _owner != nullptr && _owner->isReshaping(); }

double CDrawItem::pixelScaleX() const { return _owner != nullptr ? _owner->pixelScaleX() : 1; }
double CDrawItem::pixelScaleY() const { return _owner != nullptr ? _owner->pixelScaleY() : 1; }

SIZE CDrawItem::largestCopy() const { return _owner != nullptr ? _owner->renderPixels() : SIZE{0, 0}; }

// Painting asks for this size first and hands it to the draw methods below, which choose the copy
// to draw from it. Without a canvas the cache's present time stands in for the canvas's check
// value.
zth::sys::PixelSize CDrawItem::pictureSize() {
    return _shownPicture.size(_picturePath, _owner != nullptr ? _owner->pictureCheck()
                                                              : zth::gdiplus::PictureCache::instance().now());
}

void CDrawItem::releaseHeldPictures() { _shownPicture.release(); }

void CDrawItem::drawPicturePart(Graphics& graphics, zth::sys::PixelSize picture, const zth::gdiplus::Rect& dest,
                                const zth::gdiplus::Rect& source, const zth::gdiplus::ImageAttributes* attributes) {
    _shownPicture.draw(graphics,
                       PartCopy(static_cast<int>(picture.width), static_cast<int>(picture.height), dest, source,
                                pixelScaleX(), pixelScaleY(), largestCopy()),
                       dest, attributes);
}

void CDrawItem::drawScaled(Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest) {
    _shownPicture.draw(graphics,
                       ScaledIntoCopy(static_cast<int>(picture.width), static_cast<int>(picture.height), width(dest),
                                      height(dest), pixelScaleX(), pixelScaleY(), largestCopy()),
                       toRect(dest));
}

// The parameters `width` and `height` are the size of the source part and hide the functions of
// those names in this body. The part starts at the picture's top left corner, so a smaller size
// crops the right side and the foot.
void CDrawItem::drawPart(Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest, int width, int height) {
    drawPicturePart(graphics, picture, toRect(dest), zth::gdiplus::Rect{0, 0, width, height});
}

// The text is measured against the whole bounds, position included, so a plain move also measures
// again. Whatever else comes to affect the text's size must join this comparison, or a stale box
// would be used.
void CDrawItem::measureText() {
    const unsigned measurer = ItemTextMeasurerGeneration();
    if (_measuredFor.valid && _measuredFor.text == _text && _measuredFor.fontFace == _fontFace &&
        _measuredFor.fontSize == _fontSize && _measuredFor.measurer == measurer &&
        _measuredFor.bounds == _bounds)
        return;
    const zth::gdiplus::RectF layout{static_cast<float>(_bounds.left), static_cast<float>(_bounds.top),
                                     static_cast<float>(width(_bounds)), static_cast<float>(height(_bounds))};
    const zth::gdiplus::RectF box = MeasureItemText(_text, MakeItemFont(_fontFace, _fontSize), layout);
    // Width and height are rounded up, so 50.2 becomes 51 and the box is not narrower than the
    // text. Clamping also turns a NaN from the measurer into 0.
    _measuredText = {ClampCanvasCoordinate(double{box.X}), ClampCanvasCoordinate(double{box.Y}),
                     ClampCanvasCoordinate(std::ceil(double{box.Width})), ClampCanvasCoordinate(std::ceil(double{box.Height}))};
    _measuredFor = {_text, _fontFace, _fontSize, _bounds, measurer, true};
}

// Works in two stages: an item with a picture first gets a caption place, then a known alignment
// name may replace it. The alignment is stored here and nowhere else.
void CDrawItem::layoutText(const std::string& name) {
    measureText();
    // An empty measurement leaves a mark that makes paintText lay the text out again at the next
    // paint of an item with a canvas.
    _needsLayout = _measuredText.width == 0 || _measuredText.height == 0;
    const int textWidth = _measuredText.width;
    const int textHeight = _measuredText.height;

    // A caption below the picture.
    if (!_picturePath.empty()) {
        if (_fixed) {
            if (_text.size() >= kCaptionLength)
                _textRect.left -= kLongCaptionShift;
            else
                _textRect.left += static_cast<int>((width(_textRect) - textWidth) * 0.5);
        } else {
            // Tiles 256 wide centre their caption as if they were 192 wide.
            const int tileWidth = width(_bounds) == 256 ? 192 : width(_bounds);
            // With bounds 256 wide and a text 100 wide, the caption starts (192 - 100) / 2 = 46
            // from the left edge instead of 78. A text wider than the tile gives a negative offset
            // and sticks out on both sides.
            _textRect.left = _bounds.left + static_cast<int>((tileWidth - textWidth) * 0.5);
            _textRect.top = _pictureRect.bottom;
            _textRect.right = _bounds.right;
            _textRect.bottom = _textRect.top + textHeight;
        }
    }

    // Past this point a known name overwrites the caption place worked out above. An empty text or
    // a fixed item stops here and keeps both that place and its stored alignment.
    if (_text.empty() || _fixed)
        return;
    // Half of the height left over goes above the text and half below: bounds 100 high and a text
    // 30 high give 35. For a text taller than the bounds it is negative and the rectangle reaches
    // past both edges, by 5 each for 30 in 20.
    const int v = (height(_bounds) - textHeight) / 2;
    if (name == "left") {
        _textRect = {_bounds.left + kLeftTextMargin, _bounds.top + v, _bounds.left + kLeftTextMargin + textWidth,
                     _bounds.bottom - v};
        _alignment = 0;
    } else if (name == "center") {
        const int h = (width(_bounds) - textWidth) / 2;
        _textRect = {_bounds.left + h, _bounds.top + v, _bounds.right - h, _bounds.bottom - v};
        _alignment = 1;
    } else if (name == "right") {
        // With the right edge at 300 and a text 80 wide, the rectangle runs from 208 to 288.
        _textRect = {_bounds.right - textWidth - kRightTextMargin, _bounds.top + v, _bounds.right - kRightTextMargin,
                     _bounds.bottom - v};
        _alignment = 2;
    }
}

void CDrawItem::paint(Graphics& graphics) { paintBody(graphics); }

void CDrawItem::paintBody(Graphics& graphics) {
    // A tinted item also goes without its background, whatever fill colour is set.
    if (_fillColor != 0 && !_tintEnabled && !_fixed) {
        const zth::gdiplus::SolidBrush fill{Color(_fillColor)};
        graphics.FillRectangle(&fill, toRect(_bounds));
    }
    paintPicture(graphics);
    paintText(graphics);
    if (_selected)
        paintSelectionFrame(graphics);
}

void CDrawItem::paintPicture(Graphics& graphics) {
    if (_layered)
        paintLayered(graphics);
    else
        paintSinglePicture(graphics);
}

// Chooses one way of drawing, and the order of the tests decides when several flags are set. In
// the normal style fitting comes before the charge-level group, and the group before noResize: an
// item with group 3 and noResize is still scaled into its picture rectangle.
void CDrawItem::paintSinglePicture(Graphics& graphics) {
    const zth::sys::PixelSize picture = pictureSize();
    const int pictureWidth = static_cast<int>(picture.width);
    const int pictureHeight = static_cast<int>(picture.height);
    if (pictureWidth < 1 || pictureHeight < 1)
        return;
    if (_normalStyle) {
        if (_fixed || fillBounds || _centerPicture || _keepPictureAspect)
            paintFitted(graphics, picture);
        else if (_groupIndex != -1)
            drawScaled(graphics, picture, _pictureRect);
        else if (noResize)
            drawPart(graphics, picture, _bounds, width(_bounds), height(_bounds));
        else
            drawScaled(graphics, picture, _bounds);
    } else if (fillBounds) {
        drawTintedInto(graphics, picture, _bounds);
    } else if (!_fixed) {
        // An icon that is not fixed takes just the corner of its picture rectangle; the size comes
        // from the picture. This path does not tint, even with the tint switched on.
        drawPart(graphics, picture,
                 {_pictureRect.left, _pictureRect.top, _pictureRect.left + pictureWidth, _pictureRect.top + pictureHeight},
                 pictureWidth, pictureHeight);
    } else {
        drawTintedInto(graphics, picture, _pictureRect);
    }
}

void CDrawItem::drawTintedInto(Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest) {
    if (!_tintEnabled) {
        drawScaled(graphics, picture, dest);
        return;
    }
    // Asks for the same copy size drawScaled would use, so a tinted picture is recoloured and kept
    // at that size rather than at its full size.
    const PictureCopyPart copy =
        ScaledIntoCopy(static_cast<int>(picture.width), static_cast<int>(picture.height), width(dest), height(dest),
                       pixelScaleX(), pixelScaleY(), largestCopy());
    if (copy.width < 1)
        return;
    // Recoloured at the size it shows, or at its own when shown larger than itself or the render.
    Bitmap tinted(recolouredCopy(zth::sys::wideToUtf8(ResolveModulePath(_picturePath)), _tintColor, copy.width,
                                 copy.height));
    // recolouredCopy gives null for a file it cannot read, so the bitmap is tested before it is
    // drawn; on failure the place stays empty.
    if (loaded(tinted))
        graphics.DrawImage(&tinted, toRect(dest));
}

void CDrawItem::paintFitted(Graphics& graphics, zth::sys::PixelSize picture) {
    const int pictureWidth = static_cast<int>(picture.width);
    const int pictureHeight = static_cast<int>(picture.height);
    const int boundsWidth = width(_bounds);
    const int boundsHeight = height(_bounds);
    // The picture's sides are divisors below, so they must not be zero.
    if (boundsWidth < 1 || boundsHeight < 1 || pictureWidth < 1 || pictureHeight < 1)
        return;
    const bool fitsInside = boundsWidth >= pictureWidth && boundsHeight >= pictureHeight;
    if (fitsInside && _centerPicture) {
        // A picture 60 wide in bounds 100 wide starts 20 from the left edge. It is drawn at its
        // own size, so no ratio is needed, and this choice wins over keeping the aspect ratio when
        // both are set.
        const LONG left = _bounds.left + static_cast<int>((boundsWidth - pictureWidth) * 0.5);
        const LONG top = _bounds.top + static_cast<int>((boundsHeight - pictureHeight) * 0.5);
        drawPart(graphics, picture, {left, top, left + pictureWidth, top + pictureHeight}, pictureWidth, pictureHeight);
        return;
    }
    const float rx = static_cast<float>(static_cast<double>(boundsWidth) / pictureWidth);
    const float ry = static_cast<float>(static_cast<double>(boundsHeight) / pictureHeight);
    int drawnWidth = 0;
    int drawnHeight = 0;
    if (fitsInside && _keepPictureAspect) {
        // A small picture grows to fit, keeping its aspect ratio.
        if (rx >= ry) {
            // The smaller ratio limits the growth. A 100 x 100 picture in 300 x 200 has ratios 3
            // and 2, so it is drawn 200 x 200; using 3 would make it 300 high.
            drawnHeight = boundsHeight;
            drawnWidth = static_cast<int>(pictureWidth * static_cast<double>(ry));
        } else {
            drawnWidth = boundsWidth;
            drawnHeight = static_cast<int>(pictureHeight * static_cast<double>(rx));
        }
    } else if (rx >= ry) {
        // A picture no larger than the bounds keeps its size; a larger one shrinks to fit.
        drawnHeight = static_cast<int>(ry) >= 1 ? pictureHeight : boundsHeight;
        // Here the height is the tighter side. A 400 x 400 picture in 200 x 100 has ratios 0.5 and
        // 0.25: the height becomes 100 and the width 400 * 0.25 = 100. With a ratio of 1 or more
        // both lines give the picture's own size.
        drawnWidth = ry > 1 ? pictureWidth : static_cast<int>(pictureWidth * static_cast<double>(ry));
    } else {
        drawnWidth = static_cast<int>(rx) >= 1 ? pictureWidth : boundsWidth;
        drawnHeight = rx > 1 ? pictureHeight : static_cast<int>(pictureHeight * static_cast<double>(rx));
    }
    const LONG left = _bounds.left + (boundsWidth - drawnWidth) / 2;
    const LONG top = _bounds.top + (boundsHeight - drawnHeight) / 2;
    drawScaled(graphics, picture, {left, top, left + drawnWidth, top + drawnHeight});
}

// Paints from the bottom up: underlay, masked picture, cover. All are tiles of the same size
// stretched into the picture rectangle, so their pixels line up before scaling.
void CDrawItem::paintLayered(Graphics& graphics) {
    const zth::gdiplus::Rect tile = toRect(_pictureRect);

    // The bar needs a tint on a fixed item, while the lowering of the underlay a few lines down
    // needs just the tint.
    const std::unique_ptr<Bitmap> underlay = _tintEnabled && _fixed
                                                 ? std::make_unique<Bitmap>(barredUnderlay(_layerPicture1, _tintColor))
                                                 : tileLayer(_layerPicture1);
    zth::gdiplus::Rect underlayRect = tile;
    if (_tintEnabled)
        underlayRect.Y += 3;
    graphics.DrawImage(underlay.get(), underlayRect);

    std::unique_ptr<Bitmap> picture = tileLayer(_picturePath);
    const std::unique_ptr<Bitmap> mask = tileLayer(_layerPicture2);
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < kTileSide; ++x) {
            Color masking;
            mask->GetPixel(x, y, &masking);
            // White or empty mask pixels cut the picture away; other values leave it whole, with
            // no partial transparency. A mask that cannot be read is an empty tile, so the whole
            // picture disappears and the underlay and cover remain.
            const ARGB value = masking.GetValue();
            if (value == kOpaqueWhite || value == kClearPixel || value == 0)
                picture->SetPixel(x, y, Color(kClearPixel));
        }
    graphics.DrawImage(picture.get(), tile);

    const std::unique_ptr<Bitmap> cover = tileLayer(_layerPicture3);
    graphics.DrawImage(cover.get(), tile);
}

void CDrawItem::paintText(Graphics& graphics) {
    if (_text.empty())
        return;
    // Shortens the stored text itself, so getText returns the short form after a paint. "Settings
    // page" becomes "Settings pa."; at 12 characters that is cut again at the next paint, with the
    // same result.
    if (_fixed && _text.size() > kCaptionLength)
        _text = _text.substr(0, kCaptionLength) + L".";
    measureText();
    // While the canvas is being reshaped the text is placed afresh at each paint, so it follows
    // the bounds.
    if (_owner != nullptr && (_needsLayout || ownerReshaping()))
        layoutText(alignName());
    if (_fontDirty) {
        layoutText(alignName());
        _fontDirty = false;
    }
    const zth::gdiplus::Font font = MakeItemFont(_fontFace, _fontSize);
    // The shadow goes down first, 5 to the right and 5 below, so that the text covers it where
    // they overlap.
    if (_shadowEnabled) {
        const zth::gdiplus::SolidBrush shadow{Color(_shadowColor)};
        graphics.DrawString(_text, &font,
                            {static_cast<float>(_textRect.left + kShadowOffset),
                             static_cast<float>(_textRect.top + kShadowOffset)},
                            &shadow);
    }
    const zth::gdiplus::SolidBrush brush{Color(_textColor)};
    // The text is drawn from a point: just the left and top of the text rectangle matter here, and
    // its right and bottom neither wrap nor clip the text.
    graphics.DrawString(_text, &font, {static_cast<float>(_textRect.left), static_cast<float>(_textRect.top)}, &brush);
}

// The frames and handles reach past the bounds, so a selected item covers more of the canvas than
// its bounds say. For bounds from 100 to 200 the inner frame runs from 100 to 195 and the outer
// one from 97 to 203, before the width of the pens.
void CDrawItem::paintSelectionFrame(Graphics& graphics) {
    const zth::gdiplus::Pen inner(Color(_frameColor2), 3);
    graphics.DrawRectangle(&inner, _bounds.left, _bounds.top, width(_bounds) - 5, height(_bounds) - 5);
    const zth::gdiplus::Pen outer(Color(_frameColor1), 3);
    graphics.DrawRectangle(&outer, _bounds.left - 3, _bounds.top - 3, width(_bounds) + 6, height(_bounds) + 6);
    const zth::gdiplus::Pen handleOutline(Color(_frameColor1), 5);
    const zth::gdiplus::SolidBrush handleFill{Color(_frameColor1)};
    constexpr int kHandle = 20;
    const POINT corners[] = {{_bounds.left, _bounds.top},
                             {_bounds.right, _bounds.top},
                             {_bounds.left, _bounds.bottom},
                             {_bounds.right, _bounds.bottom}};
    for (const POINT& corner : corners) {
        // Moves back by half the handle to centre it on the corner: a corner at 100 gives a circle
        // from 90 to 110, and the outline's pen adds about 2.5 more.
        const int x = corner.x - kHandle / 2;
        const int y = corner.y - kHandle / 2;
        graphics.DrawEllipse(&handleOutline, x, y, kHandle, kHandle);
        graphics.FillEllipse(&handleFill, x, y, kHandle, kHandle);
    }
}

const std::wstring& CDrawItem::layerPicture(int layer) const {
    // The method returns a reference, so the empty string for other layers has to outlive the
    // call; a local one would leave the caller with a dangling reference.
    static const std::wstring none;
    return layer == 1 ? _layerPicture1 : layer == 2 ? _layerPicture2 : layer == 3 ? _layerPicture3 : none;
}
