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
    const auto add = [&](const char* module, const std::string& sample, const std::string& file, int width, int height,
                         Role role) {
        files.push_back({module, sample, file, width, height, role});
    };
    for (const SampleTable& table : page.samples) {
        const std::string sample = table.sample;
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
            if (row.picture == SamplePicture::other)
                add(page.otherModule, sample, file, row.rect.width, row.rect.height, Role::shape);
            // The label rule, the colour links and the loaded colours give an item the picture
            // of its name from the page's own folder.
            if (row.picture != SamplePicture::other || row.colour.later != SampleLater::none)
                add(page.module, sample, file, row.rect.width, row.rect.height, Role::shape);
            for (int a = 0; a < row.areaCount; ++a) {
                const SampleArea& area = row.areas[static_cast<std::size_t>(a)];
                if (area.key != nullptr)
                    add(page.module, sample, std::string(area.key) + ".png", area.rect.width, area.rect.height,
                        Role::shape);
            }
        }
    }
    return files;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The strokes of a recoloured picture, by what its name says it shows.
void drawShape(cairo_t* cairo, const std::string& name, double width, double height) {
    cairo_set_source_rgba(cairo, 0.2, 0.2, 0.2, 1.0);
    if (contains(name, "line") || contains(name, "separator")) {
        // Separators between list rows.
        if (height <= 30) {
            cairo_rectangle(cairo, 0, 0, width, height);
        } else {
            for (double y = 20; y < height; y += 180)
                cairo_rectangle(cairo, 24, y, width - 48, 3);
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
    // Text: rows of words, and a round icon before the rows of large pictures.
    const unsigned hash = hashOf(name);
    const double rowHeight = height < 200 ? height : 150 + (hash % 4) * 20;
    const double barHeight = std::min(34.0, rowHeight * 0.45);
    const bool icons = width > 600 && height > 400;
    int row = 0;
    for (double top = (rowHeight - barHeight) / 2; top + barHeight <= height; top += rowHeight, ++row) {
        double left = 24;
        if (icons) {
            cairo_arc(cairo, left + 40, top + barHeight / 2, 40, 0, 2 * std::numbers::pi);
            cairo_fill(cairo);
            left += 120;
        }
        const double share = 0.35 + ((hash >> (row % 8)) % 5) * 0.1;
        const double words = std::max(8.0, (width - left - 24) * share);
        roundedRectangle(cairo, left, top, words, barHeight, barHeight / 2);
        cairo_fill(cairo);
    }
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
            drawShape(cairo, file.file.substr(0, file.file.size() - 4), file.width, file.height);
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
