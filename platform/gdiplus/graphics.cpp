// Drawing over cairo and pango.
#include "platform/gdiplus/graphics.h"

#include "platform/gdiplus/affineBlit.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/pixelBuffer.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace zth::gdiplus {

namespace {

void setSourceColor(cairo_t* context, const Color& color) {
    cairo_set_source_rgba(context, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                          color.GetA() / 255.0);
}

bool finite(float value) { return std::isfinite(value); }

// The source part inside the surface.
Rect visiblePart(const Rect& source, int width, int height) {
    const int left = std::max(source.X, 0);
    const int top = std::max(source.Y, 0);
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(source.X) + source.Width, width));
    const int bottom =
        static_cast<int>(std::min<long long>(static_cast<long long>(source.Y) + source.Height, height));
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

// A premultiplied copy of part of a picture with the colour matrix applied to its straight
// channels; null when it cannot be made.
cairo_surface_t* applyColorMatrix(const std::uint32_t* source, int sourceWidth, const Rect& part,
                                  const ColorMatrix& matrix) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.Width, part.Height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Without offsets a fully transparent pixel stays one, and needs no arithmetic.
    const bool offsets = std::any_of(std::begin(matrix.m[4]), std::begin(matrix.m[4]) + 4, [](float v) { return v != 0; });
    // A value in 0..255 rounded half up, as lround does for it, without the library call.
    const auto rounded = [](float v) { return static_cast<std::uint32_t>(v + 0.5f); };
    for (int y = 0; y < part.Height; ++y) {
        const std::uint32_t* in = source + static_cast<std::size_t>(part.Y + y) * sourceWidth + part.X;
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < part.Width; ++x) {
            const std::uint32_t argb = in[x];
            if (argb == 0 && !offsets) {
                out[x] = 0;
                continue;
            }
            const float v[5] = {(argb >> 16 & 0xFF) / 255.0f, (argb >> 8 & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                                (argb >> 24) / 255.0f, 1.0f};
            float result[4];
            for (int column = 0; column < 4; ++column) {
                float sum = 0;
                for (int row = 0; row < 5; ++row)
                    sum += v[row] * matrix.m[row][column];
                result[column] = std::clamp(sum, 0.0f, 1.0f);
            }
            const float alpha = result[3];
            auto channel = [alpha, rounded](float c) { return rounded(c * alpha * 255.0f); };
            out[x] = rounded(alpha * 255.0f) << 24 | channel(result[0]) << 16 |
                     channel(result[1]) << 8 | channel(result[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// A matrix that only scales the three colours by one factor and alpha by another, both in 0..1:
// a fade, which compositing draws without touching every pixel.
std::optional<Graphics::Fade> fadeOf(const ColorMatrix& matrix) {
    const float colour = matrix.m[0][0];
    const float alpha = matrix.m[3][3];
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            const float expected = row != column ? 0.0f : (row == 3 ? alpha : colour);
            if (matrix.m[row][column] != expected)
                return std::nullopt;
        }
    if (!(colour >= 0 && colour <= 1 && alpha >= 0 && alpha <= 1))
        return std::nullopt;
    return Graphics::Fade{colour, alpha};
}

// The font's em in the context's user space, within Graphics::kLargestTextEm. Past that the face
// cannot be scaled to it, or the text layout, which holds sizes as integers of 1/PANGO_SCALE
// pixel, wraps the size round; and a face that fails to scale leaves its scaled font unfreed in
// cairo.
double drawnEm(cairo_t* context, const Font& font) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(context, &toDevice);
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(context), &scaleX, &scaleY);
    // The font is stretched along neither of its axes by more than the longer of the sides a
    // unit square of user space turns into on the target's pixels.
    const double stretch = std::max(std::hypot(toDevice.xx * scaleX, toDevice.yx * scaleY),
                                    std::hypot(toDevice.xy * scaleX, toDevice.yy * scaleY));
    constexpr double kLargestLayoutEm = 1 << 20;
    double em = std::min(font.pixelSize(), kLargestLayoutEm);
    // The layout asks the face for the em on the target's pixels; where the transform enlarges,
    // it scales that size by the stretch once more.
    const double faceScale = std::max(stretch, stretch * stretch);
    if (faceScale > 0)
        em = std::min(em, Graphics::kLargestTextEm / faceScale);
    return em;
}

// A pango layout of the text in the font, for the context.
PangoLayout* makeLayout(cairo_t* context, const std::wstring& text, const Font& font) {
    PangoLayout* layout = pango_cairo_create_layout(context);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.family().c_str());
    pango_font_description_set_absolute_size(description, drawnEm(context, font) * PANGO_SCALE);
    if ((font.GetStyle() & FontStyleBold) != 0)
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    if ((font.GetStyle() & FontStyleItalic) != 0)
        pango_font_description_set_style(description, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    const std::string utf8 = sys::wideToDisplayUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

// True when cairo samples the picture under the transform bilinearly between the four nearest
// pixels, as the affine blit does: the bilinear filter, or the good one while no side shrinks to
// three quarters of its size or less on the target's pixels (cairo averages over an area then).
// The sides are measured as cairo measures them, from the target pixel's step in the picture.
bool samplesBilinearly(cairo_filter_t filter, const cairo_matrix_t& toPixels) {
    if (filter == CAIRO_FILTER_BILINEAR)
        return true;
    if (filter != CAIRO_FILTER_GOOD)
        return false;
    cairo_matrix_t toPicture = toPixels;
    if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS)
        return false;
    // A little short of the 4/3 picture pixels per device pixel where cairo starts averaging.
    constexpr double kMostStep = 1.31;
    const double across = std::hypot(toPicture.xx, toPicture.yx);
    const double down = std::hypot(toPicture.xy, toPicture.yy);
    const double area = std::abs(toPicture.xx * toPicture.yy - toPicture.xy * toPicture.yx);
    return across <= kMostStep && down <= kMostStep && area <= kMostStep * across && area <= kMostStep * down;
}

// Draws the whole picture through the transform (from its pixels to device space) over the
// context's target with the affine blit, inside the device box and the context's clip; false,
// drawing nothing, where cairo has to: a target that is no 32-bit image, a clip that is not made of
// whole-pixel rectangles, a filter that does not sample bilinearly.
bool drawTurnedDirectly(cairo_t* context, cairo_surface_t* picture, const cairo_matrix_t& toDevice,
                        const Rect& deviceBox, cairo_filter_t filter, const Graphics::Fade* fade) {
    cairo_surface_t* target = cairo_get_group_target(context);
    if (cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32 ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    // A picture drawn onto its own pixels is read from a copy cairo makes.
    if ((format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) ||
        cairo_image_surface_get_data(picture) == cairo_image_surface_get_data(target))
        return false;
    // Device space to the target's pixels.
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_matrix_t toPixels;
    cairo_matrix_init(&toPixels, scaleX, 0, 0, scaleY, offsetX, offsetY);
    AffineDraw draw;
    cairo_matrix_multiply(&draw.toTarget, &toDevice, &toPixels);
    if (!samplesBilinearly(filter, draw.toTarget))
        return false;
    draw.colour = fade != nullptr ? fade->colour : 1;
    draw.alpha = fade != nullptr ? fade->alpha : 1;
    draw.opaqueTarget = format == CAIRO_FORMAT_RGB24;
    // The device box and the clip's rectangles in the target's pixels; a clip whose rectangles
    // cut pixels is left to cairo, which smooths their edges.
    const auto pixel = [](double device, double scale, double offset) {
        return std::clamp(device * scale + offset, -1e9, 1e9);
    };
    const double boxRightEdge = static_cast<double>(deviceBox.X) + deviceBox.Width;
    const double boxBottomEdge = static_cast<double>(deviceBox.Y) + deviceBox.Height;
    const int boxLeft = static_cast<int>(std::floor(pixel(deviceBox.X, scaleX, offsetX)));
    const int boxTop = static_cast<int>(std::floor(pixel(deviceBox.Y, scaleY, offsetY)));
    const int boxRight = static_cast<int>(std::ceil(pixel(boxRightEdge, scaleX, offsetX)));
    const int boxBottom = static_cast<int>(std::ceil(pixel(boxBottomEdge, scaleY, offsetY)));
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(context);
    cairo_restore(context);
    std::vector<Rect> boxes;
    bool whole = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        const double edges[] = {pixel(r.x, scaleX, offsetX), pixel(r.y, scaleY, offsetY),
                                pixel(r.x + r.width, scaleX, offsetX), pixel(r.y + r.height, scaleY, offsetY)};
        whole = std::all_of(std::begin(edges), std::end(edges), [](double edge) { return edge == std::floor(edge); });
        const int left = std::max(static_cast<int>(edges[0]), boxLeft);
        const int top = std::max(static_cast<int>(edges[1]), boxTop);
        const int right = std::min(static_cast<int>(edges[2]), boxRight);
        const int bottom = std::min(static_cast<int>(edges[3]), boxBottom);
        if (whole && right > left && bottom > top)
            boxes.push_back({left, top, right - left, bottom - top});
    }
    cairo_rectangle_list_destroy(clip);
    if (!whole)
        return false;
    cairo_surface_flush(picture);
    cairo_surface_flush(target);
    bool drawn = true;
    const auto rowsOf = [](cairo_surface_t* surface) {
        return PixelRows{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                         cairo_image_surface_get_stride(surface), cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface)};
    };
    const PixelRows source = rowsOf(picture);
    const PixelRows pixels = rowsOf(target);
    // The blit refuses a transform for every box or for none.
    for (const Rect& part : boxes)
        drawn = drawn && DrawAffineBilinear(source, pixels, part, draw);
    cairo_surface_mark_dirty(target);
    return drawn;
}

}  // namespace

Graphics::Graphics(Image* image) : _target(image) {
    cairo_surface_t* surface = image != nullptr && image->pixels() != nullptr
                                   ? image->pixels()->surfaceForDrawing()
                                   : nullptr;
    if (surface == nullptr) {
        _status = image != nullptr && image->pixels() != nullptr ? OutOfMemory : InvalidParameter;
        return;
    }
    _context = cairo_create(surface);
    cairo_save(_context);
    cairo_get_matrix(_context, &_initialTransform);
}

Graphics::Graphics(cairo_t* context) {
    if (context == nullptr || cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        _status = InvalidParameter;
        return;
    }
    _context = cairo_reference(context);
    cairo_save(_context);
    cairo_get_matrix(_context, &_initialTransform);
}

Graphics::Graphics(cairo_surface_t* surface) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        _status = InvalidParameter;
        return;
    }
    _context = cairo_create(surface);
    cairo_save(_context);
    cairo_get_matrix(_context, &_initialTransform);
}

Graphics::~Graphics() {
    if (_context == nullptr)
        return;
    cairo_restore(_context);
    cairo_destroy(_context);
}

cairo_t* Graphics::begin() {
    if (_context == nullptr)
        return nullptr;
    // Pixels written one by one since the last drawing reach the surface first.
    if (_target != nullptr && _target->pixels()->surfaceForDrawing() == nullptr)
        return nullptr;
    return _context;
}

Status Graphics::finish() { return cairo_status(_context) == CAIRO_STATUS_SUCCESS ? Ok : GenericError; }

Status Graphics::transform(const cairo_matrix_t& change, MatrixOrder order) {
    if (_context == nullptr)
        return _status;
    cairo_matrix_t current;
    cairo_get_matrix(_context, &current);
    cairo_matrix_t result;
    if (order == MatrixOrderAppend)
        cairo_matrix_multiply(&result, &current, &change);
    else
        cairo_matrix_multiply(&result, &change, &current);
    cairo_matrix_t inverse = result;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return InvalidParameter;
    cairo_set_matrix(_context, &result);
    return Ok;
}

Status Graphics::TranslateTransform(float dx, float dy, MatrixOrder order) {
    if (!finite(dx) || !finite(dy))
        return InvalidParameter;
    cairo_matrix_t change;
    cairo_matrix_init_translate(&change, dx, dy);
    return transform(change, order);
}

Status Graphics::ScaleTransform(float sx, float sy, MatrixOrder order) {
    if (!finite(sx) || !finite(sy))
        return InvalidParameter;
    cairo_matrix_t change;
    cairo_matrix_init_scale(&change, sx, sy);
    return transform(change, order);
}

Status Graphics::RotateTransform(float angle, MatrixOrder order) {
    if (!finite(angle))
        return InvalidParameter;
    cairo_matrix_t change;
    cairo_matrix_init_rotate(&change, angle * std::numbers::pi / 180.0);
    return transform(change, order);
}

Status Graphics::ResetTransform() {
    if (_context == nullptr)
        return _status;
    cairo_set_matrix(_context, &_initialTransform);
    return Ok;
}

Status Graphics::MultiplyTransform(const cairo_matrix_t& matrix, MatrixOrder order) {
    if (!std::isfinite(matrix.xx) || !std::isfinite(matrix.yx) || !std::isfinite(matrix.xy) ||
        !std::isfinite(matrix.yy) || !std::isfinite(matrix.x0) || !std::isfinite(matrix.y0))
        return InvalidParameter;
    return transform(matrix, order);
}

void Graphics::noteDrawnDevice(double left, double top, double right, double bottom) {
    if (right <= left || bottom <= top)
        return;
    if (_drawnRight <= _drawnLeft) {
        _drawnLeft = left;
        _drawnTop = top;
        _drawnRight = right;
        _drawnBottom = bottom;
        return;
    }
    _drawnLeft = std::min(_drawnLeft, left);
    _drawnTop = std::min(_drawnTop, top);
    _drawnRight = std::max(_drawnRight, right);
    _drawnBottom = std::max(_drawnBottom, bottom);
}

void Graphics::noteDrawn(cairo_t* context, double x1, double y1, double x2, double y2) {
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    for (int i = 0; i < 4; ++i)
        cairo_user_to_device(context, &xs[i], &ys[i]);
    // A pixel more on each side for the smoothing of edges.
    noteDrawnDevice(std::floor(*std::min_element(xs, xs + 4)) - 1, std::floor(*std::min_element(ys, ys + 4)) - 1,
                    std::ceil(*std::max_element(xs, xs + 4)) + 1, std::ceil(*std::max_element(ys, ys + 4)) + 1);
}

Rect Graphics::TakeDrawn() {
    Rect drawn;
    if (_drawnRight > _drawnLeft && _drawnBottom > _drawnTop) {
        const auto clamped = [](double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); };
        drawn = Rect{clamped(_drawnLeft), clamped(_drawnTop), clamped(_drawnRight) - clamped(_drawnLeft),
                     clamped(_drawnBottom) - clamped(_drawnTop)};
    }
    _drawnLeft = _drawnTop = _drawnRight = _drawnBottom = 0;
    return drawn;
}

Status Graphics::Clear(const Color& color) {
    cairo_t* context = begin();
    if (context == nullptr)
        return _status == Ok ? OutOfMemory : _status;
    cairo_save(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    setSourceColor(context, color);
    cairo_paint(context);
    cairo_restore(context);
    return finish();
}

Status Graphics::fill(const Brush* brush, double x, double y, double width, double height, bool ellipse) {
    if (brush == nullptr)
        return InvalidParameter;
    cairo_t* context = begin();
    if (context == nullptr)
        return _status == Ok ? OutOfMemory : _status;
    if (width <= 0 || height <= 0)
        return Ok;
    cairo_save(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    if (ellipse) {
        cairo_translate(context, x + width / 2, y + height / 2);
        cairo_scale(context, width / 2, height / 2);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    } else {
        cairo_rectangle(context, x, y, width, height);
    }
    setSourceColor(context, brush->GetColor());
    if (_tracking) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_fill_extents(context, &x1, &y1, &x2, &y2);
        noteDrawn(context, x1, y1, x2, y2);
    }
    cairo_fill(context);
    cairo_restore(context);
    return finish();
}

Status Graphics::stroke(const Pen* pen, double x, double y, double width, double height, bool ellipse) {
    if (pen == nullptr || !finite(pen->GetWidth()) || pen->GetWidth() <= 0)
        return InvalidParameter;
    cairo_t* context = begin();
    if (context == nullptr)
        return _status == Ok ? OutOfMemory : _status;
    cairo_save(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    // Half a device pixel right and down: a path on an integer coordinate then runs through pixel
    // centres, and an n-pixel pen covers n whole pixels there.
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    matrix.x0 += 0.5;
    matrix.y0 += 0.5;
    cairo_set_matrix(context, &matrix);
    if (ellipse) {
        cairo_save(context);
        cairo_translate(context, x + width / 2, y + height / 2);
        cairo_scale(context, std::max(width, 1e-6) / 2, std::max(height, 1e-6) / 2);
        cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(context);
    } else {
        cairo_rectangle(context, x, y, width, height);
    }
    const double penWidth = pen->GetWidth();
    cairo_set_line_width(context, penWidth);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_MITER);
    std::vector<double> dashes;
    double total = 0;
    for (float dash : pen->GetDashPattern()) {
        const double length = finite(dash) && dash > 0 ? dash * penWidth : 0.0;
        dashes.push_back(length);
        total += length;
    }
    if (total > 0)
        cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
    setSourceColor(context, pen->GetColor());
    if (_tracking) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_stroke_extents(context, &x1, &y1, &x2, &y2);
        noteDrawn(context, x1, y1, x2, y2);
    }
    cairo_stroke(context);
    cairo_restore(context);
    return finish();
}

Status Graphics::FillRectangle(const Brush* brush, int x, int y, int width, int height) {
    return fill(brush, x, y, width, height, false);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) {
    return fill(brush, rect.X, rect.Y, rect.Width, rect.Height, false);
}

Status Graphics::FillEllipse(const Brush* brush, int x, int y, int width, int height) {
    return fill(brush, x, y, width, height, true);
}

Status Graphics::DrawRectangle(const Pen* pen, int x, int y, int width, int height) {
    return stroke(pen, x, y, width, height, false);
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) {
    return stroke(pen, rect.X, rect.Y, rect.Width, rect.Height, false);
}

Status Graphics::DrawEllipse(const Pen* pen, int x, int y, int width, int height) {
    return stroke(pen, x, y, width, height, true);
}

Status Graphics::DrawImage(Image* image, int x, int y) {
    if (image == nullptr)
        return InvalidParameter;
    const int width = static_cast<int>(image->GetWidth());
    const int height = static_cast<int>(image->GetHeight());
    return DrawImage(image, Rect{x, y, width, height}, 0, 0, width, height);
}

Status Graphics::DrawImage(Image* image, int x, int y, int width, int height) {
    return DrawImage(image, Rect{x, y, width, height});
}

Status Graphics::DrawImage(Image* image, const Rect& dest) {
    if (image == nullptr)
        return InvalidParameter;
    return DrawImage(image, dest, 0, 0, static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight()));
}

Status Graphics::DrawImage(Image* image, const Rect& dest, int srcX, int srcY, int srcWidth, int srcHeight,
                           const ImageAttributes* attributes) {
    if (image == nullptr || image->pixels() == nullptr)
        return InvalidParameter;
    PixelBuffer& pixels = *image->pixels();
    const ColorMatrix* matrix = attributes != nullptr ? attributes->colorMatrix() : nullptr;
    // The straight pixels are read only for a colour matrix that is no fade.
    const bool readsPixels = matrix != nullptr && !fadeOf(*matrix);
    return drawRecoloured(pixels.surfaceForReading(), readsPixels ? pixels.readPixels() : nullptr, pixels.width(),
                          pixels.height(), dest, Rect{srcX, srcY, srcWidth, srcHeight}, matrix, Blend::Over);
}

Status Graphics::DrawPixels(const SharedPixels& pixels, cairo_surface_t* surface, const Rect& dest, const Rect& source,
                            const ImageAttributes* attributes, bool replace) {
    if (surface == nullptr)
        return InvalidParameter;
    const ColorMatrix* matrix = attributes != nullptr ? attributes->colorMatrix() : nullptr;
    // As for an image: the straight pixels are read (and, of a copy held premultiplied, made) only
    // for a colour matrix that is no fade.
    const bool readsPixels = matrix != nullptr && !fadeOf(*matrix);
    return drawRecoloured(surface, readsPixels ? pixels.straight() : nullptr, pixels.width(), pixels.height(), dest,
                          source, matrix, replace ? Blend::Copy : Blend::Over);
}

Status Graphics::drawRecoloured(cairo_surface_t* surface, const std::uint32_t* straight, int width, int height,
                                const Rect& dest, const Rect& source, const ColorMatrix* matrix, Blend blend) {
    const cairo_filter_t filter =
        _interpolation == InterpolationModeHighQualityBilinear ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
    if (matrix == nullptr)
        return drawPicture(surface, width, height, dest, source, blend, filter);
    if (const std::optional<Fade> fade = fadeOf(*matrix))
        return drawPicture(surface, width, height, dest, source, blend, filter, &*fade);
    const Rect part = visiblePart(source, width, height);
    if (part.Width == 0)
        return begin() != nullptr ? Ok : _status;
    cairo_surface_t* recoloured = applyColorMatrix(straight, width, part, *matrix);
    if (recoloured == nullptr)
        return OutOfMemory;
    // The recoloured copy stands for the visible part only; its origin is that part's corner.
    const Rect shifted{source.X - part.X, source.Y - part.Y, source.Width, source.Height};
    const Status status = drawPicture(recoloured, part.Width, part.Height, dest, shifted, blend, filter);
    cairo_surface_destroy(recoloured);
    return status;
}

Status Graphics::StretchHalftone(Image* image, const Rect& dest, const Rect& source) {
    if (image == nullptr || image->pixels() == nullptr)
        return InvalidParameter;
    PixelBuffer& pixels = *image->pixels();
    return drawPicture(pixels.surfaceForReading(), pixels.width(), pixels.height(), dest, source, Blend::Copy,
                       CAIRO_FILTER_GOOD);
}

Status Graphics::StretchHalftone(cairo_surface_t* surface, const Rect& dest, const Rect& source) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return InvalidParameter;
    if (cairo_t* context = begin(); context != nullptr) {
        if (const auto shrunk = ShrinkSurfaceForHalftone(context, surface, source.X, source.Y, source.Width,
                                                         source.Height, dest.X, dest.Y, dest.Width, dest.Height)) {
            const int width = shrunk->width();
            const int height = shrunk->height();
            cairo_surface_t* averaged = shrunk->surfaceForThisThread();
            const Status status = drawPicture(averaged, width, height, dest, Rect{0, 0, width, height}, Blend::Copy,
                                              CAIRO_FILTER_NEAREST);
            cairo_surface_destroy(averaged);
            return status;
        }
    }
    return drawPicture(surface, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                       dest, source, Blend::Copy, CAIRO_FILTER_GOOD);
}

Status Graphics::drawPicture(cairo_surface_t* surface, int surfaceWidth, int surfaceHeight, const Rect& dest,
                             const Rect& source, Blend blend, cairo_filter_t filter, const Fade* fade) {
    if (surface == nullptr)
        return OutOfMemory;
    if (source.Width <= 0 || source.Height <= 0)
        return InvalidParameter;
    cairo_t* context = begin();
    if (context == nullptr)
        return _status == Ok ? OutOfMemory : _status;
    const Rect part = visiblePart(source, surfaceWidth, surfaceHeight);
    if (dest.Width == 0 || dest.Height == 0 || part.Width == 0)
        return Ok;
    cairo_save(context);
    // From here on the user space is the source's pixel space.
    cairo_translate(context, dest.X, dest.Y);
    cairo_scale(context, static_cast<double>(dest.Width) / source.Width,
                static_cast<double>(dest.Height) / source.Height);
    cairo_translate(context, -source.X, -source.Y);
    cairo_matrix_t toDevice;
    cairo_get_matrix(context, &toDevice);
    // A whole picture turned on the device is painted through its own edges, which the filter
    // smooths as the edges of a filled turned rectangle would be, instead of through a mask of the
    // turned rectangle as large as the area it covers.
    const bool turned = toDevice.xy != 0 || toDevice.yx != 0;
    const bool throughEdges =
        turned && blend == Blend::Over && part.X == 0 && part.Y == 0 && part.Width == surfaceWidth &&
        part.Height == surfaceHeight;
    if (fade != nullptr || throughEdges) {
        // What is drawn stays inside the device rectangle around the part: a group or a paint
        // reaches no further.
        double xs[4] = {static_cast<double>(part.X), static_cast<double>(part.X + part.Width),
                        static_cast<double>(part.X), static_cast<double>(part.X + part.Width)};
        double ys[4] = {static_cast<double>(part.Y), static_cast<double>(part.Y),
                        static_cast<double>(part.Y + part.Height), static_cast<double>(part.Y + part.Height)};
        for (int i = 0; i < 4; ++i)
            cairo_user_to_device(context, &xs[i], &ys[i]);
        const double left = std::floor(*std::min_element(xs, xs + 4)) - 1;
        const double top = std::floor(*std::min_element(ys, ys + 4)) - 1;
        const double right = std::ceil(*std::max_element(xs, xs + 4)) + 1;
        const double bottom = std::ceil(*std::max_element(ys, ys + 4)) + 1;
        if (_tracking)
            noteDrawnDevice(left, top, right, bottom);
        const auto clamped = [](double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); };
        if (throughEdges && drawTurnedDirectly(context, surface, toDevice,
                                               Rect{clamped(left), clamped(top), clamped(right) - clamped(left),
                                                    clamped(bottom) - clamped(top)},
                                               filter, fade)) {
            cairo_restore(context);
            return finish();
        }
        cairo_identity_matrix(context);
        cairo_rectangle(context, left, top, right - left, bottom - top);
        cairo_clip(context);
        cairo_set_matrix(context, &toDevice);
        if (!throughEdges) {
            cairo_rectangle(context, part.X, part.Y, part.Width, part.Height);
            cairo_clip(context);
        }
    } else {
        cairo_rectangle(context, part.X, part.Y, part.Width, part.Height);
        if (_tracking)
            noteDrawn(context, part.X, part.Y, part.X + part.Width, part.Y + part.Height);
    }
    // A fade that darkens draws the picture in a group, its colours darkened there, the group then
    // painted at the fade's alpha: what the colour matrix of a fade gives, at the cost of a few
    // compositing passes instead of arithmetic on every pixel. One that only fades is painted at
    // its alpha straight away.
    const bool darkened = fade != nullptr && fade->colour < 1;
    if (darkened)
        cairo_push_group(context);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context);
    cairo_pattern_set_filter(pattern, filter);
    // Sampling past the edge repeats the edge pixels instead of fading them into transparency,
    // but for a picture painted through its edges.
    cairo_pattern_set_extend(pattern, throughEdges ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
    if (fade == nullptr) {
        cairo_set_operator(context, blend == Blend::Copy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        if (throughEdges)
            cairo_paint(context);
        else
            cairo_fill(context);
    } else {
        if (darkened) {
            cairo_paint(context);
            cairo_set_source_rgba(context, 0, 0, 0, 1 - fade->colour);
            cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
            cairo_paint(context);
            cairo_pop_group_to_source(context);
        }
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(context, fade->alpha);
    }
    cairo_restore(context);
    return finish();
}

Status Graphics::DrawString(const std::wstring& text, const Font* font, const PointF& origin, const Brush* brush) {
    if (font == nullptr || brush == nullptr || font->GetLastStatus() != Ok || !finite(origin.X) ||
        !finite(origin.Y))
        return InvalidParameter;
    cairo_t* context = begin();
    if (context == nullptr)
        return _status == Ok ? OutOfMemory : _status;
    if (text.empty())
        return Ok;
    cairo_save(context);
    PangoLayout* layout = makeLayout(context, text, *font);
    if (_tracking) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // The ink box and the line boxes both: a glyph may reach out of either.
        const double left = std::min(ink.x, logical.x);
        const double top = std::min(ink.y, logical.y);
        const double right = std::max(ink.x + ink.width, logical.x + logical.width);
        const double bottom = std::max(ink.y + ink.height, logical.y + logical.height);
        noteDrawn(context, origin.X + left, origin.Y + top, origin.X + right, origin.Y + bottom);
    }
    cairo_move_to(context, origin.X, origin.Y);
    setSourceColor(context, brush->GetColor());
    pango_cairo_show_layout(context, layout);
    g_object_unref(layout);
    cairo_restore(context);
    return finish();
}

Status Graphics::MeasureString(const std::wstring& text, const Font* font, const RectF& layoutRect, RectF* bounds) {
    if (font == nullptr || bounds == nullptr || font->GetLastStatus() != Ok || !finite(layoutRect.X) ||
        !finite(layoutRect.Y) || !finite(layoutRect.Width))
        return InvalidParameter;
    if (_context == nullptr)
        return _status;
    *bounds = RectF{layoutRect.X, layoutRect.Y, 0, 0};
    if (text.empty())
        return Ok;
    PangoLayout* layout = makeLayout(_context, text, *font);
    if (layoutRect.Width > 0) {
        pango_layout_set_width(layout, static_cast<int>(layoutRect.Width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    *bounds = RectF{layoutRect.X + logical.x, layoutRect.Y + logical.y, static_cast<float>(logical.width),
                    static_cast<float>(logical.height)};
    return Ok;
}

}  // namespace zth::gdiplus
