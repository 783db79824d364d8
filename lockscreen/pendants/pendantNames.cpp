// Pendant names read from the open theme's layout.
#include "lockscreen/pendants/pendantNames.h"

#include <algorithm>
#include <vector>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "platform/sys/utf.h"

std::wstring makeUniquePendantName(const std::wstring& name, int except) {
    std::vector<std::string> names = AmazingLayoutAccess().pendantNames();
    if (except >= 0 && except < static_cast<int>(names.size()))
        names.erase(names.begin() + except);
    // Compared as the layout stores them: the candidates are converted, not every name.
    const auto taken = [&names](const std::wstring& candidate) {
        return std::find(names.begin(), names.end(), zth::sys::wideToUtf8(candidate)) != names.end();
    };
    if (!taken(name))
        return name;
    for (int k = 1;; ++k) {
        std::wstring candidate = name + L" " + std::to_wstring(k);
        if (!taken(candidate))
            return candidate;
    }
}
