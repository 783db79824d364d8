// Drawing on windows: each top-level window has a cairo image surface the size of its client
// area (32-bit, premultiplied alpha) at the display's scale, so that drawing in client
// coordinates is sharp on a scaled display; device contexts draw into it or into memory bitmaps
// (one pixel per logical pixel), and WM_PAINT comes for what was invalidated. Also window
// regions and layered windows.
#pragma once

#include <cairo.h>

#include "platform/win/winTypes.h"

namespace zth::win {

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
constexpr int BITSPIXEL = 12;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr DWORD ULW_ALPHA = 0x00000002;
constexpr std::uint8_t AC_SRC_OVER = 0x00;
constexpr std::uint8_t AC_SRC_ALPHA = 0x01;

// Marks part of the client area (null: all of it) for the next WM_PAINT. Windows paint before
// their children, and children always paint again what their parent painted over.
bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase);
// Null validates everything; a rectangle validates the pending area when it covers it.
bool ValidateRect(HWND hwnd, const RECT* rect);
// Sends WM_PAINT now to the window and its children that have an invalid area and are visible.
bool UpdateWindow(HWND hwnd);
// The pending area in client coordinates; false when there is none.
bool GetUpdateRect(HWND hwnd, RECT* rect, bool erase);

// The DC of the pending area (rcPaint), which becomes valid; the children under it become invalid
// there. EndPaint hands the new pixels to the backend.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A DC for the client area, or for the whole window (the non-client part lies outside the
// surface and is clipped away). Release it with ReleaseDC.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// A memory DC holding a 1 x 1 bitmap until another one is selected into it.
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
// A transparent 32-bit bitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Selects a bitmap into a memory DC and returns the one it held; a region is not selectable.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);

// SRCCOPY only: the source pixels replace the destination's, alpha included.
bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Scales smoothly in HALFTONE mode and by nearest pixel otherwise.
bool StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
int SetStretchBltMode(HDC dc, int mode);
// LOGPIXELSX, LOGPIXELSY (the screen's resolution in device pixels: the font resolution times
// the display's scale, 192 on a display scaled to 200%) and BITSPIXEL (32).
int GetDeviceCaps(HDC dc, int index);

// The cairo context behind a DC, with the DC's origin at (0, 0) and its clip applied; owned by
// the DC. Null for an unknown DC.
cairo_t* GetDcCairo(HDC dc);
// The surface of a window's top-level window (with the display's device scale), or of a
// bitmap; owned by the window or bitmap.
cairo_surface_t* GetWindowSurface(HWND hwnd);
cairo_surface_t* GetBitmapSurface(HBITMAP bitmap);

HRGN CreateRectRgn(int left, int top, int right, int bottom);
// A rectangle with corners rounded by an ellipse of `ellipseWidth` x `ellipseHeight`. As with the
// call it stands for, the right and bottom edges lie one pixel inside the given ones: callers
// pass right + 1 and bottom + 1 for a region that covers a whole rectangle.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
bool PtInRegion(HRGN region, int x, int y);
// The window takes the region (window coordinates) and deletes it when done; null removes the
// region. Points outside it are not part of the window.
int SetWindowRgn(HWND hwnd, HRGN region, bool redraw);
// Copies the window's region into `region`; 0 (ERROR) when the window has none, otherwise
// SIMPLEREGION or COMPLEXREGION.
int GetWindowRgn(HWND hwnd, HRGN region);

// Whether the desktop can show layered windows with per-pixel alpha; without it they stay unseen.
bool LayeredWindowsSupported();
// A layered window (WS_EX_LAYERED) takes its pixels from a DC: it moves to `position` and takes
// `size` when they are given, and `size` pixels of `source` from `sourcePoint` replace its surface.
bool UpdateLayeredWindow(HWND hwnd, HDC destination, const POINT* position, const SIZE* size, HDC source,
                         const POINT* sourcePoint, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);

}  // namespace zth::win
