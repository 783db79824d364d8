// The table of colour points: loading it from the file, recolouring, scanning new pictures.
#include "editkit/imagePointTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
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

zth::gdiplus::Color withAlpha(zth::gdiplus::ARGB colour, std::uint8_t alpha) {
    return zth::gdiplus::Color((colour & 0x00FFFFFF) | zth::gdiplus::ARGB{alpha} << 24);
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
    for (const ImagePoint& point : found->second) {
        // The file is outside input: a point off the picture is passed over.
        if (point.alpha == 0 || point.x < 0 || point.y < 0 || point.x >= bitmapWidth || point.y >= bitmapHeight)
            continue;
        bitmap->SetPixel(point.x, point.y, withAlpha(colour, scaledAlpha(point.alpha, colour)));
    }
    return true;
}
