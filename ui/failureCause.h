// What a failure box says of the cause that a zip result keeps: a full disk and a place the
// program may not write to in words of the UI language, any other system error in the system's
// own words. A result without a system error (a damaged package) names no cause here: the box's
// own text says what to do.
#pragma once

#include <string>

#include "model/utils/zipResult.h"

// The cause in the UI language, empty when the result keeps no system error.
std::wstring FailureCauseText(const ZipResult& result);

// The text of the language key followed by the cause, when the result keeps one.
std::wstring FailureText(const wchar_t* key, const ZipResult& result);
