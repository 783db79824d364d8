// One window's control tree at work: events, layout and painting, notifications, message filters,
// timers, fonts, names and pictures; and the program's paths and message loop.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/textHash.h"

namespace zth::duilib {

struct TFontInfo {
    CDuiString sFontName;
    // In pixels.
    int iSize = 12;
    bool bBold = false;
    bool bUnderline = false;
    bool bItalic = false;
};

// It turns window messages into control events (the pointer's enter, hover and leave among them:
// the control under a resting pointer shows its tooltip until the pointer leaves it, a button is
// pressed or a key goes down), lays the tree out and paints it, delivers
// notifications to the registered notifiers (at once or queued), passes messages to message
// filters, runs control timers, keeps fonts, names, option groups and the picture cache, and
// holds the window's caption, size box, sizes and round corner. The static part holds the
// program's instance and resource paths and the message loop.
class CPaintManagerUI {
public:
    CPaintManagerUI();
    // Destroys the controls waiting for clean-up and then the attached tree.
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // --- The program ---
    static HINSTANCE GetInstance();
    static void SetInstance(HINSTANCE hInst);
    // The program folder, ending with '/'.
    static CDuiString GetInstancePath();
    static CDuiString GetCurrentPath();
    // Where layouts and pictures with relative names are found, ending with '/'; by default the
    // program folder followed by "skin/ZRThemeDesign/".
    static CDuiString GetResourcePath();
    static void SetResourcePath(LPCTSTR pStrPath);
    // Takes and dispatches messages until WM_QUIT.
    static void MessageLoop();

    // --- The window ---
    // Binds the manager to its window; a manager serves one window.
    void Init(HWND hWnd);
    HWND GetPaintWindow() const { return m_hWndPaint; }
    // The last pointer position in client coordinates; (-1, -1) while it is outside the window.
    POINT GetMousePos() const;
    SIZE GetClientSize() const;
    SIZE GetInitSize() const { return m_szInitWindowSize; }
    // The window's size when it is created (WM_CREATE sizes it to this).
    void SetInitSize(int cx, int cy);
    RECT& GetSizeBox() { return m_rcSizeBox; }
    void SetSizeBox(const RECT& rcSizeBox) { m_rcSizeBox = rcSizeBox; }
    RECT& GetCaptionRect() { return m_rcCaption; }
    void SetCaptionRect(const RECT& rcCaption) { m_rcCaption = rcCaption; }
    SIZE GetRoundCorner() const { return m_szRoundCorner; }
    void SetRoundCorner(int cx, int cy) { m_szRoundCorner = SIZE{cx, cy}; }
    SIZE GetMinInfo() const { return m_szMinWindow; }
    void SetMinInfo(int cx, int cy) { m_szMinWindow = SIZE{cx, cy}; }
    SIZE GetMaxInfo() const { return m_szMaxWindow; }
    void SetMaxInfo(int cx, int cy) { m_szMaxWindow = SIZE{cx, cy}; }
    // Dots per inch of the window's screen; kept for the callers, the layout is in pixels.
    int GetDPI() const { return m_nDPI; }
    void SetDPI(int iDPI) { m_nDPI = iDPI; }
    // Repaints the whole window / part of it.
    void Invalidate();
    void Invalidate(const RECT& rcItem);
    // The tree is laid out again before the next paint.
    void NeedUpdate();

    // --- Fonts and default colours ---
    // Appends a font and returns its index (0, 1, 2 ... in the order added).
    int AddFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    // Puts a font at a given index (an XML font list's id), replacing one that was there.
    void AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    int GetFontCount() const;
    // The font at an index; the default font for -1 or an index that holds none.
    const TFontInfo& GetFontInfo(int iFont) const;
    const TFontInfo& GetDefaultFontInfo() const { return m_defaultFont; }
    void SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    DWORD GetDefaultFontColor() const { return m_dwDefaultFontColor; }
    void SetDefaultFontColor(DWORD dwColor) { m_dwDefaultFontColor = dwColor; }
    DWORD GetDefaultDisabledColor() const { return m_dwDefaultDisabledColor; }
    void SetDefaultDisabledColor(DWORD dwColor) { m_dwDefaultDisabledColor = dwColor; }

    // --- Pictures ---
    // A picture by file (relative to the resource path or absolute), decoded once and kept while
    // the file's modification time and size stay the same; a changed file is decoded again. Null
    // when it cannot be read. dwMask makes pixels of that RGB colour transparent.
    std::shared_ptr<const TImageInfo> GetImageEx(LPCTSTR bitmap, DWORD dwMask = 0);
    // Forgets one picture, or all of them.
    static void RemoveImage(LPCTSTR bitmap);
    static void RemoveAllImages();
    // A picture declared by name (a layout's Image element): the image string it stands for in
    // the window's image attributes. Declaring a name again replaces it; null for an unknown name.
    void AddImageString(LPCTSTR pStrName, LPCTSTR pStrImage);
    LPCTSTR GetImageString(LPCTSTR pStrName) const;

    // --- Default attributes ---
    // The attribute list ('name="value" ...') that every control of a class built for this window
    // gets before its own attributes (a layout's Default element); the class as the layout's tag,
    // compared without case. Null when the class has none.
    void AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList);
    LPCTSTR GetDefaultAttributeList(LPCTSTR pStrControlName) const;

    // --- The tree ---
    // Makes the control the root of the window: its names are registered, it and its subtree
    // are initialised, and the window is laid out and painted anew. "windowinit" follows with the
    // first paint.
    bool AttachDialog(CControlUI* pControl);
    // Brings a control (and its subtree) into this manager under the given parent (its own parent
    // when null): names registered, then Init, the children before their parents.
    bool InitControls(CControlUI* pControl, CControlUI* pParent = nullptr);
    // Forgets a control and everything inside it as they leave the tree: names, timers, focus,
    // hover and capture.
    void DetachControls(CControlUI* pControl);
    // Forgets a control that is being destroyed: what DetachControls forgets for it, its option
    // groups, the clean-up entry and the queued notifications it sent.
    void ReapObjects(CControlUI* pControl);
    CControlUI* GetRoot() const { return m_pRoot; }
    // The control registered under the name; on a clash the one registered last.
    CControlUI* FindControl(LPCTSTR pstrName) const;
    // Every control registered under the name, in the order they were registered.
    std::vector<CControlUI*> FindControls(LPCTSTR pstrName) const;
    // The same without a copy; null for none. It stays valid while no control of the name is
    // forgotten.
    const std::vector<CControlUI*>* NamedControls(std::wstring_view name) const;
    // The deepest visible control whose mouse input is on under a client point.
    CControlUI* FindControl(POINT pt) const;
    CControlUI* FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const;
    CControlUI* FindSubControlByPoint(CControlUI* pParent, POINT pt) const;
    CControlUI* FindSubControlByClass(CControlUI* pParent, LPCTSTR pstrClass, int iIndex = 0);
    // For SetName: moves a registered control to its new name.
    void RenameControl(CControlUI* pControl, const CDuiString& oldName);

    // --- Focus, capture, timers, clean-up ---
    CControlUI* GetFocus() const { return m_pFocus; }
    // Gives the keyboard focus to a control (null: none), with UIEVENT_KILLFOCUS to the old one
    // and UIEVENT_SETFOCUS to the new one.
    void SetFocus(CControlUI* pControl);
    // Tab and Shift+Tab: the focus goes to the next (previous) tab stop after the focused control
    // in the tree's order, wrapping around; tab stops are the visible, enabled, keyboard-enabled
    // controls with UIFLAG_TABSTOP. False when there is none.
    bool SetNextTabControl(bool bForward = true);
    // The buttons that Return and Escape click, found by name when the key comes: Return when the
    // focused control does not take it (UIFLAG_WANTRETURN), Escape always. Empty: none.
    void SetDefaultButton(LPCTSTR pstrName) { m_sDefaultButton = pstrName; }
    void SetCancelButton(LPCTSTR pstrName) { m_sCancelButton = pstrName; }
    // Mouse capture for the window.
    void SetCapture();
    void ReleaseCapture();
    bool IsCaptured() const { return m_bMouseCapture; }
    // A timer of a control: UIEVENT_TIMER with wParam = nTimerID every uElapse ms. Setting it
    // again restarts it.
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();
    // For test drivers: the controls whose timers are set, one entry for each timer.
    std::vector<CControlUI*> TimerControls() const;
    // Destroys the control once the event or notification that runs now has ended.
    void AddDelayedCleanup(CControlUI* pControl);

    // --- Option groups ---
    bool AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    // The controls of a group in the order they joined; null for an unknown group.
    const std::vector<CControlUI*>* GetOptionGroup(LPCTSTR pStrGroupName) const;
    void RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    void RemoveAllOptionGroups();

    // --- Notifications ---
    // Notifiers get every notification in the order they were added, including one added while a
    // notification is delivered (it gets that one too). False when it is there already.
    bool AddNotifier(INotifyUI* pControl);
    // Safe during a delivery; the notifier gets nothing more.
    bool RemoveNotifier(INotifyUI* pControl);
    // Fills in the time and the pointer position. At once (first the sender's OnNotify, then every
    // notifier), or queued: delivered on the UI thread after the current delivery, in the order
    // sent. Queuing works from any thread. A queued notification whose sender is destroyed before
    // its turn is dropped.
    void SendNotify(TNotifyUI& Msg, bool bAsync = false);
    void SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0,
                    bool bAsync = false);

    // --- Messages ---
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);
    // The window procedure's helper: message filters first, then the manager's own handling of
    // paint, size, mouse, keys, timers and its queue. True when the message was handled, with its
    // result in lRes.
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);

    // The private messages of the queue and the clean-up, posted to the window.
    static constexpr UINT WM_DUI_ASYNCNOTIFY = 0x8000 + 0x0D01;
    static constexpr UINT WM_DUI_CLEANUP = 0x8000 + 0x0D02;

private:
    struct TimerInfo {
        CControlUI* control;
        UINT id;
        UINT_PTR windowTimer;
    };

    void registerName(CControlUI* pControl);
    void unregisterName(CControlUI* pControl);
    void forget(CControlUI* pControl);
    void deliver(TNotifyUI& msg);
    void deliverQueued();
    void scheduleCleanup();
    void runCleanup();
    // False when the handling destroyed the manager.
    // Clicks the named button; false when it is missing, hidden or disabled.
    bool activateButton(const std::wstring& name);
    bool dispatchEvent(CControlUI* pControl, int type, WPARAM wParam, LPARAM lParam, WORD keyState = 0,
                       TCHAR chKey = 0);
    void layout();
    void paint();
    bool handleMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The control's tooltip (nothing for an empty one) below the pointer, lines wrapped at the
    // control's tooltip width; the window is made on first use and goes with the manager.
    void showToolTip(CControlUI* pControl);
    void hideToolTip();
    bool handleTimer(WPARAM wParam);
    void setMousePos(POINT pt);

    HWND m_hWndPaint = nullptr;
    CControlUI* m_pRoot = nullptr;
    CControlUI* m_pFocus = nullptr;
    std::wstring m_sDefaultButton;
    std::wstring m_sCancelButton;
    CControlUI* m_pEventHover = nullptr;
    CControlUI* m_pEventClick = nullptr;
    HWND m_hwndToolTip = nullptr;
    bool m_bMouseCapture = false;
    bool m_bMouseTracking = false;
    bool m_bWindowInitSent = false;
    bool m_bUpdateNeeded = false;
    std::atomic<int> m_mouseX{-1};
    std::atomic<int> m_mouseY{-1};

    SIZE m_szInitWindowSize;
    SIZE m_szMinWindow;
    SIZE m_szMaxWindow;
    SIZE m_szRoundCorner;
    RECT m_rcSizeBox;
    RECT m_rcCaption;
    int m_nDPI = 96;

    TFontInfo m_defaultFont;
    std::map<int, TFontInfo> m_fonts;
    DWORD m_dwDefaultFontColor = 0xFF000000;
    DWORD m_dwDefaultDisabledColor = 0xFFA7A6AA;

    std::unordered_map<std::wstring, CDuiString> m_imageStrings;
    // By the class name in lower case.
    std::unordered_map<std::wstring, CDuiString> m_defaultAttributes;

    // Names to the controls registered under them, oldest first.
    std::unordered_map<std::wstring, std::vector<CControlUI*>, sys::TextHash, std::equal_to<>> m_names;
    std::map<std::wstring, std::vector<CControlUI*>> m_optionGroups;
    // The controls in m_optionGroups, with the number of groups each is in.
    std::unordered_map<CControlUI*, int> m_groupMembers;

    // Null entries are notifiers removed during a delivery; they are dropped when none runs.
    std::vector<INotifyUI*> m_notifiers;
    std::vector<IMessageFilterUI*> m_filters;
    int m_nDelivering = 0;
    int m_nFiltering = 0;

    std::vector<TimerInfo> m_timers;
    UINT m_uNextTimerID = 0x1000;

    std::vector<CControlUI*> m_delayedCleanup;
    // Events and notifications running now; the clean-up waits until none does.
    int m_nDispatchDepth = 0;
    bool m_bCleanupPosted = false;

    std::mutex m_queueMutex;
    std::deque<TNotifyUI> m_asyncNotify;
    // Cleared when the manager goes, so that a delivery in progress stops.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zth::duilib
