// The common dialogs: the layer's rules around what the backend asks the user.
#include "platform/win/dialogs.h"

#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "platform/sys/utf.h"
#include "platform/sys/zassert.h"
#include "platform/win/backend.h"
#include "platform/win/focusCapture.h"
#include "platform/win/input.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// A target that starts with a scheme ("https:", "mailto:") is an address for the desktop; any
// other target is a path, relative ones from the current directory.
bool isLocalPath(std::wstring_view target) {
    const std::size_t colon = target.find(L':');
    if (colon == std::wstring_view::npos || colon < 2 || !std::iswalpha(target[0]))
        return true;
    for (std::size_t i = 1; i < colon; ++i) {
        const wchar_t ch = target[i];
        if (!std::iswalnum(ch) && ch != L'+' && ch != L'-' && ch != L'.')
            return true;
    }
    return false;
}

bool isFolder(const std::wstring& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(std::filesystem::path(sys::wideToUtf8(path)), ec);
}

// The folder each purpose chose last in this run.
std::map<std::string, std::wstring>& chosenFolders() {
    static std::map<std::string, std::wstring> folders;
    return folders;
}

void rememberFolder(const std::string& purpose, const std::wstring& folder) {
    if (!folder.empty())
        chosenFolders()[purpose] = folder;
}

std::wstring folderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring startIn(const std::wstring& initialFolder, const std::string& purpose) {
    return initialFolder.empty() ? StartFolder(purpose) : initialFolder;
}

// Nothing of the program stays over a dialog that comes up: a tooltip shown over the owner would
// lie over the desktop's chooser. The pointer is over the dialog from now on, as the desktop does
// not say while the dialog holds the input: a hover that came due meanwhile would show a tooltip.
void clearTheWay() {
    DeliverMouseLeave();
    const std::vector<HWND> order = detail::state().topLevelOrder;
    for (const HWND hwnd : order)
        if (IsWindow(hwnd) && IsWindowVisible(hwnd) && (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
            ShowWindow(hwnd, SW_HIDE);
}

// The shown windows that take no input and follow an owner below it (the dialogs' shadows). A
// desktop that draws the windows it does not manage above those it does (mutter) would draw them
// over the desktop's dialog, so they step aside while it is up and come back with it.
std::vector<HWND> hideCompanions() {
    constexpr DWORD kClickThrough = WS_EX_LAYERED | WS_EX_TRANSPARENT;
    std::vector<HWND> hidden;
    const std::vector<HWND> order = detail::state().topLevelOrder;
    for (const HWND hwnd : order) {
        if (!IsWindow(hwnd) || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER) == nullptr)
            continue;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
        if ((style & kClickThrough) == kClickThrough && (style & WS_EX_TOPMOST) == 0) {
            ShowWindow(hwnd, SW_HIDE);
            hidden.push_back(hwnd);
        }
    }
    return hidden;
}

// Those of `hidden` whose owner is still shown come back, without taking the activation.
void showCompanions(const std::vector<HWND>& hidden) {
    for (const HWND hwnd : hidden)
        if (IsWindow(hwnd) && IsWindowVisible(GetWindow(hwnd, GW_OWNER)))
            ShowWindow(hwnd, SW_SHOWNA);
}

// Keeps the owner disabled while the dialog is up, as a modal dialog does.
template <class Result>
Result modalTo(HWND owner, const std::function<Result()>& show) {
    clearTheWay();
    const std::vector<HWND> companions = hideCompanions();
    const bool disable = IsWindow(owner) && IsWindowEnabled(owner);
    if (disable)
        EnableWindow(owner, false);
    Result result = show();
    if (disable && IsWindow(owner))
        EnableWindow(owner, true);
    showCompanions(companions);
    return result;
}

bool pathExists(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(sys::wideToUtf8(path)), ec);
}

std::wstring withDefaultExtension(const std::wstring& path, std::wstring extension) {
    while (!extension.empty() && extension.front() == L'.')
        extension.erase(extension.begin());
    const std::size_t slash = path.find_last_of(L'/');
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (extension.empty() || name.empty() || name.find(L'.') != std::wstring::npos)
        return path;
    return path + L"." + extension;
}

bool sameNoCase(const wchar_t* text, std::wstring_view expected) {
    std::wstring_view given(text);
    return given.size() == expected.size() &&
           std::equal(given.begin(), given.end(), expected.begin(), [](wchar_t a, wchar_t b) {
               return std::towlower(static_cast<wint_t>(a)) == std::towlower(static_cast<wint_t>(b));
           });
}

}  // namespace

std::wstring StartFolder(const std::string& purpose) {
    const auto chosen = chosenFolders().find(purpose);
    if (chosen != chosenFolders().end() && isFolder(chosen->second))
        return chosen->second;
    const char* home = std::getenv("HOME");
    const std::wstring homeFolder = home != nullptr && home[0] == '/' ? sys::utf8ToWide(home) : std::wstring();
    return isFolder(homeFolder) ? homeFolder : L"/";
}

std::vector<FileFilter> FileFiltersFromText(std::wstring_view text) {
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(L'\0', start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < pieces.size() && !pieces[i].empty(); i += 2)
        if (!pieces[i + 1].empty())
            filters.push_back({pieces[i], pieces[i + 1]});
    return filters;
}

std::vector<std::wstring> OpenFileResult::paths() const {
    std::vector<std::wstring> result;
    for (const std::wstring& name : names)
        result.push_back(folder + name);
    return result;
}

std::optional<OpenFileResult> ShowOpenFileDialog(const OpenFileRequest& request) {
    if (!ZASSERT(detail::onUiThread()))
        return std::nullopt;
    OpenFileRequest shown = request;
    shown.initialFolder = startIn(request.initialFolder, request.purpose);
    return modalTo<std::optional<OpenFileResult>>(request.owner, [&] {
        std::optional<OpenFileResult> result = detail::backend().openFileDialog(shown);
        if (result && (result->names.empty() || (!request.multiSelect && result->names.size() > 1)))
            return std::optional<OpenFileResult>();
        if (result)
            rememberFolder(request.purpose, result->folder);
        return result;
    });
}

std::optional<std::wstring> ShowSaveFileDialog(const SaveFileRequest& request) {
    if (!ZASSERT(detail::onUiThread()))
        return std::nullopt;
    SaveFileRequest shown = request;
    shown.initialFolder = startIn(request.initialFolder, request.purpose);
    return modalTo<std::optional<std::wstring>>(request.owner, [&]() -> std::optional<std::wstring> {
        for (;;) {
            const std::optional<std::wstring> chosen = detail::backend().saveFileDialog(shown);
            if (!chosen || chosen->empty())
                return std::nullopt;
            const std::wstring path = withDefaultExtension(*chosen, request.defaultExtension);
            if (!request.overwritePrompt || !pathExists(path) ||
                detail::backend().confirmOverwrite(request.owner, path)) {
                rememberFolder(request.purpose, folderOf(path));
                return path;
            }
        }
    });
}

std::optional<std::wstring> ShowFolderDialog(const FolderRequest& request) {
    if (!ZASSERT(detail::onUiThread()))
        return std::nullopt;
    FolderRequest shown = request;
    shown.initialFolder = startIn(request.initialFolder, request.purpose);
    return modalTo<std::optional<std::wstring>>(request.owner, [&]() -> std::optional<std::wstring> {
        std::optional<std::wstring> folder = detail::backend().folderDialog(shown);
        if (!folder || folder->empty())
            return std::nullopt;
        while (folder->size() > 1 && folder->back() == L'/')
            folder->pop_back();
        rememberFolder(request.purpose, *folder);
        return folder;
    });
}

int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    if (!ZASSERT(detail::onUiThread()))
        return 0;
    return modalTo<int>(owner, [&] {
        return detail::backend().messageBox(owner, text ? text : L"", caption ? caption : L"", type);
    });
}

INT_PTR ShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                      const wchar_t*, int) {
    constexpr INT_PTR kDone = 42;
    if (!ZASSERT(detail::onUiThread()))
        return SE_ERR_ACCESSDENIED;
    if ((verb != nullptr && !sameNoCase(verb, L"open")) || (parameters != nullptr && parameters[0] != L'\0'))
        return SE_ERR_ACCESSDENIED;
    if (file == nullptr || file[0] == L'\0')
        return SE_ERR_FNF;
    std::error_code ec;
    if (isLocalPath(file) && !std::filesystem::exists(sys::wideToUtf8(file), ec))
        return SE_ERR_FNF;
    return detail::backend().shellOpen(owner, file) ? kDone : SE_ERR_NOASSOC;
}

std::vector<std::string> DesktopOpenCommand(std::wstring_view target) {
    std::string argument = sys::wideToUtf8(target);
    if (!argument.empty() && argument.front() == '-')
        argument = "./" + argument;
    return {"xdg-open", argument};
}

}  // namespace zth::win
