// Writes the scaled versions of a picture.
#include "templates/generator/scaledPictureWriter.h"

#include <cstdio>
#include <filesystem>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"

// Both callers pass one bitmap repeatedly, once per display scale, so each version is scaled from
// the full-size pixels and not from an earlier version.
bool writeScaledPicture(zth::gdiplus::Bitmap& picture, int width, int height, const std::string& path) {
    const zth::gdiplus::ARGB* pixels = picture.ReadablePixels();
    // Stops before a folder or file is made; the message names the target because the source's
    // path is not known here.
    if (pixels == nullptr) {
        std::fprintf(stderr, "cannot read the picture for %s\n", path.c_str());
        return false;
    }
    // With an error code the call does not throw when the folder cannot be made; that failure
    // shows up in Save below.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    zth::gdiplus::Bitmap scaled(zth::gdiplus::ScalePixels(pixels, static_cast<int>(picture.GetWidth()),
                                                          static_cast<int>(picture.GetHeight()), width, height));
    if (scaled.Save(path, zth::gdiplus::kImageEncoders[4].classId) != zth::gdiplus::Ok) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
