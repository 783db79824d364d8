// The integer evaluator: tokens, postfix order and the expression tree.
#include "model/amazing/intExpression.h"

#include <cstdint>

namespace intexpr {
namespace {

// Plain ASCII ranges keep the test independent of the locale and defined for negative char values,
// which isalnum does not accept.
bool isOperandChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

bool isSingleCharToken(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '(' || c == ')';
}

// '%' and '(' share the lowest rank, so an incoming '%' also moves a '(' to the output.
int precedence(const std::string& token) {
    if (token == "*" || token == "/")
        return 2;
    if (token == "+" || token == "-")
        return 1;
    return 0;
}

// Signed overflow is undefined in C++ while unsigned arithmetic wraps, so Plus, Minus and Multiply
// work on these bits and convert back through wrapped().
uint32_t bits(int32_t value) { return static_cast<uint32_t>(value); }

// Conversion of an unsigned value to int32_t is modular since C++20.
int32_t wrapped(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

// A dropped character still ends the current run, so "12 34" gives two tokens;
// "system.screen_height-40" gives three.
TokenList tokenize(const std::string& text) {
    TokenList tokens;
    std::string run;
    for (char c : text) {
        if (isOperandChar(c)) {
            run += c;
            continue;
        }
        if (!run.empty())
            tokens.push_back(std::move(run));
        // A moved-from string has an unspecified value, so it must be cleared before the next run
        // starts.
        run.clear();
        if (isSingleCharToken(c))
            tokens.emplace_back(1, c);
    }
    // A run that reaches the end of the text has no later character to flush it.
    if (!run.empty())
        tokens.push_back(std::move(run));
    return tokens;
}

bool isOperatorToken(const std::string& token) {
    return token == "+" || token == "-" || token == "*" || token == "/" || token == "%";
}

// Operands go straight to the output while operators wait on the stack: "2*(3+4)-5" becomes 2 3 4
// + * 5 -.
TokenList toPostfix(const TokenList& tokens) {
    TokenList output;
    TokenList stack;
    for (const std::string& token : tokens) {
        if (token.empty())
            continue;
        // Only the first character decides, so "12ab" passes whole and Number later reads 12 from
        // it; the marker "0?" of the layout value rules gets through in the same way.
        if (token[0] >= '0' && token[0] <= '9') {
            output.push_back(token);
        } else if (token == "(") {
            stack.push_back(token);
        } else if (token == ")") {
            while (!stack.empty() && stack.back() != "(") {
                output.push_back(stack.back());
                stack.pop_back();
            }
            if (!stack.empty())
                stack.pop_back();
        } else if (isOperatorToken(token)) {
            const int rank = precedence(token);
            // Popping on equal rank makes operators group from the left: "8-3-2" becomes 8 3 - 2
            // -, which is 3, where a strict comparison would give 8-(3-2) = 7.
            while (!stack.empty() && precedence(stack.back()) >= rank) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
        }
    }
    // The top comes off first, so the tighter operator is applied first: "1+2*3" ends as 1 2 3 *
    // +.
    while (!stack.empty()) {
        output.push_back(stack.back());
        stack.pop_back();
    }
    return output;
}

Number::Number(const std::string& token) : _value(0) {
    int64_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value from overflowing however long the token
        // is, and makes the narrowing below lossless.
        if (value > INT32_MAX) {
            value = INT32_MAX;
            break;
        }
    }
    _value = static_cast<int32_t>(value);
}

BinaryExpression::BinaryExpression(std::unique_ptr<Expression> left, std::unique_ptr<Expression> right)
    : _left(std::move(left)), _right(std::move(right)) {}

int32_t Plus::evaluate() const {
    const int32_t left = _left->evaluate();
    return wrapped(bits(left) + bits(_right->evaluate()));
}

int32_t Minus::evaluate() const {
    const int32_t left = _left->evaluate();
    return wrapped(bits(left) - bits(_right->evaluate()));
}

int32_t Multiply::evaluate() const {
    const int32_t left = _left->evaluate();
    return wrapped(bits(left) * bits(_right->evaluate()));
}

int32_t Divide::evaluate() const {
    const int32_t left = _left->evaluate();
    const int32_t right = _right->evaluate();
    // Both special cases must be caught before the division, because C++ leaves their result
    // undefined.
    if (right == 0)
        return 0;
    if (left == INT32_MIN && right == -1)
        return INT32_MIN;
    return left / right;
}

Evaluator::Evaluator(const TokenList& postfix) {
    // Returning here leaves the root null, so empty() is true and evaluate() gives 0.
    if (postfix.size() > kMaxTokens)
        return;
    std::vector<std::unique_ptr<Expression>> stack;
    for (const std::string& token : postfix) {
        if (!isOperatorToken(token)) {
            stack.push_back(std::make_unique<Number>(token));
            continue;
        }
        if (stack.size() < 2)
            break;
        // The right operand was pushed last and so comes off first; swapping the two would turn 8
        // 3 - into 3-8.
        std::unique_ptr<Expression> right = std::move(stack.back());
        stack.pop_back();
        std::unique_ptr<Expression> left = std::move(stack.back());
        stack.pop_back();
        // '%' shares the division node: no layout holds it in a geometry value.
        if (token == "+")
            stack.push_back(std::make_unique<Plus>(std::move(left), std::move(right)));
        else if (token == "-")
            stack.push_back(std::make_unique<Minus>(std::move(left), std::move(right)));
        else if (token == "*")
            stack.push_back(std::make_unique<Multiply>(std::move(left), std::move(right)));
        else
            stack.push_back(std::make_unique<Divide>(std::move(left), std::move(right)));
    }
    // The top node becomes the root and any nodes below it are freed with the vector: the list 1 2
    // evaluates to 2.
    if (!stack.empty())
        _root = std::move(stack.back());
}

int32_t Evaluator::evaluate() const { return _root ? _root->evaluate() : 0; }

}  // namespace intexpr
