// Pixels handed to the X server with XPutImage.
#include "platform/win/xPutImage.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <bit>
#include <cmath>

namespace zth::win {

// Copies an image surface's pixels straight into an X drawable. The checks on surface types,
// visual and position come first, and each returns false before any pixel is sent. An XImage on
// the stack then borrows the image's own memory, and XPutImage sends it. Cairo's pending drawing
// on the target is flushed before the upload and the target marked dirty after it, so both ways of
// drawing keep their order.
bool PutImageOnXTarget(cairo_t* cr, cairo_surface_t* image, double x, double y) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_XLIB ||
        cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return false;
    // 32-bit pixels of 8-bit red, green and blue in cairo's order; alpha too at depth 32.
    const int depth = cairo_xlib_surface_get_depth(target);
    const Visual* visual = cairo_xlib_surface_get_visual(target);
    if ((depth != 24 && depth != 32) || visual == nullptr || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
        return false;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(image, &scaleX, &scaleY);
    double left = x;
    double top = y;
    // The device scale counts pixels per user unit: 200 pixels at scale 2 span 100 units.
    double right = x + width / scaleX;
    double bottom = y + height / scaleY;
    // The transformation of `cr`, then the target's device scale and offset (the latter placing a
    // buffer of part of a window).
    cairo_user_to_device(cr, &left, &top);
    cairo_user_to_device(cr, &right, &bottom);
    double targetScaleX = 1;
    double targetScaleY = 1;
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_scale(target, &targetScaleX, &targetScaleY);
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    // The offset is in device pixels, so it is added after scaling: 100 at scale 2 with offset -30
    // lands on 170.
    left = left * targetScaleX + offsetX;
    right = right * targetScaleX + offsetX;
    top = top * targetScaleY + offsetY;
    bottom = bottom * targetScaleY + offsetY;
    // Compared exactly, without tolerance: a left edge of 10.5, or 100 pixels spread over 150, is
    // refused.
    if (left != std::floor(left) || top != std::floor(top) || right - left != width || bottom - top != height)
        return false;
    cairo_surface_flush(image);
    XImage ximage{};
    ximage.width = width;
    ximage.height = height;
    ximage.format = ZPixmap;
    ximage.data = reinterpret_cast<char*>(cairo_image_surface_get_data(image));
    // Cairo keeps each pixel as a 32-bit number in the machine's own byte order; Xlib swaps the
    // bytes if the server's order differs.
    ximage.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    ximage.bitmap_unit = 32;
    ximage.bitmap_bit_order = ximage.byte_order;
    ximage.bitmap_pad = 32;
    ximage.depth = depth;
    ximage.bytes_per_line = cairo_image_surface_get_stride(image);
    ximage.bits_per_pixel = 32;
    ximage.red_mask = visual->red_mask;
    ximage.green_mask = visual->green_mask;
    ximage.blue_mask = visual->blue_mask;
    // XInitImage checks the fields and fills in the function table. XDestroyImage must not follow,
    // since it would free pixels that belong to the cairo surface.
    if (XInitImage(&ximage) == 0)
        return false;
    // What cairo drew on the target so far reaches the server first.
    cairo_surface_flush(target);
    Display* display = cairo_xlib_surface_get_display(target);
    const Drawable drawable = cairo_xlib_surface_get_drawable(target);
    // A fresh GC has no clip and plain copying, so the clip of the cairo context has no effect
    // here.
    GC gc = XCreateGC(display, drawable, 0, nullptr);
    XPutImage(display, drawable, gc, &ximage, 0, 0, static_cast<int>(left), static_cast<int>(top),
              static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFreeGC(display, gc);
    // Cairo must be told of pixels changed behind its back before it draws on the target again.
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace zth::win
