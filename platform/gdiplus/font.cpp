// Face lookup against the faces the text layout knows.
#include "platform/gdiplus/font.h"

#include "platform/sys/utf.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace zth::gdiplus {

namespace {

// Matches face names against the installed families and converts font sizes to pixels. Font and
// WindowTextFamilies both ask isInstalled, which folds ASCII case on both sides and shares one
// family set under a mutex. For an unknown face, Font falls back to one generic family,
// WindowTextFamilies to a list.
std::string foldAscii(std::string text) {
    // Only A to Z change, so the bytes of multi-byte UTF-8 characters stay intact.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The installed families, read once: listing them asks the font configuration for every face.
bool isInstalled(const std::string& family) {
    static std::mutex mutex;
    static std::set<std::string> families;
    static bool listed = false;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!listed) {
        PangoFontFamily** list = nullptr;
        int count = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
        for (int i = 0; i < count; ++i)
            families.insert(foldAscii(pango_font_family_get_name(list[i])));
        // Frees the array alone; the families in it belong to the font map.
        g_free(list);
        // Families installed after this first listing are not noticed while the process runs.
        listed = true;
    }
    return families.count(foldAscii(family)) > 0;
}

}  // namespace

Font::Font(const std::wstring& familyName, float emSize, int style, Unit unit)
    : _family(sys::wideToUtf8(familyName)), _size(emSize), _style(style), _unit(unit) {
    // Written as a negation so that NaN is refused as well as zero and negatives.
    if (!(emSize > 0))
        _status = InvalidParameter;
    if (!isInstalled(_family))
        _family = kFallbackFontFamily;
}

std::string WindowTextFamilies(const std::wstring& face) {
    const std::string family = sys::wideToUtf8(face);
    return isInstalled(family) ? family : kInstalledFamilies;
}

double Font::pixelSize() const {
    constexpr double kDotsPerInch = 96.0;
    switch (_unit) {
    case UnitPoint:
        // 12 points give 12 * 96 / 72 = 16 pixels.
        return _size * kDotsPerInch / 72.0;
    case UnitInch:
        return _size * kDotsPerInch;
    case UnitDocument:
        return _size * kDotsPerInch / 300.0;
    case UnitMillimeter:
        return _size * kDotsPerInch / 25.4;
    // These units count as pixels already, so the size passes through unchanged.
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel:
        break;
    }
    return _size;
}

}  // namespace zth::gdiplus
