// Draws the simple pages' sample pictures. A recoloured picture is a shape on transparency: every
// pixel that is not clear takes the theme colour in the preview, so each picture holds only the
// strokes of its kind (text lines, separators, a button); the overlays and status bars keep their
// own colours.
#include "templates/generator/simpleSamplePictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "editkit/simple/dialPadHotspots.h"
#include "modules/contacts/simpleContactsSamples.h"
#include "modules/global_icons/simpleGobleSamples.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "templates/generator/drawingHelpers.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2160;

struct Page {
    const char* module;
    const char* otherModule;
    std::span<const SampleTable> samples;
};

// The screens' titles written on their overlays.
const std::map<std::string, std::pair<const wchar_t*, const wchar_t*>>& sampleTitles() {
    static const std::map<std::string, std::pair<const wchar_t*, const wchar_t*>> titles = {
        {"dial", {L"拨号", L"Dialer"}},
        {"dialing settings", {L"通话设置", L"Call settings"}},
        {"contact list", {L"联系人", L"Contacts"}},
        {"contact details", {L"联系人详情", L"Contact details"}},
        {"new contact", {L"新建联系人", L"New contact"}},
    };
    return titles;
}

bool shownIn(SampleLanguage language, bool chinese) {
    return language == SampleLanguage::both || (language == SampleLanguage::chinese) == chinese;
}

std::vector<SamplePictureFile> collectPage(const Page& page, bool chinese) {
    using Role = SamplePictureRole;
    std::vector<SamplePictureFile> files;
    bool dialPad = false;
    const auto add = [&](const char* module, const std::string& sample, const std::string& file, int width, int height,
                         Role role, int x = 0, int y = 0) {
        files.push_back({module, sample, file, width, height, role, x, y, dialPad});
    };
    for (const SampleTable& table : page.samples) {
        const std::string sample = table.sample;
        dialPad = std::any_of(table.rows, table.rows + table.rowCount,
                              [](const SampleItemRow& row) { return row.kind == SampleRowKind::dialKeys; });
        for (std::size_t i = 0; i < table.rowCount; ++i) {
            const SampleItemRow& row = table.rows[i];
            const std::string overlay = sample + "_bg1.png";
            // An overlay drawn first is the screen itself; drawn later it lies over the items.
            const Role overlayRole = i == 0 ? Role::screen : Role::overlay;
            switch (row.kind) {
                case SampleRowKind::dialKeys:
                    continue;
                case SampleRowKind::statusBar:
                    add(page.module, sample, "vexo_color_gray_10_ss.png", kScreenWidth, kScreenHeight,
                        Role::statusLight);
                    add(page.module, sample, "vexo_color_gray_10_qs.png", kScreenWidth, kScreenHeight,
                        Role::statusDark);
                    continue;
                case SampleRowKind::background:
                    add(page.module, sample, overlay, kScreenWidth, kScreenHeight, overlayRole);
                    continue;
                case SampleRowKind::otherBackground:
                    add(page.otherModule, sample, overlay, kScreenWidth, kScreenHeight, overlayRole);
                    continue;
                case SampleRowKind::item:
                    break;
            }
            if (!shownIn(row.language, chinese) || row.picture == SamplePicture::theme)
                continue;
            const std::string file = std::string(row.name) + ".png";
            const SampleRect& rect = row.rect;
            if (row.picture == SamplePicture::other)
                add(page.otherModule, sample, file, rect.width, rect.height, Role::shape, rect.x, rect.y);
            // The label rule, the colour links and the loaded colours give an item the picture
            // of its name from the page's own folder.
            if (row.picture != SamplePicture::other || row.colour.later != SampleLater::none)
                add(page.module, sample, file, rect.width, rect.height, Role::shape, rect.x, rect.y);
            for (int a = 0; a < row.areaCount; ++a) {
                const SampleArea& area = row.areas[static_cast<std::size_t>(a)];
                if (area.key != nullptr)
                    add(page.module, sample, std::string(area.key) + ".png", area.rect.width, area.rect.height,
                        Role::shape, area.rect.x, area.rect.y);
            }
        }
    }
    return files;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The screen's list rows, which the tall layers line up with: each draws its strokes in the lane
// of its kind in every row it crosses, so that layers drawn over one another read as one list (an
// accent icon, a title, a grey detail line under it, a highlighted mark on the right) instead of
// piling bars on bars.
constexpr double kRowTop = 360;
constexpr double kRowHeight = 200;

enum class Lane { icon, title, detail, mark };

Lane laneOf(const std::string& name) {
    if (contains(name, "highlight"))
        return Lane::mark;
    if (contains(name, "gray") || contains(name, "grey") || contains(name, "secondary"))
        return Lane::detail;
    if (contains(name, "primary") && !contains(name, "text"))
        return Lane::icon;
    return Lane::title;
}

// Where the list rows end: above the dial pad on a screen that shows it.
double rowsEnd(bool dialPad) {
    return dialPad ? kDialPadKeys[0].y - 40 : kScreenHeight;
}

// The lane's strokes in the rows that the picture at (x, y) on the screen crosses; a lane that
// misses the picture's columns is drawn across the picture's own width.
void drawLanes(cairo_t* cairo, const std::string& name, double x, double y, double width, double height,
               bool dialPad) {
    const Lane lane = laneOf(name);
    const unsigned hash = hashOf(name);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_clip(cairo);
    // From here on in screen pixels.
    cairo_translate(cairo, -x, -y);
    // The lane's columns within the picture, or the picture's own when the lane misses them.
    bool own = false;
    const auto span = [&](double left, double right) {
        const double from = std::max(left, x + 24);
        const double to = std::min(right, x + width - 24);
        own = to - from < 16;
        return own ? std::pair{x + 24, x + width - 24} : std::pair{from, to};
    };
    const int firstRow = std::max(0, static_cast<int>(std::floor((y - kRowTop) / kRowHeight)));
    const double end = std::min(y + height, rowsEnd(dialPad));
    for (int row = firstRow; kRowTop + (row + 1) * kRowHeight <= end + kRowHeight / 2; ++row) {
        const double top = kRowTop + row * kRowHeight;
        const double share = 0.45 + ((hash >> (row % 8)) % 5) * 0.1;
        switch (lane) {
            case Lane::icon: {
                const auto [left, right] = span(44, 124);
                const double radius = std::min(40.0, (right - left) / 2);
                cairo_arc(cairo, (left + right) / 2, top + kRowHeight / 2, radius, 0, 2 * std::numbers::pi);
                break;
            }
            case Lane::title: {
                const auto [left, right] = span(160, 840);
                roundedRectangle(cairo, left, top + 58, std::max(16.0, (right - left) * share), 34, 17);
                break;
            }
            case Lane::detail: {
                const auto [left, right] = span(160, 840);
                roundedRectangle(cairo, left, top + 118, std::max(16.0, (right - left) * share * 0.7), 26, 13);
                break;
            }
            case Lane::mark: {
                // On the right of the row, or, in a column of its own, under the row's icon.
                const auto [left, right] = span(900, 1036);
                if (own)
                    roundedRectangle(cairo, left, top + 152, right - left, 20, 10);
                else
                    roundedRectangle(cairo, left, top + 86, right - left, 28, 14);
                break;
            }
        }
        cairo_fill(cairo);
    }
}

// The strokes of a recoloured picture at (x, y) on the screen, by what its name says it shows.
void drawShape(cairo_t* cairo, const std::string& name, double x, double y, double width, double height,
               bool dialPad) {
    cairo_set_source_rgba(cairo, 0.2, 0.2, 0.2, 1.0);
    if (contains(name, "line") || contains(name, "separator")) {
        // Separators between the screen's list rows.
        if (height <= 30) {
            cairo_rectangle(cairo, 0, 0, width, height);
        } else {
            for (double line = kRowTop; line < std::min(y + height, rowsEnd(dialPad)); line += kRowHeight)
                if (line >= y)
                    cairo_rectangle(cairo, 24, line - y, width - 48, 3);
        }
        cairo_fill(cairo);
        return;
    }
    if (contains(name, "background") || contains(name, "gray_1") || contains(name, "box") ||
        contains(name, "white")) {
        if (width < 300 && height < 300)
            cairo_arc(cairo, width / 2, height / 2, std::min(width, height) / 2 - 4, 0, 2 * std::numbers::pi);
        else
            roundedRectangle(cairo, 0, 0, width, height, 24);
        cairo_fill(cairo);
        return;
    }
    if (height >= kRowHeight) {
        drawLanes(cairo, name, x, y, width, height, dialPad);
        return;
    }
    // A single line of words across a short picture (a button's text, a label).
    const double barHeight = std::min(34.0, height * 0.45);
    const double share = 0.35 + (hashOf(name) % 5) * 0.1;
    roundedRectangle(cairo, 24, (height - barHeight) / 2, std::max(8.0, (width - 48) * share), barHeight,
                     barHeight / 2);
    cairo_fill(cairo);
}

void drawScreen(cairo_t* cairo) {
    cairo_set_source_rgb(cairo, 0.97, 0.975, 0.98);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.93, 0.94, 0.95);
    for (int y = 360; y < kScreenHeight - 160; y += 200)
        cairo_rectangle(cairo, 0, y, kScreenWidth, 2);
    cairo_fill(cairo);
}

// What lies over every item: the navigation handle at the bottom and the screen's title.
void drawOverlay(cairo_surface_t* surface, cairo_t* cairo, const std::string& sample, bool chinese) {
    cairo_set_source_rgba(cairo, 0.25, 0.25, 0.27, 0.85);
    roundedRectangle(cairo, kScreenWidth / 2.0 - 90, kScreenHeight - 40, 180, 10, 5);
    cairo_fill(cairo);
    const auto title = sampleTitles().find(sample);
    if (title == sampleTitles().end())
        return;
    using namespace zth::gdiplus;
    cairo_surface_flush(surface);
    Graphics graphics(surface);
    const Font font(L"sans-serif", 64, FontStyleBold, UnitPixel);
    const SolidBrush ink(Color(0xE0202124));
    graphics.DrawString(chinese ? title->second.first : title->second.second, &font, PointF{48, 120}, &ink);
}

// Time on the left, signal and battery on the right, in dark strokes over a light wallpaper or
// light ones over a dark one.
void drawStatusBar(cairo_t* cairo, bool light) {
    const double shade = light ? 0.1 : 0.95;
    cairo_set_source_rgba(cairo, shade, shade, shade, 1.0);
    for (int digit = 0; digit < 4; ++digit)
        roundedRectangle(cairo, 48 + digit * 26 + (digit > 1 ? 14 : 0), 26, 20, 36, 6);
    for (int bar = 0; bar < 4; ++bar)
        cairo_rectangle(cairo, 880 + bar * 16, 58 - bar * 10, 10, 8 + bar * 10);
    cairo_fill(cairo);
    roundedRectangle(cairo, 960, 30, 70, 32, 6);
    cairo_set_line_width(cairo, 4);
    cairo_stroke(cairo);
    cairo_rectangle(cairo, 966, 36, 44, 20);
    cairo_fill(cairo);
}

bool savePng(cairo_surface_t* surface, const std::string& path) {
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

bool drawPicture(const std::string& path, const SamplePictureFile& file, bool chinese) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, file.width, file.height);
    cairo_t* cairo = cairo_create(surface);
    switch (file.role) {
        case SamplePictureRole::screen:
            drawScreen(cairo);
            break;
        case SamplePictureRole::overlay:
            drawOverlay(surface, cairo, file.sample, chinese);
            break;
        case SamplePictureRole::statusLight:
        case SamplePictureRole::statusDark:
            drawStatusBar(cairo, file.role == SamplePictureRole::statusLight);
            break;
        default:
            drawShape(cairo, file.file.substr(0, file.file.size() - 4), file.x, file.y, file.width, file.height,
                      file.dialPad);
            break;
    }
    cairo_destroy(cairo);
    return savePng(surface, path);
}

}  // namespace

std::vector<SamplePicturePage> contactsSamplePicturePages() {
    const Page pages[] = {{"contacts", "commonSetting", contacts_samples::kSamples},
                          {"commonSetting", "contacts", goble_samples::kSamples}};
    std::vector<SamplePicturePage> result;
    for (const Page& page : pages)
        result.push_back({[page](bool chinese) { return collectPage(page, chinese); }, drawPicture});
    return result;
}

// A key picture the theme lacks: a plus in a ring.
bool writeDialKeyPlaceholder(const std::string& programFolder) {
    const std::string path = programFolder + "/" + kDialKeyPlaceholder;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDialKeyWidth, kDialKeyHeight);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.6, 0.62, 0.66);
    cairo_set_line_width(cairo, 4);
    cairo_arc(cairo, kDialKeyWidth / 2.0, kDialKeyHeight / 2.0, 52, 0, 2 * std::numbers::pi);
    cairo_stroke(cairo);
    cairo_rectangle(cairo, kDialKeyWidth / 2.0 - 22, kDialKeyHeight / 2.0 - 3, 44, 6);
    cairo_rectangle(cairo, kDialKeyWidth / 2.0 - 3, kDialKeyHeight / 2.0 - 22, 6, 44);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    return savePng(surface, path);
}
