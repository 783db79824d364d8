// The colour dialog window.
#include "platform/win/colorDialog.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/sys/zassert.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/modalLoop.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::win {

namespace {

constexpr const wchar_t* kClassName = L"ZthColorDialog";
constexpr int kWidth = 450;
constexpr int kHeight = 280;
constexpr int kSwatchColumns = 8;
constexpr int kSwatchCount = 16;

// The dialog that runs now; one at a time, since it is modal to the program.
CHOOSECOLORW* g_running = nullptr;

int fieldValue(HWND dialog, int id) {
    const std::wstring text = GetWindowTextString(GetDlgItem(dialog, id));
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, 0L, 255L));
}

COLORREF fieldColour(HWND dialog) {
    return RGB(fieldValue(dialog, COLOR_RED), fieldValue(dialog, COLOR_GREEN), fieldValue(dialog, COLOR_BLUE));
}

void setFields(HWND dialog, COLORREF colour) {
    SetWindowTextW(GetDlgItem(dialog, COLOR_RED), std::to_wstring(GetRValue(colour)).c_str());
    SetWindowTextW(GetDlgItem(dialog, COLOR_GREEN), std::to_wstring(GetGValue(colour)).c_str());
    SetWindowTextW(GetDlgItem(dialog, COLOR_BLUE), std::to_wstring(GetBValue(colour)).c_str());
}

RECT previewRect() { return {250, 10, 330, 70}; }

void fill(cairo_t* cr, const RECT& r, COLORREF colour) {
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

void paintDialog(HWND dialog) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(dialog, &ps);
    if (cairo_t* cr = GetDcCairo(dc)) {
        cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
        cairo_paint(cr);
        for (int i = 0; i < kSwatchCount && g_running && g_running->lpCustColors; ++i)
            fill(cr, ColorDialogSwatchRect(i), g_running->lpCustColors[i]);
        fill(cr, previewRect(), fieldColour(dialog));
    }
    EndPaint(dialog, &ps);
}

void clickAt(HWND dialog, int x, int y) {
    for (int i = 0; i < kSwatchCount && g_running && g_running->lpCustColors; ++i) {
        const RECT r = ColorDialogSwatchRect(i);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            setFields(dialog, g_running->lpCustColors[i]);
            return;
        }
    }
}

LRESULT dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_running != nullptr && (g_running->Flags & CC_ENABLEHOOK) != 0 && g_running->lpfnHook != nullptr &&
        g_running->lpfnHook(dialog, message, wParam, lParam) != 0)
        return 0;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const WORD code = HIWORD(wParam);
        if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
            if (id == IDOK && g_running != nullptr)
                g_running->rgbResult = fieldColour(dialog);
            EndModalLoop(dialog, id);
        } else if (code == EN_CHANGE && id >= COLOR_RED && id <= COLOR_BLUE) {
            const RECT preview = previewRect();
            InvalidateRect(dialog, &preview, false);
        }
        return 0;
    }
    case WM_LBUTTONDOWN: clickAt(dialog, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_CLOSE: EndModalLoop(dialog, IDCANCEL); return 0;
    case WM_PAINT: paintDialog(dialog); return 0;
    default: return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

HWND child(HWND dialog, const wchar_t* className, const wchar_t* text, int id, int x, int y, int w, int h) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE, x, y, w, h, dialog,
                           reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

// Centred on the owner, or on the primary work area without one.
POINT centredOrigin(HWND owner) {
    RECT reference;
    if (!GetWindowRect(owner, &reference) || IsIconic(owner)) {
        MONITORINFO info;
        GetMonitorInfoW(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), &info);
        reference = info.rcWork;
    }
    return {(reference.left + reference.right - kWidth) / 2, (reference.top + reference.bottom - kHeight) / 2};
}

HWND createDialog(HWND owner) {
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = kClassName;
    windowClass.lpfnWndProc = dialogProc;
    RegisterClassExW(&windowClass);
    const POINT origin = centredOrigin(owner);
    const HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, L"Colour", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        origin.x, origin.y, kWidth, kHeight, owner, nullptr, nullptr, nullptr);
    if (dialog == nullptr)
        return nullptr;
    child(dialog, L"STATIC", L"Custom colours:", -1, 10, 8, 150, 18);
    child(dialog, L"STATIC", L"Red:", -1, 250, 88, 45, 22);
    child(dialog, L"EDIT", L"", COLOR_RED, 300, 86, 60, 22);
    child(dialog, L"STATIC", L"Green:", -1, 250, 118, 45, 22);
    child(dialog, L"EDIT", L"", COLOR_GREEN, 300, 116, 60, 22);
    child(dialog, L"STATIC", L"Blue:", -1, 250, 148, 45, 22);
    child(dialog, L"EDIT", L"", COLOR_BLUE, 300, 146, 60, 22);
    child(dialog, L"BUTTON", L"OK", IDOK, 10, 240, 60, 24);
    child(dialog, L"BUTTON", L"Cancel", IDCANCEL, 80, 240, 60, 24);
    return dialog;
}

}  // namespace

RECT ColorDialogSwatchRect(int index) {
    const int column = index % kSwatchColumns;
    const int row = index / kSwatchColumns;
    const LONG left = 10 + column * 28;
    const LONG top = 30 + row * 26;
    return {left, top, left + 24, top + 20};
}

bool ChooseColorW(CHOOSECOLORW* choose) {
    if (!ZASSERT(choose != nullptr) || !ZASSERT(g_running == nullptr))
        return false;
    g_running = choose;
    const HWND dialog = createDialog(choose->hwndOwner);
    if (dialog == nullptr) {
        g_running = nullptr;
        return false;
    }
    setFields(dialog, (choose->Flags & CC_RGBINIT) != 0 ? choose->rgbResult : RGB(0, 0, 0));
    if ((choose->Flags & CC_ENABLEHOOK) != 0 && choose->lpfnHook != nullptr)
        choose->lpfnHook(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(choose));
    ShowWindow(dialog, SW_SHOW);
    const INT_PTR code = RunModalLoop(dialog);
    DestroyWindow(dialog);
    g_running = nullptr;
    return code == IDOK;
}

}  // namespace zth::win
