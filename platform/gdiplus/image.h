// A picture: decoded from a PNG, JPEG, GIF or BMP file or from those bytes in memory, or made
// blank as a Bitmap. It holds the pixels of its active frame; a GIF's frames are selected one at
// a time. The imaging classes are our own, in namespace zth::gdiplus, under the names the callers
// use (Image, Bitmap, Graphics, Color, Pen, SolidBrush, Font, ImageAttributes, Status).
#pragma once

#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureEncoder.h"
#include "platform/gdiplus/status.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zth::gdiplus {

class DecodedPicture;
class PixelBuffer;
class SharedPixels;

class Image {
public:
    // Paths are UTF-8 (narrow) or wide text. Decoding is bounded: see DecodedPicture for the
    // status of a missing, unreadable, corrupt, cut-off or oversized picture. A picture that
    // failed keeps its status and has no size and no frames. A still picture comes from the
    // picture cache (pictureCache.h): a file loaded again as it was is not decoded again.
    explicit Image(const std::string& path);
    explicit Image(const std::wstring& path);
    // Decodes bytes in memory; the bytes are not kept.
    Image(const void* data, std::size_t size);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The status with which the picture was made.
    Status GetLastStatus() const { return _status; }
    unsigned GetWidth() const;
    unsigned GetHeight() const;

    // The number of frames in the time dimension: 1 for a still picture, one per image of a GIF,
    // 0 when nothing was loaded.
    unsigned GetFrameCount() const;
    // Makes frame `index` the active one: the one drawn, read and saved.
    Status SelectActiveFrame(unsigned index);
    // A GIF that carries frame delays; then GetFrameDelays has one per frame, in milliseconds.
    bool HasFrameDelay() const;
    std::vector<int> GetFrameDelays() const;

    // Writes the active frame with an encoder of the table (imageEncoders.h): PNG, or JPEG with
    // the given quality (see encodePicture). The file is replaced whole or left as it was.
    Status Save(const std::string& path, const ClassId& encoder, int quality = kDefaultQuality);
    Status Save(const std::wstring& path, const ClassId& encoder, int quality = kDefaultQuality);

protected:
    // A blank picture of the given size, every pixel transparent; InvalidParameter for a size
    // below 1 or beyond the decoding bounds.
    Image(int width, int height);

    // A picture of the cache's pixels, which it copies only when it changes them; nothing loaded
    // for null pixels.
    Image(std::shared_ptr<const SharedPixels> pixels, Status status);

    void setStatus(Status status) { _status = status; }
    // The active frame's pixels; null when nothing was loaded.
    PixelBuffer* pixels() const { return _pixels.get(); }

private:
    friend class Graphics;

    void decode(std::unique_ptr<DecodedPicture> decoded);

    Status _status = Ok;
    std::unique_ptr<DecodedPicture> _decoded;
    std::unique_ptr<PixelBuffer> _pixels;
};

}  // namespace zth::gdiplus
