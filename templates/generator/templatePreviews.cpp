// Preview screens in the design pixels of a 1080-wide phone, scaled to the picture's width: each
// screen a function, found by the module word of the picture's name.
#include "templates/generator/templatePreviews.h"

#include <algorithm>
#include <functional>
#include <map>

#include "templates/generator/appIcons.h"
#include "templates/generator/clockPictures.h"
#include "templates/generator/drawingHelpers.h"
#include "templates/generator/iconFolderPictures.h"
#include "templates/generator/modulePictures.h"

namespace {

// The full screens use coordinates in which the picture is 1080 wide whatever its real size. Their
// height varies with the picture's proportions, so parts that belong at the bottom are placed back
// from the height.
constexpr double kDesignWidth = 1080;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF23262E;
constexpr std::uint32_t kMuted = 0xFF7D8491;
constexpr std::uint32_t kAccent = 0xFF2F7CF6;
constexpr std::uint32_t kLightScreen = 0xFFF6F7F9;
// The cover's centring counts on four digits and a colon here.
constexpr const char* kTime = "10:08";
constexpr const char* kDate = "Monday, June 3";

// The icons in home-screen order: the known apps first, then the others in the template's order.
std::vector<std::string> homeIcons(const PreviewScene& scene) {
    std::vector<std::string> icons;
    // An app the template has no icon for is skipped, so the later ones move up. The screens pick
    // by position in this list: 0 to 3 for the dock, 4 to 23 for the home page, 24 to 31 for the
    // widget page.
    for (const HomeApp& app : homeApps())
        if (std::find(scene.icons.begin(), scene.icons.end(), app.icon) != scene.icons.end())
            icons.push_back(app.icon);
    // Searching the result rather than the known apps also drops a name the template lists twice.
    for (const std::string& icon : scene.icons)
        if (std::find(icons.begin(), icons.end(), icon) == icons.end())
            icons.push_back(icon);
    return icons;
}

// Wraps round, so a short list still fills a screen: with 10 icons, index 24 gives icon 4. The
// result refers into the list, which must outlive it; the fallback is static for the same reason.
const std::string& iconAt(const std::vector<std::string>& icons, std::size_t index) {
    static const std::string none = "app.png";
    return icons.empty() ? none : icons[index % icons.size()];
}

// The wallpaper filling the screen's height (and its width, where it is narrower), showing the
// given share of the part beyond the screen's width: 0 its left edge, 1 its right.
void paintWallpaper(cairo_t* cairo, const std::shared_ptr<zth::gdiplus::PixelBuffer>& wallpaper, double width,
                    double height, double share) {
    if (!wallpaper)
        return;
    // The larger ratio covers the screen both ways. A 2160 x 1920 wallpaper on a 1080 x 1920
    // screen gets max(0.5, 1) = 1, which leaves 1080 of its width to spare, and a share of 0.5
    // moves it 540 to the left.
    const double scale = std::max(width / wallpaper->width(), height / wallpaper->height());
    cairo_save(cairo);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_clip(cairo);
    // Moving before scaling keeps the offset in screen units. Where the width ratio decided the
    // scale nothing is spare sideways, so the share has no effect and the extra height is cut off
    // at the bottom.
    cairo_translate(cairo, -(wallpaper->width() * scale - width) * share, 0);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, wallpaper->surfaceForReading(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is chosen.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
    // Lifts the clip and the scaling, which would otherwise distort what the caller draws next.
    cairo_restore(cairo);
}

// Time, signal and battery, light over a dark screen or dark over a light one.
void drawStatusBar(cairo_t* cairo, bool lightInk) {
    const std::uint32_t ink = lightInk ? kWhite : kInk;
    drawTextFrom(cairo, kTime, {34, ink, true}, 52, 44);
    setColour(cairo, ink);
    // Each bar starts 8 higher and is 8 taller than the one before, so they share a bottom edge at
    // 64: the first spans 54 to 64, the last 30 to 64.
    for (int bar = 0; bar < 4; ++bar)
        roundedRectangle(cairo, 860 + bar * 16, 54 - bar * 8, 10, 10 + bar * 8, 2);
    cairo_fill(cairo);
    roundedRectangle(cairo, 950, 30, 64, 30, 7);
    cairo_set_line_width(cairo, 3);
    cairo_stroke(cairo);
    // The charge, inset by 6 from the outline; its width of 40 out of a possible 52 shows a
    // battery about three quarters full.
    roundedRectangle(cairo, 956, 36, 40, 18, 3);
    cairo_fill(cairo);
    cairo_rectangle(cairo, 1016, 39, 5, 12);
    cairo_fill(cairo);
}

// One app icon with its label under it.
void drawLabelledIcon(cairo_t* cairo, const std::string& icon, double centreX, double top, double side) {
    drawAppIcon(cairo, icon, centreX - side / 2, top, side);
    const std::string label = appLabel(icon);
    // A half-transparent black copy, 2 to the right and below, goes down first as a shadow, so the
    // white label stays readable on a pale wallpaper.
    drawCentredText(cairo, label, {side * 0.2, 0x80000000}, centreX + 2, top + side * 1.22 + 2);
    drawCentredText(cairo, label, {side * 0.2, kWhite}, centreX, top + side * 1.22);
}

// Rows of four labelled icons from `first` on.
void drawIconRows(cairo_t* cairo, const std::vector<std::string>& icons, std::size_t first, int rows, double top) {
    constexpr double kSide = 168;
    constexpr double kRowHeight = 270;
    // Four columns of 270 fill the 1080 width, with centres at 135, 405, 675 and 945. Icons run
    // row by row: from first = 4, row 2 and column 1 show icon 4 + 8 + 1 = 13.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 4; ++column)
            drawLabelledIcon(cairo, iconAt(icons, first + row * 4 + column), 135 + column * 270, top + row * kRowHeight,
                             kSide);
}

// The dock's four icons on a frosted panel, the page dots above it.
void drawDock(cairo_t* cairo, const std::vector<std::string>& icons, double height) {
    for (int dot = 0; dot < 3; ++dot) {
        circle(cairo, 510 + dot * 30, height - 330, 8);
        setColour(cairo, dot == 0 ? kWhite : 0x80FFFFFF);
        cairo_fill(cairo);
    }
    roundedRectangle(cairo, 36, height - 290, 1008, 230, 60);
    setColour(cairo, 0x40FFFFFF);
    cairo_fill(cairo);
    // The columns match those of the icon rows, 84 being half an icon. The top centres a 168 icon
    // in the 230-high panel: 31 below the panel's top at height - 290.
    for (int column = 0; column < 4; ++column)
        drawAppIcon(cairo, iconAt(icons, column), 135 + column * 270 - 84, height - 259, 168);
}

void drawHomeScreen(cairo_t* cairo, const PreviewScene& scene, double height) {
    paintWallpaper(cairo, scene.homeWallpaper, kDesignWidth, height, 0);
    drawStatusBar(cairo, true);
    const std::vector<std::string> icons = homeIcons(scene);
    // Starts at 4 because the dock shows the first four. The fifth row begins at 1250 and its
    // labels are centred near 1455, so a screen much shorter than 1820 would run them into the
    // page dots.
    drawIconRows(cairo, icons, 4, 5, 170);
    drawDock(cairo, icons, height);
}

// The second page of the home screen, with a clock and weather widget over two rows of icons.
void drawWidgetScreen(cairo_t* cairo, const PreviewScene& scene, double height) {
    // Shows the wallpaper's right edge where the first page shows its left, as if the background
    // had scrolled with the page.
    paintWallpaper(cairo, scene.homeWallpaper, kDesignWidth, height, 1);
    drawStatusBar(cairo, true);
    roundedRectangle(cairo, 48, 150, 984, 420, 56);
    setColour(cairo, 0x38FFFFFF);
    cairo_fill(cairo);
    drawClockTime(cairo, kTime, 100, 190, 240);
    drawTextFrom(cairo, kDate, {44, kWhite}, 110, 480);
    // The picture is drawn from the origin, so the origin is moved for it and then put back. The
    // temperature's centre, 870, is the middle of this 220-wide picture: 760 + 110.
    cairo_save(cairo);
    cairo_translate(cairo, 760, 220);
    drawIconFolderPicture(cairo, "mostlycloudy.png", 220);
    cairo_restore(cairo);
    drawCentredText(cairo, "24°", {60, kWhite, true}, 870, 500);
    const std::vector<std::string> icons = homeIcons(scene);
    // Goes on where the five rows of the first page stop, at 4 + 20 = 24.
    drawIconRows(cairo, icons, 24, 2, 700);
    drawDock(cairo, icons, height);
}

// The lock screen as a new theme's amazing layout shows it: the clock's pictures where the layout
// puts them, the date under them.
void drawLockScreen(cairo_t* cairo, const PreviewScene& scene, double height) {
    paintWallpaper(cairo, scene.lockWallpaper, kDesignWidth, height, 0.5);
    drawStatusBar(cairo, true);
    drawClockTime(cairo, kTime, 10, 208, 200);
    // Sits just right of the clock, which starts at 10 and, by the widths in templatePictureSize,
    // takes 4 * 100 + 30 = 430.
    drawTextFrom(cairo, "AM", {60, kClockInk}, 456, 262);
    drawTextFrom(cairo, kDate, {46, kClockInk}, 48, 440);
    drawCentredText(cairo, "︿", {48, 0xC0FFFFFF}, kDesignWidth / 2, height - 250);
    drawCentredText(cairo, "Swipe up to unlock", {36, 0xC0FFFFFF}, kDesignWidth / 2, height - 190);
}

// The cover: a large clock over the lock wallpaper, and a row of icons at the bottom.
void drawCover(cairo_t* cairo, const PreviewScene& scene, double height) {
    paintWallpaper(cairo, scene.lockWallpaper, kDesignWidth, height, 0.5);
    drawStatusBar(cairo, true);
    constexpr double kClockHeight = 320;
    // Four digits of half the height and a colon of 3/20 of it make 4 * 0.5 + 0.15 = 2.15 heights.
    // At 320 that is 688, so the clock starts at 196. The factor must follow any change to the
    // glyph widths.
    const double width = kClockHeight * 2.15;
    drawClockTime(cairo, kTime, (kDesignWidth - width) / 2, 330, kClockHeight);
    drawCentredText(cairo, kDate, {52, kClockInk}, kDesignWidth / 2, 720);
    const std::vector<std::string> icons = homeIcons(scene);
    // Takes icons 8 to 11, the same ones as the second row of the home page.
    for (int column = 0; column < 4; ++column)
        drawLabelledIcon(cairo, iconAt(icons, column + 8), 135 + column * 270, height - 420, 168);
}

// The dialler: recent calls and the dial pad drawn from the contacts module's key pictures.
void drawContactsScreen(cairo_t* cairo, double height) {
    cairo_rectangle(cairo, 0, 0, kDesignWidth, height);
    setColour(cairo, kLightScreen);
    cairo_fill(cairo);
    drawStatusBar(cairo, false);
    drawTextFrom(cairo, "Phone", {80, kInk, true}, 60, 200);
    const char* callers[][2] = {{"Anna Berg", "Mobile · 10:02"}, {"Chen Lei", "Work · Yesterday"},
                                {"Dara Moss", "Missed · Sunday"}};
    for (int row = 0; row < 3; ++row) {
        const double y = 330 + row * 170;
        circle(cairo, 130, y, 60);
        setColour(cairo, colourOfHue(200 + row * 60, 0.45, 0.9));
        cairo_fill(cairo);
        // Takes the first byte as the initial, so a caller's name must begin with an ASCII letter.
        drawCentredText(cairo, std::string(1, callers[row][0][0]), {56, kWhite, true}, 130, y);
        // Red marks the missed call by its row number, so it must move along with that entry of
        // the table.
        drawTextFrom(cairo, callers[row][0], {46, row == 2 ? 0xFFE5483F : kInk}, 230, y - 28);
        drawTextFrom(cairo, callers[row][1], {34, kMuted}, 230, y + 34);
    }
    // The first key's size serves for the whole grid, so the pad is even only while the key
    // pictures share one size.
    const PictureSize key = modulePictureSize("dial_num_1_blk.png");
    const double keyWidth = key.width * 1.6;
    const double keyHeight = key.height * 1.6;
    // Worked out from the bottom up: four rows of keys end 330 above the edge, which leaves 60
    // clear over the call button, whose top is at height - 270.
    const double padTop = height - 4 * keyHeight - 330;
    // Begins 40 above the keys and runs 40 past the screen's bottom, which pushes most of the
    // lower rounding out of sight.
    roundedRectangle(cairo, 0, padTop - 40, kDesignWidth, height - padTop + 80, 60);
    setColour(cairo, kWhite);
    cairo_fill(cairo);
    // Listed row by row as on the pad. The fifth is the pressed picture, so the preview shows both
    // looks of a key.
    const char* keys[] = {"dial_num_1_blk.png", "dial_num_2_blk.png", "dial_num_3_blk.png", "dial_num_4_blk.png",
                          "dial_num_5_blk_press.png", "dial_num_6_blk.png", "dial_num_7_blk.png", "dial_num_8_blk.png",
                          "dial_num_9_blk.png", "xing.png", "dial_num_0_blk.png", "jing.png"};
    for (int index = 0; index < 12; ++index) {
        cairo_save(cairo);
        // The column offsets of -1.5, -0.5 and 0.5 key widths centre three keys on the screen.
        // Index 4 lands in column 1, row 1. Saving and restoring round each key stops the moves
        // and scales from adding up.
        cairo_translate(cairo, kDesignWidth / 2 + (index % 3 - 1.5) * keyWidth, padTop + (index / 3) * keyHeight);
        cairo_scale(cairo, 1.6, 1.6);
        drawModulePicture(cairo, keys[index], key.width, key.height);
        cairo_restore(cairo);
    }
    circle(cairo, kDesignWidth / 2, height - 180, 90);
    setColour(cairo, 0xFF34B36B);
    cairo_fill(cairo);
    drawCentredText(cairo, "☎", {90, kWhite, true}, kDesignWidth / 2, height - 180);
}

// A conversation: incoming and outgoing bubbles and the field to write in.
void drawMessagingScreen(cairo_t* cairo, double height) {
    cairo_rectangle(cairo, 0, 0, kDesignWidth, height);
    setColour(cairo, kLightScreen);
    cairo_fill(cairo);
    cairo_rectangle(cairo, 0, 0, kDesignWidth, 250);
    setColour(cairo, kWhite);
    cairo_fill(cairo);
    drawStatusBar(cairo, false);
    drawCentredText(cairo, "‹", {90, kAccent}, 70, 175);
    drawTextFrom(cairo, "Anna Berg", {56, kInk, true}, 130, 175);
    struct Bubble {
        bool mine;
        const char* text;
    };
    const Bubble bubbles[] = {{false, "Are we still on for lunch?"}, {true, "Yes! 12:30 at the corner café"},
                              {false, "Great, see you there"},       {true, "I'll bring the photos"},
                              {false, "Can't wait to see them"}};
    double y = 330;
    for (const Bubble& bubble : bubbles) {
        // A rough width of 24 per byte plus padding, not a measured one. "Can't wait to see them"
        // has 22 bytes and gets 170 + 528 = 698. An accented letter takes two bytes in UTF-8 and
        // widens its bubble a little, and a long text could outgrow the screen.
        const double width = 170 + 24.0 * std::string(bubble.text).size();
        // Outgoing bubbles end 50 from the right edge, incoming ones start 50 from the left.
        const double x = bubble.mine ? kDesignWidth - 50 - width : 50;
        roundedRectangle(cairo, x, y, width, 120, 50);
        setColour(cairo, bubble.mine ? kAccent : 0xFFE6E9EE);
        cairo_fill(cairo);
        drawTextFrom(cairo, bubble.text, {40, bubble.mine ? kWhite : kInk}, x + 50, y + 60);
        y += 180;
    }
    roundedRectangle(cairo, 40, height - 190, 860, 120, 60);
    setColour(cairo, kWhite);
    // Keeps the path, so that the stroke below outlines the same field.
    cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, 2);
    setColour(cairo, 0xFFD5D9E0);
    cairo_stroke(cairo);
    drawTextFrom(cairo, "Message", {40, kMuted}, 100, height - 130);
    circle(cairo, 990, height - 130, 60);
    setColour(cairo, kAccent);
    cairo_fill(cairo);
    drawCentredText(cairo, "➤", {56, kWhite}, 994, height - 130);
}

// The notification panel pulled down over the home screen.
void drawPanelScreen(cairo_t* cairo, const PreviewScene& scene, double height) {
    paintWallpaper(cairo, scene.homeWallpaper, kDesignWidth, height, 0.5);
    cairo_rectangle(cairo, 0, 0, kDesignWidth, height);
    // A dark veil that dims the wallpaper; it has to come before the panel's contents or it would
    // dim them too.
    setColour(cairo, 0xB0101318);
    cairo_fill(cairo);
    drawStatusBar(cairo, true);
    drawTextFrom(cairo, kTime, {110, kWhite}, 60, 190);
    drawTextFrom(cairo, kDate, {40, 0xC0FFFFFF}, 64, 280);
    const char* toggles[] = {"≋", "✈", "⚡", "☀", "☾", "⇅", "♪", "⚙"};
    for (int index = 0; index < 8; ++index) {
        // Four toggles to a row: index 5 is column 1, row 1, centred at 415, 660. The first three
        // are drawn as switched on.
        const double cx = 165 + (index % 4) * 250;
        const double cy = 430 + (index / 4) * 230;
        circle(cairo, cx, cy, 80);
        setColour(cairo, index < 3 ? kAccent : 0x40FFFFFF);
        cairo_fill(cairo);
        drawCentredText(cairo, toggles[index], {64, kWhite}, cx, cy);
    }
    roundedRectangle(cairo, 80, 900, 920, 24, 12);
    setColour(cairo, 0x40FFFFFF);
    cairo_fill(cairo);
    roundedRectangle(cairo, 80, 900, 600, 24, 12);
    setColour(cairo, kWhite);
    cairo_fill(cairo);
    // The knob sits at the end of the filled part, 80 + 600 = 680, so the two change together. It
    // is filled with the white already set.
    circle(cairo, 680, 912, 36);
    cairo_fill(cairo);
    const std::vector<std::string> icons = homeIcons(scene);
    const char* notices[][2] = {{"Messages", "Anna Berg: See you at 12:30"}, {"Calendar", "Lunch with Anna in 2 hours"}};
    for (int index = 0; index < 2; ++index) {
        const double y = 1000 + index * 250;
        roundedRectangle(cairo, 40, y, 1000, 220, 44);
        setColour(cairo, 0xF2FFFFFF);
        cairo_fill(cairo);
        // Takes icons 1 and 6 of the home order, so which app appears beside each title depends on
        // that order.
        drawAppIcon(cairo, iconAt(icons, 1 + index * 5), 80, y + 50, 120);
        drawTextFrom(cairo, notices[index][0], {42, kInk, true}, 240, y + 80);
        drawTextFrom(cairo, notices[index][1], {36, kMuted}, 240, y + 145);
    }
}

// The small pictures: a row of four icons, or three rows of three, over the home wallpaper.
void drawIconSample(cairo_t* cairo, const PreviewScene& scene, double width, double height, int columns, int rows) {
    paintWallpaper(cairo, scene.homeWallpaper, width, height, 0.25);
    const std::vector<std::string> icons = homeIcons(scene);
    // Square cells, as large as fit both ways, with the grid centred in what remains. A 300 x 400
    // picture with 3 x 3 icons gets cells of 100, icons of 72 and a top margin of 50.
    const double cell = std::min(width / columns, height / rows);
    const double side = cell * 0.72;
    const double left = (width - cell * columns) / 2;
    const double top = (height - cell * rows) / 2;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            drawAppIcon(cairo, iconAt(icons, row * columns + column), left + column * cell + (cell - side) / 2,
                        top + row * cell + (cell - side) / 2, side);
}

// The module word of "preview_<module>_<n>.jpg".
std::string moduleOf(const std::string& name) {
    // The last underscore ends the module word, so the word may hold underscores itself. In
    // "preview_icons_0.jpg" it is at 13, which gives the 5 letters after the 8 of "preview_". At 7
    // or 8 there is no word between, and the empty result matches no screen.
    const std::size_t last = name.rfind('_');
    if (!name.starts_with("preview_") || last == std::string::npos || last <= 8)
        return "";
    return name.substr(8, last - 8);
}

using ScreenDrawer = std::function<void(cairo_t*, const PreviewScene&, double height)>;

const std::map<std::string, ScreenDrawer>& moduleScreens() {
    // Built on the first call and shared by the name check and the drawing, so a new entry here
    // makes a preview both recognised and drawn. The lambdas fit in the screens that need nothing
    // from the scene.
    static const std::map<std::string, ScreenDrawer> screens = {
        {"icons", drawHomeScreen},
        {"widget", drawWidgetScreen},
        {"unlock", drawLockScreen},
        {"contacts", [](cairo_t* c, const PreviewScene&, double h) { drawContactsScreen(c, h); }},
        {"mms", [](cairo_t* c, const PreviewScene&, double h) { drawMessagingScreen(c, h); }},
        {"systemui", drawPanelScreen},
    };
    return screens;
}

}  // namespace

bool isPreviewPicture(const std::string& name) {
    return name == "cover.jpg" || name == "icon_small.jpg" || name == "icon_small_1.jpg" ||
           moduleScreens().contains(moduleOf(name));
}

void drawPreviewPicture(cairo_t* cairo, const std::string& name, const PreviewScene& scene, double width,
                        double height) {
    // The icon samples are laid out in the picture's own pixels, so they must be drawn before the
    // scaling below.
    if (name == "icon_small.jpg") {
        drawIconSample(cairo, scene, width, height, 4, 1);
        return;
    }
    if (name == "icon_small_1.jpg") {
        drawIconSample(cairo, scene, width, height, 3, 3);
        return;
    }
    // The screens are laid out on a 1080-wide phone.
    const double scale = width / kDesignWidth;
    // The scale stays on the caller's context. A 540 x 960 picture gets 0.5, and its screen is
    // then 1920 high.
    cairo_scale(cairo, scale, scale);
    const double screenHeight = height / scale;
    if (name == "cover.jpg") {
        drawCover(cairo, scene, screenHeight);
        return;
    }
    const auto found = moduleScreens().find(moduleOf(name));
    // A name without a screen draws nothing.
    if (found != moduleScreens().end())
        found->second(cairo, scene, screenHeight);
}
