// The picture file names that a layout element's "src" expression stands for: literal pieces in
// apostrophes joined by '+' with placeholders for the clock digits and the screen height.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A src names picture files; a longer text is no picture expression and names nothing. With
// the cap on names below this also bounds the memory one expansion can take.
constexpr size_t kMaxSrcLength = 1024;

// The largest picture set a layout really names is a two-digit clock on two screen heights
// (120 names); a src that would expand to more names (a product of many placeholders) names
// none rather than exhaust memory.
constexpr size_t kMaxPictureNamesPerSrc = 1024;

// Every name that the src can produce, in expansion order (the first placeholder varies
// fastest). Pictures of the impossible hours 24 to 29 are left out of a two-digit hour set.
std::vector<std::string> srcPictureNames(const std::string& src);

// Names come from layouts that may have been imported: only a bare file name (not empty, no
// '/' or '\', not "." or "..") may be used to form a path in the picture folder. Any other
// name counts as a missing picture and is never copied from, copied to or deleted.
bool isBarePictureName(const std::string& name);
