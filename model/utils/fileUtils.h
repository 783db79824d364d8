// The model's disk access: path text tests, files and folder trees, key=value files, XML
// documents and zip archives. Paths are UTF-8 with '/' separators, relative to the current
// directory; no function throws, failures come back as false, empty or 0, and from the zip
// functions as a ZipResult that keeps the cause.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/utils/stringMap.h"
#include "model/utils/zipResult.h"

namespace tinyxml2 {
class XMLDocument;
}

std::wstring utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::wstring& text);

bool pathExists(const std::string& path);
// True when the file exists and may be read and written; an existing folder passes. The
// superuser passes every access test, so for it a file with no write permission bit fails.
bool fileExists(const std::string& path);
bool isPrintableAscii(const std::string& text);
bool isPrintableAsciiFileName(const std::string& path);
bool isAllDigits(const std::string& text);
std::string parentDirOf(const std::string& path);
std::string fileNameOf(const std::string& path);
std::string fileStemOf(const std::string& path);
std::string fileExtension(const std::string& path);
uint64_t fileSize(const std::string& path);

bool makeDirs(const std::string& folder);
bool makeParentDir(const std::string& filePath);
bool copyFile(const std::string& source, const std::string& target);
// Copies a theme template tree into a theme folder ("unlock_amazing" and "unlock_slide" merge
// into "unlock/", "unlock_magazine" is left out). Both folders end with '/'. The template only
// needs to be readable; every copied file may be written by the user. Goes on past a file
// that cannot be copied and reports false at the end, so a caller can drop a half-made copy.
bool copyFolder(const std::string& target, const std::string& source);
bool removeFile(const std::string& path);
bool removeDir(const std::string& folder);
std::vector<std::string> listFolders(const std::string& folder);
std::vector<std::string> listFiles(const std::string& folder);
int64_t latestWriteTime(const std::string& folder);

StringMap readKeyValueFile(const std::string& path);
bool writeKeyValueFile(const StringMap& map, const std::string& path);

// A file over 16 MiB is refused before it is parsed.
bool loadXml(tinyxml2::XMLDocument* document, const std::string& path);
// Prints the document indented, every line ending with CR LF, and replaces the file whole.
bool saveXml(tinyxml2::XMLDocument* document, const std::string& path);

// Packs the folder's contents (entry names relative to it, every sub-folder with an entry of its
// own after its contents). Pictures, videos and archives are stored, everything else deflated.
ZipResult zipFolder(const std::string& folder, const std::string& archivePath);

// Bounds on one archive that unzipFile extracts; an archive beyond them is refused.
struct UnzipLimits {
    uint64_t maxEntries;
    // Counted over the bytes actually read, not the sizes the archive claims.
    uint64_t maxTotalBytes;
};
// A theme package holds a few thousand entries and, video wallpaper included, some hundred
// megabytes; these limits leave ample room for that and stop an archive made to fill the disk.
inline constexpr UnzipLimits kUnzipLimits{65535, uint64_t{4} << 30};

// Extracts regular files and folders only. Every entry name is checked before anything is
// written: an empty, absolute or drive-prefixed name, a leading backslash or a ".." component
// makes the whole call fail, as does an entry that cannot be written.
ZipResult unzipFile(const std::string& archivePath, const std::string& target);
ZipResult unzipFile(const std::string& archivePath, const std::string& target, const UnzipLimits& limits);
