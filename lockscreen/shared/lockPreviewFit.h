// The preview of a lock-screen style page drawn as large as the page's room allows: at its full size
// (285 or 252 x 506) where the room holds it beside a whole settings column, smaller where it does
// not, down to 45 % of it, before the settings column has to scroll sideways. What stands around
// the preview follows it: its column narrows and its boxes shorten by what the preview gives, and
// the position panel keeps its place beside the preview's lower right corner.
#pragma once

#include <limits>
#include <vector>

#include "ui/duiNames.h"

class CDrawPreview;
class CTabLayoutUI;

class LockPreviewFit {
public:
    // The parts as the layout builds them, at the preview's full size: the column that holds the
    // preview beside the position panel, the boxes that hold the preview (their fixed heights
    // follow its height) and the floating position panel.
    LockPreviewFit(CDrawPreview* canvas, CControlUI* column, std::vector<CControlUI*> boxes, CControlUI* panel);

    // Where the position panel floats beside the full-size preview of the open theme's screen.
    void setPanelPlace(POINT place);
    // Sizes the preview for a column at most `columnWidth` wide and a preview at most
    // `previewHeight` high, never below 45 % of its full size, and the parts around it with it.
    void fit(int columnWidth, int previewHeight);
    // The same for the open theme's screen in the room last fitted to (at full size before any):
    // the page's reload keeps the size its layout gave the preview, so that the pictures decoded
    // for that size are drawn again as they are.
    void refit();
    // The settings column's sub-pages, whose box has the minimum width a page takes where it names
    // none of its own.
    void setSubPages(CTabLayoutUI* subPages);
    // The same for a page at `page` whose `layout` holds the preview's column beside a settings
    // column as wide as its shown sub-page needs (the page's or its layout's minimum width, else
    // the box's), the preview's outermost box between the other parts of the preview's column (a
    // caption, an explanation). The sub-pages' box takes that width as its minimum: a page that
    // needs less does not scroll sideways for the widest of them.
    void fitInPage(const RECT& page, const CContainerUI& layout);
    // The preview's size now.
    SIZE previewSize() const { return _size; }

private:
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
    // The room last fitted to.
    SIZE _room{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    SIZE _size{0, 0};
    CTabLayoutUI* _subPages = nullptr;
    int _subPagesWidth = 0;
};
