// Text values checked against a whole-text regular expression.
#include "model/nodes/textResNode.h"

#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

int32_t TextResNode::validate(const std::string& candidate) {
    if (_pattern.empty())
        return 0;
    int32_t result = 0;
    if (candidate.empty())
        result = kResultTextEmpty;
    else if (!matchesPattern(candidate))
        result = kResultTextMismatch;
    if (result != 0)
        recordError(result);
    return result;
}

int32_t TextResNode::setValue(const std::string& candidate) {
    const int32_t result = validate(candidate);
    if (result == 0)
        _value = candidate;
    return result;
}

void TextResNode::setPattern(const std::string& pattern) {
    std::shared_ptr<const std::regex> expression;
    if (!pattern.empty()) {
        try {
            expression = std::make_shared<const std::regex>(pattern, std::regex::ECMAScript);
        } catch (const std::exception&) {
            // A pattern that does not compile matches nothing.
        }
        ZASSERT(expression != nullptr);
    }
    usePattern(pattern, std::move(expression));
}

void TextResNode::usePattern(const std::string& pattern, std::shared_ptr<const std::regex> expression) {
    _pattern = pattern;
    _expression = std::move(expression);
}

bool TextResNode::matchesPattern(const std::string& text) const {
    return _expression != nullptr && matchWhole(*_expression, text, nullptr);
}

bool TextResNode::matchWhole(const std::regex& expression, const std::string& text, std::smatch* groups) {
    if (text.size() > kMaxPatternTextLength)
        return false;
    try {
        if (groups != nullptr)
            return std::regex_match(text, *groups, expression);
        return std::regex_match(text, expression);
    } catch (const std::exception&) {
        return false;
    }
}
