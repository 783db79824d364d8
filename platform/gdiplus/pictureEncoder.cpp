// Encoding through gdk-pixbuf's savers, into memory, so that the caller can write the file whole.
#include "platform/gdiplus/pictureEncoder.h"

#include "platform/gdiplus/pixelBuffer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cwchar>

namespace zth::gdiplus {

namespace {

// None and Other stay apart because encodePicture answers them with different statuses.
enum class Codec { None, Png, Jpeg, Other };

// Finds the table entry with this identifier and picks the codec by its MIME type, so several
// identifiers could share one codec.
Codec codecOf(const ClassId& encoder) {
    for (const ImageEncoderInfo& info : kImageEncoders) {
        if (info.classId != encoder)
            continue;
        if (std::wcscmp(info.mimeType, L"image/png") == 0)
            return Codec::Png;
        if (std::wcscmp(info.mimeType, L"image/jpeg") == 0)
            return Codec::Jpeg;
        return Codec::Other;
    }
    return Codec::None;
}

// A flattened colour channel: the straight value over white, by its alpha.
guchar overWhite(std::uint32_t channel, std::uint32_t alpha) {
    // Adding 127 before the division rounds to the nearest value: channel 90 at alpha 200 gives
    // (18000 + 14025 + 127) / 255 = 126, where plain truncation would give 125. The result stays
    // within 0 to 255, and alpha 0 gives pure white.
    return static_cast<guchar>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

// Copies the pixels into a new pixbuf that the caller must unref; null when it cannot be
// allocated.
GdkPixbuf* makePixbuf(PixelBuffer& pixels, bool withAlpha) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, pixels.width(), pixels.height());
    if (pixbuf == nullptr)
        return nullptr;
    const std::uint32_t* source = pixels.readPixels();
    guchar* data = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < pixels.height(); ++y) {
        // Each output row starts from the stride, since a pixbuf may pad its rows; the source is
        // read straight on, its rows following each other without gaps. Widening before the
        // multiplication keeps the offset of a large picture from overflowing int.
        guchar* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < pixels.width(); ++x) {
            const std::uint32_t argb = *source++;
            const std::uint32_t a = argb >> 24;
            const std::uint32_t r = argb >> 16 & 0xFF;
            const std::uint32_t g = argb >> 8 & 0xFF;
            const std::uint32_t b = argb & 0xFF;
            if (withAlpha) {
                *out++ = static_cast<guchar>(r);
                *out++ = static_cast<guchar>(g);
                *out++ = static_cast<guchar>(b);
                *out++ = static_cast<guchar>(a);
            } else {
                *out++ = overWhite(r, a);
                *out++ = overWhite(g, a);
                *out++ = overWhite(b, a);
            }
        }
    }
    return pixbuf;
}

}  // namespace

Status encodePicture(PixelBuffer& pixels, const ClassId& encoder, int quality, std::string& bytes) {
    const Codec codec = codecOf(encoder);
    if (codec == Codec::None)
        return InvalidParameter;
    if (codec == Codec::Other)
        return NotImplemented;
    // kDefaultQuality lies outside 0 to 100, so it is let through first. For PNG the quality is
    // ignored.
    if (codec == Codec::Jpeg && quality != kDefaultQuality && (quality < 0 || quality > 100))
        return InvalidParameter;

    GdkPixbuf* pixbuf = makePixbuf(pixels, codec == Codec::Png);
    if (pixbuf == nullptr)
        return OutOfMemory;
    // The saver takes its options as text, and values points into this string, so it must live
    // until the save returns.
    const std::string qualityText = std::to_string(quality);
    char* keys[] = {const_cast<char*>("quality"), nullptr};
    char* values[] = {const_cast<char*>(qualityText.c_str()), nullptr};
    const bool withQuality = codec == Codec::Jpeg && quality != kDefaultQuality;
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    const bool saved = gdk_pixbuf_save_to_bufferv(pixbuf, &buffer, &size, codec == Codec::Png ? "png" : "jpeg",
                                                  withQuality ? keys : nullptr, withQuality ? values : nullptr,
                                                  &error);
    // Does nothing when no error was set, so success and failure share this cleanup.
    g_clear_error(&error);
    g_object_unref(pixbuf);
    if (!saved)
        return GenericError;
    // The length is passed because encoded data can contain zero bytes. On every failure above,
    // the caller's string is left as it was.
    bytes.assign(buffer, size);
    g_free(buffer);
    return Ok;
}

}  // namespace zth::gdiplus
