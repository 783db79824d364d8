// The list body: the total height and scroll range, the rows of the visible band, selection by
// press and the Up and Down keys.
#include "ui/zListBody.h"

#include <cwchar>
#include <utility>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "ui/zListCell.h"
#include "ui/zListViewDataSource.h"
#include "ui/virtualScrolling.h"

namespace win = zth::win;

LPCTSTR ZListBody::GetClass() const { return L"ZListBody"; }

LPVOID ZListBody::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ZListBody") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

bool ZListBody::Add(CControlUI* pControl) { return CContainerUI::AddAt(pControl, GetCount()); }

bool ZListBody::AddAt(CControlUI*, int) { return false; }

void ZListBody::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    updateContentRect();
    reloadRows();
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, kAfterComboCreated);
}

void ZListBody::SetScrollPos(SIZE szPos) {
    if (!MoveScrollBars(m_pVerticalScrollBar, m_pHorizontalScrollBar, szPos))
        return;
    reloadRows();
    Invalidate();
}

void ZListBody::LineUp() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx, pos.cy - kLineStep});
}

void ZListBody::LineDown() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx, pos.cy + kLineStep});
}

void ZListBody::updateContentRect() {
    const RECT area{m_rcItem.left + m_rcInset.left, m_rcItem.top + m_rcInset.top, m_rcItem.right - m_rcInset.right,
                    m_rcItem.bottom - m_rcInset.bottom};
    _content = PlaceScrollBars(area, m_pVerticalScrollBar, 0, m_pHorizontalScrollBar, false);
}

bool ZListBody::focusInRows() const {
    CControlUI* control = m_pManager != nullptr ? m_pManager->GetFocus() : nullptr;
    while (control != nullptr && control->GetParent() != this)
        control = control->GetParent();
    return control != nullptr && GetItemIndex(control) >= 0;
}

void ZListBody::releaseRows() {
    // The focus is usually on the pressed row; it would go with the row and the Up and Down keys
    // would reach nobody. The body takes it over.
    const bool takeFocus = focusInRows();
    DiscardCells(std::exchange(m_items, {}), m_pManager);
    if (takeFocus)
        m_pManager->SetFocus(this);
}

void ZListBody::reloadRows() {
    releaseRows();
    if (_dataSource == nullptr)
        return;
    updateScrollRange();
    updateContentRect();
    layOutVisibleRows();
    // Places that held rows before may be empty now.
    Invalidate();
}

void ZListBody::updateScrollRange() {
    int total = 0;
    bool selectionExists = false;
    const int sections = _dataSource->numberOfSections();
    for (int section = 0; section < sections; ++section) {
        total += _dataSource->sectionHeaderHeight(section);
        const int rows = _dataSource->numberOfRows(section);
        for (int row = 0; row < rows; ++row)
            total += _dataSource->rowHeight(section, row);
        if (section == _selectedSection)
            selectionExists = _selectedRow >= -1 && _selectedRow < rows;
    }
    // The source may have fewer sections or rows than when the selection was made; a selection
    // it no longer has would make the next press report a row past the end.
    if (!selectionExists) {
        _selectedSection = -1;
        _selectedRow = -1;
    }
    if (m_pVerticalScrollBar == nullptr)
        return;
    const int visible = _content.bottom - _content.top;
    if (visible < total) {
        m_pVerticalScrollBar->SetVisible(true);
        m_pVerticalScrollBar->SetScrollRange(total - visible);
    } else {
        m_pVerticalScrollBar->SetVisible(false);
        m_pVerticalScrollBar->SetScrollPos(0);
        m_pVerticalScrollBar->SetScrollRange(0);
    }
}

void ZListBody::layOutVisibleRows() {
    const int scroll = m_pVerticalScrollBar != nullptr ? m_pVerticalScrollBar->GetScrollPos() : 0;
    const int bandEnd = scroll + (_content.bottom - _content.top);
    // y: the top of the next header or row in content coordinates. Nothing below the band is
    // placed, so the walk ends there.
    int y = 0;
    const int sections = _dataSource->numberOfSections();
    for (int section = 0; section < sections && y < bandEnd; ++section) {
        const int headerHeight = _dataSource->sectionHeaderHeight(section);
        if (ZListCell* header = _dataSource->sectionHeaderView(section)) {
            if (y + headerHeight > scroll && y < bandEnd)
                place(header, section, -1, y, headerHeight, scroll);
            else
                delete header;  // The source made it for this call; outside the band nobody else will take it.
            y += headerHeight;
        }
        const int rows = _dataSource->numberOfRows(section);
        for (int row = 0; row < rows && y < bandEnd; ++row) {
            const int height = _dataSource->rowHeight(section, row);
            if (y + height <= scroll) {
                y += height;
                continue;
            }
            if (ZListCell* cell = _dataSource->cellForRow(section, row)) {
                place(cell, section, row, y, height, scroll);
                y += height;
            }
        }
    }
}

void ZListBody::place(ZListCell* cell, int section, int row, int top, int height, int scroll) {
    cell->SetFixedHeight(height);
    cell->_section = section;
    cell->_row = row;
    AdoptCell(cell, this, m_pManager);
    m_items.push_back(cell);
    const int y = _content.top + top - scroll;
    cell->SetPos(RECT{_content.left, y, _content.right, y + height});
}

void ZListBody::DoEvent(TEventUI& event) {
    if (IsMouseEvent(event.Type) && !IsMouseEnabled()) {
        if (m_pParent != nullptr)
            m_pParent->DoEvent(event);
        else
            CContainerUI::DoEvent(event);
        return;
    }
    const WPARAM key = static_cast<WPARAM>(event.chKey);
    if (event.Type == UIEVENT_DBLCLICK || (event.Type == UIEVENT_KEYDOWN && key == win::VK_RETURN && IsEnabled())) {
        if (IsEnabled()) {
            Activate();
            Invalidate();
        }
        return;
    }
    if (event.Type == UIEVENT_BUTTONDOWN && IsEnabled()) {
        press(event.ptMouse);
        return;
    }
    if (IsScrollBarShown(m_pVerticalScrollBar) && m_pVerticalScrollBar->IsEnabled() && event.Type == UIEVENT_KEYDOWN &&
        (key == win::VK_UP || key == win::VK_DOWN)) {
        sendKeyFromSelection(key);
        return;
    }
    // The wheel as in any container: by lines, and on to the page once the rows are at their end.
    CContainerUI::DoEvent(event);
}

void ZListBody::press(POINT point) {
    CControlUI* pressed = nullptr;
    for (CControlUI* item : m_items) {
        if (PtInRect(item->GetPos(), point)) {
            pressed = item;
            break;
        }
    }
    auto* cell = dynamic_cast<ZListCell*>(pressed);
    if (cell == nullptr)
        return;
    for (CControlUI* item : m_items) {
        auto* selected = dynamic_cast<ZListCell*>(item);
        if (selected != nullptr && selected->isSelected()) {
            selected->setSelected(false);
            break;
        }
    }
    if (m_pManager != nullptr)
        m_pManager->SendNotify(cell, kListBodySelectItem, static_cast<WPARAM>(_selectedSection),
                               static_cast<LPARAM>(_selectedRow), true);
    _selectedSection = cell->section();
    _selectedRow = cell->row();
}

void ZListBody::sendKeyFromSelection(WPARAM key) {
    for (CControlUI* item : m_items) {
        auto* cell = dynamic_cast<ZListCell*>(item);
        if (cell != nullptr && cell->section() == _selectedSection && cell->row() == _selectedRow) {
            // The page may rebuild the rows from this notification: the list is not looked at again.
            if (m_pManager != nullptr)
                m_pManager->SendNotify(cell, kListBodyVkUpDown, key, 0);
            return;
        }
    }
}
