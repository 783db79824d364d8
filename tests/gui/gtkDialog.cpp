// Finding the GTK dialog that is up, its focused entry and an entry's list of choices, and what
// a chooser shows.
#include "tests/gui/gtkDialog.h"

namespace zth::win::test {

// These lookups walk GTK's live toplevels and widget trees afresh on each call and keep nothing
// between calls, so a test's timer can poll them while a dialog runs its own loop. focusedEntry
// starts from openGtkDialog, and completionListShown relies on fileListHasModel.
GtkWidget* openGtkDialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* item = windows; item != nullptr; item = item->next)
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    // Frees the list's nodes but not the widgets, so `found` stays valid, borrowed from GTK.
    g_list_free(windows);
    return found;
}

std::string chooserFolder(GtkWidget* chooser) {
    gchar* current = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
    std::string folder = current != nullptr ? current : "";
    g_free(current);
    return folder;
}

GtkEntry* focusedEntry() {
    GtkWidget* dialog = openGtkDialog();
    // This is the focus within the dialog, set even while another window is active.
    GtkWidget* focus = dialog != nullptr ? gtk_window_get_focus(GTK_WINDOW(dialog)) : nullptr;
    return focus != nullptr && GTK_IS_ENTRY(focus) ? GTK_ENTRY(focus) : nullptr;
}

bool completionListShown() {
    GList* windows = gtk_window_list_toplevels();
    bool shown = false;
    for (GList* item = windows; item != nullptr && !shown; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        // Menus and tooltips are popups too, so the tree view decides.
        shown = gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_POPUP && gtk_widget_get_mapped(window) &&
                fileListHasModel(window);
    }
    g_list_free(windows);
    return shown;
}

bool fileListHasModel(GtkWidget* widget) {
    // Tested before the container check, because a tree view is itself a container.
    if (GTK_IS_TREE_VIEW(widget))
        return gtk_tree_view_get_model(GTK_TREE_VIEW(widget)) != nullptr;
    if (!GTK_IS_CONTAINER(widget))
        return false;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    bool found = false;
    // The flag ends the loop instead of a return, so that the list is still freed.
    for (GList* child = children; child != nullptr && !found; child = child->next)
        found = fileListHasModel(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

}  // namespace zth::win::test
