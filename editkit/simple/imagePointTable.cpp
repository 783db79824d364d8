// The table of colour points: loading it from the file, recolouring, scanning new pictures.
#include "editkit/simple/imagePointTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

ImagePointTable g_imagePointTable;

namespace {

// The sample screens are 1080 x 2160: a region beyond that is no sample picture.
constexpr int kMaxScanWidth = 1080;
constexpr int kMaxScanHeight = 2160;
// The file holds the points of a few dozen sample pictures, a full screen of them about 28 MB;
// anything beyond this is not read (whole records before it still are).
constexpr std::size_t kMaxPointFileBytes = 256u << 20;

ImagePointFileAppender& appender() {
    static ImagePointFileAppender instance;
    return instance;
}

std::uint8_t scaledAlpha(std::uint8_t alpha, zth::gdiplus::ARGB colour) {
    return static_cast<std::uint8_t>(alpha * (colour >> 24) / 255);
}

zth::gdiplus::ARGB recolouredValue(zth::gdiplus::ARGB colour, std::uint8_t alpha) {
    return (colour & 0x00FFFFFF) | zth::gdiplus::ARGB{alpha} << 24;
}

zth::gdiplus::Color withAlpha(zth::gdiplus::ARGB colour, std::uint8_t alpha) {
    return zth::gdiplus::Color(recolouredValue(colour, alpha));
}

// The point is outside input (the file): one off the picture is passed over.
bool recolours(const ImagePoint& point, std::int64_t width, std::int64_t height) {
    return point.alpha != 0 && point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
}

// What the recoloured picture is kept under: the colour and the points (a table read again may
// hold other points for the picture).
std::string recolouredName(zth::gdiplus::ARGB colour, const ImagePoints& points) {
    std::uint64_t sum = 0;
    for (const ImagePoint& point : points)
        sum = sum * 1000003u + (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.x)) << 40 ^
                                static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.y)) << 8 ^ point.alpha);
    return "recoloured " + std::to_string(colour) + ' ' + std::to_string(points.size()) + ' ' + std::to_string(sum);
}

// Up to kMaxPointFileBytes of the file; empty when it cannot be read.
std::string readPointFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxPointFileBytes));
    char buffer[1 << 16];
    ssize_t got = 0;
    while (bytes.size() < kMaxPointFileBytes && (got = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    if (bytes.size() > kMaxPointFileBytes)
        bytes.resize(kMaxPointFileBytes);
    return bytes;
}

// Writes the picture's record; only pictures under the skin folder are recorded, by their path
// from "skin" on.
void appendRecord(const std::wstring& path, const ImagePoints& points) {
    const std::size_t skin = path.find(L"/skin");
    if (skin == std::wstring::npos)
        return;
    const std::string record = EncodeImagePointRecord(zth::sys::wideToUtf8(path.substr(skin + 1)), points);
    if (!record.empty())
        appender().append(zth::sys::wideToUtf8(ImageInfoDescPath()), record);
}

// Recolours every non-transparent pixel of the region, column by column, and records it.
void scanPoints(ImagePointTable& table, const std::wstring& path, zth::gdiplus::Bitmap& bitmap,
                zth::gdiplus::ARGB colour, int width, int height) {
    if (width < 0 || width > kMaxScanWidth || height < 0 || height > kMaxScanHeight)
        return;
    if (width > static_cast<int>(bitmap.GetWidth()) || height > static_cast<int>(bitmap.GetHeight())) {
        std::cerr << "\r\n 尺寸存在问题图片 " << zth::sys::wideToUtf8(path) << "\r\n";
        return;
    }
    ImagePoints points;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            zth::gdiplus::Color pixel;
            bitmap.GetPixel(x, y, &pixel);
            const std::uint8_t alpha = pixel.GetA();
            if (alpha == 0)
                continue;
            bitmap.SetPixel(x, y, withAlpha(colour, scaledAlpha(alpha, colour)));
            points.push_back({x, y, alpha});
        }
    if (points.empty())
        return;
    appendRecord(path, points);
    table.emplace(path, std::move(points));
}

}  // namespace

std::wstring ImageInfoDescPath() { return GetModuleDir() + L"skin/ZRThemeDesign/ImageInfo.desc"; }

void LoadImageInfoDesc() {
    const std::string bytes = readPointFile(zth::sys::wideToUtf8(ImageInfoDescPath()));
    if (bytes.empty())
        return;
    g_imagePointTable.clear();
    const std::wstring folder = GetModuleDir();
    for (ImagePointRecord& record : ReadImagePointRecords(bytes))
        g_imagePointTable.emplace(folder + zth::sys::utf8ToWide(record.name), std::move(record.points));
}

void CloseLogFile() { appender().close(); }

bool SetPictureColor(ImagePointTable* table, const std::wstring& path, zth::gdiplus::Bitmap* bitmap,
                     zth::gdiplus::ARGB colour, int width, int height) {
    if (path.empty() || bitmap == nullptr || table == nullptr)
        return false;
    const auto found = table->find(path);
    if (found == table->end()) {
        scanPoints(*table, path, *bitmap, colour, width, height);
        return true;
    }
    const auto bitmapWidth = static_cast<std::int64_t>(bitmap->GetWidth());
    const auto bitmapHeight = static_cast<std::int64_t>(bitmap->GetHeight());
    for (const ImagePoint& point : found->second)
        if (recolours(point, bitmapWidth, bitmapHeight))
            bitmap->SetPixel(point.x, point.y, withAlpha(colour, scaledAlpha(point.alpha, colour)));
    return true;
}

std::shared_ptr<const zth::gdiplus::SharedPixels> RecolouredPicture(const ImagePointTable* table,
                                                                    const std::wstring& path,
                                                                    zth::gdiplus::ARGB colour) {
    if (path.empty() || table == nullptr)
        return nullptr;
    const auto found = table->find(path);
    if (found == table->end())
        return nullptr;
    const ImagePoints& points = found->second;
    const std::string file = zth::sys::wideToUtf8(path);
    auto& cache = zth::gdiplus::PictureCache::instance();
    const auto make = [&] {
        zth::gdiplus::PictureCache::Made made;
        const std::shared_ptr<const zth::gdiplus::SharedPixels> picture = cache.picture(file, made.status);
        if (picture == nullptr) {
            if (made.status == zth::gdiplus::Ok)
                made.status = zth::gdiplus::UnknownImageFormat;
            return made;
        }
        const std::uint32_t* straight = picture->straight();
        zth::gdiplus::PixelVector pixels(straight,
                                         straight + static_cast<std::size_t>(picture->width()) * picture->height());
        for (const ImagePoint& point : points)
            if (recolours(point, picture->width(), picture->height()))
                pixels[static_cast<std::size_t>(point.y) * picture->width() + point.x] =
                    recolouredValue(colour, scaledAlpha(point.alpha, colour));
        auto recoloured =
            std::make_shared<const zth::gdiplus::SharedPixels>(picture->width(), picture->height(), std::move(pixels));
        made.bytes = recoloured->bytes();
        made.value = std::move(recoloured);
        return made;
    };
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    return std::static_pointer_cast<const zth::gdiplus::SharedPixels>(
        cache.derived(file, recolouredName(colour, points), make, status));
}
