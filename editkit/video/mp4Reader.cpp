// The box walk of the MP4 reader.
#include "editkit/video/mp4Reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kBoxHeaderBytes = 8;
// The "ftyp" payload is looked at only when it fits, with a closing zero, into this many bytes.
constexpr std::uint64_t kBrandBufferBytes = 32;

struct Box {
    std::uint64_t offset = 0;  // of the header
    std::uint64_t size = 0;    // header included
    char type[4] = {};

    std::uint64_t payload() const { return offset + kBoxHeaderBytes; }
    std::uint64_t end() const { return offset + size; }
    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

struct Track {
    std::uint32_t width = 0;   // 16.16 fixed point
    std::uint32_t height = 0;  // 16.16 fixed point
    char handler[4] = {};
    std::uint32_t samples = 0;
};

// One walk over one file. Any malformed box or failed read stops the whole walk; what was read
// before counts.
class Mp4Walk {
public:
    Mp4Walk(std::ifstream& file, std::uint64_t fileSize, char* brand, unsigned brandSize)
        : _file(file), _fileSize(fileSize), _brand(brand), _brandSize(brandSize) {}

    void walkTopLevel() {
        std::uint64_t offset = 0;
        Box box;
        while (!_stopped && nextBox(offset, _fileSize, box)) {
            if (box.is("moov"))
                readMovie(box);
            else if (box.is("ftyp"))
                checkBrands(box);
            offset = box.end();
        }
    }

    bool brandFound() const { return _brandFound; }
    std::uint32_t timescale() const { return _timescale; }
    std::uint32_t duration() const { return _duration; }
    const std::vector<Track>& tracks() const { return _tracks; }

private:
    // The box at `offset` inside a parent that ends at `limit`; false (and the walk stopped) for a
    // box that is smaller than its header or runs past its parent, or a failed read. False
    // without stopping at the parent's end.
    bool nextBox(std::uint64_t offset, std::uint64_t limit, Box& box) {
        if (offset + kBoxHeaderBytes > limit)
            return false;
        unsigned char header[kBoxHeaderBytes];
        if (!readAt(offset, header, sizeof header))
            return stop();
        box.offset = offset;
        box.size = readBig32(header);
        std::memcpy(box.type, header + 4, 4);
        if (box.type[0] == '\0' || box.size < kBoxHeaderBytes || box.size > limit - offset)
            return stop();
        return true;
    }

    bool stop() {
        _stopped = true;
        return false;
    }

    bool readAt(std::uint64_t offset, void* data, std::size_t bytes) {
        _file.clear();
        _file.seekg(static_cast<std::streamoff>(offset));
        _file.read(static_cast<char*>(data), static_cast<std::streamsize>(bytes));
        return _file.gcount() == static_cast<std::streamsize>(bytes);
    }

    static std::uint32_t readBig32(const unsigned char* bytes) {
        return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
               std::uint32_t{bytes[3]};
    }

    // The 32-bit field at `payloadOffset` of the box's payload, when the box holds it whole.
    bool readField(const Box& box, std::uint64_t payloadOffset, std::uint32_t& value) {
        if (box.size - kBoxHeaderBytes < payloadOffset + 4)
            return false;
        unsigned char bytes[4];
        if (!readAt(box.payload() + payloadOffset, bytes, 4))
            return stop();
        value = readBig32(bytes);
        return true;
    }

    // The major brand, the minor version and each compatible brand, in four-byte groups, until
    // one begins with "mp4". A payload that does not fit the 32-byte buffer is not looked at.
    void checkBrands(const Box& box) {
        const std::uint64_t payloadBytes = box.size - kBoxHeaderBytes;
        if (payloadBytes + 1 > kBrandBufferBytes || _brandFound)
            return;
        char buffer[kBrandBufferBytes] = {};
        if (!readAt(box.payload(), buffer, payloadBytes)) {
            stop();
            return;
        }
        if (buffer[0] == '\0')
            return;
        for (std::uint64_t group = 0; group < payloadBytes; group += 4) {
            const std::size_t length = std::min<std::size_t>(strnlen(buffer + group, 4), _brandSize - 1);
            std::memcpy(_brand, buffer + group, length);
            _brand[length] = '\0';
            if (std::strncmp(buffer + group, "mp4", 3) == 0) {
                _brandFound = true;
                return;
            }
        }
    }

    // Calls `child` for each child box of a container, in file order.
    template <typename Child>
    void forEachChild(const Box& container, Child child) {
        std::uint64_t offset = container.payload();
        Box box;
        while (!_stopped && nextBox(offset, container.end(), box)) {
            child(box);
            offset = box.end();
        }
    }

    void readMovie(const Box& moov) {
        forEachChild(moov, [this](const Box& box) {
            if (box.is("mvhd")) {
                readField(box, 12, _timescale);
                readField(box, 16, _duration);
            } else if (box.is("trak")) {
                Track track;
                readTrack(box, track);
                _tracks.push_back(track);
            }
        });
    }

    void readTrack(const Box& trak, Track& track) {
        forEachChild(trak, [&](const Box& box) {
            if (box.is("tkhd")) {
                readField(box, 76, track.width);
                readField(box, 80, track.height);
            } else if (box.is("mdia")) {
                readMedia(box, track);
            }
        });
    }

    void readMedia(const Box& mdia, Track& track) {
        forEachChild(mdia, [&](const Box& box) {
            if (box.is("hdlr")) {
                std::uint32_t handler = 0;
                if (readField(box, 8, handler))
                    for (int i = 0; i < 4; ++i)
                        track.handler[i] = static_cast<char>(handler >> (24 - 8 * i));
            } else if (box.is("minf")) {
                forEachChild(box, [&](const Box& stbl) {
                    if (stbl.is("stbl"))
                        forEachChild(stbl, [&](const Box& table) {
                            if (table.is("stsz") || table.is("stz2"))
                                readField(table, 8, track.samples);
                        });
                });
            }
        });
    }

    std::ifstream& _file;
    std::uint64_t _fileSize;
    char* _brand;
    unsigned _brandSize;
    bool _stopped = false;
    bool _brandFound = false;
    std::uint32_t _timescale = 0;
    std::uint32_t _duration = 0;
    std::vector<Track> _tracks;
};

// The whole part of value + 0.5, kept within 32 bits (a huge frame rate stays the largest one).
std::uint32_t roundHalfUp(float value) {
    const double rounded = static_cast<double>(value) + 0.5;
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    return rounded >= kLargest ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(rounded);
}

// The whole part of a 16.16 value, made even by rounding down.
std::uint32_t evenPixels(std::uint32_t fixed) { return (fixed >> 16) & ~std::uint32_t{1}; }

}  // namespace

bool ReadMp4VideoInfo(const char* path, char* brand, unsigned brandSize, std::uint32_t* fileBytes,
                      std::uint32_t* seconds, std::uint32_t* framesPerSecond, std::uint32_t* width,
                      std::uint32_t* height) {
    if (path == nullptr || brand == nullptr || brandSize < 5 || fileBytes == nullptr || seconds == nullptr ||
        framesPerSecond == nullptr || width == nullptr || height == nullptr)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    if (end < 0)
        return false;
    const auto size = static_cast<std::uint64_t>(end);

    Mp4Walk walk(file, size, brand, brandSize);
    walk.walkTopLevel();
    if (!walk.brandFound())
        return false;
    *fileBytes = size >= kMp4FileTooLarge ? kMp4FileTooLarge : static_cast<std::uint32_t>(size);

    const float movieSeconds =
        walk.timescale() != 0 ? static_cast<float>(walk.duration()) / static_cast<float>(walk.timescale()) : 0.0f;
    bool success = false;
    for (const Track& track : walk.tracks()) {
        if (std::memcmp(track.handler, "vide", 4) != 0)
            continue;
        if (movieSeconds > 0.0f) {
            *framesPerSecond = roundHalfUp(static_cast<float>(track.samples) / movieSeconds);
            *seconds = roundHalfUp(movieSeconds);
            success = true;
        }
        const std::uint32_t w = evenPixels(track.width);
        const std::uint32_t h = evenPixels(track.height);
        if (w > 0 && h > 0) {
            *width = w;
            *height = h;
        }
    }
    return success;
}
