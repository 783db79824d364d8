// A default theme of one version for the benchmarks.
#include "bench/support/benchTheme.h"

#include <filesystem>
#include "support/buildFolders.h"

namespace zth::bench {

namespace fs = std::filesystem;

namespace {

bool isPicture(const fs::path& path) { return path.extension() == ".png" || path.extension() == ".jpg"; }

// Other apps' icons in the theme's icons/ folder, copies of the sample icon, which the theme takes
// in when it opens.
void addOtherAppIcons(const std::string& themeFolder, int count) {
    const fs::path icons = fs::path(themeFolder) / "icons";
    for (int i = 0; i < count; ++i)
        fs::copy_file(themeFolder + BenchTheme::kSampleIcon, icons / ("com.example.app" + std::to_string(i) + ".png"));
}

}  // namespace

BenchTheme::BenchTheme(int version, int pictureFactor) : _name("bench" + std::to_string(version)) {
    const std::string templateFolder = ThemeResource::defaultTemplateFolder(version);
    fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, _base / templateFolder, fs::copy_options::recursive);
    if (ThemeResource::create(_name, version, false, true, _base.path()) == nullptr)
        return;
    if (pictureFactor > 1)
        addOtherAppIcons(folder(), countPictures(folder()) * (pictureFactor - 1));
    _theme = ThemeResource::open(_name, true, _base.path());
}

int countPictures(const std::string& folder) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isPicture(entry.path()))
            ++count;
    return count;
}

}  // namespace zth::bench
