// The GTK dialog that the window layer has up on the desktop (a message box, the file chooser).
#pragma once

#include <gtk/gtk.h>

namespace zth::win::test {

// The mapped GTK dialog on the screen; null when there is none.
GtkWidget* openGtkDialog();

// Whether a tree view below `widget` (the chooser's file list) has a model yet: before the folder
// has loaded there is nothing to choose or type in, and GTK says so with a critical.
bool fileListHasModel(GtkWidget* widget);

}  // namespace zth::win::test
