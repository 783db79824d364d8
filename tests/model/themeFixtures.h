// Themes made from the program folder's generated templates in a test's own base folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/theme/themeResource.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::test {

// Copies the three templates into the base folder, where create() looks for them.
inline void copyTemplates(const TempDir& base) {
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        const std::string folder = ThemeResource::defaultTemplateFolder(version);
        std::filesystem::copy(zth::test::ProgramFolder() + "/" + folder, base / folder, std::filesystem::copy_options::recursive);
    }
}

// A new theme res/[name]/ of the Chinese edition, opened as the program opens it.
inline std::unique_ptr<ThemeResource> makeTheme(const TempDir& base, const std::string& name, int version,
                                                bool small) {
    if (ThemeResource::create(name, version, small, true, base.path()) == nullptr)
        return nullptr;
    return ThemeResource::open(name, true, base.path());
}

// A suite whose tests share one base folder with the three templates, made before its first test
// and removed after its last.
class TemplatesSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        base = new TempDir;
        copyTemplates(*base);
    }
    static void TearDownTestSuite() {
        delete base;
        base = nullptr;
    }
    static inline TempDir* base = nullptr;
};

}  // namespace zth::test
