// Hash maps keyed by wide text that are looked up by a view or a C string, without a string made
// for each look: std::unordered_map<std::wstring, V, TextHash, std::equal_to<>>.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zth::sys {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
};

}  // namespace zth::sys
