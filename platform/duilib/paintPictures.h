// Copies of pictures drawn in a window's paint as they are ready: within the paint manager's
// paint, a copy that the picture cache does not keep yet is made on the picture loader's workers
// (pictureLoader.h), one per core, and the controls that went without it are painted again once
// it arrived (kArrivedMessage, posted to the window); the drawing made meanwhile goes without it,
// and a control that keeps its drawing makes it again once arrivals() moved on. A copy the cache
// keeps is drawn in the first paint. While a window fills in it holds every copy handed to its
// paints or arrived for it, so that the cache drops none before the window drew it (a page whose
// pictures pass the cache's budget fills in once, not in turns without end); a paint that went
// without nothing and has nothing on its way lets them go. Each request promises its post
// (promisedPosts.h) and keeps the promise once it posted, also for a window that is gone.
// Outside a paint (captures, renders into files, drawings of the tests) and within a scope of no
// window a copy is made at once. Scopes and areas: UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/pictureCache.h"
#include "platform/win/winTypes.h"

namespace zth::duilib {

class PaintPictures {
public:
    // Posted to the window when a copy asked for in its paint arrived (or could not be made): its
    // paint manager paints again the areas that went without it.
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
        friend class PaintPictures;
        HWND _window;
        Scope* _outer;
        // The copies this paint was handed, held on if the window is still filling in.
        std::vector<std::shared_ptr<const gdiplus::SharedPixels>> _handed;
        bool _missed = false;
    };

    // The part of the window a control paints, until the area ends; areas nest, the newest counts.
    // A copy on its way repaints the area that asked for it; outside any area, the whole window.
    class Area {
    public:
        explicit Area(const RECT& rect);
        ~Area();
        Area(const Area&) = delete;
        Area& operator=(const Area&) = delete;

    private:
        friend class PaintPictures;
        RECT _rect;
        Area* _outer;
    };

    // The copy at width x height as PictureCache::scaled gives it; within a window's paint, null
    // with status WrongState while it is on its way.
    static std::shared_ptr<const gdiplus::SharedPixels> scaled(const std::string& path, int width, int height,
                                                               gdiplus::Status& status,
                                                               gdiplus::PictureCache::Freshness* handedAt = nullptr);

    // The areas of the window to paint again now that copies arrived for it (the whole window as
    // its client rectangle's stand-in, an empty rectangle); each is handed once.
    static std::vector<RECT> takeArrivedAreas(HWND window);
    // The window is gone or paints no more: what it holds is let go, and what arrives for it dropped.
    static void forget(HWND window);

    // How many copies arrived so far: a drawing made without one is made again once this moved on.
    static std::uint64_t arrivals();
    // How many copies were found on their way since the program started: a drawing that saw
    // this move on went without one.
    static std::uint64_t misses();
    // How many copies windows hold while they fill in.
    static std::size_t held();
};

}  // namespace zth::duilib
