// The common dialogs as calls with results: open file (one or several, with filters), save file
// (with the overwrite question), browse for a folder, a plain message box, and opening a file or a
// web address with the desktop's program. The colour dialog is in colorDialog.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/winTypes.h"

namespace zth::win {

// One entry of a dialog's type list: the caption shown ("png文件(*.png)") and its patterns,
// separated by ';' ("*.png;*.jpg").
struct FileFilter {
    std::wstring caption;
    std::wstring patterns;
    bool operator==(const FileFilter&) const = default;
};

// Reads a filter list written as caption, NUL, patterns, NUL, ... (the form callers keep in
// constants); `text` holds exactly the characters given, embedded NULs included. A caption
// without its patterns is left out.
std::vector<FileFilter> FileFiltersFromText(std::wstring_view text);

struct OpenFileRequest {
    HWND owner = nullptr;
    std::wstring title;
    std::vector<FileFilter> filters;
    // Where the dialog starts; empty for the folder chosen last for the purpose (StartFolder).
    std::wstring initialFolder;
    bool multiSelect = false;
    // What the files are for ("pictures", "packages"): dialogs of one purpose share their folder.
    std::string purpose;
};

// The chosen files: their folder (ending with '/') and their names, in the order chosen. The
// files exist: the dialog lets the user choose only existing files in existing folders.
struct OpenFileResult {
    std::wstring folder;
    std::vector<std::wstring> names;

    std::vector<std::wstring> paths() const;
    bool operator==(const OpenFileResult&) const = default;
};

struct SaveFileRequest {
    HWND owner = nullptr;
    std::wstring title;
    std::vector<FileFilter> filters;
    // Appended after a '.' when the chosen name has no extension ("png", "9.png"); empty for none.
    std::wstring defaultExtension;
    // As for OpenFileRequest.
    std::wstring initialFolder;
    std::wstring initialName;
    // Ask before an existing file is chosen; a "no" lets the user choose again.
    bool overwritePrompt = true;
    std::string purpose;
};

struct FolderRequest {
    HWND owner = nullptr;
    std::wstring title;
    // As for OpenFileRequest.
    std::string purpose;
    std::wstring initialFolder;
};

// Where a file or folder dialog without an initial folder starts: the folder last chosen for
// `purpose` in this run while it exists, else the user's home folder. Never a list of recent
// files, where a typed path leads nowhere and Open stays disabled.
std::wstring StartFolder(const std::string& purpose);

// Each dialog is modal to its owner: the owner is disabled while it is up, and no window of the
// program stays over it: shown topmost windows (a tooltip) are hidden and the pointer counts as
// gone from the program's windows (WM_MOUSELEAVE where asked for, no pending hover), so that no
// tooltip comes up over the dialog. None of them changes the current directory. Nothing
// (std::nullopt) means the user cancelled.
std::optional<OpenFileResult> ShowOpenFileDialog(const OpenFileRequest& request);
// The chosen path, with the default extension added where the name had none.
std::optional<std::wstring> ShowSaveFileDialog(const SaveFileRequest& request);
// The chosen folder, without a trailing '/'.
std::optional<std::wstring> ShowFolderDialog(const FolderRequest& request);

// A plain message box; MB_OK, MB_OKCANCEL or MB_YESNO with an optional icon flag. Returns the
// button (IDOK, IDCANCEL, IDYES, IDNO).
int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// What ShellExecuteW answers when it fails.
constexpr INT_PTR SE_ERR_FNF = 2;
constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;
constexpr INT_PTR SE_ERR_NOASSOC = 31;

// Opens a file or a web address with the desktop's program for it. Only the verb "open" (or none)
// without parameters is offered: the target is handed over as one argument, never through a
// shell. Returns a value above 32 on success, like the call it stands for; SE_ERR_FNF when the
// target is empty or a local path (anything without a scheme such as "https:") that names no file
// or folder; SE_ERR_NOASSOC when the desktop's opener (DesktopOpenCommand) cannot be started, as
// where it is not installed; SE_ERR_ACCESSDENIED for any other verb or for parameters.
INT_PTR ShellExecuteW(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                      const wchar_t* folder, int show);

// The argument vector that opens `target` with the desktop: xdg-open and the target, made to
// start with "./" when it would otherwise start with '-' and be read as an option.
std::vector<std::string> DesktopOpenCommand(std::wstring_view target);

}  // namespace zth::win
