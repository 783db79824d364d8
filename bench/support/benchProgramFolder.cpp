// Making a page benchmark's program folder.
#include "bench/support/benchProgramFolder.h"

#include <filesystem>

#include "model/theme/themeResource.h"
#include "support/buildFolders.h"

namespace fs = std::filesystem;

namespace zth::bench {

BenchProgramFolder::BenchProgramFolder(std::initializer_list<int> versions) {
    for (const int version : versions) {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(version);
        // A version may be listed only once: copying onto files that already exist throws, as does
        // a missing template.
        fs::copy(test::ProgramFolder() + "/" + templateFolder, _base / templateFolder, fs::copy_options::recursive);
    }
    // Linked, not copied, so a write below skin/ would reach the build's own folder.
    fs::create_directory_symlink(test::ProgramFolder() + "/skin", _base / "skin");
    // Both scopes are declared after _base and so end before it does.
    _currentDir = std::make_unique<test::ScopedCurrentDir>(_base.path());
    _programFolder = std::make_unique<test::ScopedProgramFolder>(_base.path());
}

BenchProgramFolder::~BenchProgramFolder() = default;

}  // namespace zth::bench
