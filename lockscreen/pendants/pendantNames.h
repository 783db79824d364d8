// The names of the amazing layout's pendants: a new pendant's name made unique among them.
#pragma once

#include <string>

// The name itself when no pendant of the open theme has it exactly (case-sensitive), or when no
// theme is open; otherwise the name, a blank and the smallest number from 1 up that no pendant's
// name holds ("X" beside "X" and "X 2" becomes "X 1"). The pendant at display index `except` (a
// pendant being renamed) does not count.
std::wstring makeUniquePendantName(const std::wstring& name, int except = -1);
