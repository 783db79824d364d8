// Image surfaces on fresh, huge-page memory.
#include "platform/win/freshSurface.h"

#include <sys/mman.h>

#include <cstdint>

#include "platform/win/windowState.h"

namespace zth::win::detail {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on a part is cheaper on a huge page of its own, zeroed at once by the system,
// than on small pages faulted in one by one.
constexpr std::size_t kHugePart = std::size_t{512} << 10;

struct Mapping {
    void* start;
    std::size_t bytes;
};

cairo_user_data_key_t g_mappingKey;

void unmap(void* data) {
    auto* mapping = static_cast<Mapping*>(data);
    munmap(mapping->start, mapping->bytes);
    delete mapping;
}

// A surface on the mapping, which it unmaps when it ends; null (the mapping unmapped) if none
// could be made on it.
cairo_surface_t* surfaceOn(Mapping mapping, unsigned char* pixels, int width, int height, int stride) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* kept = new Mapping{mapping};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &g_mappingKey, kept, unmap) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        unmap(kept);
        return nullptr;
    }
    return surface;
}

}  // namespace

cairo_surface_t* FreshScaledSurface(int width, int height, int scale) {
    const int deviceWidth = width * scale;
    const int deviceHeight = height * scale;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, deviceWidth);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(deviceHeight);
    // Smaller parts come from the allocator, zeroed all the same.
    if (stride <= 0 || bytes < kHugePart)
        return scaledSurface(width, height, scale);
    // Whole huge pages for the pixels, and room to start them on a huge page's boundary: a huge
    // page only partly within the mapping would be made of small pages.
    const std::size_t huge = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t mapped = huge + kHugePage;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return scaledSurface(width, height, scale);
    const auto aligned = (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
    auto* pixels = reinterpret_cast<unsigned char*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a hint: where the system has no huge page to give, the pages are small.
    madvise(pixels, huge, MADV_HUGEPAGE);
#endif
    cairo_surface_t* surface = surfaceOn(Mapping{start, mapped}, pixels, deviceWidth, deviceHeight, stride);
    if (surface == nullptr)
        return scaledSurface(width, height, scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    return surface;
}

}  // namespace zth::win::detail

namespace zth::win {

cairo_surface_t* PopulatedSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (stride <= 0 || bytes == 0)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* surface =
        detail::surfaceOn(detail::Mapping{start, bytes}, static_cast<unsigned char*>(start), width, height, stride);
    return surface != nullptr ? surface : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

}  // namespace zth::win
