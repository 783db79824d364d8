// The .zth package of a theme: export through the work folder, import beside the theme folder,
// removal of a theme with its side files, and the theme list's queries.
#include <errno.h>
#include <sys/stat.h>

#include <time.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "model/utils/archiveCapture.h"
#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "model/utils/resultCodes.h"
#include "model/theme/themeNode.h"
#include "model/theme/themePackage.h"
#include "model/theme/themeResource.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/zassert.h"

namespace {

// Module folders that the package holds as plain folders; every other one becomes a nested archive.
constexpr const char* kPlainModuleFolders[] = {"unlock/", "wallpaper/", "preview/"};

// The side files of a theme in config/, each after the theme name and '_'.
constexpr const char* kSideFiles[] = {"config.txt", "wallpaper.jpg", "unlock.jpg"};

// The dynamic-icon keys of the side file, each "true" when the theme holds its folder.
constexpr const char* kDynamicIconPackages[] = {"com.android.calendar", "com.android.deskclock",
                                                "com.quelta.android.nimbocast"};

// The folders an import works in beside the theme folders: the package is unpacked into
// ".import-[n]", and an old theme of the same name waits in ".replaced-[name]-[n]" until the new
// one stands. A kill can leave either behind.
constexpr std::string_view kImportPrefix = ".import-";
constexpr std::string_view kReplacedPrefix = ".replaced-";

// The libzip version in use writes an archive to "[archive].XXXXXX" and renames it when done.
constexpr std::string_view kArchiveExtensions[] = {".zip.", ".zth."};
constexpr size_t kArchiveTempSuffix = 6;

timespec now() {
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time;
}

// Taken while the program starts. What a folder of the program's own holds from before then is
// left from an earlier run; what is newer may be the work of another running instance.
const timespec kProgramStart = now();

bool isFromEarlierRun(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return st.st_mtim.tv_sec < kProgramStart.tv_sec ||
           (st.st_mtim.tv_sec == kProgramStart.tv_sec && st.st_mtim.tv_nsec < kProgramStart.tv_nsec);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The name ends with the random part libzip adds to an archive's name while it writes it.
bool hasArchiveTempSuffix(std::string_view name) {
    if (name.size() <= kArchiveTempSuffix)
        return false;
    const std::string_view suffix = name.substr(name.size() - kArchiveTempSuffix);
    return std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A temporary of an archive that libzip was writing.
bool isArchiveTemporaryName(std::string_view name) {
    if (!hasArchiveTempSuffix(name))
        return false;
    const std::string_view stem = name.substr(0, name.size() - kArchiveTempSuffix);
    return std::any_of(std::begin(kArchiveExtensions), std::end(kArchiveExtensions), [&](std::string_view extension) {
        return stem.size() > extension.size() && stem.substr(stem.size() - extension.size()) == extension;
    });
}

// Removes, in the folder and all its sub-folders, the temporaries of file writes that an earlier
// run left, and those of archives too where `archives` is set (only the export's work folders
// hold archives being written; elsewhere a name of that form may be a file of the theme).
void removeStaleTemporaries(const std::string& folder, bool archives) {
    for (const std::string& sub : listFolders(folder))
        removeStaleTemporaries(folder + sub + "/", archives);
    for (const std::string& file : listFiles(folder)) {
        const bool temporary = zth::sys::isTemporaryName(file) || (archives && isArchiveTemporaryName(file));
        if (temporary && isFromEarlierRun(folder + file))
            removeFile(folder + file);
    }
}

// Removes what an earlier run, ended while it wrote this very package, left beside it: the files
// "[package name]." and libzip's six letters or digits, and nothing else of the folder.
void removePackageTemporaries(const std::string& packagePath) {
    const size_t slash = packagePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : packagePath.substr(0, slash + 1);
    const std::string stem = packagePath.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    for (const std::string& file : listFiles(folder)) {
        if (file.size() == stem.size() + kArchiveTempSuffix && startsWith(file, stem) && hasArchiveTempSuffix(file) &&
            isFromEarlierRun(folder + file))
            removeFile(folder + file);
    }
}

// Why refusedFileErrors named a file, for the export's failure message.
const char* refusalText(int32_t code) {
    switch (code) {
    case kResultLinkInTheme:
        return "a symbolic link";
    case kResultXmlMalformed:
        return "not well-formed XML";
    case kResultXmlTooDeep:
        return "nested deeper than the 100 levels an XML file may have";
    case kResultXmlTooLarge:
        return "larger than the 16 MiB an XML file may have";
    default:
        return "cannot be read";
    }
}

// The theme name in ".replaced-[name]-[n]"; empty when the folder name is not of that form.
std::string replacedThemeName(const std::string& folderName) {
    if (!startsWith(folderName, kReplacedPrefix))
        return {};
    const size_t dash = folderName.rfind('-');
    if (dash <= kReplacedPrefix.size())
        return {};
    const std::string name = folderName.substr(kReplacedPrefix.size(), dash - kReplacedPrefix.size());
    return ThemeResource::isValidThemeName(name) ? name : std::string();
}

// A new, empty folder in `parent` (which ends with '/'), named from `prefix` and a random number,
// with the permissions of any folder the program makes; its path without a trailing '/', or empty
// when none can be made.
std::string makeTempFolder(const std::string& parent, const std::string& prefix) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string path = parent + prefix + std::to_string(random());
        if (::mkdir(path.c_str(), 0777) == 0)
            return path;
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool removeIfPresent(const std::string& path) { return removeFile(path) || errno == ENOENT; }

// Puts the unpacked folder (flushed to the disk) in place of `target` (no trailing '/'). An old
// folder there is moved aside first and only removed once the new one stands, so a failure leaves
// the old theme whole; the new name is flushed before the old theme goes. A folder whose flush
// fails does not undo the swap: the new theme stands whole, and a kill leaves it so.
bool replaceFolder(const std::string& unpacked, const std::string& target, const std::string& parent,
                   const std::string& themeName) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT || std::rename(unpacked.c_str(), target.c_str()) != 0)
            return false;
        zth::sys::flushFolder(parent);
        return true;
    }
    // rename() replaces an empty folder, so the old theme can take the place of a fresh one. The
    // name keeps the theme's, so that the old theme can be put back after a kill.
    const std::string old = makeTempFolder(parent, std::string(kReplacedPrefix) + themeName + "-");
    if (old.empty())
        return false;
    if (std::rename(target.c_str(), old.c_str()) != 0) {
        removeDir(old + "/");
        return false;
    }
    if (std::rename(unpacked.c_str(), target.c_str()) != 0) {
        std::rename(old.c_str(), target.c_str());
        return false;
    }
    zth::sys::flushFolder(parent);
    // The new theme stands; an old copy that cannot be removed costs disk space, not the import.
    removeDir(old + "/");
    return true;
}

}  // namespace

ZipResult ThemeResource::exportPackage(const std::string& packagePath, const StopCheck& stop) {
    const auto stopped = [&] { return stop && stop(); };
    if (packagePath.empty())
        return {ZipResultCode::kBadPath};
    if (!resTree)
        return {ZipResultCode::kNoTheme};
    const std::string work = themeFolderPath(_name, true);
    if (work.empty())
        return {ZipResultCode::kBadPath};
    const std::vector<std::string> refused = refusedFileErrors();
    if (!refused.empty()) {
        ZipResult result{ZipResultCode::kThemeFileRefused};
        for (const std::string& error : refused) {
            const size_t slash = error.rfind('/');
            result.detail += (result.detail.empty() ? "" : "; ") + error.substr(0, slash) + ": " +
                             refusalText(std::atoi(error.c_str() + slash + 1));
        }
        return result;
    }
    if (!isWritableFolder(resTree->path()))
        return {ZipResultCode::kWriteFile, 0, EACCES, "the theme folder " + resTree->path() + " cannot be written"};
    removePackageTemporaries(packagePath);
    if (stopped())
        return {ZipResultCode::kCancelled};
    errno = 0;
    if (!removeDir(work))
        return {ZipResultCode::kWriteFile, 0, errno};
    // The work folder only serves this export: it goes whatever the outcome, so that no copy of
    // the theme stays behind in the program folder.
    struct WorkFolderRemoval {
        const std::string& folder;
        ~WorkFolderRemoval() { removeDir(folder); }
    } const removal{work};
    // The module folders that become archives are packed straight from what their nodes write,
    // held in memory: written to the disk and deleted once packed, they made the export wait for
    // disks that discard the blocks a deletion frees.
    std::vector<std::string> plainNames;
    for (const std::string_view plain : kPlainModuleFolders)
        plainNames.emplace_back(plain.substr(0, plain.size() - 1));
    const ArchiveCapture captured(work, plainNames);
    {
        // The work folder is rebuilt from nothing by every export and read only by this one: a
        // crash leaves at worst a half-made work folder and no package. Flushing each colour file
        // on its own cost more than the rest of the export.
        const zth::sys::ScratchWrites scratch;
        errno = 0;
        if (!saveTo(work, stop)) {
            const int error = errno;
            return stopped() ? ZipResult{ZipResultCode::kCancelled} : saveFailure(error);
        }
    }
    // Only the plain module folders are on the disk; another one was written past the capture,
    // where its archive goes.
    std::vector<std::string> strays = listFolders(work);
    for (const char* plain : kPlainModuleFolders)
        eraseFolderName(strays, plain);
    if (!ZASSERT(strays.empty()))
        return {ZipResultCode::kWriteFile};
    std::vector<std::string> modules;
    for (const auto& [module, folder] : captured.folders()) {
        const std::string archive = work + module;
        const ZipResult packed = zipCapturedFolder(folder, archive + ".zip", stop);
        if (!packed)
            return packed;
        errno = 0;
        if (std::rename((archive + ".zip").c_str(), archive.c_str()) != 0)
            return {ZipResultCode::kWriteFile, 0, errno};
        modules.push_back(module);
    }
    // The module archives are compressed already: the package stores them as they are.
    return zipFolder(work, packagePath, modules, stop);
}

ZipResult ThemeResource::saveFailure(int error) {
    // A node refuses to write what the check refuses (a missing picture, a picture path out of the
    // theme, a layout too large to read back): the check's items name why, where errno would
    // name whatever system call failed last, often one that failed as expected.
    std::vector<std::string> errors;
    if (checkTheme(errors))
        return {ZipResultCode::kWriteFile, 0, error};
    ZipResult result{ZipResultCode::kThemeCheckFailed};
    for (const std::string& item : errors)
        result.detail += (result.detail.empty() ? "" : "; ") + item;
    result.checkErrors = std::move(errors);
    return result;
}

bool ThemeResource::saveTo(const std::string& folder, const StopCheck& stop) {
    if (folder.empty() || !resTree || resTree->path().empty())
        return false;
    const std::string ownFolder = resTree->path();
    resTree->setPath(folder);
    const std::unordered_set<const ResNode*> optional = optionalCheckNodes();
    bool saved = true;
    for (ResNode* node : resTree->collectAllExcept(checkExclusions())) {
        if (optional.count(node) != 0 && node->value().empty())
            continue;
        if ((stop && stop()) || !node->save(false)) {
            saved = false;
            break;
        }
    }
    resTree->setPath(ownFolder);
    return saved;
}

void ThemeResource::eraseFolderName(std::vector<std::string>& folderNames, const std::string& dirPath) {
    if (!ZASSERT(!dirPath.empty() && dirPath.back() == '/'))
        return;
    const auto found = std::find(folderNames.begin(), folderNames.end(), dirPath.substr(0, dirPath.size() - 1));
    if (found != folderNames.end())
        folderNames.erase(found);
}

ZipResult ThemeResource::importPackage(const std::string& packagePath, std::string& themeName,
                                       const std::string& baseDir) {
    std::string package = packagePath;
    std::replace(package.begin(), package.end(), '\\', '/');
    themeName = fileStemOf(package);
    errno = 0;
    // The name becomes a folder under res/; ".." or a name with a separator would reach outside it.
    if (package.empty() || !fileExists(package) || !isValidThemeName(themeName))
        return {ZipResultCode::kBadPath, 0, errno};
    const std::string themes = orCurrentDir(baseDir) + "res/";
    if (!makeDirs(themes))
        return {ZipResultCode::kWriteFile, 0, errno};
    resolveImportLeftovers(baseDir);
    const std::string unpacked = makeTempFolder(themes, std::string(kImportPrefix));
    if (unpacked.empty())
        return {ZipResultCode::kWriteFile, 0, errno};
    const std::string target = themes + themeName;
    ZipResult result = unpackPackage(package, unpacked + "/", kUnzipLimits);
    errno = 0;
    if (result && !replaceFolder(unpacked, target, themes, themeName))
        result = {ZipResultCode::kWriteFile, 0, errno};
    if (!result) {
        removeDir(unpacked + "/");
        return result;
    }
    StringMap sideFile;
    for (const char* app : kDynamicIconPackages)
        sideFile[app] = pathExists(target + "/icons/dynamic_icons/" + app) ? "true" : "false";
    // The theme stands without it: its switches then follow the dynamic-icon folders.
    writeKeyValueFile(sideFile, orCurrentDir(baseDir) + "config/" + themeName + "_config.txt");
    return {};
}

void ThemeResource::resolveImportLeftovers(const std::string& baseDir) {
    const std::string themes = orCurrentDir(baseDir) + "res/";
    for (const std::string& folder : listFolders(themes)) {
        const std::string path = themes + folder;
        const bool leftover = startsWith(folder, kImportPrefix) || startsWith(folder, kReplacedPrefix);
        if (!leftover || !isFromEarlierRun(path))
            continue;
        // An old theme moved aside whose replacement never arrived goes back in its place.
        const std::string theme = replacedThemeName(folder);
        struct stat st {};
        if (!theme.empty() && ::lstat((themes + theme).c_str(), &st) != 0 && errno == ENOENT &&
            std::rename(path.c_str(), (themes + theme).c_str()) == 0)
            continue;
        removeDir(path + "/");
    }
}

void ThemeResource::cleanUpLeftovers(const std::string& baseDir) {
    resolveImportLeftovers(baseDir);
    const std::string base = orCurrentDir(baseDir);
    removeStaleTemporaries(base + "res/", false);
    removeStaleTemporaries(base + "config/", false);
    removeStaleTemporaries(base + "tmp/", true);
}

bool ThemeResource::deleteTheme(const std::string& name, const std::string& baseDir) {
    if (name.empty())
        return true;
    if (!isValidThemeName(name))
        return false;
    const std::string base = orCurrentDir(baseDir);
    const std::string folder = base + "res/" + name + "/";
    bool removed = !pathExists(folder) || removeDir(folder);
    // Only this theme's own side files: those of a theme named name + "_" + something stay.
    for (const char* sideFile : kSideFiles)
        removed = removeIfPresent(base + "config/" + name + "_" + sideFile) && removed;
    return removed;
}

int64_t ThemeResource::lastModifiedTime(const std::string& name, const std::string& baseDir) {
    if (!isValidThemeName(name))
        return 0;
    return latestWriteTime(orCurrentDir(baseDir) + "res/" + name + "/");
}

std::vector<std::string> ThemeResource::listPreviewPictures(const std::string& name, const std::string& baseDir) {
    std::vector<std::string> pictures;
    if (!isValidThemeName(name))
        return pictures;
    const std::string folder = orCurrentDir(baseDir) + "res/" + name + "/preview/";
    for (const std::string& file : listFiles(folder)) {
        if (file.find(".jpg") != std::string::npos && !zth::sys::isTemporaryName(file))
            pictures.push_back(folder + file);
    }
    return pictures;
}
