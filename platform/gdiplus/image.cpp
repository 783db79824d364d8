// Picture loading, frame selection and saving over the decoder, the pixel buffer and the encoders.
#include "platform/gdiplus/image.h"

#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pixelBuffer.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"

#include <string_view>

namespace zth::gdiplus {

// The cache answers in one of three ways: shared pixels for a still picture, a decoder in
// `animated` for one with several frames, or neither, with the reason already in _status.
Image::Image(const std::string& path) {
    std::unique_ptr<DecodedPicture> animated;
    std::shared_ptr<const SharedPixels> still = PictureCache::instance().picture(path, _status, &animated);
    if (still != nullptr)
        _pixels = std::make_unique<PixelBuffer>(std::move(still));
    else
        decode(std::move(animated));
}

Image::Image(std::shared_ptr<const SharedPixels> pixels, Status status) : _status(status) {
    if (pixels != nullptr)
        _pixels = std::make_unique<PixelBuffer>(std::move(pixels));
}

Image::Image(const std::wstring& path) : Image(sys::wideToUtf8(path)) {}

Image::Image(const void* data, std::size_t size) {
    // A null pointer with size 0 goes on to the decoder as empty bytes and gets the decoder's
    // status.
    if (data == nullptr && size > 0) {
        _status = InvalidParameter;
        return;
    }
    decode(DecodedPicture::fromBytes(std::string_view(static_cast<const char*>(data), size), _status));
}

Image::Image(int width, int height) {
    sys::PictureHeader size;
    // Values below 1 become 0 before the cast, since -1 would otherwise turn into 4294967295.
    size.width = width > 0 ? static_cast<std::uint32_t>(width) : 0;
    size.height = height > 0 ? static_cast<std::uint32_t>(height) : 0;
    if (!size.withinBounds()) {
        _status = InvalidParameter;
        return;
    }
    _pixels = std::make_unique<PixelBuffer>(width, height);
}

// Defined here, where DecodedPicture and PixelBuffer are complete types: the header only declares
// them, and unique_ptr cannot delete an incomplete type.
Image::~Image() = default;

// Takes over a decoder and makes its frame 0 the active one. A null decoder changes nothing, so
// the status set by the failed attempt stays.
void Image::decode(std::unique_ptr<DecodedPicture> decoded) {
    if (decoded == nullptr)
        return;
    auto pixels = std::make_unique<PixelBuffer>(decoded->width(), decoded->height());
    if (!decoded->copyFrame(0, *pixels)) {
        _status = UnknownImageFormat;
        return;
    }
    // Both members are set only once the frame was copied, so a picture that failed here has no
    // size and no frames.
    _decoded = std::move(decoded);
    _pixels = std::move(pixels);
}

unsigned Image::GetWidth() const { return _pixels ? static_cast<unsigned>(_pixels->width()) : 0; }

unsigned Image::GetHeight() const { return _pixels ? static_cast<unsigned>(_pixels->height()) : 0; }

unsigned Image::GetFrameCount() const {
    if (_decoded)
        return _decoded->header().frameCount;
    return _pixels ? 1 : 0;
}

Status Image::SelectActiveFrame(unsigned index) {
    if (!_pixels || index >= GetFrameCount())
        return InvalidParameter;
    // Without a decoder the one frame is already in _pixels, and only index 0 gets this far.
    if (!_decoded)
        return Ok;
    return _decoded->copyFrame(index, *_pixels) ? Ok : GenericError;
}

bool Image::HasFrameDelay() const { return _decoded && _decoded->header().hasFrameDelay; }

std::vector<int> Image::GetFrameDelays() const {
    return HasFrameDelay() ? _decoded->header().frameDelaysMs : std::vector<int>{};
}

Status Image::Save(const std::string& path, const ClassId& encoder, int quality) {
    if (!_pixels || path.empty())
        return InvalidParameter;
    std::string bytes;
    // Encoding into memory first means that an encoder that fails leaves the file on disk
    // untouched.
    const Status status = encodePicture(*_pixels, encoder, quality, bytes);
    if (status != Ok)
        return status;
    if (!sys::writeFileAtomically(path, bytes))
        return GenericError;
    // Whatever was kept of the old file must not be shown for the new one.
    PictureCache::instance().remove(path);
    return Ok;
}

Status Image::Save(const std::wstring& path, const ClassId& encoder, int quality) {
    return Save(sys::wideToUtf8(path), encoder, quality);
}

}  // namespace zth::gdiplus
