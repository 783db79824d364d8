// Judging a batch of picture files against their targets.
#include "editkit/pictures/pictureBatchImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/sys/pictureWhole.h"
#include "platform/sys/sideBySide.h"
#include "ui/checkUploadImage.h"
#include "ui/uiHelpers.h"

PictureImportMap g_batchResults;

namespace {

// A batch without targets is judged only this far.
constexpr std::size_t kMaxUntargetedFiles = 10;
// Every batch picture stays below this size, whatever its target allows.
constexpr int32_t kMaxBatchPictureKB = 1024;
// Icons drawn at this size may replace a target of this size at any size (icon mode).
constexpr int32_t kScalableIconSide = 256;
// Reading a phone picture whole takes from a few tenths of a millisecond to some ten: a thread is
// worth starting for two. At most four, as for the copies of a batch upload.
constexpr std::size_t kWholeReadsPerThread = 2;
constexpr std::size_t kMaxWholeReadThreads = 4;

std::wstring lowerCase(std::wstring text) {
    ToLowerW(text);
    return text;
}

bool endsWithJpg(const std::wstring& path) {
    return path.size() >= 3 && path.compare(path.size() - 3, 3, L"jpg") == 0;
}

}  // namespace

std::wstring PictureBatchImporter::pathFileName(const std::wstring& path) {
    const std::vector<std::wstring> pieces = SplitString(path, path.find(L'/') != std::wstring::npos ? L"/" : L"\\");
    return pieces.empty() ? std::wstring() : pieces.back();
}

int PictureBatchImporter::CheckPictureFile(const std::wstring& path, PictureRead read, int32_t& width,
                                           int32_t& height, int32_t& sizeKB) {
    namespace fs = std::filesystem;
    constexpr int kUnreadable = 1;
    constexpr int kTooLarge = 2;
    constexpr int kDoubleByteName = 3;
    if (path.empty())
        return kUnreadable;
    if (HasDoubleByteChar(WstringToAnsi(GetFileNameW(path)).c_str()) != 0)
        return kDoubleByteName;
    std::error_code error;
    const fs::path canonical = fs::canonical(fs::path(WstringToUtf8(path)), error);
    // A folder opens for reading on this system; it is no picture file all the same.
    if (error || !fs::is_regular_file(canonical, error))
        return kUnreadable;
    std::ifstream in(canonical, std::ios::binary | std::ios::ate);
    if (!in)
        return kUnreadable;
    const std::streamoff length = in.tellg();
    if (length >= 0)
        sizeKB = static_cast<int32_t>(std::min<std::streamoff>(length / 1024, INT32_MAX));
    if (sizeKB >= kMaxBatchPictureKB)
        return kTooLarge;
    int pictureWidth = 0;
    int pictureHeight = 0;
    ReadPictureFileSize(path, pictureWidth, pictureHeight);
    // A picture that cannot be measured, or whose image data is cut short or corrupt, is refused
    // whatever its target's size rule: a 0 x 0 measure passes a target without one.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return kUnreadable;
    if (read == PictureRead::Whole) {
        std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(length, 0)), '\0');
        in.seekg(0);
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !zth::sys::isWholePicture(bytes))
            return kUnreadable;
    }
    width = pictureWidth;
    height = pictureHeight;
    return 0;
}

PictureImportInfo PictureBatchImporter::checkPicture(const std::wstring& path, PictureRead read) const {
    PictureImportInfo file;
    file.path = path;
    int32_t width = 0;
    int32_t height = 0;
    int32_t sizeKB = 0;
    switch (CheckPictureFile(path, read, width, height, sizeKB)) {
    case 0:
        file.code = kImportAccepted;
        file.width = width;
        file.height = height;
        file.sizeKB = sizeKB;
        break;
    case 2:
        file.code = kImportTooLarge;
        break;
    case 3:
        file.code = kImportDoubleByteName;
        break;
    default:
        file.code = kImportUnreadable;
        if (const wchar_t* cause = path.empty() ? nullptr : PictureContentRefusalKey(path, PictureKinds::PngOrJpeg))
            file.cause = cause;
        break;
    }
    return file;
}

PictureImportMap PictureBatchImporter::importFiles(PictureImportMap targets, std::vector<std::wstring> files) {
    _files = std::move(files);
    PictureImportMap results;
    FileKey form = FileKey::Name;
    if (_files.empty()) {
        PictureImportInfo empty;
        empty.code = kImportEmptyBatch;
        results.emplace(std::wstring(), empty);
    } else if (targets.empty()) {
        const std::size_t judged = std::min(_files.size(), kMaxUntargetedFiles);
        for (std::size_t i = 0; i < judged; ++i)
            results.emplace(pathFileName(_files[i]), checkPicture(_files[i], PictureRead::Whole));
    } else {
        form = FileKey::LowerName;
        results = std::move(targets);
        for (const std::wstring& file : _files) {
            const std::wstring key = keyOf(file, form);
            const auto target = results.find(key);
            if (target != results.end())
                importOne(key, target->second, file);
            else
                _unmatched.push_back(file);
        }
    }
    summarize(results, form);
    return results;
}

void PictureBatchImporter::importOne(const std::wstring& key, PictureImportInfo& target,
                                     const std::wstring& file) const {
    const PictureImportInfo checked = checkPicture(file, PictureRead::Whole);
    target.path = file;
    target.cause = checked.cause;
    if (checked.code != kImportAccepted) {
        target.code = checked.code;
        return;
    }
    // The rules compare with the target's measures from before the file's are copied in.
    if (key != pathFileName(file))
        target.code = kImportWrongName;
    else if (target.sizeRule != kSizeRuleNone)
        target.code = checkKindSize(checked, target);
    else if (checked.sizeKB >= target.limitKB)
        target.code = kImportOverTargetLimit;
    else if (g_currentTheme != nullptr && !g_currentTheme->isBigTheme() && target.bigThemeOnly)
        target.code = kImportBigThemeOnly;
    else
        target.code = kImportAccepted;
    copyMeasures(target, checked);
}

int32_t PictureBatchImporter::checkKindSize(const PictureImportInfo& file, const PictureImportInfo& target) const {
    switch (target.sizeRule) {
    case kSizeRuleNotLarger:
        return checkNotLarger(file, target);
    case kSizeRuleSmaller:
        return checkSmaller(file, target);
    case kSizeRuleExact:
        return checkExactSize(file, target);
    default:
        // A rule this importer does not know leaves the target's code as it was.
        return target.code;
    }
}

int32_t PictureBatchImporter::checkNotLarger(const PictureImportInfo& file, const PictureImportInfo& target) {
    return file.width <= target.width && file.height <= target.height ? kImportAccepted : kImportWrongSize;
}

int32_t PictureBatchImporter::checkSmaller(const PictureImportInfo& file, const PictureImportInfo& target) {
    return file.width < target.width && file.height < target.height ? kImportAccepted : kImportWrongSize;
}

int32_t PictureBatchImporter::checkExactSize(const PictureImportInfo& file, const PictureImportInfo& target) const {
    const bool scalableIcon = _iconMode && target.width == kScalableIconSide && target.height == kScalableIconSide;
    const bool exact = file.width == target.width && file.height == target.height;
    return exact || scalableIcon ? kImportAccepted : kImportWrongSize;
}

void PictureBatchImporter::copyMeasures(PictureImportInfo& target, const PictureImportInfo& file) {
    target.width = file.width;
    target.height = file.height;
    target.sizeKB = file.sizeKB;
}

PictureImportMap PictureBatchImporter::importSizedFiles(int32_t width, int32_t height, int32_t maxKB,
                                                        const std::vector<std::wstring>& files) {
    _files = files;
    PictureImportMap results;
    if (_files.empty()) {
        PictureImportInfo empty;
        empty.code = kImportEmptyBatch;
        results.emplace(std::wstring(), empty);
    }
    // The size its header declares decides first: only a file of the size asked for is read
    // whole, so that judging one batch against several sizes reads each picture whole once. Those
    // files are read side by side.
    std::vector<PictureImportInfo> checked;
    std::vector<std::size_t> sized;
    for (const std::wstring& file : _files) {
        checked.push_back(checkPicture(file, PictureRead::Header));
        if (checked.back().width == width && checked.back().height == height)
            sized.push_back(checked.size() - 1);
    }
    zth::sys::runSideBySide(sized.size(), kWholeReadsPerThread, kMaxWholeReadThreads, [&](std::size_t i) {
        checked[sized[i]] = checkPicture(_files[sized[i]], PictureRead::Whole);
    });
    for (std::size_t i = 0; i < _files.size(); ++i) {
        PictureImportInfo& file = checked[i];
        // A file that failed its check measures 0 x 0 and so has the wrong size.
        if (file.width != width || file.height != height)
            file.code = kImportWrongSize;
        else if (!endsWithJpg(_files[i]))
            file.code = kImportWrongName;
        else if (file.sizeKB >= maxKB)
            file.code = kImportTooLarge;
        results.emplace(_files[i], file);
    }
    summarize(results, FileKey::Path);
    return results;
}

std::wstring PictureBatchImporter::keyOf(const std::wstring& file, FileKey form) {
    switch (form) {
    case FileKey::Name:
        return pathFileName(file);
    case FileKey::LowerName:
        return lowerCase(pathFileName(file));
    case FileKey::Path:
        break;
    }
    return file;
}

void PictureBatchImporter::summarize(const PictureImportMap& results, FileKey form) {
    const auto total = static_cast<int32_t>(_files.size());
    int32_t accepted = 0;
    int32_t nameProblems = 0;
    int32_t sizeRuleProblems = 0;
    int32_t tooLarge = 0;
    for (const std::wstring& file : _files) {
        const auto found = results.find(keyOf(file, form));
        if (found == results.end())
            continue;
        switch (found->second.code) {
        case kImportAccepted:
            ++accepted;
            break;
        case kImportWrongName:
        case kImportDoubleByteName:
            ++nameProblems;
            break;
        case kImportWrongSize:
            ++sizeRuleProblems;
            break;
        case kImportTooLarge:
        case kImportOverTargetLimit:
            ++tooLarge;
            break;
        default:
            break;
        }
    }
    const int32_t failed = total - accepted;
    _counts = {total, accepted, failed, nameProblems, sizeRuleProblems, tooLarge,
               failed - nameProblems - sizeRuleProblems - tooLarge};
}
