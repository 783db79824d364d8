// The end-to-end tests' window.
#include "tests/gui/smokeWindow.h"

#include "platform/win/defWindowProc.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"

namespace zth::win::test {

namespace {

// Runs a popup window that journals its messages before handling them, so that a test can drive it
// and then read back what arrived. registerClass has to come before create, which hands the object
// itself to CreateWindowExW. proc stores that pointer in the window's user data at WM_NCCREATE and
// finds the object there for later messages. The deadline timer only sets a flag, which pumpUntil
// passes on to the message pump.
constexpr const wchar_t* kClass = L"ZthSmokeWindow";

void fill(cairo_t* cr, const RECT& r, double red, double green, double blue) {
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

}  // namespace

void SmokeWindow::registerClass() {
    WNDCLASSEXW windowClass;
    // Without this style a second quick press arrives as a plain button-down instead of a
    // double-click message.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &SmokeWindow::proc;
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);
}

SmokeWindow::~SmokeWindow() {
    if (IsWindow(_hwnd)) {
        // Clearing the link first sends the messages of the destruction to DefWindowProcW instead
        // of into an object that is going away.
        SetWindowLongPtrW(_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(_hwnd);
    }
}

HWND SmokeWindow::create(const RECT& rect, HWND owner) {
    // WM_NCCREATE and WM_CREATE are handled inside this call, so the EDIT control exists by the
    // time it returns.
    _hwnd = CreateWindowExW(WS_EX_ACCEPTFILES, kClass, L"Smoke", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, nullptr, this);
    return _hwnd;
}

// Returns copies in order of arrival, which stay valid after clear().
std::vector<SmokeMessage> SmokeWindow::messages(UINT message) const {
    std::vector<SmokeMessage> result;
    for (const SmokeMessage& m : _journal)
        if (m.message == message)
            result.push_back(m);
    return result;
}

void SmokeWindow::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(_hwnd, &ps);
    RECT client;
    GetClientRect(_hwnd, &client);
    // Without a cairo context the drawing is skipped, but EndPaint must still run to match
    // BeginPaint.
    if (cairo_t* cr = GetDcCairo(dc)) {
        fill(cr, client, 0.93, 0.95, 0.98);
        fill(cr, {0, 0, client.right, kCaptionHeight}, 0.20, 0.35, 0.60);
        fill(cr, kButton, 0.15, 0.60, 0.30);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 16);
        // Text is placed by its baseline, here at (64, 144) within the button area.
        cairo_move_to(cr, kButton.left + 44, kButton.top + 24);
        cairo_show_text(cr, "OK");
        cairo_move_to(cr, 10, 22);
        cairo_show_text(cr, "Smoke");
    }
    EndPaint(_hwnd, &ps);
}

LRESULT SmokeWindow::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<SmokeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<SmokeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // Set here because create has not yet received the handle, while paint and other handlers
        // may already need it.
        self->_hwnd = hwnd;
    }
    // Covers messages that come before WM_NCCREATE and those after the destructor has cleared the
    // link; neither kind is journalled.
    if (self == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Recorded before handling, so messages that a handler causes in turn follow the one that
    // caused them.
    self->_journal.push_back({hwnd, message, wParam, lParam});
    switch (message) {
        case WM_CREATE: {
            const RECT& r = kEdit;
            // For a child window the menu argument carries the control's id.
            self->_edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                          r.bottom - r.top, hwnd, reinterpret_cast<void*>(std::intptr_t{kEditId}),
                                          nullptr, nullptr);
            return 0;
        }
        case WM_NCHITTEST: {
            // The hit test brings screen coordinates, which may be negative on a monitor left of
            // or above the main one, so they are taken as signed values and converted.
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(hwnd, &point);
            // Client rows 0 to 31 are the caption; row 32 already gets the default answer.
            if (point.y >= 0 && point.y < kCaptionHeight)
                return HTCAPTION;
            return DefWindowProcW(hwnd, message, wParam, lParam);
        }
        case WM_TIMER:
            if (wParam == kDeadlineTimer)
                self->_expired = true;
            else if (self->onTimer)
                self->onTimer(wParam);
            return 0;
        case WM_PAINT:
            self->paint();
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace zth::win::test
