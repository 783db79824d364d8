// Text values checked against a whole-text regular expression.
#include "model/nodes/textResNode.h"

#include <mutex>
#include <unordered_map>

#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// Each pattern is compiled once for the process, and its expression, which matching only reads,
// is shared: every theme opened would otherwise compile the description's patterns again.
std::shared_ptr<const std::regex> compiledPattern(const std::string& pattern) {
    if (pattern.empty())
        return nullptr;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const std::regex>> compiled;
    const std::lock_guard lock(mutex);
    const auto [entry, added] = compiled.try_emplace(pattern);
    if (added) {
        try {
            entry->second = std::make_shared<const std::regex>(pattern, std::regex::ECMAScript);
        } catch (const std::exception&) {
            // A pattern that does not compile matches nothing.
        }
    }
    ZASSERT(entry->second != nullptr);
    return entry->second;
}

}  // namespace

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

void TextResNode::setPattern(const std::string& pattern) { usePattern(pattern, compiledPattern(pattern)); }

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
