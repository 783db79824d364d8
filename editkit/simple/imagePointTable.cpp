// The table of colour points: loading it from the file, recolouring, scanning new pictures.
#include "editkit/simple/imagePointTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <iostream>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"

ImagePointTable g_imagePointTable;

namespace {

// The sample screens are 1080 x 2160: a region beyond that is no sample picture.
constexpr int kMaxScanWidth = 1080;
constexpr int kMaxScanHeight = 2160;
// The file holds the points of a few dozen sample pictures, a full screen of them about 28 MB;
// anything beyond this is not read (whole records before it still are).
constexpr std::size_t kMaxPointFileBytes = 256u << 20;
constexpr const char* kImageInfoDescName = "ImageInfo.desc";

ImagePointFileAppender& appender() {
    static ImagePointFileAppender instance;
    return instance;
}

// What this run knows of the file: its path, the names it holds a record of, and whether it was
// loaded. Another path (another program folder) starts anew.
struct PointFileState {
    std::string path;
    std::set<std::string> names;
    bool loaded = false;
};

PointFileState& fileState(const std::string& path) {
    static PointFileState state;
    if (state.path != path)
        state = PointFileState{path, {}, false};
    return state;
}

bool writableFolder(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

// The zthTool folder of the user's cache folder; empty when there is none.
std::string cacheFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return {};
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/zthTool/";
}

// Whether the picture changed after the point file was written: its record no longer tells its
// points. A missing picture has nothing to scan again.
bool changedSince(const std::wstring& picture, const std::filesystem::file_time_type& written) {
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(zth::sys::wideToUtf8(picture), error);
    return !error && changed > written;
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
bool recolours(std::int32_t x, std::int32_t y, std::uint8_t alpha, std::int64_t width, std::int64_t height) {
    return alpha != 0 && x >= 0 && y >= 0 && x < width && y < height;
}

// What the recoloured picture is kept under: the colour and the points (a table read again may
// hold other points for the picture).
std::string recolouredName(zth::gdiplus::ARGB colour, const ImagePointRuns& points) {
    std::uint64_t sum = 0;
    points.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
        sum = sum * 1000003u + (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 40 ^
                                static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 8 ^ alpha);
    });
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
    const std::string name = zth::sys::wideToUtf8(path.substr(skin + 1));
    const std::string file = zth::sys::wideToUtf8(ImageInfoDescPath());
    // One record a picture: a picture scanned again (another table, a table cleared) is not
    // written twice.
    PointFileState& state = fileState(file);
    if (state.names.count(name) != 0)
        return;
    const std::string record = EncodeImagePointRecord(name, points);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    if (!record.empty() && appender().append(file, record))
        state.names.insert(name);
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
    table.emplace(path, ImagePointRuns(points));
}

}  // namespace

std::wstring ImageInfoDescPath() {
    const std::string skinFolder = zth::sys::wideToUtf8(GetModuleDir()) + "skin/ZRThemeDesign/";
    const std::string inSkin = skinFolder + kImageInfoDescName;
    std::error_code error;
    const bool exists = std::filesystem::exists(inSkin, error);
    if (writableFolder(skinFolder) && (!exists || access(inSkin.c_str(), W_OK) == 0))
        return zth::sys::utf8ToWide(inSkin);
    const std::string cache = cacheFolder();
    return zth::sys::utf8ToWide(cache.empty() ? inSkin : cache + kImageInfoDescName);
}

void LoadImageInfoDesc() {
    const std::string path = zth::sys::wideToUtf8(ImageInfoDescPath());
    PointFileState& state = fileState(path);
    state.loaded = true;
    const std::string bytes = readPointFile(path);
    if (bytes.empty())
        return;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    g_imagePointTable.clear();
    state.names.clear();
    const std::wstring folder = GetModuleDir();
    std::vector<ImagePointRecord> records = ReadImagePointRecords(bytes);
    std::vector<bool> keep(records.size());
    // A file of whole records, each of a name of its own, of pictures unchanged since, stays.
    bool rewrite = false;
    std::size_t whole = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ImagePointRecord& record = records[i];
        whole += kImagePointHeaderSize + kImagePointSize * record.points.size();
        keep[i] = state.names.count(record.name) == 0 &&
                  (error || !changedSince(folder + zth::sys::utf8ToWide(record.name), written));
        if (keep[i])
            state.names.insert(record.name);
        // A record of no points is not written again.
        rewrite = rewrite || !keep[i] || record.points.empty();
    }
    if (rewrite || whole != bytes.size()) {
        std::string kept;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (keep[i])
                kept += EncodeImagePointRecord(records[i].name, records[i].points);
        // The appender's handle would write after the old file's end.
        appender().close();
        zth::sys::writeFileAtomically(path, kept);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        if (keep[i])
            g_imagePointTable.emplace(folder + zth::sys::utf8ToWide(records[i].name), ImagePointRuns(records[i].points));
}

void EnsureImageInfoDescLoaded() {
    if (!fileState(zth::sys::wideToUtf8(ImageInfoDescPath())).loaded)
        LoadImageInfoDesc();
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
    found->second.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
        if (recolours(x, y, alpha, bitmapWidth, bitmapHeight))
            bitmap->SetPixel(x, y, withAlpha(colour, scaledAlpha(alpha, colour)));
    });
    return true;
}

std::shared_ptr<const zth::gdiplus::SharedPixels> RecolouredPicture(const ImagePointTable* table,
                                                                    const std::wstring& path,
                                                                    zth::gdiplus::ARGB colour, int width, int height) {
    if (path.empty() || table == nullptr)
        return nullptr;
    const auto found = table->find(path);
    if (found == table->end())
        return nullptr;
    const ImagePointRuns& points = found->second;
    const std::string file = zth::sys::wideToUtf8(path);
    auto& cache = zth::gdiplus::PictureCache::instance();
    const bool scaled = width > 0 && height > 0;
    const auto make = [&] {
        zth::gdiplus::PictureCache::Made made;
        zth::gdiplus::PixelVector pixels;
        int pictureWidth = 0;
        int pictureHeight = 0;
        if (scaled) {
            // Decoded for the copy alone: the picture of its own size is not kept.
            const std::unique_ptr<zth::gdiplus::DecodedPicture> decoded =
                zth::gdiplus::DecodedPicture::fromFile(file, made.status);
            if (decoded == nullptr)
                return made;
            pictureWidth = decoded->width();
            pictureHeight = decoded->height();
            pixels.resize(static_cast<std::size_t>(pictureWidth) * pictureHeight);
            if (!decoded->copyFrame(0, pixels.data())) {
                made.status = zth::gdiplus::UnknownImageFormat;
                return made;
            }
        } else {
            const std::shared_ptr<const zth::gdiplus::SharedPixels> picture = cache.picture(file, made.status);
            if (picture == nullptr) {
                if (made.status == zth::gdiplus::Ok)
                    made.status = zth::gdiplus::UnknownImageFormat;
                return made;
            }
            pictureWidth = picture->width();
            pictureHeight = picture->height();
            const std::uint32_t* straight = picture->straight();
            pixels.assign(straight, straight + static_cast<std::size_t>(pictureWidth) * pictureHeight);
        }
        points.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
            if (recolours(x, y, alpha, pictureWidth, pictureHeight))
                pixels[static_cast<std::size_t>(y) * pictureWidth + x] = recolouredValue(colour, scaledAlpha(alpha, colour));
        });
        std::shared_ptr<const zth::gdiplus::SharedPixels> recoloured =
            scaled ? zth::gdiplus::ScalePixels(pixels.data(), pictureWidth, pictureHeight, width, height)
                   : std::make_shared<const zth::gdiplus::SharedPixels>(pictureWidth, pictureHeight, std::move(pixels));
        if (recoloured == nullptr) {
            made.status = zth::gdiplus::OutOfMemory;
            return made;
        }
        made.bytes = recoloured->bytes();
        made.value = std::move(recoloured);
        return made;
    };
    std::string name = recolouredName(colour, points);
    if (scaled)
        name += ' ' + std::to_string(width) + 'x' + std::to_string(height);
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    return std::static_pointer_cast<const zth::gdiplus::SharedPixels>(cache.derived(file, name, make, status));
}
