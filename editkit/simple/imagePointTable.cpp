// The table of colour points: loading it from the file, recolouring, scanning new pictures.
#include "editkit/simple/imagePointTable.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>
#include <iostream>

#include "editkit/simple/imagePointRecordWriter.h"
#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/fileStamp.h"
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

ImagePointRecordWriter& writer() {
    static ImagePointRecordWriter instance;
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

// The point is outside input (the file): one off the picture is passed over.
bool recolours(std::int32_t x, std::int32_t y, std::uint8_t alpha, std::int64_t width, std::int64_t height) {
    return alpha != 0 && x >= 0 && y >= 0 && x < width && y < height;
}

// What the recoloured picture is kept under: the colour and the points (a table read again may
// hold other points for the picture).
std::string recolouredName(zth::gdiplus::ARGB colour, const ImagePointRuns& points) {
    return "recoloured " + std::to_string(colour) + ' ' + std::to_string(points.size()) + ' ' +
           std::to_string(points.fingerprint());
}

// A file of up to this size is read into a buffer, whose pages the allocator mostly has already;
// a larger one is mapped instead: a new buffer of tens of megabytes costs the copy and, far more,
// the first touch of as many new pages, while a mapping reads the file's pages where they lie in
// the page cache (mapping and unmapping cost more than reading a small file).
constexpr std::size_t kMaxReadPointFileBytes = 8u << 20;

// Up to kMaxPointFileBytes of a file. The program writes the file only by appending to it or by
// renaming a new file over it, so mapped bytes stay in place.
class PointFileBytes {
public:
    // Empty when the file cannot be read or is no regular file.
    explicit PointFileBytes(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            const std::size_t size = std::min(static_cast<std::size_t>(info.st_size), kMaxPointFileBytes);
            if (size <= kMaxReadPointFileBytes)
                read(fd, size);
            else
                map(fd, size);
        }
        close(fd);
    }
    ~PointFileBytes() {
        if (_mapped)
            munmap(const_cast<char*>(_data), _size);
    }
    PointFileBytes(const PointFileBytes&) = delete;
    PointFileBytes& operator=(const PointFileBytes&) = delete;

    std::size_t size() const { return _size; }
    std::string_view view() const { return {_data, _size}; }

private:
    void read(int fd, std::size_t size) {
        _buffer = std::make_unique_for_overwrite<char[]>(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, _buffer.get() + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        _data = _buffer.get();
        _size = done;
    }
    void map(int fd, std::size_t size) {
        // Mapped whole at once: a fault for each page as it is first read costs more.
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED)
            return;
        _data = static_cast<const char*>(mapped);
        _size = size;
        _mapped = true;
    }

    std::unique_ptr<char[]> _buffer;
    const char* _data = nullptr;
    std::size_t _size = 0;
    bool _mapped = false;
};

// Hands the picture's record to the writer; only pictures under the skin folder are recorded, by
// their path from "skin" on.
void appendRecord(const std::wstring& path, ImagePoints points) {
    const std::size_t skin = path.find(L"/skin");
    if (skin == std::wstring::npos)
        return;
    const std::string name = zth::sys::wideToUtf8(path.substr(skin + 1));
    const std::string file = zth::sys::wideToUtf8(ImageInfoDescPath());
    // One record a picture: a picture scanned again (another table, a table cleared) is not
    // written twice.
    PointFileState& state = fileState(file);
    if (state.names.count(name) != 0 || name.size() >= kImagePointNameField)
        return;
    state.names.insert(name);
    writer().write(file, name, std::move(points));
}

// What is known of a picture file in the state it had: whether the points of a table were all
// its non-transparent pixels (pointsCover), kept for the run. A scan of the whole picture tells
// it as the points are made; otherwise it is looked at as the picture is next recoloured whole.
struct Coverage {
    zth::sys::FileStamp stamp;
    std::size_t points = 0;
    std::uint64_t fingerprint = 0;
    bool covers = false;
};

std::map<std::string, Coverage>& coverages() {
    static std::map<std::string, Coverage> known;
    return known;
}

void rememberCoverage(const std::string& file, const ImagePointRuns& points, bool covers) {
    if (const std::optional<zth::sys::FileStamp> stamp = zth::sys::StampOfFile(file))
        coverages()[file] = Coverage{*stamp, points.size(), points.fingerprint(), covers};
}

std::optional<bool> knownCoverage(const std::string& file, const ImagePointRuns& points) {
    const auto known = coverages().find(file);
    if (known == coverages().end() || known->second.points != points.size() ||
        known->second.fingerprint != points.fingerprint() || zth::sys::StampOfFile(file) != known->second.stamp)
        return std::nullopt;
    return known->second.covers;
}

// The pictures a scan of their whole found without a non-transparent pixel, by the stamp of the
// file then, kept for the run: nothing is recorded of them, and drawn they show nothing.
std::map<std::string, zth::sys::FileStamp>& clearPictures() {
    static std::map<std::string, zth::sys::FileStamp> known;
    return known;
}

// Records every non-transparent pixel of the region, column by column; whether any was recorded.
// The pixels are read row after row (down a column every pixel would be a memory line of its own,
// on a page of its own): each column's points are counted first, then put in their place.
bool scanPoints(ImagePointTable& table, const std::wstring& path, const zth::gdiplus::Bitmap& bitmap, int width,
                int height) {
    if (width < 0 || width > kMaxScanWidth || height < 0 || height > kMaxScanHeight)
        return false;
    if (width > static_cast<int>(bitmap.GetWidth()) || height > static_cast<int>(bitmap.GetHeight())) {
        std::cerr << "\r\n 尺寸存在问题图片 " << zth::sys::wideToUtf8(path) << "\r\n";
        return false;
    }
    // Read where they lie: a picture shared with the picture cache is not copied for the scan.
    const zth::gdiplus::ARGB* pixels = width > 0 && height > 0 ? bitmap.ReadablePixels() : nullptr;
    if (pixels == nullptr)
        return false;
    const std::size_t stride = bitmap.GetWidth();
    const auto rowOf = [&](int y) { return pixels + static_cast<std::size_t>(y) * stride; };
    // Where each column's points go: after those of the columns before it.
    std::vector<std::size_t> next(static_cast<std::size_t>(width) + 1, 0);
    for (int y = 0; y < height; ++y) {
        const zth::gdiplus::ARGB* row = rowOf(y);
        for (int x = 0; x < width; ++x)
            next[static_cast<std::size_t>(x) + 1] += row[x] >> 24 != 0;
    }
    std::partial_sum(next.begin(), next.end(), next.begin());
    if (next.back() == 0) {
        // The bitmap is the path's picture (as for its coverage below).
        const std::string file = zth::sys::wideToUtf8(path);
        const std::optional<zth::sys::FileStamp> stamp = zth::sys::StampOfFile(file);
        if (stamp && width == static_cast<int>(bitmap.GetWidth()) && height == static_cast<int>(bitmap.GetHeight()))
            clearPictures()[file] = *stamp;
        return false;
    }
    ImagePoints points(next.back());
    for (int y = 0; y < height; ++y) {
        const zth::gdiplus::ARGB* row = rowOf(y);
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            if (alpha != 0)
                points[next[static_cast<std::size_t>(x)]++] = {x, y, alpha};
        }
    }
    ImagePointRuns runs(points);
    appendRecord(path, std::move(points));
    // The bitmap is the path's picture (its points are recorded as the file's).
    if (width == static_cast<int>(bitmap.GetWidth()) && height == static_cast<int>(bitmap.GetHeight()))
        rememberCoverage(zth::sys::wideToUtf8(path), runs, true);
    table.emplace(path, std::move(runs));
    return true;
}

// Whether the points are exactly the picture's non-transparent pixels, each with its alpha, in
// the order a scan of the whole picture gives them.
bool pointsCover(const zth::gdiplus::SharedPixels& picture, const ImagePointRuns& points) {
    const int width = picture.width();
    const int height = picture.height();
    const std::uint32_t* pixels = picture.straight();
    bool covers = true;
    std::size_t matched = 0;
    std::int64_t previous = -1;
    points.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
        if (!covers || !recolours(x, y, alpha, width, height))
            return;
        const std::int64_t place = std::int64_t{x} * height + y;
        covers = place > previous && pixels[static_cast<std::size_t>(y) * width + x] >> 24 == alpha;
        previous = place;
        ++matched;
    });
    const std::size_t count = static_cast<std::size_t>(width) * height;
    return covers && matched == static_cast<std::size_t>(std::count_if(pixels, pixels + count, [](std::uint32_t p) {
               return p >> 24 != 0;
           }));
}

// The picture recoloured from its points: those whose alpha is not 0 take the colour.
zth::gdiplus::PixelVector recolouredPixels(const zth::gdiplus::SharedPixels& picture, const ImagePointRuns& points,
                                           zth::gdiplus::ARGB colour) {
    const std::uint32_t* straight = picture.straight();
    zth::gdiplus::PixelVector pixels(straight, straight + static_cast<std::size_t>(picture.width()) * picture.height());
    points.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
        if (recolours(x, y, alpha, picture.width(), picture.height()))
            pixels[static_cast<std::size_t>(y) * picture.width() + x] = recolouredValue(colour, scaledAlpha(alpha, colour));
    });
    return pixels;
}

// Every non-transparent pixel of the picture in the colour, its alpha scaled by the colour's as a
// point's is; one left with no alpha is transparent black, as averaging leaves it. The pixels may
// be straight or premultiplied: only their alphas are read, which both forms share.
std::shared_ptr<const zth::gdiplus::SharedPixels> tinted(const std::uint32_t* pixels, int width, int height,
                                                         zth::gdiplus::ARGB colour) {
    std::array<std::uint32_t, 256> byAlpha{};
    for (unsigned alpha = 1; alpha < byAlpha.size(); ++alpha) {
        const std::uint8_t scaled = scaledAlpha(static_cast<std::uint8_t>(alpha), colour);
        byAlpha[alpha] = scaled != 0 ? recolouredValue(colour, scaled) : 0;
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    zth::gdiplus::PixelVector tint(count);
    std::transform(pixels, pixels + count, tint.begin(), [&](std::uint32_t p) { return byAlpha[p >> 24]; });
    return std::make_shared<const zth::gdiplus::SharedPixels>(width, height, std::move(tint));
}

zth::gdiplus::PictureCache::Made madeOf(std::shared_ptr<const zth::gdiplus::SharedPixels> pixels,
                                        zth::gdiplus::Status failed) {
    zth::gdiplus::PictureCache::Made made;
    made.status = pixels != nullptr ? zth::gdiplus::Ok : failed;
    made.bytes = pixels != nullptr ? pixels->bytes() : 0;
    made.value = std::move(pixels);
    return made;
}

}  // namespace

std::wstring ImageInfoDescPath() {
    const std::string skinFolder = zth::sys::wideToUtf8(GetModuleDir()) + "skin/ZRThemeDesign/";
    const std::string inSkin = skinFolder + kImageInfoDescName;
    std::error_code error;
    const bool exists = std::filesystem::exists(inSkin, error);
    if (writableFolder(skinFolder) && (!exists || access(inSkin.c_str(), W_OK) == 0))
        return zth::sys::pathToWide(inSkin);
    const std::string cache = cacheFolder();
    return zth::sys::pathToWide(cache.empty() ? inSkin : cache + kImageInfoDescName);
}

void LoadImageInfoDesc() {
    // Records still being written land first; an open handle would write after the old file's end.
    writer().finish();
    const std::string path = zth::sys::wideToUtf8(ImageInfoDescPath());
    PointFileState& state = fileState(path);
    state.loaded = true;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const std::wstring folder = GetModuleDir();
    // Each record's points go straight from the file's bytes into runs. A file of whole records,
    // each of a name of its own, of pictures unchanged since, stays.
    const PointFileBytes file(path);
    // A missing or empty file leaves the table as it is.
    if (file.size() == 0)
        return;
    g_imagePointTable.clear();
    state.names.clear();
    std::vector<bool> keep;
    std::size_t whole = 0;
    bool rewrite = false;
    for (const ImagePointRecordBytes& record : SplitImagePointRecords(file.view())) {
        std::string name(record.name);
        whole += record.size();
        const bool kept =
            state.names.count(name) == 0 && (error || !changedSince(folder + zth::sys::pathToWide(name), written));
        keep.push_back(kept);
        // A record of no points is not written again.
        rewrite = rewrite || !kept || record.count() == 0;
        if (!kept)
            continue;
        g_imagePointTable.emplace(folder + zth::sys::pathToWide(name), ImagePointRuns(record));
        state.names.insert(std::move(name));
    }
    if (!rewrite && whole == file.size())
        return;
    const std::vector<ImagePointRecordBytes> records = SplitImagePointRecords(file.view());
    std::string kept;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (keep[i])
            kept += EncodeImagePointRecord(std::string(records[i].name), records[i].decoded());
    zth::sys::writeFileAtomically(path, kept);
}

void EnsureImageInfoDescLoaded() {
    if (!fileState(zth::sys::wideToUtf8(ImageInfoDescPath())).loaded)
        LoadImageInfoDesc();
}

void CloseLogFile() { writer().finish(); }

bool SetPictureColor(ImagePointTable* table, const std::wstring& path, zth::gdiplus::Bitmap* bitmap,
                     zth::gdiplus::ARGB colour, int width, int height) {
    if (path.empty() || bitmap == nullptr || table == nullptr)
        return false;
    auto found = table->find(path);
    if (found == table->end()) {
        if (!scanPoints(*table, path, *bitmap, width, height))
            return true;
        found = table->find(path);
    }
    zth::gdiplus::ARGB* pixels = bitmap->WritablePixels();
    if (pixels == nullptr)
        return true;
    const auto bitmapWidth = static_cast<std::int64_t>(bitmap->GetWidth());
    const auto bitmapHeight = static_cast<std::int64_t>(bitmap->GetHeight());
    found->second.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) {
        if (recolours(x, y, alpha, bitmapWidth, bitmapHeight))
            pixels[y * bitmapWidth + x] = recolouredValue(colour, scaledAlpha(alpha, colour));
    });
    return true;
}

bool RecordPicturePoints(ImagePointTable* table, const std::wstring& path, const zth::gdiplus::Bitmap* bitmap,
                         int width, int height) {
    if (path.empty() || bitmap == nullptr || table == nullptr || table->count(path) != 0)
        return false;
    return scanPoints(*table, path, *bitmap, width, height);
}

bool ScannedClear(const std::wstring& path) {
    const std::string file = zth::sys::wideToUtf8(path);
    const auto known = clearPictures().find(file);
    return known != clearPictures().end() && zth::sys::StampOfFile(file) == known->second;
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
    using zth::gdiplus::PictureCache;
    using zth::gdiplus::SharedPixels;
    PictureCache& cache = PictureCache::instance();
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    std::string name = recolouredName(colour, points);
    if (width <= 0 || height <= 0)
        return std::static_pointer_cast<const SharedPixels>(cache.derived(file, name, [&] {
            PictureCache::Made made;
            const std::shared_ptr<const SharedPixels> picture = cache.picture(file, made.status);
            if (picture == nullptr)
                return madeOf(nullptr, made.status != zth::gdiplus::Ok ? made.status : zth::gdiplus::UnknownImageFormat);
            return madeOf(std::make_shared<const SharedPixels>(picture->width(), picture->height(),
                                                              recolouredPixels(*picture, points, colour)),
                          zth::gdiplus::OutOfMemory);
        }, status));
    name += ' ' + std::to_string(width) + 'x' + std::to_string(height);
    // A recoloured copy kept is handed out at once, however it was made.
    if (auto kept = cache.derived(file, name, [] { return PictureCache::Made{}; }, status))
        return std::static_pointer_cast<const SharedPixels>(kept);
    // Points known in this run to be all the picture's non-transparent pixels, of a picture that
    // shrinks by area: the picture at that size, tinted. That copy is made as the cache makes its
    // copies (from the whole picture when that is kept, otherwise decoded at that size) and is not
    // kept beside the tinted one, so a page shown after the whole picture was let go decodes no
    // whole picture again.
    const zth::sys::PixelSize size = cache.pictureSize(file);
    if (zth::gdiplus::ScalesByArea(static_cast<int>(size.width), static_cast<int>(size.height), width, height) &&
        knownCoverage(file, points) == true) {
        const auto tint = [&](const SharedPixels& copy) {
            // The copy is held premultiplied for drawing: its alphas are read as they are.
            return madeOf(tinted(copy.premultiplied(), width, height, colour), zth::gdiplus::OutOfMemory);
        };
        return std::static_pointer_cast<const SharedPixels>(
            cache.derivedFromPicture(file, name, tint, status, width, height));
    }
    // Made of the picture of its own size, which is kept only if it was.
    const auto recoloured = cache.derivedFromPicture(file, name, [&](const SharedPixels& picture) {
        std::optional<bool> covered;
        if (zth::gdiplus::ScalesByArea(picture.width(), picture.height(), width, height)) {
            covered = knownCoverage(file, points);
            if (!covered) {
                covered = pointsCover(picture, points);
                rememberCoverage(file, points, *covered);
            }
        }
        // Then the copy at that size recoloured costs a pass over the copy alone.
        if (covered == true) {
            const auto copy = zth::gdiplus::ScalePixels(picture.straight(), picture.width(), picture.height(), width,
                                                        height);
            return madeOf(copy != nullptr ? tinted(copy->straight(), width, height, colour) : nullptr,
                          zth::gdiplus::OutOfMemory);
        }
        const zth::gdiplus::PixelVector pixels = recolouredPixels(picture, points, colour);
        return madeOf(zth::gdiplus::ScalePixels(pixels.data(), picture.width(), picture.height(), width, height),
                      zth::gdiplus::OutOfMemory);
    }, status);
    return std::static_pointer_cast<const SharedPixels>(recoloured);
}
