// The rules of the layout values a phone can use, and the check items of the values that break them.
#include "model/amazing/layoutValueRules.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/amazing/amazingChild.h"
#include "model/amazing/intExpression.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"

namespace {

const std::string kScreenHeightName = "system.screen_height";
// A shown value is cut after this many bytes, so that a megabyte value makes a line, not a page.
constexpr size_t kShownValueBytes = 40;
// Stands for an operand whose value is known only on the phone; no number token starts so.
const std::string kUnknownOperand = "0?";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A pendant's drag offset: "system." name "_moveX" or "_moveY", then any number of '.'. It is
// 0 while nobody drags, which is what the bounds are judged at.
bool isMoveTerm(const std::string& token) {
    size_t end = token.size();
    while (end > 0 && token[end - 1] == '.')
        --end;
    const std::string_view name(token.data(), end);
    return name.starts_with("system.") && (name.ends_with("_moveX") || name.ends_with("_moveY"));
}

// Why a value has none: a division by zero, or one whose quotient leaves 32 bits (-2147483648
// divided by -1), which the phone's 32-bit arithmetic cannot hold.
enum class Fault { None, DividesByZero, Overflows };

// The value of a postfix list, in 64 bits, with unknown operands carried along; nullopt when it
// has no value, or with `fault` set when it divides by zero or its quotient overflows.
std::optional<std::optional<int64_t>> evaluate(const intexpr::TokenList& postfix, Fault& fault) {
    // Every operand and every partial result is held within 2^31, beyond any screen, so that no
    // sum, difference or product of two of them leaves 64 bits.
    constexpr int64_t kHeld = int64_t{1} << 31;
    std::vector<std::optional<int64_t>> stack;
    for (const std::string& token : postfix) {
        if (!intexpr::isOperatorToken(token)) {
            if (token == kUnknownOperand) {
                stack.emplace_back();
            } else if (isAllDigits(token)) {
                // Eleven digits or more are held like any larger value.
                stack.emplace_back(token.size() > 10 ? kHeld : std::min<int64_t>(std::stoll(token), kHeld));
            } else {
                return std::nullopt;
            }
            continue;
        }
        if (stack.size() < 2)
            return std::nullopt;
        const std::optional<int64_t> right = stack.back();
        stack.pop_back();
        const std::optional<int64_t> left = stack.back();
        stack.pop_back();
        const bool dividing = token == "/" || token == "%";
        if (dividing && right == 0) {
            fault = Fault::DividesByZero;
            return std::nullopt;
        }
        if (dividing && left == -kHeld && right == -1) {
            fault = Fault::Overflows;
            return std::nullopt;
        }
        if (!left || !right) {
            stack.emplace_back();
            continue;
        }
        int64_t value = 0;
        if (token == "+")
            value = *left + *right;
        else if (token == "-")
            value = *left - *right;
        else if (token == "*")
            value = *left * *right;
        else if (token == "/")
            value = *left / *right;
        else
            value = *left % *right;
        stack.emplace_back(std::clamp(value, -kHeld, kHeld));
    }
    if (stack.size() != 1)
        return std::nullopt;
    return stack.back();
}

// The tokens of a geometry value with the screen height put in and every other variable marked
// unknown (a drag offset counts 0). A sign that opens the value, a bracket or an operand applies
// to the operand or bracket behind it alone, taken as one on 0 in brackets of its own: "2*-3" is
// 2*(0-3), and "-2147483648/-1" divides the two signed numbers. nullopt when an operand is
// neither a number nor a variable (a word without a '.', as "NaN", or digits run into letters,
// as "1e308").
std::optional<intexpr::TokenList> operands(const std::string& value, int32_t screenHeight) {
    intexpr::TokenList tokens;
    // The bracket depths at which the brackets of signs close, innermost last.
    std::vector<int> signCloses;
    int depth = 0;
    const auto closeSigns = [&] {
        while (!signCloses.empty() && signCloses.back() == depth) {
            tokens.emplace_back(")");
            signCloses.pop_back();
            --depth;
        }
    };
    for (std::string& token : intexpr::tokenize(value)) {
        const bool opensTerm = tokens.empty() || tokens.back() == "(" || intexpr::isOperatorToken(tokens.back());
        if (intexpr::isOperatorToken(token) && opensTerm) {
            tokens.insert(tokens.end(), {"(", "0", std::move(token)});
            signCloses.push_back(++depth);
            continue;
        }
        if (intexpr::isOperatorToken(token) || token == "(") {
            depth += token == "(" ? 1 : 0;
            tokens.push_back(std::move(token));
            continue;
        }
        if (token == ")") {
            depth = std::max(depth - 1, 0);
            tokens.push_back(std::move(token));
        } else if (isAllDigits(token)) {
            tokens.push_back(std::move(token));
        } else if (token == kScreenHeightName) {
            tokens.push_back(std::to_string(screenHeight));
        } else if (isMoveTerm(token)) {
            tokens.emplace_back("0");
        } else if (!isDigit(token[0]) && token.find('.') != std::string::npos) {
            tokens.push_back(kUnknownOperand);
        } else {
            return std::nullopt;
        }
        // The operand or bracket behind a sign is whole.
        closeSigns();
    }
    // A value that ends in a sign keeps its bracket open no longer: it has no value all the same.
    tokens.insert(tokens.end(), signCloses.size(), ")");
    return tokens;
}

bool isSize(const std::string& name) { return name == "w" || name == "h"; }

// Whether a whole number of pixels lies within the bound of its kind.
bool withinScreenBounds(bool size, int64_t pixels) {
    const int64_t bound = size ? kMaxLayoutSize : kMaxLayoutPlace;
    return pixels >= -bound && pixels <= bound;
}

void appendRefusals(const AmazingChild& element, const std::string& label, int32_t screenHeight,
                    std::vector<std::string>& items);

// The elements labelled below the parent's label by tag and number among their siblings of that tag.
template <typename Elements, typename Deref>
void appendListRefusals(const Elements& elements, Deref deref, const std::string& parentLabel, int32_t screenHeight,
                        std::vector<std::string>& items) {
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& entry : elements) {
        const AmazingChild& element = deref(entry);
        const std::string& tag = element.getTag();
        auto count = std::find_if(seen.begin(), seen.end(), [&](const auto& pair) { return pair.first == tag; });
        if (count == seen.end())
            count = seen.insert(seen.end(), {tag, 0});
        const std::string label = parentLabel + tag + "[" + std::to_string(++count->second) + "]";
        appendRefusals(element, label, screenHeight, items);
    }
}

void appendRefusals(const AmazingChild& element, const std::string& label, int32_t screenHeight,
                    std::vector<std::string>& items) {
    const std::string& tag = element.getTag();
    const bool sizeMustShow = tag == "image" || tag == "text";
    const bool picture = tag == "image" || tag == "frame";
    for (const auto& [name, value] : element.getAttrs()) {
        // The writer leaves an empty value out of the file: the phone never sees it.
        if (value.empty())
            continue;
        int32_t code = 0;
        if (isGeometryAttribute(name))
            code = geometryRefusal(name, value, screenHeight, sizeMustShow);
        else if (isTimingAttribute(name))
            code = timingRefusal(value);
        else if (picture && name == "src" && value.size() > kMaxSrcLength)
            code = kResultSrcTooLong;
        if (code != 0)
            items.push_back(label + "/" + name + "=\"" + shownCheckValue(value) + "\"/" + std::to_string(code));
    }
    appendListRefusals(
        element.children(), [](const std::unique_ptr<AmazingChild>& child) -> const AmazingChild& { return *child; },
        label + "/", screenHeight, items);
}

}  // namespace

std::string shownCheckValue(const std::string& value) {
    if (value.size() <= kShownValueBytes)
        return value;
    size_t end = kShownValueBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    return value.substr(0, end) + "\xE2\x80\xA6";
}

int32_t geometryRefusal(const std::string& name, const std::string& value, int32_t screenHeight,
                        bool sizeMustShow) {
    if (value.size() > intexpr::kMaxExpressionLength)
        return kResultNotANumber;
    const std::optional<intexpr::TokenList> tokens = operands(value, screenHeight);
    if (!tokens || tokens->empty())
        return kResultNotANumber;
    Fault fault = Fault::None;
    const std::optional<std::optional<int64_t>> result = evaluate(intexpr::toPostfix(*tokens), fault);
    if (fault == Fault::DividesByZero)
        return kResultDividesByZero;
    if (fault == Fault::Overflows)
        return kResultOverflows;
    if (!result)
        return kResultNotANumber;
    if (!*result)
        return 0;
    const int64_t pixels = **result;
    if (isSize(name) && sizeMustShow && pixels <= 0)
        return kResultSizeNotPositive;
    return withinScreenBounds(isSize(name), pixels) ? 0 : kResultBeyondScreen;
}

int32_t typedRectRefusal(int64_t x, int64_t y, int64_t width, int64_t height) {
    const bool within = withinScreenBounds(false, x) && withinScreenBounds(false, y) &&
                        withinScreenBounds(true, width) && withinScreenBounds(true, height);
    return within ? 0 : kResultBeyondScreen;
}

int32_t timingRefusal(const std::string& value) {
    // More digits than the bound has are beyond it whatever they say.
    if (!isAllDigits(value) || value.size() > 10 || std::stoll(value) > kMaxAnimationMillis)
        return kResultTimingUnusable;
    return 0;
}

bool isGeometryAttribute(const std::string& name) { return name == "x" || name == "y" || isSize(name); }

bool isTimingAttribute(const std::string& name) { return name == "duration" || name == "delay" || name == "interval"; }

std::string boundedPixels(const std::string& name, const std::string& pixels) {
    const bool negative = !pixels.empty() && pixels[0] == '-';
    const std::string digits = negative ? pixels.substr(1) : pixels;
    if (!isAllDigits(digits))
        return pixels;
    const int64_t low = isSize(name) ? 0 : -kMaxLayoutPlace;
    const int64_t high = isSize(name) ? kMaxLayoutSize : kMaxLayoutPlace;
    // Eleven digits or more lie beyond either bound.
    const int64_t magnitude = digits.size() > 10 ? high + 1 : std::stoll(digits);
    const int64_t value = negative ? -magnitude : magnitude;
    if (value >= low && value <= high)
        return pixels;
    return std::to_string(std::clamp(value, low, high));
}

void appendValueRefusals(const std::vector<const AmazingChild*>& elements, int32_t screenHeight,
                         std::vector<std::string>& items) {
    appendListRefusals(
        elements, [](const AmazingChild* element) -> const AmazingChild& { return *element; }, "", screenHeight, items);
}
