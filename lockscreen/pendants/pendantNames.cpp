// Pendant names read from the open theme's layout.
#include "lockscreen/pendants/pendantNames.h"

#include <cstdint>
#include <set>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"

namespace {

// The "name" of every pendant in the layout but the one at `except`; empty without a theme.
std::set<std::wstring> pendantNames(int except) {
    AmazingLayoutAccess access;
    std::set<std::wstring> names;
    const std::int32_t count = access.selectLayer(1);
    for (std::int32_t d = 0; d < count; ++d) {
        if (d == except)
            continue;
        StringMap summary;
        StringMap attrs;
        std::uint32_t kindBits = 0;
        std::int32_t animationCount = 0;
        std::wstring name;
        if (access.getPendantSummaryAt(d, summary, attrs, kindBits, animationCount) &&
            GetPendantStringAttr(&summary, "name", name))
            names.insert(name);
    }
    return names;
}

}  // namespace

std::wstring makeUniquePendantName(const std::wstring& name, int except) {
    const std::set<std::wstring> names = pendantNames(except);
    if (names.count(name) == 0)
        return name;
    for (int k = 1;; ++k) {
        std::wstring candidate = name + L" " + std::to_wstring(k);
        if (names.count(candidate) == 0)
            return candidate;
    }
}
