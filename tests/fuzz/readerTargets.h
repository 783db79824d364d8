// The bodies of the fuzz targets for the readers of files that come with a theme: the package
// unpacker, "description.xml", a module's colour file, the lock-screen configuration, the layout
// file of the lock-screen node, key=value files and picture headers. Shared with the test that
// replays every kept input; each returns false when an invariant of the reader does not hold.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/resNode.h"
#include "model/nodes/unlockNode.h"
#include "model/theme/themeNode.h"
#include "model/utils/fileUtils.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/pictureWhole.h"

namespace zth::fuzz {

// Larger inputs only slow the search down; the readers' own size bounds are tested elsewhere.
constexpr size_t kMaxReaderInput = 64 * 1024;
// A theme of the newest version, big and Chinese, so that every resource group applies.
constexpr uint32_t kFuzzThemeMask = 0x50000004;

// One temporary folder per process, emptied before each input and removed at exit.
class Scratch {
public:
    static const std::filesystem::path& fresh() {
        static Scratch scratch;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(scratch._path, ec))
            std::filesystem::remove_all(entry.path(), ec);
        return scratch._path;
    }

private:
    Scratch() {
        // Saving syncs every file; in memory that costs nothing, on a disk it slows the search to a crawl.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zth-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder");
        _path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path _path;
};

inline std::string writeInput(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path below `folder`, relative to it; links are listed, not followed.
inline std::set<std::string> treeOf(const std::filesystem::path& folder) {
    std::set<std::string> paths;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        paths.insert(std::filesystem::relative(it->path(), folder).string());
    return paths;
}

// The package unpacker writes nothing but regular files and folders, and only inside the target
// (given, as its callers give it, with a trailing '/').
inline bool runPackageInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::filesystem::path& scratch = Scratch::fresh();
    const std::string archive = writeInput(scratch / "package.zip", data, size);
    const std::filesystem::path target = scratch / "sub" / "target";
    std::filesystem::create_directories(target);
    unzipFile(archive, target.string() + "/");
    for (const std::string& path : treeOf(scratch)) {
        if (path != "package.zip" && path != "sub" && path != "sub/target" && path.rfind("sub/target/", 0) != 0)
            return false;
        const auto status = std::filesystem::symlink_status(scratch / path);
        if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status))
            return false;
    }
    return true;
}

// "description.xml" changes only the texts of known keys and adds no key.
inline bool runDescriptionInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::string path = writeInput(Scratch::fresh() / kDescriptionFile, data, size);
    StringMap texts;
    for (const DescriptionKey& key : kDescriptionKeys)
        texts[key.key] = key.defaultValue;
    const StringMap before = texts;
    readDescriptionTexts(path, texts);
    if (texts.size() != before.size())
        return false;
    for (const auto& [key, value] : before) {
        if (texts.count(key) == 0)
            return false;
    }
    return true;
}

// Reads `file` into `root`'s tree with `build`, saves the tree and returns the saved file.
template <typename Build>
std::string readAndSave(const std::filesystem::path& folder, const std::filesystem::path& file, Build build) {
    ResNode root(kFuzzThemeMask, "ZRTheme");
    root.setPath(folder.string() + "/");
    ResNode* node = root.addChild(build(&root));
    node->save(true);
    for (ResNode* child = node->firstChild(); child != nullptr; child = child->next()) {
        child->save(true);
        for (ResNode* grandChild = child->firstChild(); grandChild != nullptr; grandChild = grandChild->next())
            grandChild->save(true);
    }
    return contentsOf(folder / file);
}

// What a reader writes back reads to itself: once saved, reading the file and saving again gives
// the same file. The first save may still normalise a value the second changes again (a
// geometry number with leading zeros keeps them in the first save only), so the comparison is
// between the second and third saves.
template <typename Build>
bool savesStably(const std::filesystem::path& file, const uint8_t* data, size_t size, Build build) {
    if (size > kMaxReaderInput)
        return true;
    const std::filesystem::path folder = Scratch::fresh() / "theme";
    writeInput(folder / file, data, size);
    readAndSave(folder, file, build);
    const std::string second = readAndSave(folder, file, build);
    const std::string third = readAndSave(folder, file, build);
    return second == third;
}

// A module's colour file "theme.xml": colours, a switch and a drawable over two version groups.
inline bool runColourFileInput(const uint8_t* data, size_t size) {
    static const ResourceGroups groups = {
        {0x70000003, {"accent", "text_switch", "title_color"}},
        {0x70000006, {"bubble", "title_color", "icon"}},
    };
    static const StringMap defaults = {
        {"accent", "#007dff"},   {"bubble", "#80242424"}, {"title_color", "#242424"},
        {"text_switch", "true"}, {"icon", "#ffffff"},
    };
    static const StringMap elements = {{"text_switch", "bool"}, {"icon", "drawable"}};
    return savesStably("com.android.mms/theme.xml", data, size, [](ResNode* root) {
        return new ConfigResNode(root, 0x70000007, "text", groups, defaults, "color", elements, "com.android.mms/");
    });
}

// The lock-screen configuration unlock/theme.xml, with the nodes of every lock-screen style.
inline bool runLockConfigInput(const uint8_t* data, size_t size) {
    return savesStably("unlock/theme.xml", data, size, [](ResNode* root) { return new UnlockNode(root); });
}

// The amazing lock screen's layout file, read by its node.
inline bool runLayoutNodeInput(const uint8_t* data, size_t size) {
    return savesStably("unlock/layout-hdpi/layout1.xml", data, size, [](ResNode* root) {
        auto* unlock = new ResNode(root, kFlagsEveryTheme, "unlock", "amazing");
        unlock->addChild(new ResNode(unlock, kFlagsEveryTheme, "config"));
        unlock->addChild(new AmazingUnlockNode(unlock));
        return unlock;
    });
}

// A key=value file written back from what was read reads to the same map, empty values aside.
inline bool runKeyValueInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::filesystem::path& scratch = Scratch::fresh();
    const StringMap read = readKeyValueFile(writeInput(scratch / "ext.properties", data, size));
    const std::string copy = (scratch / "copy.properties").string();
    if (!writeKeyValueFile(read, copy))
        return false;
    const StringMap again = readKeyValueFile(copy);
    for (const auto& [key, value] : read) {
        // The line ends carry no escape: a value ending in a carriage return loses it when read
        // back from the middle of a file, and an empty value is written as "key=", a line the
        // reader passes over.
        if (!value.empty() && value.back() == '\r')
            continue;
        const auto found = again.find(key);
        if (found == again.end() ? !value.empty() : found->second != value)
            return false;
    }
    return again.size() <= read.size();
}

// The picture header walk and the quick size reads of PNG and JPEG files.
inline bool runPictureHeaderInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const sys::PictureHeader header =
        sys::readPictureHeader(std::string_view(reinterpret_cast<const char*>(data), size));
    bool ok = !header.hasFrameDelay || header.frameDelaysMs.size() == header.frameCount;
    ok = ok && (header.format == sys::PictureFormat::Gif || !header.hasFrameDelay);
    const std::string path = writeInput(Scratch::fresh() / "picture", data, size);
    sys::readPngSize(path);
    sys::readJpegSize(path);
    return ok;
}

// A whole picture is a PNG or JPEG whose header reads, and the check of its file agrees with the
// check of its bytes.
inline bool runWholePictureInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool whole = sys::isWholePicture(bytes);
    const sys::PictureHeader header = sys::readPictureHeader(bytes);
    const bool pngOrJpeg = header.format == sys::PictureFormat::Png || header.format == sys::PictureFormat::Jpeg;
    const std::string path = writeInput(Scratch::fresh() / "picture", data, size);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool wholeFile = sys::isWholePictureFile(fd, size);
    if (fd >= 0)
        ::close(fd);
    return (!whole || (pngOrJpeg && header.width > 0 && header.height > 0)) && wholeFile == whole;
}

}  // namespace zth::fuzz
