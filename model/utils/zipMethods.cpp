// The table of what an archive stores and what it deflates, with the reason for each row.
#include "model/utils/zipMethods.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "model/utils/fileUtils.h"

namespace {

struct ZipMethodRule {
    std::string_view extension;
    ZipMethod method;
};

// By extension, compared without case. Every other file (XML above all) is deflated.
constexpr ZipMethodRule kZipMethods[] = {
    // Deflated when they are written: by picture tools, and at the highest level by the template
    // generator.
    {".png", ZipMethod::store},
    // LZW-compressed frames.
    {".gif", ZipMethod::store},
    // Compressed video.
    {".mp4", ZipMethod::store},
    // Archives, whose entries are compressed already.
    {".zip", ZipMethod::store},
    {".zth", ZipMethod::store},
    {".apk", ZipMethod::store},
    // A photo barely shrinks, but a picture of large plain areas (the templates' wallpapers and
    // previews, or one a designer starts from) shrinks a hundredfold: a sample of its coded data
    // decides. A file of that name that is no JPEG is stored.
    {".jpg", ZipMethod::deflateWhenItShrinks},
    {".jpeg", ZipMethod::deflateWhenItShrinks},
};

// Enough of a picture's coded data to tell a photo's entropy-coded bits from the short repeating
// pattern of a flat picture, cheap to deflate once.
constexpr size_t kSampleBytes = 16 * 1024;
// The segments in front of the coded data (tables, a thumbnail in the camera's data) lie within
// this much of the start in the pictures a theme holds; a picture whose scan starts later is
// stored.
constexpr size_t kHeadBytes = 64 * 1024;
constexpr unsigned kStartOfScan = 0xDA;
// A raw deflate stream with a 512-byte window and a 512-entry hash table.
constexpr int kSampleWindowBits = -9;
constexpr int kSampleMemLevel = 2;

}  // namespace

ZipMethod zipMethodFor(const std::string& name, bool nestedArchive) {
    if (nestedArchive)
        return ZipMethod::store;
    std::string extension = fileExtension(fileNameOf(name));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ZipMethodRule& rule : kZipMethods)
        if (rule.extension == extension)
            return rule.method;
    return ZipMethod::deflate;
}

namespace {

// Where the coded data of a JPEG file begins (behind its first start-of-scan segment), found by
// following the segment lengths from the start of image; 0 for a file that is no JPEG.
uint64_t scanDataOffset(int fd) {
    std::vector<unsigned char> head(kHeadBytes);
    const ssize_t read = ::pread(fd, head.data(), head.size(), 0);
    if (read < 4 || head[0] != 0xFF || head[1] != 0xD8)
        return 0;
    size_t at = 2;
    while (at + 4 <= static_cast<size_t>(read)) {
        if (head[at] != 0xFF)
            return 0;
        while (at + 4 <= static_cast<size_t>(read) && head[at + 1] == 0xFF)
            ++at;
        const unsigned marker = head[at + 1];
        const size_t length = static_cast<size_t>(head[at + 2]) << 8 | head[at + 3];
        if (length < 2)
            return 0;
        at += 2 + length;
        if (marker == kStartOfScan)
            return at;
    }
    return 0;
}

}  // namespace

bool sampleShrinks(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<Bytef> sample(kSampleBytes);
    const uint64_t scan = scanDataOffset(fd);
    const ssize_t read = scan == 0 ? 0 : ::pread(fd, sample.data(), sample.size(), static_cast<off_t>(scan));
    ::close(fd);
    if (read <= 0)
        return false;
    // A small window and hash table: repetitive data shows within a few hundred bytes, and the
    // stream's few kilobytes of state cost next to nothing to set up.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kSampleWindowBits, kSampleMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    std::vector<Bytef> packed(deflateBound(&stream, static_cast<uLong>(read)));
    stream.next_in = sample.data();
    stream.avail_in = static_cast<uInt>(read);
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    const uLong packedSize = stream.total_out;
    deflateEnd(&stream);
    return finished && packedSize <= static_cast<uLong>(read) / 8 * 7;
}
