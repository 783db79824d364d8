// Decoding goes through a gdk-pixbuf loader of the one format the header names, so no other codec
// of the system ever sees the bytes; the loader's own size report is checked against the bounds a
// second time before it allocates anything.
#include "platform/gdiplus/decodedPicture.h"

#include "platform/gdiplus/pixelBuffer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zth::gdiplus {

struct DecodedPicture::Gdk {
    GdkPixbufAnimation* animation = nullptr;
    GdkPixbufAnimationIter* iter = nullptr;
    // The animation's clock, in microseconds from its start.
    std::int64_t timeUs = 0;
    unsigned iterIndex = 0;

    ~Gdk() {
        if (iter != nullptr)
            g_object_unref(iter);
        if (animation != nullptr)
            g_object_unref(animation);
    }
};

namespace {

const char* loaderType(sys::PictureFormat format) {
    switch (format) {
    case sys::PictureFormat::Png:
        return "png";
    case sys::PictureFormat::Jpeg:
        return "jpeg";
    case sys::PictureFormat::Gif:
        return "gif";
    case sys::PictureFormat::Bmp:
        return "bmp";
    case sys::PictureFormat::Unknown:
        break;
    }
    return nullptr;
}

bool sizeWithinBounds(int width, int height) {
    sys::PictureHeader size;
    size.width = width > 0 ? static_cast<std::uint32_t>(width) : 0;
    size.height = height > 0 ? static_cast<std::uint32_t>(height) : 0;
    return size.withinBounds();
}

struct SizeRequest {
    bool refused = false;
    // The size to decode to; 0 for the picture's own.
    int scaledWidth = 0;
    int scaledHeight = 0;
};

// The JPEG decoder shrinks by 1/2, 1/4 or 1/8 as it decodes (sides rounded up): the request for
// the smallest of those sizes that covers width x height. Asking for exactly such a size keeps
// the loader from scaling the rest of the way itself, with a filter far slower than ours.
SizeRequest reducedJpegSize(const sys::PictureHeader& header, int width, int height) {
    SizeRequest request;
    for (std::uint32_t denominator = 8; denominator > 1; denominator /= 2) {
        const auto side = [denominator](std::uint32_t full) {
            return static_cast<int>((full + denominator - 1) / denominator);
        };
        if (side(header.width) >= width && side(header.height) >= height) {
            request.scaledWidth = side(header.width);
            request.scaledHeight = side(header.height);
            break;
        }
    }
    return request;
}

// A loader asks for the pixel size it is about to allocate; a size of 0 x 0 makes it stop with an
// error instead, another size makes it decode to that size.
void prepareSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* request = static_cast<SizeRequest*>(data);
    if (!sizeWithinBounds(width, height)) {
        request->refused = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    } else if (request->scaledWidth > 0 && request->scaledHeight > 0) {
        gdk_pixbuf_loader_set_size(loader, request->scaledWidth, request->scaledHeight);
    }
}

GdkPixbufAnimation* decodeWithGdk(sys::PictureFormat format, std::string_view bytes, SizeRequest request,
                                  Status& status) {
    GError* error = nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(loaderType(format), &error);
    if (loader == nullptr) {
        g_clear_error(&error);
        status = NotImplemented;
        return nullptr;
    }
    g_signal_connect(loader, "size-prepared", G_CALLBACK(prepareSize), &request);
    const bool written =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error);
    g_clear_error(&error);
    const bool closed = gdk_pixbuf_loader_close(loader, &error);
    g_clear_error(&error);
    GdkPixbufAnimation* animation = nullptr;
    if (written && closed && !request.refused) {
        animation = gdk_pixbuf_loader_get_animation(loader);
        if (animation != nullptr)
            g_object_ref(animation);
    }
    g_object_unref(loader);
    status = animation != nullptr ? Ok : request.refused ? ValueOverflow : UnknownImageFormat;
    return animation;
}

// One row of RGB or RGBA bytes as ARGB values; the channel count is fixed so the loop compiles
// to straight-line code.
template <int Channels>
void copyRow(const guchar* source, std::uint32_t* row, int width) {
    for (int x = 0; x < width; ++x, source += Channels) {
        std::uint32_t a = 255;
        if constexpr (Channels == 4)
            a = source[3];
        row[x] = a << 24 | std::uint32_t{source[0]} << 16 | std::uint32_t{source[1]} << 8 | source[2];
    }
}

bool copyPixbuf(GdkPixbuf* pixbuf, std::uint32_t* target, int targetWidth, int targetHeight) {
    if (pixbuf == nullptr || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
        gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB)
        return false;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (channels != (alpha ? 4 : 3))
        return false;
    const int width = std::min(gdk_pixbuf_get_width(pixbuf), targetWidth);
    const int height = std::min(gdk_pixbuf_get_height(pixbuf), targetHeight);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        const guchar* source = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* row = target + static_cast<std::size_t>(y) * targetWidth;
        if (alpha)
            copyRow<4>(source, row, width);
        else
            copyRow<3>(source, row, width);
    }
    return true;
}

}  // namespace

DecodedPicture::DecodedPicture(sys::PictureHeader header, std::unique_ptr<Gdk> gdk)
    : _header(std::move(header)), _gdk(std::move(gdk)) {
    _width = gdk_pixbuf_animation_get_width(_gdk->animation);
    _height = gdk_pixbuf_animation_get_height(_gdk->animation);
}

DecodedPicture::~DecodedPicture() = default;

Status DecodedPicture::readFile(const std::string& path, std::string& bytes) {
    // Non-blocking, so that a named pipe cannot stall the open; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? AccessDenied : FileNotFound;
    struct stat info {};
    Status status = Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        status = FileNotFound;
    else if (static_cast<std::uint64_t>(info.st_size) > kMaxPictureFileBytes)
        status = ValueOverflow;
    if (status == Ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        // A file that shrank while it was read is taken as it was read; the header walk then
        // finds it cut short.
        bytes.resize(done);
    }
    ::close(fd);
    return status;
}

sys::PictureHeader DecodedPicture::checkedHeader(std::string_view bytes, Status& status) {
    sys::PictureHeader header = sys::readPictureHeader(bytes);
    if (header.format == sys::PictureFormat::Unknown || header.frameCount == 0)
        status = UnknownImageFormat;
    else if (!header.withinBounds())
        // A zero side is a corrupt header, not a large one.
        status = header.width == 0 || header.height == 0 ? UnknownImageFormat : ValueOverflow;
    else
        status = header.complete ? Ok : UnknownImageFormat;
    return header;
}

std::unique_ptr<DecodedPicture> DecodedPicture::fromFile(const std::string& path, Status& status, int atLeastWidth,
                                                         int atLeastHeight) {
    std::string bytes;
    status = readFile(path, bytes);
    if (status != Ok)
        return nullptr;
    return fromBytes(bytes, status, atLeastWidth, atLeastHeight);
}

std::unique_ptr<DecodedPicture> DecodedPicture::fromBytes(std::string_view bytes, Status& status, int atLeastWidth,
                                                          int atLeastHeight) {
    sys::PictureHeader header = checkedHeader(bytes, status);
    if (status != Ok)
        return nullptr;
    auto gdk = std::make_unique<Gdk>();
    SizeRequest request;
    if (header.format == sys::PictureFormat::Jpeg && atLeastWidth > 0 && atLeastHeight > 0)
        request = reducedJpegSize(header, atLeastWidth, atLeastHeight);
    gdk->animation = decodeWithGdk(header.format, bytes, request, status);
    if (gdk->animation == nullptr)
        return nullptr;
    if (!sizeWithinBounds(gdk_pixbuf_animation_get_width(gdk->animation),
                          gdk_pixbuf_animation_get_height(gdk->animation))) {
        status = ValueOverflow;
        return nullptr;
    }
    status = Ok;
    return std::unique_ptr<DecodedPicture>(new DecodedPicture(std::move(header), std::move(gdk)));
}

bool DecodedPicture::copyFrame(unsigned index, PixelBuffer& into) {
    return into.width() == _width && into.height() == _height && copyFrame(index, into.writePixels());
}

bool DecodedPicture::copyFrame(unsigned index, std::uint32_t* into) {
    if (index >= _header.frameCount)
        return false;
    if (gdk_pixbuf_animation_is_static_image(_gdk->animation))
        return copyPixbuf(gdk_pixbuf_animation_get_static_image(_gdk->animation), into, _width, _height);
    // The animation's clock is ours: each step moves it by exactly the shown frame's delay.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    auto clock = [this] {
        GTimeVal time{};
        time.tv_sec = static_cast<glong>(_gdk->timeUs / 1000000);
        time.tv_usec = static_cast<glong>(_gdk->timeUs % 1000000);
        return time;
    };
    if (_gdk->iter == nullptr || index < _gdk->iterIndex) {
        if (_gdk->iter != nullptr)
            g_object_unref(_gdk->iter);
        _gdk->timeUs = 0;
        const GTimeVal start = clock();
        _gdk->iter = gdk_pixbuf_animation_get_iter(_gdk->animation, &start);
        _gdk->iterIndex = 0;
    }
    while (_gdk->iterIndex < index) {
        const int delayMs = gdk_pixbuf_animation_iter_get_delay_time(_gdk->iter);
        if (delayMs < 0)
            break;
        _gdk->timeUs += std::int64_t{delayMs} * 1000;
        const GTimeVal now = clock();
        gdk_pixbuf_animation_iter_advance(_gdk->iter, &now);
        ++_gdk->iterIndex;
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    return copyPixbuf(gdk_pixbuf_animation_iter_get_pixbuf(_gdk->iter), into, _width, _height);
}

}  // namespace zth::gdiplus
