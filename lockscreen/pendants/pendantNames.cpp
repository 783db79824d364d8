// Pendant names read from the open theme's layout.
#include "lockscreen/pendants/pendantNames.h"

#include <set>
#include <vector>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "platform/sys/utf.h"

namespace {

// The "name" of every pendant in the layout but the one at `except`; empty without a theme.
std::set<std::wstring> pendantNames(int except) {
    const std::vector<std::string> names = AmazingLayoutAccess().pendantNames();
    std::set<std::wstring> others;
    for (int d = 0; d < static_cast<int>(names.size()); ++d)
        if (d != except)
            others.insert(zth::sys::pathToWide(names[static_cast<std::size_t>(d)]));
    return others;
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
