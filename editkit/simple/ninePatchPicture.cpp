// Reading a source-form 9-patch's marks and stretching its body by them.
#include "editkit/simple/ninePatchPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

namespace {

using zth::gdiplus::PictureCache;
using zth::gdiplus::SharedPixels;

constexpr std::uint32_t kMark = 0xFF000000;
constexpr std::wstring_view kNinePatchSuffix = L".9.png";

bool isMarkOrClear(std::uint32_t pixel) { return pixel == kMark || pixel >> 24 == 0; }

// The stretched part of one side, in pixels of the body (the picture less its border): from the
// first mark to the last (marks apart from each other stretch as one part here).
struct Stretch {
    int begin = 0;
    int end = 0;
};

// The marks of the border row or column: `at(i)` is its i-th pixel, i from 1 to length - 2.
template <typename At>
Stretch stretchOf(int length, At at) {
    Stretch stretch{-1, -1};
    for (int i = 1; i + 1 < length; ++i)
        if (at(i) == kMark) {
            if (stretch.begin < 0)
                stretch.begin = i - 1;
            stretch.end = i;
        }
    return stretch;
}

// Where the three parts of one side start and end: [0] to [1] fixed, [1] to [2] stretched, [2] to
// [3] fixed. The fixed parts take `scale` device pixels a body pixel, shrunk alike when together
// they are longer than the side.
std::array<int, 4> targetEdges(int body, const Stretch& stretch, int side, double scale) {
    const double before = stretch.begin * scale;
    const double after = (body - stretch.end) * scale;
    const double shrink = before + after > side ? side / (before + after) : 1.0;
    const int first = static_cast<int>(std::lround(before * shrink));
    const int last = std::max(first, side - static_cast<int>(std::lround(after * shrink)));
    return {0, first, last, side};
}

zth::gdiplus::PictureCache::Made stretched(const SharedPixels& picture, int width, int height, double scaleX,
                                           double scaleY) {
    PictureCache::Made made;
    const int pictureWidth = picture.width();
    const int pictureHeight = picture.height();
    const std::uint32_t* pixels = picture.straight();
    if (!IsSourceNinePatch(pixels, pictureWidth, pictureHeight)) {
        // Kept as an empty picture, so that a file found to be no 9-patch is not decoded again.
        made.value = std::make_shared<const SharedPixels>(0, 0, zth::gdiplus::PixelVector{});
        made.bytes = sizeof(SharedPixels);
        return made;
    }
    const int bodyWidth = pictureWidth - 2;
    const int bodyHeight = pictureHeight - 2;
    zth::gdiplus::PixelVector bodyPixels(static_cast<std::size_t>(bodyWidth) * bodyHeight);
    for (int y = 0; y < bodyHeight; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(y + 1) * pictureWidth + 1, bodyWidth,
                    bodyPixels.begin() + static_cast<std::ptrdiff_t>(y) * bodyWidth);
    zth::gdiplus::Bitmap body(std::make_shared<const SharedPixels>(bodyWidth, bodyHeight, std::move(bodyPixels)));
    const Stretch across = stretchOf(pictureWidth, [&](int i) { return pixels[i]; });
    const Stretch down =
        stretchOf(pictureHeight, [&](int i) { return pixels[static_cast<std::size_t>(i) * pictureWidth]; });
    const std::array<int, 4> sourceX{0, across.begin, across.end, bodyWidth};
    const std::array<int, 4> sourceY{0, down.begin, down.end, bodyHeight};
    const std::array<int, 4> targetX = targetEdges(bodyWidth, across, width, scaleX);
    const std::array<int, 4> targetY = targetEdges(bodyHeight, down, height, scaleY);
    // Each part lands on whole pixels of the picture made: no seams between them.
    zth::gdiplus::Bitmap result(width, height);
    {
        zth::gdiplus::Graphics graphics(&result);
        graphics.SetInterpolationMode(zth::gdiplus::InterpolationModeHighQualityBilinear);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const zth::gdiplus::Rect target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                                                targetY[row + 1] - targetY[row]};
                const int partWidth = sourceX[column + 1] - sourceX[column];
                const int partHeight = sourceY[row + 1] - sourceY[row];
                if (target.Width > 0 && target.Height > 0 && partWidth > 0 && partHeight > 0)
                    graphics.DrawImage(&body, target, sourceX[column], sourceY[row], partWidth, partHeight);
            }
    }
    const zth::gdiplus::ARGB* drawn = result.WritablePixels();
    if (drawn == nullptr) {
        made.status = zth::gdiplus::OutOfMemory;
        return made;
    }
    auto value = std::make_shared<const SharedPixels>(
        width, height, zth::gdiplus::PixelVector(drawn, drawn + static_cast<std::size_t>(width) * height));
    made.bytes = value->bytes();
    made.value = std::move(value);
    return made;
}

}  // namespace

bool IsSourceNinePatch(const std::uint32_t* straight, int width, int height) {
    if (straight == nullptr || width < 3 || height < 3)
        return false;
    const auto at = [&](int x, int y) { return straight[static_cast<std::size_t>(y) * width + x]; };
    for (int x = 0; x < width; ++x)
        if (!isMarkOrClear(at(x, 0)) || !isMarkOrClear(at(x, height - 1)))
            return false;
    for (int y = 0; y < height; ++y)
        if (!isMarkOrClear(at(0, y)) || !isMarkOrClear(at(width - 1, y)))
            return false;
    return stretchOf(width, [&](int i) { return at(i, 0); }).begin >= 0 &&
           stretchOf(height, [&](int i) { return at(0, i); }).begin >= 0;
}

std::shared_ptr<const SharedPixels> StretchedNinePatch(const std::wstring& path, int width, int height,
                                                       double pixelScaleX, double pixelScaleY) {
    if (width <= 0 || height <= 0 || path.size() < kNinePatchSuffix.size() ||
        path.compare(path.size() - kNinePatchSuffix.size(), kNinePatchSuffix.size(), kNinePatchSuffix) != 0)
        return nullptr;
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * pixelScaleX)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * pixelScaleY)));
    const std::string name = "nine-patch " + std::to_string(pixelsWide) + 'x' + std::to_string(pixelsHigh) + ' ' +
                             std::to_string(pixelScaleX) + ' ' + std::to_string(pixelScaleY);
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    auto pixels = std::static_pointer_cast<const SharedPixels>(PictureCache::instance().derivedFromPicture(
        zth::sys::wideToUtf8(path), name,
        [&](const SharedPixels& picture) { return stretched(picture, pixelsWide, pixelsHigh, pixelScaleX, pixelScaleY); },
        status));
    return pixels != nullptr && pixels->width() > 0 ? pixels : nullptr;
}
