// A clock digit picture of the amazing layout: its "src" names one picture per value of a time
// digit, e.g. "'number_'+system.time.hour1+'.png'".
#pragma once

#include <string>
#include <vector>

#include "model/amazing/amazingChild.h"

class TimeAboutImage : public AmazingChild {
public:
    // With empty "x", "y", "w", "h" and "src".
    explicit TimeAboutImage(const std::string& tag);
    TimeAboutImage(const std::string& tag, const StringMap& attrs);
    explicit TimeAboutImage(const tinyxml2::XMLElement* element);
    ~TimeAboutImage() override;

    // Every picture name the "src" can produce, each time term running from 0; names that are
    // not bare file names are left out.
    std::vector<std::string> clockFileNames() const;
    // The picture name for the number n (0 to 9 for one digit); empty for a negative n or a
    // name that is not a bare file name.
    std::string clockFileName(int n) const;

protected:
    // The src cut at '+' and blanks; none for a src longer than kMaxSrcLength. A term enclosed
    // in apostrophes is quoted (a literal); every other term stands for a time digit.
    static std::vector<std::string> splitTerms(const std::string& src);
    static bool isQuoted(const std::string& term);
    // How many values an unquoted term takes: 10 for "system.time.min2" and
    // "system.time.hour2", 6 for "system.time.min1", 3 for "system.time.hour1", 1 for anything
    // else; a trailing "/d" divides the count, a "%d" caps it at d.
    static int valueCount(const std::string& term);
    // Every combination of the unquoted terms' values, the first term varying fastest; empty
    // when a term has no value or the combinations exceed kMaxPictureNamesPerSrc.
    static std::vector<std::string> fileNamesOf(const std::vector<std::string>& terms);
    // The name for n: its decimal digits go to the unquoted terms from the last one back;
    // unquoted terms left over give "0".
    static std::string nameForIndex(const std::vector<std::string>& terms, int n);
};
