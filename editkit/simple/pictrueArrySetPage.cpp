// The picture list: tooltips of the entries, the height of each group, and the rows in view.
#include "editkit/simple/pictrueArrySetPage.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <utility>

#include "editkit/simple/pictrueArryItem.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "ui/languageTables.h"
#include "ui/virtualScrolling.h"

namespace {

// Rows stand this far right of the content's left edge; this much is kept free on the right.
constexpr int kLeftMargin = 30;
constexpr int kRightReserve = 15;
constexpr int kRowWidth = 220;
// A grid cell is this wide; a row of cells is as high as the cells and this gap under them.
constexpr int kCellWidth = 85;
constexpr int kPictureSide = 85;
constexpr int kRowGap = 10;
// The caption, gaps and separator around a group's grid.
constexpr int kGroupFrame = 41;
// Beyond the total height, so that the last group's bottom clears the edge.
constexpr int kScrollSlack = 20;
constexpr int kBarWidth = 10;
constexpr int kBarGap = 10;
constexpr DWORD kWhite = 0xFFFFFFFF;

// On VEXO9.1 the messaging recorder's glow picture has a tooltip of its own.
std::wstring tooltipKey(const SimplePictureEntry& entry) {
    std::wstring key = entry.pictureName + L"_context";
    if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91 && entry.moduleName == L"mms" &&
        entry.moduleTitle == L"MMS" && entry.pictureName == L"mic_st_widget_recording_bar_glow.png")
        key += L"_9";
    return key;
}

}  // namespace

CPictrueArrySetPage::CPictrueArrySetPage(const std::wstring& moduleName, const std::wstring& moduleTitle,
                                         const std::wstring& third)
    : _moduleName(moduleName), _moduleTitle(moduleTitle), _third(third) {
    EnableScrollBar(true, false);
    SetBkColor(kWhite);
}

LPCTSTR CPictrueArrySetPage::GetClass() const { return L"CPictrueArrySetPage"; }

LPVOID CPictrueArrySetPage::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"CPictrueArrySetPage") == 0)
        return this;
    // The result is an untyped pointer, so the cast must pick the IContainerUI base here: its
    // address may differ from that of the whole object.
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

// Keeps the pointer, not a copy, and writes into the caller's entries, so the list has to outlive
// its use here, until clearGroups or another setGroups. A null or empty list leaves the earlier
// groups in place. No rows are built until the next SetPos or scroll.
void CPictrueArrySetPage::setGroups(std::vector<SimplePictureGroup>* groups) {
    if (groups == nullptr || groups->empty())
        return;
    _groups = groups;
    for (SimplePictureGroup& group : *groups)
        for (SimplePictureEntry& entry : group.entries) {
            // The module's name and title go in first because tooltipKey reads them from the
            // entry.
            entry.moduleName = _moduleName;
            entry.moduleTitle = _moduleTitle;
            entry.toolTip = GetLanguageText(tooltipKey(entry));
        }
}

void CPictrueArrySetPage::clearGroups() {
    _groups = nullptr;
    DiscardCells(std::exchange(m_items, {}), m_pManager);
}

// A width of 265 leaves 265 - 60 - 15 = 190, room for 2 cells a row; 5 entries then need 3 rows,
// and with cells 110 high the group is 3 * 120 + 41 = 401 high. A narrow page still counts one
// cell a row, which also keeps the division from failing on zero. A group without entries has the
// height of its frame.
int CPictrueArrySetPage::groupHeight(int count, int contentWidth, int cellHeight) {
    const int perRow = std::max(1, (contentWidth - 2 * kLeftMargin - kRightReserve) / kCellWidth);
    const int rows = (count + perRow - 1) / perRow;
    return rows * (cellHeight + kRowGap) + kGroupFrame;
}

// One height serves the cells of all groups: the tallest that any size caption needs, and at least
// that of a cell with an empty caption.
int CPictrueArrySetPage::cellHeight() const {
    // The groups share few sizes: each is laid out once.
    std::set<std::wstring> captions;
    if (_groups != nullptr)
        for (const SimplePictureGroup& group : *_groups)
            for (const SimplePictureEntry& entry : group.entries)
                captions.insert(CPictureItem::sizeCaption(entry));
    int height = CPictureItem::heightFor(m_pManager, kCellWidth, kPictureSide, L"");
    for (const std::wstring& caption : captions)
        height = std::max(height, CPictureItem::heightFor(m_pManager, kCellWidth, kPictureSide, caption));
    return height;
}

// Sets the scroll range from the height of all groups, but builds rows only for those in view. It
// runs on every resize and scroll and makes the rows anew each time, so nothing may be kept in a
// row or hold a pointer to one across a call.
void CPictrueArrySetPage::relayout() {
    if (_groups == nullptr)
        return;
    const int contentWidth = _contentRect.right - _contentRect.left;
    const int contentHeight = _contentRect.bottom - _contentRect.top;
    const int cell = cellHeight();
    long long total = 0;
    for (const SimplePictureGroup& group : *_groups)
        total += groupHeight(static_cast<int>(group.entries.size()), contentWidth, cell);
    CScrollBarUI* bar = m_pVerticalScrollBar;
    if (bar != nullptr) {
        if (contentHeight > total || _groups->empty()) {
            bar->SetVisible(false);
            bar->SetScrollPos(0);
        } else {
            bar->SetVisible(true);
            // With a total of 802 and a view of 500 the range is 322; at its end the last group
            // stops 20 above the bottom edge.
            bar->SetScrollRange(static_cast<int>(total - contentHeight + kScrollSlack));
        }
    }
    // The bar may just have been shown or hidden, so the content area is placed again before the
    // rows take their left and top from it.
    updateContentRect();
    // Read once the bar has settled: a list that fits shows from the top.
    const int scroll = IsScrollBarShown(bar) ? bar->GetScrollPos() : 0;

    DiscardCells(std::exchange(m_items, {}), m_pManager);
    if (total == 0)
        return;
    const int left = _contentRect.left + (_flushLeft ? 0 : kLeftMargin);
    long long y = 0;
    // With three groups 401 high, a scroll of 450 and a view of 300, the first ends at 401 and is
    // skipped, the second starts 49 above the content's top and is built, and the third starts at
    // 802, past 750, and ends the loop.
    for (std::size_t index = 0; index < _groups->size(); ++index) {
        const SimplePictureGroup& group = (*_groups)[index];
        const int height = groupHeight(static_cast<int>(group.entries.size()), contentWidth, cell);
        const long long top = y;
        y += height;
        if (y <= scroll)
            continue;
        if (top >= scroll + contentHeight)
            break;
        auto* row = new CPictrueArryItem(kCellWidth, cell, kPictureSide, kPictureSide);
        row->SetFixedHeight(height);
        row->SetFloat(true);
        AdoptCell(row, this, m_pManager);
        // The index is the group's place in the whole list, not among the rows built.
        row->setGroup(static_cast<int>(index), group.caption, &group.entries);
        m_items.push_back(row);
        const int rowTop = _contentRect.top + static_cast<int>(top) - scroll;
        row->SetPos(RECT{left, rowTop, left + kRowWidth, rowTop + height});
    }
}

void CPictrueArrySetPage::updateContentRect() {
    const RECT area{m_rcItem.left + m_rcInset.left, m_rcItem.top + m_rcInset.top, m_rcItem.right - m_rcInset.right,
                    m_rcItem.bottom - m_rcInset.bottom};
    _contentRect = PlaceScrollBars(area, m_pVerticalScrollBar, kBarGap, m_pHorizontalScrollBar, true);
}

void CPictrueArrySetPage::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    // Comes before relayout, which measures the groups by the content width and returns early when
    // there are none.
    updateContentRect();
    relayout();
    m_bUpdateNeeded = false;
}

void CPictrueArrySetPage::DoInit() { StyleThinScrollBar(m_pVerticalScrollBar, kBarWidth); }

void CPictrueArrySetPage::SetScrollPos(SIZE szPos) {
    // The bars move first, since relayout reads the new position from the vertical one.
    if (!MoveScrollBars(m_pVerticalScrollBar, m_pHorizontalScrollBar, szPos))
        return;
    relayout();
    Invalidate();
}
