// Resource suffixes, file size limits and package names.
#include "editkit/pictures/fileChecks.h"

#include <filesystem>
#include <fstream>

#include "model/utils/textUtils.h"

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::wstring IsNinePatchName(const std::string& name) {
    std::wstring lower = Utf8ToWstring(name);
    ToLowerW(lower);
    // A name that is only the ending (or one character and the ending) has no base name to keep.
    const std::size_t found = lower.find(L".9.png");
    return found != std::wstring::npos && found >= 2 ? L".9.png" : L".png";
}

int CheckFileSizeKB(const wchar_t* path, int limitKB) {
    if (path == nullptr)
        return -1;
    const std::filesystem::path file(WideToUtf8(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return -1;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (length < 0)
        return -1;
    // Rounded to the nearest KB in single precision: 300.499 KB is 300, 300.5 KB is 301.
    const float sizeKB = static_cast<float>(static_cast<double>(length) / 1024.0);
    return static_cast<long long>(sizeKB + 0.5f) <= limitKB ? 1 : -2;
}

bool IsValidPackageName(const char* text) {
    if (text == nullptr || !isAsciiLetter(text[0]))
        return false;
    for (const char* at = text + 1; *at != '\0'; ++at) {
        if (*at == '.') {
            if (!isAsciiLetter(at[1]))
                return false;
        } else if (!isAsciiLetter(*at) && !isAsciiDigit(*at)) {
            return false;
        }
    }
    return true;
}
