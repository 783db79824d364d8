// File and folder dialogs with the current directory kept.
#include "editkit/pictures/fileDialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "ui/ninePatchCrunch.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"
#include "ui/messageBoxByKeys.h"

namespace {

// Keeps the current directory across a dialog, whatever the dialog does to it.
class CurrentDirectoryKept {
public:
    CurrentDirectoryKept() : _folder(zth::sys::currentDirectory()) {}
    ~CurrentDirectoryKept() {
        // An empty path names no folder to return to, so the directory then stays as the dialog
        // left it.
        if (!_folder.empty())
            zth::sys::setCurrentDirectory(_folder);
    }
    // A copy would set the directory once more at its own end, possibly after it had been changed
    // on purpose.
    CurrentDirectoryKept(const CurrentDirectoryKept&) = delete;
    CurrentDirectoryKept& operator=(const CurrentDirectoryKept&) = delete;

private:
    std::string _folder;
};

// Copies the path with its terminating zero when it fits the buffer.
bool copyPath(const std::wstring& path, wchar_t* destination, std::size_t capacity) {
    // The terminating zero needs a place of its own, hence >=: a capacity of 260 takes 259
    // characters at most. A refused path leaves the buffer untouched.
    if (destination == nullptr || path.empty() || path.size() >= capacity)
        return false;
    std::copy(path.begin(), path.end(), destination);
    destination[path.size()] = L'\0';
    return true;
}

std::vector<zth::win::FileFilter> filtersOf(const wchar_t* filter, std::size_t filterBytes) {
    if (filter == nullptr)
        return {};
    // filterBytes counts bytes and the view counts characters, hence the division: with a two-byte
    // wchar_t, 40 bytes are 20 characters. The explicit length also keeps zeros inside the filter
    // text from ending it early.
    return zth::win::FileFiltersFromText(
        std::wstring_view(filter, std::min(filterBytes / sizeof(wchar_t), kDialogPathCapacity)));
}

// The picture filters by kind; an unknown kind offers PNG pictures.
std::vector<zth::win::FileFilter> pictureFilters(int kind) {
    switch (kind) {
    case kPictureFilterJpg:
        return {{L"Picture Files(*.jpg)", L"*.jpg"}};
    case kPictureFilterPngJpg:
        return {{L"Picture Files(*.png)", L"*.png"}, {L"(*.jpg)", L"*.jpg"}};
    case kPictureFilterNinePatch:
        return {{L"Picture Files(*.9.png)", L"*.9.png"}};
    default:
        return {{L"Picture Files(*.png)", L"*.png"}};
    }
}

// Pictures of any type share a folder; other files one per type ("*.zth").
std::string purposeOf(const std::vector<zth::win::FileFilter>& filters) {
    const auto isPicturePattern = [](const std::wstring& pattern) {
        return pattern.ends_with(L".png") || pattern.ends_with(L".jpg") || pattern.ends_with(L".gif");
    };
    std::wstring patterns;
    // Starts false without filters, since no pattern then speaks for pictures; after that a single
    // other pattern in any filter is enough to clear it.
    bool pictures = !filters.empty();
    for (const zth::win::FileFilter& filter : filters) {
        patterns += filter.patterns + L';';
        const std::vector<std::wstring> pieces = SplitString(filter.patterns, L";");
        pictures = pictures && std::all_of(pieces.begin(), pieces.end(), isPicturePattern);
    }
    // "*.png;*.jpg" gives the shared picture purpose, while "*.zth" gives "*.zth;", with the
    // separator added above. The endings are compared by case, so "*.PNG" does not count as a
    // picture pattern.
    return pictures ? kPicturesPurpose : zth::sys::wideToUtf8(patterns);
}

std::optional<zth::win::OpenFileResult> showKeepingCurrentDirectory(const zth::win::OpenFileRequest& request) {
    // Must be a named object: a temporary would end with this line and restore the directory
    // before the dialog had even opened.
    const CurrentDirectoryKept kept;
    return zth::win::ShowOpenFileDialog(request);
}

}  // namespace

bool OpenFileDialog(wchar_t* destination, std::size_t capacity, const wchar_t* filter, std::size_t filterBytes) {
    zth::win::OpenFileRequest request;
    request.owner = g_mainWindowHandle;
    request.filters = filtersOf(filter, filterBytes);
    request.purpose = purposeOf(request.filters);
    const std::optional<zth::win::OpenFileResult> chosen = showKeepingCurrentDirectory(request);
    // The count is tested before front() is called, which needs at least one path. A path too long
    // for the buffer gives false just like a cancelled dialog.
    return chosen && chosen->names.size() == 1 && copyPath(chosen->paths().front(), destination, capacity);
}

bool BrowseFolderDialog(wchar_t* destination, zth::win::HWND owner) {
    zth::win::FolderRequest request;
    request.owner = owner;
    request.title = GetLanguageText(L"kDialog_Title_choose_folder");
    request.purpose = kOutputFolderPurpose;
    std::optional<std::wstring> chosen;
    {
        // The inner block restores the directory as soon as the dialog is done; the choice is
        // declared outside it to outlive the block.
        const CurrentDirectoryKept kept;
        chosen = zth::win::ShowFolderDialog(request);
    }
    return chosen && copyPath(*chosen, destination, kDialogPathCapacity);
}

bool OpenPictureFileDialog(wchar_t* destination, int kind, zth::win::HWND owner) {
    if (destination == nullptr)
        return false;
    // Emptied before the dialog opens, so that a cancelled or failed choice leaves an empty string
    // and not the text of an earlier one.
    destination[0] = L'\0';
    zth::win::OpenFileRequest request;
    request.owner = owner;
    request.filters = pictureFilters(kind);
    request.purpose = kPicturesPurpose;
    const std::optional<zth::win::OpenFileResult> chosen = showKeepingCurrentDirectory(request);
    if (!chosen || chosen->names.size() != 1)
        return false;
    const std::wstring path = chosen->paths().front();
    // Tested before the crunch, so a path that is too long is turned down without that work and
    // without a warning.
    if (path.size() >= kDialogPathCapacity)
        return false;
    std::wstring usable;
    if (!CrunchNinePatch(path, usable, true)) {
        // Without this the owner would get an empty choice and drop it without a word.
        WarnByKey(L"kWarn_ninepatch_crunch_fail");
        return false;
    }
    // The caller gets the path the crunch supplied, not the one chosen, so its length is checked
    // anew; an empty one is refused as well.
    return copyPath(usable, destination, kDialogPathCapacity);
}

bool OpenPictureFilesDialog(std::vector<std::wstring>& names, wchar_t* folder, const wchar_t* filter,
                            std::size_t filterBytes) {
    // Cleared first and filled last, so the list is empty after every return of false.
    names.clear();
    zth::win::OpenFileRequest request;
    request.owner = g_mainWindowHandle;
    request.filters = filtersOf(filter, filterBytes);
    request.multiSelect = true;
    request.purpose = kPicturesPurpose;
    const std::optional<zth::win::OpenFileResult> chosen = showKeepingCurrentDirectory(request);
    if (!chosen || chosen->names.empty())
        return false;
    std::wstring chosenFolder = chosen->folder;
    // Adds the slash only where it is missing: "/pics" and "/pics/" both end as "/pics/". An empty
    // folder stays empty, and copyPath then refuses it.
    if (!chosenFolder.empty() && chosenFolder.back() != L'/')
        chosenFolder += L'/';
    if (!copyPath(chosenFolder, folder, kDialogPathCapacity))
        return false;
    names = chosen->names;
    return true;
}
