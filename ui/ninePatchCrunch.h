// Compiles a 9-patch picture with the Android asset packaging tool, so that a theme stores the
// form its phones read; pictures that need no compiling pass through unchanged.
#pragma once

#include <string>

// How long one run of the tool may take before it is ended and the crunch fails.
inline constexpr int kCrunchToolTimeoutMs = 5000;

// Runs "tools/aapt s -i <input> -o <output>" of the program folder, the output being the input's
// file name in the work folder "Temp9Png/" of the program folder. Returns true when `outputPath`
// names a usable file: the compiled copy, or the input itself when its path holds no ".9.png"
// (`ninePatchOnly`) or no ".png" (otherwise). False, with `outputPath` empty, for an input of
// fewer than 5 characters or that does not exist, when the work folder cannot be made, and
// when the tool cannot be started, fails, runs longer than `toolTimeoutMs` or writes no file.
// Any thread; crunches of inputs with different file names may run at the same time.
bool CrunchNinePatch(const std::wstring& inputPath, std::wstring& outputPath, bool ninePatchOnly,
                     int toolTimeoutMs = kCrunchToolTimeoutMs);
