// The combo box and its drop-down list window.
#include "platform/duilib/comboUI.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/duilib/windowWnd.h"
#include "platform/win/gdi.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::duilib {

namespace {

// Shows one chosen item in a closed box and lends its items to a popup list while that is open.
// The combo keeps its item list throughout; the popup adds the same controls to its own layout and
// must return them before either side goes away. A choice from the list, the keyboard or other
// code goes through SelectItem, which moves the selection and reports it. The popup can be ended
// by the combo through CloseDropDown, or by itself, in which case dropClosed tells the combo.
// Changes to the items close the list first.
constexpr int kDefaultDropHeight = 150;
constexpr DWORD kDropBorderColor = 0xFFA7A6AA;
constexpr DWORD kDropBkColor = 0xFFFFFFFF;
constexpr int kDropScrollBarWidth = 10;
// The arrow a combo draws itself where its skin gives it no picture: a chevron of this size,
// centred in this much room at the combo's right end.
constexpr int kArrowRoom = 20;
// Leaves (20 - 8) / 2 = 6 on either side within the arrow's room.
constexpr SIZE kArrowSize{8, 4};
constexpr DWORD kArrowColor = 0xFF878E9D;

// Accepts null and gives null for a control that is no list item. The cast from a void pointer is
// right only if GetInterface returned exactly an IListItemUI pointer.
IListItemUI* listItemOf(CControlUI* control) {
    return control != nullptr ? static_cast<IListItemUI*>(control->GetInterface(L"ListItem")) : nullptr;
}

}  // namespace

// The drop-down list: a popup window under the combo with a paint manager of its own, into which
// the combo's items move while it is open. It ends when it loses the focus or the activation, on
// escape or return, or after an item was chosen, and then gives the items back.
class CComboWnd : public CWindowWnd {
public:
    // The combo must outlive the window or let go of it first, which its destructor does through
    // CloseDropDown.
    explicit CComboWnd(CComboUI* owner) : m_pOwner(owner) {}

    // Creates and shows the window; false when it cannot be made (the object is then unused).
    bool open();
    // Gives the items back to the combo at once, lets go of it and ends the window; the object
    // deletes itself with it (once the messages of it being handled are done).
    void close();

protected:
    LPCTSTR GetWindowClassName() const override { return L"ComboDropWnd"; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // After a successful open the window owns itself, so nobody else may delete it.
    void OnFinalMessage(HWND) override { delete this; }

private:
    void buildList();
    void giveItemsBack();
    void scrollToSelection();
    int contentHeight(int width) const;
    int widestItem() const;

    // Null once the combo has let go of the list.
    CComboUI* m_pOwner;
    CPaintManagerUI m_pm;
    // Null before the list is built and again once the items have gone back, which makes a second
    // giving back harmless.
    CVerticalLayoutUI* m_pLayout = nullptr;
};

// Starts from 2 for the one-pixel border at top and bottom. Three visible items of 24 give 74;
// hidden ones take no room.
int CComboWnd::contentHeight(int width) const {
    int height = 2;
    for (int i = 0; i < m_pOwner->GetCount(); ++i) {
        CControlUI* item = m_pOwner->GetItemAt(i);
        if (item->IsVisible())
            height += item->EstimateSize(SIZE{width, 0}).cy;
    }
    return height;
}

// The width the widest item's text needs with the items' text padding and the list's border.
int CComboWnd::widestItem() const {
    const TListInfoUI& info = *m_pOwner->GetListInfo();
    int widest = 0;
    for (int i = 0; i < m_pOwner->GetCount(); ++i) {
        CControlUI* item = m_pOwner->GetItemAt(i);
        if (!item->IsVisible() || item->GetText().IsEmpty())
            continue;
        // Measured with the list's item font and as a single line, so that the width matches the
        // text as the items show it.
        const SIZE text =
            CRenderEngine::GetTextSize(nullptr, m_pOwner->GetManager(), item->GetText(), info.nFont, DT_SINGLELINE);
        widest = std::max(widest, static_cast<int>(text.cx + info.rcTextPadding.left + info.rcTextPadding.right));
    }
    return widest + 2;
}

// Sizes are taken before Create, while the items still have the combo's manager and fonts.
bool CComboWnd::open() {
    CPaintManagerUI* home = m_pOwner->GetManager();
    if (home == nullptr || home->GetPaintWindow() == nullptr)
        return false;
    const HWND owner = home->GetPaintWindow();
    // The list is placed against the anchor control when one is set, otherwise against the combo.
    const RECT combo = (m_pOwner->m_pDropAnchor != nullptr ? m_pOwner->m_pDropAnchor : m_pOwner)->GetPos();
    POINT topLeft{combo.left, combo.top};
    POINT bottomRight{combo.right, combo.bottom};
    win::ClientToScreen(owner, &topLeft);
    win::ClientToScreen(owner, &bottomRight);
    const SIZE box = m_pOwner->GetDropBoxSize();
    // At least as wide as its widest entry, and its scroll bar when the entries need one.
    int width = box.cx > 0 ? box.cx : bottomRight.x - topLeft.x;
    const int maxHeight = box.cy > 0 ? box.cy : kDefaultDropHeight;
    const int height = std::min(contentHeight(width), maxHeight);
    // Example: ten items of 24 need 242, more than the default 150, so the list is 150 high and
    // scrolls. If the widest text with padding is 180, widestItem gives 182 and the list is at
    // least 192 wide.
    width = std::max(width, widestItem() + (contentHeight(width) > maxHeight ? kDropScrollBarWidth : 0));
    // Below the combo, or above it when the work area ends first.
    win::MONITORINFO monitor;
    win::GetMonitorInfoW(win::MonitorFromWindow(owner, win::MONITOR_DEFAULTTONEAREST), &monitor);
    int top = bottomRight.y;
    // Moves up only if the list fits there; otherwise it stays below, even past the work area.
    // With a work area from 0 to 1040 and a combo from 976 to 1000, a list of 150 opens at 826.
    if (top + height > monitor.rcWork.bottom && topLeft.y - height >= monitor.rcWork.top)
        top = topLeft.y - height;
    // Windows sends WM_CREATE during this call, so the list is already built when it returns.
    if (Create(owner, L"", win::WS_POPUP, win::WS_EX_TOOLWINDOW, topLeft.x, top, width, height) == nullptr)
        return false;
    // Shown before scrolling, because UpdateWindow paints, and so lays out, only a visible window.
    ShowWindow(true, true);
    scrollToSelection();
    return true;
}

void CComboWnd::close() {
    giveItemsBack();
    // Cleared before the window is destroyed: WM_DESTROY then finds no owner and neither returns
    // the items again nor calls back into a combo that may be in its destructor.
    m_pOwner = nullptr;
    if (m_hWnd != nullptr)
        win::DestroyWindow(m_hWnd);
}

void CComboWnd::buildList() {
    m_pm.Init(m_hWnd);
    // The list draws in its combo's window's fonts (a layout's fonts are numbered from 0 on).
    const CPaintManagerUI& home = *m_pOwner->GetManager();
    const TFontInfo& base = home.GetDefaultFontInfo();
    m_pm.SetDefaultFont(base.sFontName, base.iSize, base.bBold, base.bUnderline, base.bItalic);
    // Fonts keep their numbers, because the item font is stored as an index and has to mean the
    // same font in both windows.
    for (int id = 0; id < home.GetFontCount(); ++id) {
        const TFontInfo& font = home.GetFontInfo(id);
        m_pm.AddFont(id, font.sFontName, font.iSize, font.bBold, font.bUnderline, font.bItalic);
    }
    m_pLayout = new CVerticalLayoutUI;
    // The items belong to the combo: the list only borrows them.
    m_pLayout->SetAutoDestroy(false);
    m_pLayout->SetBkColor(kDropBkColor);
    m_pLayout->SetBorderColor(kDropBorderColor);
    m_pLayout->SetBorderSize(1);
    m_pLayout->SetInset(RECT{1, 1, 1, 1});
    m_pm.AttachDialog(m_pLayout);
    m_pLayout->EnableScrollBar(true, false);
    // The inset of 1 keeps the items off the border. The bar's width is the one open() added to
    // the list's width.
    if (CScrollBarUI* bar = m_pLayout->GetVerticalScrollBar()) {
        bar->SetFixedWidth(kDropScrollBarWidth);
        bar->SetShowButton1(false);
        bar->SetShowButton2(false);
    }
    // The items get the popup's layout as parent but stay in the combo's own list, so its indexes
    // hold while the list is open.
    for (int i = 0; i < m_pOwner->GetCount(); ++i)
        m_pLayout->Add(m_pOwner->GetItemAt(i));
}

void CComboWnd::giveItemsBack() {
    if (m_pLayout == nullptr)
        return;
    m_pLayout->RemoveAll();
    // Leaving the layout is not enough: the items need the combo's manager and the combo as parent
    // again, or they would still refer to the popup.
    for (int i = 0; i < m_pOwner->GetCount(); ++i)
        m_pOwner->GetItemAt(i)->SetManager(m_pOwner->GetManager(), m_pOwner, false);
    m_pLayout = nullptr;
}

void CComboWnd::scrollToSelection() {
    if (m_pOwner == nullptr || m_pLayout == nullptr)
        return;
    // Lay the list out now so that the selected item's place is known.
    win::UpdateWindow(m_hWnd);
    CControlUI* selected = m_pOwner->GetItemAt(m_pOwner->GetCurSel());
    if (selected == nullptr)
        return;
    // The 1 in the tests below keeps the item clear of the border. In a list from 0 to 150, an
    // item ending at 172 scrolls down by 172 - 149 = 23, and one starting at -23 scrolls up by 24.
    const RECT list = m_pLayout->GetPos();
    const RECT item = selected->GetPos();
    const SIZE scroll = m_pLayout->GetScrollPos();
    if (item.bottom > list.bottom - 1)
        m_pLayout->SetScrollPos(SIZE{scroll.cx, scroll.cy + item.bottom - (list.bottom - 1)});
    else if (item.top < list.top + 1)
        m_pLayout->SetScrollPos(SIZE{scroll.cx, scroll.cy - (list.top + 1 - item.top)});
}

LRESULT CComboWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case win::WM_CREATE:
        buildList();
        return 0;
    case win::WM_CLOSE:
        win::DestroyWindow(m_hWnd);
        return 0;
    // Reached with an owner when the window ends on its own. The items go back first, so that the
    // combo is whole again when dropClosed runs, and the owner is cleared before that call.
    case win::WM_DESTROY:
        if (m_pOwner != nullptr) {
            giveItemsBack();
            std::exchange(m_pOwner, nullptr)->dropClosed();
        }
        break;
    case win::WM_KILLFOCUS:
        // Posted rather than destroyed on the spot, so that the current message is finished while
        // the window still exists.
        PostMessage(win::WM_CLOSE);
        break;
    case win::WM_ACTIVATE:
        if (win::LOWORD(wParam) == win::WA_INACTIVE)
            PostMessage(win::WM_CLOSE);
        break;
    case win::WM_KEYDOWN:
        // Both keys just close the list. The arrow keys have already changed the selection, so
        // escape does not bring the earlier one back.
        if (wParam == win::VK_ESCAPE || wParam == win::VK_RETURN) {
            PostMessage(win::WM_CLOSE);
            return 0;
        }
        if ((wParam == win::VK_UP || wParam == win::VK_DOWN) && m_pOwner != nullptr) {
            // The combo picks the next item, so the open list skips hidden and disabled items just
            // as the closed combo does.
            const int next = m_pOwner->neighbourItem(wParam == win::VK_UP ? -1 : 1);
            if (next >= 0)
                m_pOwner->SelectItem(next, true);
            // The selection's handlers may have ended the list (a message box took the activation).
            if (m_hWnd != nullptr)
                scrollToSelection();
            return 0;
        }
        break;
    default:
        break;
    }
    LRESULT result = 0;
    // Messages that arrive before WM_CREATE find the paint manager without a window and go to the
    // base class.
    if (m_pm.GetPaintWindow() != nullptr && m_pm.MessageHandler(uMsg, wParam, lParam, result))
        return result;
    // The handlers of a choice may have ended the list: nothing of the window is left to handle.
    if (m_hWnd == nullptr)
        return result;
    if (uMsg == win::WM_LBUTTONUP) {
        // A release on an item chose it (the item selected itself): the list has done its work.
        const POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
        // The manager has handled the release by now, so the choice is made. A release on the
        // scroll bar or empty space finds no list item and leaves the list open.
        if (listItemOf(m_pm.FindControl(pt)) != nullptr)
            PostMessage(win::WM_CLOSE);
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

CComboUI::CComboUI() : m_szDropBox{0, kDefaultDropHeight} {}

// The items have to be back before the container's destructor runs, as the popup would otherwise
// keep pointers to them.
CComboUI::~CComboUI() { CloseDropDown(); }

LPCTSTR CComboUI::GetClass() const { return L"ComboUI"; }

// The casts matter because the result is a void pointer: with several bases, the address of the
// IListOwnerUI part may differ from that of the combo.
LPVOID CComboUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Combo") == 0)
        return static_cast<CComboUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IListOwner") == 0)
        return static_cast<IListOwnerUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CComboUI::GetControlFlags() const { return UIFLAG_TABSTOP; }

CDuiString CComboUI::GetText() const {
    // Index -1 stands for no selection and gives an empty text.
    const CControlUI* item = GetItemAt(m_iCurSel);
    return item != nullptr ? item->GetText() : CDuiString();
}

void CComboUI::SetEnabled(bool bEnable) {
    if (!bEnable)
        CloseDropDown();
    CContainerUI::SetEnabled(bEnable);
}

// Goes past the container to the plain control, as do SetInternVisible, SetPos and DoPaint below,
// so the container's treatment of children is not applied to the list items.
void CComboUI::SetVisible(bool bVisible) { CControlUI::SetVisible(bVisible); }

void CComboUI::SetInternVisible(bool bVisible) { CControlUI::SetInternVisible(bVisible); }

bool CComboUI::Activate() {
    if (!CControlUI::Activate())
        return false;
    // A combo that is already open counts as activated, and no second window is made.
    if (m_pWindow != nullptr)
        return true;
    auto* window = new CComboWnd(this);
    // Set before open(), so that code running while the window appears already sees the combo as
    // open.
    m_pWindow = window;
    if (!window->open()) {
        // A window that could not be opened is deleted here, since only an opened one deletes
        // itself.
        m_pWindow = nullptr;
        delete window;
        return false;
    }
    Invalidate();
    return true;
}

HWND CComboUI::GetDropWindow() const { return m_pWindow != nullptr ? m_pWindow->GetHWND() : nullptr; }

void CComboUI::CloseDropDown() {
    if (m_pWindow == nullptr)
        return;
    // The pointer is cleared before close() runs, so a nested call finds nothing to close.
    std::exchange(m_pWindow, nullptr)->close();
    Invalidate();
}

// Called from the window's WM_DESTROY. The window is deleting itself, so the combo only forgets
// the pointer.
void CComboUI::dropClosed() {
    m_pWindow = nullptr;
    Invalidate();
}

// Choosing the current index again succeeds without a message. Otherwise the old item is
// deselected first, so a refused choice, such as a disabled item or a negative index, leaves the
// combo with no selection and sends nothing.
bool CComboUI::SelectItem(int iIndex, bool bTakeFocus) {
    if (iIndex == m_iCurSel)
        return true;
    const int previous = m_iCurSel;
    if (m_iCurSel >= 0) {
        CControlUI* current = GetItemAt(m_iCurSel);
        if (current == nullptr)
            return false;
        if (IListItemUI* item = listItemOf(current))
            item->Select(false);
        m_iCurSel = -1;
    }
    if (iIndex < 0 || GetCount() == 0)
        return false;
    // An index past the end means the last item: 9 in a combo of five selects 4.
    iIndex = std::min(iIndex, GetCount() - 1);
    CControlUI* control = GetItemAt(iIndex);
    IListItemUI* item = listItemOf(control);
    if (control == nullptr || !control->IsVisible() || !control->IsEnabled() || item == nullptr)
        return false;
    m_iCurSel = iIndex;
    if (m_pWindow != nullptr || bTakeFocus)
        control->SetFocus();
    item->Select(true);
    // Sent once the new state is complete, with the new index as the first parameter and the
    // previous one as the second; -1 there means nothing was selected before.
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(m_iCurSel), previous);
    Invalidate();
    return true;
}

// Does not wrap at the ends. Without a selection, a step of 1 starts at item 0, while a step of -1
// starts at -2 and finds nothing.
int CComboUI::neighbourItem(int step) const {
    for (int i = m_iCurSel + step; i >= 0 && i < GetCount(); i += step) {
        CControlUI* control = GetItemAt(i);
        if (control->IsVisible() && control->IsEnabled() && listItemOf(control) != nullptr)
            return i;
    }
    return -1;
}

// The items store their own index and owner, so this has to run after each change of order or
// number.
void CComboUI::reindexItems() {
    for (int i = 0; i < GetCount(); ++i) {
        if (IListItemUI* item = listItemOf(GetItemAt(i))) {
            item->SetOwner(this);
            item->SetIndex(i);
        }
    }
}

bool CComboUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CComboUI::AddAt(CControlUI* pControl, int iIndex) {
    // Closing first brings lent items home before the list of items changes.
    CloseDropDown();
    if (!CContainerUI::AddAt(pControl, iIndex))
        return false;
    pControl->SetInternVisible(true);
    // Keeps the same item selected: with item 2 selected, an insertion at 1 makes it 3, while one
    // at the end changes nothing.
    if (m_iCurSel >= iIndex)
        ++m_iCurSel;
    reindexItems();
    return true;
}

bool CComboUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    CloseDropDown();
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy))
        return false;
    // Removing the selected item leaves no selection, and this code sends no "itemselect" for it.
    // With item 3 selected, removing 1 makes it 2.
    if (m_iCurSel == iIndex)
        m_iCurSel = -1;
    else if (m_iCurSel > iIndex)
        --m_iCurSel;
    reindexItems();
    Invalidate();
    return true;
}

void CComboUI::RemoveAll() {
    CloseDropDown();
    // Reset before the items go, so the index does not point at an item being removed.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
    Invalidate();
}

bool CComboUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    CloseDropDown();
    // Remembered as a pointer, because the move may change its index; the index is looked up again
    // afterwards.
    CControlUI* selected = GetItemAt(m_iCurSel);
    if (!CContainerUI::SetItemIndex(pControl, iIndex))
        return false;
    m_iCurSel = GetItemIndex(selected);
    reindexItems();
    return true;
}

void CComboUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}

void CComboUI::SetNormalImage(LPCTSTR pStrImage) { setImage(m_images.normal, pStrImage); }
void CComboUI::SetHotImage(LPCTSTR pStrImage) { setImage(m_images.hot, pStrImage); }
void CComboUI::SetPushedImage(LPCTSTR pStrImage) { setImage(m_images.pushed, pStrImage); }
void CComboUI::SetFocusedImage(LPCTSTR pStrImage) { setImage(m_images.focused, pStrImage); }
void CComboUI::SetDisabledImage(LPCTSTR pStrImage) { setImage(m_images.disabled, pStrImage); }

void CComboUI::SetItemFont(int index) {
    m_ListInfo.nFont = index;
    Invalidate();
}

void CComboUI::SetItemTextStyle(UINT uStyle) {
    m_ListInfo.uTextStyle = uStyle;
    Invalidate();
}

void CComboUI::SetItemTextPadding(RECT rc) {
    m_ListInfo.rcTextPadding = rc;
    Invalidate();
}

void CComboUI::SetItemTextColor(DWORD dwTextColor) {
    m_ListInfo.dwTextColor = dwTextColor;
    Invalidate();
}

// Asks for no repaint: the closed combo takes just the text from an item, not its background.
void CComboUI::SetItemBkColor(DWORD dwBkColor) { m_ListInfo.dwBkColor = dwBkColor; }

void CComboUI::SetSelectedItemTextColor(DWORD dwTextColor) {
    m_ListInfo.dwSelectedTextColor = dwTextColor;
    Invalidate();
}

void CComboUI::SetSelectedItemBkColor(DWORD dwBkColor) { m_ListInfo.dwSelectedBkColor = dwBkColor; }

void CComboUI::SetHotItemTextColor(DWORD dwTextColor) { m_ListInfo.dwHotTextColor = dwTextColor; }

void CComboUI::SetHotItemBkColor(DWORD dwBkColor) { m_ListInfo.dwHotBkColor = dwBkColor; }

void CComboUI::SetDisabledItemTextColor(DWORD dwTextColor) { m_ListInfo.dwDisabledTextColor = dwTextColor; }

void CComboUI::SetPos(RECT rc, bool bNeedInvalidate) { CControlUI::SetPos(rc, bNeedInvalidate); }

// A search by point stops at the combo itself, since its items have no place inside the closed
// box. Other searches go through the container and can still find them.
CControlUI* CComboUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_HITTEST) != 0)
        return CControlUI::FindControl(Proc, pData, uFlags);
    return CContainerUI::FindControl(Proc, pData, uFlags);
}

void CComboUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event) || followHover(event, m_bHot))
        return;
    switch (event.Type) {
    // A press opens the list at once without waiting for the release. A disabled combo takes the
    // press and does nothing.
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (IsEnabled())
            Activate();
        return;
    case UIEVENT_BUTTONUP:
    case UIEVENT_MOUSEMOVE:
        return;
    case UIEVENT_KEYDOWN:
        // Up and down change the selection without opening the list. The keys are used up even at
        // the first or last item, so they do not move on to the base.
        if (IsKey(event, win::VK_UP) || IsKey(event, win::VK_DOWN)) {
            const int next = neighbourItem(IsKey(event, win::VK_UP) ? -1 : 1);
            if (IsEnabled() && next >= 0)
                SelectItem(next);
            return;
        }
        break;
    default:
        break;
    }
    // Not the container's handling: the wheel over a closed combo belongs to what holds it.
    CControlUI::DoEvent(event);
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    // Pictures are tried first. The "item" attributes fill the shared list settings; the alignment
    // is applied on top of the current style, so flags it does not touch remain.
    if (setImageAttribute(m_images, name, pstrValue))
        return;
    if (name == L"textpadding")
        SetTextPadding(ParseRectAttribute(pstrValue));
    else if (name == L"dropboxsize")
        SetDropBoxSize(ParseSizeAttribute(pstrValue));
    else if (name == L"itemfont")
        SetItemFont(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"itemalign")
        SetItemTextStyle(ApplyAlignAttribute(m_ListInfo.uTextStyle, pstrValue));
    else if (name == L"itemtextpadding")
        SetItemTextPadding(ParseRectAttribute(pstrValue));
    else if (name == L"itemtextcolor")
        SetItemTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"itembkcolor")
        SetItemBkColor(ParseColorAttribute(pstrValue));
    else if (name == L"itemselectedtextcolor")
        SetSelectedItemTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"itemselectedbkcolor")
        SetSelectedItemBkColor(ParseColorAttribute(pstrValue));
    else if (name == L"itemhottextcolor")
        SetHotItemTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"itemhotbkcolor")
        SetHotItemBkColor(ParseColorAttribute(pstrValue));
    else if (name == L"itemdisabledtextcolor")
        SetDisabledItemTextColor(ParseColorAttribute(pstrValue));
    else
        CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CComboUI::DoPaint(HDC hDC, const RECT& rcPaint) { CControlUI::DoPaint(hDC, rcPaint); }

const CDuiString& CComboUI::currentImage() const {
    // An open list counts as the pushed state.
    return m_images.current(IsEnabled(), m_pWindow != nullptr, m_bHot, IsFocused());
}

// A combo from (0, 0) to (200, 30) gives left 200 - 20 + 6 = 186 and top (30 - 4) / 2 = 13, so the
// arrow is {186, 13, 194, 17}. A combo too small for it gets an empty rectangle, which the callers
// take as no arrow.
RECT CComboUI::ownArrowRect() const {
    if (m_rcItem.right - m_rcItem.left < kArrowRoom || m_rcItem.bottom - m_rcItem.top < kArrowSize.cy)
        return RECT{};
    const LONG left = m_rcItem.right - kArrowRoom + (kArrowRoom - kArrowSize.cx) / 2;
    const LONG top = (m_rcItem.top + m_rcItem.bottom - kArrowSize.cy) / 2;
    return RECT{left, top, left + kArrowSize.cx, top + kArrowSize.cy};
}

RECT CComboUI::GetArrowRect() const {
    if (currentImage().IsEmpty())
        return ownArrowRect();
    TDrawInfo info;
    if (!CRenderEngine::ParseImageString(currentImage(), info))
        return RECT{};
    // A picture without a target rectangle fills the combo. One with a target is placed relative
    // to the combo's corner, hence the offsets below.
    if (IsRectEmpty(info.rcDest))
        return m_rcItem;
    return RECT{m_rcItem.left + info.rcDest.left, m_rcItem.top + info.rcDest.top, m_rcItem.left + info.rcDest.right,
                m_rcItem.top + info.rcDest.bottom};
}

void CComboUI::PaintStatusImage(HDC hDC) {
    // A skin picture replaces the drawn arrow, so the two do not appear together.
    if (!currentImage().IsEmpty()) {
        drawPicture(hDC, currentImage());
        return;
    }
    const RECT arrow = ownArrowRect();
    if (IsRectEmpty(arrow))
        return;
    const LONG middle = (arrow.left + arrow.right) / 2;
    CRenderEngine::DrawLine(hDC, RECT{arrow.left, arrow.top, middle, arrow.bottom}, 1, kArrowColor);
    // The rectangles serve as pairs of points, which is why this one has its top below its bottom.
    // For the arrow {186, 13, 194, 17} the lines run from (186, 13) to (190, 17) and on to (194,
    // 13).
    CRenderEngine::DrawLine(hDC, RECT{middle, arrow.bottom, arrow.right, arrow.top}, 1, kArrowColor);
}

void CComboUI::PaintText(HDC hDC) {
    RECT rcText = ShrinkRect(m_rcItem, m_rcTextPadding);
    // The text stops short of the arrow the combo draws itself.
    if (currentImage().IsEmpty() && !IsRectEmpty(ownArrowRect()))
        rcText.right = std::min(rcText.right, m_rcItem.right - kArrowRoom);
    // The selected item draws the text itself with its own list settings, in the combo's rectangle
    // instead of its place in the list.
    CControlUI* control = GetItemAt(m_iCurSel);
    if (control == nullptr)
        return;
    // Only list items can be selected.
    if (IListItemUI* item = listItemOf(control))
        item->DrawItemText(hDC, rcText);
}

}  // namespace zth::duilib
