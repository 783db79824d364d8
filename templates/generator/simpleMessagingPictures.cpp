// Draws the messaging and notification-panel sample pictures: shapes on transparency, in one
// opaque colour, so that the page's recolouring shows them in the theme's colour.
#include "templates/generator/simpleMessagingPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "modules/launcher_wallpaper_systemui/simpleSystemTables.h"
#include "modules/mms/simpleMmsTables.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureEncoder.h"
#include "platform/gdiplus/pixelBuffer.h"

namespace {

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 2160;
// The plain full-screen pictures (frames, status bars, overlays) are drawn stretched over the
// whole screen: half the design size keeps them sharp enough for the previews and a quarter of
// the pixels to decode each time a preview is drawn.
constexpr double kPlainScale = 0.5;
constexpr std::uint32_t kShape = 0xFF808080;
constexpr std::uint32_t kInk = 0xFF5A5F69;
constexpr std::uint32_t kDarkPanel = 0xFF2B313B;

// Where a full-screen colour layer's shape lies on the screen: the part of the screen it stands for.
const std::map<std::string, SampleRect>& fullScreenShapes() {
    static const std::map<std::string, SampleRect> shapes = {
        {"accessory selected background color", {0, 1500, 1080, 480}},
        {"message_editor_background", {30, 1860, 1020, 130}},
    };
    return shapes;
}

struct Titles {
    const wchar_t* chinese;
    const wchar_t* english;
};

const std::map<std::string, Titles>& sampleTitles() {
    static const std::map<std::string, Titles> titles = {
        {"mms list", {L"信息", L"Messages"}},
        {"MMS", {L"李明", L"Li Ming"}},
        {"smart message", {L"服务号", L"Service account"}},
        {"mms settings", {L"信息设置", L"Message settings"}},
        {"drop down notification", {L"通知", L"Notifications"}},
        {"users", {L"用户", L"Users"}},
    };
    return titles;
}

class Canvas {
public:
    // A picture of the size times the scale, drawn on in design pixels.
    Canvas(int width, int height, double scale = 1.0)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width * scale),
                                              static_cast<int>(height * scale))),
          _cairo(cairo_create(_surface)),
          _scale(scale) {
        cairo_scale(_cairo, scale, scale);
    }
    ~Canvas() {
        cairo_destroy(_cairo);
        cairo_surface_destroy(_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cairo() { return _cairo; }
    cairo_surface_t* surface() { return _surface; }

    void colour(std::uint32_t argb) {
        cairo_set_source_rgba(_cairo, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                              (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
    }
    void roundRect(double x, double y, double width, double height, double radius) {
        radius = std::min({radius, width / 2, height / 2});
        cairo_new_sub_path(_cairo);
        cairo_arc(_cairo, x + width - radius, y + radius, radius, -1.5708, 0);
        cairo_arc(_cairo, x + width - radius, y + height - radius, radius, 0, 1.5708);
        cairo_arc(_cairo, x + radius, y + height - radius, radius, 1.5708, 3.14159);
        cairo_arc(_cairo, x + radius, y + radius, radius, 3.14159, 4.71239);
        cairo_close_path(_cairo);
        cairo_fill(_cairo);
    }
    void circle(double cx, double cy, double radius) {
        cairo_new_sub_path(_cairo);
        cairo_arc(_cairo, cx, cy, radius, 0, 6.28319);
        cairo_fill(_cairo);
    }
    void text(const std::wstring& words, float size, float x, float y, std::uint32_t argb) {
        cairo_surface_flush(_surface);
        zth::gdiplus::Graphics graphics(_surface);
        const auto scale = static_cast<float>(_scale);
        const zth::gdiplus::Font font(L"sans-serif", size * scale, zth::gdiplus::FontStyleBold,
                                      zth::gdiplus::UnitPixel);
        const zth::gdiplus::SolidBrush brush{zth::gdiplus::Color(argb)};
        graphics.DrawString(words, &font, zth::gdiplus::PointF{x * scale, y * scale}, &brush);
    }

    bool save(const std::string& path) {
        cairo_surface_flush(_surface);
        const int width = cairo_image_surface_get_width(_surface);
        const int height = cairo_image_surface_get_height(_surface);
        const int stride = cairo_image_surface_get_stride(_surface);
        const unsigned char* data = cairo_image_surface_get_data(_surface);
        zth::gdiplus::PixelBuffer buffer(width, height);
        std::uint32_t* pixels = buffer.writePixels();
        // Cairo keeps premultiplied colours; the PNG wants them straight.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                const std::uint32_t a = p >> 24;
                std::uint32_t straight = 0;
                if (a != 0) {
                    const auto part = [&](int shift) { return std::min(255u, ((p >> shift) & 0xFF) * 255 / a); };
                    straight = a << 24 | part(16) << 16 | part(8) << 8 | part(0);
                }
                pixels[static_cast<std::size_t>(y) * width + x] = straight;
            }
        std::string bytes;
        if (zth::gdiplus::encodePicture(buffer, zth::gdiplus::kImageEncoders[4].classId, zth::gdiplus::kDefaultQuality,
                                        bytes) != zth::gdiplus::Ok)
            bytes.clear();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (bytes.empty() || !out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        return true;
    }

private:
    cairo_surface_t* _surface;
    cairo_t* _cairo;
    double _scale;
};

bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// The list rows of the screens, centred on the frame's round pictures: the tall text and grey
// layers stroke the rows they cross at these heights, so that layers drawn over one another read
// as one list (a title line, a detail line under it, the time on the right, an unread dot).
constexpr double kFirstRowCentre = 330;
constexpr double kRowStep = 200;

// The centres of the rows that lie in the screen's span from top to bottom.
std::vector<double> rowCentres(double top, double bottom) {
    std::vector<double> centres;
    for (double centre = kFirstRowCentre; centre + 40 <= bottom; centre += kRowStep)
        if (centre - 40 >= top)
            centres.push_back(centre);
    return centres;
}

// A colour layer's shape inside the area (in the picture's pixels; the picture lies at `origin`
// on the screen): text lines, dots, lines, pills or a panel, by its name.
void drawShape(Canvas& canvas, const std::string& name, const SampleRect& area, const SampleRect& origin) {
    canvas.colour(kShape);
    const double x = area.x;
    const double y = area.y;
    const double w = area.width;
    const double h = area.height;
    // The rows the area crosses, in the picture's pixels.
    std::vector<double> rows = rowCentres(origin.y + y, origin.y + y + h);
    for (double& centre : rows)
        centre -= origin.y;
    // The text column of a row within the area, or the area's own width when it lies beside it.
    const auto column = [&](double left, double right) {
        const double from = std::max(left - origin.x, x + 24);
        const double to = std::min(right - origin.x, x + w - 24);
        return to - from >= 16 ? std::pair{from, to} : std::pair{x + 24, x + w - 24};
    };
    if (contains(name, "text") && h > 120) {
        // A title line per row, or, for secondary text, the shorter line under it.
        const bool secondary = contains(name, "secondary");
        const auto [left, right] = column(180, 860);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double share = 0.55 + static_cast<double>(i % 3) * 0.15;
            if (secondary)
                canvas.roundRect(left, rows[i] + 14, (right - left) * share * 0.6, 24, 12);
            else
                canvas.roundRect(left, rows[i] - 42, (right - left) * share, 32, 16);
        }
    } else if (contains(name, "text")) {
        canvas.roundRect(x + w * 0.05, y + h * 0.3, w * 0.9, h * 0.4, h * 0.2);
    } else if (contains(name, "divider") || contains(name, "separator")) {
        canvas.roundRect(x + 8, y + h / 2 - 3, w - 16, 6, 3);
    } else if (contains(name, "gray_1")) {
        // The search field at the top of the list.
        canvas.roundRect(x + 4, y + 4, w - 8, std::min(h - 8, 96.0), 48);
    } else if (contains(name, "gray") && h > 120 && !rows.empty()) {
        // The time at the right end of each row.
        const auto [left, right] = column(900, 1056);
        for (const double centre : rows)
            canvas.roundRect(left, centre - 40, right - left, 24, 12);
    } else if ((contains(name, "highlight") || contains(name, "accent") || contains(name, "primary")) && h > 120 &&
               !rows.empty()) {
        // An unread dot on each row's round picture, and the mark under the selected tab.
        const auto [left, right] = column(140, 172);
        for (const double centre : rows)
            canvas.circle((left + right) / 2, centre - 40, 14);
        canvas.roundRect(x + 24, y + h - 18, std::min(220.0, w * 0.3), 10, 5);
    } else if (contains(name, "highlight") || contains(name, "accent") || contains(name, "primary")) {
        // A switch that is on, on the right.
        const double pillWidth = std::min(150.0, w * 0.3);
        const double pillHeight = std::min(pillWidth * 0.45, h * 0.6);
        canvas.roundRect(x + w - pillWidth - 24, y + h / 2 - pillHeight / 2, pillWidth, pillHeight, pillHeight / 2);
    } else if (contains(name, "icon") || contains(name, "switch")) {
        const int count = std::max(1, static_cast<int>(h / std::max(w, 1.0) + 0.5));
        const double step = h / count;
        for (int i = 0; i < count; ++i)
            canvas.roundRect(x + w * 0.1, y + step * i + step * 0.15, w * 0.8, step * 0.7, w * 0.4);
    } else {
        canvas.roundRect(x + 4, y + 4, w - 8, h - 8, std::min(w, h) / 6);
    }
}

bool writeColourLayer(const std::string& path, const std::string& name, const SampleRect& place) {
    Canvas canvas(place.width, place.height);
    const auto full = fullScreenShapes().find(name);
    if (full != fullScreenShapes().end())
        drawShape(canvas, name, full->second, SampleRect{0, 0, kCanvasWidth, kCanvasHeight});
    else
        drawShape(canvas, name, SampleRect{0, 0, place.width, place.height}, place);
    return canvas.save(path);
}

// The frame: the screen's title and its fixed grey parts; opaque when it is drawn first.
bool writeFrame(const std::string& path, const std::string& sample, bool underlay, bool chinese) {
    Canvas canvas(kCanvasWidth, kCanvasHeight, kPlainScale);
    if (underlay) {
        canvas.colour(kDarkPanel);
        cairo_paint(canvas.cairo());
    } else {
        canvas.colour(0xFFB8BCC4);
        for (int row = 0; row < 6; ++row)
            canvas.circle(100, 330 + row * 200, 54);
    }
    const auto titles = sampleTitles().find(sample);
    if (titles != sampleTitles().end()) {
        const float top = underlay ? 1900.0f : 110.0f;
        canvas.text(chinese ? titles->second.chinese : titles->second.english, 64, 60, top,
                    underlay ? 0xFFFFFFFF : kInk);
    }
    return canvas.save(path);
}

// The status bar: the time on the left, signal and battery on the right; dark over light
// wallpapers ("_ss"), light over dark ones ("_qs").
bool writeStatusBar(const std::string& path, bool dark) {
    Canvas canvas(kCanvasWidth, kCanvasHeight, kPlainScale);
    const std::uint32_t ink = dark ? 0xFF000000 : 0xFFFFFFFF;
    canvas.text(L"12:30", 40, 40, 14, ink);
    canvas.colour(ink);
    for (int bar = 0; bar < 4; ++bar)
        canvas.roundRect(880 + bar * 18, 52 - bar * 9, 12, 14 + bar * 9, 2);
    canvas.roundRect(970, 26, 70, 34, 6);
    return canvas.save(path);
}

// The plain overlays of the panel: the quick-settings tiles with the brightness bar, and the users.
bool writeOverlay(const std::string& path, const std::string& name, bool chinese) {
    Canvas canvas(kCanvasWidth, kCanvasHeight, kPlainScale);
    canvas.colour(0xFFC8CCD2);
    if (name == "signal.png") {
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                canvas.circle(170 + column * 250, 420 + row * 260, 44);
        canvas.roundRect(80, 1005, 920, 26, 13);
    } else {
        canvas.colour(0xFFFFFFFF);
        for (int user = 0; user < 3; ++user)
            canvas.circle(180 + user * 240, 330, 70);
        canvas.text(chinese ? L"机主" : L"Owner", 40, 120, 420, 0xFFFFFFFF);
    }
    return canvas.save(path);
}

std::vector<SamplePictureFile> collectPage(const SimplePageTables& tables) {
    using Role = SamplePictureRole;
    std::vector<SamplePictureFile> files;
    for (const SampleScreen& screen : tables.screens) {
        const auto add = [&](const std::string& file, int width, int height, Role role, int x = 0, int y = 0) {
            files.push_back({tables.moduleKey, screen.key, file, width, height, role, x, y});
        };
        bool statusBar = false;
        for (const SampleLayer& layer : screen.layers) {
            switch (layer.type) {
                case SampleLayerType::Colour:
                case SampleLayerType::TextColour:
                case SampleLayerType::PlainUntilColour:
                    add(layer.name + ".png", layer.rect.width, layer.rect.height, Role::shape, layer.rect.x,
                        layer.rect.y);
                    break;
                case SampleLayerType::SamplePicture:
                    add(layer.name, kCanvasWidth, kCanvasHeight, Role::plain);
                    break;
                case SampleLayerType::Frame:
                    // Drawn first, the frame is the screen under the layers.
                    add(screen.key + "_bg1.png", kCanvasWidth, kCanvasHeight,
                        &layer == &screen.layers.front() ? Role::screen : Role::overlay);
                    break;
                case SampleLayerType::StatusBar:
                    statusBar = true;
                    break;
                case SampleLayerType::ThemePicture:
                case SampleLayerType::Solid:
                    break;
            }
        }
        if (statusBar) {
            add("vexo_color_gray_10_ss.png", kCanvasWidth, kCanvasHeight, Role::statusLight);
            add("vexo_color_gray_10_qs.png", kCanvasWidth, kCanvasHeight, Role::statusDark);
        }
    }
    return files;
}

bool drawPicture(const std::string& path, const SamplePictureFile& file, bool chinese) {
    switch (file.role) {
        case SamplePictureRole::screen:
        case SamplePictureRole::overlay:
            return writeFrame(path, file.sample, file.role == SamplePictureRole::screen, chinese);
        case SamplePictureRole::statusLight:
        case SamplePictureRole::statusDark:
            return writeStatusBar(path, file.role == SamplePictureRole::statusLight);
        case SamplePictureRole::plain:
            return writeOverlay(path, file.file, chinese);
        default:
            return writeColourLayer(path, file.file.substr(0, file.file.size() - 4),
                                    SampleRect{file.x, file.y, file.width, file.height});
    }
}

}  // namespace

std::vector<SamplePicturePage> messagingSamplePicturePages() {
    std::vector<SamplePicturePage> pages;
    for (const SimplePageTables* tables : {&SimpleMmsTables(), &SimpleSystemTables()})
        pages.push_back({[tables](bool) { return collectPage(*tables); }, drawPicture});
    return pages;
}
