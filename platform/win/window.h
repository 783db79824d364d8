// Windows: classes, creation and destruction, styles and other attributes, owners and children,
// titles, properties, and finding a window by class and title. Everything here runs on the UI
// thread except IsWindow and FindWindowW, which any thread may call.
#pragma once

#include <string>

#include "platform/win/winTypes.h"

namespace zth::win {

// Registers a window class; 0 when the name is taken (GetLastError gives
// ERROR_CLASS_ALREADY_EXISTS) or the record lacks a name or a procedure.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
bool UnregisterClassW(const wchar_t* className, HINSTANCE instance);

// Creates a window: WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE (both with a CREATESTRUCTW), then
// WM_SIZE and WM_MOVE, and WM_SHOWWINDOW when the style has WS_VISIBLE. A window procedure that
// answers WM_NCCREATE with 0 or WM_CREATE with -1 makes the call fail (null) after the window
// was destroyed again. `parent` is the parent of a WS_CHILD window and the owner of any other;
// `menu` is a child window's control id. CW_USEDEFAULT stands for the default position or size.
HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, void* menu, HINSTANCE instance, void* param);

// Destroys the windows it owns first, then the window: WM_DESTROY to it and then to its children,
// WM_NCDESTROY to the children and then to it. Its timers, properties, capture and focus go with it.
bool DestroyWindow(HWND hwnd);

// Any thread.
bool IsWindow(HWND hwnd);

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
// Returns the previous value. A new style is written as given; call SetWindowPos with
// SWP_FRAMECHANGED to have the frame measured again.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);

// GW_OWNER, GW_CHILD (topmost child), GW_HWNDNEXT and GW_HWNDPREV (siblings in z-order).
HWND GetWindow(HWND hwnd, UINT relation);
// The parent of a child window, the owner of any other window.
HWND GetParent(HWND hwnd);
bool IsChild(HWND parent, HWND hwnd);
// The child window whose control id is `id`.
HWND GetDlgItem(HWND dialog, int id);

bool SetWindowTextW(HWND hwnd, const wchar_t* text);
// Copies at most size - 1 characters and a terminating NUL; returns the number copied.
int GetWindowTextW(HWND hwnd, wchar_t* buffer, int size);
int GetWindowTextLengthW(HWND hwnd);
// The whole title or text of the window.
std::wstring GetWindowTextString(HWND hwnd);
int GetClassNameW(HWND hwnd, wchar_t* buffer, int size);

// The oldest top-level window whose class and title match (case-insensitive); a null class or
// title matches any. Any thread.
HWND FindWindowW(const wchar_t* className, const wchar_t* windowName);

// Properties: named values kept with the window and dropped when it is destroyed.
bool SetPropW(HWND hwnd, const wchar_t* name, HANDLE data);
HANDLE GetPropW(HWND hwnd, const wchar_t* name);
HANDLE RemovePropW(HWND hwnd, const wchar_t* name);

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Letting a message through the privilege filter: there is no such filter here, so it always succeeds.
bool ChangeWindowMessageFilter(UINT message, DWORD action);

// The error of the last failed call on this thread.
DWORD GetLastError();
void SetLastError(DWORD error);

}  // namespace zth::win
