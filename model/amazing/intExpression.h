// The small integer evaluator behind the layout's geometry values: a tokenizer, the conversion to
// postfix order and an expression tree whose arithmetic wraps around modulo 2^32 and never traps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace intexpr {

using TokenList = std::vector<std::string>;

// A geometry value holds a handful of tokens (Evaluator::kMaxTokens bounds the tree); a longer
// text is no expression, and callers leave it uncut: cutting megabytes into tokens costs memory
// and time at every open of a layout.
constexpr std::size_t kMaxExpressionLength = 1024;

// Splits a text into operator tokens ('+', '-', '*', '/', '%', '(', ')') and maximal runs of
// operand characters (ASCII letters and digits, '_', '.'); every other character is dropped.
TokenList tokenize(const std::string& text);

// The shunting-yard method with one operator stack. Names (operands not starting with a digit)
// are dropped; a ')' without a matching '(' is dropped too.
TokenList toPostfix(const TokenList& tokens);

bool isOperatorToken(const std::string& token);

class Expression {
public:
    virtual int32_t evaluate() const = 0;
    virtual ~Expression() = default;
};

class Number : public Expression {
public:
    // Reads the leading decimal digits of the token; 0 without any, 2147483647 when beyond.
    explicit Number(const std::string& token);
    int32_t evaluate() const override { return _value; }

private:
    int32_t _value;
};

class BinaryExpression : public Expression {
public:
    BinaryExpression(std::unique_ptr<Expression> left, std::unique_ptr<Expression> right);

protected:
    std::unique_ptr<Expression> _left;
    std::unique_ptr<Expression> _right;
};

class Plus : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    int32_t evaluate() const override;
};

class Minus : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    int32_t evaluate() const override;
};

class Multiply : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    int32_t evaluate() const override;
};

// Truncates towards zero. A division by zero gives 0 and INT32_MIN / -1 gives INT32_MIN (the
// quotient wrapped to 32 bits), so no input can trap.
class Divide : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    int32_t evaluate() const override;
};

// The tree built from a postfix token list. Building stops quietly at an operator that lacks
// operands; a list that yields no node at all leaves the evaluator empty.
class Evaluator : public Expression {
public:
    // Geometry values hold a handful of tokens; longer lists are not built, which keeps the
    // recursion of evaluation and destruction shallow whatever a layout file holds.
    static constexpr size_t kMaxTokens = 256;

    explicit Evaluator(const TokenList& postfix);
    // The root's value; 0 when empty.
    int32_t evaluate() const override;
    bool empty() const { return _root == nullptr; }

private:
    std::unique_ptr<Expression> _root;
};

}  // namespace intexpr
