// The GTK dialog that the window layer has up on the desktop (a message box, the file chooser).
#pragma once

#include <gtk/gtk.h>

namespace zth::win::test {

// The mapped GTK dialog on the screen; null when there is none.
GtkWidget* openGtkDialog();

}  // namespace zth::win::test
