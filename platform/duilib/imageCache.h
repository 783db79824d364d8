// The pictures that controls draw, decoded once and kept by file while the file stays as it was.
// UI thread only.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

// An entry holds while the file's modification time and size stay as they were when it was
// decoded, so a picture replaced on disk shows at the next paint. Entries least recently used are
// dropped beyond a memory budget.
class ImageCache {
public:
    // The one cache of the program.
    static ImageCache& instance();

    // The decoded picture of a resolved path (UTF-8), with pixels of the mask colour (RGB, 0 for
    // none) made transparent; null when the file cannot be read or decoded.
    std::shared_ptr<const TImageInfo> get(const std::string& path, DWORD mask);
    void remove(const std::string& path);
    void clear();

    // While a paint runs, a file is looked at on disk once: drawing it again in the same paint
    // trusts that look. Paints may nest.
    void beginPaint();
    void endPaint();

    // The budget for decoded pixels, in bytes.
    void setBudget(std::size_t bytes);
    std::size_t usedBytes() const { return _usedBytes; }

private:
    struct FileStamp {
        std::int64_t modifiedNs = -1;
        std::int64_t size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        std::shared_ptr<const TImageInfo> image;
        FileStamp stamp;
        std::size_t bytes = 0;
        std::list<std::string>::iterator recent;
        // The paint in which the file was last looked at; 0 outside paints.
        std::uint64_t checkedInPaint = 0;
    };

    static bool stampOf(const std::string& path, FileStamp* stamp);
    void drop(std::unordered_map<std::string, Entry>::iterator entry);

    std::unordered_map<std::string, Entry> _entries;
    // Keys, most recently used first.
    std::list<std::string> _recent;
    std::size_t _usedBytes = 0;
    std::uint64_t _paint = 0;
    int _paintDepth = 0;
    std::size_t _budget = std::size_t{256} * 1024 * 1024;
};

}  // namespace zth::duilib
