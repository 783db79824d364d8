// Clock digit pictures: the names a digit "src" stands for.
#include "model/amazing/timeAboutImage.h"

#include <algorithm>

#include "model/amazing/srcPictureNames.h"

// Translates a digit src into picture names in two ways: all the names it covers, or the one name
// for a given index. Both work on the terms cut by splitTerms, not on the src, so a derived class
// can change the terms first, as LockWallPaper does for its two screens. fileNamesOf and
// nameForIndex return names unchecked; clockFileNames and clockFileName read the current src on
// each call and let only bare file names through.
TimeAboutImage::TimeAboutImage(const std::string& tag)
    : AmazingChild(tag, StringMap{{"x", ""}, {"y", ""}, {"w", ""}, {"h", ""}, {"src", ""}}) {}

TimeAboutImage::TimeAboutImage(const std::string& tag, const StringMap& attrs) : AmazingChild(tag, attrs) {}

TimeAboutImage::TimeAboutImage(const tinyxml2::XMLElement* element) : AmazingChild(element) {}

TimeAboutImage::~TimeAboutImage() = default;

std::vector<std::string> TimeAboutImage::splitTerms(const std::string& src) {
    std::vector<std::string> terms;
    if (src.size() > kMaxSrcLength)
        return terms;
    std::string term;
    for (char c : src) {
        if (c == '+' || c == ' ') {
            if (!term.empty())
                terms.push_back(std::move(term));
            // A moved-from string has unspecified content, so it is emptied explicitly before the
            // next term is collected.
            term.clear();
        } else {
            term += c;
        }
    }
    if (!term.empty())
        terms.push_back(std::move(term));
    return terms;
}

bool TimeAboutImage::isQuoted(const std::string& term) {
    // The length test keeps a lone apostrophe from serving as both opening and closing quote;
    // callers rely on it when they strip two characters.
    return term.size() >= 2 && term.front() == '\'' && term.back() == '\'';
}

int TimeAboutImage::valueCount(const std::string& term) {
    // The scan also picks up the '2' of "system.time.min2". As no operator stands before that
    // digit, the name stays whole and the digit is ignored as a divisor.
    size_t digitsStart = term.size();
    while (digitsStart > 0 && term[digitsStart - 1] >= '0' && term[digitsStart - 1] <= '9')
        --digitsStart;
    char op = 0;
    std::string name = term;
    if (digitsStart > 0 && (term[digitsStart - 1] == '/' || term[digitsStart - 1] == '%')) {
        op = term[digitsStart - 1];
        name = term.substr(0, digitsStart - 1);
    }
    // An unknown unquoted term counts as one value, which fileNamesOf writes as "0".
    int count = 1;
    if (name == "system.time.min2" || name == "system.time.hour2")
        count = 10;
    else if (name == "system.time.min1")
        count = 6;
    else if (name == "system.time.hour1")
        count = 3;
    // Every divisor above 10 gives the same count, so the value saturates there.
    int divisor = 0;
    for (size_t i = digitsStart; i < term.size(); ++i)
        divisor = std::min(divisor * 10 + (term[i] - '0'), 11);
    if (op == 0 || divisor == 0)
        return count;
    // "system.time.min2%4" has min(10, 4) = 4 values. A modulus larger than the digit's own range
    // adds none: "system.time.min1%8" stays at 6.
    return op == '/' ? count / divisor : std::min(count, divisor);
}

std::vector<std::string> TimeAboutImage::fileNamesOf(const std::vector<std::string>& terms) {
    std::vector<size_t> counts(terms.size(), 1);
    size_t total = 1;
    for (size_t position = 0; position < terms.size(); ++position) {
        if (isQuoted(terms[position]))
            continue;
        const int count = valueCount(terms[position]);
        // The product is tested before total grows, so it never exceeds the cap. A count of 0, as
        // 6 / 7 gives, means no names at all.
        if (count <= 0 || total * static_cast<size_t>(count) > kMaxPictureNamesPerSrc)
            return {};
        counts[position] = static_cast<size_t>(count);
        total *= counts[position];
    }
    std::vector<std::string> names;
    // The index is read as a number with mixed bases whose lowest place is the first unquoted
    // term. With counts 3 and 10, index 5 gives 5 % 3 = 2, then 5 / 3 = 1, so the digits are "21".
    for (size_t index = 0; index < total; ++index) {
        std::string name;
        size_t rest = index;
        for (size_t position = 0; position < terms.size(); ++position) {
            const std::string& term = terms[position];
            if (isQuoted(term)) {
                name += term.substr(1, term.size() - 2);
            } else {
                name += std::to_string(rest % counts[position]);
                rest /= counts[position];
            }
        }
        // An empty term list still runs the loop once, as total starts at 1, and would otherwise
        // add an empty name.
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::string TimeAboutImage::nameForIndex(const std::vector<std::string>& terms, int n) {
    if (n < 0)
        return {};
    std::string digits = std::to_string(n);
    std::vector<std::string> filled = terms;
    // Digits are filled in from the right, so the last unquoted term gets the units. Two
    // placeholders turn 12 into "12" and 5 into "05", since an unfilled one is written as "0"
    // below.
    for (size_t position = filled.size(); position > 0 && !digits.empty(); --position) {
        std::string& term = filled[position - 1];
        if (isQuoted(term))
            continue;
        // Quoting the digit turns the term into a literal, which the final loop copies like any
        // other quoted piece.
        term = std::string("'") + digits.back() + "'";
        digits.pop_back();
    }
    std::string name;
    for (const std::string& term : filled)
        name += isQuoted(term) ? term.substr(1, term.size() - 2) : "0";
    return name;
}

std::vector<std::string> TimeAboutImage::clockFileNames() const {
    std::vector<std::string> names = fileNamesOf(splitTerms(getSrc()));
    // Filtering shortens the list, so a position in it need not equal the expansion index.
    std::erase_if(names, [](const std::string& name) { return !isBarePictureName(name); });
    return names;
}

std::string TimeAboutImage::clockFileName(int n) const {
    // A negative n produces an empty name, which fails the bare-name test and comes back empty.
    std::string name = nameForIndex(splitTerms(getSrc()), n);
    return isBarePictureName(name) ? name : std::string();
}
