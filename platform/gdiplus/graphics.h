// Drawing onto a picture or onto a cairo context (a window's or an offscreen surface): pictures
// scaled from a source part into a target rectangle, through a colour matrix, under a world
// transform; filled and outlined shapes; text laid out with pango.
//
// Coordinates are pixels with y downwards. Outlines are centred on their path, and a pen of n
// pixels on an integer coordinate covers whole pixel columns or rows there, without smoothing;
// fills cover the pixels whose centres lie inside. Pictures and text are smoothed.
#pragma once

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/color.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/geometry.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/imageAttributes.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/status.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace zth::gdiplus {

class SharedPixels;

enum InterpolationMode {
    // Bilinear between the nearest source pixels.
    InterpolationModeDefault = 0,
    // Bilinear, averaging the source pixels a target pixel covers when shrinking.
    InterpolationModeHighQualityBilinear = 6,
};

// Where a new transform goes: Prepend applies it before the current one (to the coordinates as
// the caller gives them), Append after it.
enum MatrixOrder {
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

class Graphics {
public:
    // Draws into the picture's active frame. InvalidParameter for a null or unloaded picture.
    explicit Graphics(Image* image);
    // Draws on the context; its state (transform, source, clip) is saved here and restored when
    // the Graphics ends.
    explicit Graphics(cairo_t* context);
    // Draws on the surface (a window's or an offscreen one) through a context of its own.
    explicit Graphics(cairo_surface_t* surface);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The status with which the Graphics was made; every call returns its own.
    Status GetLastStatus() const { return _status; }

    void SetInterpolationMode(InterpolationMode mode) { _interpolation = mode; }
    InterpolationMode GetInterpolationMode() const { return _interpolation; }

    // Angles in degrees, clockwise on the screen. A transform that cannot be inverted (a scale
    // by 0) or a value that is not finite is refused with InvalidParameter and changes nothing.
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);
    // Back to the transform the Graphics started with.
    Status ResetTransform();
    // A whole transform at once (as a cairo matrix from the coordinates given to those before).
    Status MultiplyTransform(const cairo_matrix_t& matrix, MatrixOrder order = MatrixOrderPrepend);

    // While on, the box of target pixels that the shapes, pictures and text drawn reach (more
    // than they cover, never less) is kept, for a caller that repaints part of its drawing; the
    // pixels are those of the context's device space (cairo_user_to_device), before a surface's
    // device scale. TakeDrawn hands it over and starts an empty one.
    void TrackDrawn(bool on) { _tracking = on; }
    Rect TakeDrawn();

    // Replaces every pixel, alpha included, with the colour.
    Status Clear(const Color& color);
    Status FillRectangle(const Brush* brush, int x, int y, int width, int height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillEllipse(const Brush* brush, int x, int y, int width, int height);
    Status DrawRectangle(const Pen* pen, int x, int y, int width, int height);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawEllipse(const Pen* pen, int x, int y, int width, int height);

    // The picture at its own size with its top-left corner at (x, y).
    Status DrawImage(Image* image, int x, int y);
    // The whole picture scaled into the rectangle.
    Status DrawImage(Image* image, int x, int y, int width, int height);
    Status DrawImage(Image* image, const Rect& dest);
    // The source part (pixels of the picture) scaled into dest and blended over what is there,
    // its colours first passed through the attributes' colour matrix when one is set. The part
    // of the source outside the picture draws nothing; edge pixels are not faded at the borders.
    Status DrawImage(Image* image, const Rect& dest, int srcX, int srcY, int srcWidth, int srcHeight,
                     const ImageAttributes* attributes = nullptr);
    // The same for a picture cache's pixels, drawn from the surface of them that the caller holds
    // (SharedPixels::surfaceForThisThread): a picture drawn on every paint makes no Image for it.
    // With `replace` the part replaces the pixels it covers (alpha included) instead of being
    // blended over them.
    Status DrawPixels(const SharedPixels& pixels, cairo_surface_t* surface, const Rect& dest, const Rect& source,
                      const ImageAttributes* attributes = nullptr, bool replace = false);

    // The halftone stretch: the source part copied into dest, replacing the pixels there (alpha
    // included) rather than blending, each target pixel the average of the source pixels it
    // covers. The surface form takes an image surface such as an offscreen drawing.
    Status StretchHalftone(Image* image, const Rect& dest, const Rect& source);
    Status StretchHalftone(cairo_surface_t* surface, const Rect& dest, const Rect& source);

    // The largest em, in pixels of the target, that text is drawn and measured at (under a world
    // transform that enlarges, that divided by its stretch); a larger font is taken at this size.
    // Far past any screen, and with room to spare under the 65535 pixels up to which a face can
    // be scaled at all (a face's own slant or emboldening included).
    static constexpr double kLargestTextEm = 32768;

    // One line of text (line breaks start new lines) with its layout box's top-left at origin.
    Status DrawString(const std::wstring& text, const Font* font, const PointF& origin, const Brush* brush);
    // The box of the text's laid-out lines when drawn in layoutRect: lines wrap at its width
    // (when above 0) and start at its top-left; the height is not limited. Empty text measures
    // (layoutRect.X, layoutRect.Y, 0, 0).
    Status MeasureString(const std::wstring& text, const Font* font, const RectF& layoutRect, RectF* bounds);

    // A colour matrix that scales the colours by `colour` and alpha by `alpha` (a fade).
    struct Fade {
        float colour;
        float alpha;
    };

private:
    enum class Blend { Over, Copy };

    // The context, ready to draw into the target; null when the Graphics could not be made.
    cairo_t* begin();
    Status finish();
    Status transform(const cairo_matrix_t& change, MatrixOrder order);
    Status fill(const Brush* brush, double x, double y, double width, double height, bool ellipse);
    Status stroke(const Pen* pen, double x, double y, double width, double height, bool ellipse);
    // The source part of a picture of width x height through the colour matrix (none: unchanged);
    // `straight`, its pixels not premultiplied, is read for a matrix that is no fade only.
    Status drawRecoloured(cairo_surface_t* surface, const std::uint32_t* straight, int width, int height,
                          const Rect& dest, const Rect& source, const ColorMatrix* matrix, Blend blend);
    Status drawPicture(cairo_surface_t* surface, int surfaceWidth, int surfaceHeight, const Rect& dest,
                       const Rect& source, Blend blend, cairo_filter_t filter, const Fade* fade = nullptr);

    // The box of user-space corners (x1, y1)-(x2, y2) in device pixels, added to the drawn box.
    void noteDrawn(cairo_t* context, double x1, double y1, double x2, double y2);
    // The same for a box already in device pixels.
    void noteDrawnDevice(double left, double top, double right, double bottom);

    Image* _target = nullptr;
    cairo_t* _context = nullptr;
    bool _tracking = false;
    // The drawn box; empty while right <= left.
    double _drawnLeft = 0;
    double _drawnTop = 0;
    double _drawnRight = 0;
    double _drawnBottom = 0;
    cairo_matrix_t _initialTransform{};
    InterpolationMode _interpolation = InterpolationModeDefault;
    Status _status = Ok;
};

}  // namespace zth::gdiplus
