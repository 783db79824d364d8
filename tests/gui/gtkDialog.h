// The GTK dialog that the window layer has up on the desktop (a message box, the file chooser).
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace zth::win::test {

// The mapped GTK dialog on the screen; null when there is none.
GtkWidget* openGtkDialog();

// Whether a tree view below `widget` (the chooser's file list, a completion's list of choices)
// has a model yet: before the chooser's folder has loaded there is nothing to choose or type in,
// and GTK says so with a critical.
bool fileListHasModel(GtkWidget* widget);

// The folder a chooser shows; empty when it shows none (the list of recent files).
std::string chooserFolder(GtkWidget* chooser);

// The text entry that has the focus in the open dialog (the chooser's location field after
// Ctrl+L); null when there is none.
GtkEntry* focusedEntry();

// Whether an entry's completion shows its list of choices (a popup window with a tree view).
bool completionListShown();

}  // namespace zth::win::test
