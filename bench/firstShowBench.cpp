// Each module page's first show against decoding whole, one after another on one core, the
// pictures that show opened, measured in the same run (a sample picture's shown version counts as
// the sample picture itself, which the page shows: editkit/simple/shownSampleVersions.h); and its
// second show, with the theme still open and every other module page shown in between, against
// its first. The round over the pages (support/pageRound.h) runs once on the headless backend,
// showing every module page twice. The picture files each first show opens are seen through
// inotify watches on every folder of the program folder; the pictures they stand for are decoded
// again whole into a cache of their own, best of three. Each page also prints the pictures its
// shows decoded, and the megapixels of the pictures its first show showed, whole, and of the files
// it decoded for them.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/support/pageRound.h"
#include "bench/support/ratioReporter.h"
#include "editkit/simple/imagePointTable.h"
#include "editkit/simple/shownSampleVersions.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

namespace {

namespace fs = std::filesystem;
using zth::gdiplus::PictureCache;

// Each module page is shown twice with the theme open: its first show and its second.
constexpr int kVisits = 2;
constexpr int kDecodeRuns = 3;
constexpr double kFirstShowGoal = 0.3;
constexpr double kSecondShowGoal = 0.1;

// The files opened in every folder below a folder (links to folders followed), as inotify reports them.
class OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& root) : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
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
        for (ssize_t length; (length = read(_fd, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const auto folder = _folders.find(event->wd);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0 && folder != _folders.end())
                    opened.insert(folder->second + "/" + event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    void watch(const fs::path& folder) {
        const int descriptor = inotify_add_watch(_fd, folder.c_str(), IN_OPEN);
        if (descriptor >= 0)
            _folders.emplace(descriptor, folder.string());
    }

    int _fd;
    std::map<int, std::string> _folders;
};

// The sample picture a shown version stands for; any other file itself.
std::string shownPicture(std::string path) {
    for (const int scale : kShownSampleScales) {
        const std::string folder = ShownSampleFolder(scale);
        const std::size_t at = path.find(folder);
        if (at != std::string::npos)
            return path.replace(at, folder.size(), kSampleFolder);
    }
    return path;
}

double megapixels(const std::set<std::string>& pictures) {
    double sum = 0;
    for (const std::string& path : pictures) {
        const zth::sys::PixelSize size = PictureCache::instance().pictureSize(path);
        sum += static_cast<double>(size.width) * size.height / 1e6;
    }
    return sum;
}

// Decodes the pictures whole, one after another, into a cache of their own. Milliseconds.
double decodeWhole(const std::set<std::string>& pictures) {
    PictureCache own;
    std::vector<std::shared_ptr<const zth::gdiplus::SharedPixels>> made;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const auto started = std::chrono::steady_clock::now();
    for (const std::string& path : pictures)
        made.push_back(own.picture(path, status));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// What a page's first show opened and how long decoding it whole alone takes.
struct Decoding {
    // The pictures shown, whole, and the files decoded for them: the shown versions opened, else
    // the pictures themselves (of which only the size is read where a version is drawn).
    std::size_t shown = 0;
    double shownMegapixels = 0;
    double decodedMegapixels = 0;
    double ms = 0;
};

Decoding decodeOpened(const std::set<std::string>& files) {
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
    Decoding decoding{shown.size(), megapixels(shown), megapixels(decoded), 0};
    decoding.ms = decodeWhole(shown);
    for (int run = 1; run < kDecodeRuns; ++run)
        decoding.ms = std::min(decoding.ms, decodeWhole(shown));
    return decoding;
}

std::unique_ptr<zth::bench::RoundFolder> g_folder;
std::unique_ptr<zth::bench::PageRound> g_round;
std::unique_ptr<OpenedFiles> g_opened;
std::map<std::wstring, Decoding> g_decodings;
// The program cache's decodes during each show of a page.
std::map<std::wstring, std::vector<std::uint64_t>> g_decodes;

void BM_firstShows(benchmark::State& state) {
    for (auto _ : state) {
        g_round.reset();
        g_opened.reset();
        g_decodings.clear();
        g_decodes.clear();
        // The folder of a repetition before goes first: it gives back the program folder it took.
        // The colour points scanned then are forgotten, as by a program started anew.
        g_folder.reset();
        g_imagePointTable.clear();
        g_folder = std::make_unique<zth::bench::RoundFolder>();
        g_round = zth::bench::PageRound::headless();
        auto decodesBefore = std::make_shared<std::uint64_t>(0);
        g_round->setShowHooks(
            [decodesBefore](const std::wstring& module, int) {
                if (g_opened == nullptr)
                    g_opened = std::make_unique<OpenedFiles>(g_folder->path());
                if (g_decodings.count(module) == 0)
                    g_opened->take();
                *decodesBefore = PictureCache::instance().decodeCount();
            },
            [decodesBefore](const std::wstring& module, int) {
                g_decodes[module].push_back(PictureCache::instance().decodeCount() - *decodesBefore);
                if (g_decodings.count(module) == 0)
                    g_decodings[module] = decodeOpened(g_opened->take());
            });
        std::string error;
        if (!g_round->start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        if (!g_round->run(1, error, kVisits)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

BENCHMARK(BM_firstShows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void printShows() {
    for (const auto& [module, times] : g_round->shows()) {
        const std::string name = zth::sys::wideToUtf8(module);
        const Decoding& decoding = g_decodings[module];
        const std::vector<std::uint64_t>& decodes = g_decodes[module];
        std::printf(
            "%s: first show %.1f ms (%llu decodes), again %.1f ms (%llu decodes); the first showed %zu pictures "
            "(%.2f Mpx whole) from files of %.2f Mpx; decoding them whole alone takes %.1f ms\n",
            name.c_str(), times.front(), static_cast<unsigned long long>(decodes.front()), times.back(),
            static_cast<unsigned long long>(decodes.back()), decoding.shown, decoding.shownMegapixels,
            decoding.decodedMegapixels, decoding.ms);
        const std::string reference =
            "decoding whole one after another on one core the pictures it shows (best of three)";
        if (decoding.shown > 0 && decoding.ms > 0)
            zth::bench::printRatio(name + " first show", times.front() / decoding.ms, reference, kFirstShowGoal);
        else
            zth::bench::printResult(name + " first show", "no picture opened", reference, "", false);
        zth::bench::printRatio(name + " second show", times.back() / times.front(), "its first show", kSecondShowGoal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_round == nullptr || g_round->empty())
        return 1;
    printShows();
    g_round.reset();
    g_opened.reset();
    g_folder.reset();
    return 0;
}
