// The app icons: a table of what each app's glyph and label are, found by a word of the icon's
// name; the shape and colours come from the name itself, so that every icon differs.
#include "templates/generator/appIcons.h"

#include <algorithm>
#include <cctype>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "templates/generator/drawingHelpers.h"

namespace {

struct AppLook {
    // A word of the lower-cased icon name; the first entry whose word the name holds applies.
    const char* word;
    const char* glyph;
    const char* label;
};

// Glyphs that the common sans faces hold. Apps of other makers get a glyph for what they do,
// never a likeness of their own marks.
constexpr AppLook kAppLooks[] = {
    {"dialtacts", "☎", "Phone"},
    {"flashlight", "⚡", "Torch"},
    {"stklauncheractivity2", "▣", "SIM 2"},
    {"stk", "▣", "SIM"},
    {"contacts", "☺", "Contacts"},
    {"mms", "✉", "Messages"},
    {"messaging", "✉", "Chat"},
    {"email", "@", "Email"},
    {".gm.", "@", "Mail"},
    {"settings", "⚙", "Settings"},
    {"calculator", "±", "Calculator"},
    {"calendar", "31", "Calendar"},
    {"deskclock", "◷", "Clock"},
    {"camera", "◉", "Camera"},
    {"gallery", "▲", "Gallery"},
    {"photos", "✿", "Photos"},
    {"music", "♫", "Music"},
    {"fmradio", "FM", "Radio"},
    {"browser", "⊕", "Browser"},
    {"chrome", "◎", "Web"},
    {"maps", "⚑", "Maps"},
    {"findphone", "⚐", "Find"},
    {"nimbocast", "☀", "Weather"},
    {"notepad", "✎", "Notepad"},
    {"notes", "✎", "Notes"},
    {"memo", "✍", "Memo"},
    {"documentsui", "▤", "Files"},
    {"filemanager", "▤", "Files"},
    {"editors.docs", "≡", "Docs"},
    {"sheets", "▦", "Sheets"},
    {"slides", "▭", "Slides"},
    {"apps.docs", "▥", "Drive"},
    {"soundrecorder", "●", "Recorder"},
    {"screenrecorder", "◉", "Screen rec"},
    {"videoplayer", "▶", "Videos"},
    {"videos", "▶", "Movies"},
    {"youtube", "▷", "Watch"},
    {"replay", "↻", "Replay"},
    {"tachyon", "☏", "Call"},
    {"vending", "◆", "Store"},
    {"appstore", "◆", "App store"},
    {"globalstore", "◈", "Shop"},
    {"themestore", "✦", "Themes"},
    {"launchertheme", "✧", "Styles"},
    {"hotapps", "✸", "Hot apps"},
    {"backup", "⇪", "Backup"},
    {"cloud", "☁", "Cloud"},
    {"securitycenter", "✔", "Security"},
    {"phonemanager", "✚", "Manager"},
    {"powersaver", "♻", "Battery"},
    {"translat", "文", "Translate"},
    {"health", "♥", "Health"},
    {"wellbeing", "❀", "Balance"},
    {"wallet", "¤", "Wallet"},
    {"scanner", "▣", "Scanner"},
    {"smartlens", "◐", "Lens"},
    {"sos", "SOS", "SOS"},
    {"gamecenter", "♠", "Games"},
    {"gamespace", "♣", "Game space"},
    {"kidsmode", "☻", "Kids"},
    {"account", "☻", "Account"},
    {"mirror", "◑", "Mirror"},
    {"magnifier", "⊙", "Magnifier"},
    {"voiceassistant", "♬", "Voice"},
    {"smartassistant", "✧", "Assistant"},
    {"tips", "!", "Tips"},
    {"usermanual", "?", "Manual"},
    {"customerservice", "✆", "Service"},
    {"feedback", "✍", "Feedback"},
    {"focusmode", "◎", "Focus"},
    {"remotecontrol", "⊞", "Remote"},
    {"shortcuts", "⌘", "Shortcuts"},
    {"smarthome", "⌂", "Home"},
    {"community", "☷", "Community"},
    {"phoneclone", "⇄", "Clone"},
    {"dataswitch", "⇅", "Switch"},
    {"simmanager", "▣", "SIM cards"},
    {"quicksearch", "⊚", "Search"},
    {"googlequicksearchbox", "⊚", "Search"},
    {"yellowpage", "☏", "Directory"},
    {"compass", "✵", "Compass"},
    {"facebook", "☷", "Social"},
    {"instagram", "❁", "Pictures"},
    {"booking", "✈", "Travel"},
    {"amazon", "✪", "Shopping"},
};

constexpr HomeApp kHomeApps[] = {
    {"com.android.contacts.activities.DialtactsActivity.png", "电话"},
    {"com.android.mms.png", "信息"},
    {"com.android.contacts.png", "联系人"},
    {"com.quelta.camera.png", "相机"},
    {"com.android.gallery3d.png", "相册"},
    {"com.android.settings.png", "设置"},
    {"com.android.calendar.png", "日历"},
    {"com.android.deskclock.png", "时钟"},
    {"com.quelta.music.png", "音乐"},
    {"com.android.email.png", "电子邮件"},
    {"com.android.calculator2.png", "计算器"},
    {"com.android.browser.png", "浏览器"},
    {"com.quelta.android.nimbocast.png", "天气"},
    {"com.quelta.notes.png", "笔记"},
    {"com.quelta.filemanager.png", "文件"},
    {"com.quelta.videoplayer.png", "视频"},
    {"com.quelta.appstore.png", "应用商店"},
    {"com.quelta.themestore.png", "主题"},
    {"com.quelta.compass.png", "指南针"},
    {"com.android.soundrecorder.png", "录音机"},
};

constexpr std::uint32_t kGlyphInk = 0xFFFFFFFF;
constexpr std::uint32_t kGlyphShadow = 0x40000000;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The name without ".png", between dots so that a word can be matched as a whole component.
std::string matchText(const std::string& name) {
    std::string text = ".";
    text += lowered(name.ends_with(".png") ? name.substr(0, name.size() - 4) : name);
    text += '.';
    return text;
}

const AppLook* lookOf(const std::string& name) {
    const std::string text = matchText(name);
    for (const AppLook& look : kAppLooks)
        if (text.find(look.word) != std::string::npos)
            return &look;
    return nullptr;
}

// The last component of the package name, capitalised: the glyph and label of an app the table
// does not know.
std::string lastWord(const std::string& name) {
    std::string text = matchText(name);
    text = text.substr(0, text.size() - 1);
    std::string word = text.substr(text.rfind('.') + 1);
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// The outline of an icon: four families, so that the grid shows more than one shape.
void iconShape(cairo_t* cairo, unsigned kind, double x, double y, double side) {
    switch (kind % 4) {
    case 0:
        circle(cairo, x + side / 2, y + side / 2, side / 2);
        break;
    case 1:
        roundedRectangle(cairo, x, y, side, side, side * 0.24);
        break;
    case 2:
        squircle(cairo, x, y, side, side);
        break;
    default:
        roundedRectangle(cairo, x, y, side, side, side * 0.38);
        break;
    }
}

}  // namespace

std::string appLabel(const std::string& name) {
    const AppLook* look = lookOf(name);
    return look != nullptr ? look->label : lastWord(name);
}

void drawIconGlyph(cairo_t* cairo, const std::string& glyph, double x, double y, double side) {
    // Longer glyphs ("SOS", "FM", "31") are set smaller so that they stay inside the shape.
    const auto letters = std::count_if(glyph.begin(), glyph.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    const double size = side * (letters >= 3 ? 0.26 : letters == 2 ? 0.34 : 0.46);
    const double offset = side * 0.012;
    drawCentredText(cairo, glyph, {size, kGlyphShadow, true}, x + side / 2 + offset, y + side / 2 + offset * 2);
    drawCentredText(cairo, glyph, {size, kGlyphInk, true}, x + side / 2, y + side / 2);
}

void drawAppIcon(cairo_t* cairo, const std::string& name, double x, double y, double side) {
    const unsigned hash = hashOf(name);
    const double hue = hash % 360;
    const double inset = side * 0.07;
    const double body = side - 2 * inset;
    const double left = x + inset;
    const double top = y + inset;

    // A soft drop shadow under the shape.
    iconShape(cairo, hash >> 9, left, top + side * 0.02, body);
    setColour(cairo, 0x30000000);
    cairo_fill(cairo);

    iconShape(cairo, hash >> 9, left, top, body);
    setLinearGradient(cairo, left, top, left + body, top + body,
                      {{0, colourOfHue(hue - 12, 0.5, 0.93)}, {1, colourOfHue(hue + 18, 0.8, 0.66)}});
    cairo_fill_preserve(cairo);
    // A light rim along the top and a darker one along the bottom.
    cairo_set_line_width(cairo, side * 0.012);
    setLinearGradient(cairo, left, top, left, top + body, {{0, 0x60FFFFFF}, {1, 0x30000000}});
    cairo_stroke(cairo);

    const AppLook* look = lookOf(name);
    drawIconGlyph(cairo, look != nullptr ? look->glyph : lastWord(name).substr(0, 1), left, top, body);
}

void drawAppIcon(zth::gdiplus::Graphics& graphics, const std::string& name, int x, int y, int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cairo = cairo_create(surface);
    drawAppIcon(cairo, name, 0, 0, side);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    zth::gdiplus::Bitmap icon(surface);
    cairo_surface_destroy(surface);
    graphics.DrawImage(&icon, x, y, side, side);
}

std::span<const HomeApp> homeApps() {
    return kHomeApps;
}
