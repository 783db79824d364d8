// File and folder dialogs with the current directory kept.
#include "editkit/fileDialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/programFolder.h"
#include "platform/win/dialogs.h"
#include "ui/shellState.h"

namespace {

// Keeps the current directory across a dialog, whatever the dialog does to it.
class CurrentDirectoryKept {
public:
    CurrentDirectoryKept() : _folder(zth::sys::currentDirectory()) {}
    ~CurrentDirectoryKept() {
        // An empty path means no directory was read at the start, so there is none to go back to.
        if (!_folder.empty())
            zth::sys::setCurrentDirectory(_folder);
    }
    // A copy would set the directory back a second time, at the end of its own life.
    CurrentDirectoryKept(const CurrentDirectoryKept&) = delete;
    CurrentDirectoryKept& operator=(const CurrentDirectoryKept&) = delete;

private:
    std::string _folder;
};

// Copies the path with its terminating zero when it fits the buffer.
bool copyPath(const std::wstring& path, wchar_t* destination, std::size_t capacity) {
    // The zero needs a place of its own: with a capacity of 260, a path of 259 characters fits and
    // one of 260 is refused whole, not cut.
    if (destination == nullptr || path.empty() || path.size() >= capacity)
        return false;
    std::copy(path.begin(), path.end(), destination);
    destination[path.size()] = L'\0';
    return true;
}

}  // namespace

bool OpenFileDialog(wchar_t* destination, std::size_t capacity, const wchar_t* filter, std::size_t filterBytes) {
    zth::win::OpenFileRequest request;
    request.owner = g_mainWindowHandle;
    // The length is passed explicitly because the filter has zeros inside, at which a search for
    // its end would stop. Bytes become characters first: with a 4-byte wchar_t, 80 bytes are 20
    // characters.
    if (filter != nullptr)
        request.filters = zth::win::FileFiltersFromText(
            std::wstring_view(filter, std::min(filterBytes / sizeof(wchar_t), kDialogPathCapacity)));
    std::optional<zth::win::OpenFileResult> chosen;
    {
        // The inner block ends the guard's life right after the dialog, so the directory is back
        // before the result is used.
        const CurrentDirectoryKept kept;
        chosen = zth::win::ShowOpenFileDialog(request);
    }
    // The count is tested before front() is called, so an empty result is never read.
    return chosen && chosen->names.size() == 1 && copyPath(chosen->paths().front(), destination, capacity);
}

bool BrowseFolderDialog(wchar_t* destination, zth::win::HWND owner) {
    zth::win::FolderRequest request;
    request.owner = owner;
    request.title = L"选择一个文件夹";
    std::optional<std::wstring> chosen;
    {
        const CurrentDirectoryKept kept;
        chosen = zth::win::ShowFolderDialog(request);
    }
    return chosen && copyPath(*chosen, destination, kDialogPathCapacity);
}
