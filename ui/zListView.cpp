// The list view: its control tree, the forwarding data source with the demonstration list, and
// the styling of the body's scroll bar.
#include "ui/zListView.h"

#include <cstdint>
#include <cwchar>
#include <string>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/linesAndBoxes.h"
#include "ui/virtualScrolling.h"
#include "ui/zListBody.h"
#include "ui/zListCell.h"

namespace {

constexpr const wchar_t* kHeaderNamePrefix = L"ZListView_Header@";
constexpr const wchar_t* kBodyNamePrefix = L"ZListView_Body@";

constexpr int kDefaultSections = 1;
constexpr int kDefaultRows = 10;
constexpr int kDefaultHeight = 30;
constexpr DWORD kDemoHeaderColor = 0xFF555555;
constexpr DWORD kDemoCellColor = 0xFF889988;

constexpr int kScrollBarWidth = 5;

// A box of the colour with the text centred between two stretches.
ZHorizontalBox* centredLabelBox(DWORD color, const std::wstring& text) {
    auto* box = new ZHorizontalBox;
    box->SetBkColor(color);
    box->addStretch();
    auto* label = new CLabelUI;
    label->SetText(text.c_str());
    box->Add(label);
    box->addStretch();
    return box;
}

}  // namespace

LPCTSTR ZListView::GetClass() const { return L"ZListView"; }

LPVOID ZListView::GetInterface(LPCTSTR pstrName) {
    // The answer travels as a void pointer, so the conversion to the base must happen here:
    // callers cast it straight back to IContainerUI*, as body() does, and that base may lie at
    // another address than the view.
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ZListView") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

void ZListView::DoInit() { initScrollBar(); }

// Names the base's AddAt because the view's own refuses every insertion.
bool ZListView::Add(CControlUI* pControl) { return CContainerUI::AddAt(pControl, GetCount()); }

bool ZListView::AddAt(CControlUI*, int) { return false; }

void ZListView::initScrollBar() {
    // Null before createContent, which does not style the bar itself; for DoInit to reach the bar,
    // the content must exist by then.
    ZListBody* listBody = body();
    CScrollBarUI* bar = listBody != nullptr ? listBody->GetVerticalScrollBar() : nullptr;
    StyleThinScrollBar(bar, kScrollBarWidth);
}

CDuiString ZListView::childName(const wchar_t* prefix) const {
    // The address is written in decimal: a view at 0x1000 names its body "ZListView_Body@4096".
    return CDuiString(prefix) + CDuiString(std::to_wstring(reinterpret_cast<std::intptr_t>(this)));
}

void ZListView::createContent() {
    if (_created)
        return;
    // Set before the source is asked for its header, so that a createContent called from there
    // returns at once instead of building a second tree.
    _created = true;
    auto* layout = new CVerticalLayoutUI;
    _headerContainer = new CContainerUI;
    layout->Add(_headerContainer);
    // This header's signature is not recorded, so the first reload with reloadHeader replaces it.
    buildListHeader(false);
    auto* listBody = new ZListBody;
    layout->Add(listBody);
    listBody->EnableScrollBar(_verticalScrollBar, false);
    // The body asks the view, which forwards each question to the source of that moment; a source
    // set later needs no change in the body.
    listBody->setDataSource(this);
    listBody->SetName(childName(kBodyNamePrefix));
    Add(layout);
}

// Only appends, so a caller replacing a header empties the container first. With showContainer
// false the container's visibility stays as it is; a reload passes true because an earlier null
// header may have hidden it.
void ZListView::buildListHeader(bool showContainer) {
    CControlUI* header = listHeaderView();
    if (header == nullptr) {
        _headerContainer->SetVisible(false);
        return;
    }
    const int height = listHeaderHeight();
    _headerContainer->SetFixedHeight(height);
    header->SetFixedHeight(height);
    header->SetName(childName(kHeaderNamePrefix));
    _headerContainer->Add(header);
    if (showContainer)
        _headerContainer->SetVisible(true);
}

void ZListView::reloadData(bool reloadHeader, bool) {
    ZListBody* listBody = body();
    std::string signature = _dataSource != nullptr ? _dataSource->contentSignature() : std::string();
    // An unchanged signature skips the header too, whatever reloadHeader says.
    if (listBody != nullptr && !signature.empty() && signature == _builtSignature)
        return;
    if (reloadHeader && _headerContainer != nullptr) {
        // Without a source the signature is empty, so the demonstration header is made anew on
        // each such reload.
        std::string header = _dataSource != nullptr ? _dataSource->headerSignature() : std::string();
        // The header of the same captions stays: nothing is made, destroyed or painted again.
        if (header.empty() || header != _builtHeaderSignature) {
            _headerContainer->RemoveAll();
            buildListHeader(true);
            _builtHeaderSignature = std::move(header);
        }
    }
    if (listBody != nullptr)
        listBody->reloadRows();
    // Recorded only when the header was brought up to date as well. If reloadData(false) builds
    // the rows for signature "b", an empty string is kept, so a following reloadData(true) with
    // "b" is not skipped and still gets to check the header.
    _builtSignature = listBody != nullptr && reloadHeader ? std::move(signature) : std::string();
}

// Finds the body by name on each call, two levels down: the view's items, then the items of each
// one that is a container.
ZListBody* ZListView::body() {
    if (!_created)
        return nullptr;
    // The body stands in the layout createContent put here; its rows are not searched.
    const CDuiString name = childName(kBodyNamePrefix);
    for (int i = 0; i < GetCount(); ++i) {
        const auto* layout = static_cast<IContainerUI*>(GetItemAt(i)->GetInterface(L"IContainer"));
        for (int k = 0; layout != nullptr && k < layout->GetCount(); ++k) {
            CControlUI* child = layout->GetItemAt(k);
            if (child->GetName() == name)
                return static_cast<ZListBody*>(child->GetInterface(L"ZListBody"));
        }
    }
    return nullptr;
}

CControlUI* ZListView::cellAtPoint(POINT point) {
    ZListBody* listBody = body();
    // A row scrolled partly out of the body still has its whole rectangle; the part outside lies
    // under the list header or below the view and is not the row's to answer for.
    if (listBody == nullptr || !PtInRect(listBody->contentRect(), point))
        return nullptr;
    // These are only the rows and headers laid out for the current scroll position. With the
    // content's top at 100 and a scroll of 20, a first row 30 high spans 80 to 110: a point at 90
    // was refused above, one at 105 finds the row.
    for (int i = 0; i < listBody->GetCount(); ++i) {
        CControlUI* item = listBody->GetItemAt(i);
        if (PtInRect(item->GetPos(), point))
            return item;
    }
    return nullptr;
}

void ZListView::setScrollY(int y) {
    // When a bar moves, the body releases its rows and makes new ones, so a cell got earlier from
    // cellAtPoint must not be used after this call.
    if (ZListBody* listBody = body())
        listBody->SetScrollPos(SIZE{0, y});
}

int ZListView::numberOfSections() {
    return _dataSource != nullptr ? _dataSource->numberOfSections() : kDefaultSections;
}

int ZListView::sectionHeaderHeight(int section) {
    return _dataSource != nullptr ? _dataSource->sectionHeaderHeight(section) : kDefaultHeight;
}

ZListCell* ZListView::sectionHeaderView(int section) {
    return _dataSource != nullptr ? _dataSource->sectionHeaderView(section) : nullptr;
}

int ZListView::numberOfRows(int section) {
    return _dataSource != nullptr ? _dataSource->numberOfRows(section) : kDefaultRows;
}

int ZListView::rowHeight(int section, int row) {
    return _dataSource != nullptr ? _dataSource->rowHeight(section, row) : kDefaultHeight;
}

ZListCell* ZListView::cellForRow(int section, int row) {
    if (_dataSource != nullptr)
        return _dataSource->cellForRow(section, row);
    // A new cell for each call, since the body adopts it and discards it at the next rebuild; a
    // kept cell could not be handed out again.
    auto* cell = new ZListCell;
    // Rows count from 0, so the ten demonstration rows read "Cell0" to "Cell9".
    cell->Add(centredLabelBox(kDemoCellColor, L"Cell" + std::to_wstring(row)));
    return cell;
}

int ZListView::listHeaderHeight() {
    return _dataSource != nullptr ? _dataSource->listHeaderHeight() : kDefaultHeight;
}

CControlUI* ZListView::listHeaderView() {
    if (_dataSource != nullptr)
        return _dataSource->listHeaderView();
    return centredLabelBox(kDemoHeaderColor, L"CellHeader");
}
