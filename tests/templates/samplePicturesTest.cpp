// The simple pages' sample screens as the designer sees them: the recoloured layers that span
// several list rows, each drawn where its screen places it, stroke rows that read as one list
// instead of piling bars over one another (contacts, global settings, messaging), and none of them
// reaches over the dial pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "editkit/simple/dialPadHotspots.h"
#include "editkit/simple/shownSampleVersions.h"
#include "modules/contacts/simpleContactsSamples.h"
#include "modules/global_icons/simpleGobleSamples.h"
#include "modules/mms/simpleMmsTables.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "support/buildFolders.h"
#include "templates/sameAsDrawn.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2160;
// A layer this tall spans list rows.
constexpr int kTallLayer = 200;

struct Layer {
    std::string path;
    SampleRect rect;
    int width = 0;
    int height = 0;
    std::vector<zth::gdiplus::ARGB> pixels;

    // Whether the layer, stretched over its place as the preview draws it, strokes the screen pixel.
    bool covers(int x, int y) const {
        if (x < rect.x || y < rect.y || x >= rect.x + rect.width || y >= rect.y + rect.height)
            return false;
        const int px = static_cast<int>(static_cast<long long>(x - rect.x) * width / rect.width);
        const int py = static_cast<int>(static_cast<long long>(y - rect.y) * height / rect.height);
        return pixels[static_cast<std::size_t>(py) * width + px] >> 24 != 0;
    }
};

// The layer's picture, when the program folder holds it.
bool load(Layer& layer) {
    if (!std::filesystem::exists(layer.path))
        return false;
    zth::gdiplus::Bitmap bitmap(layer.path);
    const zth::gdiplus::ARGB* argb = bitmap.WritablePixels();
    if (argb == nullptr)
        return false;
    layer.width = static_cast<int>(bitmap.GetWidth());
    layer.height = static_cast<int>(bitmap.GetHeight());
    layer.pixels.assign(argb, argb + static_cast<std::size_t>(layer.width) * layer.height);
    return true;
}

std::string sampleFolder(const char* language) {
    return zth::test::ProgramFolder() + "/skin/ZRThemeDesign/simplepic/" + language + "/";
}

// The tall recoloured layers of the sample that the program folder holds, in the language's folder.
std::vector<Layer> tallLayers(const char* module, const char* otherModule, const SampleTable& table,
                              const char* language) {
    std::vector<Layer> layers;
    for (const SampleItemRow& row : std::span(table.rows, table.rowCount)) {
        if (row.kind != SampleRowKind::item || row.solid || row.rect.height < kTallLayer ||
            (row.picture != SamplePicture::own && row.picture != SamplePicture::other))
            continue;
        Layer layer{sampleFolder(language) + (row.picture == SamplePicture::other ? otherModule : module) + "/" +
                        table.sample + "/" + row.name + ".png",
                    row.rect};
        if (load(layer))
            layers.push_back(std::move(layer));
    }
    return layers;
}

// The same for a messaging screen: its tall text and grey colour layers.
std::vector<Layer> tallLayers(const SimplePageTables& tables, const SampleScreen& screen) {
    std::vector<Layer> layers;
    for (const SampleLayer& row : screen.layers) {
        const bool lines = row.name.find("text") != std::string::npos || row.name.find("gray_7") != std::string::npos;
        if (row.type != SampleLayerType::Colour || row.rect.height < kTallLayer || !lines)
            continue;
        Layer layer{sampleFolder("en") + tables.moduleKey + "/" + screen.key + "/" + row.name + ".png", row.rect};
        if (load(layer))
            layers.push_back(std::move(layer));
    }
    return layers;
}

// Of the pixels that the layers stroke, on a grid of every other pixel: how many, and how many of
// them two or more layers stroke.
std::pair<long long, long long> strokedAndShared(const std::vector<Layer>& layers) {
    long long stroked = 0;
    long long shared = 0;
    for (int y = 0; y < kScreenHeight; y += 2)
        for (int x = 0; x < kScreenWidth; x += 2) {
            int count = 0;
            for (const Layer& layer : layers)
                count += layer.covers(x, y) ? 1 : 0;
            stroked += count > 0 ? 1 : 0;
            shared += count > 1 ? 1 : 0;
        }
    return {stroked, shared};
}

struct Page {
    const char* module;
    const char* otherModule;
    std::span<const SampleTable> samples;
};

const Page kPages[] = {{"contacts", "commonSetting", contacts_samples::kSamples},
                       {"commonSetting", "contacts", goble_samples::kSamples}};

TEST(SimpleSamplePictures, TallLayersOfAScreenStrokeFewPixelsInCommon) {
    int screens = 0;
    for (const Page& page : kPages)
        for (const SampleTable& table : page.samples)
            for (const char* language : {"cn", "en"}) {
                const std::vector<Layer> layers = tallLayers(page.module, page.otherModule, table, language);
                if (layers.size() < 2)
                    continue;
                ++screens;
                const auto [stroked, shared] = strokedAndShared(layers);
                // Layers stroking the same row lanes overlap where their strokes of one kind meet;
                // a pile of bars over bars shares a large part of what is stroked.
                EXPECT_LE(shared * 10, stroked) << table.sample << " (" << language << ", " << page.module << "): "
                                                << shared << " of " << stroked << " stroked pixels shared";
            }
    EXPECT_GT(screens, 0) << "no sample screen with two tall layers was found";
}

TEST(SimpleSamplePictures, MessagingListLayersStrokeFewPixelsInCommon) {
    const SimplePageTables& tables = SimpleMmsTables();
    int screens = 0;
    for (const SampleScreen& screen : tables.screens) {
        const std::vector<Layer> layers = tallLayers(tables, screen);
        if (layers.size() < 2)
            continue;
        ++screens;
        const auto [stroked, shared] = strokedAndShared(layers);
        // Title, detail and time lines take rows of their own: they hardly meet.
        EXPECT_LE(shared * 50, stroked) << screen.key << ": " << shared << " of " << stroked
                                        << " stroked pixels shared";
    }
    EXPECT_GT(screens, 0) << "no messaging screen with two tall list layers was found";
}

TEST(SimpleSamplePictures, NoTallLayerStrokesTheDialPad) {
    const int padLeft = kDialPadKeys[0].x;
    const int padTop = kDialPadKeys[0].y;
    const int padRight = kDialPadKeys[2].x + kDialKeyWidth;
    const int padBottom = kDialPadKeys[11].y + kDialKeyHeight;
    int screens = 0;
    for (const Page& page : kPages)
        for (const SampleTable& table : page.samples) {
            const auto rows = std::span(table.rows, table.rowCount);
            if (std::none_of(rows.begin(), rows.end(),
                             [](const SampleItemRow& row) { return row.kind == SampleRowKind::dialKeys; }))
                continue;
            for (const char* language : {"cn", "en"})
                for (const Layer& layer : tallLayers(page.module, page.otherModule, table, language)) {
                    ++screens;
                    int stroked = 0;
                    for (int y = padTop; y < padBottom; y += 2)
                        for (int x = padLeft; x < padRight; x += 2)
                            stroked += layer.covers(x, y) ? 1 : 0;
                    EXPECT_EQ(stroked, 0) << layer.path << " strokes the dial pad's keys";
                }
        }
    EXPECT_GT(screens, 0) << "no dial sample with a tall layer was found";
}

// The launcher page's home screen shows the app icons of the template, each app once: no two of
// the sixteen places and the dock's four alike, none of them a flat square of one colour.
TEST(SimpleSamplePictures, TheHomeScreenShowsTheTemplatesDistinctAppIcons) {
    constexpr int kIconSide = 160;
    constexpr int kLeastColours = 16;
    for (const char* language : {"cn", "en"}) {
        Layer screen{sampleFolder(language) + "launcher/launcher/launcher_bg1.png", {}};
        ASSERT_TRUE(load(screen)) << screen.path;
        struct Place {
            int x;
            int y;
        };
        std::vector<Place> places;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                places.push_back({90 + column * 245, 560 + row * 300});
        for (int column = 0; column < 4; ++column)
            places.push_back({90 + column * 245, 1870});
        std::set<std::vector<zth::gdiplus::ARGB>> seen;
        for (const Place& place : places) {
            std::vector<zth::gdiplus::ARGB> icon;
            for (int y = place.y; y < place.y + kIconSide; ++y)
                for (int x = place.x; x < place.x + kIconSide; ++x)
                    icon.push_back(screen.pixels[static_cast<std::size_t>(y) * screen.width + x]);
            const std::set<zth::gdiplus::ARGB> colours(icon.begin(), icon.end());
            EXPECT_GE(colours.size(), static_cast<std::size_t>(kLeastColours))
                << screen.path << ": the icon at " << place.x << "," << place.y << " is flat";
            EXPECT_TRUE(seen.insert(icon).second)
                << screen.path << ": the icon at " << place.x << "," << place.y << " repeats another";
        }
    }
}

// Every sample picture has its shown versions, at the size the widest preview shows it at each
// display scale; and each is the picture scaled as the picture cache scales it, so that a preview
// drawn from a version shows what one drawn from the picture itself shows (the pixels compared for
// every sixteenth picture: a version left over from an older picture fails here).
TEST(SimpleSamplePictures, EveryPictureHasItsShownVersionsOfTheSamePicture) {
    namespace fs = std::filesystem;
    constexpr int kComparedEvery = 16;
    const fs::path program(zth::test::ProgramFolder());
    zth::gdiplus::PictureCache& cache = zth::gdiplus::PictureCache::instance();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(program / kSampleFolder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), program / kSampleFolder);
        const zth::sys::PixelSize size = cache.pictureSize(entry.path().string());
        ASSERT_GT(size.width, 0u) << relative;
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        const bool compared = checked++ % kComparedEvery == 0;
        std::optional<zth::gdiplus::Bitmap> picture;
        if (compared)
            picture.emplace(entry.path().string());
        for (const int scale : kShownSampleScales) {
            const fs::path path = program / ShownSampleFolder(scale) / relative;
            const zth::sys::PixelSize shownSize = cache.pictureSize(path.string());
            ASSERT_EQ(shownSize.width, static_cast<unsigned>(ShownSampleWidth(width, scale))) << path;
            ASSERT_EQ(shownSize.height, static_cast<unsigned>(ShownSampleHeight(height, scale))) << path;
            if (!compared)
                continue;
            const zth::gdiplus::Bitmap version(path.string());
            ASSERT_NE(picture->ReadablePixels(), nullptr) << relative;
            ASSERT_NE(version.ReadablePixels(), nullptr) << path;
            const auto scaled =
                zth::gdiplus::ScalePixels(picture->ReadablePixels(), width, height, static_cast<int>(shownSize.width),
                                          static_cast<int>(shownSize.height));
            ASSERT_NE(scaled, nullptr) << path;
            const std::size_t count = static_cast<std::size_t>(shownSize.width) * shownSize.height;
            EXPECT_TRUE(std::equal(version.ReadablePixels(), version.ReadablePixels() + count, scaled->straight(),
                                   zth::test::sameAsDrawn))
                << path << " is not the picture scaled";
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
