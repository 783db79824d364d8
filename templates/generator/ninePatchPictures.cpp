// 9-patch bodies from a table of name words, and the border marks that fit each body's corners.
#include "templates/generator/ninePatchPictures.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/gdiplus/pixelBuffer.h"
#include "templates/generator/drawingHelpers.h"

namespace {

// Turns a file name into a 9-patch: lookOf finds a body shape and a colour, ninePatchSize gives
// the picture's size, and drawNinePatch paints the body and then the border marks. Both public
// functions go through lookOf, so the same name has to be passed to both for the size to suit the
// body. cornerOf ties the two halves together, as drawBody rounds many bodies by it and the marks
// are placed from it. Changing a shape's corner therefore moves its stretch and padding marks too.
constexpr std::uint32_t kMark = 0xFF000000;
constexpr std::uint32_t kAccent = 0xFF2F7CF6;
constexpr std::uint32_t kGrey = 0xFFB4BAC4;
constexpr std::uint32_t kRed = 0xFFE5483F;
constexpr std::uint32_t kGreen = 0xFF34B36B;

// A new value needs a case in drawBody, which has no default and would draw nothing. In cornerOf
// and ninePatchSize it falls to the defaults, a corner of 14 and a size of 74 x 74.
enum class Body {
    card,
    outlineButton,
    filledButton,
    pill,
    line,
    underline,
    shadow,
    bubble,
    bar,
    selection,
    frame,
    darkCard,
    category,
};

struct NinePatchLook {
    // A word of the file name; the first entry whose word the name holds applies.
    const char* word;
    Body body;
    // Body::card and Body::shadow paint fixed colours and ignore this; Body::selection replaces
    // its opacity.
    std::uint32_t colour;
};

// Searched from the top, so specific words come first: number_circle_light before number_circle,
// v_bg_2 and v_bg_4 before v_bg. State words such as "error" stand above "textfield", so a field's
// state decides its underline colour, and a name holding both "search" and "textfield" becomes a
// pill.
constexpr NinePatchLook kLooks[] = {
    {"shadow", Body::shadow, 0xFF000000},
    {"divider", Body::line, 0xFFD5D9E0},
    {"line_split", Body::line, 0xFFD5D9E0},
    {"scrollbar", Body::pill, 0x802B2F38},
    {"search", Body::pill, 0xFFEDEFF3},
    {"error", Body::underline, kRed},
    {"activ", Body::underline, kAccent},
    {"textfield", Body::underline, kGrey},
    {"edittext", Body::underline, kGrey},
    {"edit_text", Body::underline, kGrey},
    {"stroked", Body::outlineButton, kAccent},
    {"btn_default", Body::filledButton, kAccent},
    {"alphaindexer", Body::pill, kAccent},
    {"number_circle_light", Body::pill, 0xFF9EC2FB},
    {"number_circle", Body::pill, kAccent},
    {"fastscroll", Body::pill, kAccent},
    {"selector", Body::selection, kAccent},
    {"press_state", Body::selection, kAccent},
    {"toast", Body::darkCard, 0xE0303540},
    {"volume_popup", Body::darkCard, 0xE0303540},
    {"toolbar", Body::bar, 0xFFF4F6F9},
    {"header", Body::bar, 0xFFEAF1FE},
    {"v_bg_2", Body::bubble, kAccent},
    {"v_bg_4", Body::bubble, kAccent},
    {"v_bg", Body::bubble, 0xFFECEFF3},
    {"resize_frame", Body::frame, kAccent},
    {"ic_edit_delete", Body::pill, kRed},
    {"ic_edit_share", Body::pill, kAccent},
    {"ic_mark", Body::pill, kGreen},
    {"preference_category", Body::category, kAccent},
    {"list_section", Body::category, kAccent},
    {"menu_pressed", Body::selection, kAccent},
};

const NinePatchLook& lookOf(const std::string& name) {
    // Static so that the returned reference stays valid after the call, like the references into
    // kLooks.
    static const NinePatchLook card{"", Body::card, 0xFFFFFFFF};
    const auto found = std::find_if(std::begin(kLooks), std::end(kLooks), [&](const NinePatchLook& look) {
        return name.find(look.word) != std::string::npos;
    });
    return found != std::end(kLooks) ? *found : card;
}

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The corner a body keeps unstretched, in pixels of the body.
double cornerOf(Body body, double width, double height) {
    switch (body) {
    case Body::pill:
        // Half the shorter side gives round ends: a body of 72 x 48 has a corner of 24.
        return std::min(width, height) / 2;
    case Body::line:
    case Body::underline:
    case Body::bar:
        return 2;
    default:
        // Must cover the edge details of the remaining bodies, so that they are not stretched: the
        // shadow's 12 rings, the category's strip of 6 and the radii of 8 and 6 all fit in 14.
        return 14;
    }
}

// The body inside the border, in the pixels of the body.
void drawBody(cairo_t* cairo, const std::string& name, const NinePatchLook& look, double w, double h) {
    const bool down = has(name, "press");
    const bool off = has(name, "disable");
    // Disabled wins over pressed when a name holds both words.
    const std::uint32_t colour =
        off ? kGrey : down ? mixColours(look.colour, 0xFF000000, 0.18) : look.colour;
    const double corner = cornerOf(look.body, w, h);
    switch (look.body) {
    case Body::card:
        // The same shape as the card but two pixels lower, so a thin shadow shows under the card
        // painted over it.
        roundedRectangle(cairo, 2, 3, w - 4, h - 4, corner);
        setColour(cairo, 0x18000000);
        cairo_fill(cairo);
        roundedRectangle(cairo, 2, 1, w - 4, h - 4, corner);
        setColour(cairo, down ? 0xFFE9EEF6 : 0xFFFFFFFF);
        cairo_fill_preserve(cairo);
        cairo_set_line_width(cairo, 1.5);
        setColour(cairo, 0xFFDDE1E8);
        cairo_stroke(cairo);
        break;
    case Body::outlineButton:
        // The stroke is 3 wide and centred on the path, so an inset of 2 keeps its outer edge half
        // a pixel inside the body.
        roundedRectangle(cairo, 2, 2, w - 4, h - 4, corner);
        // Unpressed, the fill is fully clear and leaves the middle transparent.
        setColour(cairo, down ? (colour & 0x00FFFFFF) | 0x30000000 : 0x00000000);
        cairo_fill_preserve(cairo);
        cairo_set_line_width(cairo, 3);
        setColour(cairo, colour);
        cairo_stroke(cairo);
        break;
    case Body::filledButton:
    case Body::bubble:
        roundedRectangle(cairo, 1, 1, w - 2, h - 2, corner);
        setLinearGradient(cairo, 0, 0, 0, h, {{0, mixColours(colour, 0xFFFFFFFF, 0.12)}, {1, colour}});
        cairo_fill(cairo);
        break;
    case Body::pill:
        // The rectangle is one pixel smaller on each side, so its radius shrinks by one to keep
        // the ends round: 46 high with a radius of 23.
        roundedRectangle(cairo, 1, 1, w - 2, h - 2, corner - 1);
        setColour(cairo, colour);
        cairo_fill(cairo);
        break;
    case Body::line:
        cairo_rectangle(cairo, 0, h / 2 - 1, w, 2);
        setColour(cairo, colour);
        cairo_fill(cairo);
        break;
    case Body::underline:
        cairo_rectangle(cairo, 0, h - 5, w, 3);
        setColour(cairo, colour);
        cairo_fill(cairo);
        break;
    case Body::shadow:
        // Darkest at the edge, fading inwards to a clear middle.
        for (int step = 0; step < 12; ++step) {
            // The half pixel centres each 1-wide stroke on a row of pixels, and each ring lies one
            // pixel inside the last.
            roundedRectangle(cairo, step + 0.5, step + 0.5, w - 2 * step - 1, h - 2 * step - 1, corner);
            // The opacity falls in steps of 5, from 60 at the outermost ring to 5 at the twelfth.
            setColour(cairo, static_cast<std::uint32_t>((12 - step) * 5) << 24);
            cairo_set_line_width(cairo, 1);
            cairo_stroke(cairo);
        }
        break;
    case Body::bar:
        cairo_rectangle(cairo, 0, 0, w, h);
        setLinearGradient(cairo, 0, 0, 0, h, {{0, colour}, {1, mixColours(colour, 0xFF000000, 0.06)}});
        cairo_fill(cairo);
        // Two pixels high, so it lies within the three rows that the bottom stretch mark keeps
        // fixed.
        cairo_rectangle(cairo, 0, h - 2, w, 2);
        setColour(cairo, 0xFFD5D9E0);
        cairo_fill(cairo);
        break;
    case Body::selection:
        roundedRectangle(cairo, 1, 1, w - 2, h - 2, 8);
        setColour(cairo, (colour & 0x00FFFFFF) | (down ? 0x40000000u : 0x26000000u));
        cairo_fill(cairo);
        break;
    case Body::frame:
        roundedRectangle(cairo, 2, 2, w - 4, h - 4, 6);
        cairo_set_line_width(cairo, 3);
        setColour(cairo, colour);
        cairo_stroke(cairo);
        break;
    case Body::darkCard:
        roundedRectangle(cairo, 1, 1, w - 2, h - 2, corner);
        setColour(cairo, colour);
        cairo_fill(cairo);
        break;
    case Body::category:
        cairo_rectangle(cairo, 0, 0, w, h);
        setColour(cairo, 0xFFF2F4F7);
        cairo_fill(cairo);
        cairo_rectangle(cairo, 0, 0, 6, h);
        setColour(cairo, colour);
        cairo_fill(cairo);
        break;
    }
}

}  // namespace

PictureSize ninePatchSize(const std::string& name) {
    const NinePatchLook& look = lookOf(name);
    switch (look.body) {
    case Body::line:
        return {74, 10};
    case Body::underline:
        return {74, 26};
    case Body::pill:
        // A scroll bar is long in its own direction and upright unless its name says "horizontal".
        if (has(name, "scrollbar"))
            return has(name, "horizontal") ? PictureSize{66, 18} : PictureSize{18, 66};
        return {74, 50};
    case Body::bar:
    case Body::category:
        return {74, 40};
    default:
        return {74, 74};
    }
}

void drawNinePatch(zth::gdiplus::PixelBuffer& pixels, const std::string& name) {
    const int width = pixels.width();
    const int height = pixels.height();
    const double w = width - 2;
    const double h = height - 2;
    const NinePatchLook& look = lookOf(name);
    cairo_t* cairo = cairo_create(pixels.surfaceForDrawing());
    // Set before the translation, in the picture's own pixels; it keeps the body out of the
    // border.
    cairo_rectangle(cairo, 1, 1, w, h);
    cairo_clip(cairo);
    cairo_translate(cairo, 1, 1);
    drawBody(cairo, name, look, w, h);
    cairo_destroy(cairo);

    // Stretch between the corners; the content padded by the corner, or by a fifth of the body
    // where that is more.
    const int corner = static_cast<int>(cornerOf(look.body, w, h));
    // Returns a half-open range in picture pixels; the added 1 skips the border.
    const auto span = [](int length, int keep) {
        // Leaves at least one pixel marked however large the corner is. For a pill's 48 rows, a
        // keep of 25 is cut to 23, so the range is 24 to 26 and the two middle rows stretch.
        keep = std::clamp(keep, 0, (length - 1) / 2);
        return std::pair{1 + keep, 1 + length - keep};
    };
    const auto [stretchLeft, stretchRight] = span(width - 2, corner + 1);
    const auto [stretchTop, stretchBottom] = span(height - 2, corner + 1);
    const auto [padLeft, padRight] = span(width - 2, std::max(corner, (width - 2) / 5));
    // Half the corner is enough vertically. A 48-high pill pads by max(12, 9) = 12 and keeps 24
    // rows for content, where its full corner of 24 would leave almost none.
    const auto [padTop, padBottom] = span(height - 2, std::max(corner / 2, (height - 2) / 5));
    std::uint32_t* out = pixels.writePixels();
    // Writes both rows completely, replacing whatever was there. The ranges begin at 1 or later
    // and end by width - 1, so the four corner pixels stay clear.
    for (int x = 0; x < width; ++x) {
        out[x] = x >= stretchLeft && x < stretchRight ? kMark : 0;
        out[(height - 1) * width + x] = x >= padLeft && x < padRight ? kMark : 0;
    }
    // Leaves out the first and last rows, whose marks are already written.
    for (int y = 1; y < height - 1; ++y) {
        out[y * width] = y >= stretchTop && y < stretchBottom ? kMark : 0;
        out[y * width + width - 1] = y >= padTop && y < padBottom ? kMark : 0;
    }
}
