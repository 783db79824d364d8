// A text face and size. Sizes are given in a unit and turned into pixels at 96 dots per inch,
// the resolution the pictures are designed at; a face that is not installed is replaced by the
// generic sans-serif family (characters it lacks, CJK ones among them, come from another
// installed face as text is laid out).
#pragma once

#include "platform/gdiplus/status.h"

#include <string>

namespace zth::gdiplus {

enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
};

inline constexpr const char* kFallbackFontFamily = "sans-serif";

// The faces the program's install brings (a Latin face, then a Chinese one), asked for by name
// before the generic family when the face a window asks for is not installed: with the program's
// packages its texts look as designed whatever the desktop's own sans-serif is, and without them
// the generic family draws them. What a face lacks comes from the next one on the list.
inline constexpr const char* kInstalledFamilies = "DejaVu Sans,WenQuanYi Micro Hei,sans-serif";

// The family list that draws a window's text in `face`: the face when it is installed, else
// kInstalledFamilies. UTF-8, for the text layout.
std::string WindowTextFamilies(const std::wstring& face);

class Font {
public:
    // InvalidParameter for a size that is not above 0.
    Font(const std::wstring& familyName, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);

    Status GetLastStatus() const { return _status; }
    float GetSize() const { return _size; }
    Unit GetUnit() const { return _unit; }
    int GetStyle() const { return _style; }

    // The face used, UTF-8: the one asked for when it is installed, else kFallbackFontFamily.
    const std::string& family() const { return _family; }
    // The em height in pixels.
    double pixelSize() const;

private:
    std::string _family;
    float _size;
    int _style;
    Unit _unit;
    Status _status = Ok;
};

}  // namespace zth::gdiplus
