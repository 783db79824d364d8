// The checks a random-input run makes between its steps and after them: a step that only looks
// (selects, hovers, scrolls, opens a page) leaves a file's bytes as they were; on a layout whose
// every write is refused the program holds what the file holds, and the position panel shows the
// selected element as the file places it; the program left alone paints nothing and keeps no
// timer, unless a playback shows. Each answers an empty text when all is well, else what it found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/utils/stringMap.h"
#include "platform/duilib/controlUI.h"
#include "platform/sys/fileStamp.h"
#include "platform/win/headlessBackend.h"

class AmazingUnlockNode;
class CDrawPreview;
class ResNode;

namespace zth::test {

// A file's bytes as last seen, by its stamp and a hash of its bytes (read again only when the
// stamp changed).
class FileBytesWatch {
public:
    explicit FileBytesWatch(std::string path);
    // Whether the bytes differ from those seen at the last call (or when the watch was made); the
    // file as it is now is what the next call compares with. A file that went or came differs.
    bool changed();

private:
    struct Seen {
        std::optional<sys::FileStamp> stamp;
        std::size_t hash = 0;
    };
    Seen look(std::optional<sys::FileStamp> stamp) const;

    std::string _path;
    Seen _seen;
};

// A lock layout as the writer writes it, but for elements too large to write after every step (no
// children, an attribute of more than 64 KiB: the filler of a layout near its bound): those are
// kept by their place among the elements, their tag and their written attributes, all that the
// writer writes of them.
struct WrittenLayout {
    struct Bulk {
        std::size_t place = 0;
        std::string tag;
        StringMap attrs;
        bool operator==(const Bulk&) const = default;
    };
    std::string text;
    std::vector<Bulk> bulk;

    static WrittenLayout of(AmazingUnlockNode& node);
};

// The lock layout of a theme folder as its file holds it, read afresh whenever the file changed.
class FileLayout {
public:
    // The theme folder, its version flags and the layout's name, as the program's layout has them.
    FileLayout(std::string themeFolder, std::uint32_t themeFlags, std::string layoutName);
    ~FileLayout();
    FileLayout(const FileLayout&) = delete;
    FileLayout& operator=(const FileLayout&) = delete;

    // The layout read from the file as it is now.
    AmazingUnlockNode& node();
    // That layout as a commit would write it (the writer's form).
    const WrittenLayout& written();
    // The texts that a page reading the program's layout made from their defaults (the program
    // holds them, the file does not yet) made in the file's layout too, in the program's order:
    // what a page reads is no change of the designer's. Once the program lets go of one (its
    // layout read back from the file), the file's layout no longer holds it either.
    void makeDefaultTextsOf(const AmazingUnlockNode& program);

private:
    void readIfChanged();

    std::string _themeFolder;
    std::uint32_t _themeFlags;
    std::string _layoutName;
    std::string _path;
    std::optional<sys::FileStamp> _stamp;
    std::unique_ptr<ResNode> _root;
    AmazingUnlockNode* _node = nullptr;
    WrittenLayout _written;
    // The texts made from their defaults in the file's layout, in the order made.
    std::vector<std::string> _madeDefaults;
};

// Empty when the program's layout, written by the writer, equals the file's to the byte (large
// elements by what the writer writes of them); else the first line where they part, from each.
std::string LayoutMismatch(AmazingUnlockNode& program, FileLayout& file);

// Empty unless the canvas has a selected text, clock or pendant whose place the fields show (x, y,
// w, h; a field without a number is passed over) otherwise than the layout places it, as the
// preview draws it (clipped to the screen); the clock's fields are checked for its place only.
std::string PanelMismatch(const CDrawPreview& canvas, const std::array<const duilib::CControlUI*, 4>& fields,
                          AmazingUnlockNode& layout);

// What the program did while it was left alone.
struct RestingActivity {
    std::uint64_t paints = 0;
    std::size_t timers = 0;
    // A pendant playback runs on a canvas that shows, or an animated picture shows: their ticks
    // and paints are the page's.
    bool playbackShows = false;
    // The controls of the window whose timers those are, by class and name, one for each timer.
    std::vector<std::string> timerControls;
};

// The clock moved on by `settleMs` (what was pending ends, one-shot timers fire), then by
// `watchMs` while the paints are counted; the timers still set afterwards.
RestingActivity WatchAtRest(win::HeadlessBackend& backend, duilib::CControlUI* root, std::uint64_t settleMs,
                            std::uint64_t watchMs);

// Empty for a program at rest (no paint, no timer) or whose paints belong to a playback that shows.
std::string RestingFault(const RestingActivity& activity);

}  // namespace zth::test
