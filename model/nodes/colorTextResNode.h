// A colour value of the theme ("#rrggbb" or "#aarrggbb", case kept). Its default's alpha is the
// most a user's colour may carry on this resource: chosen colours are scaled into that range.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/nodes/textResNode.h"

// "#", two optional alpha digits (group 1), six RGB digits (group 2); either case.
inline constexpr const char* colorRegularPattern = "#([0-9a-fA-F]{2})?([0-9a-fA-F]{6})";

class ColorTextResNode : public TextResNode {
public:
    // Mirrors every constructor of ResNode; a given value (the default) sets maxAlpha.
    template <typename... Args>
        requires std::constructible_from<ResNode, Args...>
    explicit ColorTextResNode(Args&&... args) : TextResNode(std::forward<Args>(args)...) {
        initColor();
    }

    // The two digit groups of a colour text: alpha digits (maybe empty) and RGB digits; both
    // empty when the text is no colour.
    struct Digits {
        std::string alpha;
        std::string rgb;
    };
    static Digits splitColor(const std::string& color);
    // The alpha digits of a colour read as a number; 255 without alpha digits or for no colour.
    static uint8_t alphaOfColor(const std::string& color);
    // Two lower-case hexadecimal digits; empty for 255 (opaque colours carry no alpha digits).
    static std::string alphaToHex(uint8_t alpha);
    // Zero or two hexadecimal digits; the empty text gives 255.
    static uint8_t parseAlpha(const std::string& digits);

    // Stores a chosen colour with its alpha scaled by maxAlpha / 255, unvalidated; 0, or -1 when
    // the input is no colour (the value is then unchanged).
    int32_t setScaledColor(const std::string& color);
    // The stored colour with its alpha scaled back to the full range.
    std::string unscaledColor() const;

    uint8_t maxAlpha() const { return _maxAlpha; }
    // For a resource whose default is transparent but which a user may make opaque.
    void setMaxAlpha(uint8_t alpha) { _maxAlpha = alpha; }

protected:
    bool matchesPattern(const std::string& text) const override;

private:
    void initColor();

    uint8_t _maxAlpha = 255;
};
