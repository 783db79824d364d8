// Bringing a designer's picture into the amazing lock screen's picture folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"

namespace {

// Names tried for a picture before the import gives up: the name itself, then stem_1.ext and on.
constexpr int kMaxPictureNameTries = 1000;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stored picture is the source itself, or holds the same bytes: storing the source under
// its name changes nothing.
bool samePicture(const std::string& source, const std::string& stored) {
    std::error_code error;
    if (std::filesystem::equivalent(source, stored, error))
        return true;
    return fileSize(stored) == fileSize(source) && fileBytes(stored) == fileBytes(source);
}

}  // namespace

int32_t AmazingUnlockNode::importPicture(StringMap& attrs) {
    const auto src = attrs.find("src");
    if (src == attrs.end())
        return 0;
    std::string source = src->second;
    std::replace(source.begin(), source.end(), '\\', '/');
    if (!fileExists(source))
        return kResultFileMissing;
    const std::string name = fileNameOf(source);
    if (!isPrintableAscii(name))
        return kResultNameNotAscii;
    const uint64_t size = fileSize(source);
    if (size < 1 || size > kMaxLayoutPictureBytes)
        return kResultFileSize;

    // Pictures of the layout share one folder: a pendant named like a clock digit must not
    // replace the digit, so a different picture of the same name is stored under a new name.
    const std::string stem = fileStemOf(name);
    const std::string extension = name.substr(stem.size());
    for (int n = 0; n < kMaxPictureNameTries; ++n) {
        const std::string stored = n == 0 ? name : stem + "_" + std::to_string(n) + extension;
        const std::string target = imagePath(stored);
        if (target.empty())
            return kResultCopyFailed;
        if (pathExists(target) && !samePicture(source, target))
            continue;
        if (!copyFile(source, target))
            return kResultCopyFailed;
        src->second = stored;
        return 0;
    }
    return kResultCopyFailed;
}
