// Copies of pictures drawn in a window's paint as they are ready: within the paint manager's
// paint, a copy that the picture cache does not keep yet is made on the picture loader's workers
// (pictureLoader.h), one per core, and the window is painted again when it arrives; the drawing
// made meanwhile goes without it, and the control that made it draws again once arrivals() moved
// on. Outside a paint (captures, renders into files, drawings of the tests) and within a scope
// of no window a copy is made at once. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdiplus/pictureCache.h"
#include "platform/win/winTypes.h"

namespace zth::duilib {

class PaintPictures {
public:
    // Posted to the window when a copy asked for in its paint arrived: its paint manager paints
    // it again.
    static constexpr UINT kArrivedMessage = 0x8000 + 0x0D03;

    // Paints for this window until the scope ends; scopes nest, the newest counts. A scope of a
    // null window makes copies at once.
    class Scope {
    public:
        explicit Scope(HWND window);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HWND _outer;
    };

    // The copy at width x height as PictureCache::scaled gives it; within a window's paint, null
    // with status WrongState while it is on its way.
    static std::shared_ptr<const gdiplus::SharedPixels> scaled(const std::string& path, int width, int height,
                                                               gdiplus::Status& status,
                                                               gdiplus::PictureCache::Freshness* handedAt = nullptr);

    // How many copies arrived so far: a drawing made without one is made again once this moved on.
    static std::uint64_t arrivals();
    // How many copies were found on their way since the program started: a drawing that saw
    // this move on went without one.
    static std::uint64_t misses();
};

}  // namespace zth::duilib
