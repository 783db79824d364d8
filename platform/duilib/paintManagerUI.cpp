// The paint manager: events, layout and painting, notifications, timers, names and pictures of
// one window, and the program-wide paths and message loop.
#include "platform/duilib/paintManagerUI.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <cwchar>

#include "platform/duilib/imageCache.h"
#include "platform/duilib/paintBackdrop.h"
#include "platform/duilib/paintPictures.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/sys/zassert.h"
#include "platform/win/cursors.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "platform/win/timers.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::duilib {

namespace {

// A tooltip's top edge lies this far below the pointer's hot spot, clear of the arrow.
constexpr int kToolTipBelowPointer = 20;

// Shared by the managers of the whole program, like the resource path below.
HINSTANCE g_instance = nullptr;
CDuiString g_resourcePath;

// "skin" becomes "skin/" and "skin/" stays as it is. An empty path stays empty: a slash alone
// would name the root folder, and GetResourcePath takes empty to mean that no path is set.
CDuiString withTrailingSlash(CDuiString path) {
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'/')
        path += L'/';
    return path;
}

// Every control of a subtree, parents before their children.
std::vector<CControlUI*> subtree(CControlUI* root, UINT flags = UIFIND_ALL) {
    std::vector<CControlUI*> controls;
    if (root != nullptr) {
        // The callback notes each control and returns null, so the search finds no match and goes
        // on through the whole subtree. The flags can narrow the walk, for example to visible
        // controls.
        root->FindControl(
            [](CControlUI* control, LPVOID data) -> CControlUI* {
                static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
                return nullptr;
            },
            &controls, flags | UIFIND_ME_FIRST);
    }
    // The list is a snapshot of plain pointers: it owns nothing and does not follow later changes
    // of the tree.
    return controls;
}

// The notifiers and the message filters: each listener once, no null. A listener removed while
// its list is being walked is blanked, and the walk drops the blanks when it ends.
template <class Listener>
bool addListener(std::vector<Listener*>& list, Listener* listener) {
    if (listener == nullptr || std::find(list.begin(), list.end(), listener) != list.end())
        return false;
    list.push_back(listener);
    return true;
}

// While a walk is under way, the entry is blanked, not erased, so that indices keep their meaning:
// with a, b and c listed and the walk at index 1, erasing a would move c to index 1 and the walk
// would pass over it.
template <class Listener>
bool removeListener(std::vector<Listener*>& list, Listener* listener, bool walking) {
    const auto found = std::find(list.begin(), list.end(), listener);
    // The null test is needed although addListener refuses null: during a walk the list may hold
    // blanks, and a search for null would find one.
    if (listener == nullptr || found == list.end())
        return false;
    if (walking)
        *found = nullptr;
    else
        list.erase(found);
    return true;
}

}  // namespace

// --- The program ---

HINSTANCE CPaintManagerUI::GetInstance() { return g_instance; }

void CPaintManagerUI::SetInstance(HINSTANCE hInst) { g_instance = hInst; }

CDuiString CPaintManagerUI::GetInstancePath() {
    return withTrailingSlash(CDuiString(sys::pathToWide(sys::programFolder())));
}

CDuiString CPaintManagerUI::GetCurrentPath() {
    return withTrailingSlash(CDuiString(sys::pathToWide(sys::currentDirectory())));
}

CDuiString CPaintManagerUI::GetResourcePath() {
    // No path set, or an empty one, falls back to a folder beside the program.
    if (g_resourcePath.IsEmpty())
        return GetInstancePath() + L"skin/ZRThemeDesign/";
    return g_resourcePath;
}

void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath) {
    CDuiString path(pStrPath);
    // Done before the trailing slash is checked, so a path that ends in a backslash gets no second
    // separator.
    path.Replace(L"\\", L"/");
    g_resourcePath = withTrailingSlash(path);
}

void CPaintManagerUI::MessageLoop() {
    MSG msg;
    // The null window takes messages for all windows of this thread. The loop ends when
    // GetMessageW returns 0, which it does for WM_QUIT.
    while (win::GetMessageW(&msg, nullptr, 0, 0)) {
        win::TranslateMessage(&msg);
        win::DispatchMessageW(&msg);
    }
}

// --- Life ---

CPaintManagerUI::CPaintManagerUI() {
    m_defaultFont.sFontName = L"sans-serif";
    m_defaultFont.iSize = 12;
}

// Clearing the shared flag comes first: a dispatch, delivery or paint still on the stack holds its
// own reference to the flag and returns on seeing false, without touching members that are gone.
CPaintManagerUI::~CPaintManagerUI() {
    *m_alive = false;
    if (m_hWndPaint != nullptr)
        PaintPictures::forget(m_hWndPaint);
    // The member list is emptied before the loop, because ReapObjects erases from m_delayedCleanup
    // and would upset a walk over the member itself.
    for (CControlUI* control : std::exchange(m_delayedCleanup, {}))
        delete control;
    // The root pointer is already null while the tree is being destroyed, so nothing run by the
    // destructors can reach the tree through it.
    delete std::exchange(m_pRoot, nullptr);
    RemoveAllTimers();
    // The tip is created with the painted window as its owner and may have gone with it, hence the
    // IsWindow test.
    if (m_hwndToolTip != nullptr && win::IsWindow(m_hwndToolTip))
        win::DestroyWindow(m_hwndToolTip);
}

// Ties the manager to its window and catches up on what had to wait for one. Notifications queued
// earlier had no window to post to, so one message is posted for each: three waiting notifications
// give three messages, and each message delivers one.
void CPaintManagerUI::Init(HWND hWnd) {
    if (m_hWndPaint != nullptr && m_hWndPaint != hWnd)
        PaintPictures::forget(m_hWndPaint);
    m_hWndPaint = hWnd;
    std::size_t queued = 0;
    {
        // Only the count is read under the lock; posting happens after it is released.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        queued = m_asyncNotify.size();
    }
    for (std::size_t i = 0; i < queued; ++i)
        win::PostMessageW(m_hWndPaint, WM_DUI_ASYNCNOTIFY, 0, 0);
    if (!m_delayedCleanup.empty())
        scheduleCleanup();
}

// In client coordinates, as the last mouse message handled here left it; it is (-1, -1) after the
// pointer has left the window.
POINT CPaintManagerUI::GetMousePos() const { return POINT{m_mouseX.load(), m_mouseY.load()}; }

void CPaintManagerUI::setMousePos(POINT pt) {
    m_mouseX.store(pt.x);
    m_mouseY.store(pt.y);
}

SIZE CPaintManagerUI::GetClientSize() const {
    RECT client;
    win::GetClientRect(m_hWndPaint, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

void CPaintManagerUI::SetInitSize(int cx, int cy) {
    m_szInitWindowSize = SIZE{cx, cy};
    // SWP_NOMOVE makes the two zeros for the position meaningless: only the size changes. Without
    // a window the size is just remembered.
    if (m_hWndPaint != nullptr)
        win::SetWindowPos(m_hWndPaint, nullptr, 0, 0, cx, cy, win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void CPaintManagerUI::Invalidate() {
    if (m_hWndPaint != nullptr)
        win::InvalidateRect(m_hWndPaint, nullptr, false);
}

void CPaintManagerUI::Invalidate(const RECT& rcItem) {
    // An empty rectangle asks for no repaint at all; the whole window is asked for through the
    // overload without arguments.
    if (m_hWndPaint != nullptr && !IsRectEmpty(rcItem))
        win::InvalidateRect(m_hWndPaint, &rcItem, false);
}

// Only marks the layout as stale and asks for a paint. The work is done by layout() at the start
// of that paint, so many calls before it cost one pass.
void CPaintManagerUI::NeedUpdate() {
    m_bUpdateNeeded = true;
    Invalidate();
}

// --- Fonts ---

int CPaintManagerUI::AddFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic) {
    // One above the highest id in use: with fonts 0 and 5 the new id is 6, and gaps are not
    // filled. This relies on the map being ordered by id.
    const int id = m_fonts.empty() ? 0 : m_fonts.rbegin()->first + 1;
    AddFont(id, pStrFontName, nSize, bBold, bUnderline, bItalic);
    return id;
}

void CPaintManagerUI::AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic) {
    // Creates the entry or overwrites the font already stored under this id; controls that refer
    // to the id pick up the new font.
    TFontInfo& font = m_fonts[id];
    font.sFontName = pStrFontName;
    font.iSize = nSize;
    font.bBold = bBold;
    font.bUnderline = bUnderline;
    font.bItalic = bItalic;
    NeedUpdate();
}

int CPaintManagerUI::GetFontCount() const { return static_cast<int>(m_fonts.size()); }

// An id not registered gives the default font. The -1 that TListInfoUI starts with normally ends
// here.
const TFontInfo& CPaintManagerUI::GetFontInfo(int iFont) const {
    const auto found = m_fonts.find(iFont);
    return found != m_fonts.end() ? found->second : m_defaultFont;
}

void CPaintManagerUI::SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic) {
    m_defaultFont.sFontName = pStrFontName;
    m_defaultFont.iSize = nSize;
    m_defaultFont.bBold = bBold;
    m_defaultFont.bUnderline = bUnderline;
    m_defaultFont.bItalic = bItalic;
    NeedUpdate();
}

// --- Pictures ---

std::shared_ptr<const TImageInfo> CPaintManagerUI::GetImageEx(LPCTSTR bitmap, DWORD dwMask) {
    // The path is resolved first and serves as the cache key. An empty result means there is
    // nothing to load, and the cache is not asked.
    const CDuiString path = CRenderEngine::ResolveImagePath(bitmap);
    if (path.IsEmpty())
        return nullptr;
    return ImageCache::instance().get(sys::wideToUtf8(path.str()), dwMask);
}

void CPaintManagerUI::RemoveImage(LPCTSTR bitmap) {
    ImageCache::instance().remove(sys::wideToUtf8(CRenderEngine::ResolveImagePath(bitmap).str()));
}

// The cache is one for the program, so this also drops pictures that other windows use.
void CPaintManagerUI::RemoveAllImages() { ImageCache::instance().clear(); }

void CPaintManagerUI::AddImageString(LPCTSTR pStrName, LPCTSTR pStrImage) {
    // A name given again replaces its string. The pointer GetImageString returned for it before
    // must not be kept across such a call.
    if (pStrName != nullptr && *pStrName != L'\0' && pStrImage != nullptr)
        m_imageStrings[pStrName] = pStrImage;
}

LPCTSTR CPaintManagerUI::GetImageString(LPCTSTR pStrName) const {
    if (pStrName == nullptr)
        return nullptr;
    const auto found = m_imageStrings.find(pStrName);
    return found == m_imageStrings.end() ? nullptr : found->second.GetData();
}

// --- Default attributes ---

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList) {
    if (pStrControlName == nullptr || *pStrControlName == L'\0' || pStrControlAttrList == nullptr)
        return;
    CDuiString name(pStrControlName);
    // Names are lowered here and again on lookup, so "Button" and "BUTTON" share one entry.
    name.MakeLower();
    m_defaultAttributes[name.str()] = pStrControlAttrList;
}

LPCTSTR CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const {
    if (pStrControlName == nullptr)
        return nullptr;
    CDuiString name(pStrControlName);
    name.MakeLower();
    const auto found = m_defaultAttributes.find(name.str());
    return found == m_defaultAttributes.end() ? nullptr : found->second.GetData();
}

// --- The tree ---

bool CPaintManagerUI::AttachDialog(CControlUI* pControl) {
    // ZASSERT yields the tested condition, so a null control is both reported and turned away.
    if (!ZASSERT(pControl != nullptr))
        return false;
    // The old root is queued, not deleted at once, since this call may come from one of its own
    // event handlers. Attaching the same root again must not queue it.
    if (m_pRoot != nullptr && m_pRoot != pControl)
        AddDelayedCleanup(m_pRoot);
    m_pRoot = pControl;
    // Makes layout() send "windowinit" again, once for this root.
    m_bWindowInitSent = false;
    InitControls(pControl, nullptr);
    NeedUpdate();
    return true;
}

// Hands the manager to the subtree in two passes with the names registered between them. When the
// second pass runs with bInit true, FindControl can already find the subtree's controls by name.
bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent) {
    if (!ZASSERT(pControl != nullptr))
        return false;
    // Without a parent given, the control keeps the one it has.
    CControlUI* parent = pParent != nullptr ? pParent : pControl->GetParent();
    pControl->SetManager(this, parent, false);
    for (CControlUI* control : subtree(pControl))
        registerName(control);
    pControl->SetManager(this, parent, true);
    return true;
}

void CPaintManagerUI::registerName(CControlUI* pControl) {
    const CDuiString name = pControl->GetName();
    if (name.IsEmpty())
        return;
    std::vector<CControlUI*>& controls = m_names[name.str()];
    // A control is listed once however often it is initialised. Different controls may share a
    // name and stand in the order they were registered.
    if (std::find(controls.begin(), controls.end(), pControl) == controls.end())
        controls.push_back(pControl);
}

void CPaintManagerUI::unregisterName(CControlUI* pControl) {
    const auto found = m_names.find(pControl->GetName().str());
    if (found == m_names.end())
        return;
    std::vector<CControlUI*>& controls = found->second;
    controls.erase(std::remove(controls.begin(), controls.end(), pControl), controls.end());
    // Emptied entries are removed, so that NamedControls answers null for a name no longer in use.
    if (controls.empty())
        m_names.erase(found);
}

// Must be called after the control has taken its new name, because registerName reads it from the
// control. A control not listed under the old name is left unregistered.
void CPaintManagerUI::RenameControl(CControlUI* pControl, const CDuiString& oldName) {
    const auto found = m_names.find(oldName.str());
    if (found == m_names.end())
        return;
    std::vector<CControlUI*>& controls = found->second;
    const auto it = std::find(controls.begin(), controls.end(), pControl);
    if (it == controls.end())
        return;
    controls.erase(it);
    if (controls.empty())
        m_names.erase(found);
    registerName(pControl);
}

// Drops the references events and names hold to a control, without deleting it. No leave or
// kill-focus event is sent; the pointers are simply cleared, the tip is hidden, the capture ends
// and the control's timers stop.
void CPaintManagerUI::forget(CControlUI* pControl) {
    unregisterName(pControl);
    if (m_pFocus == pControl)
        m_pFocus = nullptr;
    if (m_pEventHover == pControl) {
        m_pEventHover = nullptr;
        hideToolTip();
    }
    if (m_pEventClick == pControl) {
        m_pEventClick = nullptr;
        ReleaseCapture();
    }
    KillTimer(pControl);
}

// Works on a snapshot of the subtree, so the loop does not depend on the tree while references are
// dropped.
void CPaintManagerUI::DetachControls(CControlUI* pControl) {
    for (CControlUI* control : subtree(pControl))
        forget(control);
}

// Removes the pointers this manager keeps to a control about to end: root, groups, clean-up list
// and queued notifications as well as what forget() covers. The control must still be intact,
// since its name is read.
void CPaintManagerUI::ReapObjects(CControlUI* pControl) {
    forget(pControl);
    if (m_pRoot == pControl)
        m_pRoot = nullptr;
    // Most controls are in no group: only a member's end looks through the groups.
    if (m_groupMembers.erase(pControl) != 0) {
        for (auto it = m_optionGroups.begin(); it != m_optionGroups.end();) {
            std::vector<CControlUI*>& group = it->second;
            group.erase(std::remove(group.begin(), group.end(), pControl), group.end());
            // erase() returns the following entry, so the loop moves on exactly once whether or
            // not the group became empty.
            it = group.empty() ? m_optionGroups.erase(it) : std::next(it);
        }
    }
    m_delayedCleanup.erase(std::remove(m_delayedCleanup.begin(), m_delayedCleanup.end(), pControl),
                           m_delayedCleanup.end());
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // deliver() reads the sender of a notification, so none may stay queued for a control that is
    // gone. Messages already posted for them do no harm: deliverQueued returns when the queue is
    // empty.
    m_asyncNotify.erase(std::remove_if(m_asyncNotify.begin(), m_asyncNotify.end(),
                                       [pControl](const TNotifyUI& msg) { return msg.pSender == pControl; }),
                        m_asyncNotify.end());
}

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const {
    if (pstrName == nullptr)
        return nullptr;
    const auto found = m_names.find(pstrName);
    // Of several controls with one name, the last registered is returned.
    return found == m_names.end() || found->second.empty() ? nullptr : found->second.back();
}

std::vector<CControlUI*> CPaintManagerUI::FindControls(LPCTSTR pstrName) const {
    const std::vector<CControlUI*>* controls = pstrName != nullptr ? NamedControls(pstrName) : nullptr;
    return controls != nullptr ? *controls : std::vector<CControlUI*>{};
}

// The result points into the map and holds only until names change; FindControls gives a copy that
// can be kept.
const std::vector<CControlUI*>* CPaintManagerUI::NamedControls(std::wstring_view name) const {
    const auto found = m_names.find(name);
    return found == m_names.end() ? nullptr : &found->second;
}

CControlUI* CPaintManagerUI::FindControl(POINT pt) const {
    return FindSubControlByPoint(m_pRoot, pt);
}

CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const {
    if (pParent == nullptr || pstrName == nullptr)
        return nullptr;
    for (CControlUI* control : subtree(pParent))
        if (control->GetName() == pstrName)
            return control;
    return nullptr;
}

CControlUI* CPaintManagerUI::FindSubControlByPoint(CControlUI* pParent, POINT pt) const {
    if (pParent == nullptr)
        return nullptr;
    // The callback accepts whatever it is given, so the first control the search offers wins. The
    // flags restrict it to visible controls that pass the hit test, topmost first.
    return pParent->FindControl([](CControlUI* control, LPVOID) { return control; }, &pt,
                                UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOPFIRST);
}

CControlUI* CPaintManagerUI::FindSubControlByClass(CControlUI* pParent, LPCTSTR pstrClass, int iIndex) {
    if (pParent == nullptr || pstrClass == nullptr)
        return nullptr;
    // The index counts down on class matches only: 0 returns the first match and 2 the third. A
    // negative index finds nothing.
    for (CControlUI* control : subtree(pParent))
        if (std::wcscmp(control->GetClass(), pstrClass) == 0 && iIndex-- == 0)
            return control;
    return nullptr;
}

// --- Focus, capture, timers, clean-up ---

void CPaintManagerUI::SetFocus(CControlUI* pControl) {
    if (pControl == m_pFocus)
        return;
    // A control that cannot take the focus leaves the present one where it is. Null passes and
    // clears the focus.
    if (pControl != nullptr && (pControl->GetManager() != this || !pControl->IsVisible() || !pControl->IsEnabled()))
        return;
    if (pControl != nullptr && m_hWndPaint != nullptr && win::GetFocus() != m_hWndPaint)
        win::SetFocus(m_hWndPaint);
    // Cleared before the old control is told. If its handler sets another focus, m_pFocus is no
    // longer null and that choice wins over this one.
    CControlUI* old = std::exchange(m_pFocus, nullptr);
    // The kill-focus event carries the new control and the set-focus event the old one. A false
    // result means the manager itself was destroyed, so nothing more may be touched.
    if (old != nullptr && !dispatchEvent(old, UIEVENT_KILLFOCUS, reinterpret_cast<WPARAM>(pControl), 0))
        return;
    // The old control's handling may have moved the focus or removed the new control.
    if (m_pFocus != nullptr || (pControl != nullptr && pControl->GetManager() != this))
        return;
    m_pFocus = pControl;
    if (pControl != nullptr)
        dispatchEvent(pControl, UIEVENT_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

bool CPaintManagerUI::SetNextTabControl(bool bForward) {
    std::vector<CControlUI*> stops;
    for (CControlUI* control : subtree(m_pRoot, UIFIND_VISIBLE | UIFIND_ENABLED)) {
        if ((control->GetControlFlags() & UIFLAG_TABSTOP) != 0 && control->IsKeyboardEnabled())
            stops.push_back(control);
    }
    if (stops.empty())
        return false;
    if (!bForward)
        std::reverse(stops.begin(), stops.end());
    const auto focused = std::find(stops.begin(), stops.end(), m_pFocus);
    // Wraps around at the end, and starts at the first stop when the focus is on none. With stops
    // A, B and C, forward from C gives A; backward the list is C, B, A, so from A it gives C.
    const auto next = focused == stops.end() || focused + 1 == stops.end() ? stops.begin() : focused + 1;
    SetFocus(*next);
    return true;
}

// True only if a button of that name exists and took the activation. Otherwise the key press goes
// on to the focused control.
bool CPaintManagerUI::activateButton(const std::wstring& name) {
    if (name.empty())
        return false;
    CControlUI* button = FindControl(name.c_str());
    return button != nullptr && button->Activate();
}

void CPaintManagerUI::SetCapture() {
    if (m_hWndPaint != nullptr)
        win::SetCapture(m_hWndPaint);
    m_bMouseCapture = true;
}

void CPaintManagerUI::ReleaseCapture() {
    // The window's capture is given up only while this window still holds it, as another may have
    // taken it meanwhile. The flag is cleared in either case.
    if (m_bMouseCapture && win::GetCapture() == m_hWndPaint)
        win::ReleaseCapture();
    m_bMouseCapture = false;
}

bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse) {
    if (pControl == nullptr || m_hWndPaint == nullptr)
        return false;
    // Setting a timer the control already has restarts it with the new period under the same
    // window timer, so there is no second entry.
    for (const TimerInfo& timer : m_timers) {
        if (timer.control == pControl && timer.id == nTimerID)
            return win::SetTimer(m_hWndPaint, timer.windowTimer, uElapse, nullptr) != 0;
    }
    // Control ids need to be unique only within one control: two controls may both use id 1, and
    // each gets its own window timer number.
    const UINT_PTR windowTimer = m_uNextTimerID++;
    if (win::SetTimer(m_hWndPaint, windowTimer, uElapse, nullptr) == 0)
        return false;
    // Listed only once the window timer runs, so a failed start leaves no entry behind.
    m_timers.push_back(TimerInfo{pControl, nTimerID, windowTimer});
    return true;
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID) {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](const TimerInfo& timer) {
        return timer.control == pControl && timer.id == nTimerID;
    });
    if (found == m_timers.end())
        return false;
    win::KillTimer(m_hWndPaint, found->windowTimer);
    m_timers.erase(found);
    return true;
}

// Ends the control's timers whatever their ids; forget() relies on this so that no tick reaches a
// removed control.
void CPaintManagerUI::KillTimer(CControlUI* pControl) {
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->control == pControl) {
            win::KillTimer(m_hWndPaint, it->windowTimer);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

void CPaintManagerUI::RemoveAllTimers() {
    for (const TimerInfo& timer : m_timers)
        win::KillTimer(m_hWndPaint, timer.windowTimer);
    m_timers.clear();
}

std::vector<CControlUI*> CPaintManagerUI::TimerControls() const {
    std::vector<CControlUI*> controls;
    for (const TimerInfo& timer : m_timers)
        controls.push_back(timer.control);
    return controls;
}

bool CPaintManagerUI::handleTimer(WPARAM wParam) {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [wParam](const TimerInfo& timer) { return timer.windowTimer == wParam; });
    // A timer not started through this manager is reported as not handled.
    if (found == m_timers.end())
        return false;
    // A copy, because the handler may kill this timer or set others, and either can invalidate the
    // iterator.
    const TimerInfo timer = *found;
    dispatchEvent(timer.control, UIEVENT_TIMER, timer.id, 0);
    return true;
}

// Queues a control for deletion once no event is being handled. It loses its names, focus, timers
// and place in the tree at once, so it gets no further input while it waits.
void CPaintManagerUI::AddDelayedCleanup(CControlUI* pControl) {
    if (pControl == nullptr)
        return;
    DetachControls(pControl);
    // Out of the tree: the parent may be destroyed before the clean-up runs, and the control's
    // own destruction (a container repainting as it empties) must not reach it then.
    pControl->SetManager(this, nullptr, false);
    // Queued a second time, it would be deleted twice.
    if (std::find(m_delayedCleanup.begin(), m_delayedCleanup.end(), pControl) == m_delayedCleanup.end())
        m_delayedCleanup.push_back(pControl);
    scheduleCleanup();
}

// One posted message is enough for any number of waiting controls. If posting fails the flag stays
// false and the next call tries again; without a window, Init takes care of it.
void CPaintManagerUI::scheduleCleanup() {
    if (m_bCleanupPosted || m_hWndPaint == nullptr)
        return;
    m_bCleanupPosted = win::PostMessageW(m_hWndPaint, WM_DUI_CLEANUP, 0, 0);
}

void CPaintManagerUI::runCleanup() {
    // Reset before the depth test, so that a clean-up put off here can be posted again when the
    // outermost event or delivery ends.
    m_bCleanupPosted = false;
    // A nested message loop inside an event: the control may still be on the stack.
    if (m_nDispatchDepth > 0)
        return;
    // Destroying a control may queue others, so the loop runs until the list stays empty. Each
    // round takes the list out first, as ReapObjects may edit the member meanwhile.
    while (!m_delayedCleanup.empty()) {
        for (CControlUI* control : std::exchange(m_delayedCleanup, {}))
            delete control;
    }
}

// --- Option groups ---

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    if (pStrGroupName == nullptr || pControl == nullptr)
        return false;
    std::vector<CControlUI*>& group = m_optionGroups[pStrGroupName];
    // Refusing duplicates keeps the count below equal to the number of groups that list the
    // control.
    if (std::find(group.begin(), group.end(), pControl) != group.end())
        return false;
    group.push_back(pControl);
    // Counts the groups of each member, so that ReapObjects can tell from one lookup whether it
    // has to search the groups.
    ++m_groupMembers[pControl];
    return true;
}

const std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) const {
    if (pStrGroupName == nullptr)
        return nullptr;
    const auto found = m_optionGroups.find(pStrGroupName);
    return found == m_optionGroups.end() ? nullptr : &found->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    if (pStrGroupName == nullptr)
        return;
    const auto found = m_optionGroups.find(pStrGroupName);
    if (found == m_optionGroups.end())
        return;
    std::vector<CControlUI*>& group = found->second;
    const auto member = std::find(group.begin(), group.end(), pControl);
    if (member == group.end())
        return;
    group.erase(member);
    // A group ends with its last member, and GetOptionGroup then answers null for its name.
    if (group.empty())
        m_optionGroups.erase(found);
    // The entry goes when the control has left its last group: a count of 2 drops to 1 and stays,
    // a count of 1 drops to 0 and is erased.
    if (const auto count = m_groupMembers.find(pControl); count != m_groupMembers.end() && --count->second == 0)
        m_groupMembers.erase(count);
}

void CPaintManagerUI::RemoveAllOptionGroups() {
    m_optionGroups.clear();
    m_groupMembers.clear();
}

// --- Notifications ---

bool CPaintManagerUI::AddNotifier(INotifyUI* pControl) { return addListener(m_notifiers, pControl); }

bool CPaintManagerUI::RemoveNotifier(INotifyUI* pControl) {
    // During a delivery the entry is only blanked; deliver() removes the blanks when the outermost
    // delivery ends.
    return removeListener(m_notifiers, pControl, m_nDelivering > 0);
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam,
                                 bool bAsync) {
    TNotifyUI msg;
    msg.pSender = pControl;
    msg.sType = pstrMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    SendNotify(msg, bAsync);
}

void CPaintManagerUI::SendNotify(TNotifyUI& Msg, bool bAsync) {
    // The pointer's position is taken when the notification is sent, also for a queued one. The
    // time stamp of a queued one is set only at its delivery.
    Msg.ptMouse = GetMousePos();
    if (!bAsync) {
        Msg.dwTimestamp = win::GetTickCount();
        deliver(Msg);
        return;
    }
    {
        // The lock covers just the insertion and is released before the message is posted.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_asyncNotify.push_back(Msg);
    }
    // Without a window the notification simply waits; Init posts the missing message later.
    if (m_hWndPaint != nullptr)
        win::PostMessageW(m_hWndPaint, WM_DUI_ASYNCNOTIFY, 0, 0);
}

// Calls the sender's own handler first and then the notifiers in the order they were added. Both
// counters are raised throughout: one keeps controls from being deleted, the other keeps the
// notifier list from shifting.
void CPaintManagerUI::deliver(TNotifyUI& msg) {
    // A reference of its own, since m_alive is a member and ends with the manager.
    const std::shared_ptr<bool> alive = m_alive;
    ++m_nDispatchDepth;
    ++m_nDelivering;
    if (msg.pSender != nullptr && msg.pSender->OnNotify)
        msg.pSender->OnNotify(&msg);
    // By index: notifiers added during the delivery are reached too.
    for (std::size_t i = 0; *alive && i < m_notifiers.size(); ++i) {
        if (INotifyUI* notifier = m_notifiers[i])
            notifier->Notify(msg);
    }
    // The manager is gone, so even the counters must not be lowered.
    if (!*alive)
        return;
    // Only the outermost delivery drops the blanks. A nested one would shift entries under the
    // loop that is still running outside it.
    if (--m_nDelivering == 0)
        m_notifiers.erase(std::remove(m_notifiers.begin(), m_notifiers.end(), nullptr), m_notifiers.end());
    // Clean-up messages that arrived during the delivery did nothing, so one is posted now if
    // controls still wait.
    if (--m_nDispatchDepth == 0 && !m_delayedCleanup.empty())
        scheduleCleanup();
}

// Delivers one notification per posted message. It is taken out under the lock but delivered after
// the lock is released, because a handler may queue another and would otherwise block on the same
// mutex.
void CPaintManagerUI::deliverQueued() {
    TNotifyUI msg;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_asyncNotify.empty())
            return;
        msg = m_asyncNotify.front();
        m_asyncNotify.pop_front();
    }
    msg.dwTimestamp = win::GetTickCount();
    deliver(msg);
}

// --- Messages ---

bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter) { return addListener(m_filters, pFilter); }

bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter) {
    return removeListener(m_filters, pFilter, m_nFiltering > 0);
}

// Builds the event with the present time and pointer position and hands it to the control. The
// result does not say whether the event was handled: false means the manager was destroyed during
// it, and the caller must then return without touching members. A null control counts as success.
bool CPaintManagerUI::dispatchEvent(CControlUI* pControl, int type, WPARAM wParam, LPARAM lParam, WORD keyState,
                                    TCHAR chKey) {
    if (pControl == nullptr)
        return true;
    TEventUI event;
    event.Type = type;
    event.pSender = pControl;
    event.dwTimestamp = win::GetTickCount();
    event.ptMouse = GetMousePos();
    event.chKey = chKey;
    event.wKeyState = keyState;
    event.wParam = wParam;
    event.lParam = lParam;
    const std::shared_ptr<bool> alive = m_alive;
    // While the depth is above 0, runCleanup deletes nothing, so controls further up the call
    // stack stay valid.
    ++m_nDispatchDepth;
    pControl->Event(event);
    if (!*alive)
        return false;
    if (--m_nDispatchDepth == 0 && !m_delayedCleanup.empty())
        scheduleCleanup();
    return true;
}

void CPaintManagerUI::layout() {
    if (m_pRoot == nullptr)
        return;
    RECT client;
    win::GetClientRect(m_hWndPaint, &client);
    // Handlers of "windowinit" and of SetPos may change the tree again; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        // A root that needs an update or does not fill the client area is laid out as a whole.
        // Otherwise only the visible controls that ask for it are placed again, in the rectangles
        // they have.
        if (m_pRoot->IsUpdateNeeded() || !(m_pRoot->GetPos() == client)) {
            m_pRoot->SetPos(client, true);
        } else if (m_bUpdateNeeded) {
            for (CControlUI* control : subtree(m_pRoot, UIFIND_VISIBLE)) {
                if (control->IsUpdateNeeded())
                    control->SetPos(control->GetPos(), true);
            }
        }
        // Cleared before "windowinit" is sent, so an update requested by its handlers sets it
        // again and leads to another round.
        m_bUpdateNeeded = false;
        if (!m_bWindowInitSent) {
            // Set before sending, so that the notification goes out once per root. It follows the
            // first layout, when the root already has its position.
            m_bWindowInitSent = true;
            SendNotify(m_pRoot, DUI_MSGTYPE_WINDOWINIT);
            if (m_pRoot == nullptr)
                return;
        }
        if (!m_bUpdateNeeded)
            return;
    }
}

namespace {

// The pictures of one paint are looked at on disk once, and those not decoded yet arrive later.
struct PaintScope {
    // The destructor pairs endPaint with beginPaint on every way out of paint(), early returns
    // included.
    explicit PaintScope(HWND window) : pictures(window) { ImageCache::instance().beginPaint(); }
    ~PaintScope() { ImageCache::instance().endPaint(); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    PaintPictures::Scope pictures;
    // The root is painted on nothing known.
    PaintBackdrop backdrop{0};
};

// Whether the root's own opaque fill covers all of the area first.
bool coversWithItsFill(const CControlUI* root, const RECT& area) {
    RECT inside;
    // The fill must be opaque, so the top byte of the colour has to be 0xFF, and the intersection
    // must equal the area. An area 100 wide over a root 80 wide at the same origin leaves an
    // intersection of 80, and the answer is false.
    return root != nullptr && root->IsVisible() && PaintsPlainly(*root) && (root->GetBkColor() >> 24) == 0xFF &&
           IntersectRect(&inside, area, root->GetPos()) && inside == area;
}

}  // namespace

void CPaintManagerUI::paint() {
    const std::shared_ptr<bool> alive = m_alive;
    const PaintScope scope(m_hWndPaint);
    // Runs before BeginPaint, so that what the layout invalidates belongs to this paint. It sends
    // notifications, whose handlers may destroy the manager; hence the check after it.
    layout();
    if (!*alive)
        return;
    win::PAINTSTRUCT ps;
    HDC dc = win::BeginPaint(m_hWndPaint, &ps);
    if (dc == nullptr)
        return;
    // Clearing is needed only when the background is to be erased and the root will not cover the
    // whole area itself.
    cairo_t* cairo = ps.fErase && !coversWithItsFill(m_pRoot, ps.rcPaint) ? win::GetDcCairo(dc) : nullptr;
    if (cairo != nullptr) {
        // What no control covers stays clear.
        cairo_save(cairo);
        cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cairo, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                        ps.rcPaint.bottom - ps.rcPaint.top);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }
    if (m_pRoot != nullptr && m_pRoot->IsVisible()) {
        // Counts as a dispatch, so a clean-up message handled during painting deletes no control
        // that is being painted.
        ++m_nDispatchDepth;
        m_pRoot->DoPaint(dc, ps.rcPaint);
        if (!*alive)
            return;
        --m_nDispatchDepth;
    }
    win::EndPaint(m_hWndPaint, &ps);
}

// Shows the control's tip near the pointer. A control without tip text, or a disabled window,
// hides the tip still shown for another control.
void CPaintManagerUI::showToolTip(CControlUI* pControl) {
    const CDuiString text = pControl->GetToolTip();
    if (text.IsEmpty() || !win::IsWindowEnabled(m_hWndPaint)) {
        hideToolTip();
        return;
    }
    // One tip window is kept and reused; it is made again if it has been destroyed since.
    if (m_hwndToolTip == nullptr || !win::IsWindow(m_hwndToolTip))
        m_hwndToolTip = win::CreateWindowExW(win::TOOLTIP_EX_STYLE, win::TOOLTIPS_CLASS, L"", win::TOOLTIP_STYLE, 0,
                                             0, 0, 0, m_hWndPaint, nullptr, nullptr, nullptr);
    if (m_hwndToolTip == nullptr)
        return;
    // Width limit first, then the text: the size read below must be the one that results from
    // both.
    win::SendMessageW(m_hwndToolTip, win::TTM_SETMAXTIPWIDTH, 0, pControl->GetToolTipWidth());
    win::SetWindowTextW(m_hwndToolTip, text);
    POINT pt = GetMousePos();
    win::ClientToScreen(m_hWndPaint, &pt);
    // Inside the work area of the pointer's monitor, the tip's size as its text made it.
    RECT tip{};
    win::GetWindowRect(m_hwndToolTip, &tip);
    win::MONITORINFO monitor;
    // Without monitor data the area is practically unbounded. The limits are halved so that its
    // width still fits an int: 1073741823 less -1073741824 is 2147483647.
    if (!win::GetMonitorInfoW(win::MonitorFromPoint(pt, win::MONITOR_DEFAULTTONEAREST), &monitor))
        monitor.rcWork = RECT{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    const POINT at = win::ToolTipPosition(pt, SIZE{tip.right - tip.left, tip.bottom - tip.top}, kToolTipBelowPointer,
                                          monitor.rcWork);
    win::SetWindowPos(m_hwndToolTip, win::HWND_TOPMOST, at.x, at.y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
}

void CPaintManagerUI::hideToolTip() {
    if (m_hwndToolTip != nullptr && win::IsWindowVisible(m_hwndToolTip))
        win::ShowWindow(m_hwndToolTip, win::SW_HIDE);
}

bool CPaintManagerUI::handleMouse(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Event handlers may end the window and its manager with it; nothing of it is touched then.
    const std::shared_ptr<bool> alive = m_alive;
    // For client mouse messages the low word holds the button and modifier flags; for the wheel
    // the high word is the delta.
    const WORD keys = static_cast<WORD>(wParam & 0xFFFF);
    switch (uMsg) {
    case win::WM_MOUSEMOVE: {
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        setMousePos(pt);
        // Tracking is asked for once and stays on until a hover or leave message uses it up; the
        // next move then asks again.
        if (!m_bMouseTracking) {
            win::TRACKMOUSEEVENT track;
            track.dwFlags = win::TME_HOVER | win::TME_LEAVE;
            track.hwndTrack = m_hWndPaint;
            track.dwHoverTime = win::HOVER_DEFAULT;
            m_bMouseTracking = win::TrackMouseEvent(&track);
        }
        CControlUI* hover = FindControl(pt);
        if (hover != m_pEventHover) {
            hideToolTip();
            // The hover is null while the old control handles its leave event, so a nested message
            // cannot send it a second one.
            CControlUI* old = std::exchange(m_pEventHover, nullptr);
            if (old != nullptr && !dispatchEvent(old, UIEVENT_MOUSELEAVE, 0, lParam, keys))
                return false;
            // The old control's handling may have changed the tree under the pointer.
            hover = FindControl(pt);
            m_pEventHover = hover;
            if (hover != nullptr && !dispatchEvent(hover, UIEVENT_MOUSEENTER, 0, lParam, keys))
                return false;
        }
        // While a button is held, moves go to the control that was pressed, wherever the pointer
        // is; this lets a drag continue outside it.
        if (m_pEventClick != nullptr)
            dispatchEvent(m_pEventClick, UIEVENT_MOUSEMOVE, 0, lParam, keys);
        else if (m_pEventHover != nullptr)
            dispatchEvent(m_pEventHover, UIEVENT_MOUSEMOVE, 0, lParam, keys);
        return false;
    }
    case win::WM_NCMOUSEMOVE: {
        // Over the caption the window has no client moves, yet a control there (a title cut
        // with an ellipsis) may have a tip: the move counts as one over the control, for its
        // hover and its tip; the caption still drags the window.
        if (wParam != win::HTCAPTION)
            return false;
        POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        win::ScreenToClient(m_hWndPaint, &pt);
        // Passes 0 for the keys, because wParam holds a hit-test code here and no button flags.
        // The point is converted from screen to client coordinates first, as the move case
        // expects.
        return handleMouse(win::WM_MOUSEMOVE, 0, win::MAKELPARAM(pt.x, pt.y));
    }
    case win::WM_MOUSEHOVER: {
        // The next move asks for the next hover.
        m_bMouseTracking = false;
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        setMousePos(pt);
        CControlUI* control = FindControl(pt);
        if (control == nullptr || !dispatchEvent(control, UIEVENT_MOUSEHOVER, 0, lParam, keys))
            return false;
        // The hover's handling may have changed the tree under the pointer.
        if (FindControl(pt) == control)
            showToolTip(control);
        return false;
    }
    case win::WM_MOUSELEAVE:
        m_bMouseTracking = false;
        hideToolTip();
        // A point outside the client area, so the last position is not mistaken for one over a
        // control.
        setMousePos(POINT{-1, -1});
        if (CControlUI* old = std::exchange(m_pEventHover, nullptr))
            dispatchEvent(old, UIEVENT_MOUSELEAVE, 0, 0);
        return false;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
        hideToolTip();
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        setMousePos(pt);
        CControlUI* control = FindControl(pt);
        if (control == nullptr)
            return false;
        // Set before SetFocus, because forget() clears it if a focus handler removes the control;
        // the comparison below then fails and no press is sent.
        m_pEventClick = control;
        control->SetFocus();
        if (!*alive)
            return false;
        SetCapture();
        // SetFocus may have run handlers that removed the control.
        if (m_pEventClick == control)
            dispatchEvent(control, uMsg == win::WM_LBUTTONDOWN ? UIEVENT_BUTTONDOWN : UIEVENT_DBLCLICK, wParam, lParam,
                          keys);
        return false;
    }
    case win::WM_LBUTTONUP: {
        setMousePos(POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)});
        // The press is over before the release is handled, so a handler that opens a window or
        // runs its own loop gets no more moves for it.
        CControlUI* control = std::exchange(m_pEventClick, nullptr);
        ReleaseCapture();
        if (control != nullptr)
            dispatchEvent(control, UIEVENT_BUTTONUP, wParam, lParam, keys);
        return false;
    }
    case win::WM_RBUTTONDOWN: {
        hideToolTip();
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        setMousePos(pt);
        CControlUI* control = FindControl(pt);
        if (control == nullptr)
            return false;
        control->SetFocus();
        // The control is looked up again instead of through m_pEventClick: a right press takes no
        // capture, and focus handlers may have changed the tree.
        if (*alive && FindControl(pt) == control)
            dispatchEvent(control, UIEVENT_RBUTTONDOWN, wParam, lParam, keys);
        return false;
    }
    case win::WM_RBUTTONUP: {
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        setMousePos(pt);
        if (CControlUI* control = FindControl(pt))
            dispatchEvent(control, UIEVENT_CONTEXTMENU, 0, lParam, keys);
        return false;
    }
    case win::WM_MOUSEWHEEL:
    case win::WM_MOUSEHWHEEL: {
        // Wheel messages carry screen coordinates, unlike the button messages above.
        POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        win::ScreenToClient(m_hWndPaint, &pt);
        CControlUI* control = FindControl(pt);
        if (control == nullptr)
            return false;
        // The horizontal wheel turns to the right with a positive delta, the vertical one up.
        const int delta = win::GET_WHEEL_DELTA_WPARAM(wParam);
        const bool horizontal = uMsg == win::WM_MOUSEHWHEEL;
        // A vertical delta of -120 and a horizontal delta of 120 both mean towards the end and
        // give SB_LINEDOWN.
        const bool towardsEnd = horizontal ? delta > 0 : delta < 0;
        // Shift turns the vertical wheel sideways; the direction found above stays the same.
        const bool sideways = horizontal || (keys & win::MK_SHIFT) != 0;
        const WPARAM direction = towardsEnd ? SB_LINEDOWN : SB_LINEUP;
        dispatchEvent(control, UIEVENT_SCROLLWHEEL, win::MAKEWPARAM(static_cast<int>(direction),
                                                                    sideways ? kWheelSideways : kWheelVertical),
                      lParam, keys);
        return true;
    }
    default:
        return false;
    }
}

// Filters come first and may take a message before the manager sees it; the rest is sorted here or
// goes to handleMouse. True means the message is finished with lRes as its result, false leaves it
// to further handling.
bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
    if (m_hWndPaint == nullptr)
        return false;
    // Before any filter may take them: the pictures on their way to a window that ends are dropped,
    // and the areas that went without pictures now arrived are painted again (a window told once
    // is told again only after it took the areas).
    if (uMsg == win::WM_NCDESTROY)
        PaintPictures::forget(m_hWndPaint);
    if (uMsg == PaintPictures::kArrivedMessage) {
        for (const RECT& area : PaintPictures::takeArrivedAreas(m_hWndPaint)) {
            // An empty rectangle in this list stands for the whole window, whereas Invalidate
            // would ignore it.
            if (IsRectEmpty(area))
                Invalidate();
            else
                Invalidate(area);
        }
        return true;
    }
    const std::shared_ptr<bool> alive = m_alive;
    // By index: filters added while a message passes see it too; removed ones are skipped.
    ++m_nFiltering;
    for (std::size_t i = 0; i < m_filters.size(); ++i) {
        IMessageFilterUI* filter = m_filters[i];
        if (filter == nullptr)
            continue;
        bool handled = false;
        const LRESULT result = filter->MessageHandler(uMsg, wParam, lParam, handled);
        // A filter may destroy the manager, even without handling the message. The filter list is
        // then gone, so the loop cannot go on.
        if (!*alive)
            return handled;
        if (handled) {
            // The count must drop on this way out too, or later removals would go on blanking
            // entries. Blanks left now are dropped after a later message has passed all filters.
            --m_nFiltering;
            lRes = result;
            return true;
        }
    }
    if (--m_nFiltering == 0)
        m_filters.erase(std::remove(m_filters.begin(), m_filters.end(), nullptr), m_filters.end());

    lRes = 0;
    switch (uMsg) {
    case WM_DUI_ASYNCNOTIFY:
        deliverQueued();
        return true;
    case WM_DUI_CLEANUP:
        runCleanup();
        return true;
    case win::WM_PAINT:
        paint();
        return true;
    case win::WM_SIZE:
        // Marks the root itself, so that layout() places the whole tree again and not just the
        // controls that asked for it.
        if (m_pRoot != nullptr)
            m_pRoot->NeedUpdate();
        NeedUpdate();
        return false;
    case win::WM_TIMER:
        return handleTimer(wParam);
    case win::WM_SETCURSOR: {
        // The borders and caption keep the default procedure's shapes; the capture holder keeps its own.
        if (win::LOWORD(static_cast<std::uintptr_t>(lParam)) != win::HTCLIENT)
            return false;
        lRes = 1;
        if (m_bMouseCapture)
            return true;
        POINT pt;
        win::GetCursorPos(&pt);
        win::ScreenToClient(m_hWndPaint, &pt);
        CControlUI* control = FindControl(pt);
        if (control == nullptr)
            return false;
        dispatchEvent(control, UIEVENT_SETCURSOR, wParam, lParam);
        return true;
    }
    case win::WM_ENABLE:
        // A window that takes no input (the owner of a modal dialog) shows no tip.
        if (wParam == 0)
            hideToolTip();
        return false;
    case win::WM_CLOSE:
        // Drops a press in progress, so the closing window keeps no capture and a later release
        // reaches no control.
        if (m_pEventClick != nullptr) {
            m_pEventClick = nullptr;
            ReleaseCapture();
        }
        return false;
    case win::WM_KEYDOWN:
        // Tab alone or with Shift moves the focus and does not reach the focused control as a key
        // press. With Ctrl or Alt it is treated like other keys.
        if (wParam == win::VK_TAB && !win::IsKeyDown(win::VK_CONTROL) && !win::IsKeyDown(win::VK_MENU)) {
            SetNextTabControl(!win::IsKeyDown(win::VK_SHIFT));
            return true;
        }
        if (wParam == win::VK_ESCAPE && activateButton(m_sCancelButton))
            return true;
        // Return presses the default button unless the focused control wants the key for itself.
        // If no button takes it, the key goes on to the focus like any other.
        if (wParam == win::VK_RETURN && (m_pFocus == nullptr || (m_pFocus->GetControlFlags() & UIFLAG_WANTRETURN) == 0) &&
            activateButton(m_sDefaultButton))
            return true;
        [[fallthrough]];
    case win::WM_KEYUP:
    case win::WM_CHAR:
        if (uMsg == win::WM_KEYDOWN)
            hideToolTip();
        if (m_pFocus == nullptr)
            return false;
        // The character is wParam as it came: a real character for WM_CHAR, but a virtual key code
        // for key down and up.
        dispatchEvent(m_pFocus,
                      uMsg == win::WM_KEYDOWN ? UIEVENT_KEYDOWN : (uMsg == win::WM_KEYUP ? UIEVENT_KEYUP : UIEVENT_CHAR),
                      wParam, lParam, 0, static_cast<TCHAR>(wParam));
        return false;
    default:
        return handleMouse(uMsg, wParam, lParam);
    }
}

}  // namespace zth::duilib
