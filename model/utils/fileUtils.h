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
struct CapturedFolder;

std::wstring utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::wstring& text);

bool pathExists(const std::string& path);
// True when the file exists and may be read and written; an existing folder passes. The
// superuser passes every access test, so for it a file with no write permission bit fails.
bool fileExists(const std::string& path);
// True when the folder exists and files may be made in it, with fileExists' rule for the superuser.
bool isWritableFolder(const std::string& folder);
bool isPrintableAscii(const std::string& text);
bool isPrintableAsciiFileName(const std::string& path);
bool isAllDigits(const std::string& text);
// Reads a whole regular file of at most maxSize bytes (one that grows past it while read is refused).
bool readBoundedFile(const std::string& path, uint64_t maxSize, std::string& contents);
std::string parentDirOf(const std::string& path);
std::string fileNameOf(const std::string& path);
std::string fileStemOf(const std::string& path);
std::string fileExtension(const std::string& path);
uint64_t fileSize(const std::string& path);

// A file opened once for reading, so that the checks of a file taken into a theme (fileExists, its
// size, its picture header) and its copy share one opening and one lookup of its path.
class CandidateFile {
public:
    explicit CandidateFile(const std::string& path);
    // The file `name` in the folder open as `folderFd` (a path relative to it), which saves the
    // kernel the walk along the folder's own path.
    CandidateFile(int folderFd, const std::string& name);
    ~CandidateFile();
    CandidateFile(const CandidateFile&) = delete;
    CandidateFile& operator=(const CandidateFile&) = delete;

    // What fileExists(path) says.
    bool exists() const { return _exists; }
    // The file is there and open for reading, whether or not it may be written.
    bool readable() const { return _readable; }
    // The size of a regular file; 0 for anything else.
    uint64_t size() const { return _size; }
    // Open for reading while exists(); only positioned reads may be made through it.
    int fd() const { return _fd; }

    enum class CopyResult { copied, folderNotMade, failed };
    // Copies the file's bytes into a new file that replaces target whole (not flushed on its own).
    // When target's folder is missing, `folder` (the folder that holds target) is made first.
    CopyResult copyTo(const std::string& target, const std::string& folder) const;

private:
    int _fd = -1;
    bool _exists = false;
    bool _readable = false;
    uint64_t _size = 0;
};

// makeDirs, copyFile, writeKeyValueFile and saveXml write into a folder that this thread
// captures (archiveCapture.h) instead of onto the disk.
bool makeDirs(const std::string& folder);
bool makeParentDir(const std::string& filePath);
// Replaces target with a copy of source (which fileExists must accept), making target's folder
// when it is missing. While this thread writes scratch (zth::sys::ScratchWrites), the copy may be
// a hard link to the source instead.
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
// The symbolic links in the folder (ending with '/') and its sub-folders, by their paths relative
// to it, in the order the file system lists them; a linked folder is one entry, never walked.
std::vector<std::string> listLinks(const std::string& folder);
int64_t latestWriteTime(const std::string& folder);

StringMap readKeyValueFile(const std::string& path);
bool writeKeyValueFile(const StringMap& map, const std::string& path);

// Theme XML files (layouts, colour lists, descriptions) stay well below a megabyte; the bound
// keeps a file from a foreign package from making the parser allocate without limit.
inline constexpr uint64_t kMaxXmlFileSize = uint64_t{16} << 20;

// A file over kMaxXmlFileSize is refused before it is parsed.
bool loadXml(tinyxml2::XMLDocument* document, const std::string& path);
// Reads and parses the file, refusing one over maxSize bytes before it is parsed: 0, or the cause
// of the failure: -2 (no such file), -43 (over maxSize), -48 (nested deeper than the parser's
// 100 levels), -42 (otherwise not well-formed XML) or -1 (there, but it could not be read).
int32_t loadXmlFile(tinyxml2::XMLDocument* document, const std::string& path, uint64_t maxSize = kMaxXmlFileSize);
// 0 when the XML file is missing or reads and parses whole; else why loadXmlFile refuses it. Such
// a file of a theme is the designer's own, which its defaults must not be saved over.
int32_t xmlFileRefusal(const std::string& path);
// Prints the document indented, every line ending with CR LF, and replaces the file whole.
bool saveXml(tinyxml2::XMLDocument* document, const std::string& path);
// saveXml in two steps, for a writer that weighs the text before it writes: the text saveXml
// writes, and the file replaced whole by a text.
std::string xmlText(const tinyxml2::XMLDocument& document);
bool saveXmlText(const std::string& text, const std::string& path);

// Packs the folder's contents (entry names relative to it, every sub-folder with an entry of its
// own after its contents). Whether an entry is stored or deflated follows its kind (zipMethods.h);
// the top-level files named in `nestedArchives` are archives themselves and stored. A stop leaves
// an archive that was there before as it was.
ZipResult zipFolder(const std::string& folder, const std::string& archivePath,
                    const std::vector<std::string>& nestedArchives = {}, const StopCheck& stop = {});
// Packs a folder held in memory (archiveCapture.h) as zipFolder packs one on the disk: the same
// entry names, methods and folder entries.
ZipResult zipCapturedFolder(const CapturedFolder& folder, const std::string& archivePath,
                            const StopCheck& stop = {});

// Bounds on what unzipFile extracts; an archive beyond them is refused.
struct UnzipLimits {
    uint64_t maxEntries;
    // Counted over the bytes actually written, not the sizes the archive claims.
    uint64_t maxTotalBytes;
};
// A theme package holds a few thousand entries: small pictures (icons and previews of some ten to
// some hundred kilobytes, wallpapers of a few megabytes), layout XML, and at most a few video
// wallpapers of up to 15 MiB each, so a real theme unpacks to well below 100 MiB. 256 MiB leaves
// that more than twice over while an archive made to fill the disk stops early.
inline constexpr UnzipLimits kUnzipLimits{65535, uint64_t{256} << 20};

// An entry larger than kRatioCheckBytes may unpack to at most kMaxEntryRatio times its packed
// size. Pictures and videos are compressed already and barely shrink; XML text shrinks some ten
// times; a deflate stream made to expand runs to a thousand times. Smaller entries are exempt: a
// tiny file of one repeated byte may shrink a hundredfold and costs nothing.
inline constexpr uint64_t kRatioCheckBytes = uint64_t{1} << 20;
inline constexpr uint64_t kMaxEntryRatio = 100;

// What the archives of one unpacking used so far: an archive and the archives nested in it share
// one set of limits through it, counted as they go, without walking what was unpacked before.
struct UnzipUsage {
    uint64_t entries = 0;
    uint64_t bytes = 0;
};

// Extracts regular files and folders only. A backslash in an entry name separates folders as '/'
// does. Every entry name is checked before anything is written: an empty, absolute or
// drive-prefixed name or a ".." component makes the whole call fail, as does an entry that cannot
// be written, one that holds more bytes than it declares, or one beyond the limits or the ratio
// above; a refusal for a limit names the entry and the limit in its text. Each file is written
// whole, but nothing is flushed to the disk: a caller that keeps what it unpacked flushes it
// (zth::sys::flushTree) before it publishes it.
ZipResult unzipFile(const std::string& archivePath, const std::string& target);
ZipResult unzipFile(const std::string& archivePath, const std::string& target, const UnzipLimits& limits);
// As above, adding the archive's entries and bytes to `usage`, which the limits bound together
// with what it held before.
ZipResult unzipFile(const std::string& archivePath, const std::string& target, const UnzipLimits& limits,
                    UnzipUsage& usage);
