// The pictures of the generated templates, as a designer meets them in a new theme: every picture
// shows something (more than one colour), the icons differ from each other, the lock screen's clock
// and texts stand out from the lock wallpaper, the preview pictures differ, and every PNG is
// written in the smallest colour type that holds its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/fileResNode.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/themeFixtures.h"
#include "platform/gdiplus/bitmap.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"

namespace {

namespace fs = std::filesystem;

// Straight ARGB pixels of a picture file.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture decode(const std::string& path) {
    zth::gdiplus::Bitmap bitmap(path);
    Picture picture;
    const zth::gdiplus::ARGB* argb = bitmap.WritablePixels();
    if (argb == nullptr)
        return picture;
    picture.width = static_cast<int>(bitmap.GetWidth());
    picture.height = static_cast<int>(bitmap.GetHeight());
    picture.pixels.assign(argb, argb + static_cast<std::size_t>(picture.width) * picture.height);
    return picture;
}

int channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The largest difference in one channel (alpha included) between two pixels of the part: below a
// few steps the part shows one colour, JPEG noise aside. A large part is looked at on a grid of
// some 65000 of its pixels.
int colourSpread(const Picture& picture, int left, int top, int right, int bottom) {
    const int step = std::max(1, static_cast<int>(std::sqrt((right - left) * (bottom - top) / 65536.0)));
    int low[4] = {255, 255, 255, 255};
    int high[4] = {0, 0, 0, 0};
    for (int y = top; y < bottom; y += step)
        for (int x = left; x < right; x += step)
            for (int c = 0; c < 4; ++c) {
                const int value = channel(picture.at(x, y), c * 8);
                low[c] = std::min(low[c], value);
                high[c] = std::max(high[c], value);
            }
    int spread = 0;
    for (int c = 0; c < 4; ++c)
        spread = std::max(spread, high[c] - low[c]);
    return spread;
}

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(double red, double green, double blue) {
    const auto linear = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double luminance(uint32_t argb) { return luminance(channel(argb, 16), channel(argb, 8), channel(argb, 0)); }

// The contrast ratio of two luminances, 1 (none) to 21; text stands out from 3 up.
double contrast(double first, double second) {
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The mean luminance of the picture's pixels in the box, cut at its edges, among those `taken`
// accepts; -1 when none is.
double meanLuminance(const Picture& picture, int left, int top, int width, int height,
                     const std::function<bool(uint32_t)>& taken = [](uint32_t) { return true; }) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(top + height, picture.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, picture.width); ++x)
            if (taken(picture.at(x, y))) {
                sum += luminance(picture.at(x, y));
                ++count;
            }
    return count == 0 ? -1 : sum / count;
}

std::size_t pixelHash(const Picture& picture) {
    const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()),
                                 picture.pixels.size() * sizeof(uint32_t));
    return std::hash<std::string_view>()(bytes) ^ std::hash<int>()(picture.width);
}

std::string templateFolder(int version) {
    return zth::test::ProgramFolder() + "/" + ThemeResource::defaultTemplateFolder(version);
}

int intOf(const StringMap& attributes, const char* name) { return std::stoi(attributes.at(name)); }

// The pictures of the theme's file nodes below `path` that belong to the theme, by path.
std::vector<std::string> picturesBelow(ThemeResource& theme, const NodePath& path) {
    std::vector<std::string> pictures;
    ResNode* top = theme.tree()->findByPath(path);
    if (top == nullptr)
        return pictures;
    for (ResNode* node : top->collectLeaves()) {
        auto* file = dynamic_cast<FileResNode*>(node);
        if (file != nullptr && theme.isCompatible(file->flags()) && fileTypeOf(file->name()) != kFileTypeOther)
            pictures.push_back(file->value());
    }
    return pictures;
}

class TemplatePictures : public zth::test::TemplatesSuite, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(TemplatePictures, EveryPictureShowsMoreThanOneColour) {
    constexpr int kLeastSpread = 24;
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(templateFolder(GetParam()))) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".png" && entry.path().extension() != ".jpg")
            continue;
        ++pictures;
        const Picture picture = decode(path);
        ASSERT_GT(picture.width, 0) << path;
        // A 9-patch's border holds its marks: its body must show something of its own.
        const int border = path.ends_with(".9.png") ? 1 : 0;
        EXPECT_GE(colourSpread(picture, border, border, picture.width - border, picture.height - border),
                  kLeastSpread)
            << path;
    }
    EXPECT_GT(pictures, 250);
}

TEST_P(TemplatePictures, IconsDifferFromEachOther) {
    auto theme = zth::test::makeTheme(*base, "icons" + std::to_string(GetParam()), GetParam(), false);
    ASSERT_NE(theme, nullptr);
    std::map<std::size_t, std::string> seen;
    for (const std::string& path : picturesBelow(*theme, {"icons"})) {
        ASSERT_FALSE(path.empty());
        const auto [found, added] = seen.emplace(pixelHash(decode(path)), path);
        EXPECT_TRUE(added) << path << " looks like " << found->second;
    }
    EXPECT_GT(seen.size(), 80u);
}

// The clock's digits and colon, and the date, am/pm and reminder texts, where the default amazing
// layout puts them on the lock wallpaper: light strokes over the dark part of the wallpaper.
TEST_P(TemplatePictures, ClockAndTextsStandOutOnTheLockWallpaper) {
    constexpr double kLeastContrast = 3.0;
    // The opaque strokes of a clock picture, without its translucent shadow and edges.
    const auto stroke = [](uint32_t argb) { return channel(argb, 24) >= 230; };
    auto theme = zth::test::makeTheme(*base, "clock" + std::to_string(GetParam()), GetParam(), false);
    ASSERT_NE(theme, nullptr);
    const Picture wallpaper = decode(theme->getValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg"));
    ASSERT_EQ(wallpaper.width, 1080);
    AmazingUnlockNode& amazing = *theme->amazing();
    const std::vector<std::string> pictures = amazing.clockImageFiles();
    ASSERT_EQ(pictures.size(), 11u);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // Each digit where the hour's tens stand, the colon where it stands.
        const StringMap box = amazing.clockElement(index < 10 ? kClockHour1 : kClockColon);
        const Picture picture = decode(pictures[index]);
        ASSERT_EQ(picture.width, intOf(box, "w")) << pictures[index];
        const double ink = meanLuminance(picture, 0, 0, picture.width, picture.height, stroke);
        const double ground =
            meanLuminance(wallpaper, intOf(box, "x"), intOf(box, "y"), intOf(box, "w"), intOf(box, "h"));
        ASSERT_GE(ink, 0) << pictures[index] << " has no opaque stroke";
        EXPECT_GE(contrast(ink, ground), kLeastContrast) << pictures[index];
        const auto strokes = static_cast<std::size_t>(std::count_if(picture.pixels.begin(), picture.pixels.end(), stroke));
        EXPECT_GT(strokes * 50, picture.pixels.size()) << pictures[index] << " is hardly drawn";
    }
    // The reminders read on the wallpaper as the date does; a text the layout lacked would be made
    // from its defaults by the first read, and the second read gives its place in pixels.
    for (const char* binding :
         {"system.date", "system.time.ampm", "system.message.text", "system.call.text", "system.charge.text"}) {
        amazing.textElementFor(binding);
        const StringMap text = amazing.textElementFor(binding);
        const uint32_t colour = static_cast<uint32_t>(std::stoul(text.at("color").substr(1), nullptr, 16));
        const double ground =
            meanLuminance(wallpaper, intOf(text, "x"), intOf(text, "y"), intOf(text, "w"), intOf(text, "h"));
        EXPECT_GE(contrast(luminance(colour), ground), kLeastContrast) << binding;
    }
}

TEST_P(TemplatePictures, PreviewPicturesDiffer) {
    for (const bool small : {false, true}) {
        auto theme = zth::test::makeTheme(*base, "previews" + std::to_string(GetParam()) + (small ? "s" : "b"),
                                          GetParam(), small);
        ASSERT_NE(theme, nullptr);
        std::map<std::size_t, std::string> seen;
        for (const std::string& path : picturesBelow(*theme, {"preview"})) {
            ASSERT_FALSE(path.empty());
            const auto [found, added] = seen.emplace(pixelHash(decode(path)), path);
            EXPECT_TRUE(added) << path << " looks like " << found->second;
        }
        // The cover, the small pictures and a screen per module of the theme.
        EXPECT_GE(seen.size(), small ? 5u : 7u);
    }
}

// A picture of up to 256 colours is a palette or grey picture, an opaque one has no alpha channel:
// the types that hold it in the fewest bits.
TEST_P(TemplatePictures, PngsAreWrittenInTheSmallestColourTypeThatHoldsThem) {
    constexpr std::size_t kColourTypeAt = 25;
    constexpr int kGrey = 0;
    constexpr int kPalette = 3;
    constexpr int kGreyAlpha = 4;
    constexpr int kColourAlpha = 6;
    for (const auto& entry : fs::recursive_directory_iterator(templateFolder(GetParam()))) {
        if (entry.path().extension() != ".png")
            continue;
        const std::string path = entry.path().string();
        const std::string bytes = zth::test::TempDir::read(path);
        ASSERT_GT(bytes.size(), kColourTypeAt) << path;
        const int colourType = bytes[kColourTypeAt];
        const Picture picture = decode(path);
        std::set<uint32_t> colours;
        bool opaque = true;
        for (const uint32_t pixel : picture.pixels) {
            if (colours.size() <= 256)
                colours.insert(pixel >> 24 == 0 ? 0 : pixel);
            opaque = opaque && pixel >> 24 == 0xFF;
        }
        if (colours.size() <= 256) {
            EXPECT_TRUE(colourType == kGrey || colourType == kPalette) << path << ": colour type " << colourType;
        }
        if (opaque) {
            EXPECT_TRUE(colourType != kGreyAlpha && colourType != kColourAlpha) << path << ": colour type " << colourType;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachVersion, TemplatePictures, testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91));
