// The theme templates of the repository: a theme created from each is complete on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/fileResNode.h"
#include "model/fileUtils.h"
#include "model/themeNode.h"
#include "model/themeResource.h"
#include "support/tempDir.h"

using zth::test::TempDir;

TEST(Templates, ThemeCreatedFromEachTemplateHasEveryFile) {
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        for (bool small : {false, true}) {
            TempDir base;
            // The copy gives each combination its own base folder, so no theme "t" of an earlier
            // round is there when the next is created.
            std::filesystem::copy(ZTH_SOURCE_DIR "/templates", base.path(), std::filesystem::copy_options::recursive);
            {
                // The empty base folder passed to create and open makes them work from the current
                // folder. The block ends the created theme before it is opened again, so the
                // checks see what was saved to disk.
                zth::test::ScopedCurrentDir inBase(base.path());
                auto created = ThemeResource::create("t", version, small, true, "");
                ASSERT_NE(created, nullptr) << version;
            }
            zth::test::ScopedCurrentDir inBase(base.path());
            auto theme = ThemeResource::open("t", true, "");
            ASSERT_NE(theme, nullptr);
            EXPECT_EQ(theme->getVersion(), version);
            for (ResNode* node : theme->tree()->collectAll()) {
                auto* file = dynamic_cast<FileResNode*>(node);
                if (file == nullptr || !theme->isCompatible(file->flags()))
                    continue;
                const std::string path = file->defaultValue();
                EXPECT_TRUE(path.empty() || fileExists(path))
                    << "version " << version << (small ? " small" : " big") << ": " << path;
            }
            // The version constant is an index into the literal: 0 gives '5', 1 gives '8' and 2
            // gives '9'. A description without a version makes at() throw, which fails the test.
            EXPECT_EQ(ThemeResource::readDescription("t", "").at("version")[0], "589"[version]);
        }
    }
}
