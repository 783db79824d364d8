// Attribute helpers of the lock-screen pages.
#include "lockscreen/pendants/pendantAttributes.h"

#include <climits>
#include <cstdlib>

#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"

namespace {

// Reads and writes single values of an element's attribute map and cuts the title out of a picture
// path. The getters go through valueOf, which treats a null map, a missing key and an empty value
// alike, and then convert the text. Integers pass through LeadingInt, with "y" first checked for
// the screen height name. The setters only add: emplace leaves an existing key alone.
constexpr const char* kScreenHeightName = "system.screen_height";
constexpr int kScreenHeight1920 = 1920;
constexpr int kScreenHeight2160 = 2160;

// The value of a present key with a non-empty value, else null.
const std::string* valueOf(const StringMap* attrs, const std::string& key) {
    if (attrs == nullptr)
        return nullptr;
    const auto found = attrs->find(key);
    return found == attrs->end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace

// The 64-bit result is clamped before the cast, so "3000000000" gives 2147483647 rather than a
// wrapped negative number.
int LeadingInt(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float LeadingFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// With a base of 1920, "system.screen_height-200" leaves the tail "-200" and gives 1720; the name
// alone gives the base.
int EvaluateScreenHeightExpression(const std::string& text) {
    if (text.find(kScreenHeightName) == std::string::npos)
        return LeadingInt(text);
    const int base = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91 ? kScreenHeight2160
                                                                                                 : kScreenHeight1920;
    const size_t tailStart = std::string(kScreenHeightName).size();
    if (text.size() <= tailStart)
        return base;
    // The sum stays in 64 bits and is held at the int range, so no tail overflows it.
    const long long sum = static_cast<long long>(base) + LeadingInt(text.substr(tailStart));
    // Only the upper end needs holding: the base is positive, so even a tail of INT_MIN stays
    // within the int range.
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

bool GetPendantIntAttr(const StringMap* attrs, std::string key, int& out) {
    const std::string* value = valueOf(attrs, key);
    if (value == nullptr)
        return false;
    out = key == "y" ? EvaluateScreenHeightExpression(*value) : LeadingInt(*value);
    return true;
}

bool GetPendantFloatAttr(const StringMap* attrs, std::string key, float& out) {
    const std::string* value = valueOf(attrs, key);
    if (value == nullptr)
        return false;
    out = LeadingFloat(*value);
    return true;
}

bool GetPendantStringAttr(const StringMap* attrs, std::string key, std::wstring& out) {
    const std::string* value = valueOf(attrs, key);
    if (value == nullptr)
        return false;
    // Whole, bytes that are no UTF-8 included: a "src" names a file in a theme folder that may be
    // named so.
    out = zth::sys::pathToWide(*value);
    return true;
}

bool SetPendantIntAttr(StringMap* attrs, std::string key, int value) {
    return attrs != nullptr && attrs->emplace(std::move(key), std::to_string(value)).second;
}

bool SetPendantStringAttr(StringMap* attrs, std::string key, const std::wstring& value) {
    return attrs != nullptr && attrs->emplace(std::move(key), WstringToUtf8(value)).second;
}

// For "a/b/pic.v2.png" the last slash is at 3 and the last dot at 10, so 6 characters from
// position 4 give "pic.v2".
std::wstring getFileTitle(const std::wstring& path) {
    const size_t dot = path.rfind(L'.');
    size_t slash = path.rfind(L'/');
    if (slash == std::wstring::npos)
        slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || dot == std::wstring::npos || slash >= dot)
        return {};
    return path.substr(slash + 1, dot - slash - 1);
}
