// A theme made from the program folder's generated templates in a fresh folder, for the theme
// manager's tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/theme/themeResource.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::test {

struct TemplateTheme {
    TempDir dir;
    std::unique_ptr<ThemeResource> theme;

    // A theme "t" of that version, size and edition; files written into res/t/ before open() are
    // taken in when the theme is opened again.
    TemplateTheme(int version, bool small, bool chinese) : _chinese(chinese) {
        for (int each : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
            const std::string folder = ThemeResource::defaultTemplateFolder(each);
            std::filesystem::copy(zth::test::ProgramFolder() + "/" + folder, dir / folder,
                                  std::filesystem::copy_options::recursive);
        }
        theme = ThemeResource::create("t", version, small, chinese, dir.path());
    }

    void reopen() {
        theme.reset();
        theme = ThemeResource::open("t", _chinese, dir.path());
    }

    // A path inside the theme folder.
    std::string themeFile(const std::string& relative) const { return dir / ("res/t/" + relative); }
    std::string templateFile(int version, const std::string& relative) const {
        return dir / (ThemeResource::defaultTemplateFolder(version) + relative);
    }

private:
    bool _chinese;
};

}  // namespace zth::test
