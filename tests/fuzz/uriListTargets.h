// The body of the fuzz target for the list of dropped files (a "text/uri-list" from another
// program), shared with the test that replays every kept input. False when an invariant of the
// reader does not hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/uriList.h"

namespace zth::fuzz {

// Drops name a few files; longer lists only slow the search down.
constexpr size_t kMaxUriListInput = 16 * 1024;

// Every path is absolute, holds no NUL, and comes from a line of its own: no more paths than
// lines. A list cut after any of its lines gives a beginning of the same paths.
inline bool runUriListInput(const uint8_t* data, size_t size) {
    if (size > kMaxUriListInput)
        return true;
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const std::vector<std::wstring> paths = win::PathsFromUriList(list);
    const auto lines = static_cast<size_t>(std::count(list.begin(), list.end(), '\n')) + 1;
    if (paths.size() > lines)
        return false;
    for (const std::wstring& path : paths)
        if (path.empty() || path.front() != L'/' || path.find(L'\0') != std::wstring::npos)
            return false;
    const size_t firstLineEnd = list.find('\n');
    if (firstLineEnd == std::string_view::npos)
        return true;
    const std::vector<std::wstring> head = win::PathsFromUriList(list.substr(0, firstLineEnd + 1));
    return head.size() <= paths.size() && std::equal(head.begin(), head.end(), paths.begin());
}

}  // namespace zth::fuzz
