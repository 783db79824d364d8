// The affine blit against cairo's own bilinear draw of the same picture through the same
// transform, pixel by pixel over the whole target.
#include "platform/gdiplus/affineBlit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/cairoPixels.h"

using namespace zth::gdiplus;

namespace {

constexpr int kTargetSide = 64;

PixelRows rowsOf(cairo_surface_t* surface) {
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            cairo_image_surface_get_stride(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface)};
}

// The same draw by cairo: the picture painted through the transform with bilinear filtering and
// nothing past its edges, a darkening fade in a group as a colour matrix's fade draws it.
void drawWithCairo(cairo_surface_t* target, cairo_surface_t* source, const Rect& clip, const AffineDraw& draw) {
    cairo_t* context = cairo_create(target);
    cairo_rectangle(context, clip.X, clip.Y, clip.Width, clip.Height);
    cairo_clip(context);
    cairo_set_matrix(context, &draw.toTarget);
    cairo_push_group(context);
    cairo_set_source_surface(context, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_NONE);
    cairo_paint(context);
    if (draw.colour < 1) {
        cairo_set_source_rgba(context, 0, 0, 0, 1 - draw.colour);
        cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
        cairo_paint(context);
    }
    cairo_pop_group_to_source(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(context, draw.alpha);
    cairo_destroy(context);
    cairo_surface_flush(target);
}

cairo_matrix_t matrix(double xx, double yx, double xy, double yy, double x0, double y0) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, xx, yx, xy, yy, x0, y0);
    return m;
}

// The picture turned by `angle` and scaled by `scale` about its centre, which lands on (cx, cy).
cairo_matrix_t turned(int width, int height, double angle, double scaleX, double scaleY, double cx, double cy) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, cx, cy);
    cairo_matrix_rotate(&m, angle);
    cairo_matrix_scale(&m, scaleX, scaleY);
    cairo_matrix_translate(&m, -width / 2.0, -height / 2.0);
    return m;
}

}  // namespace

// Every target pixel within 2 of cairo's in each channel: a pixel that one draws and the other
// leaves can differ only by an edge's rounding, so the two cover the same pixels as well.
TEST(AffineBlit, DrawsAsCairosBilinearFilterDoes) {
    struct Case {
        const char* name;
        int width;
        int height;
        cairo_matrix_t toTarget;
        double colour;
        double alpha;
        Rect clip;
    };
    const Rect all{0, 0, kTargetSide, kTargetSide};
    const Case cases[] = {
        {"turned and scaled up", 30, 24, turned(30, 24, 0.3, 1.1, 1.1, 32, 32), 1, 1, all},
        {"turned, faded and darkened", 30, 24, turned(30, 24, 0.3, 1.1, 1.1, 31.6, 32.3), 0.8, 0.8, all},
        {"faded without darkening", 30, 24, turned(30, 24, -1.1, 1.0, 1.0, 30.25, 33.5), 1, 0.5, all},
        {"scaled up twice and more, not turned", 12, 10, matrix(2.6, 0, 0, 2.3, 9.4, 7.7), 1, 1, all},
        {"scaled down", 60, 50, turned(60, 50, 0.7, 0.6, 0.55, 32, 32), 1, 0.5, all},
        {"mirrored", 30, 24, turned(30, 24, 0.4, -1.2, 1.0, 32.5, 31), 1, 1, all},
        {"turned upside down", 30, 24, turned(30, 24, 3.0, 1.0, -0.9, 32, 32), 0.5, 1, all},
        {"sheared", 20, 20, matrix(1.2, 0.3, 0.7, 1.1, 5.3, 9.8), 1, 1, all},
        {"fractional offsets, unscaled", 25, 21, matrix(1, 0, 0, 1, 10.37, 12.81), 1, 1, all},
        {"partly off the target", 30, 24, turned(30, 24, 0.3, 1.5, 1.5, 4, 60), 1, 0.5, all},
        {"wholly off the target", 30, 24, turned(30, 24, 0.3, 1.0, 1.0, -40, 20), 1, 1, all},
        {"inside a clip", 30, 24, turned(30, 24, 0.3, 1.5, 1.5, 32, 32), 0.8, 0.8, Rect{20, 15, 21, 35}},
        {"clip reaching out of the target", 30, 24, turned(30, 24, 0.3, 1.5, 1.5, 32, 32), 1, 1, Rect{-10, -5, 50, 95}},
        {"one pixel, scaled up", 1, 1, turned(1, 1, 0.3, 9.0, 7.0, 32.2, 31.7), 1, 1, all},
        {"two by two, scaled up", 2, 2, turned(2, 2, 0.5, 11.0, 11.0, 32, 32), 0.8, 0.8, all},
        {"one pixel at its own size", 1, 1, matrix(1, 0, 0, 1, 20, 20), 1, 1, all},
    };
    for (const cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.name) + (format == CAIRO_FORMAT_RGB24 ? " on RGB24" : " on ARGB32");
            cairo_surface_t* source = zth::test::softPicture(c.width, c.height, 5);
            cairo_surface_t* expected = zth::test::gradientBackdrop(format, kTargetSide);
            cairo_surface_t* actual = zth::test::gradientBackdrop(format, kTargetSide);
            const AffineDraw draw{c.toTarget, c.colour, c.alpha, format == CAIRO_FORMAT_RGB24};
            drawWithCairo(expected, source, c.clip, draw);
            ASSERT_TRUE(DrawAffineBilinear(rowsOf(source), rowsOf(actual), c.clip, draw)) << what;
            const zth::test::PixelDifference difference = zth::test::largestDifference(expected, actual);
            EXPECT_LE(difference.worst, 2) << what << " " << difference.where << " (cairo against the blit)";
            cairo_surface_destroy(source);
            cairo_surface_destroy(expected);
            cairo_surface_destroy(actual);
        }
    }
}

// A transform that cannot be inverted, or that steps farther through the picture than the fixed
// point holds, is refused; a fade to nothing draws nothing. Each leaves the target as it was.
TEST(AffineBlit, RefusesWhatItCannotDrawAndDrawsNothingForNoAlpha) {
    struct Case {
        const char* name;
        cairo_matrix_t toTarget;
        double alpha;
        bool drawn;
    };
    const Case cases[] = {
        {"flat", matrix(1, 2, 0.5, 1, 3, 3), 1, false},
        {"shrunk past the fixed point's reach", matrix(1e-6, 0, 0, 1e-6, 3, 3), 1, false},
        {"no alpha", matrix(1, 0, 0, 1, 3, 3), 0, true},
    };
    for (const Case& c : cases) {
        cairo_surface_t* source = zth::test::softPicture(8, 8);
        cairo_surface_t* target = zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kTargetSide);
        cairo_surface_t* before = zth::test::gradientBackdrop(CAIRO_FORMAT_ARGB32, kTargetSide);
        EXPECT_EQ(DrawAffineBilinear(rowsOf(source), rowsOf(target), Rect{0, 0, kTargetSide, kTargetSide},
                                     AffineDraw{c.toTarget, 1, c.alpha, false}),
                  c.drawn)
            << c.name;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(target), cairo_image_surface_get_data(before),
                              static_cast<std::size_t>(cairo_image_surface_get_stride(target)) * kTargetSide),
                  0)
            << c.name;
        cairo_surface_destroy(source);
        cairo_surface_destroy(target);
        cairo_surface_destroy(before);
    }
}
