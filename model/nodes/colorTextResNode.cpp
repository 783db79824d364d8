// Colour values and the alpha scale between a user's colour and a resource's default.
#include "model/nodes/colorTextResNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "model/utils/resultCodes.h"

namespace {

// Splits colour texts into alpha and RGB digits and converts alpha between the full range and the
// range a resource allows. initColor takes the ceiling from the default value, setScaledColor
// multiplies a chosen alpha by it before storing, and unscaledColor divides it out again. The
// regular expression is compiled once, on first use, and shared by the nodes.
const std::shared_ptr<const std::regex>& colorExpression() {
    static const std::shared_ptr<const std::regex> expression =
        std::make_shared<const std::regex>(colorRegularPattern, std::regex::ECMAScript);
    return expression;
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

// Must run while _value still holds the default given to the constructor, because the ceiling is
// read from it: #80ffffff gives 128.
void ColorTextResNode::initColor() {
    _kind = kKindColor;
    usePattern(colorRegularPattern, colorExpression());
    _maxAlpha = alphaOfColor(_value);
}

ColorTextResNode::Digits ColorTextResNode::splitColor(const std::string& color) {
    // What colorRegularPattern matches, read directly: a theme has hundreds of colours, and the
    // expression took a good part of the time to open one.
    const bool isColor = (color.size() == 7 || color.size() == 9) && color.front() == '#' &&
                         std::all_of(color.begin() + 1, color.end(), [](char c) {
                             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                         });
    if (!isColor)
        return {};
    // Seven characters leave no alpha digits and nine leave two: #80ff0000 splits into 80 and
    // ff0000.
    const size_t alphaDigits = color.size() - 7;
    return {color.substr(1, alphaDigits), color.substr(1 + alphaDigits)};
}

bool ColorTextResNode::matchesPattern(const std::string& text) const {
    // The direct parse stands in for the colour pattern alone; a node with another pattern is
    // matched by the base class.
    if (pattern() != colorRegularPattern)
        return TextResNode::matchesPattern(text);
    return !splitColor(text).rgb.empty();
}

uint8_t ColorTextResNode::alphaOfColor(const std::string& color) { return parseAlpha(splitColor(color).alpha); }

std::string ColorTextResNode::alphaToHex(uint8_t alpha) {
    if (alpha == 255)
        return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    return {kDigits[alpha >> 4], kDigits[alpha & 0xF]};
}

uint8_t ColorTextResNode::parseAlpha(const std::string& digits) {
    if (digits.size() != 2)
        return 255;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return 255;
    return static_cast<uint8_t>(value);
}

int32_t ColorTextResNode::setScaledColor(const std::string& color) {
    if (pattern().empty() || color.empty())
        return kResultNotDone;
    const Digits digits = splitColor(color);
    if (digits.rgb.empty())
        return kResultNotDone;
    const unsigned alpha = lowerCase(digits.alpha) == "ff" ? 255 : parseAlpha(digits.alpha);
    // The division rounds down: a chosen alpha of 128 under a ceiling of 128 is stored as 64,
    // written 40.
    const unsigned scaled = _maxAlpha * alpha / 255;
    const std::string alphaText = scaled == 255 ? std::string() : alphaToHex(static_cast<uint8_t>(scaled));
    _value = "#" + alphaText + digits.rgb;
    return 0;
}

std::string ColorTextResNode::unscaledColor() const {
    // A ceiling of 0 has lost the chosen alpha for good; without this test the colour would come
    // back as opaque.
    if (_maxAlpha == 255 || _maxAlpha == 0)
        return _value;
    const Digits digits = splitColor(_value);
    const uint8_t alpha = parseAlpha(digits.alpha);
    unsigned full = 255;
    // Rounding up offsets the rounding down on storing: 64 under a ceiling of 128 gives 127.5,
    // hence 128 again. An alpha at or above the ceiling reads as opaque.
    if (alpha < _maxAlpha)
        full = static_cast<unsigned>(std::ceil(alpha * 255.0 / _maxAlpha));
    std::string color = "#";
    if (full <= 254)
        color += alphaToHex(static_cast<uint8_t>(full));
    return color + digits.rgb;
}
