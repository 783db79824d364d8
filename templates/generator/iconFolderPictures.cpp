// Frames, dynamic icons and widget parts, each a small drawing of its own; the weather pictures
// share one drawing over a table of sky and glyph.
#include "templates/generator/iconFolderPictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "templates/generator/appIcons.h"
#include "templates/generator/drawingHelpers.h"

namespace {

// The launcher's mask shows an app's picture where the mask is neither clear nor white.
constexpr std::uint32_t kMaskInk = 0xFF000000;

// Both colours are 0xAARRGGBB. The glyphs are pointers to string literals, which live as long as
// the program, so an entry owns nothing and can be copied freely.
struct Weather {
    std::uint32_t skyTop;
    std::uint32_t skyBottom;
    const char* glyph;
    // A second glyph behind the first (the sun or moon behind a cloud); null for none.
    const char* behind;
};

// The table is built on the first call and shared by later ones. Its keys are whole file names,
// extension and case included, and drawIconFolderPicture looks here only after its own table has
// no entry.
const std::map<std::string, Weather>& weathers() {
    static const std::map<std::string, Weather> table = {
        {"sunny.png", {0xFF3FA9F5, 0xFF8FD3FF, "☀", nullptr}},
        {"hot.png", {0xFFF57C1F, 0xFFFFC15E, "☀", nullptr}},
        {"cold.png", {0xFF5C8DD6, 0xFFB9D7F5, "❄", nullptr}},
        {"snow.png", {0xFF8FA3BF, 0xFFE3EBF5, "❄", nullptr}},
        {"cloudy.png", {0xFF6D8299, 0xFFA9BACB, "☁", nullptr}},
        {"mostlycloudy.png", {0xFF4E95D9, 0xFF9CC7EE, "☁", "☀"}},
        {"most-cloudy-night.png", {0xFF1D2B4F, 0xFF40527F, "☁", "☾"}},
        {"rain.png", {0xFF4A6278, 0xFF7F96AA, "☂", nullptr}},
        {"showers.png", {0xFF3F6A8A, 0xFF86A9C2, "☔", nullptr}},
        {"thundershowers.png", {0xFF3A3F5C, 0xFF6B6F8F, "⚡", nullptr}},
        {"fog.png", {0xFF8E9AA6, 0xFFC9D0D6, "≡", nullptr}},
        {"haze.png", {0xFFA69A7C, 0xFFD8CDB0, "≈", nullptr}},
        {"duststorm.png", {0xFF9C7A4F, 0xFFD1AE7A, "≋", nullptr}},
        {"windy.png", {0xFF5FA8A0, 0xFFA9DAD3, "≈", nullptr}},
        {"unknown.png", {0xFF7B7F8A, 0xFFB3B6BE, "?", nullptr}},
    };
    return table;
}

// Every size is a fraction of the side, so one drawing serves every resolution. With a side of 100
// the tile starts at 7, is 86 wide and has a corner radius of 24.
void drawWeather(cairo_t* cairo, const Weather& weather, double side) {
    const double inset = side * 0.07;
    roundedRectangle(cairo, inset, inset, side - 2 * inset, side - 2 * inset, side * 0.24);
    // The gradient runs from the tile's top edge to its bottom edge, not over the whole side, so
    // both sky colours appear at full strength.
    setLinearGradient(cairo, 0, inset, 0, side - inset, {{0, weather.skyTop}, {1, weather.skyBottom}});
    cairo_fill(cairo);
    // The second glyph has to come first, because the main glyph is painted over it. Its centre
    // lies up and to the right of the middle (62, 36 for a side of 100), so it shows past the
    // cloud's edge.
    if (weather.behind != nullptr)
        drawCentredText(cairo, weather.behind, {side * 0.34, 0xFFFFE082, true}, side * 0.62, side * 0.36);
    drawIconGlyph(cairo, weather.glyph, inset, inset, side - 2 * inset);
}

// A leaf of a calendar: the launcher writes the day and date over the white page.
void drawCalendarPage(cairo_t* cairo, double side) {
    const double inset = side * 0.07;
    const double body = side - 2 * inset;
    // The shadow is the page's own shape moved down by 2% of the side. The opaque page then covers
    // all of it but a sliver along the bottom.
    roundedRectangle(cairo, inset, inset + side * 0.02, body, body, side * 0.22);
    setColour(cairo, 0x30000000);
    cairo_fill(cairo);
    roundedRectangle(cairo, inset, inset, body, body, side * 0.22);
    setColour(cairo, 0xFFFDFDFD);
    // The path is preserved because the clip below is made from it; a plain cairo_fill would clear
    // it and leave an empty clip that hides the red band.
    cairo_fill_preserve(cairo);
    cairo_save(cairo);
    cairo_clip(cairo);
    // The band is a plain rectangle over the top 30% of the page. The clip gives it the page's
    // rounded upper corners, and the restore afterwards lifts the clip again.
    cairo_rectangle(cairo, inset, inset, body, body * 0.3);
    setLinearGradient(cairo, 0, inset, 0, inset + body * 0.3, {{0, 0xFFF0504A}, {1, 0xFFD93A35}});
    cairo_fill(cairo);
    cairo_restore(cairo);
}

// A clock face with its hour marks; the launcher draws the hands.
void drawClockFace(cairo_t* cairo, double side) {
    const double centre = side / 2;
    const double radius = side * 0.43;
    circle(cairo, centre, centre + side * 0.015, radius);
    setColour(cairo, 0x30000000);
    cairo_fill(cairo);
    circle(cairo, centre, centre, radius);
    // The gradient's centre sits above the middle of the face, at 40 instead of 50 for a side of
    // 100, so the light seems to fall from above.
    setRadialGradient(cairo, centre, centre * 0.8, radius * 1.2, {{0, 0xFF3A4356}, {1, 0xFF1B2130}});
    cairo_fill(cairo);
    setColour(cairo, 0xFFE9EDF5);
    for (int hour = 0; hour < 12; ++hour) {
        // Angles count clockwise from twelve o'clock: sine gives x, and minus cosine gives y
        // because y grows downwards. Hour 3 is a quarter turn, which lands straight to the right
        // of the centre.
        const double angle = hour * std::numbers::pi / 6;
        // Hours 0, 3, 6 and 9 get marks that start further in and are twice as thick. With a side
        // of 100 the radius is 43: long marks run from about 31 to 38.7, short ones from 34.4 to
        // 38.7.
        const double inner = radius * (hour % 3 == 0 ? 0.72 : 0.8);
        cairo_set_line_width(cairo, side * (hour % 3 == 0 ? 0.03 : 0.015));
        cairo_move_to(cairo, centre + std::sin(angle) * inner, centre - std::cos(angle) * inner);
        cairo_line_to(cairo, centre + std::sin(angle) * radius * 0.9, centre - std::cos(angle) * radius * 0.9);
        // Each mark is stroked on its own, since cairo applies the line width current at the
        // stroke to the whole path.
        cairo_stroke(cairo);
    }
}

// The outline every other app's icon is cut to.
void drawMask(cairo_t* cairo, double side) {
    // The outline covers 7 to 93 of a side of 100. drawBorder centres its rim close to this edge,
    // so the two insets should change together.
    squircle(cairo, side * 0.07, side * 0.07, side * 0.86, side * 0.86);
    setColour(cairo, kMaskInk);
    cairo_fill(cairo);
}

// The frame over another app's icon: clear inside, a light rim and a gloss at the top.
void drawBorder(cairo_t* cairo, double side) {
    // With a side of 100 the rim is 2.5 wide about an outline at 7.5, so it reaches from 6.25 to
    // 8.75 and straddles the mask's edge at 7.
    squircle(cairo, side * 0.075, side * 0.075, side * 0.85, side * 0.85);
    cairo_set_line_width(cairo, side * 0.025);
    setLinearGradient(cairo, 0, 0, 0, side, {{0, 0xB0FFFFFF}, {0.5, 0x40FFFFFF}, {1, 0x60000000}});
    cairo_stroke(cairo);
    cairo_save(cairo);
    // The stroke above used up the path, so the outline is added again, this time to keep the
    // gloss inside the icon.
    squircle(cairo, side * 0.075, side * 0.075, side * 0.85, side * 0.85);
    cairo_clip(cairo);
    // An ellipse over the top: a circle in a space squeezed to half its height.
    cairo_save(cairo);
    // With a side of 100 the circle's centre at y 20 lands at 10 and its radius of 50 becomes 25
    // in height, so the ellipse ends at y 35, just where the gloss gradient fades out.
    cairo_scale(cairo, 1, 0.5);
    circle(cairo, side / 2, side * 0.2, side * 0.5);
    // cairo keeps the path across a restore, with its points already transformed. Undoing the
    // scale here leaves the ellipse as it is and lets the gradient below use unsqueezed
    // coordinates.
    cairo_restore(cairo);
    setLinearGradient(cairo, 0, 0, 0, side * 0.35, {{0, 0x38FFFFFF}, {1, 0x00FFFFFF}});
    cairo_fill(cairo);
    cairo_restore(cairo);
}

// The badge of a shortcut at the icon's lower left, its arrow, and the badge's outline.
void drawShortcutBadge(cairo_t* cairo, double side, bool arrow, bool disc, std::uint32_t discColour) {
    // The badge, the arrow and the badge's outline are three pictures drawn from this same centre
    // and radius, so they line up when laid over each other. For a side of 100 the disc spans 5 to
    // 39 across and 61 to 95 down.
    const double radius = side * 0.17;
    const double cx = side * 0.22;
    const double cy = side * 0.78;
    // The disc goes first, or it would hide the arrow.
    if (disc) {
        circle(cairo, cx, cy, radius);
        setColour(cairo, discColour);
        cairo_fill(cairo);
    }
    if (arrow) {
        setColour(cairo, 0xFF2F7CF6);
        cairo_set_line_width(cairo, side * 0.035);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        // The shaft rises from lower left to upper right; the second subpath is the head, two arms
        // that meet at the shaft's tip. One stroke draws both.
        cairo_move_to(cairo, cx - radius * 0.45, cy + radius * 0.45);
        cairo_line_to(cairo, cx + radius * 0.45, cy - radius * 0.45);
        cairo_move_to(cairo, cx - radius * 0.1, cy - radius * 0.45);
        cairo_line_to(cairo, cx + radius * 0.45, cy - radius * 0.45);
        cairo_line_to(cairo, cx + radius * 0.45, cy + radius * 0.1);
        cairo_stroke(cairo);
    }
}

// The width is a fraction of the side. Despite their names, the two colours do not run from the
// ring's inner edge to its outer one: the gradient goes diagonally, from `inner` at the top left
// to `outer` at the bottom right.
void drawRing(cairo_t* cairo, double side, double width, std::uint32_t inner, std::uint32_t outer) {
    circle(cairo, side / 2, side / 2, side * 0.42);
    cairo_set_line_width(cairo, side * width);
    setLinearGradient(cairo, 0, 0, side, side, {{0, inner}, {1, outer}});
    cairo_stroke(cairo);
}

// A ring with a soft glow around it, in the colour of the widget's state.
void drawGlowLine(cairo_t* cairo, double side, std::uint32_t colour) {
    // Offsets count in halves of the side, so the peak at 0.84 is 0.42 of the side, which is
    // drawRing's radius. The glow is half opaque there and fades to nothing at 0.72 and 1.0. The
    // alpha of `colour` is replaced and does not matter here.
    setRadialGradient(cairo, side / 2, side / 2, side / 2,
                      {{0.72, colour & 0x00FFFFFF}, {0.84, (colour & 0x00FFFFFF) | 0x80000000},
                       {1.0, colour & 0x00FFFFFF}});
    // Painting needs no path and covers the whole clip; the transparent stops are what leave the
    // middle and the corners untouched. The ring follows so that it lies on top of its glow.
    cairo_paint(cairo);
    drawRing(cairo, side, 0.04, colour, mixColours(colour, 0xFFFFFFFF, 0.4));
}

void drawWidgetBackground(cairo_t* cairo, double side) {
    // The panel is about three quarters opaque (alpha 0xC0), so what lies behind the widget shows
    // through.
    roundedRectangle(cairo, side * 0.04, side * 0.04, side * 0.92, side * 0.92, side * 0.2);
    setLinearGradient(cairo, 0, 0, 0, side, {{0, 0xC0303849}, {1, 0xC0181C26}});
    cairo_fill(cairo);
}

}  // namespace

// The name must match a table key exactly. Nothing is cleared first: the picture is painted over
// whatever the surface already holds. A new picture needs only a new entry in one of the two
// tables.
bool drawIconFolderPicture(cairo_t* cairo, const std::string& name, double side) {
    using Drawer = std::function<void(cairo_t*, double)>;
    // std::function lets plain drawing functions sit beside lambdas that fix the extra arguments
    // of a shared one. The table is built once, on the first call.
    static const std::map<std::string, Drawer> drawers = {
        {"icon_mask.png", drawMask},
        {"icon_border.png", drawBorder},
        {"icon_shortcut.png",
         [](cairo_t* c, double s) { drawShortcutBadge(c, s, true, true, 0xFFFFFFFF); }},
        {"icon_shortcut_arrow.png", [](cairo_t* c, double s) { drawShortcutBadge(c, s, true, false, 0); }},
        {"icon_shortcut_mask.png", [](cairo_t* c, double s) { drawShortcutBadge(c, s, false, true, kMaskInk); }},
        {"portal_ring_inner_holo.png", [](cairo_t* c, double s) { drawRing(c, s, 0.05, 0xE0FFFFFF, 0x80B0D0FF); }},
        {"calendar_background.png", drawCalendarPage},
        {"deskclock_bg.png", drawClockFace},
        {"ic_widget_bg.png", drawWidgetBackground},
        {"ic_widget_circle.png", [](cairo_t* c, double s) { drawRing(c, s, 0.03, 0xFFFFFFFF, 0xFFB8C4D6); }},
        {"ic_widget_glowline_danger.png", [](cairo_t* c, double s) { drawGlowLine(c, s, 0xFFF0504A); }},
        {"ic_widget_glowline_risk.png", [](cairo_t* c, double s) { drawGlowLine(c, s, 0xFFF5A623); }},
        {"ic_widget_glowline_safe.png", [](cairo_t* c, double s) { drawGlowLine(c, s, 0xFF3CC27A); }},
        {"ic_widget_preview.png",
         [](cairo_t* c, double s) {
             // The finished widget in small: panel, glowing ring in the same green as the "safe"
             // glow line, then the figure, each painted over the one before.
             drawWidgetBackground(c, s);
             drawGlowLine(c, s, 0xFF3CC27A);
             drawCentredText(c, "98%", {s * 0.18, 0xFFFFFFFF, true}, s / 2, s / 2);
         }},
    };
    if (const auto found = drawers.find(name); found != drawers.end()) {
        found->second(cairo, side);
        return true;
    }
    if (const auto found = weathers().find(name); found != weathers().end()) {
        drawWeather(cairo, found->second, side);
        return true;
    }
    return false;
}
