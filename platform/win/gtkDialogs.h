// The common dialogs on GTK: the desktop's file chooser (open one or several files with type
// filters, save, choose a folder), the overwrite question, plain message boxes, and opening a
// file or link with the desktop's program. Each dialog runs modally over its owner's GtkWindow;
// the window layer's queue keeps running meanwhile (the backend's queue source).
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/dialogs.h"

namespace zth::win {

// A file pattern that matches without regard to case, as type filters do on the desktop the
// program was made for: "*.png" becomes "*.[pP][nN][gG]".
std::string CaseInsensitivePattern(std::string_view pattern);

// The open dialog's answer from the chosen paths, in order: their folder (ending with '/') and
// names. Paths that are not existing regular files and files outside the first file's folder
// (a chooser's list of recent files may mix folders) are left out; nothing when none is left.
std::optional<OpenFileResult> OpenResultFromPaths(const std::vector<std::string>& paths);

// The button a message box of `type` returns for a GTK response. Closing the box without a
// button counts as its cancel choice: IDOK for a box with only OK, IDCANCEL with OK and Cancel,
// IDNO with Yes and No.
int MessageBoxResult(UINT type, int response);

// Where a dialog that wants `wanted` goes: no bigger than the work area, centred over its owner's
// rectangle (the work area's middle without one), then pushed inside the work area.
RECT FitDialogToWorkArea(SIZE wanted, const std::optional<RECT>& owner, const RECT& work);

std::optional<OpenFileResult> GtkOpenFileDialog(const OpenFileRequest& request, GtkWindow* owner);
std::optional<std::wstring> GtkSaveFileDialog(const SaveFileRequest& request, GtkWindow* owner);
bool GtkConfirmOverwrite(GtkWindow* owner, const std::wstring& path);
std::optional<std::wstring> GtkFolderDialog(const FolderRequest& request, GtkWindow* owner);
int GtkMessageBox(GtkWindow* owner, const std::wstring& text, const std::wstring& caption, UINT type);

// Starts the desktop's opener for `target` as a process of its own that outlives the program,
// from an argument vector (DesktopOpenCommand), never through a shell. False when it could not
// be started.
bool GtkShellOpen(const std::wstring& target);

}  // namespace zth::win
