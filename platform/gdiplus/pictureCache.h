// The decoded pictures of files, kept so that a picture drawn on every paint is decoded once:
// shared by every Image and Bitmap loaded from a file and by the control library's picture cache.
// A picture is kept while its file keeps its size and modification time (and stays the same
// file). The file is looked at again at most once per kRecheckMs on the program's clock, so a
// file changed on disk by another program is decoded again at its first load after that; after a
// file change of this program (fileChanges.h) the files are looked at again at their next load,
// and a picture the program saves itself (Image::Save) is dropped at once. A file found missing is
// trusted missing the same way. Beside the picture the
// cache keeps what callers make of it (copies scaled to a size, tinted copies, the control
// library's pictures, the size its header declares), dropped with it.
// What is kept of a file falls in two kinds: the whole picture at its own size (full size), and
// what pages show at the size they show it (everything else). The pages visited keep what they
// show, also once their theme is closed: a theme opened again shows the copies kept of its files
// while each file keeps its stamp (path, size, modification and change time, inode). A whole
// picture is only a step towards that, so full-size pictures go first: once they pass their share
// of the budget, once the kept bytes pass the budget (before any shown-size copy), and when the
// page that drew them is hidden (releaseFullSize). Within a kind the files
// least recently used go first; a picture still held by a caller (being drawn) stays, and the
// full-size pictures callers hold are left out of the count before a shown-size copy is dropped
// (they go with their page, and the copies of the other pages stay for their next show). Any thread
// may load; a file that several threads ask for at once is decoded once, the others waiting for it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gdiplus/status.h"
#include "platform/sys/fileStamp.h"
#include "platform/sys/pictureHeader.h"

namespace zth::gdiplus {

class DecodedPicture;
class SharedPixels;

class PictureCache {
public:
    // What a caller makes of a file's picture, to be kept with it: the value and the bytes it
    // holds of its own (not those it shares with the picture).
    struct Made {
        std::shared_ptr<const void> value;
        std::size_t bytes = 0;
        Status status = Ok;
    };

    // The budget for kept bytes. What the eight module pages of a theme show at the size they show
    // it (icons, cells, previews, tinted and control pictures) measured 30 MiB together on a theme
    // of phone-size pictures; 40 MiB keeps all of it with room for a larger theme, so that a page
    // shown again decodes nothing.
    static constexpr std::size_t kBudget = std::size_t{40} * 1024 * 1024;
    // Full-size pictures take at most this share of the budget (10 MiB of 40): one phone-screen
    // picture (1080 x 2340 x 4 bytes, 9.6 MiB) that a page draws whole, but not a second one.
    static constexpr std::size_t kFullSizeShare = 4;

    // How long a kept picture is trusted without looking at its file: changes made outside the
    // program show within half a second, while a canvas repainting 60 times a second looks at each
    // of its files once in 30 paints instead of on every one.
    static constexpr std::uint64_t kRecheckMs = 500;

    // The one cache of the program.
    static PictureCache& instance();

    // When a caller that keeps what the cache handed out (a copy it draws on every paint) has to
    // ask again: the moment the cache last looked at the file, and the counts of the program's
    // file changes and of the cache's dropped pictures then.
    struct Freshness {
        std::uint64_t checkedMs = 0;
        std::uint64_t fileChanges = 0;
        std::uint64_t drops = 0;
    };
    // The moment now, as `current` compares it (one look at the clock).
    Freshness now() const;
    // Whether the cache, asked `now`, would still hand out what it handed out `handedAt` without
    // looking at the file: no file change of the program and no dropped picture since, and the
    // file looked at less than kRecheckMs before.
    static bool current(const Freshness& handedAt, const Freshness& now);

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The pixels of a still picture of a file (UTF-8 path); null with the decoder's status
    // (DecodedPicture::fromFile) when it cannot be loaded. A picture of several frames (an
    // animated GIF) is not kept: it is handed to the caller in `animated` when that is given,
    // and the result is null with status Ok.
    std::shared_ptr<const SharedPixels> picture(const std::string& path, Status& status,
                                                std::unique_ptr<DecodedPicture>* animated = nullptr,
                                                Freshness* handedAt = nullptr);
    // The picture scaled to width x height (both above 0) as ScalePixels scales (pictureScale.h);
    // of an animated picture its first frame. The copy is there to be drawn: with transparency it
    // holds its premultiplied pixels alone (SharedPixels::forDrawing). Made from the kept picture when there is one,
    // otherwise decoded for that size without keeping the whole picture (a JPEG shrunk while it
    // is decoded).
    // `handedAt`, when given, gets the moment the result stands for (see current).
    std::shared_ptr<const SharedPixels> scaled(const std::string& path, int width, int height, Status& status,
                                               Freshness* handedAt = nullptr);
    // The copy at width x height as `scaled` gives it when it is kept and its file unchanged;
    // otherwise null with nothing decoded and no wait for another thread making it: status
    // FileNotFound for a file found missing, WrongState for a copy still to be made.
    std::shared_ptr<const SharedPixels> keptScaled(const std::string& path, int width, int height, Status& status,
                                                   Freshness* handedAt = nullptr);
    // The size the file's header declares (as sys::readPictureHeader reads it, for a whole
    // picture within the decoding bounds); 0 x 0 otherwise. Nothing is decoded.
    sys::PixelSize pictureSize(const std::string& path);
    // What `make` makes of the file's picture under `name`, made once while the file stays as it
    // was. `make` runs outside the cache's lock and may load the picture itself.
    std::shared_ptr<const void> derived(const std::string& path, const std::string& name,
                                        const std::function<Made()>& make, Status& status);
    // The same, made of the stamp the cache found the file with (none for no regular file): what
    // a caller makes of a file's state without looking at the file a second time.
    std::shared_ptr<const void> derivedFromStamp(const std::string& path, const std::string& name,
                                                 const std::function<Made(const std::optional<sys::FileStamp>&)>& make,
                                                 Status& status);
    // The same, made of the file's picture (of an animated picture its first frame): the kept
    // picture when there is one, otherwise one decoded for `make` alone and not kept. With a size
    // (both above 0), made of the picture at that size as `scaled` gives it, from a kept copy or
    // one made for `make` alone and not kept.
    std::shared_ptr<const void> derivedFromPicture(const std::string& path, const std::string& name,
                                                   const std::function<Made(const SharedPixels&)>& make,
                                                   Status& status, int width = 0, int height = 0);

    // A picture the cache keeps of a file: the whole picture (size 0 x 0) or a copy scaled to a size.
    struct KeptPicture {
        std::string path;
        sys::PixelSize size;
        bool operator<(const KeptPicture& other) const {
            return std::tie(path, size.width, size.height) < std::tie(other.path, other.size.width, other.size.height);
        }
    };
    // The pictures and scaled copies kept now, in order (what else is made of them is left out).
    std::vector<KeptPicture> keptPictures() const;

    // Drops a file's picture and all made of it.
    void remove(const std::string& path);
    void clear();
    // Drops every kept picture and copy that no caller holds, whatever the budget: the program
    // has left the pages that drew them.
    void releaseUnheld();
    // Drops every full-size picture that no caller holds, keeping what was made of them: the page
    // that drew them is hidden.
    void releaseFullSize();

    // The budget for kept bytes (kBudget at start), of which full-size pictures take at most a
    // kFullSizeShare-th.
    void setBudget(std::size_t bytes);
    std::size_t budget() const;
    std::size_t usedBytes() const;
    // The bytes of the full-size pictures kept.
    std::size_t fullSizeBytes() const;
    // How many pictures were decoded from files since the program started.
    std::uint64_t decodeCount() const { return _decodes.load(); }
    // How many pixels the decoder made of them: a JPEG shrunk while it is decoded counts the
    // pixels of its reduced size, any other picture its whole size.
    std::uint64_t decodedPixels() const { return _decodedPixels.load(); }
    // How many pictures, copies and other items were made and kept since the program started.
    std::uint64_t makeCount() const { return _makes.load(); }

private:
    using Stamp = sys::FileStamp;
    struct Kept {
        std::shared_ptr<const void> value;
        std::size_t bytes = 0;
    };
    // A moment of looking at files: the program's tick count and its count of file changes.
    struct Check {
        std::uint64_t ms = 0;
        std::uint64_t fileChanges = 0;
    };
    struct Entry {
        Stamp stamp;
        // When the stamp was last found to match the file.
        Check checked;
        // By name; "" is the picture itself.
        std::map<std::string, Kept> items;
        std::size_t bytes = 0;
        std::list<std::string>::iterator recent;
    };

    // Decodes the file into shared pixels of its first frame, scaled to a size when one is given.
    Made decode(const std::string& path, int scaledWidth, int scaledHeight,
                std::unique_ptr<DecodedPicture>* animated);
    // The picture at width x height, not kept, held for drawing (SharedPixels::forDrawing): made
    // from the kept whole picture when there is one, otherwise decoded for that size.
    Made scale(const std::string& path, const Stamp& stamp, int width, int height);
    // The item `name` of the file: kept, being made by another thread, or made now by `make`
    // (a callable given the file's stamp and giving Made); `handedAt`, when given, gets the moment
    // the result stands for. With `keptOnly` an item that is not kept is neither made nor waited
    // for: null with WrongState (FileNotFound for a missing file).
    template <class Make>
    std::shared_ptr<const void> item(const std::string& path, const std::string& name, const Make& make,
                                     Status& status, Freshness* handedAt = nullptr, bool keptOnly = false);
    // The lock is held for these. The entry of the file if its stamp was checked less than
    // kRecheckMs before `now` and no file change was noted since, else null.
    Entry* recentEntry(const std::string& path, const Check& now);
    // When the file was found missing, if that was as recent; else null.
    const Check* recentlyMissing(const std::string& path, const Check& now) const;
    // The file is missing `now`.
    void noteMissing(const std::string& path, const Check& now);
    // The file has this stamp `now`: an entry with another one is dropped.
    void confirm(const std::string& path, const Stamp& stamp, const Check& now);
    // The kept item of an entry with this stamp.
    std::shared_ptr<const void> keptItem(const std::string& path, const Stamp& stamp, const std::string& name);
    // A new entry counts as checked at `checked`.
    void keep(const std::string& path, const Stamp& stamp, const std::string& name, const Made& made,
              const Check& checked);
    void dropEntry(std::unordered_map<std::string, Entry>::iterator entry);
    // Drops the entry's whole picture unless a caller holds it; the entry goes with it when
    // nothing else is left in it. Whether it was dropped.
    bool dropFullSize(std::unordered_map<std::string, Entry>::iterator entry);
    // Whether a caller holds one of the entry's items.
    static bool held(const Entry& entry);
    // The bytes of the full-size pictures that callers hold.
    std::size_t heldFullSizeBytes() const;
    void trim();

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Entry> _entries;
    // Paths, most recently used first.
    std::list<std::string> _recent;
    std::size_t _usedBytes = 0;
    // Of which full-size pictures.
    std::size_t _fullSizeBytes = 0;
    std::size_t _budget = kBudget;
    // Files found missing, by path, and when; all are forgotten once kMissingKept are kept.
    std::unordered_map<std::string, Check> _missing;
    static constexpr std::size_t kMissingKept = 4096;
    // Items being made, by path and name.
    std::map<std::string, std::shared_future<Made>> _making;
    std::atomic<std::uint64_t> _decodes{0};
    std::atomic<std::uint64_t> _decodedPixels{0};
    std::atomic<std::uint64_t> _makes{0};
    // Pictures dropped (a file found changed, a picture removed, trimmed or cleared): what a caller
    // keeps of one may be out of date.
    std::atomic<std::uint64_t> _drops{0};
};

}  // namespace zth::gdiplus
