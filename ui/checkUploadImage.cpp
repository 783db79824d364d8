// Upload checks of picture files.
#include "ui/checkUploadImage.h"

#include <filesystem>
#include <fstream>

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/sys/pictureHeader.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOkButtonOnly = 1;

void warn(const std::wstring& key) {
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}

bool endsWith(const std::wstring& text, const wchar_t* tail) {
    const std::wstring end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The size the picture's header declares when the picture is whole, of a known format and within
// the decoding bounds; 0 x 0 otherwise, as for a picture that cannot be decoded.
void readDeclaredSize(std::ifstream& in, std::uintmax_t size, int& width, int& height) {
    width = 0;
    height = 0;
    if (size > zth::gdiplus::kMaxPictureFileBytes)
        return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return;
    const zth::sys::PictureHeader header = zth::sys::readPictureHeader(bytes);
    if (header.format == zth::sys::PictureFormat::Unknown || !header.complete || !header.withinBounds())
        return;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
}

}  // namespace

int HasDoubleByteChar(const char* text) {
    if (text == nullptr)
        return 0;
    for (const char* at = text; at[0] != '\0' && at[1] != '\0'; ++at) {
        if ((static_cast<unsigned char>(at[0]) & 0x80) != 0 && (static_cast<unsigned char>(at[1]) & 0x80) != 0)
            return 1;
    }
    return 0;
}

bool CheckUploadImage(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                      const std::wstring& sizeKey) {
    if (!skipNameCheck && HasDoubleByteChar(WstringToAnsi(GetFileNameW(path)).c_str()) != 0) {
        warn(L"kWarn_upload_include_ch");
        return false;
    }
    // A folder opens for reading on this system; it is no picture file all the same.
    const fs::path file(WstringToUtf8(path));
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff length = in.tellg();
    if (length < 0)
        return false;
    const auto size = static_cast<std::uintmax_t>(length);
    if (static_cast<long long>(size / 1024) > maxKB) {
        warn(sizeKey);
        return false;
    }
    if (endsWith(path, L"jpg") || endsWith(path, L"png")) {
        readDeclaredSize(in, size, width, height);
        return true;
    }
    warn(endsWith(path, L"JPG") || endsWith(path, L"PNG") ? L"kWarn_upload_pic_lower" : L"kWarn_upload_jpgorpng_pic");
    return false;
}
