// Finding the GTK dialog that is up.
#include "tests/gui/gtkDialog.h"

namespace zth::win::test {

GtkWidget* openGtkDialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* item = windows; item != nullptr; item = item->next)
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    g_list_free(windows);
    return found;
}

}  // namespace zth::win::test
