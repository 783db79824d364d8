// The lock wallpaper: picture lists per screen height and the change period.
#include "model/amazing/lockWallPaper.h"

#include <algorithm>

#include "model/utils/fileUtils.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"

namespace {

// Keeps two parallel picture lists, one per screen height, in step with the one "src" expression
// that names the pictures of both. The lists are filled by expanding the src, trimmed against a
// folder on request, and then edited one name at a time. Edits finish in applyChangePeriod, which
// rewrites the src's time term only while both lists have the same length of at least two. A
// caller that adds or removes a picture therefore does so on both lists before the src follows.
const std::string kQuotedScreenHeightTerm = "'system.screen_height'";

// The time term that steps through the pictures for a period, and how many steps it has.
struct PeriodTerm {
    int minutes;
    const char* term;
    size_t steps;
};

constexpr PeriodTerm kPeriodTerms[] = {
    {1, "system.time.min2", 10},
    {10, "system.time.min1", 6},
    {60, "system.time.hour2", 10},
};

}  // namespace

LockWallPaper::LockWallPaper(const std::string& tag) : TimeAboutImage(tag) {
    setAttr("x", "0");
    setAttr("y", "0");
    setAttr("w", "1080");
    setAttr("h", "system.screen_height");
    // The units digit of the minute gives ten names per height, "bg_0.jpg" to "bg_9.jpg" and
    // "2160_bg_0.jpg" to "2160_bg_9.jpg".
    setAttr("src", "'system.screen_height'+'bg_'+system.time.min2+'.jpg'");
}

LockWallPaper::LockWallPaper(const tinyxml2::XMLElement* element) : TimeAboutImage(element) { loadPictureLists(); }

LockWallPaper::~LockWallPaper() = default;

std::vector<std::string> LockWallPaper::screenTerms(bool list1920) const {
    std::vector<std::string> terms = splitTerms(getSrc());
    // Only a term equal to the quoted text counts. A src without it yields the same terms, and so
    // the same names, for both screens.
    const auto height = std::find(terms.begin(), terms.end(), kQuotedScreenHeightTerm);
    if (height != terms.end()) {
        if (list1920)
            terms.erase(height);
        else
            *height = "'2160_'";
    }
    return terms;
}

void LockWallPaper::loadPictureLists() {
    _images1920 = fileNamesOf(screenTerms(true));
    _images2160 = fileNamesOf(screenTerms(false));
}

std::pair<std::vector<std::string>, std::vector<std::string>> LockWallPaper::pictureLists() const {
    return {_images1920, _images2160};
}

void LockWallPaper::prunePictureLists(const std::string& folder) {
    if (folder.empty() || !pathExists(folder))
        return;
    for (std::vector<std::string>* list : {&_images1920, &_images2160}) {
        // Only the tail is trimmed: with pictures 0, 1 and 3 present and 2 missing nothing goes,
        // so a name's position still matches its digit. The bare-name test runs first, so no path
        // is built from a name with a separator.
        while (!list->empty() && (!isBarePictureName(list->back()) || !fileExists(folder + list->back())))
            list->pop_back();
    }
    // Equal lengths are what applyChangePeriod requires; lists of 7 and 5 both end at 5. The src
    // itself is not touched here.
    const size_t pairs = std::min(_images1920.size(), _images2160.size());
    _images1920.resize(pairs);
    _images2160.resize(pairs);
}

int LockWallPaper::changePeriod() const {
    int period = -1;
    for (const std::string& term : splitTerms(getSrc())) {
        if (isQuoted(term))
            continue;
        // The substring search also accepts a term with a suffix, such as "system.time.min2%4".
        // The minute units digit is the quickest, so it settles the answer at once; the minute
        // tens digit overrides an hour found earlier, while an hour never overrides it.
        if (term.find("system.time.min2") != std::string::npos)
            return 1;
        if (term.find("system.time.min1") != std::string::npos)
            period = 10;
        if (term.find("system.time.hour2") != std::string::npos && period == -1)
            period = 60;
    }
    return period;
}

int LockWallPaper::setChangePeriod(int minutes) {
    if (_images1920.size() != _images2160.size() || _images1920.size() < 2)
        return kResultNotDone;
    applyChangePeriod(minutes);
    return 0;
}

void LockWallPaper::applyChangePeriod(int minutes) {
    if (_images1920.size() != _images2160.size() || _images1920.size() < 2)
        return;
    const auto period = std::find_if(std::begin(kPeriodTerms), std::end(kPeriodTerms),
                                     [minutes](const PeriodTerm& p) { return p.minutes == minutes; });
    // A period of -1, from a src without a known time term, matches no row and leaves the lists
    // and the src alone.
    if (period == std::end(kPeriodTerms))
        return;
    const size_t kept = std::min(_images1920.size(), period->steps);
    _images1920.resize(kept);
    _images2160.resize(kept);
    std::string term = period->term;
    // With fewer pictures than steps the digit must wrap, or the src would name pictures that are
    // not in the lists: 4 pictures at one minute give "system.time.min2%4", which runs through 0
    // to 3.
    if (kept != period->steps)
        term += "%" + std::to_string(kept);
    setTimeTerm(term);
}

void LockWallPaper::setTimeTerm(const std::string& term) {
    std::vector<std::string> terms = splitTerms(getSrc());
    // Searching from the end replaces the last unquoted term and keeps quoted pieces such as the
    // '.jpg' after it.
    const auto last = std::find_if(terms.rbegin(), terms.rend(), [](const std::string& t) { return !isQuoted(t); });
    if (last != terms.rend())
        *last = term;
    std::string src;
    for (const std::string& t : terms)
        src += (src.empty() ? "" : "+") + t;
    // No terms come from an empty or overlong src; the attribute then keeps its value.
    if (!src.empty())
        setAttr("src", src);
}

std::string LockWallPaper::removeLastPicture(bool list1920) {
    std::vector<std::string>& list = list1920 ? _images1920 : _images2160;
    std::string name;
    if (!list.empty()) {
        name = list.back();
        list.pop_back();
    }
    // From 5 and 5 pictures, the first removal leaves 4 and 5 and changes nothing in the src; the
    // matching removal on the other list makes 4 and 4 and sets the "%4" term.
    applyChangePeriod(changePeriod());
    return isBarePictureName(name) ? name : std::string();
}

std::string LockWallPaper::pictureName(int n, bool list1920) {
    std::vector<std::string>& list = list1920 ? _images1920 : _images2160;
    std::string name;
    if (n >= 0 && static_cast<size_t>(n) < list.size()) {
        name = list[static_cast<size_t>(n)];
    } else if (n >= 0 && static_cast<size_t>(n) == list.size()) {
        // The index takes the place of the time term, wrap included: with a "%4" term, n = 4 still
        // gives "bg_4.jpg", or "2160_bg_4.jpg" for the other list.
        name = nameForIndex(screenTerms(list1920), n);
        if (isBarePictureName(name))
            list.push_back(name);
    }
    applyChangePeriod(changePeriod());
    return isBarePictureName(name) ? name : std::string();
}
