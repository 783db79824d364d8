// A short text value of the theme (a switch, a name, a number) checked against a regular
// expression that must match the whole text; the base of the colour values.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include "model/nodes/resNode.h"

class TextResNode : public ResNode {
public:
    // Mirrors every constructor of ResNode; the pattern starts empty (any text passes).
    template <typename... Args>
        requires std::constructible_from<ResNode, Args...>
    explicit TextResNode(Args&&... args) : ResNode(std::forward<Args>(args)...) {
        _kind = kKindText;
    }

    // 0, -18 for an empty text while a pattern is set, -19 when the pattern does not match the
    // whole text; a failure is also recorded as the node's error.
    int32_t validate(const std::string& candidate) override;
    // Validates, then stores the text exactly as given.
    int32_t setValue(const std::string& candidate) override;

    // An ECMAScript expression that a value must match as a whole; empty accepts any text.
    void setPattern(const std::string& pattern);
    const std::string& pattern() const { return _pattern; }

    // The longest text a pattern is run on. Checked values are short (colours, switches, names,
    // numbers); the backtracking matcher recurses per character, so a longer text is refused
    // rather than allowed to exhaust the stack.
    static constexpr size_t kMaxPatternTextLength = 1024;

protected:
    // Whole-text match that bounds the text and never throws; groups may be null.
    static bool matchWhole(const std::regex& expression, const std::string& text, std::smatch* groups);
    virtual bool matchesPattern(const std::string& text) const;
    // Uses an expression compiled once and shared by many nodes.
    void usePattern(const std::string& pattern, std::shared_ptr<const std::regex> expression);

private:
    std::string _pattern;
    std::shared_ptr<const std::regex> _expression;
};
