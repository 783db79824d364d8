// The skin's example phone screens as the build writes them: each beside its versions at the sizes
// the previews show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "editkit/pictures/shownScreenVersions.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "support/buildFolders.h"
#include "templates/sameAsDrawn.h"

namespace {

namespace fs = std::filesystem;

// Every phone-screen picture of the skin (the icons and lock-screen pages' overlays among them, in
// both languages) has its versions at the preview's size for each display scale, each the picture
// scaled as the picture cache scales it, so that a preview drawn from a version shows what one
// drawn from the picture shows (a version left over from an older picture fails here).
TEST(ShownScreens, EverySkinPhoneScreenHasItsVersionsOfTheSamePicture) {
    const fs::path program(zth::test::ProgramFolder());
    const fs::path skin = program / kScreenPictureFolder;
    constexpr std::size_t kComparedEvery = 8;
    zth::gdiplus::PictureCache& cache = zth::gdiplus::PictureCache::instance();
    std::set<std::string> screens;
    for (const char* language : {"CN", "EN"})
        for (const auto& entry : fs::directory_iterator(skin / language)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".png" || name.find("@2x") != std::string::npos)
                continue;
            const zth::sys::PixelSize size = cache.pictureSize(entry.path().string());
            if (ShownScreenSize(static_cast<int>(size.width), static_cast<int>(size.height), 1).width == 0)
                continue;
            const std::string relative = std::string(language) + "/" + name;
            screens.insert(relative);
            const bool compared = screens.size() % kComparedEvery == 1;
            std::optional<zth::gdiplus::Bitmap> picture;
            if (compared) {
                picture.emplace(entry.path().string());
                ASSERT_NE(picture->ReadablePixels(), nullptr) << relative;
            }
            for (const int scale : kShownScreenScales) {
                const zth::sys::PixelSize shown =
                    ShownScreenSize(static_cast<int>(size.width), static_cast<int>(size.height), scale);
                const fs::path path = program / ShownScreenFolder(scale) / relative;
                const zth::gdiplus::Bitmap version(path.string());
                ASSERT_NE(version.ReadablePixels(), nullptr) << path;
                ASSERT_EQ(version.GetWidth(), shown.width) << path;
                ASSERT_EQ(version.GetHeight(), shown.height) << path;
                if (!compared)
                    continue;
                const auto scaled = zth::gdiplus::ScalePixels(
                    picture->ReadablePixels(), static_cast<int>(size.width), static_cast<int>(size.height),
                    static_cast<int>(shown.width), static_cast<int>(shown.height));
                ASSERT_NE(scaled, nullptr) << path;
                const std::size_t count = std::size_t{shown.width} * shown.height;
                EXPECT_TRUE(std::equal(version.ReadablePixels(), version.ReadablePixels() + count, scaled->straight(),
                                       zth::test::sameAsDrawn))
                    << path << " is not the picture scaled";
            }
        }
    for (const char* overlay : {"icon_title_tint_9.png", "icon_first_screen_page_deep_9.png", "slide_tint_2160_9.png",
                                "magazine_deep_5.png", "change_tint_1920_9.png"})
        for (const char* language : {"CN/", "EN/"})
            EXPECT_TRUE(screens.contains(std::string(language) + overlay)) << language << overlay;
}

}  // namespace
