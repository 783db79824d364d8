// Expansion of src expressions into picture names.
#include "model/amazing/srcPictureNames.h"

#include <algorithm>
#include <optional>

namespace {

using Terms = std::vector<std::string>;

// Expands a src into the names it can produce, as the product of its terms' values. The text is
// split at '+', each term becomes a list of texts, and expandTerms joins them from left to right.
// The screen height stands for both heights at once here, so one call returns the names of both
// screens. For a src with an hour tens digit a second expansion, restricted to hours that do not
// exist, is subtracted from the first.
const std::string kScreenHeightTerm = "system.screen_height";
const std::string kQuotedScreenHeightTerm = "'system.screen_height'";
const std::string kHour1Term = "system.time.hour1";
const std::string kTimePrefix = "system.time.";

bool isLiteral(const std::string& term) { return term.find('\'') != std::string::npos; }

// The text between the first and the last apostrophe.
std::string literalText(const std::string& term) {
    // A term with a single apostrophe has the same first and last position and yields an empty
    // text. That still counts as one value, so the product is not emptied.
    const size_t first = term.find('\'');
    const size_t last = term.rfind('\'');
    return last > first ? term.substr(first + 1, last - first - 1) : std::string();
}

// Blanks next to each '+': trailing ones of every term but the last, leading ones of every term
// but the first. A last term made only of blanks keeps them.
void trimAroundPlus(Terms& terms) {
    const size_t count = terms.size();
    for (size_t i = 0; i < count; ++i) {
        std::string& term = terms[i];
        if (i + 1 < count) {
            const size_t end = term.find_last_not_of(' ');
            term = end == std::string::npos ? std::string() : term.substr(0, end + 1);
        }
        if (i > 0) {
            const size_t start = term.find_first_not_of(' ');
            if (start != std::string::npos)
                term = term.substr(start);
        }
    }
}

Terms splitSrc(const std::string& src) {
    Terms terms;
    size_t pos = 0;
    while (pos < src.size()) {
        const size_t plus = src.find('+', pos);
        const size_t end = plus == std::string::npos ? src.size() : plus;
        // Consecutive '+' signs and one at the start leave empty pieces, which are not kept as
        // terms.
        if (end > pos)
            terms.push_back(src.substr(pos, end - pos));
        pos = end + 1;
    }
    if (terms.size() > 1)
        trimAroundPlus(terms);
    // The quoted height would otherwise pass isLiteral and be copied into the names as text;
    // without the apostrophes termValues treats it as a placeholder.
    const auto height = std::find(terms.begin(), terms.end(), kQuotedScreenHeightTerm);
    if (height != terms.end())
        *height = kScreenHeightTerm;
    return terms;
}

// A clock digit term: "system.time." + "min1", "min2", "hour1" or "hour2", optionally followed by
// '/' or '%' and one decimal digit.
struct TimeDigitTerm {
    std::string unit;
    // 0 when the term has no suffix; the divisor then has no meaning.
    char op = 0;
    int divisor = 0;
};

std::optional<TimeDigitTerm> parseTimeDigitTerm(const std::string& term) {
    if (term.compare(0, kTimePrefix.size(), kTimePrefix) != 0)
        return std::nullopt;
    const std::string rest = term.substr(kTimePrefix.size());
    // No unit is a prefix of another, so the first match decides and a bad suffix ends the parse.
    for (const char* unit : {"min1", "min2", "hour1", "hour2"}) {
        const std::string name = unit;
        if (rest.compare(0, name.size(), name) != 0)
            continue;
        const std::string suffix = rest.substr(name.size());
        TimeDigitTerm parsed{name};
        if (suffix.empty())
            return parsed;
        // Exactly one digit may follow the operator. "system.time.min2%10" is therefore no digit
        // term, and termValues keeps it as plain text.
        if (suffix.size() == 2 && (suffix[0] == '/' || suffix[0] == '%') && suffix[1] >= '0' && suffix[1] <= '9') {
            parsed.op = suffix[0];
            parsed.divisor = suffix[1] - '0';
            return parsed;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// In the late hours (hour tens digit 2) the hour units digit runs from 4 to 9: the hours 24 to 29
// that do not exist.
std::vector<std::string> timeDigitValues(const TimeDigitTerm& term, bool lateHours) {
    int lower = 0;
    int upper = 9;
    if (term.unit == "min1")
        upper = 5;
    else if (term.unit == "hour1")
        upper = 2;
    else if (term.unit == "hour2" && lateHours)
        lower = 4;
    std::vector<std::string> values;
    // Both ends of the range are divided: "min2/3" gives 0 to 3, and "hour2/2" in the late hours
    // gives 2 to 4. A divisor of 0 skips this branch and the next and gets the undivided range.
    if (term.op == '/' && term.divisor != 0) {
        for (int v = lower / term.divisor; v <= upper / term.divisor; ++v)
            values.push_back(std::to_string(v));
    } else if (term.op == '%' && term.divisor != 0) {
        // Remainders are kept once, in the order they first appear: digits 4 to 9 with "%3" give
        // 1, 2, 0. Repeats would put the same name into the product several times.
        for (int i = lower; i <= upper; ++i) {
            const std::string value = std::to_string(i % term.divisor);
            if (std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
        }
    } else {
        for (int v = lower; v <= upper; ++v)
            values.push_back(std::to_string(v));
    }
    return values;
}

std::vector<std::string> termValues(const std::string& term, bool lateHours) {
    if (const std::optional<TimeDigitTerm> time = parseTimeDigitTerm(term))
        return timeDigitValues(*time, lateHours);
    // The 1920 screen has no prefix, so its text is empty; the 2160 pictures start with "2160_".
    if (term == kScreenHeightTerm)
        return {"", "2160_"};
    return {term};
}

std::vector<std::string> expandTerms(const Terms& terms, bool lateHours) {
    std::vector<std::string> names;
    for (const std::string& term : terms) {
        const bool literal = isLiteral(term);
        const std::vector<std::string> texts = literal ? std::vector<std::string>{literalText(term)}
                                                       : termValues(term, lateHours);
        if (texts.empty())
            return {};
        // The first term seeds the list, as there is nothing yet to combine it with.
        if (names.empty()) {
            names = texts;
            continue;
        }
        // Tested before the new list is reserved, so an oversized product costs no memory. The
        // whole src then yields nothing instead of a truncated set.
        if (names.size() * texts.size() > kMaxPictureNamesPerSrc)
            return {};
        std::vector<std::string> combined;
        combined.reserve(names.size() * texts.size());
        // With the new term in the outer loop the earlier terms vary fastest: {a, b} followed by
        // {0, 1} gives a0, b0, a1, b1.
        for (const std::string& text : texts) {
            for (const std::string& name : names)
                combined.push_back(name + text);
        }
        names = std::move(combined);
    }
    return names;
}

bool isHourUnitsDigit(const std::string& term) {
    const std::optional<TimeDigitTerm> time = parseTimeDigitTerm(term);
    return time && time->unit == "hour2";
}

}  // namespace

std::vector<std::string> srcPictureNames(const std::string& src) {
    if (src.size() > kMaxSrcLength)
        return {};
    Terms terms = splitSrc(src);
    std::vector<std::string> names = expandTerms(terms, false);
    // Only the plain hour tens digit triggers the subtraction; the same unit with a '/' or '%'
    // suffix does not compare equal.
    if (std::find(terms.begin(), terms.end(), kHour1Term) == terms.end())
        return names;
    // The late-hours names only differ from the others through an hour units digit; without one
    // the second expansion would drop real pictures of the hour tens digit 2.
    std::replace(terms.begin(), terms.end(), kHour1Term, std::string("'2'"));
    if (std::none_of(terms.begin(), terms.end(), isHourUnitsDigit))
        return names;
    // A plain two-digit hour first expands to 3 x 10 = 30 names. The second pass, with the tens
    // digit fixed at 2 and the units from 4 to 9, removes 6 of them and leaves 00 to 23.
    for (const std::string& late : expandTerms(terms, true)) {
        const auto found = std::find(names.begin(), names.end(), late);
        if (found != names.end())
            names.erase(found);
    }
    return names;
}

bool isBarePictureName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}
