// Handles, records and numbers of the window layer, under the names and with the values that the
// program's window code has always used (WM_CREATE is 0x0001, HTCAPTION is 2, ...). Calls that take
// or give text carry the W of their wide form: SendMessageW is the SendMessage of a wide build.
#pragma once

#include <cstdint>

namespace zth::win {

using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using LONG = std::int32_t;
using ATOM = std::uint16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
// Red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;
using HANDLE = void*;

// Handles are opaque numbers: the layer never hands out the address of an object, and a handle is
// never reused, so a stale handle is simply not found.
struct HWND__;
using HWND = HWND__*;
// The handle structs are only declared here. Each gives its handle a pointer type of its own, so
// passing an HDC where an HWND is wanted does not compile. HBITMAP and HRGN are both plain
// HGDIOBJ, and the compiler does not tell those apart.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
struct HMONITOR__;
using HMONITOR = HMONITOR__*;
struct HDROP__;
using HDROP = HDROP__*;
struct HDC__;
using HDC = HDC__*;
struct HGDIOBJ__;
using HGDIOBJ = HGDIOBJ__*;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Carries no sign of whether it is in screen or client coordinates; that depends on the call or
// message it belongs to.
struct POINT {
    LONG x = 0;
    LONG y = 0;
    bool operator==(const POINT&) const = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    bool operator==(const SIZE&) const = default;
};

// Right and bottom are exclusive: left 10 and right 110 make a width of 100, with 109 as the last
// column inside.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    bool operator==(const RECT&) const = default;
};

// For mouse messages `pt` is in screen coordinates while lParam packs client coordinates, as the
// hover message shows. `time` holds the low 32 bits of the clock in milliseconds and so wraps
// round.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// The members stand in the Win32 order, height before width and y before x, which matters to
// anyone who fills the record by position. The name and class are bare pointers: the record owns
// neither.
struct CREATESTRUCTW {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    void* hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    const wchar_t* lpszName = nullptr;
    const wchar_t* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// In Win32 the record that WM_GETMINMAXINFO points to: the window may change the maximised size
// and position and the limits for sizing by hand before they are applied.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// The background is accepted for the callers' sake: windows draw their whole client area
// themselves. The cursor is shown over the client area (null: the window sets its own).
struct WNDCLASSEXW {
    // A combination of the CS_ bits.
    UINT style = 0;
    // Receives the messages of every window of the class; the controls of this layer pass on to
    // DefWindowProcW what they do not handle.
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = nullptr;
    HCURSOR hCursor = nullptr;
    // A system colour index + 1 (COLOR_WINDOW + 1), or null.
    HANDLE hbrBackground = nullptr;
    const wchar_t* lpszClassName = nullptr;
};

// Filled by BeginPaint and handed back to the matching EndPaint.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    bool fErase = false;
    // The part that needs painting. The controls here ignore it and paint their whole client area.
    RECT rcPaint;
};

// rcWork is rcMonitor without the room taken by task bars and the like, which makes it the one to
// place windows by. dwFlags holds MONITORINFOF_PRIMARY for the primary monitor.
struct MONITORINFO {
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};

struct TRACKMOUSEEVENT {
    // A combination of the TME_ bits.
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    // Milliseconds the pointer rests before WM_MOUSEHOVER; HOVER_DEFAULT for the system's time.
    DWORD dwHoverTime = 0xFFFFFFFF;
};

struct BLENDFUNCTION {
    std::uint8_t BlendOp = 0;
    std::uint8_t BlendFlags = 0;
    // Multiplies the whole source: 255 leaves it as it is, 0 makes it invisible.
    std::uint8_t SourceConstantAlpha = 255;
    std::uint8_t AlphaFormat = 0;
};

// Bits above the low 32 play no part in either half: 0x00050002 gives 2 here and 5 from HIWORD.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Each half is cut to 16 bits first, so that a negative low half does not spill into the high one:
// (-3, 7) gives 0x0007FFFD. The step through DWORD keeps a 64-bit result from being sign-extended
// when the high half has its top bit set.
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(static_cast<DWORD>((static_cast<DWORD>(low) & 0xFFFF) |
                                                  ((static_cast<DWORD>(high) & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int low, int high) { return static_cast<WPARAM>(static_cast<DWORD>(MAKELPARAM(low, high))); }
// The signed coordinates packed into a mouse message's lParam or GetMessagePos.
constexpr int GET_X_LPARAM(LPARAM v) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(v))); }
// The cast to a signed 16-bit number brings negative coordinates back: 0xFFFD is -3. Plain HIWORD
// would give 65533, which matters on monitors above the primary one and under mouse capture.
constexpr int GET_Y_LPARAM(LPARAM v) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(v))); }
// Signed as well: a high word of 0xFF88 is -120, one notch of the wheel towards the user.
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM v) { return static_cast<std::int16_t>(HIWORD(v)); }
// RGB(0, 120, 215) is 0x00D77800, the reverse of the usual web order. Each channel keeps its low 8
// bits only, so 256 turns into 0 and not into 255.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
// lParam points to the new text. The edit and tooltip classes let DefWindowProcW store it and then
// adjust their own state to it.
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
// The handler must go through BeginPaint and EndPaint; in Win32 the area otherwise stays invalid
// and the message keeps coming.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_COPYGLOBALDATA = 0x0049;
constexpr UINT WM_NCCREATE = 0x0081;
// Comes after WM_DESTROY as the last message of a window in Win32, and is where the controls drop
// what they keep for it.
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
// Answered with one of the HT values below; its lParam is in screen coordinates in Win32.
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
// In Win32 the WM_NC mouse messages carry a hit-test value in wParam and screen coordinates in
// lParam, unlike their client-area counterparts.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
// wParam is a virtual key, a place on the keyboard and not a character.
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
// wParam is a character. The two number ranges overlap: 0x2E is VK_DELETE in WM_KEYDOWN but a full
// stop here.
constexpr UINT WM_CHAR = 0x0102;
// In Win32 sent in place of WM_KEYDOWN while Alt is held, and for F10.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_INITDIALOG = 0x0110;
// From a control: its id in the low word of wParam, the notification code in the high word and its
// handle in lParam.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
// The turn is the high word of wParam, read with GET_WHEEL_DELTA_WPARAM; in Win32 the point in
// lParam is in screen coordinates.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_MOUSEHOVER = 0x02A1;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_DWMCOMPOSITIONCHANGED = 0x031E;
// Numbers from here on belong to the window class that receives them: TTM_SETMAXTIPWIDTH, WM_USER
// + 24, means something to a tooltip only, and another class may use the same number for something
// else.
constexpr UINT WM_USER = 0x0400;

// The program's own messages.
constexpr UINT WM_MAIN_IGNORED = WM_USER + 5;          // 1029: the main window swallows it
constexpr UINT WM_PACKING_FINISHED = WM_USER + 222;    // 1246
constexpr UINT WM_PACKING_FAILED = WM_USER + 223;      // 1247: failed or timed out
constexpr UINT WM_GRID_TO_PICKER = WM_USER + 1025;     // 2049
constexpr UINT WM_MENU_CHOICE = WM_USER + 1800;        // 2824
constexpr UINT WM_RELABEL = 10001;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// WS_OVERLAPPED is 0 and cannot be tested for with &: an overlapped window is one that has neither
// this bit nor WS_CHILD.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, one of which is WS_BORDER. A test for a caption must compare (style & WS_CAPTION) with
// WS_CAPTION, or a window with a mere border passes as well.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// The same bit as WS_MAXIMIZEBOX: it means a tab stop on a control and a maximise box on a window
// with a caption.
constexpr DWORD WS_TABSTOP = 0x00010000;
// Comes to 0x00CF0000. WS_VISIBLE is not in it, so it has to be added or the window shown
// separately.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

// The WS_EX_ bits form a word of their own, kept under GWL_EXSTYLE. Both kinds are DWORD, so the
// compiler does not notice when one is put in the place of the other.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD WS_EX_LAYERED = 0x00080000;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
// In Win32 a class without this style gets a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK.
constexpr UINT CS_DBLCLKS = 0x0008;

// Creation and placement.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
// Equal to a null handle, so a null passed to SetWindowPos asks for the top of the stacking order
// unless SWP_NOZORDER is given.
inline const HWND HWND_TOP = nullptr;
// Markers and not windows. They are inline const because a reinterpret_cast is not allowed in a
// constant expression.
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO bits name what is left as it is; the arguments for that part are then ignored, as in
// the tooltip's sizing.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
// The same number as SW_SHOWMAXIMIZED, so the two cannot both be labels of one switch.
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
// Not the numbers of the SW_ commands: minimised is 1 here, but SW_SHOWMINIMIZED is 2.
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_ACTIVATE states.
constexpr WPARAM WA_INACTIVE = 0;
// In Win32 the state is only the low word of wParam, the high word telling whether the window is
// minimised.
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// System commands (wParam & 0xFFF0).
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
// The low four bits are left out by the mask: 0xF012 & 0xFFF0 is 0xF010, SC_MOVE. Without it such
// a command would match none of these values.
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

// Hit-test results.
constexpr LRESULT HTERROR = -2;
// Negative, so a result must be kept in a signed type to be compared with it.
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
// The eight borders and corners run from 10 to 17 without a gap, so a range test from HTLEFT to
// HTBOTTOMRIGHT finds them all.
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;

// GetWindowLongPtr / SetWindowLongPtr slots.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
// The id that notifyParent puts into the low word of WM_COMMAND's wParam.
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;

// GetWindow relations.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Mouse key state flags of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
// The MK_ values are single bits that may be set together, so test them with & and not with ==.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
// One notch of a wheel. Finer devices may report less at a time, so steps have to be added up
// rather than divided one by one.
constexpr int WHEEL_DELTA = 120;

constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;
// The value that dwHoverTime of TRACKMOUSEEVENT starts with.
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

// Virtual keys. Letters and digits are their capital character ('A', '0').
constexpr WPARAM VK_BACK = 0x08;
// Tab, Enter, Escape and backspace have the numbers of their control characters, which is why the
// edit control can compare a WM_CHAR with VK_BACK.
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_CLEAR = 0x0C;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_PAUSE = 0x13;
constexpr WPARAM VK_CAPITAL = 0x14;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_SNAPSHOT = 0x2C;
constexpr WPARAM VK_INSERT = 0x2D;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_LWIN = 0x5B;
constexpr WPARAM VK_RWIN = 0x5C;
constexpr WPARAM VK_APPS = 0x5D;
constexpr WPARAM VK_NUMPAD0 = 0x60;
// The digits of the number pad run on from VK_NUMPAD0, so key - VK_NUMPAD0 is the digit: 0x65
// gives 5.
constexpr WPARAM VK_NUMPAD9 = 0x69;
constexpr WPARAM VK_MULTIPLY = 0x6A;
constexpr WPARAM VK_ADD = 0x6B;
constexpr WPARAM VK_SUBTRACT = 0x6D;
constexpr WPARAM VK_DECIMAL = 0x6E;
constexpr WPARAM VK_DIVIDE = 0x6F;
constexpr WPARAM VK_F1 = 0x70;
constexpr WPARAM VK_F4 = 0x73;
constexpr WPARAM VK_F12 = 0x7B;
// The function keys are consecutive, so those not named here follow from VK_F1 + n - 1: F5 is
// 0x74.
constexpr WPARAM VK_F24 = 0x87;
constexpr WPARAM VK_NUMLOCK = 0x90;
constexpr WPARAM VK_SCROLL = 0x91;
// The punctuation keys, by their place on a US keyboard: ";:", "=+", ",<", "-_", ".>", "/?",
// "`~", "[{", "\\|", "]}", "'\"" (VK_OEM_8 has no key there), and the extra "<>" key of 102-key
// keyboards.
constexpr WPARAM VK_OEM_1 = 0xBA;
constexpr WPARAM VK_OEM_PLUS = 0xBB;
constexpr WPARAM VK_OEM_COMMA = 0xBC;
constexpr WPARAM VK_OEM_MINUS = 0xBD;
constexpr WPARAM VK_OEM_PERIOD = 0xBE;
constexpr WPARAM VK_OEM_2 = 0xBF;
constexpr WPARAM VK_OEM_3 = 0xC0;
constexpr WPARAM VK_OEM_4 = 0xDB;
constexpr WPARAM VK_OEM_5 = 0xDC;
constexpr WPARAM VK_OEM_6 = 0xDD;
constexpr WPARAM VK_OEM_7 = 0xDE;
constexpr WPARAM VK_OEM_8 = 0xDF;
constexpr WPARAM VK_OEM_102 = 0xE2;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
// Taking a timer with it moves the timer on to its next period; a look without it leaves the timer
// due.
constexpr UINT PM_REMOVE = 0x0001;

// Dialog results, control notifications and the edit control's messages.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// Being 0, it leaves wParam equal to the bare control id. A Win32 menu command looks the same
// there and differs by its null lParam.
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
// Reaches the parent before EN_CHANGE, although its number is the higher one.
constexpr WORD EN_UPDATE = 0x0400;

// Message boxes.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
// The sets of buttons are numbers in the low four bits and not flags, so only one may be chosen;
// an icon is added with |, as in MB_YESNO | MB_ICONWARNING, 0x34.
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONWARNING = 0x00000030;

// Screen metrics and device capabilities.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
// In Win32 an index for GetDeviceCaps; GetSystemMetrics of this layer answers 0 for it.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;

// System colours (for class backgrounds: index + 1).
constexpr int COLOR_WINDOW = 5;

// The message filter of dropped files.
constexpr DWORD MSGFLT_ADD = 1;
constexpr DWORD MSGFLT_REMOVE = 2;

// Error codes of GetLastError.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;

}  // namespace zth::win
