// Drawing of the launcher's example phone screens: a home screen of icon tiles in the state each
// preview item stands for, the area of the item marked, and the screen's name and language.
#include "templates/generator/launcherScreens.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pen.h"
#include "templates/generator/appIcons.h"

namespace {

using namespace zth::gdiplus;

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kJpegQuality = 90;

// What a screen shows besides the home screen behind it.
enum class Scene { openFolder, addToFolder, search, home, wallpaperSettings, simpleList, simpleFolder };

// The stem and number go into the file name, the two captions into the picture's title band. The
// scene alone decides what is drawn.
struct LauncherScreen {
    const char* stem;
    int number;
    Scene scene;
    const wchar_t* chinese;
    const wchar_t* english;
};

// Each entry becomes two files: the first gives desktop_fold_ch_01.jpg and desktop_fold_en_01.jpg.
// A stem and number used twice would make the later entry overwrite the earlier one.
const std::vector<LauncherScreen> kScreens = {
    {"desktop_fold", 1, Scene::openFolder, L"打开的文件夹", L"Open folder"},
    {"desktop_fold", 2, Scene::addToFolder, L"添加到文件夹", L"Add to folder"},
    {"desktop_other", 1, Scene::search, L"搜索", L"Search"},
    {"desktop_other", 2, Scene::home, L"主屏幕与编辑", L"Home screen and editing"},
    {"desktop_other", 3, Scene::wallpaperSettings, L"壁纸设置", L"Wallpaper settings"},
    {"desktop_simple", 1, Scene::simpleList, L"简易桌面", L"Simple launcher"},
    {"desktop_simple", 2, Scene::simpleFolder, L"简易桌面文件夹", L"Simple launcher folder"},
};

// A grid of the template's app icons, from the home screen's app `first` on, with a name bar
// under each.
void drawTiles(Graphics& g, int left, int top, int columns, int rows, int side, int gap, std::size_t first,
               const Brush& name) {
    // Apps are taken in order, row by row, and start over at the end of the list, so a grid may
    // hold more tiles than there are apps. The list must not be empty, since its size is the
    // divisor.
    const std::span<const HomeApp> apps = homeApps();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int x = left + column * (side + gap);
            // Rows lie 14 pixels further apart than columns, to make room for the name bar. With a
            // side of 40 and a gap of 18, columns are 58 apart and rows 72.
            const int y = top + row * (side + gap + 14);
            drawAppIcon(g, apps[(first + row * columns + column) % apps.size()].icon, x, y, side);
            g.FillRectangle(&name, x + 4, y + side + 4, side - 8, 6);
        }
}

// Draws the scene and returns the rectangle of the themed area it stands for.
Rect drawScene(Graphics& g, Scene scene) {
    // Later shapes hide earlier ones, so each scene is painted from back to front. The returned
    // rectangles are written by hand to fit the shapes, so moving a shape means changing its
    // rectangle too.
    const SolidBrush wallpaper(Color(0xFF3C6E8F));
    const SolidBrush name(Color(0xFFFFFFFF));
    const SolidBrush dark(Color(0xFF2F3440));
    const SolidBrush panel(Color(0xF0FFFFFF));
    const SolidBrush faint(Color(0xFFD9DCE1));
    const SolidBrush accent(Color(0xFF007DFF));
    g.FillRectangle(&wallpaper, 0, 0, kWidth, kHeight);
    switch (scene) {
    case Scene::openFolder:
        drawTiles(g, 24, 80, 4, 4, 40, 18, 4, name);
        // The folder's opaque panel hides the home screen's lower three rows and leaves the icons
        // of the top one visible. The folder's own tiles start at app 0, the home screen's at app
        // 4.
        g.FillRectangle(&dark, 20, 120, kWidth - 40, 230);
        drawTiles(g, 42, 160, 3, 3, 44, 22, 0, name);
        return {20, 120, kWidth - 40, 230};
    case Scene::addToFolder:
        g.FillRectangle(&panel, 0, 60, kWidth, kHeight - 60);
        // These rows index the app list directly, without drawTiles' wrap, so homeApps() must hold
        // at least seven entries.
        for (int row = 0; row < 7; ++row) {
            drawAppIcon(g, homeApps()[static_cast<std::size_t>(row)].icon, 20, 84 + row * 50, 34);
            g.FillRectangle(&dark, 66, 96 + row * 50, 110, 10);
            // The circles alternate between the accent and the faint colour, so the list shows
            // both states.
            g.FillEllipse(row % 2 == 0 ? &accent : &faint, 222, 90 + row * 50, 22, 22);
        }
        // The area takes in all seven rows, icons and circles included.
        return {12, 76, kWidth - 24, 356};
    case Scene::search:
        g.FillRectangle(&panel, 0, 0, kWidth, kHeight);
        g.FillRectangle(&faint, 16, 40, kWidth - 32, 34);
        for (int row = 0; row < 6; ++row) {
            drawAppIcon(g, homeApps()[static_cast<std::size_t>(row)].icon, 20, 100 + row * 52, 36);
            // The accent bar and the dark bar lie two pixels apart and read as one line of text in
            // two colours.
            g.FillRectangle(&accent, 68, 110 + row * 52, 40, 10);
            g.FillRectangle(&dark, 110, 110 + row * 52, 70, 10);
        }
        // Only the text bars are marked; the icons end at x 56, left of the area.
        return {60, 96, 132, 310};
    case Scene::home:
        drawTiles(g, 24, 80, 4, 4, 40, 18, 4, name);
        // This block replaces the tile in the second column and second row: that icon starts at
        // (82, 152), and the block covers it together with its name bar.
        g.FillRectangle(&accent, 80, 152, 52, 66);
        for (int dot = 0; dot < 4; ++dot)
            g.FillEllipse(dot == 1 ? &name : &faint, 106 + dot * 16, 392, 8, 8);
        g.FillRectangle(&panel, 0, kHeight - 70, kWidth, 70);
        // The area reaches from the accent block down past the page dots at y 392, so it holds
        // both.
        return {70, 144, 140, 262};
    case Scene::wallpaperSettings:
        g.FillRectangle(&panel, 0, 0, kWidth, kHeight);
        for (int section = 0; section < 3; ++section) {
            g.FillRectangle(&accent, 16, 80 + section * 120, 90, 10);
            for (int cell = 0; cell < 3; ++cell)
                g.FillRectangle(&faint, 16 + cell * 82, 100 + section * 120, 74, 84);
        }
        // The area covers the column of three headings and, with it, part of the cells beneath
        // them.
        return {10, 74, 110, 336};
    case Scene::simpleList:
        // The second row's name bars end at y 308, just above the panel at 320.
        drawTiles(g, 18, 50, 2, 2, 110, 14, 0, name);
        g.FillRectangle(&panel, 12, 320, kWidth - 24, 120);
        // The bars get shorter by 20 each time: 120, 100 and 80 wide.
        for (int row = 0; row < 3; ++row)
            g.FillRectangle(&dark, 28, 336 + row * 34, 120 - row * 20, 12);
        return {12, 320, kWidth - 24, 120};
    case Scene::simpleFolder:
        drawTiles(g, 18, 70, 2, 3, 110, 14, 0, name);
        g.FillRectangle(&name, 24, 110, kWidth - 48, 260);
        g.FillRectangle(&dark, 44, 130, 130, 14);
        // The folder's panel is painted with the white `name` brush, so its tiles take faint name
        // bars; white ones would vanish on it.
        drawTiles(g, 44, 170, 2, 2, 74, 30, 6, faint);
        return {24, 110, kWidth - 48, 260};
    }
    // Every scene returns in the switch above. This covers a value outside the enumeration by
    // marking the whole screen.
    return {0, 0, kWidth, kHeight};
}

bool writeScreen(const std::string& path, const LauncherScreen& screen, bool chinese) {
    // The same scene is drawn anew for each language; `chinese` changes only the two lines of
    // text.
    Bitmap bitmap(kWidth, kHeight);
    Graphics graphics(&bitmap);
    const Rect area = drawScene(graphics, screen.scene);
    const Pen mark(Color(0xFFFF8A00), 3.0f);
    // The marked areas all lie between y 74 and y 440, clear of the bands added next, which take
    // the top 30 and bottom 26 rows. An area reaching into those rows would have its outline
    // dimmed by the band.
    graphics.DrawRectangle(&mark, area);
    const SolidBrush band(Color(0xC0000000));
    const SolidBrush white(Color(0xFFFFFFFF));
    graphics.FillRectangle(&band, 0, 0, kWidth, 30);
    graphics.FillRectangle(&band, 0, kHeight - 26, kWidth, 26);
    // Sizes are in pixels, so the text keeps its height whatever resolution the bitmap reports.
    const Font title(L"sans-serif", 14, FontStyleBold, UnitPixel);
    const Font text(L"sans-serif", 12, FontStyleRegular, UnitPixel);
    graphics.DrawString(chinese ? screen.chinese : screen.english, &title, PointF{10, 7}, &white);
    graphics.DrawString(chinese ? L"桌面 · 中文" : L"Launcher · English", &text, PointF{10, kHeight - 20}, &white);
    // The encoder is picked by position, so this depends on the JPEG entry staying second in
    // kImageEncoders.
    const ClassId jpeg = kImageEncoders[1].classId;
    return bitmap.Save(path, jpeg, kJpegQuality) == Ok;
}

}  // namespace

// Stops at the first screen that cannot be saved and leaves the earlier ones in place. Failure to
// create the folder throws instead of returning false.
bool WriteLauncherScreens(const std::string& programFolder) {
    const std::string folder = programFolder + "/skin/ZRThemeDesign/itempic/desktop/";
    std::filesystem::create_directories(folder);
    for (const LauncherScreen& screen : kScreens) {
        for (const bool chinese : {true, false}) {
            char name[64];
            // The number is padded to two digits, so 1 becomes 01. The longest name from kScreens,
            // such as desktop_simple_ch_01.jpg, has 24 characters; snprintf would cut a name
            // longer than 63.
            std::snprintf(name, sizeof name, "%s_%s_%02d.jpg", screen.stem, chinese ? "ch" : "en", screen.number);
            if (!writeScreen(folder + name, screen, chinese)) {
                std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
                return false;
            }
        }
    }
    return true;
}
