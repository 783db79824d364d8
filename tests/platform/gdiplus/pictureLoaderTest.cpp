// The picture loader: copies made on its workers with one callback per request, a copy asked for
// by several callers decoded once, copies that cannot be made, and the workers' end.
#include "platform/gdiplus/pictureLoader.h"

#include <gtest/gtest.h>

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
using Outcome = PictureLoader::Outcome;

std::string loaderPng(const TempDir& dir, const std::string& name, int width, int height, std::uint32_t argb) {
    auto bitmap = zth::test::makeBitmap(width, height, [argb](int, int) { return argb; });
    const std::string path = dir / name;
    EXPECT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    return path;
}

// Callbacks that keep what they were handed and the threads they came on; wait() returns once
// `count` calls came.
class Arrivals {
public:
    PictureLoader::Arrived callback() {
        return [this](std::shared_ptr<const SharedPixels> copy) {
            std::lock_guard lock(_mutex);
            _copies.push_back(std::move(copy));
            _threads.push_back(std::this_thread::get_id());
            _changed.notify_all();
        };
    }
    void wait(std::size_t count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _copies.size() >= count; });
    }
    std::vector<std::shared_ptr<const SharedPixels>> copies() {
        std::lock_guard lock(_mutex);
        return _copies;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::shared_ptr<const SharedPixels>> _copies;
    std::vector<std::thread::id> _threads;
};

TEST(PictureLoader, ACopyNotKeptIsMadeOnAWorkerThatHandsItToEveryCallerOnce) {
    const TempDir dir;
    const std::string path = loaderPng(dir, "a.png", 64, 64, 0xFF3080C0);
    PictureCache cache;
    PictureLoader loader(cache, 2);
    Arrivals arrivals;
    Status status = Ok;
    Outcome outcome = Outcome::AtOnce;
    // Asked for three times before it arrived: decoded once, each caller called back.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loader.scaled(path, 16, 16, status, nullptr, arrivals.callback(), outcome), nullptr);
        EXPECT_EQ(status, WrongState);
        EXPECT_EQ(outcome, Outcome::OnItsWay);
    }
    arrivals.wait(3);
    EXPECT_EQ(loader.pending(), 0u);
    EXPECT_EQ(cache.decodeCount(), 1u);
    for (const std::thread::id& thread : arrivals.threads())
        EXPECT_NE(thread, std::this_thread::get_id()) << "called on the worker";
    // Kept now: handed out at once, the very copy the callers got.
    const auto copy = loader.scaled(path, 16, 16, status, nullptr, arrivals.callback(), outcome);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(outcome, Outcome::AtOnce);
    EXPECT_EQ(copy->width(), 16);
    EXPECT_EQ(copy->straight()[0], 0xFF3080C0u);
    for (const auto& handed : arrivals.copies())
        EXPECT_EQ(handed, copy);
    EXPECT_EQ(arrivals.copies().size(), 3u);
    EXPECT_EQ(cache.decodeCount(), 1u);
}

TEST(PictureLoader, WithoutACallbackOrForAFileThatCannotBeMadeTheCopyIsMadeAtOnce) {
    const TempDir dir;
    const std::string path = loaderPng(dir, "a.png", 32, 32, 0xFF00FF00);
    const std::string broken = dir.write("broken.png", "no picture");
    PictureCache cache;
    PictureLoader loader(cache, 2);
    Status status = GenericError;
    Outcome outcome = Outcome::OnItsWay;
    const auto copy = loader.scaled(path, 8, 8, status, nullptr, nullptr, outcome);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(outcome, Outcome::AtOnce);

    // The worker fails and hands nothing; asked again, the copy is tried here and the reason told
    // at once (asked for on every paint, it would otherwise fail and repaint without end).
    Arrivals arrivals;
    EXPECT_EQ(loader.scaled(broken, 8, 8, status, nullptr, arrivals.callback(), outcome), nullptr);
    EXPECT_EQ(outcome, Outcome::OnItsWay);
    arrivals.wait(1);
    EXPECT_EQ(arrivals.copies().front(), nullptr);
    EXPECT_EQ(loader.scaled(broken, 8, 8, status, nullptr, arrivals.callback(), outcome), nullptr);
    EXPECT_EQ(status, UnknownImageFormat);
    EXPECT_EQ(outcome, Outcome::AtOnce);
    // A missing file is known missing at once.
    EXPECT_EQ(loader.scaled(dir / "missing.png", 8, 8, status, nullptr, arrivals.callback(), outcome), nullptr);
    EXPECT_EQ(status, FileNotFound);
    EXPECT_EQ(outcome, Outcome::AtOnce);
    EXPECT_EQ(arrivals.copies().size(), 1u);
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
    Outcome outcome = Outcome::AtOnce;
    for (const std::string& path : paths)
        loader.scaled(path, 20, 20, status, nullptr, arrivals.callback(), outcome);
    loader.stop();
    EXPECT_EQ(arrivals.copies().size(), 12u);
    EXPECT_EQ(loader.pending(), 0u);

    const std::string later = loaderPng(dir, "later.png", 40, 40, 0xFFFFFFFF);
    EXPECT_EQ(loader.scaled(later, 10, 10, status, nullptr, arrivals.callback(), outcome), nullptr);
    arrivals.wait(13);
    ASSERT_NE(arrivals.copies().back(), nullptr);
    EXPECT_EQ(arrivals.copies().back()->width(), 10);
}

}  // namespace
}  // namespace zth::gdiplus::test
