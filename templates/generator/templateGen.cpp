// Writes the theme templates default5.0/ default8.0/ default9.1/ into the program folder from the
// model itself: a plain picture at its exact size for every file resource of a theme of each
// version, size and edition, and every module colour file with its default values.
//
//     zth_template_gen <program folder>
//
// Earlier generated templates are removed first; the build copies the hand-written template files
// over the result afterwards. A file resource that is no PNG or JPEG picture gets no file here.
// The pictures that the hand-written files name without a resource of their own (the default
// amazing lock screen's clock) come from a table.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "model/nodes/configResNode.h"
#include "model/nodes/fileResNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/imageEncoderLookup.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "platform/gdiplus/pictureEncoder.h"
#include "platform/gdiplus/pixelBuffer.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/zassert.h"
#include "templates/generator/compactPng.h"

namespace {

using zth::gdiplus::ClassId;
using zth::gdiplus::PixelBuffer;
using zth::sys::kMaxPicturePixels;
using zth::sys::kMaxPictureSide;

// The size of a picture that accepts any size: big enough for a 9-patch's border and centre.
constexpr uint32_t kAnySize = 32;
constexpr uint32_t kFill = 0xFFBDBDBD;
constexpr uint32_t kNinePatchMark = 0xFF000000;
constexpr int kJpegQuality = 85;

// The clock digits and colon that the default amazing layout names, at the size it draws them.
struct ExtraPicture {
    const char* path;
    uint32_t width;
    uint32_t height;
};

constexpr ExtraPicture kExtraPictures[] = {
    {"unlock_amazing/drawable-hdpi/number_0.png", 100, 200}, {"unlock_amazing/drawable-hdpi/number_1.png", 100, 200},
    {"unlock_amazing/drawable-hdpi/number_2.png", 100, 200}, {"unlock_amazing/drawable-hdpi/number_3.png", 100, 200},
    {"unlock_amazing/drawable-hdpi/number_4.png", 100, 200}, {"unlock_amazing/drawable-hdpi/number_5.png", 100, 200},
    {"unlock_amazing/drawable-hdpi/number_6.png", 100, 200}, {"unlock_amazing/drawable-hdpi/number_7.png", 100, 200},
    {"unlock_amazing/drawable-hdpi/number_8.png", 100, 200}, {"unlock_amazing/drawable-hdpi/number_9.png", 100, 200},
    {"unlock_amazing/drawable-hdpi/colon.png", 30, 200},
};

bool g_failed = false;

void fail(const std::string& message) {
    std::fprintf(stderr, "zth_template_gen: %s\n", message.c_str());
    g_failed = true;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Pixels of one template picture. A 9-patch gets its transparent 1-pixel border with the stretch
// marks over the middle of the top row and the left column, so that it is a valid 9-patch.
void paint(PixelBuffer& pixels, bool ninePatch) {
    const int width = pixels.width();
    const int height = pixels.height();
    uint32_t* out = pixels.writePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            uint32_t colour = kFill;
            if (ninePatch && border) {
                const bool topMark = y == 0 && x >= width / 3 && x < width - width / 3;
                const bool leftMark = x == 0 && y >= height / 3 && y < height - height / 3;
                colour = topMark || leftMark ? kNinePatchMark : 0;
            }
            out[y * width + x] = colour;
        }
    }
}

// Writes a PNG or JPEG picture (by the type) of the size at path; false after a failure.
bool writePictureFile(const std::string& path, uint32_t type, uint32_t width, uint32_t height, bool ninePatch) {
    const uint32_t least = ninePatch ? 3 : 1;
    if (width < least || height < least || width > kMaxPictureSide || height > kMaxPictureSide ||
        uint64_t{width} * height > kMaxPicturePixels) {
        fail(path + ": no picture of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    PixelBuffer pixels(static_cast<int>(width), static_cast<int>(height));
    paint(pixels, ninePatch);
    std::string bytes;
    if (type == kFileTypePng) {
        // Opaque or fully transparent pixels only, so premultiplied and straight alpha agree.
        bytes = encodeCompactPng(pixels.readPixels(), width, height);
    } else {
        ClassId encoder;
        if (GetEncoderClsid(L"image/jpeg", &encoder) < 0) {
            fail(path + ": no encoder");
            return false;
        }
        if (zth::gdiplus::encodePicture(pixels, encoder, kJpegQuality, bytes) != zth::gdiplus::Ok)
            bytes.clear();
    }
    if (bytes.empty() || !makeParentDir(path) || !zth::sys::writeFileAtomically(path, bytes)) {
        fail(path + ": not written");
        return false;
    }
    return true;
}

// Writes the node's template picture at path; the node's own check must accept the result.
void writePicture(FileResNode& node, const std::string& path) {
    const uint32_t type = fileTypeOf(node.name());
    if ((type != kFileTypePng && type != kFileTypeJpeg) || (type & node.typeMask()) == 0)
        return;
    uint32_t width = kAnySize;
    uint32_t height = kAnySize;
    if (!node.sizeRanges().empty()) {
        width = std::max(node.sizeRanges().front().wLo, 1u);
        height = std::max(node.sizeRanges().front().hLo, 1u);
    }
    if (!writePictureFile(path, type, width, height, endsWith(node.name(), ".9.png")))
        return;
    const int32_t result = node.validate(path);
    if (result != 0)
        fail(path + ": the resource refuses its template picture (" + std::to_string(result) + ")");
}

// Writes the colour file into the template folder with the values the node holds: its defaults,
// since the theme was made from an empty template.
void writeColourFile(ThemeNode& tree, ConfigResNode& node, const std::string& templateFolder) {
    const std::string themeFolder = tree.path();
    tree.setPath(templateFolder);
    if (!node.save(false))
        fail(templateFolder + node.path() + ": colour file not written");
    tree.setPath(themeFolder);
}

// One theme over an empty template: every file it applies to, once per template.
void writeTheme(ThemeResource& theme, const std::string& programFolder, const std::string& templateFolder,
                std::set<std::string>& written) {
    ThemeNode& tree = *theme.tree();
    for (ResNode* node : tree.collectAll()) {
        if (!theme.isCompatible(node->flags()))
            continue;
        if (auto* file = dynamic_cast<FileResNode*>(node)) {
            const std::string relative = file->defaultValue();
            if (!relative.empty() && written.insert(relative).second)
                writePicture(*file, programFolder + relative);
        } else if (auto* colours = dynamic_cast<ConfigResNode*>(node)) {
            if (written.insert(templateFolder + colours->path() + "theme.xml").second)
                writeColourFile(tree, *colours, programFolder + templateFolder);
        }
    }
}

struct Edition {
    bool small;
    bool chinese;
};

// The big Chinese theme first: where the editions share a colour file, its resources are written.
constexpr Edition kEditions[] = {{false, true}, {false, false}, {true, true}, {true, false}};

void writeTemplate(int version, const std::string& programFolder, const std::string& scratch) {
    const std::string templateFolder = ThemeResource::defaultTemplateFolder(version);
    if (!removeDir(programFolder + templateFolder) || !makeDirs(scratch + templateFolder)) {
        fail(templateFolder + ": cannot be prepared");
        return;
    }
    std::set<std::string> written;
    int count = 0;
    for (const Edition& edition : kEditions) {
        const std::string name = "template" + std::to_string(version) + "_" + std::to_string(count++);
        std::unique_ptr<ThemeResource> theme =
            ThemeResource::create(name, version, edition.small, edition.chinese, scratch);
        if (!theme) {
            fail(templateFolder + ": no theme made for " + name);
            return;
        }
        writeTheme(*theme, programFolder, templateFolder, written);
    }
    for (const ExtraPicture& picture : kExtraPictures) {
        const std::string path = programFolder + templateFolder + picture.path;
        writePictureFile(path, fileTypeOf(path), picture.width, picture.height, false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: zth_template_gen <program folder>\n");
        return 2;
    }
    std::string programFolder = argv[1];
    if (programFolder.back() != '/')
        programFolder += '/';
    zth::setAssertHandler([](const char* expression, const char* file, int line) {
        fail(std::string("assertion ") + expression + " failed at " + file + ":" + std::to_string(line));
    });

    std::string scratch = (std::filesystem::temp_directory_path() / "zth-templates-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) {
        fail("no scratch folder");
        return 1;
    }
    scratch += '/';
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91})
        writeTemplate(version, programFolder, scratch);
    removeDir(scratch);
    return g_failed ? 1 : 0;
}
