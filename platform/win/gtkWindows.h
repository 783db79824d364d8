// One undecorated GtkWindow for each top-level window of the layer: drawn from what the window
// painted last (or from its surface, where it keeps one), placed, stacked and shaped as the
// layer's record says, and telling the layer when the desktop moves, sizes, minimises or closes it.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/gtkInput.h"
#include "platform/win/windowState.h"

namespace zth::win {

// A window region as rectangles in window coordinates, one run of pixels per row (rows with the
// same run merged), the way a window shape is given to the display.
std::vector<RECT> ShapeRectangles(const detail::RegionShape& shape);

class GtkTopLevel {
public:
    // `programId` names the program's windows to the desktop (their X class); empty for GTK's own.
    GtkTopLevel(HWND hwnd, GtkInputShared& shared, const std::string& programId);
    ~GtkTopLevel();
    GtkTopLevel(const GtkTopLevel&) = delete;
    GtkTopLevel& operator=(const GtkTopLevel&) = delete;

    GtkWindow* window() const { return GTK_WINDOW(_window); }
    GtkWindowInput& input() { return *_input; }

    // Brings the GtkWindow in line with the layer's record for the WindowChange bits given;
    // `owner` is the GtkWindow of the window's owner, if any.
    void apply(unsigned changes, GtkWindow* owner);
    // New pixels (client coordinates): in the window's surface, or in `part` when it keeps none;
    // the part is shown by the next draw, then let go.
    void painted(const RECT& rect, cairo_surface_t* part);
    // Asks the desktop to give the window the keyboard focus.
    void present();

    // A window that takes no input and belongs to its owner (a dialog's shadow): the desktop
    // does not manage it, and it is kept directly below its owner.
    bool companion() const;
    // The X window id of the child of the root window that holds this one (the window manager's
    // frame), once the window is shown; 0 before.
    unsigned long frame();
    // Whether `xWindow` is this window's X window or its frame.
    bool holds(unsigned long xWindow) const;
    // The frame is looked up again: the window manager took the window into another.
    void forgetFrame() { _frame = 0; }
    // Puts this window directly below `owner`, as long as both are shown.
    void stackBelow(GtkTopLevel& owner);

private:
    static gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer self);
    static gboolean onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self);
    // Makes the placement the desktop reported last the window's own, once the desktop's events
    // that came with it (its state among them) have been handled.
    static gboolean followReport(gpointer self);
    static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onMap(GtkWidget*, GdkEvent*, gpointer self);

    void applyStyle(GtkWindow* owner);
    void applyPlacement();
    void applyVisibility();
    void applyShape();
    void applyZOrder();
    // Tells the window manager whether the window runs a modal loop.
    void applyModal();
    // Has the window paint what the draw's clip (client coordinates) needs and no part waiting
    // covers; true when it painted.
    bool paintMissing(const cairo_region_t* clip);
    // Draws the parts waiting, the newest last, and lets go of those whose visible pixels the
    // clip takes in whole; the rest waits for a draw asked for.
    void drawParts(cairo_t* cr, const detail::Window& record, const cairo_region_t* clip);

    // A part of the client area painted and not yet drawn whole; the newest last.
    struct Part {
        RECT rect;
        detail::SurfacePtr pixels;
        // A draw of its area has been asked of the desktop.
        bool asked = false;
    };

    HWND _hwnd;
    GtkInputShared& _shared;
    GtkWidget* _window;
    std::unique_ptr<GtkWindowInput> _input;
    // The placement the desktop and the layer agree on.
    std::optional<RECT> _placed;
    // The placement the desktop reported last, not yet followed; the idle source that follows it.
    std::optional<RECT> _reported;
    guint _follow = 0;
    // The window manager's state of the window, as it reported it last.
    bool _iconified = false;
    unsigned long _frame = 0;
    bool _managerMaximised = false;
    bool _fullscreen = false;
    std::vector<Part> _parts;
    // Set while the draw handler has the window paint: the parts are drawn at once.
    bool _drawing = false;
};

}  // namespace zth::win
