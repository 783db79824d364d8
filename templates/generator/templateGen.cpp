// Writes the theme templates default5.0/ default8.0/ default9.1/ into the program folder from the
// model itself: for every file resource of a theme of each version, size and edition, a picture
// at its exact size that shows what the resource is (templatePictures.h), and every module colour
// file with its default values.
//
//     zth_template_gen <program folder>
//
// Earlier generated templates are removed first; the build copies the hand-written template files
// over the result afterwards. A file resource that is no PNG or JPEG picture gets no file here.
// The pictures that the hand-written files name without a resource of their own (the default
// amazing lock screen's clock) come from a table. A picture drawn alike in several places (the
// common pictures of every module, the icons of every version) is drawn and encoded once.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
#include "templates/generator/templatePictures.h"

namespace {

using zth::gdiplus::ClassId;
using zth::gdiplus::PixelBuffer;
using zth::sys::kMaxPicturePixels;
using zth::sys::kMaxPictureSide;

// JPEG qualities tried in turn until the picture fits its resource's byte limit.
constexpr int kJpegQualities[] = {88, 80, 70, 60, 50};

// The clock digits and colon that the default amazing layout names, at the size it draws them.
struct ExtraPicture {
    const char* path;
    uint32_t width;
    uint32_t height;
};

constexpr const char* kClockFolder = "unlock_amazing/drawable-hdpi/";
constexpr ExtraPicture kExtraPictures[] = {
    {"number_0.png", 100, 200}, {"number_1.png", 100, 200}, {"number_2.png", 100, 200}, {"number_3.png", 100, 200},
    {"number_4.png", 100, 200}, {"number_5.png", 100, 200}, {"number_6.png", 100, 200}, {"number_7.png", 100, 200},
    {"number_8.png", 100, 200}, {"number_9.png", 100, 200}, {"colon.png", 30, 200},
};

bool g_failed = false;

void fail(const std::string& message) {
    std::fprintf(stderr, "zth_template_gen: %s\n", message.c_str());
    g_failed = true;
}

// One picture of a template to write, and the resource that must accept it (none for the clock).
struct PictureJob {
    FileResNode* node;
    // The picture's folder inside the template ("icons/") and its file name.
    std::string folder;
    std::string name;
    uint32_t type;
    PictureSize size;
    // The byte limit of the resource; 0 for none.
    uint64_t sizeLimit;
};

// The picture's bytes: PNG in its smallest colour type, JPEG at the best of kJpegQualities that
// fits the limit. Empty when it cannot be encoded within the limit.
std::string encode(PixelBuffer& pixels, const PictureJob& job) {
    const auto fits = [&](const std::string& bytes) {
        return !bytes.empty() && (job.sizeLimit == 0 || bytes.size() <= job.sizeLimit);
    };
    if (job.type == kFileTypePng) {
        std::string bytes = encodeCompactPng(pixels.readPixels(), static_cast<uint32_t>(pixels.width()),
                                             static_cast<uint32_t>(pixels.height()));
        return fits(bytes) ? bytes : std::string();
    }
    ClassId encoder;
    if (GetEncoderClsid(L"image/jpeg", &encoder) < 0)
        return {};
    for (const int quality : kJpegQualities) {
        std::string bytes;
        if (zth::gdiplus::encodePicture(pixels, encoder, quality, bytes) == zth::gdiplus::Ok && fits(bytes))
            return bytes;
    }
    return {};
}

// Draws, encodes and writes the pictures of one template; a picture drawn alike in an earlier
// place (same folder, name and size, and for the pictures of each version the same version) is
// written from the bytes made then.
class PictureWriter {
public:
    explicit PictureWriter(std::string programFolder) : _programFolder(std::move(programFolder)) {}

    // Writes the job's picture; returns the pixels when they were drawn for it, null when its bytes
    // came from an earlier place or it could not be written.
    std::shared_ptr<PixelBuffer> write(const std::string& templateFolder, const PictureJob& job,
                                       const PreviewScene& scene) {
        const std::string path = _programFolder + templateFolder + job.folder + job.name;
        const PictureSize size = job.size;
        if (size.width < 1 || size.height < 1 || static_cast<uint32_t>(size.width) > kMaxPictureSide ||
            static_cast<uint32_t>(size.height) > kMaxPictureSide ||
            uint64_t(size.width) * uint64_t(size.height) > kMaxPicturePixels) {
            fail(path + ": no picture of " + std::to_string(size.width) + " x " + std::to_string(size.height));
            return nullptr;
        }
        std::string key = job.folder + job.name + "@" + std::to_string(size.width) + "x" + std::to_string(size.height);
        if (drawnPerVersion(job.folder, job.name))
            key += '/' + std::to_string(scene.version);
        std::shared_ptr<PixelBuffer> pixels;
        auto found = _encoded.find(key);
        if (found == _encoded.end()) {
            pixels = std::make_shared<PixelBuffer>(size.width, size.height);
            drawTemplatePicture(*pixels, job.folder, job.name, scene);
            found = _encoded.emplace(key, encode(*pixels, job)).first;
        }
        const std::string& bytes = found->second;
        if (bytes.empty() || !makeParentDir(path) || !zth::sys::writeFileAtomically(path, bytes)) {
            fail(path + ": not written");
            return nullptr;
        }
        if (job.node != nullptr) {
            const int32_t result = job.node->validate(path);
            if (result != 0)
                fail(path + ": the resource refuses its template picture (" + std::to_string(result) + ")");
        }
        return pixels;
    }

private:
    std::string _programFolder;
    std::map<std::string, std::string> _encoded;
};

// Writes the colour file into the template folder with the values the node holds: its defaults,
// since the theme was made from an empty template.
void writeColourFile(ThemeNode& tree, ConfigResNode& node, const std::string& templateFolder) {
    const std::string themeFolder = tree.path();
    tree.setPath(templateFolder);
    if (!node.save(false))
        fail(templateFolder + node.path() + ": colour file not written");
    tree.setPath(themeFolder);
}

// The app icons of the theme's static list, for the previews.
bool isStaticIcon(const FileResNode& node) {
    return node.parent() != nullptr && node.parent()->name() == "static";
}

// One theme over an empty template: its colour files are written at once, its pictures listed
// (each file once per template) to be drawn when every edition has been seen.
void collectTheme(ThemeResource& theme, const std::string& programFolder, const std::string& templateFolder,
                  std::set<std::string>& seen, std::vector<PictureJob>& jobs, PreviewScene& scene) {
    ThemeNode& tree = *theme.tree();
    for (ResNode* node : tree.collectAll()) {
        if (!theme.isCompatible(node->flags()))
            continue;
        if (auto* file = dynamic_cast<FileResNode*>(node)) {
            const uint32_t type = fileTypeOf(file->name());
            if ((type != kFileTypePng && type != kFileTypeJpeg) || (type & file->typeMask()) == 0 ||
                file->path().empty() || !seen.insert(file->path() + file->name()).second)
                continue;
            jobs.push_back({file, file->path(), file->name(), type,
                            templatePictureSize(file->path(), file->name(), file->sizeRanges()), file->sizeLimit()});
            if (isStaticIcon(*file))
                scene.icons.push_back(file->name());
        } else if (auto* colours = dynamic_cast<ConfigResNode*>(node)) {
            if (seen.insert(colours->path() + "theme.xml").second)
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

void writeTemplate(int version, PictureWriter& writer, const std::string& programFolder,
                   const std::string& scratch) {
    const std::string templateFolder = ThemeResource::defaultTemplateFolder(version);
    if (!removeDir(programFolder + templateFolder) || !makeDirs(scratch + templateFolder)) {
        fail(templateFolder + ": cannot be prepared");
        return;
    }
    // The themes stay open until their pictures are written: each picture is checked by its node.
    std::vector<std::unique_ptr<ThemeResource>> themes;
    std::set<std::string> seen;
    std::vector<PictureJob> jobs;
    PreviewScene scene{version, {}};
    int count = 0;
    for (const Edition& edition : kEditions) {
        const std::string name = "template" + std::to_string(version) + "_" + std::to_string(count++);
        themes.push_back(ThemeResource::create(name, version, edition.small, edition.chinese, scratch));
        if (!themes.back()) {
            fail(templateFolder + ": no theme made for " + name);
            return;
        }
        collectTheme(*themes.back(), programFolder, templateFolder, seen, jobs, scene);
    }
    for (const ExtraPicture& picture : kExtraPictures)
        jobs.push_back({nullptr, kClockFolder, picture.path, kFileTypePng,
                        {static_cast<int>(picture.width), static_cast<int>(picture.height)}, 0});
    // The pictures the previews show first.
    std::stable_partition(jobs.begin(), jobs.end(), [](const PictureJob& job) { return shownInPreviews(job.folder); });
    for (const PictureJob& job : jobs) {
        std::shared_ptr<PixelBuffer> pixels = writer.write(templateFolder, job, scene);
        if (shownInPreviews(job.folder))
            keepForPreviews(scene, job.name, std::move(pixels));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: zth_template_gen <program folder>\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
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
    // The templates are written anew by every run: nothing of them needs flushing to the disk.
    const zth::sys::ScratchWrites unflushed;
    PictureWriter writer(programFolder);
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91})
        writeTemplate(version, writer, programFolder, scratch);
    removeDir(scratch);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("zth_template_gen: templates written in %lld ms\n", static_cast<long long>(elapsed.count()));
    return g_failed ? 1 : 0;
}
