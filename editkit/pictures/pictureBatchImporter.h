// The judge of a batch of picture files that a designer drops or chooses to replace theme pictures
// at once: each file is compared with the theme picture it is meant to replace (its target: name,
// current size and limits) and the outcome is written into the target's record as a result code.
// The importer never writes the theme; its callers store the accepted files and report the rest.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Result codes of a target or a judged file.
inline constexpr int32_t kImportAccepted = 0;
inline constexpr int32_t kImportEmptyBatch = 1;
// An empty path, a path that cannot be canonicalised, a file that cannot be opened, or a picture
// that cannot be measured or is not whole (image data cut short or corrupt).
inline constexpr int32_t kImportUnreadable = 2;
// 1024 KB or more; in importSizedFiles, the caller's limit or more.
inline constexpr int32_t kImportTooLarge = 3;
// The file's own name differs from the target's in letter case; in importSizedFiles, the ending is not "jpg".
inline constexpr int32_t kImportWrongName = 4;
inline constexpr int32_t kImportWrongSize = 5;
// The file's size in KB reaches the target's limitKB.
inline constexpr int32_t kImportOverTargetLimit = 6;
inline constexpr int32_t kImportDoubleByteName = 7;
inline constexpr int32_t kImportUntouched = 8;
// Accepted, but storing it into the theme failed (set by the caller that stores).
inline constexpr int32_t kImportStoreFailed = 9;
// Accepted, but the target may be replaced only in a big theme and the open theme is small.
inline constexpr int32_t kImportBigThemeOnly = 10;

// Size rules of a target: the judged picture's width and height against the target's.
inline constexpr int32_t kSizeRuleNone = 0;
inline constexpr int32_t kSizeRuleNotLarger = 3;
inline constexpr int32_t kSizeRuleSmaller = 6;
// Exactly the target's size; in icon mode a 256 x 256 target takes any size.
inline constexpr int32_t kSizeRuleExact = 9;

// One target, or the record of one judged file.
struct PictureImportInfo {
    int32_t width = 0;
    int32_t height = 0;
    // The caller's own value; the importer neither reads nor changes it.
    int32_t tag = -1;
    // Whole KB, rounded down.
    int32_t sizeKB = 0;
    // The file that was judged for this record.
    std::wstring path;
    int32_t limitKB = 1024;
    // The target's display name, for error lists.
    std::wstring name;
    bool bigThemeOnly = false;
    int32_t sizeRule = kSizeRuleNone;
    int32_t code = kImportUntouched;
    // The language key of why the file was refused where its code does not tell it alone: for
    // kImportUnreadable, what the file holds in place of a whole picture (see
    // PictureContentRefusalKey); empty otherwise.
    std::wstring cause;
};

// Records by theme picture file name (or, from importSizedFiles, by file path).
using PictureImportMap = std::map<std::wstring, PictureImportInfo>;

// The picture targets of the simple pages between batches, by theme picture file name; during a
// batch it holds that batch's results.
extern PictureImportMap g_batchResults;

class PictureBatchImporter {
public:
    PictureBatchImporter() = default;

    // Judges the files against the targets keyed by lower-case file name: a file whose lower-case
    // name is a key judges that target (a later file of the same name judges it again), any other
    // file is added to the unmatched files. Without targets the first ten files are judged by
    // their picture check alone, under their file names. Without files the result is one record
    // under the empty name with kImportEmptyBatch.
    PictureImportMap importFiles(PictureImportMap targets, std::vector<std::wstring> files);
    // Judges every file against one required size (kImportWrongSize), a "jpg" ending
    // (kImportWrongName) and a limit in KB (kImportTooLarge), in this order, under its path. Only
    // the files whose headers give the size are read whole (a damaged one has the wrong size), on
    // a few threads side by side.
    PictureImportMap importSizedFiles(int32_t width, int32_t height, int32_t maxKB, const std::vector<std::wstring>& files);

    // The counts of the last import: total, accepted, failed, name problems, size-rule problems,
    // too large, other. Files the import did not judge count as failed and other.
    std::vector<int32_t> summary() const { return _counts; }
    // The files that matched no target, over every import of this importer.
    std::vector<std::wstring> unmatchedFiles() const { return _unmatched; }
    // The icon pages judge with icon mode on (see kSizeRuleExact).
    void setIconMode(bool on) { _iconMode = on; }

    // The file name of a path: the last piece between '/' separators, or between '\' separators
    // when the path holds no '/'; empty when there is none.
    static std::wstring pathFileName(const std::wstring& path);

private:
    // How the last import keyed the files, so that the summary finds each file's record.
    enum class FileKey { Name, LowerName, Path };

    // How far a picture check reads: its header for the measures, or its image data too, which
    // must then be whole.
    enum class PictureRead { Header, Whole };

    // The picture check of one file: kImportAccepted with its measures, or why it cannot be taken.
    PictureImportInfo checkPicture(const std::wstring& path, PictureRead read) const;
    // 0 with the measures, 1 unreadable, 2 too large, 3 a double-byte file name (the file unopened).
    static int CheckPictureFile(const std::wstring& path, PictureRead read, int32_t& width, int32_t& height,
                                int32_t& sizeKB);
    void importOne(const std::wstring& key, PictureImportInfo& target, const std::wstring& file) const;
    // The code of the target's size rule for the file's measures (target's measures not yet copied).
    int32_t checkKindSize(const PictureImportInfo& file, const PictureImportInfo& target) const;
    static int32_t checkNotLarger(const PictureImportInfo& file, const PictureImportInfo& target);
    static int32_t checkSmaller(const PictureImportInfo& file, const PictureImportInfo& target);
    int32_t checkExactSize(const PictureImportInfo& file, const PictureImportInfo& target) const;
    static void copyMeasures(PictureImportInfo& target, const PictureImportInfo& file);
    static std::wstring keyOf(const std::wstring& file, FileKey form);
    void summarize(const PictureImportMap& results, FileKey form);

    std::vector<std::wstring> _files;
    std::vector<std::wstring> _unmatched;
    std::vector<int32_t> _counts;
    bool _iconMode = false;
};
