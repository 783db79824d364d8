// The picture cache: entries by path, items by name, one maker per item at a time.
#include "platform/gdiplus/pictureCache.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/gdiplus/areaShrinker.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pngRowReader.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/fileChanges.h"
#include "platform/sys/timeSource.h"

namespace zth::gdiplus {

namespace {

// The item name of a scaled copy, "320x200" for 320 by 200. keptPictures() reads the size back out
// of it, so the two must agree on the form.
std::string scaledName(int width, int height) { return std::to_string(width) + 'x' + std::to_string(height); }

// Wraps pixels with the bytes they count against the budget. Null pixels become a failed result
// with OutOfMemory, which item() does not keep.
PictureCache::Made madeOf(std::shared_ptr<const SharedPixels> pixels) {
    PictureCache::Made made;
    made.bytes = pixels != nullptr ? pixels->bytes() : 0;
    made.status = pixels != nullptr ? Ok : OutOfMemory;
    made.value = std::move(pixels);
    return made;
}

// The pixels of the picture's first frame.
PictureCache::Made firstFrameOf(DecodedPicture& decoded) {
    // Unset: the decoder writes every pixel.
    PixelVector pixels(static_cast<std::size_t>(decoded.width()) * decoded.height());
    if (!decoded.copyFrame(0, pixels.data())) {
        PictureCache::Made made;
        made.status = UnknownImageFormat;
        return made;
    }
    return madeOf(std::make_shared<const SharedPixels>(decoded.width(), decoded.height(), std::move(pixels)));
}

// A PNG that shrinks by area (ScalesByArea), averaged as its rows are decoded: no whole-size
// picture is made on the way; `decoded` gets the size its rows were decoded at. Null with
// NotImplemented for any other picture or size, and with the reader's status for a PNG it cannot
// read (which the whole-picture decoder then judges).
std::shared_ptr<const SharedPixels> shrunkPng(std::string_view bytes, int width, int height,
                                              sys::PixelSize& decoded, Status& status) {
    // Any other picture is looked at once, by the whole-picture decoder.
    if (!PngRowReader::isPng(bytes)) {
        status = NotImplemented;
        return nullptr;
    }
    // Only the status is used: a picture whose header is refused never gets a row reader.
    DecodedPicture::checkedHeader(bytes, status);
    if (status != Ok)
        return nullptr;
    PngRowReader reader(bytes);
    status = reader.status();
    if (status != Ok)
        return nullptr;
    if (!ScalesByArea(reader.width(), reader.height(), width, height)) {
        status = NotImplemented;
        return nullptr;
    }
    AreaShrinker shrinker(reader.width(), reader.height(), width, height);
    decoded = sys::PixelSize{static_cast<std::uint32_t>(reader.width()), static_cast<std::uint32_t>(reader.height())};
    PixelVector row(static_cast<std::size_t>(reader.width()));
    for (int y = 0; y < reader.height(); ++y) {
        // A row that fails discards the rows averaged so far; the status tells decode() whether
        // the whole-picture decoder should still try.
        if (!reader.readRow(row.data())) {
            status = reader.status();
            return nullptr;
        }
        shrinker.addRow(row.data());
    }
    return shrinker.finish();
}

}  // namespace

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

// The present moment in the terms of a Freshness, for current() to compare with the one handed out
// with an item. It takes no lock.
PictureCache::Freshness PictureCache::now() const {
    return {sys::timeSource().tickCount(), sys::fileChangeCount(), _drops.load()};
}

// Whether an item handed out at `handedAt` can be used without asking the cache again. A dropped
// entry of whatever path makes it stale, and so does a noted file change or an age of kRecheckMs
// or more.
bool PictureCache::current(const Freshness& handedAt, const Freshness& now) {
    // A clock set back (another time source) gives a huge difference: the file is looked at.
    return now.drops == handedAt.drops && now.fileChanges == handedAt.fileChanges &&
           now.checkedMs - handedAt.checkedMs < kRecheckMs;
}

// Gives the item `name` of the file at `path`. It trusts a check of the file younger than
// kRecheckMs and otherwise takes a new stamp; then it looks for an item kept under that stamp,
// then waits for a thread already making it, and only then runs `make` itself. The name is empty
// for the whole picture, "320x200" for a scaled copy, and starts with a line break for anything
// else. With `keptOnly` nothing is made: a missing item gives FileNotFound or WrongState.
template <class Make>
std::shared_ptr<const void> PictureCache::item(const std::string& path, const std::string& name, const Make& make,
                                               Status& status, Freshness* handedAt, bool keptOnly) {
    // Read before the file is looked at, so a change noted meanwhile makes the next load look again.
    const Check now{sys::timeSource().tickCount(), sys::fileChangeCount()};
    // Read before the cache is searched: an entry dropped during this call makes the Freshness
    // handed out stale from the start, so its holder asks again.
    const std::uint64_t drops = _drops.load();
    Stamp stamp;
    bool checkedRecently = false;
    bool missingRecently = false;
    // The time of the look at the file that the result rests on: now, or the earlier one while
    // that is trusted. Handing on the earlier time unchanged keeps a trusted check from being
    // stretched past kRecheckMs.
    Check checked = now;
    const auto hand = [&](const Check& at) {
        if (handedAt != nullptr)
            *handedAt = {at.ms, at.fileChanges, drops};
    };
    {
        const std::lock_guard lock(_mutex);
        if (Entry* entry = recentEntry(path, now)) {
            const auto found = entry->items.find(name);
            if (found != entry->items.end()) {
                _recent.splice(_recent.begin(), _recent, entry->recent);
                status = Ok;
                hand(entry->checked);
                return found->second.value;
            }
            // The file is known but this item is not kept. The stamp is copied because the entry
            // may be gone once the lock is released.
            stamp = entry->stamp;
            checked = entry->checked;
            checkedRecently = true;
        } else if (const Check* missing = recentlyMissing(path, now)) {
            checked = *missing;
            missingRecently = true;
        }
    }
    if (!checkedRecently && !missingRecently) {
        const std::optional<Stamp> found = sys::StampOfFile(path);
        if (found) {
            stamp = *found;
        } else {
            // remove() takes the lock itself, so it is called outside it. It also clears an older
            // note of the missing file, which noteMissing() then writes anew.
            remove(path);
            const std::lock_guard lock(_mutex);
            noteMissing(path, now);
            missingRecently = true;
        }
    }
    if (missingRecently && keptOnly) {
        status = FileNotFound;
        hand(checked);
        return nullptr;
    }
    if (missingRecently) {
        // For a missing file `make` runs with an empty stamp and gives its own status, or a value
        // that stands for no file. What it makes here is neither kept nor shared with other
        // threads.
        const Made made = make(Stamp{});
        status = made.status;
        hand(checked);
        return made.value;
    }
    const std::string key = path + '\n' + name;
    std::promise<Made> promise;
    std::shared_future<Made> pending;
    bool maker = false;
    {
        const std::lock_guard lock(_mutex);
        // Records the fresh look at the file: the path no longer counts as missing, and confirm()
        // drops an entry with another stamp before keptItem() is asked.
        if (!checkedRecently) {
            _missing.erase(path);
            confirm(path, stamp, now);
        }
        // Asked again because another thread may have kept the item while the lock was released.
        if (std::shared_ptr<const void> kept = keptItem(path, stamp, name)) {
            status = Ok;
            hand(checked);
            return kept;
        }
        // Comes before the search of _making, so that a `keptOnly` call does not wait for another
        // thread's decoding either.
        if (keptOnly) {
            status = WrongState;
            return nullptr;
        }
        const auto found = _making.find(key);
        if (found != _making.end()) {
            pending = found->second;
        } else {
            // The future enters _making under the same lock as the searches, so of several threads
            // that miss together one becomes the maker and the others wait.
            pending = promise.get_future().share();
            _making.emplace(key, pending);
            maker = true;
        }
    }
    if (!maker) {
        const Made& made = pending.get();
        status = made.status;
        hand(checked);
        return made.value;
    }
    // Runs without the lock: decoding takes long, and makers such as scale() lock _mutex
    // themselves.
    const Made made = make(stamp);
    {
        const std::lock_guard lock(_mutex);
        // A failure is not kept, so a later load tries again. A success is kept under the stamp
        // taken before the file was read, which the next look compares with the file as it is
        // then.
        if (made.value != nullptr) {
            keep(path, stamp, name, made, checked);
            ++_makes;
        }
        // Done in the same locked block as keep(), so that another thread finds either the kept
        // item or the pending one and does not start a second make.
        _making.erase(key);
    }
    promise.set_value(made);
    status = made.status;
    hand(checked);
    return made.value;
}

std::shared_ptr<const SharedPixels> PictureCache::picture(const std::string& path, Status& status,
                                                          std::unique_ptr<DecodedPicture>* animated,
                                                          Freshness* handedAt) {
    // An animated picture comes back as null with Ok: its decoder goes to the caller through
    // `animated` and is not kept.
    auto pixels = std::static_pointer_cast<const SharedPixels>(
        item(path, "", [&](const Stamp&) { return decode(path, 0, 0, animated); }, status, handedAt));
    // Another thread was decoding the same animated picture: it kept that one for itself.
    if (pixels == nullptr && status == Ok && animated != nullptr && *animated == nullptr)
        *animated = DecodedPicture::fromFile(path, status);
    return pixels;
}

std::shared_ptr<const SharedPixels> PictureCache::scaled(const std::string& path, int width, int height,
                                                         Status& status, Freshness* handedAt) {
    // Refused here because decode() takes sizes below 1 to mean the whole picture.
    if (width < 1 || height < 1) {
        status = InvalidParameter;
        return nullptr;
    }
    return std::static_pointer_cast<const SharedPixels>(item(
        path, scaledName(width, height), [&](const Stamp& stamp) { return scale(path, stamp, width, height); },
        status, handedAt));
}

std::shared_ptr<const SharedPixels> PictureCache::keptScaled(const std::string& path, int width, int height,
                                                             Status& status, Freshness* handedAt) {
    if (width < 1 || height < 1) {
        status = InvalidParameter;
        return nullptr;
    }
    // The maker is there for the signature only: with the last argument true, item() returns
    // before it would run it.
    return std::static_pointer_cast<const SharedPixels>(item(
        path, scaledName(width, height), [](const Stamp&) { return Made{}; }, status, handedAt, true));
}

// Makes a scaled copy, from the whole picture when that is kept under the same stamp and otherwise
// from the file. It takes the lock itself, so it must be called without it.
PictureCache::Made PictureCache::scale(const std::string& path, const Stamp& stamp, int width, int height) {
    std::shared_ptr<const void> whole;
    {
        const std::lock_guard lock(_mutex);
        // The shared pointer keeps the pixels alive while they are scaled without the lock, even
        // if the cache drops them meanwhile.
        whole = keptItem(path, stamp, "");
    }
    Made made;
    if (whole != nullptr) {
        const auto& pixels = *std::static_pointer_cast<const SharedPixels>(whole);
        made = madeOf(ScalePixels(pixels.straight(), pixels.width(), pixels.height(), width, height));
    } else {
        made = decode(path, width, height, nullptr);
    }
    // A copy at the size shown is there to be drawn.
    if (made.value != nullptr)
        made = madeOf(SharedPixels::forDrawing(std::static_pointer_cast<const SharedPixels>(made.value)));
    return made;
}

// Takes the size from the picture's header without decoding pixels. An empty size stands for a
// file that is missing, empty, longer than kMaxPictureFileBytes or without a usable header. For a
// file that exists it is kept like any other item, so a bad file is not read again while its entry
// lasts.
sys::PixelSize PictureCache::pictureSize(const std::string& path) {
    const auto make = [&](const Stamp&) {
        Made made;
        auto size = std::make_shared<sys::PixelSize>();
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (length > 0 && static_cast<std::uint64_t>(length) <= kMaxPictureFileBytes) {
            std::string bytes(static_cast<std::size_t>(length), '\0');
            in.seekg(0);
            if (in.read(bytes.data(), length)) {
                const sys::PictureHeader header = sys::readPictureHeader(bytes);
                if (header.format != sys::PictureFormat::Unknown && header.complete && header.withinBounds())
                    *size = sys::PixelSize{header.width, header.height};
            }
        }
        made.bytes = sizeof *size;
        made.value = std::move(size);
        return made;
    };
    Status status = Ok;
    const auto size = std::static_pointer_cast<const sys::PixelSize>(item(path, "\nsize", make, status));
    return size != nullptr ? *size : sys::PixelSize{};
}

// Keeps what a caller computes from a file. The leading line break keeps its name apart from the
// empty name and from "320x200". The value is untyped, so one name must stand for one type that
// the caller casts back to.
std::shared_ptr<const void> PictureCache::derived(const std::string& path, const std::string& name,
                                                  const std::function<Made()>& make, Status& status) {
    return item(path, '\n' + name, [&](const Stamp&) { return make(); }, status);
}

std::shared_ptr<const void> PictureCache::derivedFromStamp(
    const std::string& path, const std::string& name,
    const std::function<Made(const std::optional<sys::FileStamp>&)>& make, Status& status) {
    // item() makes what it gives for a file that is missing of an empty stamp, whose size no
    // regular file has.
    return item(path, '\n' + name, [&](const Stamp& stamp) {
        return make(stamp.size < 0 ? std::nullopt : std::optional<Stamp>(stamp));
    }, status);
}

// Like derived(), but hands `make` the picture's pixels, whole when both sizes are below 1. Pixels
// decoded just for this are not kept as items of their own; only what `make` returns is.
std::shared_ptr<const void> PictureCache::derivedFromPicture(const std::string& path, const std::string& name,
                                                             const std::function<Made(const SharedPixels&)>& make,
                                                             Status& status, int width, int height) {
    // The sizes go together: 100 by 0 is refused, while 0 by 0 means the whole picture.
    if ((width > 0) != (height > 0)) {
        status = InvalidParameter;
        return nullptr;
    }
    return item(path, '\n' + name, [&](const Stamp& stamp) {
        const bool scaling = width > 0;
        std::shared_ptr<const void> kept;
        {
            const std::lock_guard lock(_mutex);
            kept = keptItem(path, stamp, scaling ? scaledName(width, height) : "");
        }
        if (kept != nullptr)
            return make(*std::static_pointer_cast<const SharedPixels>(kept));
        Made pixels;
        if (scaling) {
            pixels = scale(path, stamp, width, height);
        } else {
            std::unique_ptr<DecodedPicture> animated;
            pixels = decode(path, 0, 0, &animated);
            // An animated picture is represented by its first frame, since decode() gives no
            // pixels for one at full size.
            if (animated != nullptr)
                pixels = firstFrameOf(*animated);
        }
        if (pixels.value == nullptr)
            return pixels;
        return make(*std::static_pointer_cast<const SharedPixels>(pixels.value));
    }, status);
}

std::vector<PictureCache::KeptPicture> PictureCache::keptPictures() const {
    std::vector<KeptPicture> kept;
    const std::lock_guard lock(_mutex);
    for (const auto& [path, entry] : _entries)
        for (const auto& [name, item] : entry.items) {
            // Stays as it is for a whole picture; for a scaled copy the size is read back from the
            // name.
            sys::PixelSize size;
            // Other items than scaled copies have names that start with a line break.
            if (name.empty() ||
                (name[0] != '\n' && std::sscanf(name.c_str(), "%ux%u", &size.width, &size.height) == 2))
                kept.push_back({path, size});
        }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Reads the file and gives its pixels, scaled when both sizes are above 0. Scaling tries the
// row-by-row PNG way first, then the general decoder. Without scaling, a picture of several frames
// gives no pixels but Ok, and its decoder goes to `animated` when that is not null. Items are
// neither looked up nor kept here.
PictureCache::Made PictureCache::decode(const std::string& path, int scaledWidth, int scaledHeight,
                                        std::unique_ptr<DecodedPicture>* animated) {
    Made made;
    std::string bytes;
    made.status = DecodedPicture::readFile(path, bytes);
    if (made.status != Ok)
        return made;
    const bool scaling = scaledWidth > 0 && scaledHeight > 0;
    if (scaling) {
        sys::PixelSize decodedSize;
        if (std::shared_ptr<const SharedPixels> shrunk =
                shrunkPng(bytes, scaledWidth, scaledHeight, decodedSize, made.status)) {
            ++_decodes;
            _decodedPixels += std::uint64_t{decodedSize.width} * decodedSize.height;
            return madeOf(std::move(shrunk));
        }
        // These two statuses leave the picture to the whole-picture decoder; another one is final.
        if (made.status != NotImplemented && made.status != UnknownImageFormat)
            return made;
    }
    std::unique_ptr<DecodedPicture> decoded = DecodedPicture::fromBytes(bytes, made.status, scaledWidth, scaledHeight);
    if (decoded == nullptr)
        return made;
    ++_decodes;
    _decodedPixels += static_cast<std::uint64_t>(decoded->width()) * static_cast<std::uint64_t>(decoded->height());
    if (decoded->header().frameCount > 1 && !scaling) {
        if (animated != nullptr)
            *animated = std::move(decoded);
        return made;
    }
    // The cast comes before the multiplication, so the count is not worked out in int: 50000 by
    // 50000 is 2500000000, past the range of a 32-bit int.
    const std::size_t count = static_cast<std::size_t>(decoded->width()) * decoded->height();
    // The decoder comes near the size at most (a JPEG) and scales nothing else. The whole
    // picture is then only a step on the way, left unfilled until the decoder writes it.
    if (scaling && (decoded->width() != scaledWidth || decoded->height() != scaledHeight)) {
        const std::unique_ptr<std::uint32_t[]> whole(new std::uint32_t[count]);
        if (!decoded->copyFrame(0, whole.get())) {
            made.status = UnknownImageFormat;
            return made;
        }
        return madeOf(ScalePixels(whole.get(), decoded->width(), decoded->height(), scaledWidth, scaledHeight));
    }
    return firstFrameOf(*decoded);
}

// Finds an entry whose file was checked less than kRecheckMs ago with no file change noted since.
// Null does not mean that nothing is kept, only that the file must be looked at first. The lock
// must be held.
PictureCache::Entry* PictureCache::recentEntry(const std::string& path, const Check& now) {
    const auto entry = _entries.find(path);
    // A clock set back (another time source) gives a huge difference: the file is looked at.
    if (entry == _entries.end() || now.ms - entry->second.checked.ms >= kRecheckMs ||
        now.fileChanges != entry->second.checked.fileChanges)
        return nullptr;
    return &entry->second;
}

const PictureCache::Check* PictureCache::recentlyMissing(const std::string& path, const Check& now) const {
    const auto missing = _missing.find(path);
    if (missing == _missing.end() || now.ms - missing->second.ms >= kRecheckMs ||
        now.fileChanges != missing->second.fileChanges)
        return nullptr;
    return &missing->second;
}

void PictureCache::noteMissing(const std::string& path, const Check& now) {
    // Bounds the notes: a new path that finds them full empties them all, which costs each
    // forgotten path one more look at the disk.
    if (_missing.size() >= kMissingKept && !_missing.contains(path))
        _missing.clear();
    _missing[path] = now;
}

// Settles an entry after a fresh look at the file: another stamp drops it with every item made
// from the old contents, the same stamp renews its check.
void PictureCache::confirm(const std::string& path, const Stamp& stamp, const Check& now) {
    const auto entry = _entries.find(path);
    if (entry == _entries.end())
        return;
    if (entry->second.stamp != stamp)
        dropEntry(entry);
    else
        entry->second.checked = now;
}

// Goes by the stamp and not by the age of the check. A hit counts as a use and moves the path to
// the front of _recent.
std::shared_ptr<const void> PictureCache::keptItem(const std::string& path, const Stamp& stamp,
                                                   const std::string& name) {
    const auto entry = _entries.find(path);
    if (entry == _entries.end() || entry->second.stamp != stamp)
        return nullptr;
    const auto item = entry->second.items.find(name);
    if (item == entry->second.items.end())
        return nullptr;
    _recent.splice(_recent.begin(), _recent, entry->second.recent);
    return item->second.value;
}

// Stores an item, makes its path the most recently used and trims to the budget. The lock must be
// held.
void PictureCache::keep(const std::string& path, const Stamp& stamp, const std::string& name, const Made& made,
                        const Check& checked) {
    auto entry = _entries.find(path);
    if (entry != _entries.end() && entry->second.stamp != stamp) {
        dropEntry(entry);
        // dropEntry() leaves the iterator invalid; the end iterator leads into the branch that
        // makes a new entry.
        entry = _entries.end();
    }
    if (entry == _entries.end()) {
        _recent.push_front(path);
        Entry fresh;
        fresh.stamp = stamp;
        fresh.checked = checked;
        fresh.recent = _recent.begin();
        entry = _entries.emplace(path, std::move(fresh)).first;
    } else {
        _recent.splice(_recent.begin(), _recent, entry->second.recent);
    }
    Kept& kept = entry->second.items[name];
    // A smaller replacement works out although the sums are unsigned: going from 100 bytes to 60
    // adds a wrapped -40, and the total ends 40 lower.
    entry->second.bytes += made.bytes - kept.bytes;
    _usedBytes += made.bytes - kept.bytes;
    if (name.empty())
        _fullSizeBytes += made.bytes - kept.bytes;
    kept = Kept{made.value, made.bytes};
    // `made` still shares the value, so trim() counts the item just added as held and does not
    // drop it.
    trim();
}

// Removes a path with all its items and takes their bytes off the totals. Raising _drops makes
// each Freshness handed out earlier stale. Items that callers share live on with them.
void PictureCache::dropEntry(std::unordered_map<std::string, Entry>::iterator entry) {
    ++_drops;
    _usedBytes -= entry->second.bytes;
    const auto whole = entry->second.items.find("");
    if (whole != entry->second.items.end())
        _fullSizeBytes -= whole->second.bytes;
    // Goes first, because the position in _recent is stored in the entry erased next.
    _recent.erase(entry->second.recent);
    _entries.erase(entry);
}

// Drops the whole picture unless a caller shares it. True means that the entry itself went, having
// had no other item; its iterator and its place in _recent are then invalid. False covers the
// rest, including a picture dropped from an entry that stays.
bool PictureCache::dropFullSize(std::unordered_map<std::string, Entry>::iterator entry) {
    const auto whole = entry->second.items.find("");
    if (whole == entry->second.items.end() || whole->second.value.use_count() > 1)
        return false;
    if (entry->second.items.size() == 1) {
        dropEntry(entry);
        return true;
    }
    entry->second.bytes -= whole->second.bytes;
    _usedBytes -= whole->second.bytes;
    _fullSizeBytes -= whole->second.bytes;
    entry->second.items.erase(whole);
    return false;
}

// A use count above 1 means that someone besides the cache shares the item.
bool PictureCache::held(const Entry& entry) {
    for (const auto& [name, kept] : entry.items)
        if (kept.value.use_count() > 1)
            return true;
    return false;
}

void PictureCache::trim() {
    // Full-size pictures first, least recently used first: down to their share of the budget, and
    // all of them before any copy a page shows. One a caller holds stays.
    const auto overFullSize = [this] {
        return _fullSizeBytes > 0 && (_fullSizeBytes > _budget / kFullSizeShare || _usedBytes > _budget);
    };
    // Walks from the least recently used end. With A, B, C in the list and C's entry dropped,
    // `candidate` stays at the end and std::prev gives B; if C stays, `candidate` moves to C and
    // std::prev gives B as well.
    for (auto candidate = _recent.end(); overFullSize() && candidate != _recent.begin();) {
        const auto current = std::prev(candidate);
        // A dropped entry leaves the list: the one before it comes next all the same.
        if (!dropFullSize(_entries.find(*current)))
            candidate = current;
    }
    // Then whole files, least recently used first. A picture a caller holds stays: dropping it
    // would free nothing and decode it again at its next load. The newest entry stays even when it
    // alone exceeds the budget. Full-size pictures that callers hold (a page drawing phone-size
    // pictures whole) stay in memory whatever the cache drops, and go as soon as their page is
    // hidden: the copies other pages show are not dropped to make room for them.
    if (_usedBytes <= _budget)
        return;
    // Added to the budget as an allowance: with a budget of 100 and 60 bytes of held full-size
    // pictures, the loop stops once 160 or less is in use.
    const std::size_t heldFullSize = heldFullSizeBytes();
    auto candidate = _recent.end();
    while (_usedBytes > _budget + heldFullSize && candidate != _recent.begin()) {
        --candidate;
        if (candidate == _recent.begin())
            break;
        const auto entry = _entries.find(*candidate);
        if (held(entry->second))
            continue;
        // Steps off the list node that dropEntry() erases; the next decrement lands on the one
        // before it.
        candidate = std::next(candidate);
        dropEntry(entry);
    }
}

std::size_t PictureCache::heldFullSizeBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, entry] : _entries) {
        const auto whole = entry.items.find("");
        if (whole != entry.items.end() && whole->second.value.use_count() > 1)
            bytes += whole->second.bytes;
    }
    return bytes;
}

void PictureCache::remove(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _missing.erase(path);
    const auto entry = _entries.find(path);
    if (entry != _entries.end())
        dropEntry(entry);
}

void PictureCache::clear() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
    _recent.clear();
    _missing.clear();
    _usedBytes = 0;
    _fullSizeBytes = 0;
    // Raised once for all entries together, which is enough to make each earlier Freshness stale.
    ++_drops;
}

void PictureCache::releaseUnheld() {
    const std::lock_guard lock(_mutex);
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        // Taken first because dropEntry() may erase `entry`; erasing from an unordered_map leaves
        // the iterators to other elements valid.
        const auto next = std::next(entry);
        // A copy at the size a page shows may be held while the picture it was made from is not.
        std::erase_if(entry->second.items, [&](const auto& item) {
            if (item.second.value.use_count() > 1)
                return false;
            entry->second.bytes -= item.second.bytes;
            _usedBytes -= item.second.bytes;
            if (item.first.empty())
                _fullSizeBytes -= item.second.bytes;
            return true;
        });
        // The bytes of the erased items are already off the entry and the totals, so dropEntry()
        // does not subtract them twice.
        if (entry->second.items.empty())
            dropEntry(entry);
        entry = next;
    }
}

void PictureCache::releaseFullSize() {
    const std::lock_guard lock(_mutex);
    // The iterator moves on before the call, since dropFullSize() may erase the entry it is given.
    for (auto entry = _entries.begin(); entry != _entries.end();)
        dropFullSize(entry++);
}

void PictureCache::setBudget(std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    _budget = bytes;
    // A smaller budget takes effect at once rather than at the next item kept.
    trim();
}

std::size_t PictureCache::budget() const {
    const std::lock_guard lock(_mutex);
    return _budget;
}

std::size_t PictureCache::usedBytes() const {
    const std::lock_guard lock(_mutex);
    return _usedBytes;
}

std::size_t PictureCache::fullSizeBytes() const {
    const std::lock_guard lock(_mutex);
    return _fullSizeBytes;
}

}  // namespace zth::gdiplus
