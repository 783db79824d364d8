// libpng reports errors by a long jump back into the function that called it: each call into it
// is made from a function that sets the jump point first and holds no object with a destructor.
// The data is read from the bytes given; running past their end is such an error.
#include "platform/gdiplus/pngRowReader.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "platform/sys/pictureHeader.h"

namespace zth::gdiplus {

namespace {

// Text, profiles and other side chunks above this size are refused: the picture's own data comes
// in IDAT chunks, which are not held whole.
constexpr png_alloc_size_t kMaxSideChunkBytes = 16 * 1024 * 1024;

struct Input {
    const unsigned char* data;
    std::size_t size;
    std::size_t position;
};

void readBytes(png_structp png, png_bytep into, std::size_t count) {
    auto* input = static_cast<Input*>(png_get_io_ptr(png));
    if (count > input->size - input->position)
        png_error(png, "cut short");
    std::memcpy(into, input->data + input->position, count);
    input->position += count;
}

void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void warned(png_structp, png_const_charp) {}

}  // namespace

struct PngRowReader::Png {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Input input{};

    ~Png() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }

    // The header read and the transforms to straight ARGB rows set; false on an error.
    bool start(int& width, int& height, bool& interlaced) {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, &input, readBytes);
        png_set_user_limits(png, sys::kMaxPictureSide, sys::kMaxPictureSide);
        png_set_chunk_malloc_max(png, kMaxSideChunkBytes);
        png_read_info(png, info);
        const int bitDepth = png_get_bit_depth(png, info);
        const int colourType = png_get_color_type(png, info);
        // Palette, grey below 8 bits and a transparent colour become RGB or RGBA of 8 or 16 bits.
        png_set_expand(png);
        if (bitDepth == 16)
            png_set_strip_16(png);
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        // Each pixel as one ARGB value in memory order; a picture without alpha gets an opaque one.
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        } else {
            png_set_swap_alpha(png);
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
        }
        png_read_update_info(png, info);
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
        return png_get_bit_depth(png, info) == 8 && png_get_channels(png, info) == 4 &&
               png_get_rowbytes(png, info) == static_cast<std::size_t>(width) * 4;
    }

    bool readRow(std::uint32_t* argb) {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_row(png, reinterpret_cast<png_bytep>(argb), nullptr);
        return true;
    }
};

PngRowReader::PngRowReader(std::string_view bytes) : _png(std::make_unique<Png>()) {
    _png->input = {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    _png->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned);
    if (_png->png == nullptr) {
        _status = OutOfMemory;
        return;
    }
    _png->info = png_create_info_struct(_png->png);
    if (_png->info == nullptr) {
        _status = OutOfMemory;
        return;
    }
    bool interlaced = false;
    if (!_png->start(_width, _height, interlaced))
        _status = UnknownImageFormat;
    else
        _status = interlaced ? NotImplemented : Ok;
}

PngRowReader::~PngRowReader() = default;

bool PngRowReader::isPng(std::string_view bytes) {
    constexpr std::size_t kSignatureBytes = 8;
    return bytes.size() >= kSignatureBytes &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureBytes) == 0;
}

bool PngRowReader::readRow(std::uint32_t* argb) {
    if (_status != Ok || _rowsRead >= _height)
        return false;
    if (!_png->readRow(argb)) {
        _status = UnknownImageFormat;
        return false;
    }
    ++_rowsRead;
    return true;
}

}  // namespace zth::gdiplus
