// The preview of a lock-screen style page drawn as large as the page's room allows: at its full size
// (285 or 252 x 506) where the room holds it beside a whole settings column, smaller where it does
// not, down to 45 % of it, before the settings column has to scroll sideways. What stands around
// the preview follows it: its column narrows and its boxes shorten by what the preview gives, and
// the position panel keeps its place beside the preview's lower right corner. Where even the
// smallest preview beside the panel leaves the settings column too little, the panel goes under
// the preview and the column narrows to what the preview, the panel and its caption (on two lines)
// need.
#pragma once

#include <limits>
#include <vector>

#include "ui/duiNames.h"

class CDrawPreview;
class CTabLayoutUI;

class LockPreviewFit {
public:
    // The parts as the layout builds them, at the preview's full size: the column that holds the
    // preview beside the position panel, the boxes that hold the preview, the outermost last
    // (their fixed heights follow its height), the floating position panel and the column's
    // caption.
    LockPreviewFit(CDrawPreview* canvas, CControlUI* column, std::vector<CControlUI*> boxes, CControlUI* panel,
                   CControlUI* caption);

    // Where the position panel floats beside the full-size preview of the open theme's screen.
    void setPanelPlace(POINT place);
    // The same for the open theme's screen in the room last fitted to (at full size before any):
    // the page's reload keeps the size its layout gave the preview, so that the pictures decoded
    // for that size are drawn again as they are.
    void refit();
    // The settings column's sub-pages, whose box has the minimum width a page takes where it names
    // none of its own.
    void setSubPages(CTabLayoutUI* subPages);
    // The same for a page at `page` whose `layout` holds the preview's column beside a settings
    // column as wide as its shown sub-page asks (the larger of the page's and its layout's minimum
    // widths, else the box's), the preview's outermost box between the other parts of the preview's
    // column (a caption, an explanation). The sub-pages' box takes as its minimum width what the
    // page asks, or where the column left it less, what is left down to the narrowest the page goes
    // (the smaller of the two where it names both): a page that needs less does not scroll sideways
    // for the widest of them, and one that rearranges itself in less room does not scroll before it
    // has to.
    void fitInPage(const RECT& page, const CContainerUI& layout);
    // After the page's layout: the panel under the preview, where it goes there, at the preview's
    // lower left corner.
    void placePanel();
    // The preview's size now, and whether the panel lies under it.
    SIZE previewSize() const { return _size; }
    bool panelUnder() const { return _under; }

private:
    // Sizes the preview for a column at most `columnWidth` wide and a preview at most
    // `previewHeight` high, never below 45 % of its full size, and the parts around it with it.
    void fit(int columnWidth, int previewHeight);
    // The width of the column with the panel under the preview.
    int narrowColumnWidth() const;
    // The caption on one line beside the panel, wrapped under it.
    void wrapCaption(bool wrap);

    CDrawPreview* _canvas;
    CControlUI* _column;
    int _columnWidth;
    struct Box {
        CControlUI* control;
        int height;
    };
    std::vector<Box> _boxes;
    CControlUI* _panel;
    POINT _panelPlace;
    CControlUI* _caption;
    UINT _captionStyle = 0;
    // The panel under the preview, and its place there as the last layout put the preview.
    bool _under = false;
    SIZE _underPlace{0, 0};
    // The room last fitted to.
    SIZE _room{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    SIZE _size{0, 0};
    CTabLayoutUI* _subPages = nullptr;
    int _subPagesWidth = 0;
};
