// The picture loader: copies made on its workers with one callback per request, a copy asked for
// by several callers decoded once, copies that cannot be made, and the workers' end.
#include "platform/gdiplus/pictureLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdiplus/sharedPixels.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"

namespace zth::gdiplus::test {
namespace {

using zth::test::TempDir;

std::string loaderPng(const TempDir& dir, const std::string& name, int width, int height, std::uint32_t argb) {
    auto bitmap = zth::test::makeBitmap(width, height, [argb](int, int) { return argb; });
    const std::string path = dir / name;
    EXPECT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    return path;
}

// Callbacks that count their calls and the threads they came on; wait() returns once `count`
// calls came.
class Arrivals {
public:
    PictureLoader::Arrived callback() {
        return [this] {
            std::lock_guard lock(_mutex);
            ++_calls;
            _threads.push_back(std::this_thread::get_id());
            _changed.notify_all();
        };
    }
    void wait(int count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _calls >= count; });
    }
    int calls() {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _calls = 0;
    std::vector<std::thread::id> _threads;
};

TEST(PictureLoader, ACopyNotKeptIsMadeOnAWorkerThatCallsEveryCallerOnce) {
    const TempDir dir;
    const std::string path = loaderPng(dir, "a.png", 64, 64, 0xFF3080C0);
    PictureCache cache;
    PictureLoader loader(cache, 2);
    Arrivals arrivals;
    Status status = Ok;
    // Asked for three times before it arrived: decoded once, each caller called back.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loader.scaled(path, 16, 16, status, nullptr, arrivals.callback()), nullptr);
        EXPECT_EQ(status, WrongState);
    }
    arrivals.wait(3);
    EXPECT_EQ(loader.pending(), 0u);
    EXPECT_EQ(cache.decodeCount(), 1u);
    EXPECT_EQ(loader.arrivals(), 1u);
    for (const std::thread::id& thread : arrivals.threads())
        EXPECT_NE(thread, std::this_thread::get_id()) << "called on the worker";
    // Kept now: handed out at once, with no callback.
    const auto copy = loader.scaled(path, 16, 16, status, nullptr, arrivals.callback());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(copy->width(), 16);
    EXPECT_EQ(copy->straight()[0], 0xFF3080C0u);
    EXPECT_EQ(arrivals.calls(), 3);
    EXPECT_EQ(cache.decodeCount(), 1u);
}

TEST(PictureLoader, WithoutACallbackOrForAFileThatCannotBeMadeTheCopyIsMadeAtOnce) {
    const TempDir dir;
    const std::string path = loaderPng(dir, "a.png", 32, 32, 0xFF00FF00);
    const std::string broken = dir.write("broken.png", "no picture");
    PictureCache cache;
    PictureLoader loader(cache, 2);
    Status status = GenericError;
    const auto copy = loader.scaled(path, 8, 8, status, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(status, Ok);

    // The worker fails; asked again, the copy is tried here and the reason told at once.
    Arrivals arrivals;
    EXPECT_EQ(loader.scaled(broken, 8, 8, status, nullptr, arrivals.callback()), nullptr);
    EXPECT_EQ(status, WrongState);
    arrivals.wait(1);
    EXPECT_EQ(loader.arrivals(), 0u) << "nothing arrived";
    EXPECT_EQ(loader.scaled(broken, 8, 8, status, nullptr, arrivals.callback()), nullptr);
    EXPECT_EQ(status, UnknownImageFormat);
    // A missing file is known missing at once.
    EXPECT_EQ(loader.scaled(dir / "missing.png", 8, 8, status, nullptr, arrivals.callback()), nullptr);
    EXPECT_EQ(status, FileNotFound);
    EXPECT_EQ(arrivals.calls(), 1);
    EXPECT_EQ(loader.pending(), 0u);
}

// Stopping calls back every request still waiting, made or not, and joins the workers; a copy asked
// for afterwards starts them again.
TEST(PictureLoader, StopCallsBackEveryRequestAndLaterRequestsStartWorkersAgain) {
    const TempDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back(loaderPng(dir, "p" + std::to_string(i) + ".png", 200, 200, 0xFF000000u | (i * 20)));
    PictureCache cache;
    PictureLoader loader(cache, 1);
    Arrivals arrivals;
    Status status = Ok;
    for (const std::string& path : paths)
        loader.scaled(path, 20, 20, status, nullptr, arrivals.callback());
    loader.stop();
    EXPECT_EQ(arrivals.calls(), 12);
    EXPECT_EQ(loader.pending(), 0u);
    const std::uint64_t made = loader.arrivals();
    EXPECT_LE(made, 12u);

    const std::string later = loaderPng(dir, "later.png", 40, 40, 0xFFFFFFFF);
    EXPECT_EQ(loader.scaled(later, 10, 10, status, nullptr, arrivals.callback()), nullptr);
    arrivals.wait(13);
    EXPECT_EQ(loader.arrivals(), made + 1);
}

}  // namespace
}  // namespace zth::gdiplus::test
