// The theme check: error texts of failing nodes, and the nodes it leaves out (lock style, switched-off
// dynamic icons, the first preview pictures before VEXO9.1, the optional static icon).
#include <gtest/gtest.h>

#include <set>

#include "model/amazing/amazingUnlockNode.h"

#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "support/tempDir.h"
#include "model/themeFixtures.h"

using zth::test::TempDir;

namespace {

std::set<std::string> checkErrors(ThemeResource& theme, bool& passed) {
    std::vector<std::string> errors;
    passed = theme.checkTheme(errors);
    return {errors.begin(), errors.end()};
}

ResNode* node(ThemeResource& theme, const NodePath& path) {
    ResNode* found = theme.tree()->findByPath(path);
    EXPECT_NE(found, nullptr) << ThemeResource::namePath(theme.tree()) << " has no such node";
    return found;
}

class ThemeCheck : public zth::test::TemplatesSuite {};

}  // namespace

TEST(ThemeCheckNames, NamePathRunsFromTheRootDown) {
    ResNode root("ZRTheme");
    ResNode* unlock = root.addChild(new ResNode("unlock"));
    ResNode* amazing = unlock->addChild(new ResNode("amazing"));
    EXPECT_EQ(ThemeResource::namePath(&root), "ZRTheme");
    EXPECT_EQ(ThemeResource::namePath(unlock), "ZRTheme/unlock");
    EXPECT_EQ(ThemeResource::namePath(amazing), "ZRTheme/unlock/amazing");
    EXPECT_EQ(ThemeResource::namePath(nullptr), "");
}

// Fixed node names of the generated templates' VEXO9.1 big theme.
constexpr const char* kContactsPicture = "profile_simple_card_background.9.png";

TEST_F(ThemeCheck, FailingNodesGiveNamePathAndCodeWithSwitchedOffAndOptionalIconsLeftOut) {
    auto theme = zth::test::makeTheme(*base, "faults", kVersionVexo91, false);
    ASSERT_NE(theme, nullptr);
    std::vector<std::string> untouched{"earlier"};
    EXPECT_TRUE(theme->checkTheme(untouched));
    EXPECT_EQ(untouched, std::vector<std::string>{"earlier"});

    for (const NodePath& path : std::vector<NodePath>{{"contacts", "image", kContactsPicture},
                                                      {"preview", "preview_contacts_0.jpg"},
                                                      {"icons", "system", "dynamic_icons", "calendar_background.png"},
                                                      {"icons", "system", "static", ThemeResource::kOptionalStaticIcon}})
        ASSERT_TRUE(removeFile(node(*theme, path)->value())) << ThemeResource::namePath(node(*theme, path));
    ResNode* optionalIcon = node(*theme, {"icons", "system", "static", ThemeResource::kOptionalStaticIcon});
    optionalIcon->setValueRaw("");
    theme->setCalendarDynamicIcon(false);

    std::set<std::string> expected = {
        "earlier",
        std::string("ZRTheme/contacts/image/") + kContactsPicture + "/-2",
        "ZRTheme/preview/preview_contacts_0.jpg/-2",
    };
    std::vector<std::string> errors{"earlier"};
    EXPECT_FALSE(theme->checkTheme(errors));
    EXPECT_EQ(std::set<std::string>(errors.begin(), errors.end()), expected);
    EXPECT_EQ(errors.size(), expected.size()) << "a node reported twice";

    // Switched on, the calendar picture counts; with a value, so does the optional icon.
    theme->setCalendarDynamicIcon(true);
    optionalIcon->setValueRaw(*base / "nowhere/icon.png");
    expected.insert("ZRTheme/icons/system/dynamic_icons/calendar_background.png/-2");
    expected.insert(std::string("ZRTheme/icons/system/static/") + ThemeResource::kOptionalStaticIcon + "/-2");
    errors = {"earlier"};
    EXPECT_FALSE(theme->checkTheme(errors));
    EXPECT_EQ(std::set<std::string>(errors.begin(), errors.end()), expected);
}

// The video lock screen replaces the wallpaper pictures; any other style leaves the video
// wallpaper and the video lock screen out. The amazing node reports its missing items by name.
TEST_F(ThemeCheck, LockStyleDecidesWhichWallpaperAndVideoNodesCount) {
    auto theme = zth::test::makeTheme(*base, "styles", kVersionVexo91, false);
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(removeFile(node(*theme, {"wallpaper", "image", "home_wallpaper_0.jpg"})->value()));
    struct Case {
        const char* style;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"video", {"ZRTheme/unlock/video/image_set/unlock.mp4/-2", "ZRTheme/wallpaper/image_set/wallpaper.mp4/-2"}},
        {"slide", {"ZRTheme/wallpaper/image/home_wallpaper_0.jpg/-2"}},
        {"amazing", {"ZRTheme/wallpaper/image/home_wallpaper_0.jpg/-2"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(node(*theme, {"unlock"})->setValue(c.style), 0) << c.style;
        bool passed = true;
        std::set<std::string> errors = checkErrors(*theme, passed);
        EXPECT_FALSE(passed) << c.style;
        // What the amazing node misses depends on its layout; each item is one text below its path.
        for (const std::string& item : theme->amazing()->getCheckErrors())
            EXPECT_EQ(errors.erase("ZRTheme/unlock/amazing/" + item), 1u) << c.style << ": " << item;
        EXPECT_EQ(errors, c.expected) << c.style;
    }
}

// Before VEXO9.1 the first preview picture of a screen may be missing or broken; other preview
// pictures may not.
TEST_F(ThemeCheck, FirstPreviewPicturesAreOptionalBeforeVexo91) {
    for (int version : {kVersionVexo50, kVersionVexo80}) {
        auto theme = zth::test::makeTheme(*base, "preview" + std::to_string(version), version, true);
        ASSERT_NE(theme, nullptr) << version;
        ASSERT_TRUE(removeFile(node(*theme, {"preview", "preview_icons_0.jpg"})->value()));
        base->write("res/preview" + std::to_string(version) + "/preview/preview_unlock_0.jpg", "not a picture");
        bool passed = false;
        EXPECT_EQ(checkErrors(*theme, passed), std::set<std::string>{}) << version;
        EXPECT_TRUE(passed) << version;

        ASSERT_TRUE(removeFile(node(*theme, {"preview", "cover.jpg"})->value()));
        EXPECT_EQ(checkErrors(*theme, passed), std::set<std::string>{"ZRTheme/preview/cover.jpg/-2"}) << version;
        EXPECT_FALSE(passed) << version;
    }
}
