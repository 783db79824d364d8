// A drawable item of the phone-screen preview canvas: a picture, a text, an icon tile with its
// caption. It holds its geometry in design pixels of the phone screen, lays out its text and
// paints itself into the canvas's off-screen picture. The canvas (or a container) that it is
// attached to owns it.
#pragma once

#include <string>
#include <utility>

#include "editkit/canvas/shownPicture.h"
#include "platform/gdiplus/color.h"
#include "ui/duiNames.h"

namespace zth::gdiplus {
class Font;
class Graphics;
class ImageAttributes;
}  // namespace zth::gdiplus

class CDrawPreview;

class CDrawItem {
public:
    // Values of `kind`: the canvas finds pendants by theirs.
    static constexpr int kKindItem = 0;
    static constexpr int kKindPendant = 1;
    static constexpr int kKindContainer = 2;
    // A `zOrder` that puts the item on top of the others.
    static constexpr int kTopZOrder = 100;

    // `bounds`, `pictureRect` and `textRect` all start as the rectangle. Every rectangle an item
    // takes is clamped into the canvas's range (canvasGeometry.h).
    CDrawItem(int left, int top, int right, int bottom, bool resizeLocked = false);
    virtual ~CDrawItem() = default;
    CDrawItem(const CDrawItem&) = delete;
    CDrawItem& operator=(const CDrawItem&) = delete;

    // Asks the owner canvas to repaint; nothing without an owner.
    virtual void invalidate();
    // New bounds, text laid out again, repaint; dx and dy are for containers.
    virtual void setPos(int left, int top, int right, int bottom, int dx, int dy);
    virtual void paint(zth::gdiplus::Graphics& graphics);
    // Background, picture, text and selection frame, in that order: the item's own painting,
    // which a container also uses for its children whatever their kind.
    void paintBody(zth::gdiplus::Graphics& graphics);
    // Lets go of the copies of its pictures that the item holds for its paints (after a render at
    // another size than the one shown, a capture's).
    virtual void releaseHeldPictures();

    void setImagePath(const std::wstring& path) { _picturePath = path; }
    void setImagePathByValue(std::wstring path) { _picturePath = std::move(path); }
    std::wstring getImagePath() const { return _picturePath; }
    void setLayerPicture1(const std::wstring& path) { _layerPicture1 = path; }
    void setLayerPicture2(const std::wstring& path) { _layerPicture2 = path; }
    void setLayerPicture3(const std::wstring& path) { _layerPicture3 = path; }
    // The picture of layer 1, 2 or 3; empty for any other layer.
    const std::wstring& layerPicture(int layer) const;
    void setLayeredPicture(bool on) { _layered = on; }

    // A null text leaves the text as it was.
    void setText(const wchar_t* text);
    const std::wstring& getText() const { return _text; }
    void setTextColor(zth::gdiplus::ARGB argb);
    void setTextColorSilently(zth::gdiplus::ARGB argb) { _textColor = argb; }
    void setTextRect(int left, int top, int right, int bottom);
    RECT getTextRect() const { return _textRect; }
    // Lays the text out "left", "center" or "right" in the bounds; another name keeps the caption
    // placement only.
    void setAlign(const std::string& name);
    // Marks the font for a new layout when the size changes.
    void setFontSize(int size);
    // 0 the CJK face, 1 the Latin one.
    void setFontFace(int face) { _fontFace = face; }
    int getFontSize() const { return _fontSize; }
    int getFontFace() const { return _fontFace; }
    zth::gdiplus::ARGB getTextColor() const { return _textColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    bool isTintEnabled() const { return _tintEnabled; }
    zth::gdiplus::ARGB getTintColor() const { return _tintColor; }
    void setShadowEnabled(bool on) { _shadowEnabled = on; }
    void setShadowColor(zth::gdiplus::ARGB argb) { _shadowColor = argb; }
    zth::gdiplus::ARGB getShadowColor() const { return _shadowColor; }
    // 0 draws no background.
    void setFillColor(zth::gdiplus::ARGB argb);
    zth::gdiplus::ARGB getFillColor() const { return _fillColor; }
    // The outer selection frame and handles.
    zth::gdiplus::ARGB getFrameColor() const { return _frameColor1; }
    void setTintEnabled(bool on) { _tintEnabled = on; }
    void setTintColor(zth::gdiplus::ARGB argb) { _tintColor = argb; }
    void setPictureRect(int left, int top, int right, int bottom);
    RECT getPictureRect() const { return _pictureRect; }
    // The bounds only: no layout, no repaint.
    void setBounds(int left, int top, int right, int bottom);
    RECT getBounds() const { return _bounds; }
    // Selecting an owned item makes it its canvas's selection.
    void setSelected(bool on);
    bool isSelected() const { return _selected; }
    // A fixed item cannot be selected; its text is an icon caption and it draws no background.
    void setFixed(bool on) { _fixed = on; }
    bool isFixed() const { return _fixed; }
    void setAreaChecked(bool on) { _areaChecked = on; }
    bool isAreaChecked() const { return _areaChecked; }
    void setZoneChecked(bool on) { _zoneChecked = on; }
    bool isZoneChecked() const { return _zoneChecked; }
    void setVerticalOnly(bool on) { _verticalOnly = on; }
    bool isVerticalOnly() const { return _verticalOnly; }
    void setLocked() { _locked = true; }
    bool isLocked() const { return _locked; }
    // The charge-level picture group the item is bound to; -1 for none.
    void setGroupIndex(int index) { _groupIndex = index; }
    int getGroupIndex() const { return _groupIndex; }
    void setZOrder(int zOrder) { _zOrder = zOrder; }
    int getZOrder() const { return _zOrder; }
    void setOwner(CDrawPreview* canvas) { _owner = canvas; }
    // Where the item's last paint into its canvas's shown picture reached, in that picture's
    // pixels; kept by the canvas to repaint part of its picture.
    void setDrawnExtent(const RECT& extent) { _drawnExtent = extent; }
    const RECT& drawnExtent() const { return _drawnExtent; }
    CDrawPreview* getOwner() const { return _owner; }
    int getKind() const { return _kind; }
    bool isResizeLocked() const { return _resizeLocked; }
    // Whether the item may take the rectangle: always for an item that is not area-checked or
    // for its own bounds; otherwise as its canvas's zone check says (never without a canvas).
    bool canMoveTo(int left, int top, int right, int bottom) const;
    // A picture smaller than the bounds: drawn at its own size, centred / scaled up keeping its
    // aspect ratio.
    void setCenterPicture(bool on) { _centerPicture = on; }
    void setKeepPictureAspect(bool on) { _keepPictureAspect = on; }
    // False selects the icon style of picture drawing.
    void setAltStyle(bool normalStyle) { _normalStyle = normalStyle; }
    void setUserFlag(bool on) { _userFlag = on; }
    bool getUserFlag() const { return _userFlag; }

    // Set by the pages right after construction.
    // The picture is stretched over the bounds (icon style) rather than fitted into them.
    bool fillBounds = false;
    // A number of the lock-screen pages; the canvas never reads it.
    int pageValue = 15;
    // After a drag the bounds must lie inside the screen.
    bool screenChecked = false;
    // Painted after every other item.
    bool alwaysOnTop = false;
    // A flag of some lock-screen pages; the canvas never reads it.
    bool pageFlag = false;
    // Never resized by mouse; the picture is drawn unscaled, cropped to the bounds.
    bool noResize = false;
    // Selecting it sends the video selection notification.
    bool videoItem = false;
    // Left alone when the canvas switches the tint of its items.
    bool tintExempt = false;
    // The lock-screen element the item shows; orders painting. -1: none.
    int elementId = -1;
    // What the item is to the lock-screen pages that mark it; the canvas never reads it.
    // TintOverlay is the amazing page's tint over the whole screen; a frame pendant moves but keeps
    // its size.
    enum class PageMark { None, Overlay, Background, Clock, Text, UnlockerPendant, UnlockerFramePendant, TintOverlay };
    PageMark pageMark = PageMark::None;

protected:
    void setKind(int kind) { _kind = kind; }
    // The frame and corner handles of a selected item, over what it painted.
    void paintSelectionFrame(zth::gdiplus::Graphics& graphics);
    // The text's box in the bounds with the item's font, into `measuredText`; measured again only
    // when the text, the font, the bounds or the measurer changed since the last time.
    void measureText();
    // Measures the text and places `textRect` as a caption below the picture and by the
    // alignment name.
    void layoutText(const std::string& alignName);
    // Device pixels per design pixel of the owner's render; 1 without an owner.
    double pixelScaleX() const;
    double pixelScaleY() const;
    // The largest copy of a picture kept for the render being made: the render's device size; no
    // bound (0 x 0) without an owner.
    SIZE largestCopy() const;
    const std::wstring& imagePath() const { return _picturePath; }
    // The size of the item's picture (its header's); 0 x 0 for none.
    zth::sys::PixelSize pictureSize();
    // The source part of the item's picture (pixels of the picture, of the size pictureSize gave)
    // drawn into dest, from the held copy at the size it shows (DrawImageFilePart's choice).
    void drawPicturePart(zth::gdiplus::Graphics& graphics, zth::sys::PixelSize picture, const zth::gdiplus::Rect& dest,
                         const zth::gdiplus::Rect& source, const zth::gdiplus::ImageAttributes* attributes = nullptr);

private:
    void paintPicture(zth::gdiplus::Graphics& graphics);
    void paintSinglePicture(zth::gdiplus::Graphics& graphics);
    // The picture scaled into the rectangle, recoloured at its foot when the tint is on; the
    // recoloured copy at the size it shows is kept by the picture cache.
    void drawTintedInto(zth::gdiplus::Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest);
    void paintLayered(zth::gdiplus::Graphics& graphics);
    // The picture fitted into the bounds by `centerPicture` and `keepPictureAspect`.
    void paintFitted(zth::gdiplus::Graphics& graphics, zth::sys::PixelSize picture);
    // The picture scaled into the rectangle, from the held copy at the size it shows when
    // ScaledIntoCopy allows one, otherwise from the picture itself.
    void drawScaled(zth::gdiplus::Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest);
    // The part of the picture (its own pixels) drawn into the rectangle, at the size it shows.
    void drawPart(zth::gdiplus::Graphics& graphics, zth::sys::PixelSize picture, const RECT& dest, int width,
                  int height);
    void paintText(zth::gdiplus::Graphics& graphics);
    // Whether the owner asks for a new layout at this paint (a resize or move being dragged).
    bool ownerReshaping() const;
    const char* alignName() const;

    RECT _textRect;
    bool _userFlag = false;
    int _groupIndex = -1;
    RECT _pictureRect;
    bool _areaChecked = false;
    bool _fixed = false;
    bool _zoneChecked = false;
    bool _layered = false;
    std::wstring _layerPicture1;
    std::wstring _layerPicture2;
    std::wstring _layerPicture3;
    std::wstring _text;
    zth::gdiplus::ARGB _textColor = 0xFF000000;
    zth::gdiplus::ARGB _shadowColor = 0x80000000;
    zth::gdiplus::ARGB _tintColor = 0x80000000;
    struct TextBox {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    TextBox _measuredText;
    // What `_measuredText` was measured for.
    struct MeasuredFor {
        std::wstring text;
        int fontFace = 0;
        int fontSize = 0;
        RECT bounds{};
        unsigned measurer = 0;
        bool valid = false;
    };
    MeasuredFor _measuredFor;
    bool _fontDirty = false;
    int _fontSize = 14;
    int _alignment = 0;
    int _fontFace = 0;
    bool _shadowEnabled = false;
    int _zOrder = 0;
    bool _resizeLocked;
    bool _tintEnabled = false;
    bool _normalStyle = true;
    bool _needsLayout = false;
    bool _verticalOnly = false;
    bool _locked = false;
    bool _centerPicture = false;
    bool _keepPictureAspect = false;
    std::wstring _picturePath;
    RECT _bounds;
    zth::gdiplus::ARGB _frameColor1 = 0xFFFF0000;
    zth::gdiplus::ARGB _frameColor2 = 0xFF000000;
    zth::gdiplus::ARGB _fillColor = 0;
    bool _selected = false;
    CDrawPreview* _owner = nullptr;
    int _kind = kKindItem;
    ShownPicture _shownPicture;
    RECT _drawnExtent{0, 0, 0, 0};
};
