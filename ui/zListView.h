// The kit's sectioned, virtualised list: a fixed list header above a scrolling body whose rows,
// grouped in sections with optional section headers, come from a data source and have their own
// heights. Pages build it in code: setDataSource, createContent, add it, reloadData.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zListViewDataSource.h"

class ZListBody;

// The view is its own data source: each answer comes from the external source when one is set,
// else a demonstration list (a "CellHeader" header and one section of ten 30-pixel rows).
class ZListView : public CContainerUI, public ZListViewDataSource {
public:
    // "ZListView".
    LPCTSTR GetClass() const override;
    // "IContainer" gives the item list, "ZListView" the view; no other container names.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    // Styles the body's scroll bar (initScrollBar).
    void DoInit() override;

    // Appends as a container does; inserting at a place is refused.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;

    // A thin bar with the skin's "scroll.png" thumb and no arrow buttons.
    virtual void initScrollBar();

    // Not owned; takes effect with the next reload.
    void setDataSource(ZListViewDataSource* dataSource) {
        _dataSource = dataSource;
        _builtSignature.clear();
        _builtHeaderSignature.clear();
    }
    // Whether the body scrolls vertically; read once by createContent.
    void setVerticalScrollBar(bool enable) { _verticalScrollBar = enable; }
    // Builds the header and the body once; later calls do nothing.
    void createContent();
    // Asks the source again: the list header when `reloadHeader`, then the body's rows. Only
    // after createContent, and not when the source's content signature is the one built last.
    // The second flag is kept for callers and changes nothing.
    void reloadData(bool reloadHeader, bool unused = false);

    // Null before createContent.
    ZListBody* body();
    // The first row or section header of the body whose rectangle holds the point (client
    // coordinates); null when none or when the point lies outside the body's content.
    CControlUI* cellAtPoint(POINT point);
    void setScrollY(int y);

    int numberOfSections() override;
    int sectionHeaderHeight(int section) override;
    ZListCell* sectionHeaderView(int section) override;
    int numberOfRows(int section) override;
    int rowHeight(int section, int row) override;
    ZListCell* cellForRow(int section, int row) override;
    int listHeaderHeight() override;
    CControlUI* listHeaderView() override;

private:
    // Puts the list header in its container, or hides the container when there is none.
    void buildListHeader(bool showContainer);
    // The name of a child, made distinct per view by the view's address.
    CDuiString childName(const wchar_t* prefix) const;

    bool _verticalScrollBar = true;
    CContainerUI* _headerContainer = nullptr;
    bool _created = false;
    ZListViewDataSource* _dataSource = nullptr;
    // The source's content signature when the rows were built last; empty for none.
    std::string _builtSignature;
    // The source's header signature when the header was built last by a reload; empty for none.
    std::string _builtHeaderSignature;
};
