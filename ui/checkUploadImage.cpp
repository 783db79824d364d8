// Upload checks of picture files.
#include "ui/checkUploadImage.h"

#include <filesystem>
#include <fstream>

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/sys/pictureHeader.h"
#include "ui/messageBoxByKeys.h"

namespace {

namespace fs = std::filesystem;

// A GIF animation may be this many times as large as the caller's limit for still pictures.
constexpr long long kGifLimitFactor = 10;

bool endsWith(const std::wstring& text, const wchar_t* tail) {
    const std::wstring end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name step of both checks: true when it is skipped or the file's own name holds no
// double-byte character; otherwise the warning is shown.
bool passesNameCheck(const std::wstring& path, bool skipNameCheck) {
    if (skipNameCheck || HasDoubleByteChar(WstringToAnsi(GetFileNameW(path)).c_str()) == 0)
        return true;
    WarnByKey(L"kWarn_upload_include_ch");
    return false;
}

// The file's size in whole KB (rounded down); false when the path is no readable regular file.
// A folder opens for reading on this system; it is no picture file all the same.
bool sizeInKB(const std::wstring& path, long long& sizeKB) {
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
    sizeKB = static_cast<long long>(length / 1024);
    return true;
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

void ReadPictureFileSize(const std::wstring& path, int& width, int& height) {
    width = 0;
    height = 0;
    std::ifstream in(fs::path(WstringToUtf8(path)), std::ios::binary | std::ios::ate);
    if (!in)
        return;
    const std::streamoff length = in.tellg();
    if (length < 0 || static_cast<std::uintmax_t>(length) > zth::gdiplus::kMaxPictureFileBytes)
        return;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return;
    const zth::sys::PictureHeader header = zth::sys::readPictureHeader(bytes);
    if (header.format == zth::sys::PictureFormat::Unknown || !header.complete || !header.withinBounds())
        return;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
}

bool CheckUploadImage(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                      const std::wstring& sizeKey) {
    if (!passesNameCheck(path, skipNameCheck))
        return false;
    long long sizeKB = 0;
    if (!sizeInKB(path, sizeKB))
        return false;
    if (sizeKB > maxKB) {
        WarnByKey(sizeKey);
        return false;
    }
    if (endsWith(path, L"jpg") || endsWith(path, L"png")) {
        ReadPictureFileSize(path, width, height);
        return true;
    }
    WarnByKey(endsWith(path, L"JPG") || endsWith(path, L"PNG") ? L"kWarn_upload_pic_lower" : L"kWarn_upload_jpgorpng_pic");
    return false;
}

bool CheckUploadImageGif(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                         const std::wstring& sizeKey) {
    if (!passesNameCheck(path, skipNameCheck))
        return false;
    std::wstring ending = path.size() >= 3 ? path.substr(path.size() - 3) : std::wstring();
    ToLowerW(ending);
    const bool gif = ending == L"gif";
    if (!gif && ending != L"jpg" && ending != L"png") {
        WarnByKey(L"kWarn_upload_jpgorpngorgif_pic");
        return false;
    }
    long long sizeKB = 0;
    if (!sizeInKB(path, sizeKB))
        return false;
    if (sizeKB > (gif ? kGifLimitFactor * maxKB : maxKB)) {
        WarnByKey(gif ? L"kWarn_upload_lessthenoneM_gif" : sizeKey);
        return false;
    }
    ReadPictureFileSize(path, width, height);
    return true;
}

bool CheckLowerCaseExtension(const std::wstring& path) {
    std::wstring lower = path;
    ToLowerW(lower);
    for (const wchar_t* ending : {L"jpg", L"png"}) {
        if (endsWith(lower, ending) && !endsWith(path, ending)) {
            WarnByKey(L"kWarn_upload_pic_lower");
            return false;
        }
    }
    return true;
}
