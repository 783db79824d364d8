// The pixels of a decoded picture as the picture cache hands them out to every picture made from
// the same file: straight (not premultiplied) ARGB, never changed once made, so that any thread
// may read them; their premultiplied form for drawing is made once, on first use. A copy made to
// be drawn (one scaled to the size a page shows) holds its premultiplied form alone instead, and
// makes the straight one only if it is read: the two forms are not kept side by side for it.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace zth::gdiplus {

// An allocator whose containers leave the values they add without a value given unset: a pixel
// buffer that is written whole next (a decoded frame, a premultiplied copy) is not cleared first.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// Pixels, row after row; `PixelVector(count)` leaves them unset, `PixelVector(count, 0)` clears them.
using PixelVector = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>;

class SharedPixels {
public:
    // Row after row, width x height values; missing ones are 0.
    SharedPixels(int width, int height, PixelVector straight);
    // The same pixels held premultiplied alone, for a copy that is drawn; an opaque picture is
    // handed back as it is. Straight values read from it are the premultiplied ones unmultiplied,
    // which may round the colour of a faint pixel.
    static std::shared_ptr<const SharedPixels> forDrawing(std::shared_ptr<const SharedPixels> pixels);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::uint32_t* straight() const;
    // Premultiplied ARGB in cairo's ARGB32 layout with rows of width x 4 bytes; for an opaque
    // picture these are the straight pixels themselves.
    const std::uint32_t* premultiplied() const;
    // Row y premultiplied into `into` (width values), from the form held, so that a caller making
    // a surface of its own leaves no second form behind.
    void copyPremultipliedRow(int y, std::uint32_t* into) const;
    bool opaque() const { return _opaque; }
    // The memory the pixels take: both forms, or for a copy to be drawn its premultiplied form.
    std::size_t bytes() const;

    // A cairo surface that draws from the premultiplied pixels, to be used as a source only and
    // released with cairo_surface_destroy. The thread that asks first gets the same surface each
    // time; other threads get one of their own each time, since a surface's pixman image may not
    // be used by two threads at once.
    cairo_surface_t* surfaceForThisThread() const;

private:
    struct Premultiplied {};
    SharedPixels(int width, int height, PixelVector premultiplied, Premultiplied);

    int _width;
    int _height;
    bool _opaque;
    // Which form was given; the other is made from it once, when it is asked for.
    bool _premultipliedFirst = false;
    mutable std::once_flag _otherFormOnce;
    mutable PixelVector _straight;
    mutable PixelVector _premultiplied;
    mutable std::mutex _surfaceMutex;
    mutable cairo_surface_t* _surface = nullptr;
    mutable std::thread::id _surfaceThread;
};

// Straight and premultiplied ARGB of one pixel, rounded to the nearest.
std::uint32_t Premultiply(std::uint32_t argb);
std::uint32_t Unpremultiply(std::uint32_t argb);

}  // namespace zth::gdiplus
