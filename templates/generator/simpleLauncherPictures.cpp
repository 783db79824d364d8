// The launcher's sample pictures. A recoloured picture keeps only its shapes' coverage (the page
// paints them in the theme colour), so shapes are drawn opaque white on transparency; overlays
// and status bars are drawn in their own colours.
#include "templates/generator/simpleLauncherPictures.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "modules/launcher_wallpaper_systemui/simpleLauncherTables.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/sys/utf.h"
#include "templates/generator/appIcons.h"

namespace {

using namespace zth::gdiplus;
namespace ls = launcher_simple;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2160;
constexpr ARGB kShape = 0xFFFFFFFF;

const wchar_t* pick(bool chinese, const wchar_t* cn, const wchar_t* en) {
    return chinese ? cn : en;
}

void drawText(Graphics& graphics, const std::wstring& text, float size, float x, float y, ARGB colour,
              bool bold = false) {
    const Font font(L"sans-serif", size, bold ? FontStyleBold : FontStyleRegular, UnitPixel);
    const SolidBrush brush{Color(colour)};
    graphics.DrawString(text, &font, PointF{x, y}, &brush);
}

// The app names under the folder's three icons, shifted so that the names sit under the icons in
// a layer placed at (left, top) of the screen.
void drawFolderNames(Graphics& graphics, bool chinese, int left, int top) {
    const wchar_t* names[] = {pick(chinese, L"相册", L"Gallery"), pick(chinese, L"相机", L"Camera"),
                              pick(chinese, L"添加", L"Add")};
    const int centres[] = {290, 540, 801};
    for (int i = 0; i < 3; ++i) {
        const float x = float(centres[i] - left) - (chinese ? 36.0f : 56.0f);
        drawText(graphics, names[i], 40, x, float(910 - top), kShape);
    }
}

// The label under an icon whose middle is at centreX, with a faint shadow for light wallpapers.
void drawIconLabel(Graphics& graphics, const std::wstring& label, float centreX, float top) {
    const Font font(L"sans-serif", 36, FontStyleRegular, UnitPixel);
    RectF box;
    graphics.MeasureString(label, &font, RectF{0, 0, 0, 0}, &box);
    const float left = centreX - box.Width / 2;
    const SolidBrush shadow{Color(0x80000000)};
    const SolidBrush ink{Color(0xFFFFFFFF)};
    graphics.DrawString(label, &font, PointF{left + 2, top + 2}, &shadow);
    graphics.DrawString(label, &font, PointF{left, top}, &ink);
}

// The home screen over the wallpaper: a search bar, four rows of the template's app icons with
// their names and the dock with four more, each app once.
void drawLauncherBackground(Graphics& graphics, bool chinese) {
    constexpr int kIconSide = 160;
    const SolidBrush bar{Color(0x66FFFFFF)};
    graphics.FillRectangle(&bar, 60, 330, 960, 110);
    drawText(graphics, pick(chinese, L"搜索", L"Search"), 44, 100, 356, 0xCC30343C);
    const std::span<const HomeApp> apps = homeApps();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const HomeApp& app = apps[(4 + row * 4 + column) % apps.size()];
            const int x = 90 + column * 245;
            const int y = 560 + row * 300;
            drawAppIcon(graphics, app.icon, x, y, kIconSide);
            const std::wstring label = chinese ? zth::sys::utf8ToWide(app.chinese)
                                               : zth::sys::utf8ToWide(appLabel(app.icon));
            drawIconLabel(graphics, label, float(x + kIconSide / 2), float(y + 180));
        }
    const SolidBrush dock{Color(0x40FFFFFF)};
    graphics.FillRectangle(&dock, 30, 1830, 1020, 240);
    for (int column = 0; column < 4; ++column)
        drawAppIcon(graphics, apps[column].icon, 90 + column * 245, 1870, kIconSide);
}

// The open folder: the home screen dimmed behind it and the folder's name above it.
void drawFolderBackground(Graphics& graphics, bool chinese) {
    const SolidBrush veil{Color(0x80000000)};
    graphics.FillRectangle(&veil, 0, 0, kScreenWidth, kScreenHeight);
    drawText(graphics, pick(chinese, L"我的文件夹", L"My folder"), 64, 170, 520, 0xFFFFFFFF, true);
}

// A status bar: the time on the left, signal bars and the battery on the right, in dark ink for a
// light wallpaper ("_ss") or white for a dark one ("_qs").
void drawStatusBar(Graphics& graphics, ARGB ink) {
    const SolidBrush brush{Color(ink)};
    drawText(graphics, L"08:08", 40, 48, 18, ink, true);
    for (int bar = 0; bar < 4; ++bar)
        graphics.FillRectangle(&brush, 850 + bar * 22, 60 - bar * 10, 14, 12 + bar * 10);
    graphics.FillRectangle(&brush, 960, 30, 72, 40);
}

void drawShape(Graphics& graphics, std::string_view name, int width, int height, bool chinese) {
    const SolidBrush shape{Color(kShape)};
    if (name == "highlight color") {
        graphics.FillEllipse(&shape, 0, 0, width, height);
    } else if (name == "app text") {
        drawFolderNames(graphics, chinese, 0, 858);
    } else if (name == "text shadow") {
        drawFolderNames(graphics, chinese, 207 - 4, 884 - 4);
    } else if (name == "vexo_primary") {
        graphics.FillEllipse(&shape, 0, 0, width, height);
    } else if (name == "vexo_color_gray_10") {
        drawText(graphics, pick(chinese, L"简易桌面", L"Simple home"), 50, 0, 2, kShape, true);
    } else if (name == "vexo_text_primary") {
        drawText(graphics, pick(chinese, L"微信", L"WeChat"), 52, 60, 4, kShape);
    } else {
        // Layers only filled with their colour: the whole rectangle.
        graphics.FillRectangle(&shape, 0, 0, width, height);
    }
}

template <typename Draw>
bool writePicture(const std::string& path, int width, int height, Draw draw) {
    Bitmap bitmap(width, height);
    {
        Graphics graphics(&bitmap);
        graphics.Clear(Color(0x00000000));
        draw(graphics);
    }
    if (bitmap.Save(path, kImageEncoders[4].classId) == Ok)
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

std::vector<SamplePictureFile> collectPage() {
    using Role = SamplePictureRole;
    std::vector<SamplePictureFile> files;
    for (const ls::SampleTable& table : ls::samples()) {
        const auto add = [&](const std::string& file, int width, int height, Role role) {
            files.push_back({std::string(ls::kModuleKey), std::string(table.sample), file, width, height, role});
        };
        for (const ls::ItemRow& row : table.items) {
            const std::string name(row.name);
            switch (row.source) {
                case ls::Source::SampleFolder:
                    add(name + ".png", row.width, row.height, Role::shape);
                    break;
                case ls::Source::SampleBackground:
                    add(name, kScreenWidth, kScreenHeight, Role::screen);
                    break;
                case ls::Source::StatusBar:
                    add(name + "_ss.png", kScreenWidth, kScreenHeight, Role::statusLight);
                    add(name + "_qs.png", kScreenWidth, kScreenHeight, Role::statusDark);
                    break;
                default:
                    break;
            }
        }
        for (const ls::HotspotRow& row : table.hotspots)
            if (row.sampleFallback)
                add(std::string(row.name), row.width, row.height, Role::appIcon);
    }
    return files;
}

bool drawPicture(const std::string& path, const SamplePictureFile& file, bool chinese) {
    return writePicture(path, file.width, file.height, [&](Graphics& graphics) {
        switch (file.role) {
            case SamplePictureRole::screen:
                if (file.sample == ls::kFolderSample)
                    drawFolderBackground(graphics, chinese);
                else
                    drawLauncherBackground(graphics, chinese);
                break;
            case SamplePictureRole::statusLight:
            case SamplePictureRole::statusDark:
                drawStatusBar(graphics, file.role == SamplePictureRole::statusLight ? 0xFF000000 : 0xFFFFFFFF);
                break;
            case SamplePictureRole::appIcon:
                // In the look of the template's own icons.
                drawAppIcon(graphics, file.file, 0, 0, std::min(file.width, file.height));
                break;
            default:
                drawShape(graphics, file.file.substr(0, file.file.size() - 4), file.width, file.height, chinese);
                break;
        }
    });
}

}  // namespace

SamplePicturePage launcherSamplePicturePage() {
    return {[](bool) { return collectPage(); }, drawPicture};
}
