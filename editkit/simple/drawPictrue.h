// The sample-screen picture of the simple pages: draws a DrawPictureInfo (background, recoloured
// items, filled areas, the theme's pictures in their slots and dashed red frames around the
// selected parts) once into an off-screen canvas of the sample's size, which it shows shrunk into
// the control with the halftone stretch.
#pragma once

#include <cairo.h>

#include <string>

#include "editkit/simple/imagePointTable.h"
#include "editkit/simple/simplePageRecords.h"
#include "platform/duilib/buttonUI.h"
#include "ui/duiNames.h"

namespace zth::gdiplus {
class Graphics;
}

class CDrawPictrue : public CButtonUI {
public:
    // The canvas size: 1080 x 2160 for the sample screens.
    CDrawPictrue(int canvasWidth, int canvasHeight);
    ~CDrawPictrue() override;
    CDrawPictrue(const CDrawPictrue&) = delete;
    CDrawPictrue& operator=(const CDrawPictrue&) = delete;

    // Draws the canvas (anew unless the drawn flag is set) stretched into the control's
    // rectangle, then the control's own parts (its border). The stretched canvas is kept: while
    // neither the canvas nor the control's size changes, a paint only copies it.
    void DoPaint(HDC hDC, const RECT& rcPaint) override;

    // What the picture draws; the owner fills it and then clears the drawn flag.
    DrawPictureInfo& info() { return _info; }
    // The point table for recolouring; null (no recolouring) until the owner sets it.
    ImagePointTable*& pointTableSlot() { return _pointTable; }
    // Set while the canvas is valid; cleared, the next paint draws it anew.
    bool& drawnFlag() { return _drawn; }
    // The canvas of the last drawing, null before the first.
    HBITMAP canvasBitmap() const { return _canvasBitmap; }
    bool& selectedFlag() { return _selected; }

    // The first item showing the resource that is not hidden from lookup; null for none.
    SimpleItem* findItemByName(const std::string& resourceName);
    // The first hot-spot showing the resource; null for none.
    SimplePreviewHotspot* findPoint(const std::string& resourceName);

private:
    void releaseCanvas();
    void releaseShown();
    void drawCanvas(HDC hDC);
    // Puts the canvas, stretched to the control at the display's scale, on the device context.
    void showCanvas(HDC hDC, int width, int height);
    void drawItem(zth::gdiplus::Graphics& graphics, const SimpleItem& item);
    void drawColouredItem(zth::gdiplus::Graphics& graphics, const SimpleItem& item);
    void drawHotspot(zth::gdiplus::Graphics& graphics, SimplePreviewHotspot& hotspot);
    void drawFrames(zth::gdiplus::Graphics& graphics);

    int _canvasWidth;
    int _canvasHeight;
    HDC _canvasDC = nullptr;
    HBITMAP _canvasBitmap = nullptr;
    // The canvas as last stretched to the control, in device pixels.
    cairo_surface_t* _shown = nullptr;
    DrawPictureInfo _info;
    ImagePointTable* _pointTable = nullptr;
    bool _drawn = false;
    bool _selected = false;
};
