/* The bare GTK 3 program the window benchmark holds the program against: one undecorated window of
 * the size given on the command line, with nothing in it, shown until the program is ended. */
#include <gtk/gtk.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 3 || !gtk_init_check(NULL, NULL))
        return 2;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), atoi(argv[1]), atoi(argv[2]));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
