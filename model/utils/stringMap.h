// The model's one map from text to text: a key=value file, the values of a node's children, the
// attributes of a lock-screen layout element. Keys compare byte by byte, which is the order in
// which they are written out.
#pragma once

#include <map>
#include <string>

using StringMap = std::map<std::string, std::string>;
