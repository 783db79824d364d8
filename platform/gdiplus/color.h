// A colour as one 32-bit ARGB value (alpha in the top byte, blue in the low byte), not
// premultiplied: the form in which pictures, pens and brushes take their colours.
#pragma once

#include <cstdint>

namespace zth::gdiplus {

using ARGB = std::uint32_t;

class Color {
public:
    constexpr Color() = default;
    constexpr Color(ARGB argb) : _argb(argb) {}
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : _argb(MakeARGB(255, r, g, b)) {}
    constexpr Color(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : _argb(MakeARGB(a, r, g, b)) {}

    static constexpr ARGB MakeARGB(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return ARGB{a} << 24 | ARGB{r} << 16 | ARGB{g} << 8 | b;
    }

    constexpr std::uint8_t GetA() const { return static_cast<std::uint8_t>(_argb >> 24); }
    constexpr std::uint8_t GetR() const { return static_cast<std::uint8_t>(_argb >> 16); }
    constexpr std::uint8_t GetG() const { return static_cast<std::uint8_t>(_argb >> 8); }
    constexpr std::uint8_t GetB() const { return static_cast<std::uint8_t>(_argb); }
    constexpr ARGB GetValue() const { return _argb; }
    constexpr void SetValue(ARGB argb) { _argb = argb; }

    constexpr bool operator==(const Color&) const = default;

private:
    ARGB _argb = 0xFF000000;
};

}  // namespace zth::gdiplus
