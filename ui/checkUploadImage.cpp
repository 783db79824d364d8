// Upload checks of picture files.
#include "ui/checkUploadImage.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/sys/fileStamp.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/pictureWhole.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/recentFileState.h"
#include "ui/rememberedAnswers.h"
#include "ui/uiHelpers.h"

namespace {

namespace fs = std::filesystem;

// A GIF animation may be this many times as large as the caller's limit for still pictures.
constexpr long long kGifLimitFactor = 10;

bool endsWith(const std::wstring& text, const wchar_t* tail) {
    const std::wstring end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool hasDoubleByteName(const std::wstring& path) {
    return HasDoubleByteChar(WstringToAnsi(GetFileNameW(path)).c_str()) != 0;
}

// The name step of both checks: true when it is skipped or the file's own name holds no
// double-byte character; otherwise the warning is shown.
bool passesNameCheck(const std::wstring& path, bool skipNameCheck) {
    if (skipNameCheck || !hasDoubleByteName(path))
        return true;
    WarnByKey(L"kWarn_upload_include_ch");
    return false;
}

// The sizes in KB of files already opened, by file and its state (-1: not readable): the pages
// check the same wallpaper on every reload.
struct FileKey {
    std::string path;
    std::int64_t modifiedNs = -1;
    std::int64_t changedNs = -1;
    std::int64_t size = -1;
    std::uint64_t inode = 0;
    auto operator<=>(const FileKey&) const = default;
};

FileKey keyOf(const std::string& path, const zth::sys::FileStamp& stamp) {
    return {path, stamp.modifiedNs, stamp.changedNs, stamp.size, stamp.inode};
}
constexpr std::size_t kMaxRememberedFiles = 256;

RememberedAnswers<FileKey, long long, kMaxRememberedFiles>& fileSizes() {
    static RememberedAnswers<FileKey, long long, kMaxRememberedFiles> sizes;
    return sizes;
}

std::optional<zth::sys::FileStamp> stampOf(const std::string& file, FileLook look) {
    return look == FileLook::AsShown ? RecentFileStamp(file) : zth::sys::StampOfFile(file);
}

// The file's size in whole KB (rounded down); false when the path is no readable regular file.
// A folder opens for reading on this system; it is no picture file all the same.
bool sizeInKB(const std::wstring& path, long long& sizeKB, FileLook look = FileLook::Now) {
    const std::string name = WstringToUtf8(path);
    const std::optional<zth::sys::FileStamp> stamp = stampOf(name, look);
    if (!stamp)
        return false;
    const FileKey key = keyOf(name, *stamp);
    std::optional<long long> known = fileSizes().find(key);
    if (!known) {
        std::ifstream in(fs::path(name), std::ios::binary | std::ios::ate);
        const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        known = length < 0 ? -1 : static_cast<long long>(length / 1024);
        fileSizes().remember(key, *known);
    }
    if (*known < 0)
        return false;
    sizeKB = *known;
    return true;
}

// The language text of the key with each "%s" replaced by the next value, in order.
std::wstring languageTextWith(const wchar_t* key, std::initializer_list<std::wstring> values) {
    std::wstring text = GetLanguageText(key);
    std::size_t at = 0;
    for (const std::wstring& value : values) {
        at = text.find(L"%s", at);
        if (at == std::wstring::npos)
            break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

const wchar_t* kindKeyOf(PictureKinds kinds) {
    return kinds == PictureKinds::Jpeg ? L"kWarn_upload_kind_jpg" : L"kWarn_upload_kind_png_jpg";
}

// Of a file's bytes: the key of why they hold no picture of the kinds by their content (no bytes
// at all, or another kind); null when they hold one, with its header in `header`.
const wchar_t* contentKindKey(const std::string& bytes, PictureKinds kinds, zth::sys::PictureHeader& header) {
    using zth::sys::PictureFormat;
    if (bytes.empty())
        return L"kWarn_upload_empty_cause";
    header = zth::sys::readPictureHeader(bytes);
    const bool kindTaken = header.format == PictureFormat::Jpeg ||
                           (kinds == PictureKinds::PngOrJpeg && header.format == PictureFormat::Png);
    return kindTaken ? nullptr : kindKeyOf(kinds);
}

// Whether every pixel the header promises is in the bytes. Only for a header within the bounds:
// inflating a huge picture's data to see it whole takes long.
bool holdsWholePicture(const std::string& bytes, const zth::sys::PictureHeader& header) {
    return header.complete && header.width != 0 && header.height != 0 && zth::sys::isWholePicture(bytes);
}

// The cause of a refusal by the intake rule, as language text; empty when the file is taken.
std::wstring intakeCause(const std::wstring& path, const PictureIntakeRule& rule, int& width, int& height) {
    const bool jpegOnly = rule.kinds == PictureKinds::Jpeg;
    if (rule.nameCheck && hasDoubleByteName(path))
        return GetLanguageText(L"kWarn_upload_include_ch");
    long long sizeKB = 0;
    if (!sizeInKB(path, sizeKB))
        return GetLanguageText(L"kWarn_upload_unreadable_file");
    if (sizeKB > rule.maxKB)
        return GetLanguageText(rule.sizeKey);
    const bool endingTaken = endsWith(path, L"jpg") || (!jpegOnly && endsWith(path, L"png"));
    if (!endingTaken) {
        const bool upperCase = endsWith(path, L"JPG") || (!jpegOnly && endsWith(path, L"PNG"));
        return GetLanguageText(upperCase ? L"kWarn_upload_pic_lower" : kindKeyOf(rule.kinds));
    }
    std::string bytes;
    if (!readBoundedFile(WstringToUtf8(path), zth::gdiplus::kMaxPictureFileBytes, bytes))
        return GetLanguageText(L"kWarn_upload_unreadable_file");
    zth::sys::PictureHeader header;
    if (const wchar_t* key = contentKindKey(bytes, rule.kinds, header))
        return GetLanguageText(key);
    // The bound before the wholeness.
    const bool withinRule = header.withinBounds() && header.width <= static_cast<std::uint32_t>(rule.maxWidth) &&
                            header.height <= static_cast<std::uint32_t>(rule.maxHeight);
    if (!withinRule)
        return FormatIntegersChecked(
            GetLanguageText(L"kWarn_upload_pixel_bound"),
            std::vector<int>{static_cast<int>(std::min<std::uint32_t>(header.width, INT32_MAX)),
                             static_cast<int>(std::min<std::uint32_t>(header.height, INT32_MAX)), rule.maxWidth,
                             rule.maxHeight});
    if (!holdsWholePicture(bytes, header))
        return GetLanguageText(L"kWarn_upload_damaged_pic");
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return {};
}

// A file last changed this long ago is taken to stay as its stamp says.
constexpr std::int64_t kSettledNs = 1'000'000'000;
// The same for a stamp with a part below the second: its file system keeps fine times (of the
// kernel's clock tick, a few milliseconds), so a later write gives another stamp sooner.
constexpr std::int64_t kSettledFineNs = 100'000'000;
constexpr std::int64_t kSecondNs = 1'000'000'000;

// The pixel sizes already read, by file and its state: the file is not read again while it stays
// as it was.
RememberedAnswers<FileKey, std::pair<int, int>, kMaxRememberedFiles>& pictureSizes() {
    static RememberedAnswers<FileKey, std::pair<int, int>, kMaxRememberedFiles> sizes;
    return sizes;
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

void ReadPictureFileSize(const std::wstring& path, int& width, int& height, FileLook look) {
    width = 0;
    height = 0;
    const std::string file = WstringToUtf8(path);
    // The state before the read: a file changed while it is read is read again next time.
    const std::optional<zth::sys::FileStamp> stamp = stampOf(file, look);
    // File times are coarse: a file changed within the last second (within the last tenth of one
    // where the stamp is finer) may be written again under the same stamp with other pixels, so
    // its size is read each time until it settles.
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const bool fine = stamp && (stamp->modifiedNs % kSecondNs != 0 || stamp->changedNs % kSecondNs != 0);
    const bool settled =
        stamp && now - std::max(stamp->modifiedNs, stamp->changedNs) > (fine ? kSettledFineNs : kSettledNs);
    const FileKey key = stamp ? keyOf(file, *stamp) : FileKey{file};
    if (const std::optional<std::pair<int, int>> known = settled ? pictureSizes().find(key) : std::nullopt) {
        std::tie(width, height) = *known;
        return;
    }
    std::string bytes;
    if (!readBoundedFile(file, zth::gdiplus::kMaxPictureFileBytes, bytes))
        return;
    const zth::sys::PictureHeader header = zth::sys::readPictureHeader(bytes);
    if (header.format != zth::sys::PictureFormat::Unknown && header.complete && header.withinBounds()) {
        width = static_cast<int>(header.width);
        height = static_cast<int>(header.height);
    }
    if (settled)
        pictureSizes().remember(key, {width, height});
}

bool CheckUploadImage(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                      const std::wstring& sizeKey, FileLook look) {
    if (!passesNameCheck(path, skipNameCheck))
        return false;
    long long sizeKB = 0;
    if (!sizeInKB(path, sizeKB, look))
        return false;
    if (sizeKB > maxKB) {
        WarnByKey(sizeKey);
        return false;
    }
    if (endsWith(path, L"jpg") || endsWith(path, L"png")) {
        ReadPictureFileSize(path, width, height, look);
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

const wchar_t* PictureContentRefusalKey(const std::wstring& path, PictureKinds kinds) {
    std::string bytes;
    if (!readBoundedFile(WstringToUtf8(path), zth::gdiplus::kMaxPictureFileBytes, bytes))
        return L"kWarn_upload_unreadable_file";
    zth::sys::PictureHeader header;
    if (const wchar_t* key = contentKindKey(bytes, kinds, header))
        return key;
    if (header.withinBounds() && !holdsWholePicture(bytes, header))
        return L"kWarn_upload_damaged_pic";
    return nullptr;
}

bool CheckPictureContent(const std::wstring& path, PictureKinds kinds) {
    const wchar_t* cause = PictureContentRefusalKey(path, kinds);
    if (cause == nullptr)
        return true;
    WarnByKey(FileRefusalText(path, GetLanguageText(cause)));
    return false;
}

std::wstring PictureIntakeRefusal(const std::wstring& path, const PictureIntakeRule& rule, int& width, int& height) {
    width = 0;
    height = 0;
    const std::wstring cause = intakeCause(path, rule, width, height);
    if (cause.empty())
        return {};
    return FileRefusalText(path, cause);
}

std::wstring FileRefusalText(const std::wstring& path, const std::wstring& cause) {
    // A cause written to follow a colon begins in lower case; one that begins with a capital is a
    // sentence of its own and follows as one.
    const bool sentence = !cause.empty() && std::iswupper(static_cast<wint_t>(cause.front())) != 0;
    return languageTextWith(sentence ? L"kWarn_upload_file_refused_sentence" : L"kWarn_upload_file_refused",
                            {GetFileNameW(path), cause});
}

bool CheckPictureIntake(const std::wstring& path, const PictureIntakeRule& rule, int& width, int& height) {
    const std::wstring refusal = PictureIntakeRefusal(path, rule, width, height);
    if (refusal.empty())
        return true;
    WarnByKey(refusal);
    return false;
}
