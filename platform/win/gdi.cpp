// Device contexts, bitmaps and regions over cairo, and the invalid areas that bring WM_PAINT.
#include "platform/win/gdi.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/zassert.h"
#include "platform/win/backend.h"
#include "platform/win/freshSurface.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"
#include "platform/win/windowSystem.h"

namespace zth::win {

namespace {

// Owns one reference to the surface. A DC that has the bitmap selected holds another, so the
// pixels outlive DeleteObject for as long as the DC draws on them.
struct BitmapObject {
    detail::SurfacePtr surface;
};

struct RegionObject {
    detail::RegionShape shape;
};

// What an HDC stands for. `hwnd` tells the two kinds apart: ReleaseDC takes only window DCs and
// DeleteDC only memory DCs, while EndPaint ends the one that BeginPaint made.
struct DeviceContext {
    // The window of a window DC; null for a memory DC.
    HWND hwnd = nullptr;
    // A reference of the DC's own, so the surface stays alive even if the window is given another
    // one meanwhile.
    detail::SurfacePtr surface;
    cairo_t* cairo = nullptr;
    // Where the DC's (0, 0) lies on the surface.
    POINT origin;
    // The memory DC's own 1 x 1 bitmap and the bitmap selected now.
    HGDIOBJ ownBitmap = nullptr;
    // The handle that SelectObject returns as the previous one. It starts as `ownBitmap`, so a
    // caller can put that back.
    HGDIOBJ selected = nullptr;
    // Any mode but HALFTONE makes `blit` scale by the nearest pixel.
    int stretchMode = 1;
    // Of a DC from BeginPaint: the area painted, in the window's client coordinates.
    RECT paintRect;
    // The DC draws on a surface of its area alone, made for it: the window keeps none.
    bool part = false;

    // Runs before the members are destroyed, so the cairo context goes before the DC's reference
    // to the surface it draws on.
    ~DeviceContext() {
        if (cairo != nullptr)
            cairo_destroy(cairo);
    }
};

// GDI objects may be made on any thread (pictures are drawn on workers too), so the tables
// have a lock; a DC itself is used by one thread at a time.
std::mutex g_gdiMutex;
std::map<HGDIOBJ, std::variant<BitmapObject, RegionObject>> g_objects;
std::map<HDC, std::unique_ptr<DeviceContext>> g_contexts;
// One counter serves DCs, bitmaps and regions, so handles of different kinds never coincide. It
// goes up by two: 0x20000, 0x20002 and so on.
std::atomic<std::uintptr_t> g_nextGdiHandle{0x20000};

template <class Handle>
Handle newHandle() {
    // The atomic add makes handles unique across threads without taking `g_gdiMutex`.
    return reinterpret_cast<Handle>(g_nextGdiHandle.fetch_add(2));
}

// Takes a new reference for the result to own; the caller's own reference is untouched.
detail::SurfacePtr referenced(cairo_surface_t* surface) {
    return detail::SurfacePtr(cairo_surface_reference(surface));
}

// The lock covers the lookup only. The record stays at its address while other entries come and
// go, because the map holds it by pointer, but `release` ends it: don't keep the result past that.
DeviceContext* context(HDC dc) {
    std::lock_guard lock(g_gdiMutex);
    const auto it = g_contexts.find(dc);
    return it == g_contexts.end() ? nullptr : it->second.get();
}

// Points the DC at a surface, with its origin and an optional clip in DC coordinates.
void attach(DeviceContext& dc, cairo_surface_t* surface, POINT origin, const RECT* clip) {
    // Selecting another bitmap comes through here again, so the old context is ended first. Its
    // clip and transform go with it.
    if (dc.cairo != nullptr)
        cairo_destroy(dc.cairo);
    dc.surface = referenced(surface);
    dc.origin = origin;
    dc.cairo = cairo_create(surface);
    // Translated before the clip is set, so that the clip is read in DC coordinates.
    cairo_translate(dc.cairo, origin.x, origin.y);
    if (clip != nullptr) {
        cairo_rectangle(dc.cairo, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(dc.cairo);
    }
}

HDC store(std::unique_ptr<DeviceContext> dc) {
    const HDC handle = newHandle<HDC>();
    std::lock_guard lock(g_gdiMutex);
    g_contexts.emplace(handle, std::move(dc));
    return handle;
}

// Ends a DC of either kind. An unknown handle is ignored.
void release(HDC dc) {
    std::unique_ptr<DeviceContext> owned;
    {
        std::lock_guard lock(g_gdiMutex);
        const auto it = g_contexts.find(dc);
        if (it == g_contexts.end())
            return;
        // Moved out under the lock but destroyed after it: DeleteObject below locks the same
        // mutex, which isn't recursive, and would deadlock inside this block.
        owned = std::move(it->second);
        g_contexts.erase(it);
    }
    if (owned->ownBitmap != nullptr)
        DeleteObject(owned->ownBitmap);
}

// Rectangles that don't overlap give all zeros rather than an inverted rectangle: {0, 0, 10, 10}
// and {20, 0, 30, 10} would otherwise yield left 20, right 10.
RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right <= r.left || r.bottom <= r.top)
        return {0, 0, 0, 0};
    return r;
}

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The smallest rectangle around both, so it may cover area in neither: {0, 0, 10, 10} and {50, 50,
// 60, 60} give {0, 0, 60, 60}. An empty argument would stretch the result too, so callers leave
// empty ones out.
RECT unite(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// `client` is placed within the window, so the client area moved to its own (0, 0) has only a
// width and a height.
RECT clientBounds(const detail::Window& window) {
    return {0, 0, window.client.right - window.client.left, window.client.bottom - window.client.top};
}

// Device pixels per logical pixel of a surface.
int surfaceScale(cairo_surface_t* surface) {
    // Only the horizontal scale is read; the surfaces made here have the same scale both ways, and
    // a whole number.
    double scale = 1;
    cairo_surface_get_device_scale(surface, &scale, nullptr);
    return static_cast<int>(scale);
}

// A transparent surface for `area` of a top-level window (its client coordinates) at the scale
// the window was fitted to, on which client coordinates draw where they lie in the area.
cairo_surface_t* partSurface(const detail::Window& top, const RECT& area) {
    // The scale that `fitSurface` recorded, not the display's present one, so parts agree with the
    // size the window was last fitted to.
    const int scale = top.fittedScale;
    cairo_surface_t* surface =
        detail::FreshScaledSurface(std::max(area.right - area.left, LONG{1}), std::max(area.bottom - area.top, LONG{1}), scale);
    // The offset counts in device pixels, hence the factor: for an area starting at x = 30 at
    // scale 2 it is -60, which puts client x 30 on the surface's first column.
    cairo_surface_set_device_offset(surface, -static_cast<double>(area.left) * scale,
                                    -static_cast<double>(area.top) * scale);
    return surface;
}

// A DC on the window's part of its top-level surface, or on a surface of its own when the
// top-level window keeps none. `whole` takes the whole window rather than the client area; `clip`
// narrows it further (client coordinates).
HDC windowDc(HWND hwnd, bool whole, const RECT* clip) {
    // Both records are needed: the window's for its place and size, the top-level one's for the
    // surface and scale.
    detail::Window* window = detail::find(hwnd);
    detail::Window* top = detail::find(detail::topLevelOf(hwnd));
    if (window == nullptr || top == nullptr)
        return nullptr;
    // Made layered after it was created.
    if (top->surface == nullptr && detail::keepsSurface(*top))
        detail::fitSurface(*top);
    auto dc = std::make_unique<DeviceContext>();
    dc->hwnd = hwnd;
    // Where the window's client area starts in the top-level window's client coordinates, which
    // are those of the shared surface.
    POINT origin = detail::originInTopLevel(*window);
    RECT area = clientBounds(*window);
    // A DC of the whole window has its (0, 0) at the window's corner, which lies before the client
    // area by `client.left` and `client.top`.
    if (whole) {
        origin.x -= window->client.left;
        origin.y -= window->client.top;
        area = {0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    }
    // May leave an empty area. The DC is still made, and its clip then lets nothing through.
    if (clip != nullptr)
        area = intersect(area, *clip);
    // With a backend that shows no pixels, callers still get a working DC with the right origin
    // and scale, but drawing on it has no effect and no large surface is made.
    if (!detail::backend().drawsPixels()) {
        // A surface of a pixel, at the window's scale, behind a clip that takes none of it.
        const int scale = top->surface != nullptr ? surfaceScale(top->surface.get()) : top->fittedScale;
        const detail::SurfacePtr nowhere(detail::scaledSurface(1, 1, std::max(scale, 1)));
        const RECT none{};
        attach(*dc, nowhere.get(), origin, &none);
        dc->part = top->surface == nullptr;
    } else if (top->surface != nullptr) {
        // The surface is shared by the whole top-level window, so the clip is what keeps this
        // window's drawing off its neighbours.
        attach(*dc, top->surface.get(), origin, &area);
    } else {
        // The area is in DC coordinates; adding the origin turns it into the top-level client
        // coordinates that `partSurface` expects. The same origin then serves for drawing, as the
        // device offset hides that the surface is smaller.
        const detail::SurfacePtr part(partSurface(
            *top, {area.left + origin.x, area.top + origin.y, area.right + origin.x, area.bottom + origin.y}));
        attach(*dc, part.get(), origin, &area);
        dc->part = true;
    }
    return store(std::move(dc));
}

// Tells the backend which area of the top-level window was drawn, shifting it by the DC's origin.
// An empty area is not reported.
void reportPainted(HWND hwnd, const DeviceContext& dc, const RECT& area) {
    const HWND top = detail::topLevelOf(hwnd);
    if (top == nullptr || empty(area))
        return;
    // The surface is passed only for a part; null means that the pixels are on the surface the
    // window keeps. The DC must still be alive here, as it holds the part.
    detail::backend().windowPainted(top,
                                    {area.left + dc.origin.x, area.top + dc.origin.y, area.right + dc.origin.x,
                                     area.bottom + dc.origin.y},
                                    dc.part ? dc.surface.get() : nullptr);
}

// Null for an unknown handle and for a region. The pointer is borrowed: it takes no reference, so
// a caller that keeps the surface must add one, as `attach` does.
cairo_surface_t* objectSurface(HGDIOBJ object) {
    std::lock_guard lock(g_gdiMutex);
    const auto it = g_objects.find(object);
    if (it == g_objects.end() || !std::holds_alternative<BitmapObject>(it->second))
        return nullptr;
    return std::get<BitmapObject>(it->second).surface.get();
}

// Returns a copy, so the shape can be used after the lock is gone, even if the region is deleted.
std::optional<detail::RegionShape> regionShape(HRGN region) {
    std::lock_guard lock(g_gdiMutex);
    const auto it = g_objects.find(region);
    if (it == g_objects.end() || !std::holds_alternative<RegionObject>(it->second))
        return std::nullopt;
    return std::get<RegionObject>(it->second).shape;
}

HGDIOBJ newBitmap(int width, int height) {
    // Made without a device scale, so one bitmap unit is one pixel whatever the display's scale.
    // Sizes below 1 are raised to 1.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    // Cairo reports failure with a surface in an error state rather than null, and that one has to
    // be destroyed too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    const HGDIOBJ handle = newHandle<HGDIOBJ>();
    std::lock_guard lock(g_gdiMutex);
    g_objects.emplace(handle, BitmapObject{detail::SurfacePtr(surface)});
    return handle;
}

HRGN newRegion(const detail::RegionShape& shape) {
    const HRGN handle = newHandle<HRGN>();
    std::lock_guard lock(g_gdiMutex);
    g_objects.emplace(handle, RegionObject{shape});
    return handle;
}

// Copies (and scales) a block of pixels; a source on the destination's own surface is copied
// first so that the two may overlap.
bool blit(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
          int sourceWidth, int sourceHeight, DWORD rop) {
    DeviceContext* to = context(destination);
    DeviceContext* from = context(source);
    // SRCCOPY is the only raster operation done. Negative sizes, which would mirror, are refused
    // along with empty ones.
    if (to == nullptr || from == nullptr || rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0)
        return false;
    // Holds a reference, so that `pixels` can be swapped below for a copy or a shrunken surface
    // and is released the same way in each case.
    detail::SurfacePtr pixels = referenced(from->surface.get());
    // Where the source surface has to start for the block's corner to fall on (0, 0): a block at 5
    // in a DC with origin 10 gives -15.
    double originX = -(sourceX + from->origin.x);
    double originY = -(sourceY + from->origin.y);
    // Compares surfaces, not DCs: two windows under one top-level window may share a surface, and
    // so may two memory DCs with the same bitmap selected.
    if (from->surface.get() == to->surface.get()) {
        // Keeps the source's device scale, so the detour loses no detail. The copy holds just the
        // block, so its origin is zero from here on.
        cairo_surface_t* copy = detail::scaledSurface(sourceWidth, sourceHeight, surfaceScale(pixels.get()));
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, pixels.get(), originX, originY);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        pixels.reset(copy);
        originX = 0;
        originY = 0;
    }
    cairo_t* cr = to->cairo;
    // A halftone shrink of a whole opaque surface is averaged by area first, then copied.
    std::shared_ptr<const gdiplus::SharedPixels> shrunk;
    if (to->stretchMode == HALFTONE &&
        (shrunk = gdiplus::ShrinkSurfaceForHalftone(cr, pixels.get(), -originX, -originY, sourceWidth, sourceHeight, x,
                                                    y, width, height))) {
        // The source size becomes that of the averaged surface, so the scale factors below are
        // worked out anew from it.
        pixels.reset(shrunk->surfaceForThisThread());
        sourceWidth = shrunk->width();
        sourceHeight = shrunk->height();
    }
    cairo_save(cr);
    // Clipped before the translation and scaling, while the coordinates are still those of the DC.
    // The clip is also what bounds the paint to the block.
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    // Maps source units to destination units: a block 50 wide drawn 100 wide is scaled by 2.
    cairo_scale(cr, static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
    cairo_set_source_surface(cr, pixels.get(), originX, originY);
    // The filter belongs to the pattern made by the call above, so it has to be set after it. An
    // averaged surface is already smoothed and takes the nearest pixel.
    cairo_pattern_set_filter(cairo_get_source(cr), to->stretchMode == HALFTONE && shrunk == nullptr
                                                       ? CAIRO_FILTER_GOOD
                                                       : CAIRO_FILTER_NEAREST);
    // Replaces the destination, alpha included, rather than blending over it; transparent source
    // pixels make the destination transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    // The averaged surface goes before the pixels it draws from.
    pixels.reset();
    // Completes the drawing, so that code reading the surface's pixels directly finds the block
    // there.
    cairo_surface_flush(to->surface.get());
    return true;
}

}  // namespace

namespace detail {

// Takes logical sizes: 300 x 200 at scale 2 makes 600 x 400 pixels, still drawn on in logical
// units. Failure shows in the surface's status, not as null.
cairo_surface_t* scaledSurface(int width, int height, int scale) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    return surface;
}

// Layered windows keep a surface under any backend. The answer can change during a window's life
// with its extended style, which is why `fitSurface` and `windowDc` ask anew.
bool keepsSurface(const Window& window) {
    return backend().keepsWindowSurfaces() || (window.exStyle & WS_EX_LAYERED) != 0;
}

// Brings a top-level window's surface in line with its client size and the display scale. Children
// have none and draw on their top-level window's.
void fitSurface(Window& window) {
    if (window.parent != nullptr)
        return;
    const int width = window.client.right - window.client.left;
    const int height = window.client.bottom - window.client.top;
    if (!keepsSurface(window)) {
        // Nothing is kept between paints, so only the scale and size are recorded for the parts
        // made later.
        window.surface.reset();
        window.fittedScale = std::max(backend().displayScale(), 1);
        // Asks for a whole repaint only when the size differs from the last one fitted; an empty
        // client area has nothing to paint.
        if (width > 0 && height > 0 && !(window.fittedSize == SIZE{width, height}))
            window.invalid = RECT{0, 0, width, height};
        window.fittedSize = {width, height};
        return;
    }
    if (width <= 0 || height <= 0) {
        // An empty client area still gets a surface of one pixel, so a keeping window has
        // something to draw on. A larger one from before is left alone.
        if (window.surface == nullptr)
            window.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
        return;
    }
    const int scale = std::max(backend().displayScale(), 1);
    // Compared in device pixels, so a change of scale alone also brings a new surface.
    if (window.surface != nullptr && cairo_image_surface_get_width(window.surface.get()) == width * scale &&
        cairo_image_surface_get_height(window.surface.get()) == height * scale)
        return;
    // The new surface is transparent and carries nothing over from the old one, hence the whole
    // client area becomes invalid.
    window.surface.reset(scaledSurface(width, height, scale));
    window.invalid = RECT{0, 0, width, height};
}

}  // namespace detail

bool InvalidateRect(HWND hwnd, const RECT* rect, bool) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    // Trimmed to the client area; null means all of it. Nothing is painted here: the area waits
    // for UpdateWindow or another WM_PAINT.
    const RECT area = rect ? intersect(*rect, clientBounds(*window)) : clientBounds(*window);
    if (empty(area))
        return true;
    // One rectangle is kept, not a region, so two distant areas grow into their bounding box. An
    // empty area never gets here, so a stored area is never empty.
    window->invalid = window->invalid ? unite(*window->invalid, area) : area;
    return true;
}

bool ValidateRect(HWND hwnd, const RECT* rect) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    // The invalid area goes whole or not at all: for {0, 0, 50, 50}, validating {0, 0, 50, 40}
    // leaves it unchanged, while {0, 0, 60, 60} clears it.
    if (rect == nullptr || (window->invalid && intersect(*rect, *window->invalid) == *window->invalid))
        window->invalid.reset();
    return true;
}

bool UpdateWindow(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    // A hidden window keeps its invalid area for when it is shown.
    if (window->invalid && IsWindowVisible(hwnd)) {
        detail::send(hwnd, WM_PAINT, 0, 0);
        // Clears the area even if the handler never called BeginPaint. Whatever the handler
        // invalidated of its own window meanwhile is cleared with it.
        ValidateRect(hwnd, nullptr);
    }
    // Looked up again, since the WM_PAINT handler may have destroyed the window.
    window = detail::find(hwnd);
    if (window == nullptr)
        return true;
    // A copy, because painting a child may add or remove children. The parent goes first: its
    // BeginPaint invalidates the children it paints over, and they are then painted in this loop.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        UpdateWindow(child);
    return true;
}

bool GetUpdateRect(HWND hwnd, RECT* rect, bool) {
    const detail::Window* window = detail::find(hwnd);
    // With nothing invalid, `rect` is left unwritten.
    if (window == nullptr || !window->invalid)
        return false;
    if (rect != nullptr)
        *rect = *window->invalid;
    return true;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr || paint == nullptr)
        return nullptr;
    // Without an invalid area the paint goes ahead on an empty one: the DC's clip takes nothing,
    // and EndPaint reports nothing.
    const RECT area = window->invalid.value_or(RECT{});
    // Cleared before the drawing, so invalidating during the paint starts a new area.
    window->invalid.reset();
    // The children draw into the same surface: what the window paints over them, they paint again.
    for (HWND child : window->children) {
        const detail::Window* record = detail::find(child);
        const RECT overlap = intersect(record->rect, area);
        if (!empty(overlap)) {
            // From the parent's client coordinates to the child's: a child at {100, 50, 200, 90}
            // with its client area at (2, 2) and an overlap {100, 60, 150, 70} gives {-2, 8, 48,
            // 18}. InvalidateRect trims the -2 that falls on the frame.
            const RECT inChild{overlap.left - record->rect.left - record->client.left,
                               overlap.top - record->rect.top - record->client.top,
                               overlap.right - record->rect.left - record->client.left,
                               overlap.bottom - record->rect.top - record->client.top};
            InvalidateRect(child, &inChild, true);
        }
    }
    const HDC dc = windowDc(hwnd, false, &area);
    DeviceContext* record = context(dc);
    // EndPaint reports this area rather than the one in the caller's PAINTSTRUCT.
    if (record != nullptr)
        record->paintRect = area;
    paint->hdc = dc;
    // A part drawn anew starts transparent; a kept surface still holds the last paint.
    paint->fErase = record == nullptr || !record->part;
    paint->rcPaint = area;
    return dc;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint == nullptr)
        return false;
    DeviceContext* dc = context(paint->hdc);
    if (dc == nullptr)
        return false;
    // Flushed before the report, so the backend finds finished pixels, and released after it,
    // since a part's surface lives only as long as the DC or another reference to it.
    cairo_surface_flush(dc->surface.get());
    reportPainted(hwnd, *dc, dc->paintRect);
    release(paint->hdc);
    return true;
}

HDC GetDC(HWND hwnd) { return windowDc(hwnd, false, nullptr); }

HDC GetWindowDC(HWND hwnd) { return windowDc(hwnd, true, nullptr); }

int ReleaseDC(HWND hwnd, HDC dc) {
    DeviceContext* record = context(dc);
    if (record == nullptr || record->hwnd == nullptr)
        return 0;
    cairo_surface_flush(record->surface.get());
    // What was drawn isn't tracked, so the whole client area is reported. If the window is gone,
    // the DC is released without a report.
    if (const detail::Window* window = detail::find(hwnd))
        reportPainted(hwnd, *record, clientBounds(*window));
    release(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC) {
    const HGDIOBJ bitmap = newBitmap(1, 1);
    if (bitmap == nullptr)
        return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    // `ownBitmap` is deleted with the DC, while a bitmap selected later stays the caller's to
    // delete.
    dc->ownBitmap = bitmap;
    dc->selected = bitmap;
    attach(*dc, objectSurface(bitmap), {0, 0}, nullptr);
    return store(std::move(dc));
}

bool DeleteDC(HDC dc) {
    DeviceContext* record = context(dc);
    if (record == nullptr || record->hwnd != nullptr)
        return false;
    release(dc);
    return true;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    return newBitmap(width, height);
}

// Works for bitmaps on memory DCs only. A failure returns null and leaves the selection as it was.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* record = context(dc);
    cairo_surface_t* surface = objectSurface(object);
    if (record == nullptr || record->hwnd != nullptr || surface == nullptr)
        return nullptr;
    const HGDIOBJ previous = record->selected;
    record->selected = object;
    // Starts a new cairo context, so pointers from GetDcCairo taken before are no longer valid.
    // The stretch mode belongs to the DC and stays.
    attach(*record, surface, {0, 0}, nullptr);
    return previous;
}

bool DeleteObject(HGDIOBJ object) {
    std::lock_guard lock(g_gdiMutex);
    // Serves bitmaps and regions alike; DCs are in another table.
    return g_objects.erase(object) != 0;
}

bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    return blit(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

bool StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return blit(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

int SetStretchBltMode(HDC dc, int mode) {
    DeviceContext* record = context(dc);
    if (record == nullptr)
        return 0;
    const int previous = record->stretchMode;
    record->stretchMode = mode;
    return previous;
}

// Answers for the screen whatever the DC. The resolution counts device pixels: 96 dpi at scale 2
// gives 192.
int GetDeviceCaps(HDC, int index) {
    const ScreenMetrics metrics = detail::backend().screenMetrics();
    switch (index) {
    case LOGPIXELSX: return metrics.dpiX * metrics.scale;
    case LOGPIXELSY: return metrics.dpiY * metrics.scale;
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

// Borrowed from the DC, which destroys it; callers must not.
cairo_t* GetDcCairo(HDC dc) {
    DeviceContext* record = context(dc);
    return record ? record->cairo : nullptr;
}

cairo_surface_t* GetWindowSurface(HWND hwnd) {
    const detail::Window* top = detail::find(detail::topLevelOf(hwnd));
    // Shared with every child of the top-level window. Null when that window keeps no surface.
    return top ? top->surface.get() : nullptr;
}

cairo_surface_t* GetBitmapSurface(HBITMAP bitmap) { return objectSurface(bitmap); }

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return newRegion({{left, top, right, bottom}, 0, 0});
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    // The right and bottom edges come in by one: 0, 0, 100, 50 makes a shape of {0, 0, 99, 49}.
    return newRegion({{left, top, right - 1, bottom - 1}, ellipseWidth, ellipseHeight});
}

bool PtInRegion(HRGN region, int x, int y) {
    const auto shape = regionShape(region);
    return shape && shape->contains(x, y);
}

int SetWindowRgn(HWND hwnd, HRGN region, bool) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return 0;
    // A null region takes the shape off the window.
    if (region == nullptr) {
        window->region.reset();
    } else {
        const auto shape = regionShape(region);
        if (!shape)
            return 0;
        // The window keeps a copy of the shape and the handle is used up: the caller must not use
        // or delete it after success. On failure it stays the caller's.
        window->region = *shape;
        DeleteObject(region);
    }
    detail::backend().windowChanged(hwnd, ChangeRegion);
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || !window->region)
        return 0;
    // Writes into a region the caller made beforehand, so the lock is held through the change and
    // not just for the lookup.
    std::lock_guard lock(g_gdiMutex);
    const auto it = g_objects.find(region);
    if (it == g_objects.end() || !std::holds_alternative<RegionObject>(it->second))
        return 0;
    std::get<RegionObject>(it->second).shape = *window->region;
    // Both ellipse sizes must be positive for the corners to be round; otherwise the region counts
    // as a plain rectangle.
    const bool rounded = window->region->ellipseWidth > 0 && window->region->ellipseHeight > 0;
    return rounded ? COMPLEXREGION : SIMPLEREGION;
}

bool LayeredWindowsSupported() {
    Backend* backend = CurrentBackend();
    return backend != nullptr && backend->supportsLayeredWindows();
}

bool UpdateLayeredWindow(HWND hwnd, HDC, const POINT* position, const SIZE* size, HDC source,
                         const POINT* sourcePoint, COLORREF, const BLENDFUNCTION*, DWORD) {
    const detail::Window* window = detail::find(hwnd);
    // Only a top-level window with WS_EX_LAYERED is taken.
    if (window == nullptr || (window->exStyle & WS_EX_LAYERED) == 0 || window->parent != nullptr)
        return false;
    // A copy to work on: the position moves it with its size kept, then the size is counted from
    // the moved corner, so the order matters.
    RECT rect = window->rect;
    if (position != nullptr)
        rect = {position->x, position->y, position->x + rect.right - rect.left, position->y + rect.bottom - rect.top};
    if (size != nullptr) {
        rect.right = rect.left + size->cx;
        rect.bottom = rect.top + size->cy;
    }
    // Done before the pixels are copied, so that they go to the window at its new size.
    if (!(rect == window->rect))
        SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // Without a source the call only moves or resizes the window.
    if (source == nullptr)
        return true;
    const HDC target = GetDC(hwnd);
    const POINT from = sourcePoint ? *sourcePoint : POINT{};
    // Copied one to one with its alpha; the colour key, blend function and flags play no part. If
    // no DC could be had, BitBlt returns false and so does this.
    const bool copied = BitBlt(target, 0, 0, rect.right - rect.left, rect.bottom - rect.top, source, from.x, from.y, SRCCOPY);
    // Also reports the client area to the backend as painted.
    ReleaseDC(hwnd, target);
    return copied;
}

}  // namespace zth::win
