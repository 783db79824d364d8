// A PNG decoded one row at a time, as straight ARGB values, so that a caller can use each row and
// let it go: a copy shrunk while the picture is decoded needs no whole-size buffer. The rows are
// what the gdk-pixbuf loader gives (16-bit samples cut to 8 bits, grey and palette pictures
// expanded to RGB, a transparent colour made alpha, no gamma applied). Interlaced pictures are
// left to the whole-picture decoder.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/gdiplus/status.h"

namespace zth::gdiplus {

class PngRowReader {
public:
    // Reads the header of the PNG bytes, which the caller has checked to lie within the decoding
    // bounds (DecodedPicture::checkedHeader) and keeps alive while rows are read. status() is Ok
    // when rows can be read, NotImplemented for an interlaced picture and UnknownImageFormat for
    // bytes that are no PNG the reader takes.
    explicit PngRowReader(std::string_view bytes);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // Whether the bytes start as a PNG does (its signature alone is looked at).
    static bool isPng(std::string_view bytes);

    Status status() const { return _status; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The next row into width() values. False once every row was read, and when the data is
    // corrupt or cut short: status() is then UnknownImageFormat.
    bool readRow(std::uint32_t* argb);

private:
    struct Png;

    std::unique_ptr<Png> _png;
    Status _status = UnknownImageFormat;
    int _width = 0;
    int _height = 0;
    int _rowsRead = 0;
};

}  // namespace zth::gdiplus
