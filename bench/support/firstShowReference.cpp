// The first show's reference: the files a show opened, decoded again whole.
#include "bench/support/firstShowReference.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

#include "bench/support/pageRound.h"
#include "bench/support/ratioReporter.h"
#include "editkit/pictures/shownScreenVersions.h"
#include "editkit/simple/shownSampleVersions.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

namespace zth::bench {

namespace {

namespace fs = std::filesystem;
using gdiplus::PictureCache;

// Compares a page's first show with the time it takes to decode whole the pictures that show
// opened. The hook before a show empties the inotify queue and notes the program cache's decode
// count, and the hook after it stores the files opened and the decodes made in between. Once the
// round is over, print() maps those files to the pictures they stand for, times decoding them and
// prints the ratio. So hook() has to come before the round runs and print() after it, and this
// object must live as long as the round may call the hooks, which hold a pointer to it.
constexpr int kDecodeRuns = 3;

// The sample picture or example phone screen a shown version stands for; any other file itself.
std::string shownPicture(std::string path) {
    for (const int scale : kShownSampleScales) {
        const std::string folder = ShownSampleFolder(scale);
        const std::size_t at = path.find(folder);
        if (at != std::string::npos)
            return path.replace(at, folder.size(), kSampleFolder);
    }
    for (const int scale : kShownScreenScales) {
        const std::string folder = ShownScreenFolder(scale);
        const std::size_t at = path.find(folder);
        if (at != std::string::npos)
            return path.replace(at, folder.size(), kScreenPictureFolder);
    }
    return path;
}

// Sizes come from the program's own cache. The width becomes a double before it is multiplied, so
// the product can't overflow an integer: 2000 by 1500 pixels add 3.0.
double megapixels(const std::set<std::string>& pictures) {
    double sum = 0;
    for (const std::string& path : pictures) {
        const sys::PixelSize size = PictureCache::instance().pictureSize(path);
        sum += static_cast<double>(size.width) * size.height / 1e6;
    }
    return sum;
}

// Decodes the pictures whole, one after another, into a cache of their own. Milliseconds.
double decodeWhole(const std::set<std::string>& pictures) {
    // A cache made anew on each call keeps one run from finding what an earlier run decoded. The
    // pictures stay held in `made` until the clock has been read, so freeing them isn't part of
    // the time.
    PictureCache own;
    std::vector<std::shared_ptr<const gdiplus::SharedPixels>> made;
    gdiplus::Status status = gdiplus::Ok;
    const auto started = std::chrono::steady_clock::now();
    for (const std::string& path : pictures)
        made.push_back(own.picture(path, status));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Sorts the opened files by the picture they stand for, then times decoding those pictures. A
// width of 0 drops files that are no pictures. If a picture and one shown version of it were
// opened, it counts once as shown while the version alone counts as decoded; if just the picture
// was opened, it counts as both.
FirstShowReference::Decoding decodeOpened(const std::set<std::string>& files) {
    std::map<std::string, std::set<std::string>> versions;
    for (const std::string& path : files)
        if (PictureCache::instance().pictureSize(path).width > 0) {
            std::set<std::string>& opened = versions[shownPicture(path)];
            if (path != shownPicture(path))
                opened.insert(path);
        }
    std::set<std::string> shown;
    std::set<std::string> decoded;
    for (const auto& [picture, opened] : versions) {
        shown.insert(picture);
        if (opened.empty())
            decoded.insert(picture);
        else
            decoded.insert(opened.begin(), opened.end());
    }
    FirstShowReference::Decoding decoding{shown.size(), megapixels(shown), megapixels(decoded), 0};
    // The first run sets the time and the loop starts at 1, which makes three runs in all.
    // Starting the minimum from the initial 0 would leave it at 0.
    decoding.ms = decodeWhole(shown);
    for (int run = 1; run < kDecodeRuns; ++run)
        decoding.ms = std::min(decoding.ms, decodeWhole(shown));
    return decoding;
}

}  // namespace

// The files opened in every folder below a folder (links to folders followed), as inotify reports them.
class FirstShowReference::OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& root) : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // An inotify watch covers one folder and not those below it, so the root and then the
        // folders found under it are watched one by one. A folder made after this constructor
        // isn't watched.
        watch(root);
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, error), end;
             it != end; it.increment(error))
            if (it->is_directory(error))
                watch(it->path());
    }
    ~OpenedFiles() { close(_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // The files opened since the last call, by path.
    std::set<std::string> take() {
        std::set<std::string> opened;
        alignas(inotify_event) std::array<char, 64 * 1024> buffer;
        // The descriptor is non-blocking, so read() returns -1 once the queue is empty, which ends
        // the loop instead of waiting for another open.
        for (ssize_t length; (length = read(_fd, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const auto folder = _folders.find(event->wd);
                // An event without a name concerns the watched folder itself, and IN_ISDIR marks a
                // folder being opened, as the constructor's own walk does. A descriptor missing
                // from the map, such as the -1 of a queue overflow, has no path to report.
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0 && folder != _folders.end())
                    opened.insert(folder->second + "/" + event->name);
                // Events vary in length: `len` counts the name with its padding of null bytes, so
                // the next event starts after the fixed part plus `len`.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    void watch(const fs::path& folder) {
        // A folder reached a second time through a link yields the descriptor it already has, and
        // emplace then keeps the first path. A folder that can't be watched is passed over.
        const int descriptor = inotify_add_watch(_fd, folder.c_str(), IN_OPEN);
        if (descriptor >= 0)
            _folders.emplace(descriptor, folder.string());
    }

    int _fd;
    // Watch descriptor to folder path, needed because an event carries just the file's name within
    // its folder.
    std::map<int, std::string> _folders;
};

FirstShowReference::FirstShowReference(const std::string& programFolder) : _folder(programFolder) {}

// Defined here, where OpenedFiles is complete, as the unique_ptr to it needs that for deleting it.
FirstShowReference::~FirstShowReference() = default;

void FirstShowReference::hook(PageRound& round) {
    round.setShowHooks(
        [this](const std::wstring& module, int) {
            // Watched from the first show on: the program has made what it writes at its start.
            if (_opened == nullptr)
                _opened = std::make_unique<OpenedFiles>(_folder);
            // Throws away what was opened between shows, such as by visiting another page's tabs,
            // so that it isn't counted for this page.
            if (!_firstOpened.contains(module))
                _opened->take();
            _decodesBefore = PictureCache::instance().decodeCount();
        },
        [this](const std::wstring& module, int) {
            // A count of 40 before the show and 52 after it is stored as 12 decodes.
            _decodes[module].push_back(PictureCache::instance().decodeCount() - _decodesBefore);
            if (!_firstOpened.contains(module))
                _firstOpened[module] = _opened->take();
        });
}

void FirstShowReference::print(const PageRound& round) {
    for (const auto& [module, times] : round.shows()) {
        const std::string name = sys::wideToUtf8(module);
        const auto opened = _firstOpened.find(module);
        const auto decodes = _decodes.find(module);
        if (opened == _firstOpened.end() || decodes == _decodes.end())
            continue;
        const Decoding first = decodeOpened(opened->second);
        std::printf(
            "%s: first show %.1f ms (%llu decodes), again %.1f ms (%llu decodes); the first showed %zu pictures "
            "(%.2f Mpx whole) from files of %.2f Mpx; decoding them whole alone takes %.1f ms\n",
            name.c_str(), times.front(), static_cast<unsigned long long>(decodes->second.front()), times.back(),
            static_cast<unsigned long long>(decodes->second.back()), first.shown, first.shownMegapixels,
            first.decodedMegapixels, first.ms);
        const std::string reference =
            "decoding whole one after another on one core the pictures it shows (best of three)";
        // Without a picture or a measured time there is nothing to divide by. A first show of 60
        // ms against 300 ms of decoding gives 0.20x, which meets the goal of 0.3.
        if (first.shown > 0 && first.ms > 0)
            printRatio(name + " first show", times.front() / first.ms, reference, kFirstShowGoal);
        else
            printResult(name + " first show", "no picture opened", reference, "", false);
    }
}

}  // namespace zth::bench
