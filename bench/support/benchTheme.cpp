// A default theme of one version for the benchmarks.
#include "bench/support/benchTheme.h"

#include <filesystem>

#include "bench/support/benchPictures.h"
#include "model/nodes/fileResNode.h"
#include "model/theme/themeNode.h"
#include "platform/sys/pictureHeader.h"
#include "support/buildFolders.h"

namespace zth::bench {

namespace fs = std::filesystem;

namespace {

// The comparison is case-sensitive, and files ending in ".PNG" or ".jpeg" do not count as
// pictures.
bool isPicture(const fs::path& path) { return path.extension() == ".png" || path.extension() == ".jpg"; }

// Other apps' icons in the theme's icons/ folder, photo-like pictures of the sample icon's size as a
// designer's icons are, which the theme takes in when it opens.
void addOtherAppIcons(const std::string& themeFolder, int count) {
    // The folder must end with '/', since the icon's relative path is simply appended.
    const zth::sys::PixelSize size = zth::sys::readPngSize(themeFolder + BenchTheme::kSampleIcon);
    const fs::path icons = fs::path(themeFolder) / "icons";
    for (int i = 0; i < count; ++i)
        WritePhotoPng(icons / ("com.example.app" + std::to_string(i) + ".png"), static_cast<int>(size.width),
                      static_cast<int>(size.height), i);
}

}  // namespace

BenchTheme::BenchTheme(int version, int pictureFactor, bool designersPictures)
    : _name("bench" + std::to_string(version)) {
    const std::string templateFolder = ThemeResource::defaultTemplateFolder(version);
    fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, _base / templateFolder, fs::copy_options::recursive);
    // Only the files on disk matter here; the created object is dropped at once. If creation
    // fails, _theme stays null.
    if (ThemeResource::create(_name, version, false, true, _base.path()) == nullptr)
        return;
    // Pictures are changed and added before the final open, so that the theme held in _theme is
    // read from the finished folder.
    if (designersPictures)
        putDesignersPictures();
    // With 200 pictures and factor 3, 400 icons are added, making 600. Replacing pictures in place
    // beforehand leaves the count as it was.
    if (pictureFactor > 1)
        addOtherAppIcons(folder(), countPictures(folder()) * (pictureFactor - 1));
    _theme = ThemeResource::open(_name, true, _base.path());
}

void BenchTheme::putDesignersPictures() const {
    // A separate instance used just to find the resources' files; it is gone before the
    // constructor opens the theme to keep.
    const std::unique_ptr<ThemeResource> opened = ThemeResource::open(_name, true, _base.path());
    if (opened == nullptr)
        return;
    int seed = 0;
    for (ResNode* node : opened->tree()->collectLeaves()) {
        const auto* file = dynamic_cast<const FileResNode*>(node);
        // The folder check keeps the overwriting to files inside this theme, as a resource's value
        // may be another path or no picture at all. Each replaced picture gets its own seed and
        // its resource's size limit.
        if (file != nullptr && isPicture(file->value()) && file->value().starts_with(folder()))
            WriteDesignersPicture(file->value(), file->value(), ++seed, file->sizeLimit());
    }
}

int countPictures(const std::string& folder) {
    int count = 0;
    // Subfolders are included; a folder that does not exist throws instead of counting as 0.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isPicture(entry.path()))
            ++count;
    return count;
}

}  // namespace zth::bench
