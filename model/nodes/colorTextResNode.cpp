// Colour values and the alpha scale between a user's colour and a resource's default.
#include "model/nodes/colorTextResNode.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "model/utils/resultCodes.h"

namespace {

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

void ColorTextResNode::initColor() {
    _kind = kKindColor;
    usePattern(colorRegularPattern, colorExpression());
    _maxAlpha = alphaOfColor(_value);
}

ColorTextResNode::Digits ColorTextResNode::splitColor(const std::string& color) {
    std::smatch groups;
    if (!matchWhole(*colorExpression(), color, &groups))
        return {};
    return {groups[1].str(), groups[2].str()};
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
    const unsigned scaled = _maxAlpha * alpha / 255;
    const std::string alphaText = scaled == 255 ? std::string() : alphaToHex(static_cast<uint8_t>(scaled));
    _value = "#" + alphaText + digits.rgb;
    return 0;
}

std::string ColorTextResNode::unscaledColor() const {
    if (_maxAlpha == 255 || _maxAlpha == 0)
        return _value;
    const Digits digits = splitColor(_value);
    const uint8_t alpha = parseAlpha(digits.alpha);
    unsigned full = 255;
    if (alpha < _maxAlpha)
        full = static_cast<unsigned>(std::ceil(alpha * 255.0 / _maxAlpha));
    if (full > 254)
        return "#" + digits.rgb;
    return "#" + alphaToHex(static_cast<uint8_t>(full)) + digits.rgb;
}
