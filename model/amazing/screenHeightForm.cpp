// Conversions of geometry values between pixels and the screen-height form.
#include "model/amazing/screenHeightForm.h"

#include <optional>

#include "model/utils/fileUtils.h"
#include "model/amazing/intExpression.h"
#include "platform/sys/zassert.h"

namespace {

// Rewrites geometry text along two separate paths. convertHeightExpression tokenizes and evaluates
// arithmetic through intexpr, while the other conversions share parseGeometry, which accepts one
// strict shape and evaluates nothing. The "system.screen_height-N" text made by the first path
// fits that shape, so its result can be passed on to the others. Text that a path cannot handle is
// handed back rather than reported, so a caller sees no error.
const std::string kScreenHeightName = "system.screen_height";
const std::string kBottomRelativePrefix = "system.screen_height-";
const std::string kMoveTermStart = "+system.";

// The three parts of a geometry value: an optional "system.screen_height", an optional signed
// decimal number and an optional move term ("+system." name "_moveX" or "_moveY", then any
// number of '.'), nothing else.
struct GeometryValue {
    bool relative = false;
    // The digits as written, sign included, so that toPixels can return a plain number unaltered:
    // "007" stays "007".
    std::string numberText;
    // The signed value, which is an offset from the height when relative is set. It stays 0 when
    // the text has no number.
    int64_t number = 0;
    std::string moveTerm;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The name between "+system." and "_moveX" or "_moveY" holds at least one character and no line
// break; any number of '.' may follow.
bool isMoveTerm(const std::string& text) {
    if (text.compare(0, kMoveTermStart.size(), kMoveTermStart) != 0)
        return false;
    size_t end = text.size();
    while (end > kMoveTermStart.size() && text[end - 1] == '.')
        --end;
    const std::string suffix = "_move";
    // The shortest term has one name character, "_move" and the axis letter. This keeps nameEnd
    // beyond the "+system." prefix: in "+system.a_moveX.." the dots are skipped, end is 15 and
    // nameEnd is 9.
    if (end < kMoveTermStart.size() + 1 + suffix.size() + 1)
        return false;
    const size_t nameEnd = end - suffix.size() - 1;
    if (text.compare(nameEnd, suffix.size(), suffix) != 0 || (text[end - 1] != 'X' && text[end - 1] != 'Y'))
        return false;
    for (size_t i = kMoveTermStart.size(); i < nameEnd; ++i) {
        if (text[i] == '\n' || text[i] == '\r')
            return false;
    }
    return true;
}

// A number part beyond 32 bits does not count as a geometry value, so the text stays as it is.
std::optional<GeometryValue> parseGeometry(const std::string& text) {
    GeometryValue value;
    size_t pos = 0;
    if (text.compare(0, kScreenHeightName.size(), kScreenHeightName) == 0) {
        value.relative = true;
        pos = kScreenHeightName.size();
    }
    const size_t numberStart = pos;
    // A minus is taken as a sign only when digits follow. Otherwise it stays in the remainder,
    // which then fails as a move term; a "+20" after the height name fails the same way.
    const size_t digitsStart = pos < text.size() && text[pos] == '-' ? pos + 1 : pos;
    size_t digitsEnd = digitsStart;
    while (digitsEnd < text.size() && isDigit(text[digitsEnd]))
        ++digitsEnd;
    if (digitsEnd > digitsStart) {
        int64_t magnitude = 0;
        for (size_t i = digitsStart; i < digitsEnd; ++i) {
            magnitude = magnitude * 10 + (text[i] - '0');
            // Testing after each digit keeps a long run of digits from overflowing the
            // accumulator. The limit lies one above INT32_MAX so that -2147483648 passes; the
            // positive 2147483648 is refused below.
            if (magnitude > int64_t{INT32_MAX} + 1)
                return std::nullopt;
        }
        value.number = digitsStart > numberStart ? -magnitude : magnitude;
        if (value.number > INT32_MAX)
            return std::nullopt;
        value.numberText = text.substr(numberStart, digitsEnd - numberStart);
        pos = digitsEnd;
    }
    // Whatever follows the number must be a complete move term. An empty text gets through with
    // all parts empty, as does a move term alone.
    value.moveTerm = text.substr(pos);
    if (!value.moveTerm.empty() && !isMoveTerm(value.moveTerm))
        return std::nullopt;
    return value;
}

}  // namespace

std::string convertHeightExpression(const std::string& text, int32_t height) {
    if (!ZASSERT(height == 1920 || height == 2160))
        return text;
    std::string result = text;
    if (text.empty() || text.size() > intexpr::kMaxExpressionLength)
        return result;
    intexpr::TokenList tokens = intexpr::tokenize(text);
    // The joined tokens are the fallback for the early returns below. They are built before the
    // token list is changed, so neither the inserted "0" nor the substituted height can show up in
    // them.
    if (!tokens.empty()) {
        result.clear();
        for (const std::string& token : tokens)
            result += token;
    }
    if (tokens.size() < 3)
        return result;
    // Gives a leading sign a left operand: "-5+20" is evaluated as "0-5+20".
    if (intexpr::isOperatorToken(tokens.front()))
        tokens.insert(tokens.begin(), "0");
    bool relative = false;
    for (std::string& token : tokens) {
        if (intexpr::isOperatorToken(token) || token == "(" || token == ")" || isAllDigits(token))
            continue;
        if (token != kScreenHeightName)
            return result;
        // The name becomes a number for the evaluation, and the flag remembers to convert back. At
        // 1920, "system.screen_height-100-50" evaluates to 1770 and comes out as
        // "system.screen_height-150".
        token = std::to_string(height);
        relative = true;
    }
    const intexpr::Evaluator evaluator(intexpr::toPostfix(tokens));
    if (evaluator.empty())
        return result;
    const int32_t value = evaluator.evaluate();
    if (!relative)
        return std::to_string(value);
    // A result at or below the bottom edge has no positive distance to it, so the joined tokens
    // are returned instead. The subtraction is done in 64 bits because a very negative value would
    // overflow 32.
    if (value < height)
        return kBottomRelativePrefix + std::to_string(int64_t{height} - value);
    return result;
}

std::string toScreenHeightForm(const std::string& value, int32_t height) {
    const std::optional<GeometryValue> geometry = parseGeometry(value);
    if (value.empty() || !geometry || geometry->relative)
        return value;
    // At height 1920, "1800" becomes "system.screen_height-120", while "910" stays in pixels.
    if (geometry->number >= kBottomRelativeFrom && geometry->number < height)
        return kBottomRelativePrefix + std::to_string(height - geometry->number) + geometry->moveTerm;
    // At the exact height the bare name is used, without a "-0".
    if (geometry->number == height)
        return kScreenHeightName + geometry->moveTerm;
    return value;
}

std::string toPixelsKeepingMove(const std::string& value, int32_t height) {
    const std::optional<GeometryValue> geometry = parseGeometry(value);
    if (!geometry || !geometry->relative)
        return value;
    // A missing number counts as 0, so the name alone gives the height. At 2160,
    // "system.screen_height-120+system.a_moveX" becomes "2040+system.a_moveX".
    return std::to_string(height + geometry->number) + geometry->moveTerm;
}

std::string toPixels(const std::string& value, int32_t height) {
    const std::optional<GeometryValue> geometry = parseGeometry(value);
    if (!geometry)
        return value;
    if (geometry->relative)
        return std::to_string(height + geometry->number);
    return geometry->numberText;
}
