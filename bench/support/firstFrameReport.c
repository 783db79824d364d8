/* Loaded into a GTK 3 program by the window benchmark (LD_PRELOAD), the same way into the program
 * and into the bare GTK program it is held against: once the program's first window of a main
 * window's size has drawn its first frame, writes "shown <resident MiB> <width> <height>" to the
 * descriptor that ZTH_FIRST_FRAME_FD names. Nothing else of the program changes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <gdk/gdk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* A smaller window is a tooltip, menu or helper window, not the one the benchmark waits for. */
enum { kMinWidth = 400, kMinHeight = 300 };

static double residentMegabytes(void) {
    long pages = 0;
    long resident = 0;
    FILE* statm = fopen("/proc/self/statm", "r");
    if (statm != NULL) {
        if (fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(statm);
    }
    return (double)resident * (double)sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

/* GTK ends every frame it draws into a window here; the frame is complete once this returns. */
void gdk_window_end_draw_frame(GdkWindow* window, GdkDrawingContext* context) {
    static void (*next)(GdkWindow*, GdkDrawingContext*) = NULL;
    static int reported = 0;
    if (next == NULL) {
        /* Copied, as ISO C has no conversion from an object pointer to a function pointer. */
        void* symbol = dlsym(RTLD_NEXT, "gdk_window_end_draw_frame");
        memcpy(&next, &symbol, sizeof next);
    }
    next(window, context);
    if (reported || gdk_window_get_toplevel(window) != window)
        return;
    const int width = gdk_window_get_width(window);
    const int height = gdk_window_get_height(window);
    const char* fd = getenv("ZTH_FIRST_FRAME_FD");
    if (width < kMinWidth || height < kMinHeight || fd == NULL)
        return;
    reported = 1;
    /* The display server has the frame once the round trip returns. */
    gdk_display_sync(gdk_window_get_display(window));
    dprintf(atoi(fd), "shown %.3f %d %d\n", residentMegabytes(), width, height);
}
