// The sample-screen picture of the simple pages: draws a DrawPictureInfo (background, recoloured
// items, filled areas, the theme's pictures in their slots and dashed red frames around the
// selected parts) at the size the control shows, from copies of the pictures scaled to that size.
// The canvas of the sample's own size is drawn only when asked for (the theme's preview picture).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "editkit/simple/imagePointTable.h"
#include "editkit/simple/simplePageRecords.h"
#include "platform/duilib/buttonUI.h"
#include "ui/duiNames.h"

namespace zth::gdiplus {
class Bitmap;
class Graphics;
}

class CDrawPictrue : public CButtonUI {
public:
    // The canvas size: 1080 x 2160 for the sample screens.
    CDrawPictrue(int canvasWidth, int canvasHeight);
    ~CDrawPictrue() override;
    CDrawPictrue(const CDrawPictrue&) = delete;
    CDrawPictrue& operator=(const CDrawPictrue&) = delete;

    // Draws the picture (anew unless the drawn flag is set) at the control's size and the
    // display's scale, then the control's own parts (its border). The drawing is kept: while
    // neither the picture nor the control's size changes, a paint only copies it.
    void DoPaint(HDC hDC, const RECT& rcPaint) override;

    // What the picture draws; the owner fills it and then clears the drawn flag.
    DrawPictureInfo& info() { return _info; }
    // The point table for recolouring; null (no recolouring) until the owner sets it.
    ImagePointTable*& pointTableSlot() { return _pointTable; }
    // Set while the canvas is valid; cleared, the next paint draws it anew.
    bool& drawnFlag() { return _drawn; }
    // The picture drawn at the canvas size, drawn now unless it is current; kept until the
    // picture is drawn anew.
    HBITMAP canvasBitmap();
    bool& selectedFlag() { return _selected; }

    // How many drawings the sample screens made for their controls since the program started; a
    // drawing kept from an earlier control is not counted.
    static std::uint64_t drawingCount();

    // The first item showing the resource that is not hidden from lookup; null for none.
    SimpleItem* findItemByName(const std::string& resourceName);
    // The first hot-spot showing the resource; null for none.
    SimplePreviewHotspot* findPoint(const std::string& resourceName);

private:
    void releaseCanvas();
    void releaseShown();
    // A new drawing of the info: the kept ones are dropped and the hot-spots take their places.
    void startDrawing();
    // Draws the info into the surface, whose user space is `scaleX` x `scaleY` design pixels per
    // unit, with pictures scaled by `pixelScaleX` x `pixelScaleY` device pixels per design pixel.
    void draw(cairo_surface_t* surface, double scaleX, double scaleY, double pixelScaleX, double pixelScaleY);
    // Puts the picture, drawn at the control's size and the display's scale, on the device context.
    void showCanvas(HDC hDC, int width, int height);
    // The picture file at the device size of a design rectangle of width x height; a source-form
    // 9-patch stretched there by its marks.
    zth::gdiplus::Bitmap pictureAt(const std::wstring& path, int width, int height) const;
    void drawItem(zth::gdiplus::Graphics& graphics, const SimpleItem& item);
    void drawColouredItem(zth::gdiplus::Graphics& graphics, const SimpleItem& item);
    // A zero width or height takes the picture's own; a fitted picture keeps its proportions
    // and its rectangle replaces the hot-spot's.
    static void placeHotspot(SimplePreviewHotspot& hotspot);
    void drawHotspot(zth::gdiplus::Graphics& graphics, const SimplePreviewHotspot& hotspot);
    void drawFrames(zth::gdiplus::Graphics& graphics);

    int _canvasWidth;
    int _canvasHeight;
    HDC _canvasDC = nullptr;
    HBITMAP _canvasBitmap = nullptr;
    // The picture as last drawn for the control, in device pixels; shared with the controls that
    // draw the same (keptSampleDrawing.h), and never drawn on once shown.
    std::shared_ptr<cairo_surface_t> _shown;
    // Device pixels per design pixel of the drawing being made.
    double _pixelScaleX = 1;
    double _pixelScaleY = 1;
    DrawPictureInfo _info;
    ImagePointTable* _pointTable = nullptr;
    bool _drawn = false;
    bool _selected = false;
    // The shown drawing went without a picture on its way (paintPictures.h), and how many
    // pictures had arrived as it was begun.
    bool _picturesMissed = false;
    std::uint64_t _arrivalsSeen = 0;
};
