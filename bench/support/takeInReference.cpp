// Header reads and copies, the reference of taking pictures in.
#include "bench/support/takeInReference.h"

#include <fcntl.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sys/sideBySide.h"

namespace zth::bench {

namespace fs = std::filesystem;

// Prepares an empty folder and fills it in one of two ways: a short read of each file before its
// copy, spread over threads, or a full decode of each file before its copy, one after another.
// Both use fs::copy_file, which fails on a name already there, so the folder has to be emptied
// before each round. The decoding way picks libpng or libjpeg by the file's first bytes.
void EmptyFolderUntimed(benchmark::State& state, const std::string& folder) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
}

void ReadHeadersAndCopy(const std::vector<std::string>& pictures, const std::string& folder, std::size_t threads) {
    zth::sys::runSideBySide(pictures.size(), 1, threads, [&](std::size_t i) {
        const std::string& picture = pictures[i];
        char header[24];
        const int fd = ::open(picture.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(fd >= 0 && ::read(fd, header, sizeof header) == sizeof header);
        ::close(fd);
        fs::copy_file(picture, folder + fs::path(picture).filename().string());
    });
}

namespace {

// The manager comes first so that a pointer to it can be cast to the whole struct, which is how
// jpegFailed reaches the jump buffer.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1); }

bool decodePng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return false;
    // Set after the header read, which fills in a format of its own. PNG_IMAGE_SIZE then counts
    // four bytes a pixel, so a 160 x 160 picture takes 102400.
    image.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

bool decodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    jpeg_create_decompress(&info);
    // Volatile: read after a jump back out of libjpeg.
    volatile bool decoded = false;
    // The first pass returns 0 and decodes. An error inside the block jumps back here with 1,
    // which skips the decoding and leaves the result false for the shared cleanup.
    if (setjmp(errors.failed) == 0) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<JSAMPLE> row(static_cast<std::size_t>(info.output_width) * info.output_components);
        JSAMPROW rows[] = {row.data()};
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows, 1);
        jpeg_finish_decompress(&info);
        decoded = true;
    }
    jpeg_destroy_decompress(&info);
    return decoded;
}

}  // namespace

bool DecodeWholeAndCopy(const std::vector<std::string>& pictures, const std::string& folder) {
    bool whole = true;
    for (const std::string& picture : pictures) {
        std::ifstream in(picture, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The length is checked first because the comparison reads 8 bytes; whatever lacks the PNG
        // signature goes to libjpeg.
        const bool png = bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
        // The decode stands left of the && so that one failed picture does not spare the later
        // ones their decode.
        whole = (png ? decodePng(bytes) : decodeJpeg(bytes)) && whole;
        fs::copy_file(picture, folder + fs::path(picture).filename().string());
    }
    return whole;
}

}  // namespace zth::bench
