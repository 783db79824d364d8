// File resources: validation by extension, byte size and header pixel size; copying into the theme.
#include "model/nodes/fileResNode.h"

#include <errno.h>
#include <unistd.h>

#include <string_view>

#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/pictureWhole.h"
#include "platform/sys/zassert.h"

namespace {

enum VexoVersion { VEXO_UNKOWN, VEXO50, VEXO80, VEXO91 };

VexoVersion versionOfMask(uint32_t mask) {
    if (maskHasBits(mask, kFlagVexo91))
        return VEXO91;
    if (maskHasBits(mask, kFlagVexo80))
        return VEXO80;
    if (maskHasBits(mask, kFlagVexo50))
        return VEXO50;
    return VEXO_UNKOWN;
}

const char* templateFolderOf(VexoVersion version) {
    switch (version) {
    case VEXO50:
        return "default5.0/";
    case VEXO80:
        return "default8.0/";
    default:
        return "default9.1/";
    }
}

// An MP4 file starts with its file type box: a 32-bit size of at least 8, then "ftyp".
bool hasMp4FileTypeBox(int fd) {
    char box[8] = {};
    ssize_t count = 0;
    do
        count = ::pread(fd, box, sizeof box, 0);
    while (count < 0 && errno == EINTR);
    const auto size = static_cast<uint32_t>(static_cast<unsigned char>(box[0])) << 24 |
                      static_cast<uint32_t>(static_cast<unsigned char>(box[1])) << 16 |
                      static_cast<uint32_t>(static_cast<unsigned char>(box[2])) << 8 | static_cast<unsigned char>(box[3]);
    // A size of 1 stands for a 64-bit size behind the type.
    return count == static_cast<ssize_t>(sizeof box) && (size >= 8 || size == 1) &&
           std::string_view(box + 4, 4) == "ftyp";
}

}  // namespace

uint32_t fileTypeOf(const std::string& path) {
    std::string extension = fileExtension(path);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (extension == ".png")
        return kFileTypePng;
    if (extension == ".jpg")
        return kFileTypeJpeg;
    return kFileTypeOther;
}

int32_t FileResNode::check(const std::string& candidate, const CandidateFile& file) const {
    if (candidate.empty() || !file.readable())
        return kResultFileMissing;
    // A file that is there but may not be written is not a missing one.
    if (!file.exists())
        return kResultFileNotWritable;
    const uint64_t size = file.size();
    if (size == 0 || (_sizeLimit != 0 && size > _sizeLimit))
        return kResultFileSize;
    const uint32_t type = fileTypeOf(candidate);
    if ((type & _typeMask) == 0)
        return kResultFileType;
    if (type == kFileTypeOther)
        return _mp4Only && !hasMp4FileTypeBox(file.fd()) ? kResultNotMp4 : 0;
    const zth::sys::PixelSize pixels =
        type == kFileTypePng ? zth::sys::readPngSizeFrom(file.fd()) : zth::sys::readJpegSizeFrom(file.fd());
    if (pixels.width == 0 && pixels.height == 0)
        return kResultPixelSizeUnreadable;
    if (pixels.width == 0 || pixels.height == 0)
        return kResultPixelSize;
    if (_sizeRanges.empty())
        return 0;
    for (const SizeRange& range : _sizeRanges) {
        if (range.contains(pixels.width, pixels.height))
            return 0;
    }
    return kResultPixelSize;
}

int32_t FileResNode::checkAndRecord(const std::string& candidate, const CandidateFile& file) {
    const int32_t result = check(candidate, file);
    if (result != 0)
        recordError(result);
    return result;
}

int32_t FileResNode::validate(const std::string& candidate) {
    const CandidateFile file(candidate);
    return checkAndRecord(candidate, file);
}

int32_t FileResNode::setValue(const std::string& candidate) {
    // One opening of the file serves its checks and its copy.
    const CandidateFile file(candidate);
    int32_t result = checkAndRecord(candidate, file);
    // A picture is read whole only when it is taken in: opening a theme reads the header of some
    // five hundred of them.
    if (result == 0 && fileTypeOf(candidate) != kFileTypeOther && !zth::sys::isWholePictureFile(file.fd(), file.size())) {
        result = kResultPictureDamaged;
        recordError(result);
    }
    if (result != 0)
        return result;
    const std::string folder = absolutePath();
    // The file takes the resource's name whatever the source was called. The source is the very
    // path that was validated: a backslash is an ordinary file-name character here.
    const std::string destination = folder + _name;
    if (folder.empty() || candidate == destination) {
        _value = candidate;
        return 0;
    }
    switch (file.copyTo(destination, folder)) {
    case CandidateFile::CopyResult::copied:
        _value = destination;
        return 0;
    case CandidateFile::CopyResult::folderNotMade:
        return kResultFolderNotCreated;
    case CandidateFile::CopyResult::failed:
        break;
    }
    return kResultCopyFailed;
}

int32_t FileResNode::loadThemeFile(const std::string& path) {
    const CandidateFile file(path);
    return loadThemeFile(path, file);
}

int32_t FileResNode::loadThemeFile(const std::string& path, const CandidateFile& file) {
    if (!file.readable())
        return kResultFileMissing;
    const int32_t result = checkAndRecord(path, file);
    // The theme's own file stands for the resource even while it is read-only, so that the check
    // names it as what it is.
    if (result == 0 || result == kResultFileNotWritable)
        _value = path;
    return result;
}

bool FileResNode::save(bool) {
    const std::string folder = absolutePath();
    if (folder.empty())
        return false;
    const std::string destination = folder + _name;
    // copyFile makes the folder when it is missing.
    return _value == destination || copyFile(_value, destination);
}

std::string FileResNode::defaultValue() {
    const VexoVersion version = versionOfMask(rootFlags());
    if (!ZASSERT(version != VEXO_UNKOWN))
        return {};
    if (_folder.empty())
        return {};
    return templateFolderOf(version) + _folder + _name;
}
