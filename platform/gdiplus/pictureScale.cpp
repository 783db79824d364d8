// Area averaging of our own where a picture shrinks to half or less (cairo's filter for that costs
// more than decoding a small picture); cairo's bilinear filter elsewhere.
#include "platform/gdiplus/pictureScale.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus {

namespace {

// What one target pixel covers along one side when `source` pixels shrink to `target`: the source
// pixels wholly inside it, [begin, end), and the shares it takes of the pixels cut by its borders,
// pixel begin - 1 and pixel end (0 where a border falls between two pixels). Computed in whole
// units of 1 / target source pixel, so the shares and the whole pixels' weight,
// target / source each, add up to exactly 1.
struct Cover {
    int begin = 0;
    int end = 0;
    float before = 0;
    float after = 0;
};

std::vector<Cover> coversOf(int source, int target) {
    std::vector<Cover> covers(static_cast<std::size_t>(target));
    const auto size = static_cast<float>(source);
    for (int t = 0; t < target; ++t) {
        const std::int64_t start = std::int64_t{t} * source;
        const std::int64_t stop = start + source;
        Cover& cover = covers[static_cast<std::size_t>(t)];
        cover.begin = static_cast<int>((start + target - 1) / target);
        cover.end = static_cast<int>(stop / target);
        cover.before = static_cast<float>(std::int64_t{cover.begin} * target - start) / size;
        cover.after = static_cast<float>(stop - std::int64_t{cover.end} * target) / size;
    }
    return covers;
}

// The pixels being scaled.
struct Source {
    const std::uint32_t* straight;
    int width;
    int height;
};

// Each source pixel as alpha, and red, green and blue each times alpha: colours weighted by their
// alpha, so that transparent pixels lend none. Added to (or written over) four values per pixel.
template <bool Add>
void weighRow(const std::uint32_t* from, int width, std::uint32_t* values) {
    for (int s = 0; s < width; ++s, values += 4) {
        const std::uint32_t p = from[s];
        const std::uint32_t alpha = p >> 24;
        const std::uint32_t weighted[4] = {alpha, (p >> 16 & 0xFF) * alpha, (p >> 8 & 0xFF) * alpha,
                                           (p & 0xFF) * alpha};
        for (int c = 0; c < 4; ++c)
            values[c] = Add ? values[c] + weighted[c] : weighted[c];
    }
}

// A row of weighted values summed across into four sums per target pixel. The values wholly
// inside a target pixel all weigh the same, so they are summed as whole numbers first.
void sumAcross(const std::uint32_t* values, const std::vector<Cover>& covers, float wholeWeight, float* sums) {
    for (const Cover& cover : covers) {
        std::uint64_t whole[4] = {};
        for (int s = cover.begin; s < cover.end; ++s)
            for (int c = 0; c < 4; ++c)
                whole[c] += values[static_cast<std::size_t>(s) * 4 + c];
        for (int c = 0; c < 4; ++c) {
            sums[c] = static_cast<float>(whole[c]) * wholeWeight;
            if (cover.before > 0)
                sums[c] += static_cast<float>(values[static_cast<std::size_t>(cover.begin - 1) * 4 + c]) * cover.before;
            if (cover.after > 0)
                sums[c] += static_cast<float>(values[static_cast<std::size_t>(cover.end) * 4 + c]) * cover.after;
        }
        sums += 4;
    }
}

// Each target row adds up the source rows wholly inside it as whole numbers, then sums them
// across once; a row cut by the border of two target rows is summed across once and shared. A
// side of at most 32767 pixels keeps the sums down a column within 32 bits.
std::shared_ptr<const SharedPixels> areaAverage(const Source& source, int width, int height) {
    const std::vector<Cover> across = coversOf(source.width, width);
    const std::vector<Cover> down = coversOf(source.height, height);
    const float acrossWeight = static_cast<float>(width) / static_cast<float>(source.width);
    const float downWeight = static_cast<float>(height) / static_cast<float>(source.height);
    const auto rowOf = [&](int y) { return source.straight + static_cast<std::size_t>(y) * source.width; };
    // Pixels with nothing of the source stay transparent.
    PixelVector pixels(static_cast<std::size_t>(width) * height, 0u);
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(source.width) * 4);
    std::vector<float> row(static_cast<std::size_t>(width) * 4);
    std::vector<float> border(row.size());
    std::vector<float> sums(row.size());
    const auto add = [&](const std::vector<float>& from, float weight) {
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += from[i] * weight;
    };
    for (int y = 0; y < height; ++y) {
        const Cover& cover = down[static_cast<std::size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0.0f);
        // The row before is the one the previous target row ended on.
        if (cover.before > 0)
            add(border, cover.before);
        if (cover.end > cover.begin) {
            weighRow<false>(rowOf(cover.begin), source.width, columns.data());
            for (int s = cover.begin + 1; s < cover.end; ++s)
                weighRow<true>(rowOf(s), source.width, columns.data());
            sumAcross(columns.data(), across, acrossWeight, row.data());
            add(row, downWeight);
        }
        if (cover.after > 0) {
            weighRow<false>(rowOf(cover.end), source.width, columns.data());
            sumAcross(columns.data(), across, acrossWeight, border.data());
            add(border, cover.after);
        }
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const float* sum = &sums[static_cast<std::size_t>(x) * 4];
            // The sums are never negative: adding a half and cutting rounds them.
            const auto alpha = static_cast<std::uint32_t>(std::min(sum[0], 255.0f) + 0.5f);
            if (alpha == 0)
                continue;
            const auto channel = [&](float c) { return static_cast<std::uint32_t>(std::min(c / sum[0], 255.0f) + 0.5f); };
            out[x] = alpha << 24 | channel(sum[1]) << 16 | channel(sum[2]) << 8 | channel(sum[3]);
        }
    }
    return std::make_shared<const SharedPixels>(width, height, std::move(pixels));
}

std::shared_ptr<const SharedPixels> bilinear(const Source& source, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(source.width) * source.height;
    const bool opaque =
        std::all_of(source.straight, source.straight + count, [](std::uint32_t p) { return p >> 24 == 0xFF; });
    // Cairo reads premultiplied pixels; for an opaque picture those are the straight ones.
    PixelVector premultiplied;
    if (!opaque) {
        premultiplied.resize(count);
        std::transform(source.straight, source.straight + count, premultiplied.begin(), Premultiply);
    }
    // Cairo draws straight into the result: rows of width x 4 bytes are what it asks of ARGB32.
    // Unset, as the padded source covers every pixel.
    PixelVector pixels(static_cast<std::size_t>(width) * height);
    cairo_surface_t* from = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(opaque ? source.straight : premultiplied.data())),
        CAIRO_FORMAT_ARGB32, source.width, source.height, source.width * 4);
    cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4);
    std::shared_ptr<const SharedPixels> result;
    if (cairo_surface_status(from) == CAIRO_STATUS_SUCCESS && cairo_surface_status(to) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(to);
        cairo_scale(cr, static_cast<double>(width) / source.width, static_cast<double>(height) / source.height);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_finish(to);
        // An opaque picture stays opaque, and its premultiplied pixels are its straight ones.
        if (!opaque)
            std::transform(pixels.begin(), pixels.end(), pixels.begin(), Unpremultiply);
        result = std::make_shared<const SharedPixels>(width, height, std::move(pixels));
    }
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
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || scaleX != 1 || scaleY != 1 ||
        cairo_image_surface_get_stride(surface) != sourceWidth * 4 || width <= 0 || height <= 0 ||
        width > sourceWidth || height > sourceHeight || (width * 2 > sourceWidth && height * 2 > sourceHeight))
        return nullptr;
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Opaque premultiplied pixels are their straight ones.
    if (pixels == nullptr || !std::all_of(pixels, pixels + static_cast<std::size_t>(sourceWidth) * sourceHeight,
                                          [](std::uint32_t p) { return p >> 24 == 0xFF; }))
        return nullptr;
    return areaAverage(Source{pixels, sourceWidth, sourceHeight}, width, height);
}

std::pair<int, int> devicePixelsOf(cairo_t* context, double x, double y, double width, double height) {
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    double x0 = x, y0 = y, x1 = x + width, y1 = y + height;
    cairo_user_to_device(context, &x0, &y0);
    cairo_user_to_device(context, &x1, &y1);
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

bool ScalesByArea(int sourceWidth, int sourceHeight, int width, int height) {
    const bool shrinks = width <= sourceWidth && height <= sourceHeight;
    return shrinks && (width * 2 <= sourceWidth || height * 2 <= sourceHeight);
}

std::shared_ptr<const SharedPixels> ShrinkSurfaceForHalftone(cairo_t* context, cairo_surface_t* surface, double sourceX,
                                                             double sourceY, int sourceWidth, int sourceHeight,
                                                             double x, double y, double width, double height) {
    if (sourceX != 0 || sourceY != 0 || sourceWidth != cairo_image_surface_get_width(surface) ||
        sourceHeight != cairo_image_surface_get_height(surface))
        return nullptr;
    const auto [deviceWidth, deviceHeight] = devicePixelsOf(context, x, y, width, height);
    return deviceWidth > 0 ? shrinkOpaqueSurface(surface, deviceWidth, deviceHeight) : nullptr;
}

}  // namespace zth::gdiplus
