// A window object over a window of the window layer: class, creation, showing, modal runs that
// end with Close's code, centring, and the end of the window.
#pragma once

#include <memory>

#include "platform/duilib/duiTypes.h"

namespace zth::duilib {

// The window's messages go to HandleMessage; OnFinalMessage hears of its end. A window ended while
// one of its own messages is being handled (a handler ran a message box, under which it closed)
// hears of its end once the outermost of them has returned, so that an object that deletes itself
// in OnFinalMessage is never deleted under its own HandleMessage; that handling finds GetHWND()
// null from the end on.
class CWindowWnd {
public:
    CWindowWnd();
    // Destroys a window that still exists, without calling back into the object. Its owner may
    // delete it from one of its handlers: nothing of it is used after that handler returns.
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND GetHWND() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    bool RegisterWindowClass();
    // `hwndParent` is the owner (the parent of a WS_CHILD window). Null when creation fails.
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT& rc);
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x = win::CW_USEDEFAULT,
                int y = win::CW_USEDEFAULT, int cx = win::CW_USEDEFAULT, int cy = win::CW_USEDEFAULT);

    void ShowWindow(bool bShow = true, bool bTakeFocus = true);
    // Shows the window and runs its modal loop; returns the code given to Close (-1 when the
    // message loop is told to quit first, 0 when the window ends without Close).
    UINT ShowModal();
    // Ends the window with a code: posts WM_CLOSE with the code as wParam.
    void Close(UINT nRet = win::IDOK);
    // Over the owner's window rectangle, or the work area of the nearest monitor without an owner;
    // kept inside the work area.
    void CenterWindow();
    // Resizes the window so that its client area gets this size (-1 keeps a dimension).
    void ResizeClient(int cx = -1, int cy = -1);

    // To the object's window; nothing (0) once it has ended.
    LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    virtual LPCTSTR GetWindowClassName() const = 0;
    virtual LPCTSTR GetSuperClassName() const;
    virtual UINT GetClassStyle() const;
    // The window procedure of the object; the base gives the message to DefWindowProcW.
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The window is gone (after WM_NCDESTROY, and after every message of it being handled then);
    // the object may delete itself here.
    virtual void OnFinalMessage(HWND hWnd);

    static LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;

private:
    // Messages of the window in HandleMessage now, nested ones included.
    int m_nHandling = 0;
    // Cleared when the object goes, so that the handling that deleted it stops using it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // The window that ended while messages of it were being handled; null when none did.
    HWND m_hWndEnded = nullptr;
};

}  // namespace zth::duilib
