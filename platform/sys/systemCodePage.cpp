// The system language's code page from the locale variables.
#include "platform/sys/systemCodePage.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace zth::sys {

namespace {

// Chooses between two code pages from the locale variables, unless an override is held here;
// nullopt means none.
std::optional<unsigned> g_override;

}  // namespace

unsigned GetACP() {
    if (g_override)
        return *g_override;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0')
            continue;
        // The first variable with text decides alone: LC_ALL=C with LANG=zh_CN gives 65001, as
        // LANG is not reached.
        return std::string_view(value).starts_with("zh") ? kChineseCodePage : kUtf8CodePage;
    }
    return kUtf8CodePage;
}

std::optional<unsigned> overrideSystemCodePage(std::optional<unsigned> codePage) {
    return std::exchange(g_override, codePage);
}

}  // namespace zth::sys
