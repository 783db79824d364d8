// Finding the GTK dialog that is up, and whether a chooser has read its folder.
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

bool fileListHasModel(GtkWidget* widget) {
    if (GTK_IS_TREE_VIEW(widget))
        return gtk_tree_view_get_model(GTK_TREE_VIEW(widget)) != nullptr;
    if (!GTK_IS_CONTAINER(widget))
        return false;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    bool found = false;
    for (GList* child = children; child != nullptr && !found; child = child->next)
        found = fileListHasModel(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

}  // namespace zth::win::test
