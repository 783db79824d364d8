// The theme templates that the build generates in the program folder: a theme created from each is
// complete on disk, and every file of it passes its resource's own check.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/fileResNode.h"
#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

using zth::test::TempDir;

namespace {

// A base folder holding the program folder's templates, as the program finds them.
void copyTemplates(const TempDir& base) {
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        const std::string folder = ThemeResource::defaultTemplateFolder(version);
        std::filesystem::copy(zth::test::ProgramFolder() + "/" + folder, base / folder, std::filesystem::copy_options::recursive);
    }
}

bool anyChildApplies(const ThemeResource& theme, const ResNode& node) {
    for (const ResNode* child = node.firstChild(); child != nullptr; child = child->next()) {
        if (theme.isCompatible(child->flags()))
            return true;
    }
    return false;
}

// Every picture and colour file that applies to the theme is in the template and in the theme:
// the pictures the theme took in were accepted, and each template picture passes its resource's
// check. Videos are the designer's own; a template holds none.
void expectComplete(ThemeResource& theme, const std::string& what) {
    for (ResNode* node : theme.tree()->collectAll()) {
        if (!theme.isCompatible(node->flags()))
            continue;
        if (auto* file = dynamic_cast<FileResNode*>(node)) {
            const std::string path = file->defaultValue();
            if (path.empty() || fileTypeOf(file->name()) == kFileTypeOther)
                continue;
            EXPECT_EQ(file->errorCodes(), std::vector<int32_t>{}) << what << ": " << path;
            EXPECT_EQ(file->validate(path), 0) << what << ": " << path;
        } else if (auto* colours = dynamic_cast<ConfigResNode*>(node)) {
            const std::string path = colours->absolutePath() + "theme.xml";
            EXPECT_TRUE(!anyChildApplies(theme, *colours) || fileExists(path)) << what << ": " << path;
        }
    }
}

class Templates : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(Templates, ThemeCreatedFromTheTemplateHasEveryFile) {
    const int version = GetParam();
    TempDir base;
    copyTemplates(base);
    zth::test::ScopedCurrentDir inBase(base.path());
    int count = 0;
    for (bool small : {false, true}) {
        for (bool chinese : {true, false}) {
            const std::string name = "t" + std::to_string(count++);
            const std::string what = "version " + std::to_string(version) + (small ? " small" : " big") +
                                     (chinese ? " Chinese" : " English");
            ASSERT_NE(ThemeResource::create(name, version, small, chinese, ""), nullptr) << what;
            auto theme = ThemeResource::open(name, chinese, "");
            ASSERT_NE(theme, nullptr) << what;
            EXPECT_EQ(theme->getVersion(), version) << what;
            EXPECT_EQ(theme->isBigTheme(), !small) << what;
            expectComplete(*theme, what);
            EXPECT_EQ(ThemeResource::readDescription(name, "").at("version")[0], "589"[version]) << what;
        }
    }
}

// The template's amazing lock screen: the default clock with its pictures and the date and am/pm
// texts, which the amazing lock screen's check accepts. The texts are light like the clock, over the
// dark top of the template's lock wallpaper, where the model's own defaults for a missing text are
// dark.
TEST_P(Templates, ThemeCreatedFromTheTemplateHasTheDefaultAmazingClock) {
    const int version = GetParam();
    TempDir base;
    copyTemplates(base);
    zth::test::ScopedCurrentDir inBase(base.path());
    ASSERT_NE(ThemeResource::create("t", version, false, true, ""), nullptr);
    auto theme = ThemeResource::open("t", true, "");
    ASSERT_NE(theme, nullptr);
    AmazingUnlockNode& node = *theme->amazing();
    const struct {
        uint32_t bit;
        const char* x;
        const char* w;
    } clock[] = {{kClockHour1, "10", "100"},
                 {kClockHour2, "110", "100"},
                 {kClockColon, "210", "30"},
                 {kClockMinute1, "240", "100"},
                 {kClockMinute2, "340", "100"}};
    for (const auto& part : clock) {
        const StringMap attrs = node.clockElement(part.bit);
        EXPECT_EQ(attrs.count("src"), 1u) << part.bit;
        EXPECT_EQ(attrs,
                  (StringMap{{"x", part.x}, {"y", "208"}, {"w", part.w}, {"h", "200"}, {"src", attrs.at("src")}}))
            << part.bit;
    }
    for (const std::string& picture : node.clockImageFiles())
        EXPECT_TRUE(fileExists(picture)) << picture;
    EXPECT_EQ(node.textElementFor("system.date").at("color"), "#FFF6F8FB");
    EXPECT_EQ(node.textElementFor("system.time.ampm").at("visible"), "system.time.showampm");
    EXPECT_EQ(node.pendantCount(), 0);

    ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue("amazing"), 0);
    EXPECT_EQ(node.validate(""), 0);
    EXPECT_EQ(node.getCheckErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachVersion, Templates, testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91));
