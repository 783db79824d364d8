// What the wallpaper preview tests share: pictures generated in colour bands, an open theme of a
// version in a fresh working folder with a separate program folder, and a preview canvas that
// keeps what is laid on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "support/tempDir.h"
#include "ui/previewCanvas.h"
#include "support/buildFolders.h"

namespace zth::test::wallpaper {

constexpr gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr gdiplus::ARGB kBlack = 0xFF000000;

// A rectangle of one colour painted over a picture's background.
struct Band {
    int x;
    int y;
    int width;
    int height;
    gdiplus::ARGB colour;
};

enum class Encoding { Png, Jpeg };

// Writes a picture of the size in the background colour with the bands painted over it, creating
// its folder. The file's name does not choose the encoding.
inline void writePicture(const std::string& path, int width, int height, gdiplus::ARGB background,
                         std::initializer_list<Band> bands = {}, Encoding encoding = Encoding::Png) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdiplus::Bitmap picture(width, height);
    {
        gdiplus::Graphics graphics(&picture);
        graphics.Clear(gdiplus::Color(background));
        for (const Band& band : bands) {
            gdiplus::SolidBrush brush{gdiplus::Color(band.colour)};
            graphics.FillRectangle(&brush, band.x, band.y, band.width, band.height);
        }
    }
    const gdiplus::ClassId encoder =
        encoding == Encoding::Png ? gdiplus::makeEncoderClassId(5) : gdiplus::makeEncoderClassId(2);
    ASSERT_EQ(picture.Save(path, encoder), gdiplus::Ok) << path;
}

// A theme "T" of the version made from the build's template in a fresh working folder, open as
// the current theme; the program folder is another fresh folder that holds only what a test
// writes there.
class WallpaperTheme {
public:
    explicit WallpaperTheme(int version) : _cwd(_work.path()), _programFolder(_program.path()) {
        const std::string folder = ThemeResource::defaultTemplateFolder(version);
        std::filesystem::copy(zth::test::ProgramFolder() + "/" + folder, _work / folder, std::filesystem::copy_options::recursive);
        _theme = ThemeResource::create("T", version, false, true, "");
        g_currentTheme = _theme.get();
    }
    ~WallpaperTheme() { g_currentTheme = nullptr; }
    WallpaperTheme(const WallpaperTheme&) = delete;
    WallpaperTheme& operator=(const WallpaperTheme&) = delete;

    explicit operator bool() const { return _theme != nullptr; }
    ThemeResource& theme() const { return *_theme; }

    // The stored wallpaper value, relative to the working folder.
    std::string wallpaperValue(bool home) const {
        return _theme->getValue({"wallpaper", "image"}, home ? "home_wallpaper_0.jpg" : "unlock_wallpaper_1.jpg");
    }
    // The theme's side picture of the home or lock screen, relative to the working folder.
    std::string sidePicture(bool home) const { return _theme->sideFilePath(home ? "wallpaper.jpg" : "unlock.jpg"); }
    // A path in the program folder.
    std::string program(const std::string& relative) const { return _program / relative; }

private:
    TempDir _work;
    TempDir _program;
    ScopedCurrentDir _cwd;
    ScopedProgramFolder _programFolder;
    std::unique_ptr<ThemeResource> _theme;
};

// A canvas that keeps its items by name in the order they were added, and every background.
class RecordingCanvas : public PreviewCanvas {
public:
    struct Item {
        std::string name;
        win::RECT rect;
        std::wstring picture;
    };

    void setBackgroundPicture(const std::wstring& path) override { backgrounds.push_back(path); }
    void removeItem(const std::string& name) override {
        std::erase_if(items, [&](const Item& item) { return item.name == name; });
    }
    // A name added twice stays twice, so that a caller that forgets to remove it is seen.
    void addFixedPicture(const std::string& name, const win::RECT& rect, const std::wstring& picture) override {
        items.push_back({name, rect, picture});
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Item& item : items)
            result.push_back(item.name);
        return result;
    }

    std::vector<Item> items;
    std::vector<std::wstring> backgrounds;
};

}  // namespace zth::test::wallpaper
