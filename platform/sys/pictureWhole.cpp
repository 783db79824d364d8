// The PNG check inflates the image data into a small scratch buffer and counts it; the JPEG check
// runs the JPEG library's entropy decoding over every scan and fails on the warnings it gives for
// missing or corrupt data. A one-scan JPEG is decoded block by block with the blocks dropped (no
// coefficient buffer of the whole picture, no inverse DCT but for its last row of blocks, no colour
// conversion); a picture of several scans is gathered into the library's coefficient buffer.
#include "platform/sys/pictureWhole.h"

#include <errno.h>
#include <unistd.h>

// jpeglib.h needs the standard definitions in front of it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/sys/pictureHeader.h"

namespace zth::sys {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// A PNG chunk's length field may not exceed 2^31 - 1.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFFu;
// The highest PNG filter type of a row.
constexpr unsigned char kMaxRowFilter = 4;

std::uint32_t be32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Bits per pixel of a PNG colour type and bit depth; 0 for a combination the format does not allow.
unsigned pngBitsPerPixel(unsigned colourType, unsigned bitDepth) {
    const bool upTo8 = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    const bool eightOr16 = bitDepth == 8 || bitDepth == 16;
    switch (colourType) {
    case 0:
        return upTo8 || bitDepth == 16 ? bitDepth : 0;
    case 2:
        return eightOr16 ? 3 * bitDepth : 0;
    case 3:
        return upTo8 ? bitDepth : 0;
    case 4:
        return eightOr16 ? 2 * bitDepth : 0;
    case 6:
        return eightOr16 ? 4 * bitDepth : 0;
    default:
        return 0;
    }
}

// The image data's rows after inflating: groups of equal rows, each a filter byte and its pixels.
struct RowGroup {
    std::uint64_t rows;
    std::uint64_t rowBytes;  // the filter byte included
};

std::vector<RowGroup> pngRowGroups(std::uint32_t width, std::uint32_t height, unsigned bitsPerPixel, bool interlaced) {
    const auto rowBytes = [bitsPerPixel](std::uint64_t pixels) { return 1 + (pixels * bitsPerPixel + 7) / 8; };
    if (!interlaced)
        return {{height, rowBytes(width)}};
    // Adam7: each pass takes every step-th pixel from its start, in both directions; a pass
    // without pixels has no rows at all.
    struct Pass {
        std::uint32_t x0, y0, dx, dy;
    };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<RowGroup> groups;
    for (const Pass& pass : kPasses) {
        const std::uint64_t columns = width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t rows = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        if (columns > 0 && rows > 0)
            groups.push_back({rows, rowBytes(columns)});
    }
    return groups;
}

// Inflates the IDAT data as it comes and follows the rows through it, so that every row's filter
// byte is checked and the output is never held.
class PngImageData {
public:
    explicit PngImageData(std::vector<RowGroup> groups) : _groups(std::move(groups)) {
        _ok = inflateInit(&_stream) == Z_OK;
        _started = _ok;
        nextGroup();
    }
    ~PngImageData() {
        if (_started)
            inflateEnd(&_stream);
    }
    PngImageData(const PngImageData&) = delete;
    PngImageData& operator=(const PngImageData&) = delete;

    // Data after the end of the zlib stream is passed over, as decoders do.
    bool add(const unsigned char* data, std::uint32_t size) {
        _stream.next_in = const_cast<Bytef*>(data);
        _stream.avail_in = size;
        while (_ok && !_ended && _stream.avail_in > 0) {
            _stream.next_out = _scratch.data();
            _stream.avail_out = static_cast<uInt>(_scratch.size());
            const int result = inflate(&_stream, Z_NO_FLUSH);
            _ok = (result == Z_OK || result == Z_STREAM_END) && followRows(_scratch.size() - _stream.avail_out);
            _ended = result == Z_STREAM_END;
        }
        return _ok;
    }
    bool whole() const { return _ok && _ended && _group == _groups.size(); }

private:
    void nextGroup() {
        while (_group < _groups.size() && _groups[_group].rows == 0)
            ++_group;
        if (_group < _groups.size()) {
            _rowsLeft = _groups[_group].rows;
            _inRow = 0;
        }
    }
    // Walks `count` new bytes of output along the rows; false on more data than rows or a filter
    // byte out of range.
    bool followRows(std::size_t count) {
        std::size_t at = 0;
        while (at < count) {
            if (_group == _groups.size())
                return false;
            if (_inRow == 0 && _scratch[at] > kMaxRowFilter)
                return false;
            const std::uint64_t rowBytes = _groups[_group].rowBytes;
            const std::uint64_t step = std::min<std::uint64_t>(rowBytes - _inRow, count - at);
            at += static_cast<std::size_t>(step);
            _inRow += step;
            if (_inRow == rowBytes) {
                _inRow = 0;
                if (--_rowsLeft == 0) {
                    ++_group;
                    nextGroup();
                }
            }
        }
        return true;
    }

    z_stream _stream{};
    bool _ok = false;
    bool _started = false;
    bool _ended = false;
    std::vector<RowGroup> _groups;
    std::size_t _group = 0;
    std::uint64_t _rowsLeft = 0;
    std::uint64_t _inRow = 0;
    std::array<unsigned char, 32 * 1024> _scratch;
};

bool isWholePng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = kPngSignature.size();
    // IHDR must come first: length 13, then width, height, depth, colour type, compression,
    // filter and interlace method.
    if (bytes.size() < at + 8 + 13 + 4 || be32(data + at) != 13 || bytes.substr(at + 4, 4) != "IHDR")
        return false;
    const unsigned char* ihdr = data + at + 8;
    PictureHeader size;
    size.width = be32(ihdr);
    size.height = be32(ihdr + 4);
    const unsigned bitsPerPixel = pngBitsPerPixel(ihdr[9], ihdr[8]);
    if (size.width == 0 || size.height == 0 || !size.withinBounds() || bitsPerPixel == 0 || ihdr[10] != 0 ||
        ihdr[11] != 0 || ihdr[12] > 1)
        return false;
    PngImageData image(pngRowGroups(size.width, size.height, bitsPerPixel, ihdr[12] == 1));
    bool anyImageData = false;
    for (;;) {
        if (bytes.size() - at < 12)
            return false;
        const std::uint32_t length = be32(data + at);
        if (length > kMaxChunkLength || bytes.size() - at - 12 < length)
            return false;
        const unsigned char* type = data + at + 4;
        const std::uint32_t stored = be32(type + 4 + length);
        if (crc32(crc32(0, nullptr, 0), type, 4 + length) != stored)
            return false;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        if (name == "IDAT") {
            anyImageData = true;
            if (!image.add(type + 4, length))
                return false;
        } else if (name == "IEND") {
            return anyImageData && image.whole();
        }
        at += 12 + length;
    }
}

// The JPEG library reports through these: an error ends the check by a jump back, and a warning
// of missing or corrupt entropy-coded data marks the picture as damaged.
struct JpegCheck {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf failed;
    bool damaged = false;
};

// A progressive picture made of endless tiny scans would keep the decoder busy for minutes; real
// encoders write about ten.
constexpr int kMaxJpegScans = 1000;
// The coefficients of a phone wallpaper take some 10 MiB; a header that declares far more than its
// data holds is refused before the memory is taken.
constexpr long kMaxJpegMemory = 128L << 20;

JpegCheck& checkOf(j_common_ptr info) { return *static_cast<JpegCheck*>(info->client_data); }

[[noreturn]] void jpegError(j_common_ptr info) { std::longjmp(checkOf(info).failed, 1); }

void jpegMessage(j_common_ptr info, int level) {
    if (level >= 0)
        return;
    switch (info->err->msg_code) {
    case JWRN_HIT_MARKER:
    case JWRN_JPEG_EOF:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    // Bytes between segments that the decoder had to pass over: the measuring header walk stops
    // at them, and no encoder writes them.
    case JWRN_EXTRANEOUS_DATA:
        checkOf(info).damaged = true;
        break;
    default:
        break;
    }
}

void jpegProgress(j_common_ptr info) {
    if (!info->is_decompressor)
        return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        std::longjmp(checkOf(info).failed, 1);
}

// Kept free of objects with destructors: the library leaves it by longjmp.
bool isWholeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegCheck check;
    info.err = jpeg_std_error(&check.errors);
    check.errors.error_exit = jpegError;
    check.errors.emit_message = jpegMessage;
    check.progress.progress_monitor = jpegProgress;
    info.client_data = &check;
    if (setjmp(check.failed) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Without backing store, virtual arrays beyond this end the check with an error.
    info.mem->max_memory_to_use = kMaxJpegMemory;
    info.progress = &check.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    bool whole = false;
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        PictureHeader size;
        size.width = info.image_width;
        size.height = info.image_height;
        // A picture of several scans holds the coefficients of the whole picture at once: bounded
        // as a decode is.
        if (size.width > 0 && size.height > 0 && size.withinBounds()) {
            info.out_color_space = info.jpeg_color_space;
            info.do_fancy_upsampling = FALSE;
            jpeg_start_decompress(&info);
            // Skipped rows of a one-scan picture are entropy decoded and dropped; a skip that
            // reaches the end would leave the last rows unread, so the last one is decoded.
            JSAMPARRAY lastRow = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                           info.output_width * info.output_components, 1);
            jpeg_skip_scanlines(&info, info.output_height - 1);
            jpeg_read_scanlines(&info, lastRow, 1);
            jpeg_finish_decompress(&info);
            whole = !check.damaged;
        }
    }
    jpeg_destroy_decompress(&info);
    return whole;
}

}  // namespace

bool isWholePicture(std::string_view bytes) {
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature)
        return isWholePng(bytes);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
        return isWholeJpeg(bytes);
    return false;
}

bool isWholePictureFile(int fd, std::uint64_t size) {
    if (fd < 0 || size == 0 || size > std::numeric_limits<std::size_t>::max() / 2)
        return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return isWholePicture(bytes);
}

}  // namespace zth::sys
