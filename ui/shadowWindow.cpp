/*
 * Gives an owner window a drop shadow by keeping a separate layered window beneath its outline and
 * watching the owner's messages. Create makes that window and replaces the owner's window
 * procedure with OwnerProc, which finds the shadow object through a map keyed by the owner's
 * handle and passes the message to OnOwnerMessage. From there Show decides whether the shadow is
 * visible, and Update draws a new picture with drawShadow and hands it to the window system. The
 * bits in _status steer all of this, and Initialize must have succeeded before Create does
 * anything.
 */
#include "ui/shadowWindow.h"

#include <cairo.h>

#include <cstring>
#include <map>

#include "platform/sys/zassert.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/shadowBitmap.h"

using namespace zth::win;

namespace OrbisLib {

namespace {

// What the shadow took over from an owner. `shadow` is null once the shadow object is gone before
// its owner: the owner then goes on with its own procedure until it is destroyed.
struct OwnerHook {
    CShadowWindow* shadow = nullptr;
    // The procedure the owner had before the hook; messages are passed on to it. It is null only
    // while Create runs, before OwnerProc is installed.
    WNDPROC ownerProc = nullptr;
};

// UI thread only, like everything here.
bool g_initialized = false;
HINSTANCE g_instance = nullptr;

std::map<HWND, OwnerHook>& owners() {
    static std::map<HWND, OwnerHook> map;
    return map;
}

// The class lives in the running window system; refused (and harmless) when it is already there.
void registerShadowClass() {
    WNDCLASSEXW windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    // The shadow window needs no behaviour of its own, since all the work is driven by the owner's
    // messages.
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = g_instance;
    windowClass.hbrBackground = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = CShadowWindow::ClassName;
    RegisterClassExW(&windowClass);
}

// True when at least one of the bits is set, so WS_MAXIMIZE | WS_MINIMIZE asks for either state.
bool hasStyle(HWND hwnd, DWORD bits) {
    return (static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & bits) != 0;
}

// The owner's rows inside its window region, or whole rows when it has none.
std::vector<ShadowSpan> outlineOf(HWND owner, int width, int height) {
    // GetWindowRgn copies into a region that already exists, so an empty one is made first. It
    // returns 0 when the window has no region. The copy belongs to this function and is deleted
    // below.
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    std::vector<ShadowSpan> spans;
    if (region != nullptr && GetWindowRgn(owner, region) != 0)
        spans = ownerSpans(width, height, [region](int x, int y) { return PtInRegion(region, x, y); });
    else
        spans.assign(static_cast<std::size_t>(height), ShadowSpan{0, width});
    if (region != nullptr)
        DeleteObject(region);
    return spans;
}

// A bitmap holding the picture, or null.
HBITMAP bitmapOf(const ShadowPixels& picture) {
    const HBITMAP bitmap = CreateCompatibleBitmap(nullptr, picture.width, picture.height);
    cairo_surface_t* surface = GetBitmapSurface(bitmap);
    if (surface == nullptr)
        return bitmap;
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
    // Rows are copied one at a time because the stride may be wider than the picture.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(data + static_cast<std::size_t>(y) * stride, &picture.pixels[static_cast<std::size_t>(y) * picture.width],
                    static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
    cairo_surface_mark_dirty(surface);
    return bitmap;
}

}  // namespace

CShadowWindow::CShadowWindow() = default;

CShadowWindow::~CShadowWindow() {
    // Callers destroy the object after its owner; should one not, the owner must not reach it.
    for (auto& [owner, hook] : owners())
        if (hook.shadow == this)
            hook.shadow = nullptr;
    if (_shadowWindow != nullptr && IsWindow(_shadowWindow))
        DestroyWindow(_shadowWindow);
}

// Only the first successful call returns true. A repeated call returns false although shadows are
// available.
bool CShadowWindow::Initialize(HINSTANCE instance) {
    if (g_initialized || !LayeredWindowsSupported())
        return false;
    g_initialized = true;
    g_instance = instance;
    registerShadowClass();
    return true;
}

void CShadowWindow::Create(HWND owner) {
    // Without per-pixel alpha the owner goes without a shadow. An owner has one shadow, and a
    // shadow one owner: a second hook would call itself as the owner's procedure.
    if (!g_initialized || !LayeredWindowsSupported() || _shadowWindow != nullptr || !IsWindow(owner) ||
        owners().count(owner) != 0)
        return;
    // Registered again in case the window system that Initialize used is no longer the running
    // one.
    registerShadowClass();
    // Passing the owner here makes the shadow an owned popup, which is destroyed with its owner
    // and for which GetParent returns that owner. It starts hidden, and Show decides about it
    // below.
    _shadowWindow = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, ClassName, nullptr, WS_POPUPWINDOW,
                                    CW_USEDEFAULT, 0, 0, 0, owner, nullptr, g_instance, nullptr);
    if (_shadowWindow == nullptr)
        return;
    // The entry must exist before the procedure is replaced, because OwnerProc looks it up for
    // every message. StatusEnabled comes before Show, which would otherwise keep the shadow
    // hidden.
    owners()[owner] = {this, nullptr};
    _status = StatusEnabled;
    Show(owner);
    owners()[owner].ownerProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CShadowWindow::OwnerProc)));
}

bool CShadowWindow::isHooked(HWND owner) {
    return owners().count(owner) != 0;
}

bool CShadowWindow::SetSize(int size) {
    // The range is tested before the value is narrowed to 8 bits, and a refused value leaves the
    // old one in place. Negative sizes are accepted: at -1 a 100 pixel wide owner gets a 98 pixel
    // wide picture.
    if (size < -MaxSize || size > MaxSize)
        return false;
    _size = static_cast<std::int8_t>(size);
    RepaintFromSetter();
    return true;
}

bool CShadowWindow::SetPosition(int offsetX, int offsetY) {
    // Both offsets are tested before either is stored, so a refused call changes nothing.
    if (offsetX < -MaxOffset || offsetX > MaxOffset || offsetY < -MaxOffset || offsetY > MaxOffset)
        return false;
    _offsetX = static_cast<std::int8_t>(offsetX);
    _offsetY = static_cast<std::int8_t>(offsetY);
    RepaintFromSetter();
    return true;
}

bool CShadowWindow::SetColor(COLORREF color) {
    _color = color;
    RepaintFromSetter();
    return true;
}

void CShadowWindow::RepaintFromSetter() {
    // A hidden shadow is not drawn; the new values take effect with the next Update. The test also
    // keeps setters from using the window handle before Create and after the owner's WM_DESTROY.
    if ((_status & StatusVisible) != 0)
        Update(GetParent(_shadowWindow));
}

void CShadowWindow::Show(HWND owner, bool ownerShown) {
    // Both bits are worked out afresh. A maximized or minimized owner counts as visible, but its
    // shadow does not. ownerShown stands in for WS_VISIBLE while the owner is just being shown.
    _status &= ~(StatusVisible | StatusOwnerVisible);
    if ((_status & StatusEnabled) != 0 && (ownerShown || hasStyle(owner, WS_VISIBLE))) {
        _status |= StatusOwnerVisible;
        if (!hasStyle(owner, WS_MAXIMIZE | WS_MINIMIZE))
            _status |= StatusVisible;
    }
    if ((_status & StatusVisible) != 0) {
        ShowWindow(_shadowWindow, SW_SHOWNA);
        Update(owner);
    } else {
        ShowWindow(_shadowWindow, SW_HIDE);
    }
}

void CShadowWindow::Update(HWND owner) {
    RECT rect;
    if (owner == nullptr || _shadowWindow == nullptr || !IsWindow(_shadowWindow) || !GetWindowRect(owner, &rect))
        return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    ShadowStyle style;
    style.size = _size;
    style.sharpness = _sharpness;
    style.darkness = _darkness;
    style.color = _color;
    style.offsetX = _offsetX;
    style.offsetY = _offsetY;
    const ShadowPixels picture = drawShadow(width, height, outlineOf(owner, width, height), style);
    if (picture.pixels.empty())
        return;
    const HBITMAP bitmap = bitmapOf(picture);
    const HDC source = bitmap != nullptr ? CreateCompatibleDC(nullptr) : nullptr;
    if (source != nullptr) {
        const HGDIOBJ previous = SelectObject(source, bitmap);
        // Must agree with the owner's place inside the picture. With the owner at 100, size 5 and
        // offset 2 the shadow starts at 97, and the transparent part at picture column 3 lands on
        // 100.
        POINT position{rect.left + _offsetX - _size, rect.top + _offsetY - _size};
        SIZE size{picture.width, picture.height};
        POINT origin{0, 0};
        BLENDFUNCTION blend;
        // With a constant alpha of 255 only the alpha of each pixel counts. AC_SRC_ALPHA expects
        // premultiplied colours, which is what drawShadow delivers.
        blend.BlendOp = AC_SRC_OVER;
        blend.SourceConstantAlpha = 255;
        blend.AlphaFormat = AC_SRC_ALPHA;
        MoveWindow(_shadowWindow, position.x, position.y, size.cx, size.cy, false);
        UpdateLayeredWindow(_shadowWindow, nullptr, &position, &size, source, &origin, 0, &blend, ULW_ALPHA);
        // The bitmap has to leave the device context before it can be deleted below.
        SelectObject(source, previous);
        DeleteDC(source);
    }
    if (bitmap != nullptr)
        DeleteObject(bitmap);
}

LRESULT CShadowWindow::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = owners().find(hwnd);
    if (!ZASSERT(it != owners().end()))
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // A copy, because handling the message can erase the map entry or destroy the shadow object,
    // while the owner's procedure is still needed for the call.
    const OwnerHook hook = it->second;
    // The last message a window receives. Dropping the entry here lets a later window with the
    // same handle value be hooked again.
    if (message == WM_NCDESTROY)
        owners().erase(it);
    if (hook.shadow == nullptr || message == WM_NCDESTROY)
        return CallWindowProcW(hook.ownerProc, hwnd, message, wParam, lParam);
    return hook.shadow->OnOwnerMessage(hook.ownerProc, hwnd, message, wParam, lParam);
}

// Except for WM_SHOWWINDOW, the shadow is dealt with first and the message then goes on to the
// owner's procedure at the end, whose result is returned.
LRESULT CShadowWindow::OnOwnerMessage(WNDPROC ownerProc, HWND owner, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool enabled = (_status & StatusEnabled) != 0;
    switch (message) {
    case WM_DESTROY:
        if (_shadowWindow != nullptr && IsWindow(_shadowWindow))
            DestroyWindow(_shadowWindow);
        // The owned shadow window may already have gone before its owner; the handle is dead either way.
        _shadowWindow = nullptr;
        // Without its bits, later move, size and show messages and the setters leave the missing
        // window alone.
        _status = 0;
        break;
    case WM_MOVE:
        // Moving changes neither the owner's size nor its outline, so the picture is kept and only
        // the window follows.
        if ((_status & StatusVisible) != 0) {
            RECT rect;
            if (GetWindowRect(owner, &rect))
                SetWindowPos(_shadowWindow, nullptr, rect.left + _offsetX - _size, rect.top + _offsetY - _size, 0, 0,
                             SWP_NOSIZE | SWP_NOACTIVATE);
        }
        break;
    case WM_SIZE:
        if (!enabled)
            break;
        // Only StatusVisible is cleared, so that the next ordinary size message takes the branch
        // that draws and shows the shadow again.
        if (wParam == SIZE_MAXIMIZED || wParam == SIZE_MINIMIZED) {
            ShowWindow(_shadowWindow, SW_HIDE);
            _status &= ~StatusVisible;
        } else if (hasStyle(owner, WS_VISIBLE)) {
            _status |= StatusOwnerVisible;
            // Coming back from maximized or minimized: the picture is drawn before the window
            // appears, so the old one is not seen.
            if ((_status & StatusVisible) == 0) {
                _status |= StatusVisible;
                Update(owner);
                ShowWindow(_shadowWindow, SW_SHOWNA);
            } else if (LOWORD(lParam) <= LOWORD(_lastOwnerSize) && HIWORD(lParam) <= HIWORD(_lastOwnerSize)) {
                Update(owner);
            } else {
                // Growing during a drag: repaint once the owner has painted its new area.
                _updatePending = true;
            }
        }
        _lastOwnerSize = lParam;
        break;
    case WM_PAINT:
        // However many size messages set the flag before this paint, they cost one redraw.
        if (_updatePending) {
            Update(owner);
            _updatePending = false;
        }
        break;
    case WM_SHOWWINDOW: {
        if (!enabled)
            break;
        // The owner's procedure runs first here, and its result is returned directly so that the
        // message does not reach it twice.
        const LRESULT result = CallWindowProcW(ownerProc, owner, message, wParam, lParam);
        // The owner's procedure may have destroyed the owner, or this object.
        const auto it = owners().find(owner);
        // The order of the tests matters: if this object is gone, the map no longer names it, and
        // the condition ends before _shadowWindow, a member, is read.
        if (it == owners().end() || it->second.shadow != this || _shadowWindow == nullptr)
            return result;
        // Show draws right away, and the flag has the next WM_PAINT draw once more.
        if (wParam != 0) {
            _updatePending = true;
            // WS_VISIBLE comes only after this message.
            Show(owner, true);
        } else {
            ShowWindow(_shadowWindow, SW_HIDE);
            _status &= ~(StatusVisible | StatusOwnerVisible);
        }
        return result;
    }
    case WM_EXITSIZEMOVE:
        // Gives the final size its picture when a drag ends, even if no paint message followed the
        // last growth.
        if ((_status & StatusVisible) != 0)
            Update(owner);
        break;
    case WM_DWMCOMPOSITIONCHANGED:
        // Decides visibility anew from the owner's current styles and redraws if the shadow is to
        // be seen.
        Show(owner);
        break;
    default:
        break;
    }
    return CallWindowProcW(ownerProc, owner, message, wParam, lParam);
}

}  // namespace OrbisLib
