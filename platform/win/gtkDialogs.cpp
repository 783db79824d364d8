// The desktop's file chooser, message boxes and opener.
#include "platform/win/gtkDialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/sys/utf.h"

namespace zth::win {

namespace {

std::string utf8(const std::wstring& text) {
    return sys::wideToUtf8(text);
}

// Makes one GTK filter per entry, splitting its pattern list at ';'. An entry with an empty list
// still becomes a filter, one without patterns.
void addFilters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
    for (const FileFilter& filter : filters) {
        GtkFileFilter* gtkFilter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtkFilter, utf8(filter.caption).c_str());
        const std::string patterns = utf8(filter.patterns);
        std::size_t start = 0;
        // For "*.png;*.jpg" (11 bytes) start goes 0, 6, 12: find gives 5, then npos, which min
        // turns into 11, and 12 ends the loop. Empty pieces, from ";;" or a ';' at the end, are
        // dropped below.
        while (start <= patterns.size()) {
            const std::size_t end = std::min(patterns.find(';', start), patterns.size());
            const std::string pattern = patterns.substr(start, end - start);
            if (!pattern.empty())
                gtk_file_filter_add_pattern(gtkFilter, CaseInsensitivePattern(pattern).c_str());
            start = end + 1;
        }
        gtk_file_chooser_add_filter(chooser, gtkFilter);
    }
}

GtkFileChooserNative* newChooser(GtkWindow* owner, const std::wstring& title, GtkFileChooserAction action) {
    return gtk_file_chooser_native_new(title.empty() ? nullptr : utf8(title).c_str(), owner, action, nullptr, nullptr);
}

// The shown file chooser dialog of GTK that stands in for the desktop's (none through a portal).
GtkWindow* shownChooserWindow() {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            found = GTK_WINDOW(item->data);
    g_list_free(windows);
    return found;
}

RECT gdkRect(const GdkRectangle& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// The window manager's frame around a shown window (its title bar and borders) as the size it
// adds; none before the window manager framed the window, or without one.
SIZE frameAround(GtkWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window));
    if (gdkWindow == nullptr)
        return {0, 0};
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdkWindow, &frame);
    // The extents cover window and frame together, so the difference is what the frame adds:
    // 1010x737 around 1000x700 gives 10x37. A negative difference counts as none.
    return {std::max(frame.width - gdk_window_get_width(gdkWindow), 0),
            std::max(frame.height - gdk_window_get_height(gdkWindow), 0)};
}

// Key under which fitChooser stores the frame it fitted with, packed as cx << 16 | cy: 10x37
// becomes 655397. A window without the entry reads as 0, the same as one without a frame.
constexpr const char* kFittedFrameKey = "zth-fitted-frame";

// GTK sizes its chooser by its font and saved settings, larger than a small screen: the chooser,
// with the window manager's frame, is brought inside the work area of its owner's monitor, over
// its owner.
void fitChooser(GtkWindow* chooser, GtkWindow* owner) {
    // An owner that is not realized has no GDK window and is treated like no owner: primary
    // monitor, centred in its work area.
    GdkWindow* place = owner != nullptr ? gtk_widget_get_window(GTK_WIDGET(owner)) : nullptr;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(chooser));
    GdkMonitor* monitor =
        place != nullptr ? gdk_display_get_monitor_at_window(display, place) : gdk_display_get_primary_monitor(display);
    if (monitor == nullptr)
        return;
    GdkRectangle work;
    gdk_monitor_get_workarea(monitor, &work);
    std::optional<RECT> ownerRect;
    if (place != nullptr) {
        GdkRectangle frame;
        gdk_window_get_frame_extents(place, &frame);
        ownerRect = gdkRect(frame);
    }
    // onChooserConfigure compares with the frame stored here, so the configure events caused by
    // the resize and move below find it unchanged and start no further fit.
    const SIZE frame = frameAround(chooser);
    // Kept with the chooser: a frame that comes later has it fitted again.
    g_object_set_data(G_OBJECT(chooser), kFittedFrameKey, GINT_TO_POINTER((frame.cx << 16) | frame.cy));
    int width = 0;
    int height = 0;
    gtk_window_get_size(chooser, &width, &height);
    // GTK's sizes leave the frame out, so it is added for the fitting and taken off for the
    // resize. A 1000x700 chooser with a 10x37 frame on a 1024x600 work area wants 1010x737, gets
    // 1010x600 and is resized to 1000x563.
    const RECT fitted = FitDialogToWorkArea(SIZE{width + frame.cx, height + frame.cy}, ownerRect, gdkRect(work));
    gtk_window_resize(chooser, fitted.right - fitted.left - frame.cx, fitted.bottom - fitted.top - frame.cy);
    // The window manager puts the frame's corner where the window is moved to.
    gtk_window_move(chooser, fitted.left, fitted.top);
}

// The window manager frames the chooser after it showed: it is fitted again with its frame.
gboolean onChooserConfigure(GtkWidget* widget, GdkEvent*, gpointer owner) {
    GtkWindow* chooser = GTK_WINDOW(widget);
    const SIZE frame = frameAround(chooser);
    // Configure events also come when the user moves or resizes the chooser; fitting again just
    // for a changed frame leaves those changes alone.
    if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(chooser), kFittedFrameKey)) != ((frame.cx << 16) | frame.cy))
        fitChooser(chooser, static_cast<GtkWindow*>(owner));
    return false;
}

// Links run() with its response handler. It lives on run's stack, so the handler must be
// disconnected before run returns. The starting response makes a loop that ends without an answer
// count as cancelled.
struct ChooserRun {
    GMainLoop* loop;
    int response = GTK_RESPONSE_NONE;
};

void onChooserResponse(GtkNativeDialog*, int response, gpointer data) {
    auto* running = static_cast<ChooserRun*>(data);
    running->response = response;
    g_main_loop_quit(running->loop);
}

// Runs the chooser as gtk_native_dialog_run does, fitted to the screen once shown; the chosen
// paths, none when cancelled.
std::vector<std::string> run(GtkFileChooserNative* chooser, GtkWindow* owner) {
    std::vector<std::string> paths;
    ChooserRun running{g_main_loop_new(nullptr, false)};
    const gulong answered = g_signal_connect(chooser, "response", G_CALLBACK(onChooserResponse), &running);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), true);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    GtkWindow* shown = shownChooserWindow();
    gulong framed = 0;
    if (shown != nullptr) {
        // Keeps the window pointer valid through the nested loop, until the handler is
        // disconnected from it.
        g_object_ref(shown);
        fitChooser(shown, owner);
        framed = g_signal_connect(shown, "configure-event", G_CALLBACK(onChooserConfigure), owner);
    }
    // An answer that came before this point has hidden the dialog, and its quit had no effect on a
    // loop not yet running; entering the loop then would wait for a response that no longer comes.
    if (gtk_native_dialog_get_visible(GTK_NATIVE_DIALOG(chooser)))
        g_main_loop_run(running.loop);
    if (shown != nullptr) {
        g_signal_handler_disconnect(shown, framed);
        g_object_unref(shown);
    }
    g_signal_handler_disconnect(chooser, answered);
    g_main_loop_unref(running.loop);
    if (running.response == GTK_RESPONSE_ACCEPT) {
        // The list and its strings belong to the caller: they are copied, then both freed. They
        // have to be read before the chooser is released below.
        GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser));
        for (GSList* item = names; item != nullptr; item = item->next)
            paths.emplace_back(static_cast<const char*>(item->data));
        g_slist_free_full(names, g_free);
    }
    g_object_unref(chooser);
    return paths;
}

void startIn(GtkFileChooserNative* chooser, const std::wstring& folder) {
    if (!folder.empty())
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), utf8(folder).c_str());
}

}  // namespace

std::string CaseInsensitivePattern(std::string_view pattern) {
    std::string result;
    for (const char c : pattern) {
        // std::isalpha is undefined for negative values, hence the unsigned byte. The limit 0x80
        // keeps the bytes of multi-byte UTF-8 characters together in any locale. "*.7z" becomes
        // "*.7[zZ]".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) != 0 && byte < 0x80) {
            result += '[';
            result += static_cast<char>(std::tolower(byte));
            result += static_cast<char>(std::toupper(byte));
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

std::optional<OpenFileResult> OpenResultFromPaths(const std::vector<std::string>& paths) {
    OpenFileResult result;
    bool first = true;
    for (const std::string& path : paths) {
        std::error_code ec;
        const std::size_t slash = path.find_last_of('/');
        // A path without a slash, or with nothing after the last one, has no file name. With the
        // error_code a failing lookup counts as no regular file instead of throwing.
        if (slash == std::string::npos || slash + 1 == path.size() ||
            !std::filesystem::is_regular_file(std::filesystem::path(path), ec))
            continue;
        // The first path that passes the check sets the folder: /a/x.png, /b/y.png, /a/z.png give
        // "/a/" with x.png and z.png. The folder keeps its slash, so folder plus name is the full
        // path again.
        const std::wstring folder = sys::pathToWide(path.substr(0, slash + 1));
        if (first)
            result.folder = folder;
        else if (folder != result.folder)
            continue;
        first = false;
        result.names.push_back(sys::pathToWide(path.substr(slash + 1)));
    }
    if (result.names.empty())
        return std::nullopt;
    return result;
}

RECT FitDialogToWorkArea(SIZE wanted, const std::optional<RECT>& owner, const RECT& work) {
    // The size is cut first, because std::clamp below requires its upper bound, such as work.right
    // - width, not to be less than the lower one.
    const LONG width = std::min(wanted.cx, work.right - work.left);
    const LONG height = std::min(wanted.cy, work.bottom - work.top);
    const RECT& over = owner.value_or(work);
    // An 800 wide dialog over an owner spanning 1500 to 1900 starts at 1700 - 400 = 1300; in a
    // work area from 0 to 1920 it is pulled back to 1920 - 800 = 1120.
    LONG left = (over.left + over.right) / 2 - width / 2;
    LONG top = (over.top + over.bottom) / 2 - height / 2;
    left = std::clamp(left, work.left, work.right - width);
    top = std::clamp(top, work.top, work.bottom - height);
    return {left, top, left + width, top + height};
}

int MessageBoxResult(UINT type, int response) {
    // The low four bits hold the button set. They matter for responses that name no button, such
    // as GTK_RESPONSE_DELETE_EVENT from closing the box.
    const UINT buttons = type & 0x0F;
    switch (response) {
        case GTK_RESPONSE_OK:
            return IDOK;
        case GTK_RESPONSE_CANCEL:
            return IDCANCEL;
        case GTK_RESPONSE_YES:
            return IDYES;
        case GTK_RESPONSE_NO:
            return IDNO;
        default:
            break;
    }
    if (buttons == MB_YESNO)
        return IDNO;
    return buttons == MB_OKCANCEL ? IDCANCEL : IDOK;
}

std::optional<OpenFileResult> GtkOpenFileDialog(const OpenFileRequest& request, GtkWindow* owner) {
    GtkFileChooserNative* chooser = newChooser(owner, request.title, GTK_FILE_CHOOSER_ACTION_OPEN);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), request.multiSelect);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), true);
    addFilters(GTK_FILE_CHOOSER(chooser), request.filters);
    startIn(chooser, request.initialFolder);
    // run() consumes the chooser. Cancelling gives no paths and so nullopt, the same answer as
    // when none of the chosen paths is usable.
    return OpenResultFromPaths(run(chooser, owner));
}

std::optional<std::wstring> GtkSaveFileDialog(const SaveFileRequest& request, GtkWindow* owner) {
    GtkFileChooserNative* chooser = newChooser(owner, request.title, GTK_FILE_CHOOSER_ACTION_SAVE);
    // The layer adds the default extension first and asks about overwriting the file it names.
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), false);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), true);
    addFilters(GTK_FILE_CHOOSER(chooser), request.filters);
    startIn(chooser, request.initialFolder);
    if (!request.initialName.empty())
        gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), utf8(request.initialName).c_str());
    const std::vector<std::string> paths = run(chooser, owner);
    if (paths.empty())
        return std::nullopt;
    return sys::pathToWide(paths.front());
}

bool GtkConfirmOverwrite(GtkWindow* owner, const std::wstring& path) {
    // The wording of the desktop's own file chooser, in the user's language where GTK has it.
    // Shown as text: bytes of the name that are no UTF-8 show as U+FFFD.
    const std::string name = sys::wideToDisplayUtf8(path.substr(path.find_last_of(L'/') + 1));
    // Without a slash, find_last_of gives npos and npos + 1 is 0, so the whole path is the name.
    // It fills the format's %s, so a '%' in a file name stays text.
    GtkWidget* dialog = gtk_message_dialog_new(
        owner, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), GTK_MESSAGE_QUESTION,
        GTK_BUTTONS_NONE, g_dgettext("gtk30", "A file named “%s” already exists.  Do you want to replace it?"),
        name.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL,
                           g_dgettext("gtk30", "_Replace"), GTK_RESPONSE_ACCEPT, nullptr);
    // Enter picks Cancel, and closing the box gives a response other than ACCEPT, so replacing
    // takes an explicit choice.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    return response == GTK_RESPONSE_ACCEPT;
}

std::optional<std::wstring> GtkFolderDialog(const FolderRequest& request, GtkWindow* owner) {
    GtkFileChooserNative* chooser = newChooser(owner, request.title, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), true);
    startIn(chooser, request.initialFolder);
    const std::vector<std::string> paths = run(chooser, owner);
    if (paths.empty())
        return std::nullopt;
    return sys::pathToWide(paths.front());
}

int GtkMessageBox(GtkWindow* owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    // Types other than OK-Cancel and Yes-No get a single OK button, which matches the fallback in
    // MessageBoxResult.
    GtkButtonsType buttons = GTK_BUTTONS_OK;
    if ((type & 0x0F) == MB_OKCANCEL)
        buttons = GTK_BUTTONS_OK_CANCEL;
    else if ((type & 0x0F) == MB_YESNO)
        buttons = GTK_BUTTONS_YES_NO;
    // The icon is a number in bits 4 to 7, not a set of flags: MB_ICONWARNING (0x30) shares a bit
    // with MB_ICONERROR (0x10), so the masked value is compared whole.
    const GtkMessageType kind = (type & 0xF0) == MB_ICONWARNING ? GTK_MESSAGE_WARNING : GTK_MESSAGE_OTHER;
    GtkWidget* dialog =
        gtk_message_dialog_new(owner, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                               kind, buttons, "%s", sys::wideToDisplayUtf8(text).c_str());
    if (!caption.empty())
        gtk_window_set_title(GTK_WINDOW(dialog), sys::wideToDisplayUtf8(caption).c_str());
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    return MessageBoxResult(type, response);
}

bool GtkShellOpen(const std::wstring& target) {
    // argv below borrows these strings' buffers, so command must stay alive and unchanged until
    // the spawn call returns.
    const std::vector<std::string> command = DesktopOpenCommand(target);
    std::vector<gchar*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<gchar*>(argument.c_str()));
    argv.push_back(nullptr);
    // Without G_SPAWN_DO_NOT_REAP_CHILD the opener is started through an intermediate child, so
    // it is no child of ours: nothing waits for it and it lives on after the program ends.
    GError* error = nullptr;
    // Tells whether the opener could be started, not whether it managed to open the target.
    const bool started = g_spawn_async(nullptr, argv.data(), nullptr,
                                       static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL),
                                       nullptr, nullptr, nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    return started;
}

}  // namespace zth::win
