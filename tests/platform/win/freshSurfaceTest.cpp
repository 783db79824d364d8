// Surfaces for a window's painted parts: transparent, of the size asked, usable, freed.
#include "platform/win/freshSurface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zth::win::detail {
namespace {

// Every byte of the surface is 0; a paint of the whole surface reaches its first and last pixel.
void expectClearThenPaintedWhole(cairo_surface_t* surface) {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::size_t bytes = static_cast<std::size_t>(stride) * cairo_image_surface_get_height(surface);
    bool clear = true;
    for (std::size_t i = 0; i < bytes && clear; ++i)
        clear = data[i] == 0;
    EXPECT_TRUE(clear);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, data, 4);
    std::memcpy(&last, data + bytes - 4, 4);
    EXPECT_EQ(first, 0xFF0000FFu);
    EXPECT_EQ(last, 0xFF0000FFu);
}

TEST(FreshSurfaceTest, IsTransparentOfTheSizeAskedAndTakesPaint) {
    struct Case {
        int width;
        int height;
        int scale;
    };
    // Small parts come from the allocator; from half a MiB on from memory of their own.
    for (const Case& c : {Case{1, 1, 1}, Case{40, 30, 2}, Case{449, 506, 1}, Case{1366, 768, 1}, Case{1366, 768, 2},
                          Case{700, 800, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.scale);
        cairo_surface_t* surface = FreshScaledSurface(c.width, c.height, c.scale);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
        EXPECT_EQ(cairo_image_surface_get_width(surface), c.width * c.scale);
        EXPECT_EQ(cairo_image_surface_get_height(surface), c.height * c.scale);
        double scaleX = 0;
        double scaleY = 0;
        cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
        EXPECT_EQ(scaleX, c.scale);
        EXPECT_EQ(scaleY, c.scale);
        // Painted whole, to its last byte, in logical coordinates.
        expectClearThenPaintedWhole(surface);
        cairo_surface_destroy(surface);
    }
}

// Whether one mapping of the process holds [first, last).
bool mappedWhole(std::uintptr_t first, std::uintptr_t last) {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr)
        return false;
    char line[512];
    bool whole = false;
    while (!whole && std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long start = 0;
        unsigned long end = 0;
        if (std::sscanf(line, "%lx-%lx", &start, &end) == 2)
            whole = start <= first && last <= end;
    }
    std::fclose(maps);
    return whole;
}

// A part from half a MiB on (a page's cells painted again, a whole window) starts on a huge page
// and every huge page its pixels reach lies within its mapping: one partly mapped would be made
// of small pages, each faulted in alone.
TEST(FreshSurfaceTest, APartFromHalfAMebibyteOnLiesOnWholeHugePages) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    struct Case {
        int width;
        int height;
        int scale;
    };
    for (const Case& c : {Case{449, 506, 1}, Case{944, 520, 1}, Case{1280, 775, 1}, Case{1366, 768, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.scale);
        cairo_surface_t* surface = FreshScaledSurface(c.width, c.height, c.scale);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        const auto first = reinterpret_cast<std::uintptr_t>(cairo_image_surface_get_data(surface));
        const std::uintptr_t end = first + static_cast<std::uintptr_t>(cairo_image_surface_get_stride(surface)) *
                                               static_cast<std::uintptr_t>(cairo_image_surface_get_height(surface));
        EXPECT_EQ(first % kHugePage, 0u);
        EXPECT_TRUE(mappedWhole(first, (end + kHugePage - 1) & ~(kHugePage - 1)));
        cairo_surface_destroy(surface);
    }
}

TEST(FreshSurfaceTest, PopulatedSurfaceIsTransparentOfTheSizeAskedAndTakesPaint) {
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : {Case{1, 1}, Case{37, 5}, Case{300, 600}, Case{1080, 2160}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        cairo_surface_t* surface = PopulatedSurface(c.width, c.height);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
        ASSERT_EQ(cairo_image_surface_get_width(surface), c.width);
        ASSERT_EQ(cairo_image_surface_get_height(surface), c.height);
        expectClearThenPaintedWhole(surface);
        cairo_surface_destroy(surface);
    }
}

}  // namespace
}  // namespace zth::win::detail
