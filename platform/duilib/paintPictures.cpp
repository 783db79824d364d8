// The window being painted, and the repaint that a copy's arrival posts to it.
#include "platform/duilib/paintPictures.h"

#include "platform/gdiplus/pictureLoader.h"
#include "platform/win/messages.h"
#include "platform/win/promisedPosts.h"

namespace zth::duilib {

namespace {

// Touched on the UI thread only.
HWND g_paintWindow = nullptr;
std::uint64_t g_misses = 0;

}  // namespace

PaintPictures::Scope::Scope(HWND window) : _outer(g_paintWindow) { g_paintWindow = window; }

PaintPictures::Scope::~Scope() { g_paintWindow = _outer; }

std::shared_ptr<const gdiplus::SharedPixels> PaintPictures::scaled(const std::string& path, int width, int height,
                                                                   gdiplus::Status& status,
                                                                   gdiplus::PictureCache::Freshness* handedAt) {
    gdiplus::PictureLoader& loader = gdiplus::PictureLoader::instance();
    if (g_paintWindow == nullptr)
        return loader.scaled(path, width, height, status, handedAt, nullptr);
    const HWND window = g_paintWindow;
    // Promised before the worker can keep it.
    win::PromisePost();
    auto copy = loader.scaled(path, width, height, status, handedAt, [window] {
        win::PostMessageW(window, kArrivedMessage, 0, 0);
        win::PostKept();
    });
    if (copy == nullptr && status == gdiplus::WrongState)
        ++g_misses;
    else
        win::PostKept();
    return copy;
}

std::uint64_t PaintPictures::arrivals() { return gdiplus::PictureLoader::instance().arrivals(); }

std::uint64_t PaintPictures::misses() { return g_misses; }

}  // namespace zth::duilib
