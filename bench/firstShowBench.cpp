// Each module page's first show against decoding, at the sizes it shows them, the pictures that
// show had to decode, measured in the same run; and its second show, with the theme still open
// and every other module page shown in between, against its first. The round over the pages
// (support/pageRound.h) runs once on the headless backend, showing every module page twice;
// around each page's first show the picture cache's kept pictures and scaled copies are listed
// (its budget lifted for that show, so that none leaves the list before it is read: the decodes
// each show made are printed to tell whether that changed the show), and those new after the show
// are decoded again into a cache of their own, best of three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/support/pageRound.h"
#include "bench/support/ratioReporter.h"
#include "editkit/simple/imagePointTable.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

namespace {

using zth::gdiplus::PictureCache;
using KeptPictures = std::vector<PictureCache::KeptPicture>;

// Each module page is shown twice with the theme open: its first show and its second.
constexpr int kVisits = 2;
constexpr int kDecodeRuns = 3;
constexpr double kFirstShowGoal = 2;
constexpr double kSecondShowGoal = 0.1;

// What a page's first show had to decode and how long decoding it alone takes.
struct Decoding {
    std::size_t pictures = 0;
    double megapixels = 0;
    double ms = 0;
};

// Decodes the pictures at their sizes into a cache of their own, as the program's cache makes
// them: a whole picture from its file; a scaled copy from the whole picture where that is kept
// (by this page or before it), otherwise from its file at that size. Milliseconds.
double decodeOnce(const KeptPictures& shown,
                  const std::map<std::string, std::shared_ptr<const zth::gdiplus::SharedPixels>>& wholeBefore) {
    PictureCache own;
    std::vector<std::shared_ptr<const zth::gdiplus::SharedPixels>> made;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const auto started = std::chrono::steady_clock::now();
    for (const PictureCache::KeptPicture& picture : shown) {
        const int width = static_cast<int>(picture.size.width);
        const int height = static_cast<int>(picture.size.height);
        const auto whole = wholeBefore.find(picture.path);
        if (width == 0)
            made.push_back(own.picture(picture.path, status));
        else if (whole != wholeBefore.end() && whole->second != nullptr)
            made.push_back(zth::gdiplus::ScalePixels(whole->second->straight(), whole->second->width(),
                                                     whole->second->height(), width, height));
        else
            made.push_back(own.scaled(picture.path, width, height, status));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

Decoding decodeShown(const KeptPictures& before, const KeptPictures& after) {
    KeptPictures shown;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(shown));
    // Whole pictures kept before the show, of which the show scaled copies without decoding.
    std::map<std::string, std::shared_ptr<const zth::gdiplus::SharedPixels>> wholeBefore;
    for (const PictureCache::KeptPicture& picture : before)
        if (picture.size.width == 0) {
            zth::gdiplus::Status status = zth::gdiplus::Ok;
            wholeBefore[picture.path] = PictureCache::instance().picture(picture.path, status);
        }
    Decoding decoding;
    decoding.pictures = shown.size();
    for (const PictureCache::KeptPicture& picture : shown) {
        zth::sys::PixelSize size = picture.size;
        if (size.width == 0)
            size = PictureCache::instance().pictureSize(picture.path);
        decoding.megapixels += static_cast<double>(size.width) * size.height / 1e6;
    }
    decoding.ms = decodeOnce(shown, wholeBefore);
    for (int run = 1; run < kDecodeRuns; ++run)
        decoding.ms = std::min(decoding.ms, decodeOnce(shown, wholeBefore));
    return decoding;
}

std::unique_ptr<zth::bench::RoundFolder> g_folder;
std::unique_ptr<zth::bench::PageRound> g_round;
std::map<std::wstring, Decoding> g_decodings;
// The program cache's decodes during each show of a page.
std::map<std::wstring, std::vector<std::uint64_t>> g_decodes;

void BM_firstShows(benchmark::State& state) {
    for (auto _ : state) {
        g_round.reset();
        g_decodings.clear();
        g_decodes.clear();
        // The folder of a repetition before goes first: it gives back the program folder it took.
        // The colour points scanned then are forgotten, as by a program started anew.
        g_folder.reset();
        g_imagePointTable.clear();
        g_folder = std::make_unique<zth::bench::RoundFolder>();
        g_round = zth::bench::PageRound::headless();
        auto before = std::make_shared<KeptPictures>();
        auto decodesBefore = std::make_shared<std::uint64_t>(0);
        auto budget = std::make_shared<std::size_t>(0);
        g_round->setShowHooks(
            [before, decodesBefore, budget](const std::wstring& module, int) {
                PictureCache& cache = PictureCache::instance();
                *decodesBefore = cache.decodeCount();
                if (g_decodings.count(module) == 0) {
                    *before = cache.keptPictures();
                    // Nothing the first show decodes leaves the list before it is read.
                    *budget = cache.budget();
                    cache.setBudget(std::numeric_limits<std::size_t>::max());
                }
            },
            [before, decodesBefore, budget](const std::wstring& module, int) {
                PictureCache& cache = PictureCache::instance();
                g_decodes[module].push_back(cache.decodeCount() - *decodesBefore);
                if (g_decodings.count(module) == 0) {
                    g_decodings[module] = decodeShown(*before, cache.keptPictures());
                    cache.setBudget(*budget);
                }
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
            "%s: first show %.1f ms (%llu decodes), again %.1f ms (%llu decodes); the first decoded %zu "
            "pictures (%.1f Mpx), alone %.1f ms\n",
            name.c_str(), times.front(), static_cast<unsigned long long>(decodes.front()), times.back(),
            static_cast<unsigned long long>(decodes.back()), decoding.pictures, decoding.megapixels, decoding.ms);
        const std::string decodingReference = "decoding at the sizes shown the pictures it decoded (best of three)";
        if (decoding.pictures > 0 && decoding.ms > 0)
            zth::bench::printRatio(name + " first show", times.front() / decoding.ms, decodingReference,
                                   kFirstShowGoal);
        else
            zth::bench::printResult(name + " first show", "nothing decoded", decodingReference, "", false);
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
    g_folder.reset();
    return 0;
}
