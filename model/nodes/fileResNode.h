// A leaf of the theme tree that stands for one file of the theme (icon, picture, 9-patch, preview,
// video): it checks a candidate file by extension, byte size and pixel size, copies an accepted
// file into the theme under the resource's name, and names the template file that is its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/nodes/resNode.h"

class CandidateFile;

// File type bits of a path, by its extension.
constexpr uint32_t kFileTypePng = 1;
constexpr uint32_t kFileTypeJpeg = 2;
constexpr uint32_t kFileTypeOther = 128;

// An accepted pixel size: wLo <= width < wHi and hLo <= height < hHi. All zero accepts nothing.
struct SizeRange {
    uint32_t wLo = 0;
    uint32_t wHi = 0;
    uint32_t hLo = 0;
    uint32_t hHi = 0;

    static constexpr SizeRange square(uint32_t size) { return {size, size + 1, size, size + 1}; }
    static constexpr SizeRange exact(uint32_t width, uint32_t height) {
        return {width, width + 1, height, height + 1};
    }
    constexpr bool contains(uint32_t width, uint32_t height) const {
        return wLo <= width && width < wHi && hLo <= height && height < hHi;
    }
    constexpr bool operator==(const SizeRange&) const = default;
};

// The type bit of a path: ".png" and ".jpg" in any case, everything else (".jpeg" too) is other.
uint32_t fileTypeOf(const std::string& path);

class FileResNode : public ResNode {
public:
    using ResNode::ResNode;

    // 0 when the file is acceptable, else -2 (missing or unreadable), -45 (there, but read-only), -20,
    // -21, -22, -23 or -40 (also recorded as the node's error).
    int32_t validate(const std::string& candidate) override;
    // Validates, makes sure a PNG or JPEG picture is whole (-39 when its image data is cut short
    // or corrupt), then copies the file into the theme folder under the node's name: 0, -3, -17
    // or a code of validate. A failure leaves the value unchanged.
    int32_t setValue(const std::string& candidate) override;
    // Takes in the theme's own file of this resource at `path` (where setValue would put it), as
    // opening a theme does: a missing or unreadable file leaves no trace and gives -2; any other
    // file is validated, and becomes the value when it passes or is only read-only (-45). Nothing
    // is copied.
    int32_t loadThemeFile(const std::string& path);
    // The same with `path` already opened as `file`.
    int32_t loadThemeFile(const std::string& path, const CandidateFile& file);
    // Writes the node's file into the folder the root now names (the flag is not used).
    bool save(bool allVersions) override;
    // The template file of the theme's version that stands for this resource.
    std::string defaultValue() override;

    void setSizeLimit(uint64_t limit) { _sizeLimit = limit; }
    // A video node takes only MP4 files (first box "ftyp"); others give -40.
    void setMp4Only(bool only) { _mp4Only = only; }
    void setTypeMask(uint32_t mask) { _typeMask = mask; }
    void setSizeRange(const SizeRange& range) { _sizeRanges.assign(1, range); }
    void setSizeRanges(const std::vector<SizeRange>& ranges) { _sizeRanges = ranges; }

    const std::vector<SizeRange>& sizeRanges() const { return _sizeRanges; }
    uint64_t sizeLimit() const { return _sizeLimit; }
    uint32_t typeMask() const { return _typeMask; }

private:
    int32_t check(const std::string& candidate, const CandidateFile& file) const;
    // check(), and a failure recorded as the node's error.
    int32_t checkAndRecord(const std::string& candidate, const CandidateFile& file);

    std::vector<SizeRange> _sizeRanges;
    // Bytes; 0 means no upper limit.
    uint64_t _sizeLimit = 1024 * 1024;
    uint32_t _typeMask = kFileTypeOther;
    bool _mp4Only = false;
};
