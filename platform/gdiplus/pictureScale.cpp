// Area averaging of our own where a picture shrinks to half or less (cairo's filter for that costs
// more than decoding a small picture); cairo's bilinear filter elsewhere.
#include "platform/gdiplus/pictureScale.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gdiplus/areaShrinker.h"
#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus {

namespace {

// The pixels being scaled.
struct Source {
    // Borrowed, not owned: width x height values with no gap between the rows, which must stay
    // alive during the scaling.
    const std::uint32_t* straight;
    int width;
    int height;
};

std::shared_ptr<const SharedPixels> areaAverage(const Source& source, int width, int height) {
    AreaShrinker shrinker(source.width, source.height, width, height);
    // The rows go in from top to bottom, each once. The cast comes before the multiplication so
    // that the offset of a large picture is not computed in int.
    for (int y = 0; y < source.height; ++y)
        shrinker.addRow(source.straight + static_cast<std::size_t>(y) * source.width);
    return shrinker.finish();
}

// Stretches by drawing one cairo surface onto another. Both surfaces only borrow their pixels, so
// the vectors must stay in place until cairo is done with them. The result is null when either
// surface cannot be made.
std::shared_ptr<const SharedPixels> bilinear(const Source& source, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(source.width) * source.height;
    const bool opaque =
        std::all_of(source.straight, source.straight + count, [](std::uint32_t p) { return p >> 24 == 0xFF; });
    // Cairo reads premultiplied pixels; for an opaque picture those are the straight ones.
    PixelVector premultiplied;
    // An opaque source needs neither this second buffer nor the conversion back at the end.
    if (!opaque) {
        premultiplied.resize(count);
        std::transform(source.straight, source.straight + count, premultiplied.begin(), Premultiply);
    }
    // Cairo draws straight into the result: rows of width x 4 bytes are what it asks of ARGB32.
    // Unset, as the padded source covers every pixel.
    PixelVector pixels(static_cast<std::size_t>(width) * height);
    // The const_cast is there because cairo takes a writable pointer; this surface serves only as
    // a source and is not drawn into.
    cairo_surface_t* from = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(opaque ? source.straight : premultiplied.data())),
        CAIRO_FORMAT_ARGB32, source.width, source.height, source.width * 4);
    cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4);
    std::shared_ptr<const SharedPixels> result;
    if (cairo_surface_status(from) == CAIRO_STATUS_SUCCESS && cairo_surface_status(to) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(to);
        // Set before the source, because cairo fixes a pattern to the user space in force when it
        // is set. A picture 100 wide drawn at 150 gets a factor of 1.5 across.
        cairo_scale(cr, static_cast<double>(width) / source.width, static_cast<double>(height) / source.height);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        // Samples past the border repeat the edge pixel. Without this the edges would blend with
        // transparent black, and an opaque picture would no longer be opaque there.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Replaces the target pixels rather than blending over them, as their values before the
        // paint mean nothing.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Completes the drawing and ends cairo's use of the buffer before its pixels are converted
        // and moved into the result.
        cairo_surface_finish(to);
        // An opaque picture stays opaque, and its premultiplied pixels are its straight ones.
        if (!opaque)
            std::transform(pixels.begin(), pixels.end(), pixels.begin(), Unpremultiply);
        result = std::make_shared<const SharedPixels>(width, height, std::move(pixels));
    }
    // Reached on failure too: cairo returns an error surface rather than null, and that may be
    // destroyed like any other.
    cairo_surface_destroy(to);
    cairo_surface_destroy(from);
    return result;
}

std::shared_ptr<const SharedPixels> shrinkOpaqueSurface(cairo_surface_t* surface, int width, int height) {
    const int sourceWidth = cairo_image_surface_get_width(surface);
    const int sourceHeight = cairo_image_surface_get_height(surface);
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    // The stride must be exactly four bytes a pixel because Source has no room for gaps between
    // rows. The last test wants at least one side halved: 100 x 100 to 50 x 80 passes, to 60 x 60
    // does not.
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || scaleX != 1 || scaleY != 1 ||
        cairo_image_surface_get_stride(surface) != sourceWidth * 4 || width <= 0 || height <= 0 ||
        width > sourceWidth || height > sourceHeight || (width * 2 > sourceWidth && height * 2 > sourceHeight))
        return nullptr;
    // Drawing that cairo still holds back must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Opaque premultiplied pixels are their straight ones.
    if (pixels == nullptr || !std::all_of(pixels, pixels + static_cast<std::size_t>(sourceWidth) * sourceHeight,
                                          [](std::uint32_t p) { return p >> 24 == 0xFF; }))
        return nullptr;
    return areaAverage(Source{pixels, sourceWidth, sourceHeight}, width, height);
}

// Maps two opposite corners to device space and takes the difference. With a scale of 2, the
// rectangle at (10, 5) of 50 x 20 has corners (20, 10) and (120, 50), giving 100 x 40. Rotated,
// sheared, mirrored or empty rectangles and fractional corners give {0, 0}.
std::pair<int, int> devicePixelsOf(cairo_t* context, double x, double y, double width, double height) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    double x0 = x, y0 = y, x1 = x + width, y1 = y + height;
    cairo_user_to_device(context, &x0, &y0);
    cairo_user_to_device(context, &x1, &y1);
    // The tolerance lets through corners that are whole but for the rounding of the matrix
    // arithmetic.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (matrix.xy != 0 || matrix.yx != 0 || !whole(x0) || !whole(y0) || !whole(x1) || !whole(y1) || x1 <= x0 ||
        y1 <= y0)
        return {0, 0};
    return {static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
}

}  // namespace

std::shared_ptr<const SharedPixels> ScalePixels(const std::uint32_t* straight, int sourceWidth, int sourceHeight,
                                                int width, int height) {
    const Source source{straight, sourceWidth, sourceHeight};
    if (ScalesByArea(sourceWidth, sourceHeight, width, height))
        return areaAverage(source, width, height);
    return bilinear(source, width, height);
}

// Neither side may grow and one must at least halve. From 400 x 300, 200 x 200 is averaged; 300 x
// 200 is not, as no side halves, nor is 100 x 310, as the height grows.
bool ScalesByArea(int sourceWidth, int sourceHeight, int width, int height) {
    const bool shrinks = width <= sourceWidth && height <= sourceHeight;
    return shrinks && (width * 2 <= sourceWidth || height * 2 <= sourceHeight);
}

std::shared_ptr<const SharedPixels> ShrinkSurfaceForHalftone(cairo_t* context, cairo_surface_t* surface, double sourceX,
                                                             double sourceY, int sourceWidth, int sourceHeight,
                                                             double x, double y, double width, double height) {
    // A part of the surface is refused because shrinkOpaqueSurface() averages the surface as a
    // whole.
    if (sourceX != 0 || sourceY != 0 || sourceWidth != cairo_image_surface_get_width(surface) ||
        sourceHeight != cairo_image_surface_get_height(surface))
        return nullptr;
    const auto [deviceWidth, deviceHeight] = devicePixelsOf(context, x, y, width, height);
    return deviceWidth > 0 ? shrinkOpaqueSurface(surface, deviceWidth, deviceHeight) : nullptr;
}

}  // namespace zth::gdiplus
