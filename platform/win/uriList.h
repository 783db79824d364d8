// The local file paths that a "text/uri-list" drop names: plain text in, paths out, apart from the
// window system so that it can be tested and fuzzed on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zth::win {

// The local file paths of a "text/uri-list" drop, in order: "file:" URIs of this machine only
// (no host or "localhost"), percent-escapes decoded; comments, other schemes and malformed
// entries (a NUL inside a line among them) are left out.
std::vector<std::wstring> PathsFromUriList(std::string_view uriList);

}  // namespace zth::win
