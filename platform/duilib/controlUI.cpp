// The base of every control.
#include "platform/duilib/controlUI.h"

#include <cwchar>
#include <cwctype>

#include "platform/duilib/paintBackdrop.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/win/cursors.h"

namespace zth::duilib {

namespace {

// The terminating null is none of the four blanks, so the scan stops at the end of the string at
// the latest. The pointer itself must not be null; callers test for that first.
const wchar_t* skipBlanks(const wchar_t* p) {
    while (*p == L' ' || *p == L'\t' || *p == L'\r' || *p == L'\n')
        ++p;
    return p;
}

// Reads up to `count` integers separated by commas (blanks allowed); missing ones are 0.
void parseIntegers(LPCTSTR value, long* out, int count) {
    // Zeroing everything first lets each early return below leave the remaining items at 0: "4, 8"
    // read with a count of 4 gives 4, 8, 0, 0.
    for (int i = 0; i < count; ++i)
        out[i] = 0;
    if (value == nullptr)
        return;
    const wchar_t* p = value;
    for (int i = 0; i < count; ++i) {
        p = skipBlanks(p);
        wchar_t* end = nullptr;
        out[i] = std::wcstol(p, &end, 10);
        // wcstol leaves end at p when it finds no number, so an empty or non-numeric item ends the
        // list instead of being skipped: "1,,3" gives 1, 0, 0, 0.
        if (end == p)
            return;
        p = skipBlanks(end);
        if (*p != L',')
            return;
        ++p;
    }
}

}  // namespace

// The four numbers are taken in the order left, top, right, bottom and are not checked, so a
// caller may get a right edge that lies before the left one.
RECT ParseRectAttribute(LPCTSTR value) {
    long v[4];
    parseIntegers(value, v, 4);
    return RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1]), static_cast<LONG>(v[2]), static_cast<LONG>(v[3])};
}

SIZE ParseSizeAttribute(LPCTSTR value) {
    long v[2];
    parseIntegers(value, v, 2);
    return SIZE{static_cast<LONG>(v[0]), static_cast<LONG>(v[1])};
}

// Reads hexadecimal digits after an optional "#" or "0x". Null, or text without hexadecimal
// digits, gives 0, which the painting code takes as no colour at all.
DWORD ParseColorAttribute(LPCTSTR value) {
    if (value == nullptr)
        return 0;
    const wchar_t* p = skipBlanks(value);
    if (*p == L'#')
        ++p;
    else if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X'))
        p += 2;
    wchar_t* end = nullptr;
    const unsigned long color = std::wcstoul(p, &end, 16);
    const DWORD result = static_cast<DWORD>(color);
    // Exactly six digits carry no alpha, so the colour is made opaque: "#FF8000" becomes
    // 0xFFFF8000, and "#000000" becomes 0xFF000000, which stays distinct from the 0 that means no
    // colour. Eight digits keep the alpha they were written with.
    return end - p == 6 ? (result | 0xFF000000u) : result;
}

// Only "true" counts, in upper or lower case; null, "1" and "yes" are all false.
bool ParseBoolAttribute(LPCTSTR value) { return value != nullptr && CDuiString(value).CompareNoCase(L"true") == 0; }

CControlUI::CControlUI() = default;

CControlUI::~CControlUI() {
    // By now the parts of derived classes are already destroyed, so a listener may use the pointer
    // only as a plain CControlUI: virtual calls on it reach the versions of this class.
    OnDestroy(this);
    if (m_pManager != nullptr)
        m_pManager->ReapObjects(this);
}

CDuiString CControlUI::GetName() const { return m_sName; }

void CControlUI::SetName(LPCTSTR pstrName) {
    // The old name is copied before the assignment because the manager needs it to find the
    // existing entry. Without a manager the name is only stored.
    const CDuiString oldName = m_sName;
    m_sName = pstrName;
    if (m_pManager != nullptr && oldName != m_sName)
        m_pManager->RenameControl(this, oldName);
}

LPCTSTR CControlUI::GetClass() const { return L"ControlUI"; }

LPVOID CControlUI::GetInterface(LPCTSTR pstrName) {
    // The pointer goes out as a void*, so the caller must cast it back to exactly CControlUI*. In
    // a class with several bases another part may lie at a different address. The comparison is
    // case-sensitive.
    return pstrName != nullptr && std::wcscmp(pstrName, L"Control") == 0 ? this : nullptr;
}

// At this level nothing is set off; the result only tells whether the control is in a state to be
// activated.
bool CControlUI::Activate() { return IsVisible() && IsEnabled(); }

UINT CControlUI::GetControlFlags() const { return 0; }

void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // Both pointers are set before Init, so that DoInit and the OnInit listeners can already reach
    // the manager and the parent. A null manager detaches the control and never initialises it.
    m_pManager = pManager;
    m_pParent = pParent;
    if (bInit && m_pManager != nullptr)
        Init();
}

CDuiString CControlUI::GetText() const { return m_sText; }

void CControlUI::SetText(LPCTSTR pstrText) {
    // An unchanged value returns early, here and in the setters below, so setting the same thing
    // repeatedly costs no repaint. A new text asks for a repaint but not for a new layout.
    if (m_sText == pstrText)
        return;
    m_sText = pstrText;
    Invalidate();
}

void CControlUI::SetBkColor(DWORD dwBackColor) {
    if (m_dwBackColor == dwBackColor)
        return;
    m_dwBackColor = dwBackColor;
    Invalidate();
}

void CControlUI::SetBkImage(LPCTSTR pStrImage) { setImage(m_sBkImage, pStrImage); }

void CControlUI::SetBorderColor(DWORD dwBorderColor) {
    if (m_dwBorderColor == dwBorderColor)
        return;
    m_dwBorderColor = dwBorderColor;
    Invalidate();
}

void CControlUI::SetFocusBorderColor(DWORD dwBorderColor) {
    if (m_dwFocusBorderColor == dwBorderColor)
        return;
    m_dwFocusBorderColor = dwBorderColor;
    Invalidate();
}

void CControlUI::SetBorderSize(int nSize) {
    if (m_nBorderSize == nSize)
        return;
    m_nBorderSize = nSize;
    Invalidate();
}

// These are widths per side, not a rectangle on screen. As soon as one of them is positive,
// PaintBorder uses them and ignores the single border size.
void CControlUI::SetBorderSize(RECT rc) {
    if (m_rcBorderSize == rc)
        return;
    m_rcBorderSize = rc;
    Invalidate();
}

// Relies on m_rcPaint, which DoPaint sets at the start of each paint, so this belongs in the
// painting steps that DoPaint runs.
bool CControlUI::DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify) {
    return CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, m_rcPaint, pStrImage, pStrModify);
}

const RECT& CControlUI::GetPos() const { return m_rcItem; }

void CControlUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // An inverted rectangle collapses to size 0 at its near edge: left 50 with right 30 becomes 50
    // to 50. GetWidth and GetHeight therefore do not turn negative through this method.
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    const bool moved = !(rc == m_rcItem);
    // Invalidate works from m_rcItem, so it is called once before the assignment for the place
    // being left and once after it for the new place.
    if (bNeedInvalidate && moved)
        Invalidate();
    m_rcItem = rc;
    // Cleared even when the rectangle is the same, because being placed is what answers
    // NeedUpdate; otherwise a search with UIFIND_UPDATETEST would keep finding the control.
    m_bUpdateNeeded = false;
    if (bNeedInvalidate && moved)
        Invalidate();
    // Fires for a pure move as well as for a change of size, and only after m_rcItem holds the new
    // rectangle, so listeners read the new position.
    if (moved)
        OnSize(this);
}

int CControlUI::GetWidth() const { return m_rcItem.right - m_rcItem.left; }
int CControlUI::GetHeight() const { return m_rcItem.bottom - m_rcItem.top; }
int CControlUI::GetX() const { return m_rcItem.left; }
int CControlUI::GetY() const { return m_rcItem.top; }

RECT CControlUI::GetPadding() const { return m_rcPadding; }

void CControlUI::SetPadding(RECT rcPadding) {
    if (m_rcPadding == rcPadding)
        return;
    m_rcPadding = rcPadding;
    NeedParentUpdate();
}

SIZE CControlUI::GetFixedXY() const { return m_cXY; }

void CControlUI::SetFixedXY(SIZE szXY) {
    if (m_cXY == szXY)
        return;
    m_cXY = szXY;
    NeedParentUpdate();
}

int CControlUI::GetFixedWidth() const { return m_cxyFixed.cx; }

void CControlUI::SetFixedWidth(int cx) {
    // A negative size is refused and the old one stays, while 0 is accepted. The same holds for
    // the minimum and maximum setters below. Each value is only stored here, without being
    // compared with the others, and the parent is asked for a new layout.
    if (cx < 0 || m_cxyFixed.cx == cx)
        return;
    m_cxyFixed.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetFixedHeight() const { return m_cxyFixed.cy; }

void CControlUI::SetFixedHeight(int cy) {
    if (cy < 0 || m_cxyFixed.cy == cy)
        return;
    m_cxyFixed.cy = cy;
    NeedParentUpdate();
}

int CControlUI::GetMinWidth() const { return m_cxyMin.cx; }

void CControlUI::SetMinWidth(int cx) {
    if (cx < 0 || m_cxyMin.cx == cx)
        return;
    m_cxyMin.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetMaxWidth() const { return m_cxyMax.cx; }

void CControlUI::SetMaxWidth(int cx) {
    if (cx < 0 || m_cxyMax.cx == cx)
        return;
    m_cxyMax.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetMinHeight() const { return m_cxyMin.cy; }

void CControlUI::SetMinHeight(int cy) {
    if (cy < 0 || m_cxyMin.cy == cy)
        return;
    m_cxyMin.cy = cy;
    NeedParentUpdate();
}

int CControlUI::GetMaxHeight() const { return m_cxyMax.cy; }

void CControlUI::SetMaxHeight(int cy) {
    if (cy < 0 || m_cxyMax.cy == cy)
        return;
    m_cxyMax.cy = cy;
    NeedParentUpdate();
}

// The available size is ignored: a plain control wants just its fixed size, where 0 means that
// none was set. Classes that measure their content have to override this.
SIZE CControlUI::EstimateSize(SIZE) { return m_cxyFixed; }

CDuiString CControlUI::GetToolTip() const { return m_sToolTip; }
void CControlUI::SetToolTip(LPCTSTR pstrText) { m_sToolTip = pstrText; }
int CControlUI::GetToolTipWidth() const { return m_nToolTipWidth; }
void CControlUI::SetToolTipWidth(int nWidth) { m_nToolTipWidth = nWidth; }

bool CControlUI::IsContextMenuUsed() const { return m_bMenuUsed; }
void CControlUI::SetContextMenuUsed(bool bMenuUsed) { m_bMenuUsed = bMenuUsed; }

const CDuiString& CControlUI::GetUserData() { return m_sUserData; }
void CControlUI::SetUserData(LPCTSTR pstrText) { m_sUserData = pstrText; }

UINT_PTR CControlUI::GetTag() const { return m_pTag; }
void CControlUI::SetTag(UINT_PTR pTag) { m_pTag = pTag; }

bool CControlUI::IsVisible() const { return m_bVisible && m_bInternVisible; }

void CControlUI::SetVisible(bool bVisible) {
    if (m_bVisible == bVisible)
        return;
    // The effective state is kept because m_bVisible is only half of it. If m_bInternVisible is
    // false, SetVisible(true) stores the flag, but IsVisible is false before and after, so no
    // layout is requested.
    const bool wasVisible = IsVisible();
    // Hiding repaints where the control was; showing lays it out first.
    if (wasVisible && !bVisible)
        Invalidate();
    m_bVisible = bVisible;
    if (m_bFocused && !bVisible && m_pManager != nullptr)
        m_pManager->SetFocus(nullptr);
    if (wasVisible != IsVisible())
        NeedParentUpdate();
}

// This flag is separate from m_bVisible, so switching it leaves the control's own setting intact.
// Unlike SetVisible it asks for neither a repaint nor a layout; the caller has to see to that.
void CControlUI::SetInternVisible(bool bVisible) {
    m_bInternVisible = bVisible;
    if (!bVisible && m_bFocused && m_pManager != nullptr)
        m_pManager->SetFocus(nullptr);
}

bool CControlUI::IsEnabled() const { return m_bEnabled; }

void CControlUI::SetEnabled(bool bEnable) {
    if (m_bEnabled == bEnable)
        return;
    m_bEnabled = bEnable;
    Invalidate();
}

bool CControlUI::IsMouseEnabled() const { return m_bMouseEnabled; }
void CControlUI::SetMouseEnabled(bool bEnable) { m_bMouseEnabled = bEnable; }
bool CControlUI::IsKeyboardEnabled() const { return m_bKeyboardEnabled; }
void CControlUI::SetKeyboardEnabled(bool bEnable) { m_bKeyboardEnabled = bEnable; }
bool CControlUI::IsFocused() const { return m_bFocused; }

void CControlUI::SetFocus() {
    if (m_pManager != nullptr)
        m_pManager->SetFocus(this);
}

bool CControlUI::IsFloat() const { return m_bFloat; }

void CControlUI::SetFloat(bool bFloat) {
    if (m_bFloat == bFloat)
        return;
    m_bFloat = bFloat;
    NeedParentUpdate();
}

// Each flag adds a condition that must hold before Proc is asked, and Proc then decides the
// result. With UIFIND_HITTEST, pData must point to a POINT, since it is read as one here. A
// control with the mouse disabled is passed over by hit tests.
CControlUI* CControlUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible())
        return nullptr;
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled())
        return nullptr;
    if ((uFlags & UIFIND_HITTEST) != 0 &&
        (!m_bMouseEnabled || !PtInRect(m_rcItem, *static_cast<const POINT*>(pData))))
        return nullptr;
    if ((uFlags & UIFIND_UPDATETEST) != 0 && !m_bUpdateNeeded)
        return nullptr;
    return Proc(this, pData);
}

void CControlUI::Invalidate() {
    if (!IsVisible() || m_pManager == nullptr)
        return;
    RECT rc = m_rcItem;
    // Only what the containers above leave visible.
    for (CControlUI* parent = m_pParent; parent != nullptr; parent = parent->GetParent()) {
        // The rectangle shrinks with every ancestor: a control from x = 0 to 200 in a parent from
        // 0 to 100 repaints only 0 to 100. Once nothing is left, no repaint is requested.
        if (!IntersectRect(&rc, rc, parent->GetPos()))
            return;
    }
    m_pManager->Invalidate(rc);
}

void CControlUI::NeedUpdate() {
    if (!IsVisible())
        return;
    // The mark stays until SetPos clears it, and lets a search with UIFIND_UPDATETEST find what
    // needs layout. A hidden control is not marked at all.
    m_bUpdateNeeded = true;
    Invalidate();
    if (m_pManager != nullptr)
        m_pManager->NeedUpdate();
}

void CControlUI::NeedParentUpdate() {
    // A parent that shows asks the manager for the layout itself; one hidden is laid out when it
    // shows again, so a change inside a hidden page repaints nothing.
    if (m_pParent != nullptr) {
        // The parent is marked rather than the control, because a changed size, padding or
        // visibility can move the siblings too.
        m_pParent->NeedUpdate();
        m_pParent->Invalidate();
    } else {
        NeedUpdate();
    }
}

void CControlUI::Init() {
    // The class's own set-up runs first, so OnInit listeners meet a control that is ready.
    DoInit();
    OnInit(this);
}

void CControlUI::DoInit() {}

void CControlUI::Event(TEventUI& event) {
    // Listeners come first, and DoEvent runs only if OnEvent returns true. Events handed up the
    // tree go straight to the parent's DoEvent, so the parent's OnEvent listeners do not see
    // those.
    if (OnEvent(&event))
        DoEvent(event);
}

// True means that the event is dealt with and the caller must return at once. That includes a
// control without a parent, where the mouse event is simply dropped.
bool CControlUI::mouseEventToParent(TEventUI& event) {
    if (!IsMouseEvent(event.Type) || IsMouseEnabled())
        return false;
    if (m_pParent != nullptr)
        m_pParent->DoEvent(event);
    return true;
}

// Keeps the caller's hot flag in step with the mouse. The result only says whether the event was
// an enter or a leave, not whether anything changed.
bool CControlUI::followHover(const TEventUI& event, bool& hot, bool report) {
    const bool entering = event.Type == UIEVENT_MOUSEENTER;
    if (!entering && event.Type != UIEVENT_MOUSELEAVE)
        return false;
    const bool wasHot = hot;
    // A disabled control never becomes hot. If it was not hot before either, there is nothing to
    // repaint or report, which the next test catches.
    hot = entering && IsEnabled();
    if (!hot && !wasHot)
        return true;
    Invalidate();
    // Last: a notifier may remove the control.
    if (report && m_pManager != nullptr && (hot || !entering))
        m_pManager->SendNotify(this, entering ? DUI_MSGTYPE_MOUSEENTER : DUI_MSGTYPE_MOUSELEAVE);
    return true;
}

void CControlUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event))
        return;
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        // The event ends here and does not climb to the parent, so a class that wants another
        // cursor must handle it before it falls back on this method.
        win::SetCursor(win::LoadCursorW(nullptr, win::IDC_ARROW));
        return;
    case UIEVENT_SETFOCUS:
        m_bFocused = true;
        Invalidate();
        return;
    case UIEVENT_KILLFOCUS:
        m_bFocused = false;
        Invalidate();
        return;
    case UIEVENT_TIMER:
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_TIMER, event.wParam, event.lParam);
        return;
    case UIEVENT_CONTEXTMENU:
        if (IsContextMenuUsed()) {
            if (m_pManager != nullptr)
                m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
            return;
        }
        // Without its own menu flag the control passes the request up, and an ancestor that has
        // the flag set can then send the notification with itself as the sender.
        break;
    default:
        break;
    }
    // Whatever was not handled above climbs from parent to parent until some DoEvent takes it or
    // the root is reached.
    if (m_pParent != nullptr)
        m_pParent->DoEvent(event);
}

CDuiString CControlUI::attributeName(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // If either pointer is null the name is empty, which matches no branch in SetAttribute, so the
    // null value is never read there.
    return pstrName != nullptr && pstrValue != nullptr ? CDuiString(pstrName) : CDuiString();
}

void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"pos") {
        // The attribute holds edges, but position and size are stored: "10,20,110,50" gives the
        // position 10, 20 and a size of 100 x 30.
        const RECT rc = ParseRectAttribute(pstrValue);
        SetFixedXY(SIZE{rc.left, rc.top});
        // A far edge before the near one leaves that size as it was.
        SetFixedWidth(rc.right - rc.left);
        SetFixedHeight(rc.bottom - rc.top);
    } else if (name == L"float") {
        SetFloat(ParseBoolAttribute(pstrValue));
    } else if (name == L"padding") {
        SetPadding(ParseRectAttribute(pstrValue));
    } else if (name == L"width") {
        SetFixedWidth(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"height") {
        SetFixedHeight(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"minwidth") {
        SetMinWidth(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"maxwidth") {
        SetMaxWidth(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"minheight") {
        SetMinHeight(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"maxheight") {
        SetMaxHeight(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"name") {
        SetName(pstrValue);
    } else if (name == L"text") {
        SetText(pstrValue);
    } else if (name == L"tooltip") {
        SetToolTip(pstrValue);
    } else if (name == L"userdata") {
        SetUserData(pstrValue);
    } else if (name == L"bkcolor") {
        SetBkColor(ParseColorAttribute(pstrValue));
    } else if (name == L"bkimage") {
        SetBkImage(pstrValue);
    } else if (name == L"bordercolor") {
        SetBorderColor(ParseColorAttribute(pstrValue));
    } else if (name == L"focusbordercolor") {
        SetFocusBorderColor(ParseColorAttribute(pstrValue));
    } else if (name == L"bordersize") {
        // A comma selects the widths per side, so "0,0,0,2" draws only a bottom line, while a
        // plain "2" sets the width of the whole frame.
        if (std::wcschr(pstrValue, L',') != nullptr)
            SetBorderSize(ParseRectAttribute(pstrValue));
        else
            SetBorderSize(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"visible") {
        SetVisible(ParseBoolAttribute(pstrValue));
    } else if (name == L"enabled") {
        SetEnabled(ParseBoolAttribute(pstrValue));
    } else if (name == L"mouse") {
        SetMouseEnabled(ParseBoolAttribute(pstrValue));
    } else if (name == L"keyboard") {
        SetKeyboardEnabled(ParseBoolAttribute(pstrValue));
    } else if (name == L"menu") {
        SetContextMenuUsed(ParseBoolAttribute(pstrValue));
    } else {
        // Every class hands the names it does not know down to here.
        m_bAttributeTaken = false;
    }
}

// Reads name="value" pairs. The first malformed one ends the reading, and the pairs before it are
// kept: width="10" height=5 text='a' gives only the width, because 5 has no quote.
std::vector<std::pair<CDuiString, CDuiString>> ParseAttributeList(LPCTSTR pstrList) {
    std::vector<std::pair<CDuiString, CDuiString>> pairs;
    if (pstrList == nullptr)
        return pairs;
    const wchar_t* p = pstrList;
    for (;;) {
        p = skipBlanks(p);
        if (*p == L'\0')
            break;
        const wchar_t* nameStart = p;
        while (*p != L'\0' && *p != L'=' && !std::iswspace(static_cast<std::wint_t>(*p)))
            ++p;
        const CDuiString name(nameStart, static_cast<int>(p - nameStart));
        p = skipBlanks(p);
        if (*p != L'=')
            break;
        p = skipBlanks(p + 1);
        if (*p != L'"' && *p != L'\'')
            break;
        // The value runs to the next quote of the same kind, so the other kind may appear inside
        // it. There is no escape character.
        const wchar_t quote = *p++;
        const wchar_t* valueStart = p;
        while (*p != L'\0' && *p != quote)
            ++p;
        if (*p != quote)
            break;
        pairs.emplace_back(name, CDuiString(valueStart, static_cast<int>(p - valueStart)));
        ++p;
    }
    return pairs;
}

CControlUI* CControlUI::ApplyAttributeList(LPCTSTR pstrList) {
    // Pairs are applied in the order written, so a later duplicate wins. This calls SetAttribute
    // directly, so unknown names are passed over without any report.
    for (const auto& [name, value] : ParseAttributeList(pstrList))
        SetAttribute(name, value);
    return this;
}

bool CControlUI::ApplyAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    m_bAttributeTaken = true;
    SetAttribute(pstrName, pstrValue);
    return m_bAttributeTaken;
}

void CControlUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // Also stores the visible part in m_rcPaint, on which the painting steps below rely. If
    // nothing overlaps, no step runs and OnPaint is not raised.
    if (!IntersectRect(&m_rcPaint, rcPaint, m_rcItem))
        return;
    // The clip lasts until the method returns, so it covers the OnPaint listeners too. The steps
    // paint over one another, which puts the border on top of background, pictures and text.
    CRenderClip clip(hDC, m_rcPaint);
    PaintBkColor(hDC);
    PaintBkImage(hDC);
    PaintStatusImage(hDC);
    PaintText(hDC);
    PaintBorder(hDC);
    OnPaint(this);
}

void CControlUI::PaintBkColor(HDC hDC) {
    // On a backdrop of the same colour the fill would change no pixel.
    if (m_dwBackColor != 0 && m_dwBackColor != PaintBackdrop::current())
        CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwBackColor);
}

void CControlUI::setImage(CDuiString& slot, LPCTSTR pStrImage) {
    if (slot == pStrImage)
        return;
    slot = pStrImage;
    Invalidate();
}

bool CControlUI::setImageAttribute(StateImages& images, const CDuiString& name, LPCTSTR pstrValue) {
    // The slot points into the images passed in. False means that the name belongs to none of
    // them, so the caller can go on trying it as another attribute.
    CDuiString* slot = images.slotFor(name);
    if (slot == nullptr)
        return false;
    setImage(*slot, pstrValue);
    return true;
}

void CControlUI::drawPicture(HDC hDC, const CDuiString& image) {
    if (!image.IsEmpty())
        DrawImage(hDC, image);
}

void CControlUI::drawPicture(HDC hDC, const CDuiString& image, const RECT& part) {
    if (image.IsEmpty())
        return;
    CDuiString dest;
    // The part comes in the same coordinates as m_rcItem, but dest is relative to the control's
    // corner: with the control at 100, 50, the part 110, 55, 130, 75 becomes dest='10,5,30,25'.
    dest.Format(L"dest='%d,%d,%d,%d'", part.left - m_rcItem.left, part.top - m_rcItem.top, part.right - m_rcItem.left,
                part.bottom - m_rcItem.top);
    DrawImage(hDC, image, dest);
}

void CControlUI::PaintBkImage(HDC hDC) {
    if (!m_sBkImage.IsEmpty())
        DrawImage(hDC, m_sBkImage);
}

void CControlUI::PaintStatusImage(HDC) {}

void CControlUI::PaintText(HDC) {}

// False tells the caller that this class paints no text and that the structure was not filled in.
bool CControlUI::GetPaintedText(TPaintedText&) const { return false; }

void CControlUI::PaintBorder(HDC hDC) {
    // A focus colour of 0 means that none was set, so a focused control then keeps its normal
    // border colour.
    const DWORD color = m_bFocused && m_dwFocusBorderColor != 0 ? m_dwFocusBorderColor : m_dwBorderColor;
    if (color == 0)
        return;
    const RECT& rc = m_rcItem;
    const RECT& sides = m_rcBorderSize;
    // One positive side is enough to switch to separate strips, which lie inside the control's
    // rectangle: a control of 0, 0, 100, 40 with only a bottom width of 2 gets the strip 0, 38,
    // 100, 40. The strips are measured from m_rcItem, not m_rcPaint, and the clip set in DoPaint
    // cuts them to the painted part.
    if (sides.left > 0 || sides.top > 0 || sides.right > 0 || sides.bottom > 0) {
        if (sides.left > 0)
            CRenderEngine::DrawColor(hDC, RECT{rc.left, rc.top, rc.left + sides.left, rc.bottom}, color);
        if (sides.top > 0)
            CRenderEngine::DrawColor(hDC, RECT{rc.left, rc.top, rc.right, rc.top + sides.top}, color);
        if (sides.right > 0)
            CRenderEngine::DrawColor(hDC, RECT{rc.right - sides.right, rc.top, rc.right, rc.bottom}, color);
        if (sides.bottom > 0)
            CRenderEngine::DrawColor(hDC, RECT{rc.left, rc.bottom - sides.bottom, rc.right, rc.bottom}, color);
    } else if (m_nBorderSize > 0) {
        CRenderEngine::DrawRect(hDC, rc, m_nBorderSize, color);
    }
}

}  // namespace zth::duilib
