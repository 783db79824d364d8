// Module pictures: a table of glyph pictures found by a word of the name, and drawings of their
// own for the dial keys, knobs, glows, the microphone, the padlocks and the all-apps dots.
#include "templates/generator/modulePictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "editkit/simple/dialPadHotspots.h"
#include "platform/gdiplus/pixelBuffer.h"
#include "templates/generator/drawingHelpers.h"

namespace {

// Picks a picture from a file name alone and draws it with cairo at the size the caller passes.
// modulePictureSize and drawModulePicture test the same dial key prefixes, so a key's size and its
// drawing agree. drawModulePicture tries the special drawings in a fixed order, then the glyph
// table, and last falls back to the name's initial on a tile. Glows take another path: drawGlow
// writes pixels straight into a buffer, and drawModulePicture has no branch for them, so a caller
// has to ask isGlowPicture first.
constexpr int kAnySide = 96;
constexpr std::uint32_t kAccent = 0xFF2F7CF6;
constexpr std::uint32_t kGreen = 0xFF34B36B;
constexpr std::uint32_t kGrey = 0xFF9AA1AD;
constexpr std::uint32_t kInk = 0xFF2B2F38;
constexpr std::uint32_t kMuted = 0xFF7D8491;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// The top byte stays zero because drawGlow ORs each pixel's opacity into it.
constexpr std::uint32_t kGlowColour = 0x004A8EFF;
// The glow's opacity rises from this share of the radius to its peak and fades out at the edge.
constexpr double kGlowStart = 0.55;
constexpr double kGlowPeak = 0.82;
constexpr double kGlowOpacity = 0.8;
// With the peak opacity of 0.8 the highest step reached is round(0.8 * 48) = 38, so a glow holds
// at most 39 different pixel values, the clear one included.
constexpr int kGlowSteps = 48;

enum class Backdrop { none, disc, tile, ring };

struct GlyphPicture {
    // A word of the file name; the first entry whose word the name holds applies.
    const char* word;
    // UTF-8 text that the entry does not own; an empty string leaves the bare backdrop.
    const char* glyph;
    Backdrop backdrop;
    // The backdrop's colour, or the glyph's without a backdrop.
    std::uint32_t colour;
};

// Order matters, as the first match wins: a longer word must stand before a shorter one it
// contains. With zr_recents_close_all ahead of zr_recents_close_all_press, the pressed entry would
// never be reached.
constexpr GlyphPicture kGlyphPictures[] = {
    {"fastscroll_label_phonebook_vexo_null", "#", Backdrop::tile, kGrey},
    {"fastscroll_label_phonebook", "A", Backdrop::tile, kAccent},
    {"ic_contacts_calllog", "☎", Backdrop::none, kGreen},
    {"ic_sync_anim", "↻", Backdrop::none, kAccent},
    {"check", "✓", Backdrop::disc, kAccent},
    {"duoqu_point_on", "", Backdrop::disc, kAccent},
    {"duoqu_point_off", "", Backdrop::disc, kGrey},
    {"ic_message_noti", "✉", Backdrop::disc, kAccent},
    {"ic_arrow", "›", Backdrop::none, kGrey},
    {"ic_onekey_widget_preview", "♻", Backdrop::tile, kGreen},
    {"ic_onekey_widget_shortcut", "♻", Backdrop::disc, kGreen},
    {"volume_arrow_down", "▾", Backdrop::none, kInk},
    {"volume_arrow_up", "▴", Backdrop::none, kInk},
    {"zr_recents_close_all_press", "✕", Backdrop::disc, 0xFF5A606C},
    {"zr_recents_close_all", "✕", Backdrop::disc, 0xFF7D8491},
    {"zr_recents_dismiss", "✕", Backdrop::ring, kGrey},
    {"ic_sysbar_docked", "▭", Backdrop::none, kInk},
    {"transition_box", "▣", Backdrop::tile, kAccent},
    {"transition_defult", "▭", Backdrop::tile, 0xFF4C8DF7},
    {"transition_filpover", "⇆", Backdrop::tile, 0xFF6A7CF0},
    {"transition_page", "▤", Backdrop::tile, 0xFF3A9BD9},
    {"transition_prespective", "◭", Backdrop::tile, 0xFF2DA6B8},
    {"transition_rotate", "↻", Backdrop::tile, 0xFF8B6CF0},
    {"transition_squeeze", "⇔", Backdrop::tile, 0xFF2F8FD6},
    {"transition_windmill", "✣", Backdrop::tile, 0xFF5C6DE0},
};

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Matches anywhere in the name, so "pressed" counts as well.
bool pressed(const std::string& name) { return contains(name, "press"); }

// One glyph picture: its backdrop filling the picture's middle square, the glyph over it.
void drawGlyphPicture(cairo_t* cairo, const GlyphPicture& picture, const std::string& name, double width,
                      double height) {
    // The shorter side sets the scale, so a picture that is not square keeps round discs and gets
    // clear margins on its longer sides.
    const double side = std::min(width, height);
    const double x = (width - side) / 2;
    const double y = (height - side) / 2;
    const double inset = side * 0.08;
    const std::uint32_t colour = pressed(name) ? mixColours(picture.colour, 0xFF000000, 0.2) : picture.colour;
    switch (picture.backdrop) {
    case Backdrop::disc:
        circle(cairo, width / 2, height / 2, side / 2 - inset);
        setLinearGradient(cairo, 0, y, 0, y + side, {{0, mixColours(colour, kWhite, 0.15)}, {1, colour}});
        cairo_fill(cairo);
        break;
    case Backdrop::tile:
        roundedRectangle(cairo, x + inset, y + inset, side - 2 * inset, side - 2 * inset, side * 0.22);
        setLinearGradient(cairo, 0, y, 0, y + side, {{0, mixColours(colour, kWhite, 0.15)}, {1, colour}});
        cairo_fill(cairo);
        break;
    case Backdrop::ring:
        circle(cairo, width / 2, height / 2, side / 2 - inset);
        setColour(cairo, 0x30000000);
        // Keeps the circle as the current path, so the stroke below outlines the same shape; a
        // plain fill would clear it.
        cairo_fill_preserve(cairo);
        cairo_set_line_width(cairo, side * 0.05);
        setColour(cairo, colour);
        cairo_stroke(cairo);
        break;
    case Backdrop::none:
        break;
    }
    // The duoqu_point entries end here as plain dots.
    if (*picture.glyph == '\0')
        return;
    // Without a backdrop the glyph carries the entry's colour itself; on a disc, tile or ring it
    // is white.
    const std::uint32_t ink = picture.backdrop == Backdrop::none ? colour : kWhite;
    drawCentredText(cairo, picture.glyph, {side * 0.5, ink, true}, width / 2, height / 2);
}

// A key of the dial pad: the digit with its letters, on a soft disc while pressed.
void drawDialKey(cairo_t* cairo, const std::string& label, const char* letters, bool down, double width,
                 double height) {
    if (down) {
        circle(cairo, width / 2, height / 2, height * 0.46);
        setColour(cairo, 0x402F7CF6);
        cairo_fill(cairo);
    }
    // The pointer is read at once, so a key without letters passes "" and not null. Its digit then
    // sits at half the height instead of moving up to make room.
    const bool withLetters = *letters != '\0';
    const double digitCentre = height * (withLetters ? 0.42 : 0.5);
    drawCentredText(cairo, label, {height * 0.42, down ? kAccent : kInk}, width / 2, digitCentre);
    if (withLetters)
        drawCentredText(cairo, letters, {height * 0.15, kMuted, true}, width / 2, height * 0.77);
}

// The seek bar's knob: a disc with a white centre, a halo while pressed, grey when disabled.
void drawKnob(cairo_t* cairo, const std::string& name, double width, double height) {
    const double side = std::min(width, height);
    const std::uint32_t colour = contains(name, "disable") ? kGrey : kAccent;
    if (pressed(name)) {
        circle(cairo, width / 2, height / 2, side * 0.48);
        // Swaps the colour's opacity for 0x40 and keeps its hue, so a disabled knob gets a grey
        // halo: kAccent becomes 0x402F7CF6.
        setColour(cairo, (colour & 0x00FFFFFF) | 0x40000000);
        cairo_fill(cairo);
    }
    // The discs are painted from large to small, each over the last; another order would hide the
    // white centre.
    circle(cairo, width / 2, height / 2, side * 0.3);
    setColour(cairo, colour);
    cairo_fill(cairo);
    circle(cairo, width / 2, height / 2, side * 0.12);
    setColour(cairo, kWhite);
    cairo_fill(cairo);
}

// The voice input button: a disc with a microphone.
void drawMicrophone(cairo_t* cairo, double width, double height) {
    const double side = std::min(width, height);
    const double cx = width / 2;
    const double cy = height / 2;
    circle(cairo, cx, cy, side * 0.46);
    setLinearGradient(cairo, 0, cy - side / 2, 0, cy + side / 2, {{0, 0xFF5A9BFF}, {1, 0xFF2363D9}});
    cairo_fill(cairo);
    // White stays the source for the capsule, the arc and the stem, replacing the disc's gradient.
    setColour(cairo, kWhite);
    // The corner radius is half the capsule's width, which makes both ends half circles.
    roundedRectangle(cairo, cx - side * 0.08, cy - side * 0.22, side * 0.16, side * 0.28, side * 0.08);
    cairo_fill(cairo);
    cairo_set_line_width(cairo, side * 0.03);
    // With y growing downwards, 0 to pi is the lower half of the circle. Its lowest point is 0.14
    // - 0.02 = 0.12 of the side below the centre, just where the stem starts.
    cairo_arc(cairo, cx, cy - side * 0.02, side * 0.14, 0, std::numbers::pi);
    // Starts a new subpath; a line_to alone would join the arc's left end to the stem.
    cairo_move_to(cairo, cx, cy + side * 0.12);
    cairo_line_to(cairo, cx, cy + side * 0.2);
    cairo_stroke(cairo);
}

// A padlock, its shackle closed or open.
void drawPadlock(cairo_t* cairo, bool locked, double width, double height) {
    const double side = std::min(width, height);
    const double cx = width / 2;
    const double cy = height / 2;
    setColour(cairo, kInk);
    cairo_set_line_width(cairo, side * 0.08);
    // An open shackle moves right by 0.18 of the side. Its legs then stand at 0.02 and 0.34 from
    // the centre while the body ends at 0.26, so the right leg hangs free.
    const double shackleX = locked ? cx : cx + side * 0.18;
    // cairo_arc draws a line from the current point if there is one; a new subpath prevents that
    // stray line.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, shackleX, cy - side * 0.08, side * 0.16, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cairo, shackleX + side * 0.16, cy);
    // The arc began at the left and the right leg continued from its end, so the left leg needs
    // its own start.
    cairo_move_to(cairo, shackleX - side * 0.16, cy - side * 0.08);
    cairo_line_to(cairo, shackleX - side * 0.16, cy);
    cairo_stroke(cairo);
    // Painted after the shackle so that the body, whose top is slightly above the legs' ends,
    // covers them.
    roundedRectangle(cairo, cx - side * 0.26, cy - side * 0.02, side * 0.52, side * 0.38, side * 0.06);
    setColour(cairo, locked ? kAccent : kGrey);
    cairo_fill(cairo);
    circle(cairo, cx, cy + side * 0.16, side * 0.05);
    setColour(cairo, kWhite);
    cairo_fill(cairo);
}

// The all-apps button: three rows of three dots, on a disc while pressed.
void drawAllAppsDots(cairo_t* cairo, bool down, double width, double height) {
    const double side = std::min(width, height);
    if (down) {
        // Wide enough for the corner dots, which reach about 0.31 + 0.07 = 0.38 of the side from
        // the centre.
        circle(cairo, width / 2, height / 2, side * 0.46);
        setColour(cairo, 0x40FFFFFF);
        cairo_fill(cairo);
    }
    // One colour per dot, read row by row as row * 3 + column; a larger grid needs more entries.
    const std::uint32_t colours[] = {0xFFF0504A, 0xFFF5A623, 0xFF3CC27A, 0xFF2F7CF6, 0xFF8B6CF0,
                                     0xFF2DA6B8, 0xFFE85D9A, 0xFF5C6DE0, 0xFFF57C1F};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            circle(cairo, width / 2 + (column - 1) * side * 0.22, height / 2 + (row - 1) * side * 0.22,
                   side * 0.07);
            setColour(cairo, colours[row * 3 + column]);
            cairo_fill(cairo);
        }
}

// The folder's add button: a plus in a dashed outline.
void drawAddToFolder(cairo_t* cairo, double width, double height) {
    const double side = std::min(width, height);
    roundedRectangle(cairo, width / 2 - side * 0.4, height / 2 - side * 0.4, side * 0.8, side * 0.8, side * 0.18);
    setColour(cairo, 0x30FFFFFF);
    cairo_fill_preserve(cairo);
    const double dash = side * 0.06;
    // A single length serves for both the dashes and the gaps.
    cairo_set_dash(cairo, &dash, 1, 0);
    cairo_set_line_width(cairo, side * 0.025);
    setColour(cairo, 0xFFE0E6F0);
    cairo_stroke(cairo);
    // The dash pattern belongs to the cairo context and would otherwise carry over to the caller's
    // later strokes.
    cairo_set_dash(cairo, nullptr, 0, 0);
    drawCentredText(cairo, "+", {side * 0.5, 0xFFE0E6F0, true}, width / 2, height / 2);
}

// Letters of the dial pad's digits, from 2 up.
constexpr const char* kDialLetters[] = {"+", "", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};

}  // namespace

PictureSize modulePictureSize(const std::string& name) {
    // Keep these prefixes in step with the dial key tests in drawModulePicture, or a key is drawn
    // at the wrong proportions.
    if (name.starts_with("dial_num_") || name.starts_with("jing") || name.starts_with("xing"))
        return {kDialKeyWidth, kDialKeyHeight};
    return {kAnySide, kAnySide};
}

void drawModulePicture(cairo_t* cairo, const std::string& name, double width, double height) {
    // The prefix is 9 characters long, so the digit is at index 9 and the size test guards that
    // read. The cast is needed because isdigit is undefined for negative char values. A name
    // without a digit there goes on to the later tests.
    if (name.starts_with("dial_num_") && name.size() > 9 && std::isdigit(static_cast<unsigned char>(name[9]))) {
        const int digit = name[9] - '0';
        // The digit is 0 to 9 and kDialLetters has ten entries, so the index is in range: 7 gives
        // "PQRS", 0 gives "+" and 1 gives no letters.
        drawDialKey(cairo, std::string(1, name[9]), kDialLetters[digit], pressed(name), width, height);
    } else if (name.starts_with("jing") || name.starts_with("xing")) {
        drawDialKey(cairo, name.starts_with("jing") ? "#" : "*", "", pressed(name), width, height);
    } else if (contains(name, "scrubber_control") || contains(name, "resize_handle")) {
        drawKnob(cairo, name, width, height);
    } else if (contains(name, "mic_st_widget")) {
        drawMicrophone(cairo, width, height);
    } else if (contains(name, "recents_lock") || contains(name, "recents_unlock")) {
        // "recents_unlock" does not contain "recents_lock", so this one test tells the two states
        // apart.
        drawPadlock(cairo, contains(name, "recents_lock"), width, height);
    } else if (contains(name, "ic_allapps")) {
        drawAllAppsDots(cairo, pressed(name), width, height);
    } else if (contains(name, "folder_add")) {
        drawAddToFolder(cairo, width, height);
    } else {
        const auto found = std::find_if(std::begin(kGlyphPictures), std::end(kGlyphPictures),
                                        [&](const GlyphPicture& picture) { return contains(name, picture.word); });
        // A picture the table does not know: its initial on a tile.
        const GlyphPicture unknown{"", "", Backdrop::tile, kAccent};
        // A copy, since the table is constant and the fallback's glyph is set below.
        GlyphPicture picture = found != std::end(kGlyphPictures) ? *found : unknown;
        // Must outlive the drawing call, because picture.glyph may point into it. For an empty
        // name, name[0] is the terminating zero, so the glyph reads as empty and a plain tile is
        // drawn.
        const std::string initial(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
        if (found == std::end(kGlyphPictures))
            picture.glyph = initial.c_str();
        drawGlyphPicture(cairo, picture, name, width, height);
    }
}

bool isGlowPicture(const std::string& name) { return contains(name, "glow") && !contains(name, "glowline"); }

// Measures each pixel's centre from the picture's centre as a share of the radius and turns that
// into an opacity. At 0.7 it is 0.15 / 0.27 = 0.56, which gives step 21 and alpha 21 * 255 / 48 =
// 111. The index y * width + x relies on rows lying without gaps.
void drawGlow(zth::gdiplus::PixelBuffer& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    const double radius = std::min(width, height) / 2.0;
    std::uint32_t* out = pixels.writePixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double distance = std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) / radius;
            double opacity = 0;
            // At or inside the start, and from the edge outwards, the opacity stays 0, so the
            // middle and the picture's corners are clear.
            if (distance > kGlowStart && distance < 1)
                opacity = distance < kGlowPeak ? (distance - kGlowStart) / (kGlowPeak - kGlowStart)
                                               : (1 - distance) / (1 - kGlowPeak);
            const auto step = static_cast<std::uint32_t>(std::lround(opacity * kGlowOpacity * kGlowSteps));
            out[y * width + x] = step == 0 ? 0 : (step * 255 / kGlowSteps) << 24 | kGlowColour;
        }
}
