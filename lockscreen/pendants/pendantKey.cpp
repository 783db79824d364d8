// The pendant key.
#include "lockscreen/pendants/pendantKey.h"

// Builds one pendant's key; an empty suffix leaves no trailing "#", as in "2#A".
std::string PendantKey(int displayIndex, const std::string& name, const std::string& suffix) {
    std::string key = std::to_string(displayIndex) + "#" + name;
    if (!suffix.empty())
        key += "#" + suffix;
    return key;
}
